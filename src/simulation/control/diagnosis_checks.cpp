/*
 * Checks the bindings the diagnosis has just built. controlla_estremi_linee tests each end of each
 * present line, in grid units, against every kind of element that could hold it; it marks the ends
 * nothing holds and reports once. The other three checks match actuators' limit-switch and sensor
 * names against valves of the right command or contact kind, and stop at the first failure with
 * its message. All four answer 1 after reporting and 0 otherwise.
 */
#include <string>

#include "drawing/redraw.h"
#include "model/notify.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/marked_points.h"
#include "simulation/control/diagnosis.h"
#include "simulation/control/start_report.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/port_geometry.h"
#include "simulation/engine/sequencer_links.h"

using engine::at;

namespace {

struct Grid {
    int x = 0, y = 0;
    // Defaulted equality compares both coordinates.
    bool operator==(const Grid&) const = default;
};

// Converts pixel positions to grid units with engine::in_griglia, so computed ports compare with
// trace vertices, which are used as they are.
Grid griglia(int px, int py) {
    return {engine::in_griglia(px), engine::in_griglia(py)};
}

// A binding counts only when it names a line and its index is exactly l.
bool legato_a(const std::string& elemento, int indice, int l) {
    return elemento == "linea" && indice == l;
}

bool tipo_in(const std::string& t, std::initializer_list<const char*> tipi) {
    for (const char* x : tipi)
        if (t == x) return true;
    return false;
}

// A logic element offers a port at the line end e.
bool logico_su(int u, int l, Grid e) {
    const logico& g = logici[at(u)];
    const std::string& t = g.get_tipo();
    // A sequencer answers on its three fixed inputs or on any module's output or input, for
    // modules 1 to moduli_sequenziatore(u), and never on the gate ports below.
    if (t == "sequenziatore") {
        if (griglia(calcola_porta_alimentazione_sequenziatore(u, "x"), calcola_porta_alimentazione_sequenziatore(u, "y")) == e ||
            griglia(calcola_porta_emergenza_sequenziatore(u, "x"), calcola_porta_emergenza_sequenziatore(u, "y")) == e ||
            griglia(calcola_porta_starter_sequenziatore(u, "x"), calcola_porta_starter_sequenziatore(u, "y")) == e)
            return true;
        for (int k = 1; k <= moduli_sequenziatore(u); ++k)
            if (griglia(calcola_porta_uscita_modulo(u, k, "x"), calcola_porta_uscita_modulo(u, k, "y")) == e ||
                griglia(calcola_porta_ingresso_modulo(u, k, "x"), calcola_porta_ingresso_modulo(u, k, "y")) == e)
                return true;
        return false;
    }
    // Reset and supply ports count only when the element is bound to this line, not merely when
    // the port lies on e.
    if (tipo_in(t, {"conta_su", "conta_giu", "conta_doppio", "ton", "tof", "rto"}) &&
        legato_a(g.get_elemento_reset(), g.get_indice_reset(), l) &&
        griglia(calcola_porta_reset_logico(u, "x"), calcola_porta_reset_logico(u, "y")) == e)
        return true;
    if (tipo_in(t, {"conta_su", "conta_giu", "conta_doppio", "impulso", "ritardo_ins", "ritardo_dis"}) &&
        legato_a(g.get_elemento_alimentazione(), g.get_indice_alimentazione(), l) &&
        griglia(calcola_porta_alimentazione_logico(u, "x"), calcola_porta_alimentazione_logico(u, "y")) == e)
        return true;
    // Comparisons and operations (families 4 and 5) give an output like gates, timers and counters.
    const bool con_uscita =
        tipo_in(t, {"and", "or", "not", "yes", "or_press", "and_press", "impulso", "ritardo_dis",
                    "ritardo_ins", "ritardo_doppio", "ritardo_dis_uno", "ritardo_ins_uno", "conta_su",
                    "conta_giu", "conta_doppio", "ton", "tof", "rto"}) ||
        g.get_famiglia() == 4 || g.get_famiglia() == 5;
    // Outputs, and the memory inputs and outputs below, count on position alone, with no binding
    // test.
    if (con_uscita && griglia(calcola_x_uscita_logico(u), calcola_y_uscita_logico(u)) == e) return true;
    if (engine::is_memoria(t)) {
        if (griglia(calcola_x_ingresso_1_logico(u), calcola_y_ingresso_1_logico(u)) == e) return true;
        if (t == "mem_2" && griglia(calcola_x_ingresso_2_logico(u), calcola_y_ingresso_2_logico(u)) == e) return true;
        // Its outputs: every memory has the first, a "mem_2" the second as well.
        if (griglia(calcola_x_uscita_1_memoria(u), calcola_y_uscita_1_memoria(u)) == e) return true;
        if (t == "mem_2" && griglia(calcola_x_uscita_2_memoria(u), calcola_y_uscita_2_memoria(u)) == e)
            return true;
        if (legato_a(g.get_elemento_alimentazione(), g.get_indice_alimentazione(), l) &&
            griglia(calcola_x_alimentazione_memoria(u), calcola_y_alimentazione_memoria(u)) == e)
            return true;
    }
    // The two general inputs need both the binding to l and the gate's stored port position,
    // converted like the computed ones.
    if (legato_a(g.get_elemento_primo_ingresso(), g.get_indice_primo_ingresso(), l) &&
        griglia(g.get_x_porta_1(), g.get_y_porta_1()) == e)
        return true;
    if (legato_a(g.get_elemento_secondo_ingresso(), g.get_indice_secondo_ingresso(), l) &&
        griglia(g.get_x_porta_2(), g.get_y_porta_2()) == e)
        return true;
    return false;
}

// Symbol ports (grid units) offered at e; a symbol's port 3 to 5 only for the kinds that have it.
bool simbolo_ha_porta(int s, Grid e) {
    const simbolo& k = simboli[at(s)];
    const std::string& t = k.get_tipo();
    if (t == "motor") return false;
    // Symbol port fields go into Grid as they are, without griglia.
    if (Grid{k.get_x_porta_1(), k.get_y_porta_1()} == e || Grid{k.get_x_porta_2(), k.get_y_porta_2()} == e) return true;
    if (tipo_in(t, {"valv_seq_2", "ape_pil", "chiu_pil", "serbat"}) && Grid{k.get_x_porta_3(), k.get_y_porta_3()} == e)
        return true;
    return t == "serbat" && (Grid{k.get_x_porta_4(), k.get_y_porta_4()} == e || Grid{k.get_x_porta_5(), k.get_y_porta_5()} == e);
}

// Looks for an actuator port bound to line l at the given end: "semplice" actuators are tested on
// port 1 only, the two-port kinds on both ports, and all other kinds are skipped.
bool attuatore_lega(int l, const std::string& estremo) {
    for (int c = 1; c < max_cilindri; ++c) {
        if (!engine::cilindro_usato(c)) continue;
        const cilindro& k = cilindri[at(c)];
        const std::string& t = k.get_tipo();
        const bool due = tipo_in(t, {"doppio", "lampada", "motore", "triplo", "quadro"});
        if (!due && t != "semplice") continue;
        if (legato_a(k.get_elemento_porta_1(), k.get_indice_porta_1(), l) && k.get_porta_seq_1() == estremo) return true;
        if (due && legato_a(k.get_elemento_porta_2(), k.get_indice_porta_2(), l) && k.get_porta_seq_2() == estremo)
            return true;
    }
    return false;
}

// Only valves of 2, 3, 4, 5 or 10 ways are tested. Terminals are matched by index and end with no
// element kind, and the second terminal only for 4 and 5 ways.
bool valvola_lega(int l, const std::string& estremo) {
    for (int v = 1; v < max_valvole; ++v) {
        if (!engine::valvola_usata(v)) continue;
        const valvola& x = valvole[at(v)];
        const int vie = x.get_numero_vie();
        if (vie != 2 && vie != 3 && vie != 4 && vie != 5 && vie != 10) continue;
        if (legato_a(x.get_elemento_alimentazione(), x.get_indice_alimentazione(), l) &&
            x.get_estremo_alimentazione() == estremo)
            return true;
        if (x.get_indice_morsetto_1() == l && x.get_estremo_morsetto_1() == estremo) return true;
        if ((vie == 4 || vie == 5) && x.get_indice_morsetto_2() == l && x.get_estremo_morsetto_2() == estremo) return true;
        const std::string &sin = x.get_comando_sinistro(), &des = x.get_comando_destro();
        const bool pilota_sin = sin == "PN" || des == "PNE_MOL";
        const bool pilota_des = des == "PN" || des == "PNE_MOL";
        if (pilota_sin && legato_a(x.get_elemento_pilota_sin(), x.get_indice_pilota_sin(), l) &&
            x.get_estremo_pilota_sin() == estremo)
            return true;
        if (pilota_des && legato_a(x.get_elemento_pilota_des(), x.get_indice_pilota_des(), l) &&
            x.get_estremo_pilota_des() == estremo)
            return true;
    }
    return false;
}

// Writes a grid point into the first free slot, as marca_punto does with pixels.
void marca_griglia(Grid g) {
    // When every slot is in use, the point is dropped without notice.
    for (size_t i = 0; i < max_punti_marcati; ++i)
        if (!punti_marcati_usati[i]) {
            punti_marcati_x[i] = g.x;
            punti_marcati_y[i] = g.y;
            punti_marcati_usati[i] = 1;
            return;
        }
}

} // namespace

