#include "simulation/engine/symbol_fields.h"

namespace {
const std::string vuoto;
} // namespace

const std::string& tipo_collegamento(const simbolo& s, int n) {
    switch (n) {
    case 1: return s.get_collegamento_tipo_1();
    case 2: return s.get_collegamento_tipo_2();
    case 3: return s.get_collegamento_tipo_3();
    case 4: return s.get_collegamento_tipo_4();
    case 5: return s.get_collegamento_tipo_5();
    case 6: return s.get_collegamento_tipo_6();
    case 7: return s.get_collegamento_tipo_7();
    case 8: return s.get_collegamento_tipo_8();
    case 9: return s.get_collegamento_tipo_9();
    case 10: return s.get_collegamento_tipo_10();
    case 11: return s.get_collegamento_tipo_11();
    default: return vuoto;
    }
}

int numero_collegamento(const simbolo& s, int n) {
    switch (n) {
    case 1: return s.get_collegamento_numero_1();
    case 2: return s.get_collegamento_numero_2();
    case 3: return s.get_collegamento_numero_3();
    case 4: return s.get_collegamento_numero_4();
    case 5: return s.get_collegamento_numero_5();
    case 6: return s.get_collegamento_numero_6();
    case 7: return s.get_collegamento_numero_7();
    case 8: return s.get_collegamento_numero_8();
    case 9: return s.get_collegamento_numero_9();
    case 10: return s.get_collegamento_numero_10();
    case 11: return s.get_collegamento_numero_11();
    default: return 0;
    }
}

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

const std::string& tipo_porta(const simbolo& s, int n) {
    switch (n) {
    case 1: return s.get_porta_tipo_1();
    case 2: return s.get_porta_tipo_2();
    case 3: return s.get_porta_tipo_3();
    case 4: return s.get_porta_tipo_4();
    case 5: return s.get_porta_tipo_5();
    default: return vuoto;
    }
}

int numero_porta(const simbolo& s, int n) {
    switch (n) {
    case 1: return s.get_porta_numero_1();
    case 2: return s.get_porta_numero_2();
    case 3: return s.get_porta_numero_3();
    case 4: return s.get_porta_numero_4();
    case 5: return s.get_porta_numero_5();
    default: return 0;
    }
}

const std::string& terminale_porta(const simbolo& s, int n) {
    switch (n) {
    case 1: return s.get_porta_terminale_1();
    case 2: return s.get_porta_terminale_2();
    case 3: return s.get_porta_terminale_3();
    case 4: return s.get_porta_terminale_4();
    case 5: return s.get_porta_terminale_5();
    default: return vuoto;
    }
}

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
