#pragma once
// PLACEHOLDERS: commands whose own work (copy, delete, reports, the robot painter, the source
// shapes) lands with later work. Each does nothing visible yet. This file and
// pending_commands.cpp go when the real commands are merged.
#include <string>

// The commands that have landed, for the callers of this header.
#include "app/file_commands.h"
#include "app/symbol_settings.h"
#include "app/zoom_geometry.h"
#include "document/save.h"
#include "document/undo.h"
#include "editor/edit_commands.h"
#include "editor/selection.h"

void disegna_robot(int n);

// A menu item or panel button whose command belongs to a later part of the program.
void comando_in_arrivo(const std::string& gestore);
