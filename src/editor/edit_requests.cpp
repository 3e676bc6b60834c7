/*
 * Routes a press on an element of the sheet or of the cell's plan, given as a kind tag and a slot,
 * through a table with one row per tag. A right press raises the tag's edit request for that slot.
 * Any other press raises the tag's drag flag and index, selects the element and records where the
 * drag starts; the cell's devices hand this to the plan's own drag. Every press first clears the
 * records azzera_richieste covers, and every press ends in a redraw.
 */
#include "editor/edit_requests.h"

#include <functional>

#include "sheet/globals.h"
#include "drawing/redraw.h"
#include "editor/picking_records.h"
#include "editor/editor_services.h"
#include "editor/plan_drag.h"
#include "editor/selection_corner.h"
#include "model/store.h"
#include "platform/shift_state.h"

namespace {

// Gives slot i, or nullptr for slot 0 and for any slot past the array's size, so a bad slot from a
// press is never dereferenced here.
template <typename A> auto* elemento(A& array, int i) {
    return i >= 1 && i < static_cast<int>(array.size()) ? &array[static_cast<size_t>(i)] : nullptr;
}

// The lambda holds the array by reference and only sets this element's flag, so earlier selections
// stay as they are; an out-of-range slot selects nothing.
template <typename A> std::function<void(int)> seleziona_in(A& array) {
    return [&array](int i) {
        if (auto* e = elemento(array, i)) e->set_selezionato(1);
    };
}

// Several rows can share one drag pair: the four lamp tags share the lamp pair. Several can share
// one element array: porta, memoria, sequenziatore, contatore and temporizzatore all select in
// logici. So only the tag picks the editor and the drag flag.
struct Riga {
    const char* tipo;
    // The edit request of a right press, chosen by the element where one kind tag covers several
    // editors; nullptr when a right press asks for nothing (labels).
    std::function<richiesta_modifica*(int)> richiesta;
    u8* trascinamento;
    // Both robot rows point at indice_robot_in_movimento; only the flag tells a cartesian drag
    // from a cylindrical one.
    int* indice;
    std::function<void(int)> seleziona;
    bool piano = false; // a device of the work cell's plan
};

richiesta_modifica* fissa(richiesta_modifica& r) {
    return &r;
}

// A slot out of range reads as an empty kind, so it falls back to the cylinder editor, as any kind
// not listed does.
richiesta_modifica* richiesta_cilindro(int i) {
    const cilindro* c = elemento(cilindri, i);
    const std::string tipo = c ? c->get_tipo() : std::string();
    if (tipo == "triplo") return &modifica_rele;
    if (tipo == "quadro") return &modifica_solenoide;
    if (tipo == "lampada") return &modifica_lampadina;
    if (tipo == "motore") return &modifica_motore;
    if (tipo == "icona") return &modifica_icona;
    return &modifica_cilindro;
}

// A record with 10 ways opens the contact editor; any other count, or a bad slot, opens the valve
// editor.
richiesta_modifica* richiesta_valvola(int i) {
    const valvola* v = elemento(valvole, i);
    return v && v->get_numero_vie() == 10 ? &modifica_contatto : &modifica_valvola;
}

// QV_R(r) builds a request that ignores the slot and always returns r. QV_D(k) pastes the drag
// pair: QV_D(lampada) becomes &lampada_in_movimento, &indice_lampada_in_movimento.
#define QV_R(r) [](int) { return fissa(r); }
#define QV_D(k) &k##_in_movimento, &indice_##k##_in_movimento

// Built on the first call and kept from then on. The tags must stay distinct, because
// smista_pressione keeps the last row whose tag matches.
const std::vector<Riga>& righe() {
    static const std::vector<Riga> tabella = {
        {"tra_rot", QV_R(modifica_trasportatore_rotativo), QV_D(trasportatore_rotativo),
         seleziona_in(trasportatori_rotativi), true},
        {"tra_lin", QV_R(modifica_trasportatore_lineare), QV_D(trasportatore_lineare),
         seleziona_in(trasportatori_lineari), true},
        {"alimentatore", QV_R(modifica_alimentatore), QV_D(alimentatore), seleziona_in(alimentatori), true},
        {"scarico", QV_R(modifica_scaricatore), QV_D(scaricatore), seleziona_in(scaricatori), true},
        {"cartesiano", QV_R(modifica_robot_cartesiano), &robot_cartesiano_in_movimento,
         &indice_robot_in_movimento, seleziona_in(elenco_robot), true},
        {"cilindrico", QV_R(modifica_robot_cilindrico), &robot_cilindrico_in_movimento,
         &indice_robot_in_movimento, seleziona_in(elenco_robot), true},
        {"lampada_plc", QV_R(modifica_lampada_plc), QV_D(lampada), seleziona_in(lampade)},
        {"lampada_temporizzatore", QV_R(modifica_lampada_temporizzatore), QV_D(lampada),
         seleziona_in(lampade)},
        {"lampada_contatore", QV_R(modifica_lampada_contatore), QV_D(lampada), seleziona_in(lampade)},
        {"lampada_cablata", QV_R(modifica_lampada_cablata), QV_D(lampada), seleziona_in(lampade)},
        {"pulsante", QV_R(modifica_pulsante), QV_D(pulsante), seleziona_in(pulsanti)},
        {"chiamata", QV_R(modifica_chiamata), QV_D(chiamata), seleziona_in(chiamate)},
        {"programma", QV_R(modifica_programma), QV_D(programma), seleziona_in(programmi)},
        {"commento", QV_R(modifica_testo), QV_D(testo), seleziona_in(testi)},
        {"et_counter", nullptr, QV_D(etichetta_contatore), seleziona_in(etichette_logici)},
        {"et_nome_cil", nullptr, QV_D(etichetta_nome_cilindro), seleziona_in(etichette_nome_cilindro)},
        {"et_nome_pul", nullptr, QV_D(etichetta_nome_pulsante), seleziona_in(etichette_nome_pulsanti)},
        {"et_indi_pul", nullptr, QV_D(etichetta_indirizzo_pulsante),
         seleziona_in(etichette_indirizzo_pulsanti)},
        {"et_nome_lamp", nullptr, QV_D(etichetta_nome_lampada), seleziona_in(etichette_nome_lampade)},
        {"et_indi_lamp", nullptr, QV_D(etichetta_indirizzo_lampada),
         seleziona_in(etichette_indirizzo_lampade)},
        {"et_nome_val", nullptr, QV_D(etichetta_nome_valvola), seleziona_in(etichette_nome_valvola)},
        {"et_primo_fin", nullptr, QV_D(etichetta_primo_finecorsa), seleziona_in(etichette_primo_finecorsa)},
        {"et_primo_sol", nullptr, QV_D(etichetta_primo_solenoide), seleziona_in(etichette_primo_solenoide)},
        {"et_secondo_fin", nullptr, QV_D(etichetta_secondo_finecorsa),
         seleziona_in(etichette_secondo_finecorsa)},
        {"et_secondo_sol", nullptr, QV_D(etichetta_secondo_solenoide),
         seleziona_in(etichette_secondo_solenoide)},
        {"porta", QV_R(modifica_porta), QV_D(logico), seleziona_in(logici)},
        {"cilindro", richiesta_cilindro, QV_D(cilindro), seleziona_in(cilindri)},
        {"valvola", richiesta_valvola, QV_D(valvola), seleziona_in(valvole)},
        {"memoria", QV_R(modifica_memoria), QV_D(memoria), seleziona_in(logici)},
        {"sequenziatore", QV_R(modifica_sequenziatore), QV_D(sequenziatore), seleziona_in(logici)},
        {"contatore", QV_R(modifica_contatore), QV_D(contatore), seleziona_in(logici)},
        {"temporizzatore", QV_R(modifica_temporizzatore), QV_D(temporizzatore), seleziona_in(logici)},
        {"linea", QV_R(modifica_linea), QV_D(linea), seleziona_in(linee)},
        {"sorgente", QV_R(modifica_sorgente), QV_D(sorgente), seleziona_in(sorgenti)},
        {"simbolo", QV_R(modifica_simbolo), QV_D(simbolo), seleziona_in(simboli)},
        {"giunzione", QV_R(modifica_giunzione), QV_D(giunzione), seleziona_in(giunzioni)},
    };
    return tabella;
}

#undef QV_R
#undef QV_D

// Every edit request, and the drag records a press starts afresh. Lamps, push-buttons, block
// calls, blocks and the cell's devices keep theirs: their hit tests clear them.
void azzera_richieste() {
    azzera_richieste_modifica();
    for (const auto& [flag, indice] : std::initializer_list<std::pair<u8*, int*>>{
             {&testo_in_movimento, &indice_testo_in_movimento},
             {&etichetta_contatore_in_movimento, &indice_etichetta_contatore_in_movimento},
             {&etichetta_nome_cilindro_in_movimento, &indice_etichetta_nome_cilindro_in_movimento},
             {&etichetta_nome_pulsante_in_movimento, &indice_etichetta_nome_pulsante_in_movimento},
             {&etichetta_indirizzo_pulsante_in_movimento, &indice_etichetta_indirizzo_pulsante_in_movimento},
             {&etichetta_nome_lampada_in_movimento, &indice_etichetta_nome_lampada_in_movimento},
             {&etichetta_indirizzo_lampada_in_movimento, &indice_etichetta_indirizzo_lampada_in_movimento},
             {&etichetta_nome_valvola_in_movimento, &indice_etichetta_nome_valvola_in_movimento},
             {&etichetta_primo_finecorsa_in_movimento, &indice_etichetta_primo_finecorsa_in_movimento},
             {&etichetta_primo_solenoide_in_movimento, &indice_etichetta_primo_solenoide_in_movimento},
             {&etichetta_secondo_finecorsa_in_movimento, &indice_etichetta_secondo_finecorsa_in_movimento},
             {&etichetta_secondo_solenoide_in_movimento, &indice_etichetta_secondo_solenoide_in_movimento},
             {&logico_in_movimento, &indice_logico_in_movimento},
             {&memoria_in_movimento, &indice_memoria_in_movimento},
             {&sequenziatore_in_movimento, &indice_sequenziatore_in_movimento},
             {&contatore_in_movimento, &indice_contatore_in_movimento},
             {&temporizzatore_in_movimento, &indice_temporizzatore_in_movimento},
             {&cilindro_in_movimento, &indice_cilindro_in_movimento},
             {&valvola_in_movimento, &indice_valvola_in_movimento},
             {&linea_in_movimento, &indice_linea_in_movimento},
             {&sorgente_in_movimento, &indice_sorgente_in_movimento},
             {&simbolo_in_movimento, &indice_simbolo_in_movimento},
             {&giunzione_in_movimento, &indice_giunzione_in_movimento},
         }) {
        *flag = 0;
        *indice = 0;
    }
}

} // namespace

