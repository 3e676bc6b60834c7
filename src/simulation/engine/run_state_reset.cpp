/*
 * Puts every run-time field of the sheet's elements back to its start value, so no binding, link
 * or state found in one run survives into the next. azzera_stato_simulazione sets the three flags,
 * then clears cell and PLC objects, junctions and symbols, cylinders, valves, logic units, delays,
 * line groups, lines and sequencer inputs, and finally empties the per-line lists and network
 * tables. Fields that belong to the drawing, such as snap flags, reduced speed and logic presets,
 * are read or left but never cleared. The globals defined here sit outside the anonymous
 * namespace, so code elsewhere can reach them.
 */
#include "simulation/engine/run_state_reset.h"

#include "simulation/engine/connectivity.h"
#include "simulation/engine/delays.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/line_groups.h"
#include "simulation/engine/sequencer_links.h"
#include "simulation/engine/source_lines.h"

using engine::at;

// Set to 1 by each reset; nothing in this file clears it again.
u8 appena_azzerato = 0;
u8 pressione_non_vista = 0;
u8 rilascio_in_attesa = 0;
// One flag per logic slot, raised for every sequencer by the last step of a reset.
std::array<u8, max_logici> inizio_ciclo_sequenziatore{};
// One stored text per cylinder slot, emptied together with that cylinder's fields.
std::array<std::string, max_cilindri> stato_memorizzato_bobine{};
std::array<int, max_simboli> stato_numerico_simboli{};
// Network tables indexed by line or source slot; all four are zero-filled on each reset.
std::array<int, max_linee> tabella_rete_1{};
std::array<int, max_linee> tabella_rete_2{};
std::array<u8, max_linee> marca_rete{};
std::array<u8, max_sorgenti> sorgente_visitata{};

