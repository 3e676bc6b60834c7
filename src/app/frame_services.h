#pragma once
// Connects the model's and the document code's hooks to the main window once the forms exist.

// Numbered messages go to the message dialog; the loaders reach the status bar, the menus and the
// sheet through the frame.
void collega_servizi_frame();
// The sheet geometry and the symbol settings: zoom steps of a loader, the scroll bars, and the
// labelling preset before a document is read. Installed last, over any earlier hook.
void installa_servizi_foglio();
