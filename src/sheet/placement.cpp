/*
 * Defines the placement flags and the selection frame's geometry, and holds the callback that
 * computes the frame. The editor installs the computation with imposta_mostra_riquadro; until
 * then, mostra_riquadro_selezione only sets the shown flag. azzera_dispositivi_da_posare clears
 * the six waiting-device flags and their slot indices together.
 */
#include "sheet/placement.h"

#include <initializer_list>
#include <utility>

u8 nuova_sorgente_in_attesa = 0;
int indice_nuova_sorgente = 0;
int riquadro_selezione_x = 0;
int riquadro_selezione_y = 0;
int riquadro_selezione_larghezza = 1;
int riquadro_selezione_altezza = 1;
u8 riquadro_selezione_visibile = 0;
u8 riquadro_visibile = 0;
u8 nuovo_robot_cartesiano_da_posare = 0;
int indice_robot_cartesiano_da_posare = 0;
u8 nuovo_robot_cilindrico_da_posare = 0;
int indice_robot_cilindrico_da_posare = 0;
u8 nuovo_alimentatore_da_posare = 0;
int indice_alimentatore_da_posare = 0;
u8 nuovo_scaricatore_da_posare = 0;
int indice_scaricatore_da_posare = 0;
u8 nuovo_trasportatore_lineare_da_posare = 0;
int indice_trasportatore_lineare_da_posare = 0;
u8 nuovo_trasportatore_rotativo_da_posare = 0;
int indice_trasportatore_rotativo_da_posare = 0;
u8 modo_taglia = 0;
u8 modo_copia = 0;

namespace {
// A function-local static is built on its first call, so installing the callback never depends on
// the order in which statics start.
std::function<void()>& calcolo_riquadro() {
    static std::function<void()> f;
    return f;
}
} // namespace

void imposta_mostra_riquadro(std::function<void()> calcolo) {
    // A later install replaces the earlier one; an empty function brings back the flag-only
    // behaviour.
    calcolo_riquadro() = std::move(calcolo);
}

void mostra_riquadro_selezione() {
    // An empty std::function tests false, so the flag is set without computing any box.
    if (calcolo_riquadro())
        calcolo_riquadro()();
    else
        riquadro_selezione_visibile = 1;
}

void azzera_dispositivi_da_posare() {
    // Pointer lists reset all six flags and then all six slot indices; a new device kind must be
    // added to both lists.
    for (u8* f : {&nuovo_robot_cartesiano_da_posare, &nuovo_robot_cilindrico_da_posare, &nuovo_alimentatore_da_posare,
                  &nuovo_scaricatore_da_posare, &nuovo_trasportatore_lineare_da_posare,
                  &nuovo_trasportatore_rotativo_da_posare})
        *f = 0;
    for (int* i : {&indice_robot_cartesiano_da_posare, &indice_robot_cilindrico_da_posare, &indice_alimentatore_da_posare,
                   &indice_scaricatore_da_posare, &indice_trasportatore_lineare_da_posare,
                   &indice_trasportatore_rotativo_da_posare})
        *i = 0;
}