u8 controlla_estremi_linee() {
    u8 esito = 0;
    for (int l = 1; l < max_linee; ++l) {
        if (!engine::linea_presente(l)) continue;
        const tracciato& t = tracciati[at(l)];
        // The ends are the first vertex and the vertex numbered get_numero_vertici; e.g. a
        // two-vertex line uses vertices 1 and 2.
        const Grid S{t.get_x(1), t.get_y(1)};
        const Grid E{t.get_x(t.get_numero_vertici()), t.get_y(t.get_numero_vertici())};
        // A block call bound at an end settles that end before any scan.
        bool s_ok = linee[at(l)].get_chiamata_inizio() != 0;
        bool e_ok = linee[at(l)].get_chiamata_fine() != 0;
        // The logic scan stops as soon as both ends are held.
        for (int u = 1; u < max_logici && !(s_ok && e_ok); ++u) {
            if (!engine::logico_presente(u)) continue;
            s_ok = s_ok || logico_su(u, l, S);
            e_ok = e_ok || logico_su(u, l, E);
        }
        for (int s = 1; s < max_sorgenti; ++s)
            if (engine::sorgente_presente(s)) {
                const Grid p{sorgenti[at(s)].get_x(), sorgenti[at(s)].get_y()};
                s_ok = s_ok || p == S;
                e_ok = e_ok || p == E;
            }
        for (int s = 1; s < max_simboli; ++s) {
            if (!engine::simbolo_presente(s)) continue;
            if (simbolo_ha_porta(s, S))
                s_ok = true;
            else if (simbolo_ha_porta(s, E))
                e_ok = true;
        }
        // Bindings, unlike positions, are matched per end: an actuator or valve bound with "start"
        // holds S only.
        s_ok = s_ok || attuatore_lega(l, "start") || valvola_lega(l, "start");
        e_ok = e_ok || attuatore_lega(l, "end") || valvola_lega(l, "end");
        for (int j = 1; j < max_giunzioni; ++j)
            if (engine::giunzione_presente(j)) {
                const Grid p{giunzioni[at(j)].get_x(), giunzioni[at(j)].get_y()};
                s_ok = s_ok || p == S;
                e_ok = e_ok || p == E;
            }
        // Each open end gets its own cross, so a line open at both ends gets two.
        if (!s_ok) marca_griglia(S);
        if (!e_ok) marca_griglia(E);
        if (!s_ok || !e_ok) esito = 1;
    }
    // The redraw and message 545 come once, after all lines, however many ends were marked.
    if (esito) {
        // The crosses are on the sheet before the message that points at them is read.
        ridisegna_circuito();
        segnala_messaggio(545);
    }
    return esito;
}

