#pragma once
// Points the document's services (load_services.h) at the main window, the dialogs and the
// message boxes of the running program.
void installa_servizi_documento();
