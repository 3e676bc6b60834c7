#pragma once
#include "model/record.h"

// Motors on the sheet are `cilindro` records of kinds "motore" and "icona"; this class and its
// array exist but hold nothing (max_motori is 0).
class motore {
};
