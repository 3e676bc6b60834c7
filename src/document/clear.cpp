#include "document/clear.h"

#include "cell/carried_turns.h"
#include "cell/device_removal.h"
#include "cell/scene_order.h"
#include "document/containers.h"
#include "document/load_services.h"
#include "document/settings_read_marks.h"
#include "model/logico.h"
#include "model/store.h"

namespace {

bool in(int s, int limite) {
    return s >= 0 && s < limite;
}

void release_timer_number(int numero, bool doppio) {
    if (numero > 0 && numero < max_numeri_timer) numeri_timer_occupati[static_cast<size_t>(numero)] = 0;
    if (doppio && numero > 0 && numero + 1 < max_numeri_timer)
        numeri_timer_occupati[static_cast<size_t>(numero + 1)] = 0;
}

void hide_label(labella& l) {
    l.set_presente(0);
    l.set_selezionato(0);
}

} // namespace

void cancella_testo(int s) {
    if (!in(s, max_testi)) return;
    labella& t = testi[s];
    t.set_presente(0);
    t.set_selezionato(0);
    t.set_x(0);
    t.set_y(0);
    t.set_dimensione(0);
    t.set_colore("");
    t.set_carattere("");
    t.set_stile("");
    // A text later made or read in this slot must not inherit the size and zoom it was entered at.
    t.set_dimensione_originale(0);
    t.set_zoom_originale(0);
}

void cancella_linea(int s) {
    if (!in(s, max_linee)) return;
    linea& l = linee[s];
    l.set_presente(0);
    l.set_selezionato(0);
    l.set_snap(0);
    l.set_tratto("");
    tracciato& t = tracciati[s];
    for (int i = 1; i <= t.get_numero_vertici() && i <= max_vertici; ++i) {
        t.set_x(i, 0);
        t.set_y(i, 0);
    }
    t.set_numero_vertici(0);
}

void cancella_simbolo(int s) {
    if (!in(s, max_simboli)) return;
    simbolo& e = simboli[s];
    e.set_presente(0);
    e.set_selezionato(0);
    e.set_x(0);
    e.set_y(0);
}

void cancella_giunzione(int s) {
    if (!in(s, max_giunzioni)) return;
    giunzione& g = giunzioni[s];
    g.set_presente(0);
    g.set_selezionato(0);
    g.set_x(0);
    g.set_y(0);
}

void cancella_sorgente(int s) {
    if (!in(s, max_sorgenti)) return;
    sorgente& e = sorgenti[s];
    e.set_presente(0);
    e.set_selezionato(0);
    e.set_x(0);
    e.set_y(0);
    e.set_programma_plc(0);
    e.set_orientamento("");
    e.set_polarita("");
    e.set_forma("");
}

void cancella_chiamata(int s) {
    if (!in(s, max_chiamate)) return;
    chiamata& e = chiamate[s];
    e.set_presente(0);
    e.set_selezionato(0);
    e.set_snap(0);
    e.set_x(0);
    e.set_y(0);
    e.set_nome_blocco("");
}

void cancella_lampada(int s) {
    if (!in(s, max_lampade)) return;
    lampada& e = lampade[s];
    e.set_presente(0);
    e.set_selezionato(0);
    e.set_snap(0);
    e.set_x(0);
    e.set_y(0);
    e.set_mostra_nome(0);
    e.set_mostra_indirizzo(0);
    etichette_nome_lampade[s].set_presente(0);
    etichette_indirizzo_lampade[s].set_presente(0);
    e.set_tipo("");
    e.set_nome("");
    e.set_indirizzo("");
    e.set_colore("");
    etichette_nome_lampade[s].set_testo("");
}

void cancella_pulsante(int s) {
    if (!in(s, max_pulsanti)) return;
    pulsante& e = pulsanti[s];
    const int v = e.get_indice_valvola();
    if (in(v, max_valvole)) valvole[v].set_pulsante_plc(0);
    e.set_indice_valvola(0);
    e.set_presente(0);
    e.set_selezionato(0);
    e.set_snap(0);
    e.set_x(0);
    e.set_y(0);
    e.set_mostra_nome(0);
    e.set_mostra_indirizzo(0);
    etichette_nome_pulsanti[s].set_presente(0);
    etichette_indirizzo_pulsanti[s].set_presente(0);
    e.set_nome("");
    e.set_indirizzo("");
    e.set_modo("");
    e.set_tipo("");
    e.set_contatto("");
    // The run fields too: a push-button made later in this slot starts released and unbound.
    e.set_indice_ingresso_plc(0);
    e.set_premuto(0);
}

