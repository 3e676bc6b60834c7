#pragma once
// What the robot part builders and updaters share: boxes laid out corner by corner, the octagonal
// outline of a plate, and the free slots of the part arrays.
#include <string>

#include "cell/cell_numbers.h"
#include "model/cilindro3d.h"
#include "model/piastra.h"

// An axis-aligned box, pixels of the plan: x0 <= x <= x1, y0 <= y <= y1, z0 <= z <= z1.
struct scatola {
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0, z0 = 0, z1 = 0;
};

// Corner k (1 to 8) of a box part, its vertex P(8 + k): 1 to 4 round the top face from (x0, y1)
// through (x0, y0), (x1, y0) and (x1, y1); 5 to 8 under them.
punto angolo(const cilindro3D& c, int k);
// Stores the box as vertices P9 to P16 in that order; P1 to P8 stay.
void metti_scatola(cilindro3D& c, const scatola& s);
// The box that vertices P9 to P16 span.
scatola scatola_di(const cilindro3D& c);

// Points 0 to 7 of both outlines of an octagonal plate about (xc, yc) whose sides lie `apotema`
// from the centre: point i at the angle pi/8 + i*pi/4 from +y towards +x, the upper outline at
// z_sopra, the lower at z_sotto.
void metti_contorno_ottagono(piastra& p, double xc, double yc, double apotema, double z_sopra,
                             double z_sotto);
// The apothem as a plate stores it: read back from the outline's radius.
double apotema_memorizzato(double apotema);
// A rotation stroke in radians as the plates store it.
double corsa_in_radianti(int gradi);

// The first free slot from 1, or 0 when there is none: a box whose name is empty (and its kind
// too, when `anche_tipo`), a plate whose numero_moduli is empty.
int parte_libera(bool anche_tipo);
int piastra_libera();
// True when `scatole` boxes and `piastre_chieste` plates are free under the same rules.
bool posto_per_parti(int scatole, int piastre_chieste, bool anche_tipo);

// Slot k taken for a new part: whatever a former part left there is gone.
cilindro3D& nuova_parte(int k);
piastra& nuova_piastra(int k);

// The two face descriptors every part stores (the cell's lines keep them): a face tag, the plane
// "XY", two coordinates 99999 and a corner tag, which is left alone when null.
void primo_descrittore(cilindro3D& c, const char* piano, const char* vertice);
void secondo_descrittore(cilindro3D& c, const char* piano, const char* faccia);
// A plate's axis tag is "z" or "Z".
bool asse_z(const std::string& asse);
