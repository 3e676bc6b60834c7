#pragma once
// The pictures of the robot dialogs: a robot of the layout the picture names, built by the robot
// builders and drawn by the robot painter in the oblique view, and the arrows of the fixed-base
// chooser. The cell being edited is put back whole after each picture.
#include <QImage>
#include <optional>
#include <string>

// A cartesian layout ("ori_sin_dav_A" ... "inc_die_des_B_2"), a cylindrical one ("sin_A" ...
// "die_B") or an arrow ("destra", "sinistra", "sopra", "sotto") in the given size; nothing for
// any other name.
std::optional<QImage> figura_robot(const std::string& nome, int larghezza, int altezza);
