/*
 * Writes a symbol's numbered link and port slots by slot number, as the setters matching the
 * inline readers of the header. A slot number outside the range is ignored, and nothing is
 * written.
 */
#include "simulation/engine/symbol_fields.h"

// n runs from 1 to 11 and sets the link kind and the slot of the linked element. Example: n = 0 or
// n = 12 writes nothing.
void imposta_collegamento(simbolo& s, int n, const std::string& tipo, int numero) {
    switch (n) {
    case 1: s.set_collegamento_tipo_1(tipo), s.set_collegamento_numero_1(numero); return;
    case 2: s.set_collegamento_tipo_2(tipo), s.set_collegamento_numero_2(numero); return;
    case 3: s.set_collegamento_tipo_3(tipo), s.set_collegamento_numero_3(numero); return;
    case 4: s.set_collegamento_tipo_4(tipo), s.set_collegamento_numero_4(numero); return;
    case 5: s.set_collegamento_tipo_5(tipo), s.set_collegamento_numero_5(numero); return;
    case 6: s.set_collegamento_tipo_6(tipo), s.set_collegamento_numero_6(numero); return;
    case 7: s.set_collegamento_tipo_7(tipo), s.set_collegamento_numero_7(numero); return;
    case 8: s.set_collegamento_tipo_8(tipo), s.set_collegamento_numero_8(numero); return;
    case 9: s.set_collegamento_tipo_9(tipo), s.set_collegamento_numero_9(numero); return;
    case 10: s.set_collegamento_tipo_10(tipo), s.set_collegamento_numero_10(numero); return;
    case 11: s.set_collegamento_tipo_11(tipo), s.set_collegamento_numero_11(numero); return;
    default: return;
    }
}

// Sets kind and number but leaves the port's terminal as it was.
void imposta_porta(simbolo& s, int n, const std::string& tipo, int numero) {
    switch (n) {
    case 1: s.set_porta_tipo_1(tipo), s.set_porta_numero_1(numero); return;
    case 2: s.set_porta_tipo_2(tipo), s.set_porta_numero_2(numero); return;
    case 3: s.set_porta_tipo_3(tipo), s.set_porta_numero_3(numero); return;
    case 4: s.set_porta_tipo_4(tipo), s.set_porta_numero_4(numero); return;
    case 5: s.set_porta_tipo_5(tipo), s.set_porta_numero_5(numero); return;
    default: return;
    }
}

// Writes kind and number through the four-argument form, then the terminal. For n outside 1 to 5,
// none of the three is written.
void imposta_porta(simbolo& s, int n, const std::string& tipo, int numero, const std::string& terminale) {
    imposta_porta(s, n, tipo, numero);
    switch (n) {
    case 1: s.set_porta_terminale_1(terminale); return;
    case 2: s.set_porta_terminale_2(terminale); return;
    case 3: s.set_porta_terminale_3(terminale); return;
    case 4: s.set_porta_terminale_4(terminale); return;
    case 5: s.set_porta_terminale_5(terminale); return;
    default: return;
    }
}