u8 controlla_finecorsa_sensori() {
    for (int c = 1; c < max_cilindri; ++c) {
        if (!engine::cilindro_usato(c)) continue;
        const cilindro& k = cilindri[at(c)];
        // f1, f2 and s record whether some valve carries the cylinder's first limit switch, its
        // second limit switch, or each installed sensor's name.
        bool f1 = false, f2 = false, s[3] = {false, false, false};
        const u8 presenti[3] = {k.get_sensore_1_presente(), k.get_sensore_2_presente(), k.get_sensore_3_presente()};
        const std::string* sensori[3] = {&k.get_nome_sensore_1(), &k.get_nome_sensore_2(), &k.get_nome_sensore_3()};
        auto guarda = [&](const valvola& v) {
            if (v.get_nome() == k.get_primo_finecorsa()) f1 = true;
            if (v.get_nome() == k.get_secondo_finecorsa()) f2 = true;
            for (int n = 0; n < 3; ++n)
                if (presenti[n] == 1 && v.get_nome() == *sensori[n]) s[n] = true;
        };
        // Names come from two groups: every valve with a "ROTELLA" left command, then the 10-way
        // valves whose left command is "CONTATTO", "SENSORE" or "FINECORSA".
        for (int v = 1; v < max_valvole; ++v)
            if (engine::valvola_usata(v) && valvole[at(v)].get_comando_sinistro() == "ROTELLA") guarda(valvole[at(v)]);
        for (int v = 1; v < max_valvole; ++v) {
            if (!engine::valvola_usata(v) || valvole[at(v)].get_numero_vie() != 10) continue;
            const std::string& sin = valvole[at(v)].get_comando_sinistro();
            if (sin == "CONTATTO" || sin == "SENSORE" || sin == "FINECORSA") guarda(valvole[at(v)]);
        }
        // Both limit switches are required only for kinds outside the five listed; once both are
        // found, the sensor test follows.
        if ((!f1 || !f2) && !tipo_in(k.get_tipo(), {"triplo", "quadro", "lampada", "icona", "motore"})) {
            // The second line names the cylinder and the limit switch that finds nothing.
            const std::string& finecorsa = !f1 ? k.get_primo_finecorsa() : k.get_secondo_finecorsa();
            std::string nomi = k.get_nome();
            // An empty limit-switch name is left out, so the line shows the cylinder's name alone.
            if (!finecorsa.empty())
                nomi += (lingua_corrente == "Italiano" ? ", finecorsa: " : ", limit switch: ") + finecorsa;
            segnala_errore_avvio("Cilindro: ", "Cylinder: ", nomi, 524);
            return 1;
        }
        for (int n = 0; n < 3; ++n)
            if (presenti[n] == 1 && !s[n] && k.get_tipo() != "triplo") {
                segnala_messaggio(527);
                return 1;
            }
    }
    return 0;
}

