#pragma once
// A distribution valve (numero_vie 2..5) or an electric contact (numero_vie 10). The names of the
// two actuators are the texts of its two actuator labels, not fields of the record.
#include <string>

#include "model/record.h"

class valvola {
    QV_FIELD(std::string, morsetto_1); // contacts: marking of the first terminal
    QV_FIELD(std::string, morsetto_2);
    QV_FIELD(std::string, colore_iec);        // "WH", "RD", "YE", "BU", "GN", or a coil reference
    QV_FIELD(std::string, azionato_da_cella); // run: "SI" while the cell presses it, "NO" after
    QV_FIELD(int, durata_azionamento);        // run
    QV_FIELD(int, pulsante_plc);              // link: slot in `pulsanti`
    QV_FIELD(int, primo_rele);                // run: PLC output coil bearing the contact's name
    QV_FIELD(int, secondo_rele);              // run: the other coil of a set/reset pair
    QV_FIELD(int, pulsante_contatto);         // run
    QV_FIELD(int, timer_contatto);            // run
    QV_FIELD(int, contatore_contatto);        // run
    QV_FIELD(int, x_pilota_sin);              // run: pixels
    QV_FIELD(int, y_pilota_sin);
    QV_FIELD(int, x_pilota_des);
    QV_FIELD(int, y_pilota_des);
    QV_FIELD(int, uscita_memoria); // run: 1 or 2
    QV_FIELD(std::string, nome);   // "" = free slot
    QV_FIELD(int, x);
    QV_FIELD(int, y);
    QV_FIELD(int, numero_vie);       // 2..5 ports; 10 = contact
    QV_FIELD(int, numero_posizioni); // valves 2 or 3; contacts: 1 = PLC ladder contact
    QV_FIELD(std::string, tipo);     // "A" or "B"
    QV_FIELD(std::string, comando_sinistro);
    QV_FIELD(std::string, comando_destro);
    QV_FIELD(std::string, indirizzo_sinistro);
    QV_FIELD(std::string, indirizzo_destro);
    QV_FIELD(std::string, etichetta_sinistra); // "nome", "indirizzo" or ""
    QV_FIELD(std::string, etichetta_destra);
    QV_FIELD(std::string, posizione);             // "NO", "SI", "DE"
    QV_FIELD(std::string, posizione_memorizzata); // run
    QV_FIELD(std::string, orientamento);
    QV_FIELD(u8, selezionato);
    QV_FIELD(u8, alimentata);                   // run
    QV_FIELD(int, fonte_alimentazione);         // run
    QV_FIELD(std::string, elemento_pilota_sin); // run
    QV_FIELD(int, indice_pilota_sin);
    QV_FIELD(std::string, elemento_pilota_des);
    QV_FIELD(int, indice_pilota_des);
    QV_FIELD(std::string, elemento_alimentazione);
    QV_FIELD(int, indice_alimentazione);
    QV_FIELD(int, attuatore_sinistro);
    QV_FIELD(int, attuatore_destro);
    QV_FIELD(int, rotella_collegata);
    QV_FIELD(std::string, estremo_alimentazione);
    QV_FIELD(std::string, estremo_morsetto_1);
    QV_FIELD(std::string, estremo_morsetto_2);
    QV_FIELD(int, indice_morsetto_1);
    QV_FIELD(int, indice_morsetto_2);
    QV_FIELD(std::string, estremo_pilota_des);
    QV_FIELD(std::string, estremo_pilota_sin);
    QV_FIELD(std::string, elemento_collegato_1);
    QV_FIELD(std::string, elemento_collegato_2);
    QV_FIELD(int, indice_collegato_1);
    QV_FIELD(int, indice_collegato_2);
    QV_FIELD(u8, soggetto_snap);          // saved for contacts only
    QV_FIELD(std::string, modo_contatto); // contacts: "mono" or "bista"; not saved
    QV_FIELD(u8, stato_bistabile);        // run: latched state of a bistable contact
    QV_FIELD(int, nodo_uscita_1);         // run: line ending on working port 1
    QV_FIELD(int, nodo_uscita_2);         // run: line ending on working port 2
};
