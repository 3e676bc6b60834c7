/*
 * Runs the link stages of a run's first tick over the drawing, so that the points those stages
 * cannot bind are marked, then removes the temporary probe. diagnosi_circuito places the probe,
 * clears the marks, runs the stages in a fixed order, checks contacts separately, removes the
 * probe and redraws. esegui_diagnosi prepares the network first and resets the run state. It then
 * combines the diagnosis with the name verification and the four checks of the command. On both of
 * its ways out it restores the merged junctions.
 */
#include "simulation/control/diagnosis.h"
#include "simulation/engine/symbol_links.h"
#include "simulation/engine/symbol_ports.h"

#include "document/clear.h"
#include "drawing/redraw.h"
#include "model/line_links.h"
#include "model/notify.h"
#include "model/store.h"
#include "sheet/edit_state.h"
#include "sheet/marked_points.h"
#include "simulation/control/circuit_verification.h"
#include "simulation/control/network_build.h"
#include "simulation/control/simulation_services.h"
#include "simulation/control/start_report.h"
#include "simulation/engine/actuator_links.h"
#include "simulation/engine/block_calls.h"
#include "simulation/engine/connectivity.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/input_links.h"
#include "simulation/engine/line_groups.h"
#include "simulation/engine/line_ends.h"
#include "simulation/engine/logic_input_links.h"
#include "simulation/engine/logic_outputs.h"
#include "simulation/engine/name_links.h"
#include "simulation/engine/pilot_links.h"
#include "simulation/engine/port_geometry.h"
#include "simulation/engine/run_state_reset.h"
#include "simulation/engine/sensors.h"
#include "simulation/engine/sequencer_links.h"
#include "simulation/engine/source_lines.h"
#include "simulation/engine/valve_terminals.h"

using engine::at;
using engine::Punto;

