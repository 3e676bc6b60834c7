#pragma once
// The numbered link and port slots of a symbol, reached by slot number.
#include <string>

#include "model/simbolo.h"

// Link slot n (1..11): a line on ports 1-5, a valve on ports 1-3 (6-8), an actuator (9-11).
const std::string& tipo_collegamento(const simbolo& s, int n);
int numero_collegamento(const simbolo& s, int n);
void imposta_collegamento(simbolo& s, int n, const std::string& tipo, int numero);

// Port slot n (1..5): the element lying on port n, its slot and its terminal.
const std::string& tipo_porta(const simbolo& s, int n);
int numero_porta(const simbolo& s, int n);
const std::string& terminale_porta(const simbolo& s, int n);
void imposta_porta(simbolo& s, int n, const std::string& tipo, int numero);
void imposta_porta(simbolo& s, int n, const std::string& tipo, int numero, const std::string& terminale);
