#include "drawing/element_painters.h"

// The element families drawn here come with their own dialogs; until then they draw nothing.
bool snap_box_checked = false;

void disegna_contatori_pneumatici() {}
void disegna_contatori_elettrici() {}
void disegna_contatori_plc() {}
void disegna_confronti_plc() {}
void disegna_operazioni_plc() {}
void disegna_temporizzatori() {}
void disegna_rele_bobine() {}
