#pragma once
// Dialogs of the application frame whose content comes with their commands: the drawing
// colours and the help/about box.
#include "platform/form.h"

QV_SHELL_FORM(Tcolori, colori);
QV_SHELL_FORM(Thelpo, helpo);

extern Tcolori* colori;
extern Thelpo* helpo;
