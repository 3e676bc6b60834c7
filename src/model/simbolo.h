#pragma once
// A pneumatic accessory or service unit with up to five ports; kind "crox" is the contact
// cross-reference block of a relay coil.
#include <string>

#include "model/record.h"

class simbolo {
    QV_FIELD(std::string, contatto_na_1);
    QV_FIELD(std::string, contatto_na_2);
    QV_FIELD(std::string, contatto_na_3);
    QV_FIELD(std::string, contatto_na_4);
    QV_FIELD(std::string, contatto_nc_1);
    QV_FIELD(std::string, contatto_nc_2);
    QV_FIELD(std::string, contatto_nc_3);
    QV_FIELD(std::string, contatto_nc_4);
    QV_FIELD(u8, pressione_1); // port 1 under pressure in the current run
    QV_FIELD(u8, pressione_2);
    QV_FIELD(int, x);
    QV_FIELD(int, y);
    QV_FIELD(u8, presente);
    QV_FIELD(u8, selezionato);
    QV_FIELD(std::string, famiglia); // "PN"
    QV_FIELD(std::string, tipo);
    QV_FIELD(int, x_porta_1);
    QV_FIELD(int, y_porta_1);
    QV_FIELD(int, x_porta_2);
    QV_FIELD(int, y_porta_2);
    QV_FIELD(int, x_porta_3);
    QV_FIELD(int, y_porta_3);
    QV_FIELD(int, x_porta_4);
    QV_FIELD(int, y_porta_4);
    QV_FIELD(int, x_porta_5);
    QV_FIELD(int, y_porta_5);
    // Pairs 1-5: lines reached from port k ("start", "end", "medio"); 6-8: valves on ports 1-3;
    // 9-11: actuators on ports 1-3.
    QV_FIELD(std::string, collegamento_tipo_1);
    QV_FIELD(int, collegamento_numero_1);
    QV_FIELD(std::string, collegamento_tipo_2);
    QV_FIELD(int, collegamento_numero_2);
    QV_FIELD(std::string, collegamento_tipo_3);
    QV_FIELD(int, collegamento_numero_3);
    QV_FIELD(std::string, collegamento_tipo_4);
    QV_FIELD(int, collegamento_numero_4);
    QV_FIELD(std::string, collegamento_tipo_5);
    QV_FIELD(int, collegamento_numero_5);
    QV_FIELD(std::string, collegamento_tipo_6);
    QV_FIELD(int, collegamento_numero_6);
    QV_FIELD(std::string, collegamento_tipo_7);
    QV_FIELD(int, collegamento_numero_7);
    QV_FIELD(std::string, collegamento_tipo_8);
    QV_FIELD(int, collegamento_numero_8);
    QV_FIELD(std::string, collegamento_tipo_9);
    QV_FIELD(int, collegamento_numero_9);
    QV_FIELD(std::string, collegamento_tipo_10);
    QV_FIELD(int, collegamento_numero_10);
    QV_FIELD(std::string, collegamento_tipo_11);
    QV_FIELD(int, collegamento_numero_11);
    // Element reached from port k: kind, slot and the terminal of it that lies on the port.
    QV_FIELD(std::string, porta_tipo_1);
    QV_FIELD(int, porta_numero_1);
    QV_FIELD(std::string, porta_terminale_1);
    QV_FIELD(std::string, porta_tipo_2);
    QV_FIELD(int, porta_numero_2);
    QV_FIELD(std::string, porta_terminale_2);
    QV_FIELD(std::string, porta_tipo_3);
    QV_FIELD(int, porta_numero_3);
    QV_FIELD(std::string, porta_terminale_3);
    QV_FIELD(std::string, porta_tipo_4);
    QV_FIELD(int, porta_numero_4);
    QV_FIELD(std::string, porta_terminale_4);
    QV_FIELD(std::string, porta_tipo_5);
    QV_FIELD(int, porta_numero_5);
    QV_FIELD(std::string, porta_terminale_5);
    QV_FIELD(u8, azionato);             // manual state of a flow regulator
    QV_FIELD(std::string, orientamento); // "des", "sin", "su", "giu"
};
