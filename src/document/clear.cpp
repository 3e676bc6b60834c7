/*
 * Empties the slots of the document's element tables, kind by kind and for the whole document.
 * Each per-kind tuple lists the setters that an emptied slot resets, and `azzera` calls them all
 * with a default value. Each `cancella_*` adds what reaches outside its own slot: a valve's
 * push-button, a program's poles, a counter's lamps, a timer's numbers. `cancella_documento` and
 * `prepara_caricamento` run these removals and then clear the remaining element and run state;
 * `prepara_caricamento_dopo_cancellazione` does only the remainder for a document that
 * `cancella_documento` has already emptied.
 */
#include "document/clear.h"

#include <cstddef>
#include <initializer_list>
#include <tuple>

#include "cell/carried_turns.h"
#include "cell/device_removal.h"
#include "cell/scene_order.h"
#include "document/containers.h"
#include "document/load_services.h"
#include "document/settings_read_marks.h"
#include "model/logico.h"
#include "model/store.h"

namespace {

// Accepts slot 0 as well. The callers' loops start at 1, so only an index read from a field, such
// as a push-button's valve, can reach slot 0 here.
bool in(int s, int limite) {
    return s >= 0 && s < limite;
}

// What each kind clears: the fields an emptied slot sets to zero or to the empty text, as its
// record's setters. The others keep their values until the slot is used again.
template <class R, class... Campi> void azzera(R& r, const std::tuple<Campi...>& campi) {
    // A fold expression calls each member-pointer setter in tuple order with a value-initialised
    // argument: 0 for a number, the empty string for a text.
    std::apply([&r](auto... campo) { ((r.*campo)({}), ...); }, campi);
}

using L = labella;
const auto campi_testo = std::make_tuple(&L::set_presente, &L::set_selezionato, &L::set_x, &L::set_y,
                                         &L::set_dimensione, &L::set_colore, &L::set_carattere, &L::set_stile,
                                         // A text later made or read in this slot must not inherit
                                         // the size and zoom it was entered at.
                                         &L::set_dimensione_originale, &L::set_zoom_originale);
// A label only loses its presence and selection here; the callers that need it blank its text
// afterwards.
const auto campi_etichetta = std::make_tuple(&L::set_presente, &L::set_selezionato);

// A line's vertices sit in `tracciati`, not in the line record, so `cancella_linea` clears them
// separately.
const auto campi_linea = std::make_tuple(&linea::set_presente, &linea::set_selezionato, &linea::set_snap,
                                         &linea::set_tratto, &linea::set_zoom_creazione);

const auto campi_simbolo =
    std::make_tuple(&simbolo::set_presente, &simbolo::set_selezionato, &simbolo::set_x, &simbolo::set_y);

const auto campi_giunzione = std::make_tuple(&giunzione::set_presente, &giunzione::set_unita,
                                             &giunzione::set_selezionato, &giunzione::set_x, &giunzione::set_y);

using S = sorgente;
const auto campi_sorgente =
    std::make_tuple(&S::set_presente, &S::set_selezionato, &S::set_x, &S::set_y, &S::set_programma_plc,
                    &S::set_orientamento, &S::set_polarita, &S::set_forma);

using C = chiamata;
const auto campi_chiamata = std::make_tuple(&C::set_presente, &C::set_selezionato, &C::set_snap, &C::set_x,
                                            &C::set_y, &C::set_nome_blocco);

using La = lampada;
const auto campi_lampada = std::make_tuple(&La::set_presente, &La::set_selezionato, &La::set_snap, &La::set_x,
                                           &La::set_y, &La::set_mostra_nome, &La::set_mostra_indirizzo,
                                           &La::set_tipo, &La::set_nome, &La::set_indirizzo, &La::set_colore);

using P = pulsante;
const auto campi_pulsante =
    std::make_tuple(&P::set_indice_valvola, &P::set_presente, &P::set_selezionato, &P::set_snap, &P::set_x,
                    &P::set_y, &P::set_mostra_nome, &P::set_mostra_indirizzo, &P::set_nome, &P::set_indirizzo,
                    &P::set_modo, &P::set_tipo, &P::set_contatto,
                    // The run fields too: a push-button made later in this slot starts released
                    // and unbound.
                    &P::set_indice_ingresso_plc, &P::set_premuto);

using Pr = programma;
const auto campi_programma =
    std::make_tuple(&Pr::set_principale, &Pr::set_presente, &Pr::set_selezionato, &Pr::set_snap,
                    &Pr::set_larghezza, &Pr::set_indice_polo_piu, &Pr::set_indice_polo_meno, &Pr::set_x,
                    &Pr::set_y, &Pr::set_x_riserva, &Pr::set_y_riserva, &Pr::set_nome);

using V = valvola;
// `set_pulsante_plc` is among these, so `cancella_valvola` must read the push-button index before
// calling `azzera`.
const auto campi_valvola = std::make_tuple(
    &V::set_pulsante_plc, &V::set_selezionato, &V::set_numero_vie, &V::set_numero_posizioni,
    &V::set_indice_morsetto_1, &V::set_indice_morsetto_2, &V::set_indice_pilota_des,
    &V::set_indice_pilota_sin, &V::set_indice_collegato_1, &V::set_indice_collegato_2,
    &V::set_indice_alimentazione, &V::set_morsetto_1, &V::set_morsetto_2, &V::set_colore_iec, &V::set_nome,
    &V::set_comando_sinistro, &V::set_comando_destro, &V::set_tipo, &V::set_posizione, &V::set_orientamento,
    &V::set_estremo_pilota_des, &V::set_estremo_pilota_sin, &V::set_indirizzo_sinistro,
    &V::set_indirizzo_destro, &V::set_etichetta_sinistra, &V::set_etichetta_destra,
    &V::set_posizione_memorizzata, &V::set_elemento_pilota_des, &V::set_elemento_pilota_sin,
    &V::set_elemento_collegato_1, &V::set_elemento_collegato_2, &V::set_elemento_alimentazione);

using Ci = cilindro;
const auto campi_cilindro = std::make_tuple(
    &Ci::set_selezionato, &Ci::set_sensore_1_presente, &Ci::set_sensore_2_presente,
    &Ci::set_sensore_3_presente, &Ci::set_velocita, &Ci::set_indice_porta_1, &Ci::set_indice_porta_2,
    &Ci::set_numero_timer, &Ci::set_lampada_comandata, &Ci::set_avanzamento_stelo, &Ci::set_tempo_timer,
    &Ci::set_conteggio_timer, &Ci::set_programma_plc, &Ci::set_nome, &Ci::set_tipo, &Ci::set_primo_finecorsa,
    &Ci::set_secondo_finecorsa, &Ci::set_nome_sensore_1, &Ci::set_nome_sensore_2, &Ci::set_nome_sensore_3,
    &Ci::set_stato_stelo, &Ci::set_orientamento, &Ci::set_porta_seq_1, &Ci::set_porta_seq_2,
    &Ci::set_elemento_porta_1, &Ci::set_elemento_porta_2, &Ci::set_indirizzo_primo_finecorsa,
    &Ci::set_indirizzo_secondo_finecorsa, &Ci::set_indirizzo_sensore_1, &Ci::set_indirizzo_sensore_2,
    &Ci::set_indirizzo_sensore_3, &Ci::set_tipo_sensori, &Ci::set_stato_pressione);

using Lo = logico;
const auto campi_logico = std::make_tuple(
    &Lo::set_selezionato, &Lo::set_presente, &Lo::set_nome, &Lo::set_numero, &Lo::set_x, &Lo::set_y,
    &Lo::set_uscita, &Lo::set_famiglia, &Lo::set_memoria_sinistra, &Lo::set_memoria_destra,
    &Lo::set_indice_alimentazione, &Lo::set_fonte_reset, &Lo::set_indice_reset, &Lo::set_fonte_starter,
    &Lo::set_indice_starter,
    &Lo::set_valore_preimpostato, &Lo::set_valore_corrente, &Lo::set_memoria_ingresso, &Lo::set_memoria_reset,
    &Lo::set_ritardo_impostato, &Lo::set_ritardo_residuo, &Lo::set_secondo_ritardo_impostato,
    &Lo::set_secondo_ritardo_residuo, &Lo::set_x_porta_1, &Lo::set_y_porta_1, &Lo::set_x_porta_2,
    &Lo::set_y_porta_2, &Lo::set_tipo, &Lo::set_orientamento, &Lo::set_elemento_primo_ingresso,
    &Lo::set_elemento_secondo_ingresso, &Lo::set_elemento_alimentazione, &Lo::set_ultimo_comando,
    &Lo::set_elemento_reset, &Lo::set_elemento_starter);

// What an emptied line keeps nothing of (not its vertex list); the run-state reset that follows
// clears its other run states.
using Li = linea;
const auto campi_linea_vuota = std::make_tuple(
    &Li::set_nome, &Li::set_tratto, &Li::set_tipo_destinazione, &Li::set_x_minimo, &Li::set_y_minimo,
    &Li::set_x_massimo, &Li::set_y_massimo, &Li::set_presente, &Li::set_attiva, &Li::set_selezionato,
    &Li::set_snap, &Li::set_stato_1, &Li::set_stato_2, &Li::set_stato_3, &Li::set_stato_4, &Li::set_stato_5,
    &Li::set_stato_6, &Li::set_stato_8, &Li::set_stato_9, &Li::set_stato_10, &Li::set_stato_11,
    &Li::set_stato_12, &Li::set_stato_13, &Li::set_stato_24, &Li::set_stato_25, &Li::set_stato_26,
    &Li::set_stato_27, &Li::set_stato_28, &Li::set_stato_29, &Li::set_stato_30, &Li::set_stato_31,
    &Li::set_stato_32, &Li::set_stato_33, &Li::set_stato_38, &Li::set_stato_39, &Li::set_stato_41,
    &Li::set_stato_42, &Li::set_stato_44, &Li::set_stato_45, &Li::set_stato_47, &Li::set_stato_48,
    &Li::set_stato_49, &Li::set_stato_50, &Li::set_stato_51, &Li::set_stato_52, &Li::set_stato_plc_1,
    &Li::set_stato_plc_2, &Li::set_stato_plc_3, &Li::set_numero_destinazione);

// Frees `numero`, and for a double timer also `numero + 1`, each within its own bound. With
// `max_numeri_timer` 50, `numero` 49 with `doppio` frees only 49; a `numero` of 0 or less frees
// nothing.
void release_timer_number(int numero, bool doppio) {
    if (numero > 0 && numero < max_numeri_timer) numeri_timer_occupati[static_cast<size_t>(numero)] = 0;
    if (doppio && numero > 0 && numero + 1 < max_numeri_timer)
        numeri_timer_occupati[static_cast<size_t>(numero + 1)] = 0;
}

void azzera_vertici(tracciato& t) {
    // Vertices are 1-based and the loop is capped at `max_vertici`, so a stored count larger than
    // the table stops at its end. The loop reads the count, so it must run before the count is set
    // to 0.
    for (int i = 1; i <= t.get_numero_vertici() && i <= max_vertici; ++i) {
        t.set_x(i, 0);
        t.set_y(i, 0);
    }
}

// Every slot of one kind emptied, in array order.
struct svuota_tipo {
    // The per-slot removal routine of one kind.
    void (*cancella)(int);
    // One past the last slot: slots 1 to `limite - 1` are emptied.
    int limite;
};

// Kinds are handled in the order listed, each kind completely before the next.
void svuota(std::initializer_list<svuota_tipo> tipi) {
    for (const svuota_tipo& t : tipi)
        for (int s = 1; s < t.limite; ++s)
            t.cancella(s);
}

} // namespace

