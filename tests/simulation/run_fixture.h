#pragma once
// Runs a fixture circuit the way a run does: its first tick's link steps, then ticks.
#include <string>

#include "model/store.h"

// Loads tests/fixtures/<name>, starts the step counters as at program start and prepares a run.
// False when the document was refused.
bool avvia_circuito(const std::string& name);
// n running ticks: pass and step counters.
void esegui_tick(int n = 1);

// The first element of a kind with that name (0 when none).
int valvola_di(const std::string& nome, int dopo = 0);
int cilindro_di(const std::string& nome, int dopo = 0);
