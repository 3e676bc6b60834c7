#pragma once
// A junction: a dot where lines meet and branch.
#include <string>

#include "model/record.h"

class giunzione {
    QV_FIELD(std::string, collegamento_tipo_1); // "linea" or "contatto"; empty when none
    QV_FIELD(int, collegamento_numero_1);       // slot in `linee` (or `valvole` for "contatto")
    QV_FIELD(std::string, collegamento_tipo_2);
    QV_FIELD(int, collegamento_numero_2);
    QV_FIELD(std::string, collegamento_tipo_3);
    QV_FIELD(int, collegamento_numero_3);
    QV_FIELD(int, x);
    QV_FIELD(int, y);
    QV_FIELD(u8, presente);
    QV_FIELD(u8, selezionato);
    QV_FIELD(u8, snap);
    QV_FIELD(int, programma_plc); // run: the PLC block the junction belongs to
    // 1 while a check or a run hides the junction behind one of lower slot on the same point
    // (`presente` 0 meanwhile): the junction is still the document's, and comes back at the end.
    QV_FIELD(u8, unita);
};