void smista_pressione(const std::string& tipo, int slot, std::uint8_t stato, int X, int Y) {
    // Cleared before the lookup, so a press with an unknown tag ends with every request lowered.
    azzera_richieste();
    const Riga* riga = nullptr;
    // An unknown tag leaves riga null; the press then only redraws.
    for (const Riga& r : righe())
        if (tipo == r.tipo) riga = &r;
    if (riga) {
        if (holds(stato, ss_right)) {
            // Label rows have no request, so a right press on a label arms nothing.
            if (riga->richiesta) {
                richiesta_modifica* r = riga->richiesta(slot);
                r->attiva = 1;
                r->indice = slot;
                // A valve and a contact share one slot index.
                if (r == &modifica_valvola) modifica_contatto.indice = slot;
                if (r == &modifica_contatto) modifica_valvola.indice = slot;
            }
        } else {
            *riga->trascinamento = 1;
            *riga->indice = slot;
            // A bad slot selects nothing, but the drag flag and index were still raised above.
            riga->seleziona(slot);
            if (riga->piano) {
                // Each cell device, robots included, is dragged on the plan from the press point,
                // not by the grid grip below.
                avvia_trascinamento_piano(tipo, slot, X, Y);
            } else {
                const int s = passo_griglia;
                // The selection's corner comes in grid steps and is multiplied by the step. With s
                // = 10, rx = 4 and X = 47, the drag origin is 40 and presa_x = 7, the press's
                // distance from the corner.
                const int rx = angolo_selezione("x"), ry = angolo_selezione("y");
                origine_trascinamento_x = rx * s;
                origine_trascinamento_y = ry * s;
                presa_x = X - rx * s;
                presa_y = Y - ry * s;
                if (tipo == "linea") ridisegna_circuito();
            }
        }
    }
    // Runs for right presses and other presses alike, and builds the page name from the tag:
    // sequenziatore gives gruppo_edit_sequenziatore.
    if (tipo == "sequenziatore" || tipo == "contatore" || tipo == "temporizzatore")
        editor_services().bring_page_to_front("gruppo_edit_" + tipo);
    ridisegna_circuito();
}
