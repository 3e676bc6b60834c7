// PLACEHOLDERS for commands that land with other work; see pending_commands.h. Delete this file
// (and the header) when the real handlers and routines are merged.
#include "app/pending_commands.h"

#include <QPushButton>

#include "sheet/globals.h"
#include "app/main_window.h"
#include "app/symbol_settings.h"
#include "document/load_services.h"
#include "model/store.h"

void disegna_robot(int) {}

void comando_in_arrivo(const std::string&) {
    if (Form1) Form1->prendi_fuoco->setFocus();
}
