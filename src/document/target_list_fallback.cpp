// Stand-in for the document writer's mode flags and target-list choice, so the section writers
// of this branch link and run on their own. The definitions are weak: the document writer's own
// definitions replace them as soon as it is linked in. Delete this file once it is.
#include "document/containers.h"
#include "document/writer.h"

__attribute__((weak)) u8 annulla_disponibile = 0;
__attribute__((weak)) u8 scrivi_ripeti = 0;
__attribute__((weak)) u8 solo_selezione = 0;

__attribute__((weak)) TextList& lista_destinazione(u8 selezione) {
    if (annulla_disponibile == 1) return Azavorra.attrezzatura;
    if (scrivi_ripeti == 1) return Azavorra.redo;
    if (selezione != 0) return copia.attrezzatura_selezione;
    return copia.attrezzatura;
}
