#include "document/writer.h"

// The 3D cell lines. The work-cell writer fills archivio2.lineare; its lines are appended to the
// target list when there are two or more.
void scrivi_cella(u8) {}
