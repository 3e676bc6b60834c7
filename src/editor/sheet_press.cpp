#include "editor/sheet_press.h"
#include "editor/selection_box.h"
#include "editor/sheet_click.h"
#include "editor/sheet_move.h"
#include "editor/cylinder_placement.h"
#include "editor/symbol_placement.h"
#include "editor/valve_placement.h"

#include <algorithm>
#include <functional>

#include "sheet/edit_state.h"
#include "sheet/globals.h"
#include "document/load_services.h"
#include "drawing/element_painters.h"
#include "drawing/redraw.h"
#include "editor/command_lock.h"
#include "editor/edit_commands.h"
#include "editor/edit_requests.h"
#include "editor/hit_tests.h"
#include "editor/label_hits.h"
#include "editor/manual_devices.h"
#include "editor/mouse_points.h"
#include "editor/picking_records.h"
#include "editor/editor_services.h"
#include "editor/insert_commands.h"
#include "sheet/placement.h"
#include "editor/sheet_snap.h"
#include "model/notify.h"
#include "model/store.h"
#include "platform/shift_state.h"

namespace {

constexpr int V = scarto_verticale;

// The last press went to what waits in the frame: its click and release go there too.
bool premuto_il_riquadro = false;

template <typename A> const auto& in(const A& array, int i) {
    return array[static_cast<size_t>(i)];
}

bool tipo_temporizzatore(const std::string& t) {
    return t == "ton" || t == "tof" || t == "rto" || t == "impulso" || t == "ritardo_ins" ||
           t == "ritardo_dis" || t == "ritardo_ins_uno" || t == "ritardo_dis_uno" || t == "ritardo_doppio";
}

// The slot of a line being drawn, when one is reserved.
bool slot_linea_valido(int l) {
    return l >= 1 && l < max_linee;
}

// The line command is over: the zoom commands it kept off come back.
void termina_comando_linea() {
    comando_linea_attivo = 0;
    comandi_dello_zoom();
}

// Lines that never got two vertices are dropped.
void elimina_linee_incompiute() {
    for (int i = 1; i < max_linee; ++i)
        if (tracciati[static_cast<size_t>(i)].get_numero_vertici() <= 1)
            linee[static_cast<size_t>(i)].set_presente(0);
}

// The line command ends as its right press ends it: a line with two vertices or more is
// finished, one with a single vertex dropped, a slot taken with none given back.
void concludi_linea() {
    const int l = linea_in_costruzione;
    if (linea_iniziata == 0) {
        termina_comando_linea();
        // A slot taken by a press that laid no vertex is given back.
        if (slot_linea_valido(l) && tracciati[static_cast<size_t>(l)].get_numero_vertici() < 2)
            linee[static_cast<size_t>(l)].set_presente(0);
        linea_in_costruzione = 0;
        return;
    }
    int n = std::clamp(vertici_linea_corrente, 0, max_vertici);
    termina_comando_linea();
    linea_iniziata = 0;
    if (slot_linea_valido(l)) {
        linea& ln = linee[static_cast<size_t>(l)];
        tracciato& t = tracciati[static_cast<size_t>(l)];
        // The line's end points are its first and last vertices.
        if (n > 1) {
            ln.set_tratto("solid");
            ln.set_snap(snap_di_linea_finita());
        } else {
            ln.set_presente(0);
            n = 0;
        }
        t.set_numero_vertici(n);
        ultima_linea_chiusa = l;
        linea_chiusa = 1;
    }
    vertici_linea_corrente = n;
    elimina_linee_incompiute();
    calcola_ingombro_linea(l);
    linea_in_costruzione = 0;
    ridisegna_circuito();
    editor_services().set_cursor("freccia");
}

void pressione_linea(std::uint8_t stato, int X, int Y) {
    if (holds(stato, ss_left)) {
        tasto_linea = "sinistro";
        if (linea_iniziata != 0) return; // the click lays the vertex
        inizio_linea_x = aggancia_alla_griglia(X + scostamento_x);
        inizio_linea_y = aggancia_alla_griglia(Y - V + scostamento_y);
        // The line's slot is taken by the press that starts it; a slot taken by an earlier press
        // that laid no vertex is used again.
        const int l = linea_in_costruzione;
        if (slot_linea_valido(l) && linee[static_cast<size_t>(l)].get_presente() == 1 &&
            tracciati[static_cast<size_t>(l)].get_numero_vertici() == 0)
            return;
        const int s = prima_linea_libera();
        if (!slot_linea_valido(s)) {
            // Every slot is in use: the line command ends here, no vertex goes anywhere.
            linea_in_costruzione = 0;
            termina_comando_linea();
            segnala_messaggio(messaggio_linee_esaurite);
            editor_services().set_cursor("freccia");
            return;
        }
        linea_in_costruzione = s;
        tracciati[static_cast<size_t>(s)].set_numero_vertici(0);
        return;
    }
    if (!holds(stato, ss_right)) return;
    if (linea_iniziata != 0) tasto_linea = "destro";
    concludi_linea();
}

} // namespace

