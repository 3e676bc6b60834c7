#pragma once
// Points the document code's services (load_services.h) at the main window, the dialogs and the
// message boxes of the running program. Installed once the forms exist; the defaults come back
// when they go.
void installa_servizi_finestra();
void rimuovi_servizi_finestra();
// The loaders' own hooks: menus, focus, the open and save dialogs and the unsaved-changes question.
void installa_servizi_documento();
