#pragma once
// Connects the model's and the document code's hooks to the main window once the forms exist:
// numbered messages go to the message dialog, the loaders reach the status bar, the menus, the
// dialogs and the sheet through the frame.
void collega_servizi_frame();
// The part of it that the sheet geometry and the symbol settings answer: zoom steps of a loader,
// the scroll bars, and the labelling preset before a document is read.
void installa_servizi_foglio();
// The services of the layers under the frame that need no window of their own: the document's
// redraw, zoom and scroll steps, run-state reset and cell clean-up, the painters' window geometry,
// the editor's and the simulation's window effects (each does nothing while there is no main
// window). Called before anything else uses them: by the frame, and by the tests' and the
// benchmarks' main.
void install_layer_services();
