#pragma once
// The 3D cell lines inside a written document: the cell writer fills archivio2.lineare, then its
// lines are appended to the list being written (the snapshots first, then the document or the
// selection), when there are two or more.
#include "model/record.h"

void scrivi_cella_3d();
void accoda_righe_cella(u8 selezione);

class TextList;
// The work-cell lines of the document read last that no reader takes yet (robots, conveyor
// modules and their parts): kept as they stood, tags included, and written back in their place
// so that a save loses none of them. Emptied before a document is read and by New.
TextList& unread_cell_lines();
