/*
 * Defines the shared timer-number table; the {} zeroes every entry, so every number starts free.
 */
#include "model/logico.h"

std::array<u8, max_numeri_timer> numeri_timer_occupati {};
