#pragma once
// The save and open dialogs of documents.
#include "app/open_dialog.h"
#include "app/save_dialog.h"
