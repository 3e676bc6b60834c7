#pragma once
// The numbered link and port slots of a symbol, reached by slot number.
#include <string>

#include "model/simbolo.h"

// Defined here so that the symbol step of a run, which reads them many times a pass, inlines them.
inline const std::string vuoto_campo_simbolo;

// Link slot n (1..11): a line on ports 1-5, a valve on ports 1-3 (6-8), an actuator (9-11).
inline const std::string& tipo_collegamento(const simbolo& s, int n) {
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
    default: return vuoto_campo_simbolo;
    }
}

inline int numero_collegamento(const simbolo& s, int n) {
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

void imposta_collegamento(simbolo& s, int n, const std::string& tipo, int numero);

// Port slot n (1..5): the element lying on port n, its slot and its terminal.
inline const std::string& tipo_porta(const simbolo& s, int n) {
    switch (n) {
    case 1: return s.get_porta_tipo_1();
    case 2: return s.get_porta_tipo_2();
    case 3: return s.get_porta_tipo_3();
    case 4: return s.get_porta_tipo_4();
    case 5: return s.get_porta_tipo_5();
    default: return vuoto_campo_simbolo;
    }
}

inline int numero_porta(const simbolo& s, int n) {
    switch (n) {
    case 1: return s.get_porta_numero_1();
    case 2: return s.get_porta_numero_2();
    case 3: return s.get_porta_numero_3();
    case 4: return s.get_porta_numero_4();
    case 5: return s.get_porta_numero_5();
    default: return 0;
    }
}

inline const std::string& terminale_porta(const simbolo& s, int n) {
    switch (n) {
    case 1: return s.get_porta_terminale_1();
    case 2: return s.get_porta_terminale_2();
    case 3: return s.get_porta_terminale_3();
    case 4: return s.get_porta_terminale_4();
    case 5: return s.get_porta_terminale_5();
    default: return vuoto_campo_simbolo;
    }
}

void imposta_porta(simbolo& s, int n, const std::string& tipo, int numero);
void imposta_porta(simbolo& s, int n, const std::string& tipo, int numero, const std::string& terminale);
