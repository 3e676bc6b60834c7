#pragma once
// Name and limit-switch labels of the elements kept in `cilindro` records, with the terminal
// marks, lamp colour codes, solenoid signs and remaining times of the electric ones.
void disegna_etichette_cilindri();
