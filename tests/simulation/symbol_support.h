#pragma once
// Small builders for the symbol tests: symbols, lines, junctions and sources at grid points.
#include <string>

#include "model/store.h"

simbolo& simbolo_in(int s, const std::string& tipo, const std::string& orientamento, int x, int y);
void linea_tra(int l, int x1, int y1, int x2, int y2);
void giunzione_a(int g, int x, int y);
void sorgente_a(int k, int x, int y);
