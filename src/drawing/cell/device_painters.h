#pragma once
// Where the painters of the cell's devices plug into the 3D scene: each is handed the slot of its
// device (or robot). A painter not set draws nothing, so its entries are passed over; a test can
// put its own in place of one.
#include "drawing/cell/feeder_station_painters.h"
#include "drawing/cell/linear_conveyor_painter.h"
#include "drawing/cell/robot_painter.h"
#include "drawing/cell/rotary_table_painters.h"

using PainterDispositivo = void (*)(int slot);

struct PainterCella {
    PainterDispositivo trasportatore_lineare =
        disegna_trasportatore_lineare_3d; // slot in trasportatori_lineari
    PainterDispositivo trasportatore_rotativo =
        disegna_trasportatore_rotativo_3d;                     // slot in trasportatori_rotativi
    PainterDispositivo alimentatore = disegna_alimentatore_3d; // slot in alimentatori
    PainterDispositivo scaricatore = disegna_scaricatore_3d;   // slot in scaricatori
    PainterDispositivo robot = disegna_robot_3d;               // slot in elenco_robot
    void (*nastro)() = disegna_nastro_trasportatore; // the belt marks of the conveyor body being drawn
};
PainterCella& painter_cella();