namespace {

void azzera_cella_e_plc() {
    for (cilindro3D& p : cilindri_3d) {
        // Only 3D parts of kind "pinza_1" lose their first text table; other kinds are left as
        // they are.
        if (p.get_tipo() != "pinza_1") continue;
        p.set_tabella_testi_1("", 0);
    }
    // Conveyors are cleared from slot 1, while buttons, lamps, calls and programs are cleared over
    // their whole containers, slot 0 included.
    for (int i = 1; i < max_trasportatori_lineari; ++i) {
        traspo& t = trasportatori_lineari[at(i)];
        t.set_indice_sensore(0);
        t.set_tipo_sensore_collegato("");
    }
    for (pulsante& p : pulsanti) {
        p.set_indice_ingresso_plc(0);
        p.set_premuto(0);
    }
    for (lampada& l : lampade) {
        l.set_indice_uscita_plc(0);
        l.set_accesa(0);
        // The lamp loses its PLC output and wired lamp; collega_lampade_uscite can set the output
        // again.
        l.set_indice_lampada_cablata(0);
    }
    for (chiamata& c : chiamate) {
        c.set_tipo_ingresso("");
        c.set_indice_ingresso(0);
        c.set_attiva(0);
    }
    for (programma& p : programmi) {
        p.set_attivo(0);
        p.set_indice_chiamata(0);
    }
}

void azzera_giunzioni_e_simboli() {
    // The snap flag is the user's choice, saved with the document: it stays.
    for (giunzione& g : giunzioni) {
        // With the three links emptied, su_programma finds no line through a junction until its
        // links are made again.
        g.set_programma_plc(0);
        g.set_collegamento_tipo_1("");
        g.set_collegamento_numero_1(0);
        g.set_collegamento_tipo_2("");
        g.set_collegamento_numero_2(0);
        g.set_collegamento_tipo_3("");
        g.set_collegamento_numero_3(0);
    }
    // Symbols are cleared from slot 0, unlike lines and conveyors, which start at 1.
    for (int i = 0; i < max_simboli; ++i) {
        simbolo& s = simboli[at(i)];
        s.set_selezionato(0);
        s.set_pressione_1(0);
        s.set_pressione_2(0);
        s.set_azionato(0);
        // Every link slot goes, 4 and 5 too: an edited circuit must not keep last run's links.
        s.set_collegamento_tipo_1(""), s.set_collegamento_numero_1(0);
        s.set_collegamento_tipo_2(""), s.set_collegamento_numero_2(0);
        s.set_collegamento_tipo_3(""), s.set_collegamento_numero_3(0);
        s.set_collegamento_tipo_4(""), s.set_collegamento_numero_4(0);
        s.set_collegamento_tipo_5(""), s.set_collegamento_numero_5(0);
        s.set_collegamento_tipo_6(""), s.set_collegamento_numero_6(0);
        s.set_collegamento_tipo_7(""), s.set_collegamento_numero_7(0);
        s.set_collegamento_tipo_8(""), s.set_collegamento_numero_8(0);
        s.set_collegamento_tipo_9(""), s.set_collegamento_numero_9(0);
        s.set_collegamento_tipo_10(""), s.set_collegamento_numero_10(0);
        s.set_collegamento_tipo_11(""), s.set_collegamento_numero_11(0);
        s.set_porta_tipo_1(""), s.set_porta_terminale_1(""), s.set_porta_numero_1(0);
        s.set_porta_tipo_2(""), s.set_porta_terminale_2(""), s.set_porta_numero_2(0);
        s.set_porta_tipo_3(""), s.set_porta_terminale_3(""), s.set_porta_numero_3(0);
        s.set_porta_tipo_4(""), s.set_porta_terminale_4(""), s.set_porta_numero_4(0);
        s.set_porta_tipo_5(""), s.set_porta_terminale_5(""), s.set_porta_numero_5(0);
        // Each symbol slot gets the literal text "null" here, not an empty string.
        elenco_stringhe_100_b[at(i)] = "null";
        stato_numerico_simboli[at(i)] = 0;
    }
    catena_simboli.fill(0);
    linea_visitata_simboli.fill(0);
    // Every plate goes back to "dentro" at height 0.
    for (piastra& p : piastre) {
        p.set_stato("dentro");
        p.set_quota_z(0.0);
    }
}

void azzera_cilindri() {
    // Every cylinder slot from 0 is reset, in use or not.
    for (int i = 0; i < max_cilindri; ++i) {
        cilindro& c = cilindri[at(i)];
        // velocita_ridotta stays: the icon speeds are put back from it when the run ends.
        c.set_parte_3d(0);
        c.set_lampada_collegata(0);
        c.set_stato_impulso(0);
        c.set_programma_plc(0);
        c.set_lampada_comandata(0);
        c.set_avanzamento_stelo(0);
        c.set_indice_porta_1(0);
        c.set_indice_porta_2(0);
        c.set_sequenziatore_pos(0);
        c.set_passo_pos(0);
        c.set_sequenziatore_neg(0);
        c.set_passo_neg(0);
        c.set_conteggio_timer(0);
        // Each cylinder restarts as "carico_des" with rod state "dentro", and its port, sequencer
        // and valve links are emptied, so they must be bound again.
        c.set_stato_pressione("carico_des");
        c.set_stato_stelo("dentro");
        c.set_elemento_porta_1("");
        c.set_elemento_porta_2("");
        c.set_porta_seq_1("");
        c.set_porta_seq_2("");
        c.set_via_valvola_pos("");
        c.set_via_valvola_neg("");
        c.set_lato_morsetto_1("");
        c.set_lato_morsetto_2("");
        stato_memorizzato_bobine[at(i)] = "";
    }
}

void azzera_valvole() {
    for (valvola& v : valvole) {
        // Every valve restarts in "NO" with no stored position and with every pilot, supply,
        // output and relay binding emptied.
        v.set_posizione("NO");
        v.set_posizione_memorizzata("");
        v.set_azionato_da_cella("");
        // With these emptied, a "simbolo" that collega_piloti_valvola finds in a pilot can only
        // have been written after this reset.
        v.set_elemento_pilota_des("");
        v.set_elemento_pilota_sin("");
        v.set_elemento_alimentazione("");
        v.set_estremo_pilota_des("");
        v.set_estremo_pilota_sin("");
        v.set_elemento_collegato_1("");
        v.set_elemento_collegato_2("");
        v.set_durata_azionamento(0);
        v.set_pulsante_contatto(0);
        v.set_timer_contatto(0);
        v.set_contatore_contatto(0);
        v.set_alimentata(0);
        v.set_indice_pilota_des(0);
        v.set_indice_pilota_sin(0);
        v.set_indice_alimentazione(0);
        v.set_attuatore_sinistro(0);
        v.set_attuatore_destro(0);
        v.set_nodo_uscita_1(0);
        v.set_nodo_uscita_2(0);
        v.set_stato_bistabile(0);
        v.set_rotella_collegata(0);
        v.set_indice_morsetto_1(0);
        v.set_indice_morsetto_2(0);
        // Pilot port coordinates go to 0; collega_piloti_valvola computes and stores them again
        // before comparing.
        v.set_x_pilota_sin(0);
        v.set_y_pilota_sin(0);
        v.set_x_pilota_des(0);
        v.set_y_pilota_des(0);
        v.set_uscita_memoria(0);
        v.set_indice_collegato_1(0);
        v.set_indice_collegato_2(0);
        // A contact that collega_contatti_rele leaves unwritten therefore keeps relays 0 and 0.
        v.set_primo_rele(0);
        v.set_secondo_rele(0);
    }
}

void azzera_logici() {
    for (logico& l : logici) {
        // An up-counter ("conta_su") restarts from 0; every other kind restarts from its preset,
        // which is only read.
        l.set_valore_corrente(l.get_tipo() == "conta_su" ? 0 : l.get_valore_preimpostato());
        l.set_elemento_primo_ingresso("");
        l.set_elemento_secondo_ingresso("");
        l.set_elemento_simbolo_1("");
        l.set_elemento_simbolo_2("");
        l.set_ultimo_comando("");
        l.set_elemento_alimentazione("");
        l.set_elemento_reset("");
        l.set_elemento_starter("");
        l.set_porta_valvola_primo_ingresso("");
        l.set_porta_valvola_secondo_ingresso("");
        l.set_stato_impulso(0);
        l.set_programma_plc(0);
        l.set_indice_primo_operando(0);
        l.set_indice_secondo_operando(0);
        // A destination not found in this run must not write where an earlier run found one.
        l.set_indice_destinazione(0);
        l.set_uscita(0);
        l.set_conteggio_attivo(0);
        l.set_indice_primo_ingresso(0);
        l.set_indice_secondo_ingresso(0);
        l.set_indice_simbolo_1(0);
        l.set_indice_simbolo_2(0);
        l.set_memoria_sinistra(0);
        l.set_memoria_destra(0);
        l.set_indice_alimentazione(0);
        l.set_indice_reset(0);
        l.set_indice_starter(0);
        l.set_fonte_alimentazione(0);
        l.set_fonte_reset(0);
        l.set_fonte_starter(0);
        l.set_memoria_ingresso(0);
        l.set_memoria_reset(0);
        l.set_ritardo_residuo(0);
        // Input ports go to (0, 0), the same value calcola_porte_ingresso_logico stores for a
        // missing port.
        l.set_x_porta_1(0);
        l.set_y_porta_1(0);
        l.set_x_porta_2(0);
        l.set_y_porta_2(0);
    }
}

void azzera_linee() {
    // Line slot 0 is not touched.
    for (int i = 1; i < max_linee; ++i) {
        linea& l = linee[at(i)];
        // The snap flag belongs to the drawing and stays, stato_7 too. The symbol links 34..36 go:
        // an edited circuit must not keep last run's links.
        l.set_nome("0");
        l.set_tipo_destinazione("");
        l.set_logico_uscita(0);
        l.set_chiamata_inizio(0);
        l.set_chiamata_fine(0);
        l.set_attiva(0);
        l.set_selezionato(0);
        l.set_numero_destinazione(0);
        l.set_stato_plc_1(0);
        l.set_stato_plc_2(0);
        l.set_stato_plc_3(0);
        l.set_attuatore_polo_positivo(0);
        l.set_attuatore_polo_negativo(0);
        l.set_stato_1(0), l.set_stato_2(0), l.set_stato_3(0), l.set_stato_4(0), l.set_stato_5(0),
            l.set_stato_6(0);
        l.set_stato_8(0), l.set_stato_9(0), l.set_stato_10(0), l.set_stato_11(0), l.set_stato_12(0);
        l.set_stato_13(0), l.set_stato_14(0), l.set_stato_15(0), l.set_stato_16(0), l.set_stato_18(0);
        l.set_stato_19(0), l.set_stato_20(0), l.set_stato_21(0), l.set_stato_22(0), l.set_stato_23(0);
        l.set_stato_24(0), l.set_stato_25(0), l.set_stato_26(0), l.set_stato_27(0), l.set_stato_28(0);
        l.set_stato_29(0), l.set_stato_30(0), l.set_stato_31(0), l.set_stato_32(0), l.set_stato_33(0);
        l.set_stato_38(0), l.set_stato_39(0), l.set_stato_41(0), l.set_stato_42(0), l.set_stato_44(0);
        l.set_stato_34(0), l.set_stato_35(0), l.set_stato_36(0);
        l.set_stato_45(0), l.set_stato_47(0), l.set_stato_48(0), l.set_stato_49(0), l.set_stato_50(0);
        l.set_stato_51(0), l.set_stato_52(0);
        // Linked-element slots are cleared from 1; slot 0 is left.
        for (int k = 1; k < max_elementi_collegati; ++k)
            l.set_elemento_collegato(k, 0);
    }
}

// With collegamenti true a sequencer's module inputs lose their element and index as well as their
// state; with false only the states are zeroed and the start-of-cycle flag is raised. Modules run
// 1..n inclusive.
void azzera_passi_sequenziatori(bool collegamenti) {
    for (int i = 1; i < max_logici; ++i) {
        // The kind is tested on every logic slot, present or not.
        if (logici[at(i)].get_tipo() != "sequenziatore") continue;
        const int n = moduli_sequenziatore(i);
        modulo_seq& tabella = tabelle_seq[at(i)];
        for (int k = 1; k <= n; ++k) {
            if (collegamenti) {
                tabella.set_elemento_ingresso(k, "");
                tabella.set_indice_ingresso(k, 0);
            }
            tabella.set_stato_ingresso(k, 0);
        }
        if (!collegamenti) inizio_ciclo_sequenziatore[at(i)] = 1;
    }
}

} // namespace

void azzera_stato_simulazione() {
    appena_azzerato = 1;
    pressione_non_vista = 0;
    rilascio_in_attesa = 0;
    azzera_cella_e_plc();
    azzera_giunzioni_e_simboli();
    azzera_cilindri();
    azzera_valvole();
    azzera_logici();
    azzera_ritardi();
    azzera_gruppi_linee();
    azzera_linee();
    // The first call empties the sequencer links; the final call, after every table is emptied,
    // zeroes the module states again and raises each sequencer's start-of-cycle flag.
    azzera_passi_sequenziatori(true);
    // The per-line junction lists are replaced from slot 1, while the second link lists are
    // emptied over the whole container.
    for (int i = 1; i < max_linee; ++i) {
        giunzioni_su_linea[at(i)] = elenco_giunzioni{};
    }
    for (elenco_collegamenti& lista : collegamenti_linea_2)
        lista = elenco_collegamenti{};
    tabella_rete_1.fill(0);
    marca_rete.fill(0);
    tabella_rete_2.fill(0);
    sorgente_visitata.fill(0);
    azzera_passi_sequenziatori(false);
}