namespace {
// Some named actuator has the name as a limit switch or an installed sensor.
bool nome_di_finecorsa(const std::string& nome) {
    // Limit-switch names count whatever the sensor flags say; sensor names count only when their
    // flag is 1.
    for (int c = 1; c < max_cilindri; ++c) {
        if (!engine::cilindro_usato(c)) continue;
        const cilindro& k = cilindri[at(c)];
        if (k.get_primo_finecorsa() == nome || k.get_secondo_finecorsa() == nome) return true;
        if ((k.get_sensore_1_presente() == 1 && k.get_nome_sensore_1() == nome) ||
            (k.get_sensore_2_presente() == 1 && k.get_nome_sensore_2() == nome) ||
            (k.get_sensore_3_presente() == 1 && k.get_nome_sensore_3() == nome))
            return true;
    }
    return false;
}
} // namespace

u8 controlla_valvole_rotella() {
    // The first "ROTELLA" valve whose name no actuator uses stops the check with 525.
    for (int v = 1; v < max_valvole; ++v)
        if (engine::valvola_usata(v) && valvole[at(v)].get_comando_sinistro() == "ROTELLA" &&
            !nome_di_finecorsa(valvole[at(v)].get_nome())) {
            segnala_messaggio(525);
            return 1;
        }
    return 0;
}

u8 controlla_contatti_finecorsa() {
    // Same shape as the check above, for 10-way valves with a "FINECORSA" left command, reported
    // with 526.
    for (int v = 1; v < max_valvole; ++v)
        if (engine::valvola_usata(v) && valvole[at(v)].get_numero_vie() == 10 &&
            valvole[at(v)].get_comando_sinistro() == "FINECORSA" && !nome_di_finecorsa(valvole[at(v)].get_nome())) {
            segnala_messaggio(526);
            return 1;
        }
    return 0;
}