void termina_linea_in_sospeso() {
    if (comando_linea_attivo != 1) return;
    concludi_linea();
    // With no press there is no release to give the arrow back.
    editor_services().set_cursor("freccia");
}

namespace {

// One row of the pick: asks the slots of one array from 1 upward and stops at the first hit.
struct Ricerca {
    int X, Y, px, py, qy;
    ElementoColpito trovato;

    bool finito() const { return !trovato.tipo.empty(); }

    template <typename Candidato, typename Prova, typename Tipo, typename Selezionato>
    void riga(int limite, Candidato candidato, Prova prova, Tipo tipo, Selezionato selezionato) {
        if (finito()) return;
        for (int i = 1; i < limite; ++i) {
            if (!candidato(i) || prova(i) != 1) continue;
            trovato = {tipo(i), i};
            if (selezionato(i)) gia_selezionato = 1;
            return;
        }
    }
};

template <typename A> auto selezionato_in(const A& array) {
    return [&array](int i) { return array[static_cast<size_t>(i)].get_selezionato() == 1; };
}

auto fisso(const char* tipo) {
    return [tipo](int) { return std::string(tipo); };
}

std::string tipo_lampada(int i) {
    const std::string& t = in(lampade, i).get_tipo();
    if (t == "cablato") return "lampada_cablata";
    if (t == "contatore") return "lampada_contatore";
    if (t == "temporizzatore") return "lampada_temporizzatore";
    return "lampada_plc";
}

} // namespace

