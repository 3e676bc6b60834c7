#pragma once
// The save and open dialogs of documents.
#include "document/save_dialog.h"
#include "platform/form.h"

QV_SHELL_FORM(TOpen_attrezzatura, Open_attrezzatura);

extern Tsave* save;
extern TOpen_attrezzatura* Open_attrezzatura;