void cancella_testo(int s) {
    if (in(s, max_testi)) azzera(testi[s], campi_testo);
}

void cancella_linea(int s) {
    if (!in(s, max_linee)) return;
    azzera(linee[s], campi_linea);
    tracciato& t = tracciati[s];
    // Vertices are zeroed first, while the count still says how many there are.
    azzera_vertici(t);
    t.set_numero_vertici(0);
}

void cancella_simbolo(int s) {
    if (in(s, max_simboli)) azzera(simboli[s], campi_simbolo);
}

void cancella_giunzione(int s) {
    if (in(s, max_giunzioni)) azzera(giunzioni[s], campi_giunzione);
}

void cancella_sorgente(int s) {
    if (in(s, max_sorgenti)) azzera(sorgenti[s], campi_sorgente);
}

void cancella_robot(int s) {
    if (!in(s, max_robot)) return;
    // Any type other than "cartesiano", the empty type included, takes the cylindrical uninstall.
    if (elenco_robot[static_cast<size_t>(s)].get_tipo() == "cartesiano")
        document_services().uninstall_cartesian_robot(s);
    else
        document_services().uninstall_cylindrical_robot(s);
}

void cancella_chiamata(int s) {
    if (in(s, max_chiamate)) azzera(chiamate[s], campi_chiamata);
}

