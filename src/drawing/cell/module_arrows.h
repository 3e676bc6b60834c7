#pragma once
// The arrowheads that show which way a rotary table turns, drawn on one quarter module of the
// table and stepping along it while the table turns. Each routine draws one quarter in one sense:
// open chevrons (move to the arm on the `punto_a` side, line to the tip, line to the other arm)
// on the quarter ring of radii 2, 3.5 and 5 grid steps, at 12-degree steps up to 84 degrees, in
// the canvas's current pen; they set no colour and change nothing stored.
//
// In the top view ("z_men") the three reference points are screen points and the anchor is not
// read. In every other view they are plan points the routine projects (and zooms) itself, and
// the figure is placed by the anchor, passed y first.
//
// Display: with `senza_attesa` (the drive makes its stroke in one tick) three fixed arrowheads,
// chosen by `posizione` 0 or 7; otherwise a single arrowhead chosen by `fase` 0 to 7, the steps
// made into the table's turn. Other values draw nothing.
#include <string>

#include "model/punto.h"

// One routine draws every quarter and sense, chosen by `membro` from one table:
//   1  the quarter from the right of the centre to below it, counter-clockwise;
//   2  from the left of the centre to below it, clockwise;
//   3  from the left of the centre to below it, counter-clockwise;
//   4  from the right of the centre to above it, counter-clockwise; in the top view `codice_tavola`
//      "due_B" lifts the points by 7 grid steps;
//   5  from the right of the centre to below it, clockwise; in the top view "due_D" lifts the
//      points by 7 grid steps and "due_B" lowers them by 3;
//   6  from the right of the centre to above it, clockwise;
//   7  from the left of the centre to above it (the module in position "A"), counter-clockwise;
//   8  the same quarter, clockwise.
// `codice_tavola` ("uno", "due_B", "due_C", "due_D") names the table and module that call; only
// members 4 and 5 read it. Another number draws nothing.
void disegna_frecce_modulo(int membro, punto punto_a, punto punto_b, punto punto_c, double y_riferimento,
                           double x_riferimento, const std::string& codice_tavola, int fase,
                           bool senza_attesa, int posizione);