void cancella_programma(int s) {
    if (!in(s, max_programmi)) return;
    programma& e = programmi[s];
    if (e.get_principale() == 1) document_services().enable_new_main_program(true);
    cancella_sorgente(e.get_indice_polo_piu());
    cancella_sorgente(e.get_indice_polo_meno());
    e.set_principale(0);
    e.set_presente(0);
    e.set_selezionato(0);
    e.set_snap(0);
    e.set_larghezza(0);
    e.set_indice_polo_piu(0);
    e.set_indice_polo_meno(0);
    e.set_x(0);
    e.set_y(0);
    e.set_x_riserva(0);
    e.set_y_riserva(0);
    e.set_nome("");
}

void cancella_valvola(int s) {
    if (!in(s, max_valvole)) return;
    valvola& e = valvole[s];
    const int p = e.get_pulsante_plc();
    if (in(p, max_pulsanti)) {
        cancella_pulsante(p);
        etichette_nome_pulsanti[p].set_presente(0);
    }
    e.set_pulsante_plc(0);
    e.set_selezionato(0);
    e.set_numero_vie(0);
    e.set_numero_posizioni(0);
    e.set_indice_morsetto_1(0);
    e.set_indice_morsetto_2(0);
    e.set_indice_pilota_des(0);
    e.set_indice_pilota_sin(0);
    e.set_indice_collegato_1(0);
    e.set_indice_collegato_2(0);
    e.set_indice_alimentazione(0);
    hide_label(etichette_nome_valvola[s]);
    hide_label(etichette_primo_solenoide[s]);
    hide_label(etichette_secondo_solenoide[s]);
    e.set_morsetto_1("");
    e.set_morsetto_2("");
    e.set_colore_iec("");
    e.set_nome("");
    e.set_comando_sinistro("");
    e.set_comando_destro("");
    e.set_tipo("");
    e.set_posizione("");
    e.set_orientamento("");
    e.set_estremo_pilota_des("");
    e.set_estremo_pilota_sin("");
    e.set_indirizzo_sinistro("");
    e.set_indirizzo_destro("");
    e.set_etichetta_sinistra("");
    e.set_etichetta_destra("");
    e.set_posizione_memorizzata("");
    e.set_elemento_pilota_des("");
    e.set_elemento_pilota_sin("");
    e.set_elemento_collegato_1("");
    e.set_elemento_collegato_2("");
    e.set_elemento_alimentazione("");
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
    e.set_selezionato(0);
    e.set_sensore_1_presente(0);
    e.set_sensore_2_presente(0);
    e.set_sensore_3_presente(0);
    e.set_velocita(0);
    e.set_indice_porta_1(0);
    e.set_indice_porta_2(0);
    e.set_numero_timer(0);
    e.set_lampada_comandata(0);
    e.set_avanzamento_stelo(0);
    e.set_tempo_timer(0);
    e.set_conteggio_timer(0);
    e.set_programma_plc(0);
    hide_label(etichette_nome_cilindro[s]);
    hide_label(etichette_primo_finecorsa[s]);
    hide_label(etichette_secondo_finecorsa[s]);
    e.set_nome("");
    e.set_tipo("");
    e.set_primo_finecorsa("");
    e.set_secondo_finecorsa("");
    e.set_nome_sensore_1("");
    e.set_nome_sensore_2("");
    e.set_nome_sensore_3("");
    e.set_stato_stelo("");
    e.set_orientamento("");
    e.set_porta_seq_1("");
    e.set_porta_seq_2("");
    e.set_elemento_porta_1("");
    e.set_elemento_porta_2("");
    e.set_indirizzo_primo_finecorsa("");
    e.set_indirizzo_secondo_finecorsa("");
    e.set_indirizzo_sensore_1("");
    e.set_indirizzo_sensore_2("");
    e.set_indirizzo_sensore_3("");
    e.set_tipo_sensori("");
    e.set_stato_pressione("");
    etichette_primo_finecorsa[s].set_testo("");
    etichette_secondo_finecorsa[s].set_testo("");
    e.set_lato_morsetto_1("0");
    e.set_lato_morsetto_2("0");
}

