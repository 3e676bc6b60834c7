#pragma once
// The 3D cell lines inside a written document: the cell writer fills archivio2.lineare, then its
// lines are appended to the list being written (the snapshots first, then the document or the
// selection), when there are two or more.
#include "model/record.h"

void scrivi_cella_3d();
void accoda_righe_cella(u8 selezione);
