#pragma once
// Feeders, unloading stations and workpieces of the work cell. A slot of any of their arrays is
// free while its `nome` is empty. `indice_corpo` is a slot in `cilindri_3d`.
#include <string>

#include "model/record.h"

class pezzo {
    QV_FIELD(int, indice_trasportatore_lineare);
    QV_FIELD(int, cella_lineare); // 1 to 20
    QV_FIELD(int, indice_trasportatore_rotativo);
    QV_FIELD(int, cella_rotativa); // 1 to 20
    QV_FIELD(int, passo);
    QV_FIELD(std::string, nome); // slot number followed by "_albero"
    QV_FIELD(std::string, colore);
    QV_FIELD(std::string, orientamento); // "orizzo" or "vertigo"
    QV_FIELD(int, indice_corpo);
};

class alimentatore {
    QV_FIELD(std::string, colore);
    QV_FIELD(std::string, energia_sensore); // "PN", "EL", "PLC" or empty
    QV_FIELD(int, x);
    QV_FIELD(int, y);
    QV_FIELD(u8, selezionato);
    QV_FIELD(std::string, nome);
    QV_FIELD(std::string, colore_pezzo);
    QV_FIELD(std::string, orientamento);       // "giu", "su", "destra" or "sinistra"
    QV_FIELD(std::string, orientamento_pezzo); // "orizzo" or "vertigo"
    QV_FIELD(int, indice_corpo);
    QV_FIELD(int, indice_sensore); // slot in `valvole`, 0 = none
    QV_FIELD(std::string, nome_sensore);
    QV_FIELD(std::string, indirizzo_sensore);
    QV_FIELD(std::string, nome_attuatore);
    QV_FIELD(std::string, nome_attuatore_2);
    QV_FIELD(int, indice_trasportatore_lineare);  // run time
    QV_FIELD(int, indice_trasportatore_rotativo); // run time
};

class scaricatore {
    QV_FIELD(std::string, energia_sensore);
    QV_FIELD(int, indice_trasportatore_lineare);  // run time
    QV_FIELD(int, indice_trasportatore_rotativo); // run time
    QV_FIELD(u8, selezionato);
    QV_FIELD(int, x);
    QV_FIELD(int, y);
    QV_FIELD(std::string, nome);
    QV_FIELD(std::string, colore);
    QV_FIELD(int, indice_corpo);
    QV_FIELD(std::string, nome_sensore);
    QV_FIELD(std::string, indirizzo_sensore);
    QV_FIELD(int, indice_sensore);
    QV_FIELD(int, x_ausiliario); // corner of the unloader on the plan, read by the selection
    QV_FIELD(int, y_ausiliario);
};
