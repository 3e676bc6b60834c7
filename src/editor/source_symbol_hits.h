#pragma once
// Hit tests of the pneumatic symbols and of the sources and poles, by slot and sheet pixel.
#include "model/record.h"

// 1 when (a, b) lies in the box of symbol i (family "PN" only).
u8 colpisce_simbolo(int i, int a, int b);
// 1 when (a, b) lies on source i's body or on the stem joining it to its connection point.
u8 colpisce_sorgente(int i, int a, int b);
