#pragma once
// Before a run every motor must find the element that drives it: a wired motor its motor
// contact, a PLC motor its PLC output coil. Each check answers 1 after reporting the first motor
// (in slot order) that finds none, 0 when all do. They change nothing.
#include "model/record.h"

u8 controlla_contatti_motori(); // 724
u8 controlla_bobine_motori();   // 725
