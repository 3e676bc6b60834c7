#pragma once
// The whole-sheet redraw: clears the sheet picture and calls the painter of every element family.
void ridisegna_circuito();
