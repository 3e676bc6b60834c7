#pragma once
// A new air source or pole waiting in the selection frame is put down where the frame is.
#include <optional>

#include "editor/new_element_landing.h"

// Where the waiting source lands from the frame (l, t, w, h); nothing for a slot out of range.
std::optional<Atterraggio> atterraggio_sorgente(int l, int t, int w, int h);
// (l, t, w, h): the frame on the window, pixels. Does nothing when no source waits.
void posa_sorgente_in_attesa(int l, int t, int w, int h);
