#pragma once
// The selection frame a new element waits in until the user places it.

// Every hand-over of a new element to the frame starts here: the placing origin follows the
// window, and the frame appears centred on the window, its corner taken down to the grid, unless
// one is on show already.
// True when the frame was opened now, so the element must wait off the sheet.
bool apri_riquadro_nuovo_elemento();