void cancella_lampada(int s) {
    if (!in(s, max_lampade)) return;
    azzera(lampade[s], campi_lampada);
    // Both labels are hidden, but only the name label's text is blanked.
    etichette_nome_lampade[s].set_presente(0);
    etichette_indirizzo_lampade[s].set_presente(0);
    etichette_nome_lampade[s].set_testo("");
}

void cancella_pulsante(int s) {
    if (!in(s, max_pulsanti)) return;
    pulsante& e = pulsanti[s];
    // The valve index is read before `azzera` zeroes it, so that the valve drops its link back to
    // this push-button.
    const int v = e.get_indice_valvola();
    if (in(v, max_valvole)) valvole[v].set_pulsante_plc(0);
    azzera(e, campi_pulsante);
    etichette_nome_pulsanti[s].set_presente(0);
    etichette_indirizzo_pulsanti[s].set_presente(0);
}

void cancella_programma(int s) {
    if (!in(s, max_programmi)) return;
    programma& e = programmi[s];
    // Removing the main program lets a new main program be made.
    if (e.get_principale() == 1) document_services().enable_new_main_program(true);
    // The poles are source slots of this program; their indices are read before `azzera` clears
    // them.
    cancella_sorgente(e.get_indice_polo_piu());
    cancella_sorgente(e.get_indice_polo_meno());
    azzera(e, campi_programma);
}