namespace {

// The probe: a gate off the visible sheet with two lines and a junction, so that the link steps
// always meet one gate input fed by a line and one line through a junction. A full array leaves
// its part of the probe out.
struct Sonda {
    // Each field holds a slot index, or 0 when its array had no free slot; togli_sonda removes
    // only the non-zero fields.
    int logico = 0;
    int linea_1 = 0, linea_2 = 0, linea_3 = 0;
    int giunzione = 0;
};

// Free means get_presente() == 0, and scanning from 1 keeps 0 as the answer for none.
int primo_libero_logici() {
    for (int i = 1; i < max_logici; ++i)
        if (logici[at(i)].get_presente() == 0) return i;
    return 0;
}
// Searches strictly after dopo, so passing the last index found gives a distinct slot; e.g. with
// slots 1 and 2 free, calls with 0 and then 1 give 1 and then 2.
int prima_linea_libera(int dopo) {
    for (int i = dopo + 1; i < max_linee; ++i)
        if (linee[at(i)].get_presente() == 0) return i;
    return 0;
}

// Marks the line present and gives its trace exactly two vertices, from (x1, y1) to (x2, y2).
void traccia(int l, int x1, int y1, int x2, int y2) {
    linea& li = linee[at(l)];
    li.set_tratto("solid");
    li.set_presente(1);
    tracciato& t = tracciati[at(l)];
    t.set_numero_vertici(2);
    t.set_x(1, x1);
    t.set_y(1, y1);
    t.set_x(2, x2);
    t.set_y(2, y2);
}

Sonda posa_sonda() {
    Sonda s;
    s.logico = primo_libero_logici();
    if (s.logico) {
        logico& g = logici[at(s.logico)];
        g.set_presente(1);
        g.set_tipo("and");
        g.set_x(-100);
        g.set_y(-100);
        g.set_orientamento("sop");
    }
    s.linea_1 = prima_linea_libera(0);
    // The first line runs across x = -98 and the second ends at (-98, -94), which is where the
    // junction is placed.
    if (s.linea_1) traccia(s.linea_1, -97, -94, -99, -94);
    // Each later line is sought only if the one before found a slot, so the chain stops at the
    // first 0.
    s.linea_2 = s.linea_1 ? prima_linea_libera(s.linea_1) : 0;
    if (s.linea_2) traccia(s.linea_2, -98, -102, -98, -94);
    s.linea_3 = s.linea_2 ? prima_linea_libera(s.linea_2) : 0;
    // A junction merged for the check is still the document's: its slot is not free.
    for (int j = 1; j < max_giunzioni; ++j)
        if (giunzioni[at(j)].get_presente() == 0 && giunzioni[at(j)].get_unita() == 0) {
            s.giunzione = j;
            giunzioni[at(j)].set_presente(1);
            giunzioni[at(j)].set_x(-98);
            giunzioni[at(j)].set_y(-94);
            break;
        }
    return s;
}

void togli_sonda(const Sonda& s) {
    if (s.logico) cancella_logico(s.logico);
    for (int l : {s.linea_1, s.linea_2, s.linea_3})
        if (l) cancella_linea(l);
    if (s.giunzione) cancella_giunzione(s.giunzione);
}

// Visits only the gates engine::logico_presente accepts, handing f the slot and its type string.
template <typename F> void per_logici(F f) {
    for (int i = 1; i < max_logici; ++i)
        if (engine::logico_presente(i)) f(i, logici[at(i)].get_tipo());
}

// The link stages in the diagnosis's order; after each, whether a point is marked.
bool fasi_di_collegamento() {
    // nota only ever turns true. Marks accumulate, so the answer says whether any stage left a
    // mark, not which stage did.
    bool nota = false;
    auto fase = [&nota](auto passo) {
        passo();
        if (punti_marcati_presenti()) nota = true;
    };
    fase([] {
        for (int k = 1; k < max_chiamate; ++k)
            collega_chiamata_plc(k);
    });
    fase([] {
        // Symbol ports are computed here for the source check and again before the symbols are
        // linked.
        calcola_porte_simboli();
        verifica_sorgenti_collegate();
    });
    fase([] {
        per_logici([](int i, const std::string& t) {
            if (t != "sequenziatore") calcola_porte_ingresso_logico(i);
        });
    });
    fase([] {
        for (int v = 1; v < max_valvole; ++v)
            if (engine::valvola_usata(v)) calcola_porte_pilota_valvola(v);
    });
    fase([] {
        calcola_porte_simboli();
        collega_simboli();
    });
    fase([] {
        // The valve outputs are gathered once and shared by every line end.
        const std::vector<UscitaValvola> uscite = uscite_valvole();
        for (int l = 1; l < max_linee; ++l)
            collega_estremi_linea(l, uscite);
    });
    fase([] {
        for (int l = 1; l < max_linee; ++l)
            linee[at(l)].set_attiva(0);
    });
    fase([] { collega_uscite_sequenziatori(); });
    fase([] {
        for (int c = 1; c < max_cilindri; ++c)
            if (cilindri[at(c)].get_tipo() != "icona") collega_porte_cilindro(c);
    });
    fase([] {
        for (int v = 1; v < max_valvole; ++v)
            collega_piloti_valvola(v);
        collega_uscite_logici();
        verifica_ingressi_memorie();
    });
    fase([] {
        per_logici([](int i, const std::string& t) {
            if (t == "sequenziatore")
                collega_ingressi_sequenziatore(i);
            else
                collega_ingressi_logico(i);
        });
    });
    fase([] {
        per_logici([](int i, const std::string& t) {
            if (engine::is_memoria(t)) collega_alimentazione_memoria(i);
        });
    });
    fase([] {
        per_logici([](int i, const std::string& t) {
            if (t == "impulso" || t == "ritardo_ins" || t == "ritardo_dis") collega_ingresso_logico(i, "alimentazione");
        });
    });
    fase([] {
        for (int v = 1; v < max_valvole; ++v)
            collega_alimentazione_valvola(v);
        collega_morsetti_valvole();
    });
    fase([] {
        for (int v = 1; v < max_valvole; ++v)
            collega_attuatori_valvola(v);
    });
    fase([] {
        for (int s = 1; s < max_sorgenti; ++s)
            alimenta_da_sorgente(s);
        collega_pulsanti_valvole();
        collega_lampade_cablate();
    });
    fase([] {
        // Lines with stato_47 set propagate first and lines with a destination second; each pass
        // skips a line that linea_visitata already marks.
        for (int l = 1; l < max_linee; ++l)
            if (linea_visitata[at(l)] == 0 && linee[at(l)].get_stato_47() != 0) propaga_collegamenti_2(l, 0, 0);
    });
    fase([] {
        for (int l = 1; l < max_linee; ++l)
            if (linea_visitata[at(l)] == 0 && linee[at(l)].get_numero_destinazione() != 0) propaga_collegamenti(l, 0, 0);
    });
    fase([] {
        per_logici([](int i, const std::string& t) {
            if (t != "sequenziatore") return;
            collega_ingresso_sequenziatore(i, "alimentazione");
            collega_ingresso_sequenziatore(i, "emergenza");
            collega_ingresso_sequenziatore(i, "starter");
        });
    });
    fase([] {
        per_logici([](int i, const std::string& t) {
            if (engine::is_timer_plc(t)) collega_ingresso_logico(i, "reset");
        });
        per_logici([](int i, const std::string& t) {
            if (!engine::is_contatore(t)) return;
            collega_ingresso_logico(i, "alimentazione");
            collega_ingresso_logico(i, "reset");
        });
    });
    // Once the supply and reset inputs are bound, the gate inputs are bound again.
    fase([] {
        per_logici([](int i, const std::string& t) {
            if (t != "sequenziatore") collega_ingressi_logico(i);
        });
    });
    return nota;
}

// Counts the present lines that start or end at p; a line with both ends on p counts once.
int estremi_su(Punto p) {
    int n = 0;
    for (int l = 1; l < max_linee; ++l)
        if (engine::linea_presente(l) && (engine::inizio_linea(l) == p || engine::fine_linea(l) == p)) ++n;
    return n;
}
bool giunzione_su(Punto p) {
    for (int j = 1; j < max_giunzioni; ++j)
        if (engine::giunzione_presente(j) && engine::pixel(giunzioni[at(j)].get_x(), giunzioni[at(j)].get_y()) == p)
            return true;
    return false;
}

// Electric contacts whose terminals are wired in a way the solver cannot follow.
bool controlli_contatti() {
    bool nota = false;
    for (int v = 1; v < max_valvole; ++v) {
        if (!engine::valvola_usata(v) || valvole[at(v)].get_numero_vie() != 10) continue;
        // Each contact can add up to three marks, each only where no junction stands: its first
        // output on a "triplo" coil's port with any line end there, its first output with two or
        // more line ends, and its supply terminal with two or more line ends.
        const Punto p = uscita_1_valvola(v);
        bool su_bobina = false;
        for (int c = 1; c < max_cilindri; ++c)
            if (engine::cilindro_usato(c) && cilindri[at(c)].get_tipo() == "triplo" && porta_cilindro(c, true) == p)
                su_bobina = true;
        if (su_bobina && estremi_su(p) > 0 && !giunzione_su(p)) {
            marca_punto(p.x, p.y);
            nota = true;
        }
        if (estremi_su(p) >= 2 && !giunzione_su(p)) {
            marca_punto(p.x, p.y);
            nota = true;
        }
        const Punto a{calcola_x_alimentazione_valvola(v, 10), calcola_y_alimentazione_valvola(v, 10)};
        if (estremi_su(a) >= 2 && !giunzione_su(a)) {
            marca_punto(a.x, a.y);
            nota = true;
        }
    }
    return nota;
}

} // namespace

