#pragma once
// Footprints of the work cell's devices on the plan (the 3D view seen from above): a corner and a
// width and height, from which a drag of the device starts. A footprint whose device refers to a
// part or plate slot outside its array is not computed.
#include <optional>
#include <string>

#include "model/punto.h"

struct IngombroPiano {
    punto angolo; // x and y carry the corner
    int larghezza = 0;
    int altezza = 0;
};

std::optional<IngombroPiano> ingombro_trasportatore_rotativo(int t);
std::optional<IngombroPiano> ingombro_trasportatore_lineare(int t);
std::optional<IngombroPiano> ingombro_alimentatore(int a);
std::optional<IngombroPiano> ingombro_scaricatore(int a);
// `angolo` is the corner of the robot's footprint as the cartesian robot editor reports it.
std::optional<IngombroPiano> ingombro_robot_cartesiano_piano(int r, punto angolo);
std::optional<IngombroPiano> ingombro_robot_cilindrico(int r);

// The footprint of the device of the kind tag ("tra_rot", "tra_lin", "alimentatore", "scarico",
// "cartesiano", "cilindrico") in slot `slot`: what its frame surrounds, dragged or new.
std::optional<IngombroPiano> ingombro_dispositivo_piano(const std::string& tipo, int slot);

// Starts the drag of the device of the kind tag ("tra_rot", "tra_lin", "alimentatore", "scarico",
// "cartesiano", "cilindrico") held by a press at X, Y (paint-box pixels): lays the frame around
// its footprint and sets the drag reference.
void avvia_trascinamento_piano(const std::string& tipo, int slot, int X, int Y);
