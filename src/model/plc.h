#pragma once
// PLC elements: program blocks, block calls, push-buttons and indicator lamps. A slot is in use
// when its `presente` flag is 1. Run-time fields are filled by the simulation and never saved.
#include <string>

#include "model/record.h"

// The widths, in grid modules, the block dialog lets a block take.
constexpr int larghezza_blocco_minima = 3;
constexpr int larghezza_blocco_massima = 10;

class programma {
    QV_FIELD(u8, snap);
    QV_FIELD(std::string, nome);
    QV_FIELD(int, x);
    QV_FIELD(int, y);
    QV_FIELD(int, x_riserva); // kept and saved with the block, used by nothing else
    QV_FIELD(int, y_riserva);
    QV_FIELD(u8, presente);
    QV_FIELD(u8, selezionato);
    QV_FIELD(int, indice_polo_piu);  // slot in `sorgenti`
    QV_FIELD(int, indice_polo_meno); // slot in `sorgenti`
    QV_FIELD(int, larghezza);        // grid modules, larghezza_blocco_minima to _massima
    QV_FIELD(u8, attivo);            // run time
    QV_FIELD(int, indice_chiamata);  // run time: slot in `chiamate`, 0 = none
    QV_FIELD(u8, principale);        // 1 = the main program
};

class chiamata {
    QV_FIELD(u8, snap);
    QV_FIELD(std::string, nome_blocco);
    QV_FIELD(int, x);
    QV_FIELD(int, y);
    QV_FIELD(u8, presente);
    QV_FIELD(u8, selezionato);
    QV_FIELD(std::string, tipo_ingresso); // run time: "linea", "porta" or "valvola"
    QV_FIELD(int, indice_ingresso);       // run time
    QV_FIELD(u8, attiva);                 // run time
};

class pulsante {
    QV_FIELD(int, indice_valvola); // wired push-button: slot in `valvole` of what it operates
    QV_FIELD(std::string, indirizzo);
    QV_FIELD(std::string, nome);
    QV_FIELD(std::string, modo); // "mono" or "bista"
    QV_FIELD(int, x);
    QV_FIELD(int, y);
    QV_FIELD(u8, presente);
    QV_FIELD(u8, selezionato);
    QV_FIELD(u8, snap);
    QV_FIELD(u8, premuto); // run time
    QV_FIELD(u8, mostra_nome);
    QV_FIELD(u8, mostra_indirizzo);
    QV_FIELD(std::string, contatto);    // "NA" or "NC"; empty for a wired push-button
    QV_FIELD(std::string, tipo);        // "plc" or "cablato"
    QV_FIELD(int, indice_ingresso_plc); // run time: slot in `valvole` of the contact of this name
};

class lampada {
    QV_FIELD(std::string, tipo);      // "plc", "cablato", "contatore" or "temporizzatore"
    QV_FIELD(int, indice_uscita_plc); // run time: slot in `cilindri` of the driving coil
    QV_FIELD(std::string, indirizzo);
    QV_FIELD(std::string, nome);
    QV_FIELD(std::string, colore); // "bianco", "giallo", "rosso", "verde", "blu" or empty
    QV_FIELD(int, x);
    QV_FIELD(int, y);
    QV_FIELD(u8, presente);
    QV_FIELD(u8, selezionato);
    QV_FIELD(u8, snap);
    QV_FIELD(u8, accesa); // run time
    QV_FIELD(u8, mostra_nome);
    QV_FIELD(u8, mostra_indirizzo);
    QV_FIELD(int, indice_lampada_cablata); // run time: the circuit lamp a wired lamp repeats
};