bool diagnosi_circuito() {
    ControlloInCorso in_corso;
    const Sonda sonda = posa_sonda();
    // nascondi_punti_marcati is cleared and the marks are emptied before any stage, so every mark
    // after this comes from this diagnosis.
    nascondi_punti_marcati = 0;
    azzera_punti_marcati();
    bool nota = fasi_di_collegamento();
    if (controlli_contatti()) nota = true;
    // The probe is removed before the redraw and the message, so neither one shows it.
    togli_sonda(sonda);
    // The crosses are on the sheet before the message that points at them is read.
    ridisegna_circuito();
    if (nota) segnala_messaggio(522);
    return nota;
}

void esegui_diagnosi() {
    ControlloInCorso in_corso;
    simulation_services().end_placements();
    // A failed network preparation ends the command with no message from here, but the merged
    // junctions are still restored.
    if (prepara_rete() != 0) {
        ripristina_giunzioni_unite();
        return;
    }
    azzera_stato_simulazione();
    azzera_punti_marcati();
    bool guasto = diagnosi_circuito();
    // Each check is called before the ||, so every check runs and shows its own message even after
    // an earlier failure; e.g. a line-end fault and a name clash are both reported.
    guasto = controlla_estremi_linee() != 0 || guasto;
    guasto = verifica_circuito() != 0 || guasto;
    guasto = controlla_finecorsa_sensori() != 0 || guasto;
    guasto = controlla_valvole_rotella() != 0 || guasto;
    guasto = controlla_contatti_finecorsa() != 0 || guasto;
    // Message 544 appears only when the diagnosis and all five checks found nothing.
    if (!guasto) segnala_messaggio(544);
    // Merged junctions are restored before the redraw, so the sheet shows the document's own
    // junctions again.
    ripristina_giunzioni_unite();
    ridisegna_circuito();
    simulation_services().focus_sheet();
}
