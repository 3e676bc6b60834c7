#pragma once
// Dialogs of the application frame: the drawing colours, the print heading and the about box.
#include "app/about_dialog.h"
#include "app/colours_dialog.h"
#include "app/heading_dialog.h"
