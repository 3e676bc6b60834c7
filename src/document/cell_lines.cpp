#include "document/cell_lines.h"

#include "document/containers.h"
#include "document/writer.h"

// The work-cell writer of the cell file sections fills archivio2.lineare; until it exists the
// buffer is only emptied, so no cell line is written.
void scrivi_cella_3d() {
    archivio2.lineare.clear();
}

void accoda_righe_cella(u8 selezione) {
    if (archivio2.lineare.count() < 2) return;
    TextList& destinazione = lista_destinazione(selezione);
    for (const std::string& riga : archivio2.lineare.lines())
        destinazione.add(riga);
}

void scrivi_cella(u8 selezione) {
    scrivi_cella_3d();
    accoda_righe_cella(selezione);
}
