#include "sheet/placement.h"

u8 nuova_sorgente_in_attesa = 0;
int indice_nuova_sorgente = 0;
int riquadro_selezione_x = 0;
int riquadro_selezione_y = 0;
u8 riquadro_selezione_visibile = 0;

void mostra_riquadro_selezione() {
    riquadro_selezione_visibile = 1;
}
