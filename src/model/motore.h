#pragma once
#include "model/record.h"

// A motor outline record. Motors and motor icons on the sheet are `cilindro` records of kinds
// "motore" and "icona"; this array is walked up to max_motori, which is 0, so it holds nothing.
class motore {
    QV_FIELD(int, larghezza); // grid x of the outline's top-left corner
    QV_FIELD(int, altezza);   // grid y of that corner
    QV_FIELD(u8, presente);
    QV_FIELD(u8, selezionato);
};
