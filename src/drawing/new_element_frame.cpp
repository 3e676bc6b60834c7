#include "drawing/new_element_frame.h"

#include "drawing/drawing_state.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

bool apri_riquadro_nuovo_elemento() {
    const int p = passo_griglia > 0 ? passo_griglia : 1;
    const MainWindowGeometry f = main_window_geometry();
    origine_piazzamento_x = f.width / p * p;
    origine_piazzamento_y = f.height / p * p;
    if (piazzamento_in_attesa != 0) return false; // a frame already on show stays where it is
    piazzamento_in_attesa = 1;
    mostra_riquadro_selezione(); // centred on the window while the new element waits
    riquadro_selezione_x = riquadro_selezione_x / p * p;
    riquadro_selezione_y = riquadro_selezione_y / p * p;
    return true;
}
