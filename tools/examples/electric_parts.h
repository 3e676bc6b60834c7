#pragma once
// The pieces of an electropneumatic drawing that the relay examples and the work cells share.
#include <string>

#include "sheet_builder.h"

// A double-acting cylinder with its limit switches a0 (in) and a1 (out).
VociNuovoCilindro electric_cylinder(const std::string& nome, const std::string& a0, const std::string& a1);
// A 5/2 solenoid valve: solenoid `piu` on the left; `meno` on the right, or a spring when empty.
SceltaNuovaValvola solenoid_valve(const std::string& nome, const std::string& piu, const std::string& meno);
// The cylinder at `at` with its solenoid valve `valvola` below it, piped and fed; its slot.
int solenoid_cylinder(Sheet& f, P at, const std::string& valvola, const VociNuovoCilindro& c,
                      const std::string& piu, const std::string& meno = "");
// What to do and what to watch, in English and in Italian, under the drawing.
void electric_texts(Sheet& f, const std::string& english, const std::string& italiano);
