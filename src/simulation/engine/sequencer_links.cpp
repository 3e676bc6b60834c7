/*
 * Binds sequencer modules to the geometry they touch, by exact match of port points with line
 * ends, actuator ports and gate outputs. Outputs are matched for all sequencers in one sweep,
 * while inputs are matched one sequencer at a time as the run chain calls for them. Each port
 * binds to the first match in slot order, and any port left unbound is marked on the sheet.
 */
#include "simulation/engine/sequencer_links.h"

#include <algorithm>
#include <array>

#include "simulation/engine/engine_common.h"
#include "sheet/marked_points.h"
#include "simulation/engine/port_geometry.h"

using engine::at;
using engine::Punto;

// famiglia doubles as the module count: a stored 35 yields 30 and a negative value yields 0, so
// module loops stay inside the step table. A slot out of range gives 0.
int moduli_sequenziatore(int i) {
    if (!engine::slot(i, max_logici)) return 0;
    return std::clamp(logici[at(i)].get_famiglia(), 0, max_passi_seq);
}

void collega_uscite_sequenziatori() {
    for (int i = 1; i < max_logici; ++i) {
        if (!engine::logico_presente(i) || logici[at(i)].get_tipo() != "sequenziatore") continue;
        // One flag per module, set when its port finds anything; only flagged ports escape the
        // marking below.
        std::array<bool, max_passi_seq + 1> legato{};
        const int n = moduli_sequenziatore(i);
        modulo_seq& tabella = tabelle_seq[at(i)];
        for (int k = 1; k <= n; ++k) {
            const Punto o{calcola_porta_uscita_modulo(i, k, "x"), calcola_porta_uscita_modulo(i, k, "y")};
            for (int l = 1; l < max_linee; ++l) {
                if (!engine::linea_presente(l)) continue;
                if (engine::inizio_linea(l) == o || engine::fine_linea(l) == o) {
                    tabella.set_elemento_ingresso(k, "linea");
                    tabella.set_indice_ingresso(k, l);
                    legato[at(k)] = true;
                    break;
                }
            }
            // An actuator port touching the output replaces any line found above for the same
            // module.
            for (int c = 1; c < max_cilindri; ++c) {
                if (!engine::cilindro_usato(c)) continue;
                const bool pos = porta_cilindro(c, true) == o;
                const bool neg = porta_cilindro(c, false) == o;
                if (!pos && !neg) continue;
                tabella.set_elemento_ingresso(k, "cilindro");
                tabella.set_indice_ingresso(k, c);
                legato[at(k)] = true;
                cilindro& cil = cilindri[at(c)];
                // A point shared by both actuator ports records the step on both sides.
                if (pos) {
                    cil.set_sequenziatore_pos(i);
                    cil.set_passo_pos(k);
                }
                if (neg) {
                    cil.set_sequenziatore_neg(i);
                    cil.set_passo_neg(k);
                }
                break;
            }
        }
        for (int k = 1; k <= n; ++k)
            if (!legato[at(k)])
                marca_punto(calcola_porta_uscita_modulo(i, k, "x"), calcola_porta_uscita_modulo(i, k, "y"));
    }
}

void collega_ingressi_sequenziatore(int i) {
    if (!engine::slot(i, max_logici)) return;
    std::array<bool, max_passi_seq + 1> legato{};
    const int n = moduli_sequenziatore(i);
    modulo_seq& tabella = tabelle_seq[at(i)];
    for (int k = 1; k <= n; ++k) {
        const Punto in{calcola_porta_ingresso_modulo(i, k, "x"), calcola_porta_ingresso_modulo(i, k, "y")};
        for (int l = 1; l < max_linee; ++l) {
            // Both ends of one line may sit on the input, and each end then records this
            // sequencer.
            const bool inizio = engine::inizio_linea(l) == in;
            const bool fine = engine::fine_linea(l) == in;
            if (!inizio && !fine) continue;
            tabella.set_elemento_ingresso(k, "linea");
            tabella.set_indice_ingresso(k, l);
            legato[at(k)] = true;
            if (inizio) linee[at(l)].set_stato_14(i);
            if (fine) linee[at(l)].set_stato_16(i);
            break;
        }
        // A line end wins. Gate outputs are searched only for inputs that no line touches, and
        // only among gates of the basic types.
        if (legato[at(k)]) continue;
        for (int q = 1; q < max_logici; ++q) {
            if (!engine::logico_presente(q) || !engine::is_porta_base(logici[at(q)].get_tipo())) continue;
            if (uscita_logico(q) == in) {
                tabella.set_elemento_ingresso(k, "porta");
                tabella.set_indice_ingresso(k, q);
                legato[at(k)] = true;
                break;
            }
        }
    }
    // A mark here means only that the input found nothing; the entry keeps its output binding if
    // there was one.
    for (int k = 1; k <= n; ++k)
        if (!legato[at(k)])
            marca_punto(calcola_porta_ingresso_modulo(i, k, "x"), calcola_porta_ingresso_modulo(i, k, "y"));
}
