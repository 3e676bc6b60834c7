#pragma once
// A clean store at zoom level 3 (grid step 8) for the engine tests, fixture loading, and the
// marked points as a sorted list of grid points.
#include <set>
#include <string>
#include <utility>

using punto_griglia = std::pair<int, int>;

void motore_pulito();
// Loads tests/fixtures/<name> as a document; false when the reader refused it.
bool carica_fixture(const std::string& name);
std::set<punto_griglia> punti_segnati();
