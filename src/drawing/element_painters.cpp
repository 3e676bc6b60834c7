#include "drawing/element_painters.h"

// The element families drawn here come with their own dialogs; until then they draw nothing.
bool snap_box_checked = false;

void disegna_rele_bobine() {}
