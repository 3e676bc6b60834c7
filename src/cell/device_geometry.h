#pragma once
// The bodies and tables of the cell's transport devices: a linear conveyor, a feeder and an
// unloading station stand for a box in `cilindri_3d`, a rotary conveyor for an octagonal table in
// `piastre`. Sizes are pixels at the current grid step; the callers pick the slots (free ones, the
// record's own) and range-check them. Nothing here redraws or orders the scene.
#include <string>

#include "model/cilindro3d.h"
#include "model/piastra.h"

// Where a new device waits off the plan until it is placed.
constexpr int parcheggio_cella = -300;

// The first free slot of a device array, 0 when every one is in use: a slot without a name that
// holds no body (a rotary conveyor's: without a name).
int alimentatore_libero();
int scaricatore_libero();
int trasportatore_lineare_libero();
int trasportatore_rotativo_libero();

// Rebuilds box part `parte` with its extents unchanged standing on the floor with its reference
// corner (P13, least x and greatest y) at (x, y): P9 to P16 and `punto_riferimento`; everything
// else stays. A slot outside the array changes nothing.
void sposta_parte_cilindro3d(int parte, int x, int y);

// Table `k` rebuilt as a regular octagonal prism of its apothem (`dimensione_1`) and height
// (`dimensione_2`) standing on the floor around (x, y): both outlines (corner i of the top,
// `contorno_3`, and of the foot, `contorno_4`, at the bearing 22.5 + 45 i degrees from +y towards
// +x), the position, the axis from `punto_4` up to `punto_5`, and the reference data. Its owner, tags and values stay. Only tables of one module
// ("uno") or two ("due") are placed; any other table, or a slot outside the array, is left as it
// is.
void costruisci_trasportatore_rotativo_3d(int k, int x, int y);

// The body of a new linear conveyor named `nome` in slot `j` of its array: `moduli` modules long
// along x (`lungo_x`) or y, driven by `attuatore`, built at the origin of the plan.
void costruisci_corpo_trasportatore(cilindro3D& c, const std::string& nome, int j, int moduli, bool lungo_x,
                                    const std::string& attuatore);
// The body of a new feeder ("alimentatore") or unloading station ("scarico") named `nome` in slot
// `slot` of its array: a box one module square, built at the origin of the plan.
void costruisci_corpo_dispositivo(cilindro3D& c, const std::string& nome, const std::string& tipo, int slot);
// The table of a new one-module rotary conveyor named `nome` in slot `j` of its array, at
// position `senso` ("A" to "D") turning `rotazione`, driven by `attuatore`; its outline is built
// by the placement.
void prepara_tavola_trasportatore(piastra& p, const std::string& nome, int j, const std::string& senso,
                                  const std::string& rotazione, const std::string& attuatore);
