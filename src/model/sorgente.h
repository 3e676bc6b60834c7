#pragma once
// A source: a pneumatic air source or an electric supply pole (also the poles of a PLC block).
#include <string>

#include "model/record.h"

class sorgente {
    QV_FIELD(int, x);
    QV_FIELD(int, y);
    QV_FIELD(u8, presente);
    QV_FIELD(u8, selezionato);
    QV_FIELD(std::string, orientamento); // air: "ori_nor", "ori_cap", "ver_sin", "ver_des"; pole: "sotto", "destra"
    QV_FIELD(std::string, polarita);     // "aria", "piu" or "meno"
    QV_FIELD(std::string, forma);        // air: "palla", "triangolo"; pole: "num", "let"
    QV_FIELD(u8, snap);
    QV_FIELD(int, programma_plc);        // slot in `programmi` of the owning PLC block; 0 on the sheet
};