ElementoColpito cerca_elemento(int X, int Y) {
    Ricerca r{X, Y, X + scostamento_x, Y + scostamento_y, Y - V + scostamento_y, {}};
    const int px = r.px, py = r.py, qy = r.qy;
    const bool due_d = vista_3d == 0, tre_d = vista_3d == 1;
    const bool pianta = tre_d && direzione_vista == "z_men";
    EditorServices& sv = editor_services();
    auto con_nome = [](const auto& array) {
        return [&array](int i) { return !array[static_cast<size_t>(i)].get_nome().empty(); };
    };
    auto presente = [](const auto& array) {
        return [&array](int i) { return array[static_cast<size_t>(i)].get_presente() == 1; };
    };

    if (pianta) {
        r.riga(
            max_robot, con_nome(elenco_robot),
            [&](int i) -> u8 {
                const std::string& t = in(elenco_robot, i).get_tipo();
                if (t == "cartesiano") return sv.hit_cartesian_robot(i, px, py);
                if (t == "cilindrico") return sv.hit_cylindrical_robot(i, px, py);
                return 0;
            },
            [](int i) { return in(elenco_robot, i).get_tipo(); }, selezionato_in(elenco_robot));
        r.riga(
            max_alimentatori, con_nome(alimentatori), [&](int i) { return sv.hit_feeder(i, px, py); },
            fisso("alimentatore"), selezionato_in(alimentatori));
        r.riga(
            max_scaricatori, con_nome(scaricatori), [&](int i) { return sv.hit_unloader(i, px, py); },
            fisso("scarico"), selezionato_in(scaricatori));
        // The conveyor arrays are asked over their whole capacity.
        r.riga(
            capacita_trasportatori, con_nome(trasportatori_lineari),
            [&](int i) { return sv.hit_linear_conveyor(i, px, py); }, fisso("tra_lin"),
            selezionato_in(trasportatori_lineari));
        r.riga(
            capacita_trasportatori, con_nome(trasportatori_rotativi),
            [&](int i) { return sv.hit_rotary_conveyor(i, px, py); }, fisso("tra_rot"),
            selezionato_in(trasportatori_rotativi));
    }
    r.riga(
        max_lampade,
        [](int i) { return in(lampade, i).get_presente() == 1 && in(lampade, i).get_tipo() == "plc"; },
        [&](int i) { return clic_su_lampada(i, px, py); }, fisso("lampada_plc"), selezionato_in(lampade));
    if (tre_d) {
        r.riga(
            max_lampade, presente(lampade), [&](int i) { return clic_su_lampada(i, px, py); }, tipo_lampada,
            selezionato_in(lampade));
        r.riga(
            max_pulsanti,
            [](int i) {
                return in(pulsanti, i).get_presente() == 1 && in(pulsanti, i).get_tipo() == "cablato";
            },
            [&](int i) { return clic_su_pulsante(i, px, py); }, fisso("pulsante"), selezionato_in(pulsanti));
    }
    r.riga(
        max_pulsanti,
        [](int i) { return in(pulsanti, i).get_presente() == 1 && in(pulsanti, i).get_tipo() == "plc"; },
        [&](int i) { return clic_su_pulsante(i, px, py); }, fisso("pulsante"), selezionato_in(pulsanti));
    if (due_d) {
        r.riga(
            max_chiamate, presente(chiamate), [&](int i) { return clic_su_chiamata(i, px, py); },
            fisso("chiamata"), selezionato_in(chiamate));
        r.riga(
            max_programmi, presente(programmi), [&](int i) { return clic_su_programma(i, px, py); },
            fisso("programma"), selezionato_in(programmi));
        r.riga(
            max_cilindri, con_nome(cilindri), [&](int i) { return clic_su_cilindro(i, px, py); },
            fisso("cilindro"), selezionato_in(cilindri));
        r.riga(
            max_valvole, con_nome(valvole), [&](int i) { return clic_su_valvola(i, px, py); },
            fisso("valvola"), selezionato_in(valvole));
        r.riga(
            max_giunzioni, presente(giunzioni), [&](int i) { return clic_su_giunzione(i, px, py); },
            fisso("giunzione"), selezionato_in(giunzioni));
        r.riga(
            max_linee, presente(linee), [&](int i) { return clic_su_linea(i, X, Y - V); }, fisso("linea"),
            selezionato_in(linee));
        r.riga(
            max_simboli, presente(simboli), [&](int i) { return sv.hit_symbol(i, px, qy); }, fisso("simbolo"),
            selezionato_in(simboli));
        // The poles a PLC block owns cannot be picked.
        auto polo_di_blocco = [](int s) {
            for (int b = 1; b < max_programmi; ++b) {
                const programma& p = in(programmi, b);
                if (p.get_presente() == 1 && (p.get_indice_polo_piu() == s || p.get_indice_polo_meno() == s))
                    return true;
            }
            return false;
        };
        r.riga(
            max_sorgenti, presente(sorgenti),
            [&](int i) -> u8 { return sv.hit_source(i, px, qy) == 1 && !polo_di_blocco(i) ? 1 : 0; },
            fisso("sorgente"), selezionato_in(sorgenti));
        const std::pair<const char*, u8 (*)(int, int, int)> logici_righe[] = {
            {"porta", clic_su_porta_logica},
            {"memoria", clic_su_memoria},
            {"sequenziatore", clic_su_sequenziatore},
            {"contatore", clic_su_contatore},
            {"temporizzatore", clic_su_temporizzatore},
        };
        for (const auto& [tipo, prova] : logici_righe)
            r.riga(
                max_logici, presente(logici), [&, prova = prova](int i) { return prova(i, px, py); },
                fisso(tipo), selezionato_in(logici));
        r.riga(
            max_logici,
            [](int i) {
                const logico& l = in(logici, i);
                const int f = l.get_famiglia();
                return l.get_presente() == 1 &&
                       (f == 1 || f == 2 || f == 3 || tipo_temporizzatore(l.get_tipo())) &&
                       in(etichette_logici, i).get_presente() == 1;
            },
            [&](int i) { return clic_su_etichetta_logico(i, px, qy); }, fisso("et_counter"),
            selezionato_in(etichette_logici));
    }
    // Labels of an element with a name: the label must be present.
    auto etichetta_di = [](const auto& elementi, const auto& etichette) {
        return [&elementi, &etichette](int i) {
            return !in(elementi, i).get_nome().empty() && in(etichette, i).get_presente() == 1;
        };
    };
    if (due_d)
        r.riga(
            max_cilindri, etichetta_di(cilindri, etichette_nome_cilindro),
            [&](int i) { return clic_su_etichetta_nome_cilindro(i, px, qy); }, fisso("et_nome_cil"),
            selezionato_in(etichette_nome_cilindro));
    // A lamp's or push-button's labels only where the sheet writes them.
    r.riga(
        max_lampade, [](int i) { return etichette_scritte_lampada(i).nome != nullptr; },
        [&](int i) { return clic_su_etichetta_nome_lampada(i, px, qy); }, fisso("et_nome_lamp"),
        selezionato_in(etichette_nome_lampade));
    r.riga(
        max_lampade, [](int i) { return etichette_scritte_lampada(i).indirizzo != nullptr; },
        [&](int i) { return clic_su_etichetta_indirizzo_lampada(i, px, qy); }, fisso("et_indi_lamp"),
        selezionato_in(etichette_indirizzo_lampade));
    r.riga(
        max_pulsanti, [](int i) { return etichette_scritte_pulsante(i).nome != nullptr; },
        [&](int i) { return clic_su_etichetta_nome_pulsante(i, px, qy); }, fisso("et_nome_pul"),
        selezionato_in(etichette_nome_pulsanti));
    r.riga(
        max_pulsanti, [](int i) { return etichette_scritte_pulsante(i).indirizzo != nullptr; },
        [&](int i) { return clic_su_etichetta_indirizzo_pulsante(i, px, qy); }, fisso("et_indi_pul"),
        selezionato_in(etichette_indirizzo_pulsanti));
    if (due_d) {
        r.riga(
            max_valvole, etichetta_di(valvole, etichette_nome_valvola),
            [&](int i) { return clic_su_etichetta_nome_valvola(i, px, qy); }, fisso("et_nome_val"),
            selezionato_in(etichette_nome_valvola));
        r.riga(
            max_cilindri, etichetta_di(cilindri, etichette_primo_finecorsa),
            [&](int i) { return clic_su_etichetta_primo_finecorsa(i, px, qy); }, fisso("et_primo_fin"),
            selezionato_in(etichette_primo_finecorsa));
        r.riga(
            max_cilindri, etichetta_di(cilindri, etichette_secondo_finecorsa),
            [&](int i) { return clic_su_etichetta_secondo_finecorsa(i, px, qy); }, fisso("et_secondo_fin"),
            selezionato_in(etichette_secondo_finecorsa));
        r.riga(
            max_valvole, etichetta_di(valvole, etichette_primo_solenoide),
            [&](int i) { return clic_su_etichetta_primo_solenoide(i, px, qy); }, fisso("et_primo_sol"),
            selezionato_in(etichette_primo_solenoide));
        r.riga(
            max_valvole, etichetta_di(valvole, etichette_secondo_solenoide),
            [&](int i) { return clic_su_etichetta_secondo_solenoide(i, px, qy); }, fisso("et_secondo_sol"),
            selezionato_in(etichette_secondo_solenoide));
    }
    // A free text keeps the selection as if it were selected.
    auto testo_visibile = [due_d](int i) {
        const labella& t = in(testi, i);
        const std::string& v = t.get_visibilita();
        return t.get_presente() == 1 && (v == "cinque" || (due_d ? v == "due" : v == "tre"));
    };
    r.riga(
        max_testi, testo_visibile, [&](int i) { return clic_su_testo(i, px, qy); }, fisso("commento"),
        [](int) { return true; });
    return r.trovato;
}

