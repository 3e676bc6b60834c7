/*
 * Defines the shared edit-state flags with their start values; diagnosis marks start hidden.
 */
#include "sheet/edit_state.h"

#include "model/store.h"

u8 piazzamento_in_attesa = 0;
int origine_piazzamento_x = 0;
int origine_piazzamento_y = 0;
int linea_in_costruzione = 0;
u8 snap_sospeso_linea = 0;
u8 nascondi_punti_marcati = 1;
u8 chiusura_in_corso = 0;
u8 salvataggio_annullato = 0;
u8 ripristino_in_corso = 0;

u8 snap_di_linea_finita() {
    // Only the value 1 suspends snap; any other value passes modo_snap through.
    return snap_sospeso_linea == 1 ? 0 : static_cast<u8>(modo_snap);
}
