#include "app/document_forms.h"

Tsave* save = nullptr;
TOpen_attrezzatura* Open_attrezzatura = nullptr;
