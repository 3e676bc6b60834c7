#pragma once
// One corner of a plate turning under its own drive: the step is applied with the sign that the
// direction of the turning line, the plate's orientation (its two outlines' first points) and,
// for a line in a plane x = const, its form code and carrying memory call for.
#include <string>

#include "model/punto.h"

// The signed angle the last call of ruota_punto_piastra applied.
extern double angolo_piastra_applicato;

// P turned by theta (or -theta) about the line a-b. r3 and r4 are point 0 of the plate's two
// outlines, codice its form code ("C1" wrist, "C2" base), p4 and p5 its own axis points,
// trascinata and punto_trascinamento its carrying memory (carried once, and a point of the last
// carrying line). The plate's axis tag and the second carrying point are passed but not used.
punto ruota_punto_piastra(punto r3, punto r4, const std::string& asse, punto p, double theta, punto a,
                          punto b, const std::string& codice, punto p4, punto p5, bool trascinata,
                          punto punto_trascinamento, punto secondo_punto_trascinamento);
