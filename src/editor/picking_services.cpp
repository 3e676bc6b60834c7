/*
 * Keeps one process-wide table of the outside services the press on the sheet calls, built from
 * defaults on first use. The defaults only set the drag reference, return the origin as the
 * cartesian footprint, ignore page and cursor requests and miss every hit test.
 * ripristina_servizi_puntamento overwrites the whole table with fresh defaults, which drops every
 * installed entry.
 */
#include "editor/picking_services.h"

#include "editor/picking_records.h"

namespace {

servizi_puntamento_t predefiniti() {
    servizi_puntamento_t s;
    s.mostra_cornice_piano = [](punto q, int, int, int X, int Y) {
        origine_trascinamento_x = static_cast<int>(q.get_x());
        origine_trascinamento_y = static_cast<int>(q.get_y());
        // The grip is the press point's offset from the frame corner: a corner at (100, 40)
        // pressed at (130, 55) gives presa_x 30 and presa_y 15.
        presa_x = X - origine_trascinamento_x;
        presa_y = Y - origine_trascinamento_y;
    };
    s.ingombro_robot_cartesiano = [](int) { return punto(); };
    s.porta_in_primo_piano = [](const std::string&) {};
    s.imposta_cursore = [](const std::string&) {};
    auto mancato = [](int, int, int) -> u8 { return 0; };
    s.clic_su_robot_cartesiano = mancato;
    s.clic_su_robot_cilindrico = mancato;
    s.clic_su_alimentatore = mancato;
    s.clic_su_scaricatore = mancato;
    s.clic_su_trasportatore_lineare = mancato;
    s.clic_su_trasportatore_rotativo = mancato;
    s.clic_su_sorgente = mancato;
    s.clic_su_simbolo = mancato;
    return s;
}

servizi_puntamento_t& tabella() {
    static servizi_puntamento_t t = predefiniti();
    return t;
}

} // namespace

servizi_puntamento_t& servizi_puntamento() {
    return tabella();
}

void ripristina_servizi_puntamento() {
    tabella() = predefiniti();
}
