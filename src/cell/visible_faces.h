#pragma once
// Which faces of a box part and of a plate turn towards the observer, and where the corners of
// the box last projected lie on the screen.
#include <array>
#include <string>

#include "model/cilindro3d.h"
#include "model/piastra.h"

// The screen corners (x, y) of the box projected last: entry i is corner P(9 + i).
struct AngoloProiettato {
    double x = 0, y = 0;
};
extern std::array<AngoloProiettato, 8> angoli_proiettati;

// The four corners of a face ("A" to "F") in drawing order, as entries of angoli_proiettati;
// nothing (all -1) for another letter.
std::array<int, 4> angoli_faccia(char faccia);

// Projects P9 to P16 into angoli_proiettati and returns the visible faces in drawing order: one
// of each opposite pair (A/D, B/F, C/E), the nearer to the observer; a pair at equal distance
// gives neither.
std::string facce_visibili_cilindro_3d(const cilindro3D& parte);

// What of a plate the observer sees: the nearer cap (3 for contorno_3, 4 for contorno_4, 0 when
// both are as near) and, of each pair of opposite side faces, the nearer one (the lower number on
// a tie), in drawing order. Side face k joins corners k and k + 1 of both outlines.
struct FaccePiastra {
    int coperchio = 0;
    std::array<int, punti_contorno / 2> lati{};
};
FaccePiastra facce_visibili_piastra(const piastra& p);
