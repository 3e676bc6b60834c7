#pragma once
// Points the document code's services (status bar, menus, symbol settings, focus, questions,
// messages) at the main window. Installed once the main window exists; the defaults come back
// when it goes.
void installa_servizi_finestra();
void rimuovi_servizi_finestra();
