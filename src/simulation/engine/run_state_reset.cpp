#include "simulation/run_state_reset.h"

#include <algorithm>

#include "model/store.h"

void azzera_stato_valvole() {
    for (int i = 1; i < max_valvole; ++i) {
        valvola& v = valvole[static_cast<size_t>(i)];
        if (v.get_nome().empty()) continue;
        v.set_azionato_da_cella("");
        v.set_durata_azionamento(0);
        v.set_primo_rele(0);
        v.set_secondo_rele(0);
        v.set_pulsante_contatto(0);
        v.set_timer_contatto(0);
        v.set_contatore_contatto(0);
        v.set_x_pilota_sin(0);
        v.set_y_pilota_sin(0);
        v.set_x_pilota_des(0);
        v.set_y_pilota_des(0);
        v.set_uscita_memoria(0);
        v.set_posizione("NO");
        v.set_posizione_memorizzata("");
        v.set_alimentata(0);
        v.set_fonte_alimentazione(0);
        v.set_elemento_pilota_sin("");
        v.set_indice_pilota_sin(0);
        v.set_elemento_pilota_des("");
        v.set_indice_pilota_des(0);
        v.set_elemento_alimentazione("");
        v.set_indice_alimentazione(0);
        v.set_attuatore_sinistro(0);
        v.set_attuatore_destro(0);
        v.set_rotella_collegata(0);
        v.set_estremo_alimentazione("");
        v.set_estremo_morsetto_1("");
        v.set_estremo_morsetto_2("");
        v.set_indice_morsetto_1(0);
        v.set_indice_morsetto_2(0);
        v.set_estremo_pilota_des("");
        v.set_estremo_pilota_sin("");
        v.set_elemento_collegato_1("");
        v.set_elemento_collegato_2("");
        v.set_indice_collegato_1(0);
        v.set_indice_collegato_2(0);
    }
}

void azzera_stato_cilindri() {
    for (int i = 1; i < max_cilindri; ++i) {
        cilindro& c = cilindri[static_cast<size_t>(i)];
        if (c.get_nome().empty()) continue;
        // velocita_ridotta stays: the icon speeds are put back from it when the run ends.
        c.set_programma_plc(0);
        c.set_lampada_comandata(0);
        c.set_conteggio_timer(0);
        c.set_sequenziatore_pos(0);
        c.set_passo_pos(0);
        c.set_sequenziatore_neg(0);
        c.set_passo_neg(0);
        c.set_lato_morsetto_1("");
        c.set_lato_morsetto_2("");
        c.set_stato_stelo("dentro");
        c.set_stato_pressione("carico_des");
        c.set_avanzamento_stelo(0);
        c.set_avanzamento_precedente(0);
        c.set_elemento_porta_1("");
        c.set_elemento_porta_2("");
        c.set_indice_porta_1(0);
        c.set_indice_porta_2(0);
        c.set_porta_seq_1("");
        c.set_porta_seq_2("");
        c.set_stato_impulso(0);
    }
}

void azzera_stato_logici() {
    for (int i = 1; i < max_logici; ++i) {
        logico& l = logici[static_cast<size_t>(i)];
        if (l.get_presente() != 1) continue;
        l.set_programma_plc(0);
        l.set_indice_primo_operando(0);
        l.set_indice_secondo_operando(0);
        l.set_indice_destinazione(0);
        l.set_memoria_reset_doppio(0);
        l.set_porta_valvola_primo_ingresso("");
        l.set_porta_valvola_secondo_ingresso("");
        l.set_uscita(0);
        l.set_indice_primo_ingresso(0);
        l.set_indice_secondo_ingresso(0);
        l.set_elemento_primo_ingresso("");
        l.set_elemento_secondo_ingresso("");
        l.set_memoria_sinistra(0);
        l.set_memoria_destra(0);
        l.set_ultimo_comando("");
        l.set_elemento_alimentazione("");
        l.set_indice_alimentazione(0);
        l.set_fonte_reset(0);
        l.set_elemento_reset("");
        l.set_indice_reset(0);
        l.set_elemento_starter("");
        l.set_indice_starter(0);
        l.set_memoria_ingresso(0);
        l.set_memoria_secondo_ingresso(0);
        l.set_memoria_reset(0);
        l.set_ritardo_residuo(0);
        l.set_secondo_ritardo_residuo(0);
        l.set_conteggio_attivo(0);
        l.set_x_porta_1(0);
        l.set_y_porta_1(0);
        l.set_x_porta_2(0);
        l.set_y_porta_2(0);
        l.set_stato_impulso(0);
        if (l.get_tipo() == "sequenziatore") {
            modulo_seq& passi = tabelle_seq[static_cast<size_t>(i)];
            const int n = std::clamp(l.get_famiglia(), 0, max_passi_seq);
            for (int k = 1; k <= n; ++k) {
                passi.set_elemento_ingresso(k, "");
                passi.set_indice_ingresso(k, 0);
            }
            for (int k = 1; k <= max_passi_seq; ++k)
                passi.set_stato_ingresso(k, 0);
        }
    }
}

void azzera_stato_linee() {
    for (int i = 1; i < max_linee; ++i) {
        linea& l = linee[static_cast<size_t>(i)];
        // Everything but what the drawing owns is run state.
        linea fresca;
        fresca.set_presente(l.get_presente());
        fresca.set_selezionato(l.get_selezionato());
        fresca.set_x_massimo(l.get_x_massimo());
        fresca.set_y_massimo(l.get_y_massimo());
        fresca.set_x_minimo(l.get_x_minimo());
        fresca.set_y_minimo(l.get_y_minimo());
        fresca.set_tratto(l.get_tratto());
        fresca.set_snap(l.get_snap());
        l = fresca;
        giunzioni_su_linea[static_cast<size_t>(i)] = elenco_giunzioni{};
    }
    for (auto& lista : collegamenti_linea_2)
        lista = elenco_collegamenti{};
}

void azzera_stato_simulazione() {
    azzera_stato_valvole();
    azzera_stato_cilindri();
    azzera_stato_logici();
    azzera_stato_linee();
}
