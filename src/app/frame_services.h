#pragma once
// Connects the model's and the document code's hooks to the main window once the forms exist:
// numbered messages go to the message dialog, the loaders reach the status bar, the menus, the
// dialogs and the sheet through the frame.
void collega_servizi_frame();
// The part of it that the sheet geometry and the symbol settings answer: zoom steps of a loader,
// the scroll bars, and the labelling preset before a document is read.
void installa_servizi_foglio();