void cancella_valvola(int s) {
    if (!in(s, max_valvole)) return;
    valvola& e = valvole[s];
    const int p = e.get_pulsante_plc();
    // `cancella_pulsante` also sets this valve's `pulsante_plc` to 0; the valve's own fields are
    // zeroed right after.
    if (in(p, max_pulsanti)) {
        cancella_pulsante(p);
        etichette_nome_pulsanti[p].set_presente(0);
    }
    azzera(e, campi_valvola);
    // The valve's name label and its two solenoid labels are hidden and unselected; only the two
    // solenoid labels also lose their text.
    for (labella* l :
         {&etichette_nome_valvola[s], &etichette_primo_solenoide[s], &etichette_secondo_solenoide[s]})
        azzera(*l, campi_etichetta);
    etichette_primo_solenoide[s].set_testo("");
    etichette_secondo_solenoide[s].set_testo("");
}

void cancella_cilindro(int s) {
    if (!in(s, max_cilindri)) return;
    cilindro& e = cilindri[s];
    // A timer coil gives its number back, as a logic timer does.
    const std::string comando = e.get_primo_finecorsa();
    if (comando == "timer_on" || comando == "timer_off" || comando == "timer_impulso" ||
        comando == "timer_doppio")
        release_timer_number(e.get_numero_timer(), comando == "timer_doppio");
    azzera(e, campi_cilindro);
    for (labella* l :
         {&etichette_nome_cilindro[s], &etichette_primo_finecorsa[s], &etichette_secondo_finecorsa[s]})
        azzera(*l, campi_etichetta);
    etichette_primo_finecorsa[s].set_testo("");
    etichette_secondo_finecorsa[s].set_testo("");
    // These four fields return to the text "0", not to the empty text that `azzera` would give.
    e.set_via_valvola_pos("0");
    e.set_via_valvola_neg("0");
    e.set_lato_morsetto_1("0");
    e.set_lato_morsetto_2("0");
}

void cancella_logico(int s) {
    if (!in(s, max_logici)) return;
    logico& e = logici[s];
    // Every indicator lamp of this counter or timer goes with it.
    const std::string nome = e.get_nome();
    // A nameless logic element matches no lamp. Otherwise every counter or timer lamp bearing the
    // same name is removed through `cancella_lampada`.
    if (!nome.empty()) {
        for (int k = 1; k < max_lampade; ++k) {
            const lampada& l = lampade[k];
            if (l.get_nome() == nome && (l.get_tipo() == "contatore" || l.get_tipo() == "temporizzatore"))
                cancella_lampada(k);
        }
    }
    // The type is copied before `azzera` clears it, because it chooses both the double timer
    // release and the sequencer table reset below.
    const std::string tipo = e.get_tipo();
    // This runs for every type; a `numero` of 0 frees nothing.
    release_timer_number(e.get_numero(), tipo == "ritardo_doppio");
    azzera(e, campi_logico);
    if (tipo == "sequenziatore") {
        modulo_seq& passi = tabelle_seq[s];
        // A sequencer's table holds steps 1 to 30, and each input is emptied and set to 0.
        for (int k = 1; k <= 30; ++k) {
            passi.set_elemento_ingresso(k, "");
            passi.set_indice_ingresso(k, 0);
            passi.set_stato_ingresso(k, 0);
        }
    }
}

void cancella_documento() {
    // Pending drops and the drag memory are dropped first, so that no drop can land in a slot that
    // is being emptied.
    document_services().clear_pending_drops();
    azzera_memoria_trascinamento();
    copia.nome_attrezzatura.clear();
    // The circuit's slots are emptied whole below; of their one-by-one removal only this
    // reaches outside them.
    for (int s = 1; s < max_programmi; ++s)
        if (programmi[s].get_principale() == 1) document_services().enable_new_main_program(true);
    // Cell devices are removed through their own routines, in this order, so that their parts and
    // 3D scene entries go with them.
    svuota({{cancella_alimentatore, max_alimentatori},
            {cancella_scaricatore, max_scaricatori},
            {cancella_trasportatore_lineare, max_trasportatori_lineari},
            {cancella_trasportatore_rotativo, max_trasportatori_rotativi},
            {cancella_robot, max_robot}});
    // What the slots still hold (boxes, styles, run memories) goes too: the next element made in
    // a slot starts as it would after a fresh start.
    azzera_elementi_documento();
    // Only after every slot is freed is the 3D order rebuilt, so the scene holds no freed part.
    ordina_parti_3d(); // the freed parts leave the scene
    document_services().redraw_sheet();
}