bool pressione_del_riquadro() {
    return premuto_il_riquadro;
}

void premi_foglio(std::uint8_t stato, int X, int Y) {
    punto_pressione_x = X;
    punto_pressione_y = Y;
    // What waits in the frame hangs under the pointer, so a press after a move lands on the frame.
    // A press may come with no move before it (a touch screen, a pointer that jumps): the frame
    // goes to it first, or the drop would land where the last move left the frame, and the press
    // is the frame's.
    premuto_il_riquadro = posa_in_attesa();
    if (premuto_il_riquadro) {
        muovi_foglio(stato, X, Y);
        return;
    }
    if (vista_3d == 1) deseleziona_oggetti_cella();
    if (simulazione_in_corso == 1) {
        aziona_dispositivi(X, Y);
        return;
    }
    if (simulazione_in_corso != 0) return;

    gia_selezionato = 0;
    if (giunzione_da_posare == 1) {
        // With the snap on, the junction's placement takes the paint box's offset off itself.
        if (modo_snap == 0) {
            puntatore_giunzione_x = X;
            puntatore_giunzione_y = Y - V;
        } else if (modo_snap == 1) {
            puntatore_giunzione_x = X;
            puntatore_giunzione_y = Y;
        }
    }
    presa_x = presa_y = 0;
    elemento_trovato = 0;
    if (comando_linea_attivo == 1) {
        pressione_linea(stato, X, Y);
        return;
    }
    if (comando_linea_attivo != 0) return;

    const ElementoColpito colpito = cerca_elemento(X, Y);
    elemento_trovato = colpito.tipo.empty() ? 0 : 1;
    if (!holds(stato, ss_shift) && gia_selezionato == 0) document_services().deselect_all();
    if (elemento_trovato == 1) {
        smista_pressione(colpito.tipo, colpito.slot, stato, X, Y);
        riquadro_selezione_visibile = 0;
        return;
    }
    // Empty sheet: a rubber band starts, in grid steps of the paint box.
    angolo_riquadro_x = X / passo_griglia;
    angolo_riquadro_y = Y / passo_griglia;
    selezione_a_riquadro = 1;
}

void rilascia_foglio(std::uint8_t stato, int X, int Y) {
    if (premuto_il_riquadro) {
        premuto_il_riquadro = false;
        rilascia_bordo_riquadro();
        return;
    }
    punto_rilascio_x = X;
    punto_rilascio_y = Y;
    if (simulazione_in_corso == 1) rilascia_dispositivi();
    if (simulazione_in_corso == 0) rilascia_modifica(stato, X, Y);
    // A line's end points are read from its vertices, so a closed line needs nothing more here.
    linea_chiusa = 0;
    if (comando_linea_attivo == 1) editor_services().set_cursor("mano");
}
