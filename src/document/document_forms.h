#pragma once
// The save and open dialogs of documents.
#include "document/open_dialog.h"
#include "document/save_dialog.h"
