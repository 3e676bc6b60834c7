#pragma once
// Connects the model's and the document code's hooks to the main window once the forms exist:
// numbered messages go to the message dialog, the loaders reach the status bar, the menus and the
// sheet through the frame.
void collega_servizi_frame();
