/*
 * Binds the input point of a PLC block call to whatever feeds it, and records the call on the
 * blocks it names. Candidates are tried in a fixed order through lega, which overwrites the bound
 * kind and index each time it is called. So within one loop the last match wins, unless the loop
 * stops on trovato. Each line ending at the call point also records the call at that end.
 */
#include "simulation/engine/block_calls.h"

#include "model/store.h"
#include "simulation/engine/connectivity.h"
#include "simulation/engine/engine_common.h"
#include "sheet/marked_points.h"
#include "simulation/engine/port_geometry.h"

using engine::at;
using engine::Punto;

namespace {

// A sequencer never counts; a counter counts only in family 3; every PLC timer and every family-4
// element counts.
bool uscita_plc(const logico& u) {
    const std::string& t = u.get_tipo();
    if (t == "sequenziatore") return false;
    return (engine::is_contatore(t) && u.get_famiglia() == 3) || engine::is_timer_plc(t) ||
           u.get_famiglia() == 4;
}

} // namespace

void collega_chiamata_plc(int k) {
    if (!engine::slot(k, max_chiamate) || chiamate[at(k)].get_presente() != 1) return;
    chiamata& c = chiamate[at(k)];
    const Punto C = engine::pixel(c.get_x(), c.get_y());
    bool trovato = false;
    auto lega = [&](const char* tipo, int indice) {
        c.set_tipo_ingresso(tipo);
        c.set_indice_ingresso(indice);
        trovato = true;
    };

    // Every line with an end at C is bound in turn, so the highest slot wins.
    for (int l = 1; l < max_linee; ++l) {
        const bool inizio = engine::inizio_linea(l) == C, fine = engine::fine_linea(l) == C;
        if (!inizio && !fine) continue;
        lega("linea", l);
        if (inizio) linee[at(l)].set_chiamata_inizio(k);
        if (fine) linee[at(l)].set_chiamata_fine(k);
    }
    // Skipped once a line is bound, and stops at the first matching output.
    for (int q = 1; q < max_logici && !trovato; ++q)
        if (engine::logico_presente(q) && uscita_plc(logici[at(q)]) && uscita_logico(q) == C)
            lega("porta", q);
    // This loop ignores trovato, so a matching 10-way "CONTATTO" valve overrides a line or logic
    // output bound above.
    for (int v = 1; v < max_valvole; ++v) {
        if (!engine::valvola_usata(v)) continue;
        const valvola& val = valvole[at(v)];
        if (val.get_numero_vie() == 10 && val.get_comando_sinistro() == "CONTATTO" &&
            uscita_1_valvola(v) == C)
            lega("valvola", v);
    }
    if (!trovato) {
        // Only the first junction at C is searched: the break follows it even when no line passes
        // through.
        for (int g = 1; g < max_giunzioni; ++g) {
            if (!engine::giunzione_presente(g) ||
                engine::pixel(giunzioni[at(g)].get_x(), giunzioni[at(g)].get_y()) != C)
                continue;
            for (int l = 1; l < max_linee && !trovato; ++l)
                if (engine::linea_presente(l) && punto_su_linea(l, c.get_x(), c.get_y())) lega("linea", l);
            break;
        }
    }
    if (!trovato) marca_punto(C.x, C.y);

    // Every program with that name records k, not just the first.
    for (int p = 1; p < max_programmi; ++p)
        if (programmi[at(p)].get_nome() == c.get_nome_blocco()) programmi[at(p)].set_indice_chiamata(k);
}
