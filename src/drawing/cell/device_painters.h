#pragma once
// Where the painters of the cell's devices plug into the 3D scene: each is handed the slot of its
// device (or robot). A painter not set yet draws nothing, so its entries are passed over.
using PainterDispositivo = void (*)(int slot);

struct PainterCella {
    PainterDispositivo trasportatore_lineare = nullptr;  // slot in trasportatori_lineari
    PainterDispositivo trasportatore_rotativo = nullptr; // slot in trasportatori_rotativi
    PainterDispositivo alimentatore = nullptr;           // slot in alimentatori
    PainterDispositivo scaricatore = nullptr;            // slot in scaricatori
    PainterDispositivo robot = nullptr;                  // slot in elenco_robot
    void (*nastro)() = nullptr;                          // the belt marks of the conveyor body being drawn
};
PainterCella& painter_cella();