void cancella_logico(int s) {
    if (!in(s, max_logici)) return;
    logico& e = logici[s];
    e.set_selezionato(0);
    e.set_presente(0);
    // Every indicator lamp of this counter or timer goes with it.
    const std::string nome = e.get_nome();
    if (!nome.empty()) {
        for (int k = 1; k < max_lampade; ++k) {
            const lampada& l = lampade[k];
            if (l.get_nome() == nome && (l.get_tipo() == "contatore" || l.get_tipo() == "temporizzatore"))
                cancella_lampada(k);
        }
    }
    e.set_nome("");
    const std::string tipo = e.get_tipo();
    release_timer_number(e.get_numero(), tipo == "ritardo_doppio");
    e.set_numero(0);
    e.set_x(0);
    e.set_y(0);
    e.set_uscita(0);
    e.set_famiglia(0);
    e.set_memoria_sinistra(0);
    e.set_memoria_destra(0);
    e.set_indice_alimentazione(0);
    e.set_fonte_reset(0);
    e.set_indice_reset(0);
    e.set_indice_starter(0);
    e.set_valore_preimpostato(0);
    e.set_valore_corrente(0);
    e.set_memoria_ingresso(0);
    e.set_memoria_reset(0);
    e.set_ritardo_impostato(0);
    e.set_ritardo_residuo(0);
    e.set_secondo_ritardo_impostato(0);
    e.set_secondo_ritardo_residuo(0);
    e.set_x_porta_1(0);
    e.set_y_porta_1(0);
    e.set_x_porta_2(0);
    e.set_y_porta_2(0);
    e.set_tipo("");
    e.set_orientamento("");
    e.set_elemento_primo_ingresso("");
    e.set_elemento_secondo_ingresso("");
    e.set_elemento_alimentazione("");
    e.set_ultimo_comando("");
    e.set_elemento_reset("");
    e.set_elemento_starter("");
    if (tipo == "sequenziatore") {
        modulo_seq& passi = tabelle_seq[s];
        for (int k = 1; k <= 30; ++k) {
            passi.set_elemento_ingresso(k, "");
            passi.set_indice_ingresso(k, 0);
            passi.set_stato_ingresso(k, 0);
        }
    }
}

void cancella_documento() {
    document_services().clear_pending_drops();
    azzera_memoria_trascinamento();
    copia.nome_attrezzatura.clear();
    for (int s = 1; s < max_cilindri; ++s)
        cancella_cilindro(s);
    for (int s = 1; s < max_logici; ++s)
        cancella_logico(s);
    for (int s = 1; s < max_valvole; ++s)
        cancella_valvola(s);
    for (int s = 1; s < max_linee; ++s)
        cancella_linea(s);
    for (int s = 1; s < max_sorgenti; ++s)
        cancella_sorgente(s);
    for (int s = 1; s < max_giunzioni; ++s)
        cancella_giunzione(s);
    for (int s = 1; s < max_chiamate; ++s)
        cancella_chiamata(s);
    for (int s = 1; s < max_programmi; ++s)
        cancella_programma(s);
    for (int s = 1; s < max_pulsanti; ++s)
        cancella_pulsante(s);
    for (int s = 1; s < max_lampade; ++s)
        cancella_lampada(s);
    for (int s = 1; s < max_testi; ++s)
        cancella_testo(s);
    for (int s = 1; s < max_simboli; ++s)
        cancella_simbolo(s);
    numeri_timer_occupati.fill(0);
    DocumentServices& srv = document_services();
    for (int s = 1; s < max_alimentatori; ++s)
        cancella_alimentatore(s);
    for (int s = 1; s < max_scaricatori; ++s)
        cancella_scaricatore(s);
    for (int s = 1; s < max_trasportatori_lineari; ++s)
        cancella_trasportatore_lineare(s);
    for (int s = 1; s < max_trasportatori_rotativi; ++s)
        cancella_trasportatore_rotativo(s);
    for (int s = 1; s < max_robot; ++s) {
        srv.uninstall_cartesian_robot(s);
        srv.uninstall_cylindrical_robot(s);
    }
    // What the slots still hold (boxes, styles, run memories) goes too: the next element made in
    // a slot starts as it would after a fresh start.
    azzera_elementi_documento();
    ordina_parti_3d(); // the freed parts leave the scene
    document_services().redraw_sheet();
}

