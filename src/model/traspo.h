#pragma once
// A linear conveyor (`trasportatori_lineari`, a box body in `cilindri_3d`) or a rotary conveyor
// (`trasportatori_rotativi`, a table in `piastre`). A slot is free while `nome` is empty.
#include <string>

#include "model/record.h"

class traspo {
    QV_FIELD(int, indice_sensore);       // run time, linear: slot in `valvole`, 0 = none
    QV_FIELD(std::string, tipo_sensore); // the kind chosen: "PN", "EL", "PLC" or empty
    // Run time, linear: the kind of the element bound as its sensor ("PN", "EL", "PLC" or empty).
    QV_FIELD(std::string, tipo_sensore_collegato);
    QV_FIELD(std::string, indirizzo_sensore);
    QV_FIELD(u8, selezionato);
    QV_FIELD(int, x);
    QV_FIELD(int, y);
    QV_FIELD(std::string, nome);
    QV_FIELD(std::string, tipo); // "lineare" or "angolare"
    QV_FIELD(std::string, colore);
    QV_FIELD(int, moduli);
    QV_FIELD(std::string, orientamento); // linear "X"/"Y"; rotary "A" to "D"
    QV_FIELD(std::string, verso);
    QV_FIELD(std::string, nome_sensore);
    QV_FIELD(int, posizione_sensore);
    QV_FIELD(int, indice_corpo);   // slot in `cilindri_3d`
    QV_FIELD(int, indice_piastra); // rotary: slot in `piastre`
    QV_FIELD(std::string, attuatore_pos);
    QV_FIELD(std::string, attuatore_neg);
    QV_FIELD(std::string, tipo_provenienza);  // run time: "ali", "rot", "tra"
    QV_FIELD(std::string, tipo_destinazione); // run time: "rot", "tra", "sca"
    QV_FIELD(int, indice_provenienza);        // run time
    QV_FIELD(int, indice_destinazione);       // run time
};
