/*
 * Joins the cell, PLC and circuit checks into the three stages. Each stage returns at its first
 * refusal, so the order of the tests decides which message the dialog shows.
 */
#include "model/name_checks_chain.h"

#include "model/name_checks_cell.h"
#include "model/name_checks_circuit.h"

int verifica_nome_cella(const std::string& nome) {
    if (nome.empty()) return 487;
    if (int m = esito_caratteri_nome(nome)) return m;
    if (int m = esito_nome_cella(nome)) return m;
    if (cerca_nome_in_plc(nome)) return 500;
    // With slot 0, finecorsa_usato skips no cylinder, because its walk starts at slot 1.
    if (nome_contatto_usato(nome) || nome_attuatore_usato(nome) || finecorsa_usato(nome, 0) ||
        nome_azionatore_valvola_usato(nome) || nome_elemento_valvola_usato(nome) ||
        sensore_cilindro_usato(nome))
        return 500;
    if (cerca_pulsante_plc_per_nome(nome) || cerca_lampada_per_nome(nome)) return 500;
    // Asked last: a name also held by a PLC or circuit element answers 500, not 653.
    if (nome_timer_contatore_plc_usato(nome) || nome_timer_contatore_usato(nome)) return 653;
    return 0;
}

int verifica_colore_cella(const std::string& colore) {
    if (colore.empty()) return 684;
    return esito_colore(colore);
}

int verifica_attuatore_cella(const std::string& attuatore) {
    if (cerca_attuatore_alimentatore(attuatore) || cerca_attuatore_trasp_lineare(attuatore) ||
        cerca_attuatore_trasp_rotativo(attuatore) || cerca_attuatore_robot(attuatore))
        return 735;
    return 0;
}