void prepara_caricamento() {
    DocumentServices& srv = document_services();
    srv.clear_pending_drops();
    azzera_memoria_trascinamento();
    for (int s = 1; s < max_alimentatori; ++s) {
        alimentatori[s].set_selezionato(0);
        cancella_alimentatore(s);
    }
    for (int s = 1; s < max_scaricatori; ++s) {
        scaricatori[s].set_selezionato(0);
        cancella_scaricatore(s);
    }
    for (int s = 1; s < max_robot; ++s) {
        elenco_robot[s].set_selezionato(0);
        if (elenco_robot[s].get_tipo() == "cartesiano")
            srv.uninstall_cartesian_robot(s);
        else
            srv.uninstall_cylindrical_robot(s);
    }
    for (int s = 1; s < max_trasportatori_lineari; ++s) {
        trasportatori_lineari[s].set_selezionato(0);
        cancella_trasportatore_lineare(s);
    }
    for (int s = 1; s < max_trasportatori_rotativi; ++s) {
        trasportatori_rotativi[s].set_selezionato(0);
        cancella_trasportatore_rotativo(s);
    }
    for (int s = 1; s < max_cilindri; ++s) {
        cilindri[s].set_nome("");
        cilindri[s].set_selezionato(0);
    }
    for (int s = 1; s < max_valvole; ++s) {
        valvole[s].set_nome("");
        valvole[s].set_selezionato(0);
    }
    for (int s = 1; s < max_linee; ++s) {
        linee[s].set_presente(0);
        linee[s].set_selezionato(0);
        tracciato& t = tracciati[s];
        for (int i = 1; i <= t.get_numero_vertici() && i <= max_vertici; ++i) {
            t.set_x(i, 0);
            t.set_y(i, 0);
        }
    }
    auto libera = [](auto& array, int limite) {
        for (int s = 1; s < limite; ++s) {
            array[s].set_presente(0);
            array[s].set_selezionato(0);
        }
    };
    libera(sorgenti, max_sorgenti);
    libera(giunzioni, max_giunzioni);
    libera(testi, max_testi);
    libera(logici, max_logici);
    libera(simboli, max_simboli);
    for (int s = 1; s < max_programmi; ++s) {
        programmi[s].set_presente(0);
        programmi[s].set_selezionato(0);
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
    azzera_impostazioni_lette(); // the settings keys the document before gave
    ordina_parti_3d(); // the freed parts leave the scene
    srv.reset_run_state();
}

void prepara_caricamento_dopo_cancellazione() {
    // cancella_documento has left every slot, the drops, the drag memory and the timer numbers
    // as prepara_caricamento would: only what it does not touch is left to do.
    azzera_impostazioni_lette();
    document_services().reset_run_state();
}

void svuota_linee() {
    for (int s = 1; s < max_linee; ++s) {
        linea& l = linee[s];
        l.set_nome("");
        l.set_tratto("");
        l.set_tipo_destinazione("");
        l.set_x_minimo(0);
        l.set_y_minimo(0);
        l.set_x_massimo(0);
        l.set_y_massimo(0);
        l.set_presente(0);
        l.set_attiva(0);
        l.set_selezionato(0);
        l.set_snap(0);
        l.set_stato_1(0);
        l.set_stato_2(0);
        l.set_stato_3(0);
        l.set_stato_4(0);
        l.set_stato_5(0);
        l.set_stato_6(0);
        l.set_stato_8(0);
        l.set_stato_9(0);
        l.set_stato_10(0);
        l.set_stato_11(0);
        l.set_stato_12(0);
        l.set_stato_13(0);
        l.set_stato_24(0);
        l.set_stato_25(0);
        l.set_stato_26(0);
        l.set_stato_27(0);
        l.set_stato_28(0);
        l.set_stato_29(0);
        l.set_stato_34(0);
        l.set_stato_35(0);
        l.set_stato_36(0);
        l.set_stato_38(0);
        l.set_stato_39(0);
        l.set_stato_41(0);
        l.set_stato_42(0);
        l.set_stato_44(0);
        l.set_stato_45(0);
        l.set_stato_47(0);
        l.set_stato_48(0);
        l.set_stato_49(0);
        l.set_stato_50(0);
        l.set_stato_51(0);
        l.set_stato_52(0);
        l.set_stato_plc_1(0);
        l.set_stato_plc_2(0);
        l.set_numero_destinazione(0);
        l.set_elemento_collegato(1, 0);
    }
}