void prepara_caricamento() {
    DocumentServices& srv = document_services();
    srv.clear_pending_drops();
    azzera_memoria_trascinamento();
    // Each device of the cell unselected, then removed with its parts.
    auto rimuovi = [](auto& array, int limite, void (*cancella)(int)) {
        for (int s = 1; s < limite; ++s) {
            array[s].set_selezionato(0);
            cancella(s);
        }
    };
    rimuovi(alimentatori, max_alimentatori, cancella_alimentatore);
    rimuovi(scaricatori, max_scaricatori, cancella_scaricatore);
    // Robots are removed before the conveyors, between the feeder and unloader removals and the
    // conveyor removals.
    rimuovi(elenco_robot, max_robot, cancella_robot);
    rimuovi(trasportatori_lineari, max_trasportatori_lineari, cancella_trasportatore_lineare);
    rimuovi(trasportatori_rotativi, max_trasportatori_rotativi, cancella_trasportatore_rotativo);
    // The circuit's slots freed: a name or the present flag, and no selection.
    for (int s = 1; s < max_cilindri; ++s)
        azzera(cilindri[s], std::make_tuple(&cilindro::set_nome, &cilindro::set_selezionato));
    for (int s = 1; s < max_valvole; ++s)
        azzera(valvole[s], std::make_tuple(&valvola::set_nome, &valvola::set_selezionato));
    for (int s = 1; s < max_linee; ++s) {
        azzera(linee[s], std::make_tuple(&linea::set_presente, &linea::set_selezionato));
        azzera_vertici(tracciati[s]);
    }
    // Frees the slots of a table whose records carry a present flag: not present and not selected.
    auto libera = [](auto& array, int limite) {
        for (int s = 1; s < limite; ++s) {
            array[s].set_presente(0);
            array[s].set_selezionato(0);
        }
    };
    libera(sorgenti, max_sorgenti);
    libera(giunzioni, max_giunzioni);
    // The range loop covers every junction, slot 0 included, unlike `libera`, which starts at 1.
    for (giunzione& g : giunzioni)
        g.set_unita(0);
    libera(testi, max_testi);
    libera(logici, max_logici);
    libera(simboli, max_simboli);
    for (int s = 1; s < max_programmi; ++s) {
        programmi[s].set_presente(0);
        programmi[s].set_selezionato(0);
        // The main flag is cleared here and making a main program is enabled again, as
        // `cancella_programma` does.
        if (programmi[s].get_principale() == 1) {
            programmi[s].set_principale(0);
            srv.enable_new_main_program(true);
        }
    }
    libera(chiamate, max_chiamate);
    libera(pulsanti, max_pulsanti);
    libera(lampade, max_lampade);
    // Timer numbers are not in the text: the reader numbers the timers afresh, so the same text
    // always gives the same numbers.
    numeri_timer_occupati.fill(0);
    // Nothing of the document before stays in the slots: the one read next finds them as a fresh
    // start leaves them.
    azzera_elementi_documento();
    // Keys read from the last document would otherwise mark the next one's settings as already
    // read.
    azzera_impostazioni_lette(); // the settings keys the document before gave
    ordina_parti_3d();           // the freed parts leave the scene
    srv.reset_run_state();
}

// It must follow `cancella_documento`; after any other clearing, `prepara_caricamento` is the
// routine to call.
void prepara_caricamento_dopo_cancellazione() {
    // cancella_documento has left every slot, the drops, the drag memory and the timer numbers
    // as prepara_caricamento would: only what it does not touch is left to do.
    azzera_impostazioni_lette();
    // The run state is reset last, after the settings marks are cleared.
    document_services().reset_run_state();
}

// Empties every line slot from 1 up to `max_linee - 1`, leaving its vertex list as it is.
void svuota_linee() {
    for (int s = 1; s < max_linee; ++s) {
        azzera(linee[s], campi_linea_vuota);
        // This connection is an indexed setter taking two arguments, so it does not fit the
        // one-argument tuple and is set separately for element 1.
        linee[s].set_elemento_collegato(1, 0);
    }
}
