#pragma once
// Hint of the 3D scroll tool button and caption of its menu item, by whether the scroll icon of
// the 3D view is shown.
void aggiorna_didascalia_scroll();
