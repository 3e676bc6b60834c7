#pragma once
// What the robot dialogs hand to their OK, apart from the widgets: the entries as the controls
// leave them, the checks that refuse them with a message number, the record, and the whole OK.
// Texts are as typed; every text is trimmed (blanks and control characters) before it is
// checked, and the trimmed text is what is stored.
#include <array>
#include <string>

#include "cell/robot_builders.h"

// The positive- and negative-stroke actuator names of the five axes, by asse_robot.
struct AttuatoriRobot {
    std::array<std::string, numero_assi> pos, neg;
};

struct VociRobotCartesiano : opzioni_robot_cartesiano {
    std::string nome, colore;
    std::string corsa_base = "3", dim_braccio = "3", corsa_braccio = "3"; // modules
    AttuatoriRobot attuatori;
};

struct VociRobotCilindrico : opzioni_robot_cilindrico {
    std::string nome, colore;
    std::string lun_braccio = "3", corsa_braccio = "2"; // modules
    AttuatoriRobot attuatori;
};

// The number in a text of digits, as the checks read it (past 9999 it stays 9999); 0 for a text
// that is not all digits.
int moduli_robot(const std::string& cifre);

// The number of the first message that refuses the entries, in the dialog's order; 0 when all
// pass. A full robot array (950) or part arrays (951) are refused last, before anything is written.
int esito_robot_cartesiano(const VociRobotCartesiano& v);
int esito_robot_cilindrico(const VociRobotCilindrico& v);

// Writes the record into the first free slot of `elenco_robot` and returns it (0 when none is
// free: nothing written). The entries must have passed the checks.
int registra_robot_cartesiano(const VociRobotCartesiano& v);
int registra_robot_cilindrico(const VociRobotCilindrico& v);

// What the builders read of the entries.
scelte_robot_cartesiano scelte_di(const VociRobotCartesiano& v);
scelte_robot_cilindrico scelte_di(const VociRobotCilindrico& v);

// The OK after the switch to the 3D view: the checks (a refusal is shown and nothing changes),
// then one undo snapshot, the record, the parts, the robot parked off the plan and handed to the
// selection frame to be placed. Returns the robot's slot, 0 when refused.
int crea_robot_cartesiano(const VociRobotCartesiano& v);
int crea_robot_cilindrico(const VociRobotCilindrico& v);

// What the cartesian robot edit dialog hands to its OK. An empty text keeps what the robot has.
struct VociModificaCartesiano : opzioni_robot_cartesiano {
    std::string nome, colore;
    std::string corsa_base, lunghezza_braccio, corsa_braccio; // modules
    std::array<std::string, numero_assi> attuatori;           // positive stroke, by asse_robot
    bool elimina = false;                                     // uninstall the robot instead
};

// The rules both robot editors check alike. One axis as an edit leaves it: the actuator it has,
// the one typed, and whether the axis moves after the edit.
struct AsseInModifica {
    std::string attuale, nuovo;
    bool mobile = true;
};
using AssiInModifica = std::array<AsseInModifica, numero_assi>;
// A new name that differs from the robot's own (both trimmed): forbidden and control characters,
// then every element and cell device that holds it. An empty or unchanged name passes.
int esito_nome_in_modifica(const std::string& nuovo, const std::string& attuale);
// Axis k's new actuator, when it moves and the name typed differs from its own: what the lines
// cannot keep ("," ";" and control characters; a "." or "*" passes, as in a cylinder's name),
// then a feeder, a conveyor, another robot or an axis of this robot that keeps it (one that turns
// fixed or takes a new actuator in the same edit gives it up) refuse it with the axis' message,
// 736 to 740.
int esito_attuatore_in_modifica(int robot, const AssiInModifica& assi, asse_robot k);
// The five actuators the edit leaves, a fixed axis none: two equal names refuse with 732.
int esito_attuatori_diversi_in_modifica(const AssiInModifica& assi);
// A stored length or stroke in whole modules at the current grid step.
int moduli_memorizzati(int pixel);

// The edit's checks in the dialog's order against robot slot `robot`; 0 when all pass.
int esito_modifica_cartesiano(int robot, const VociModificaCartesiano& v);
// What the rebuild reads of the entries: lengths typed, actuators trimmed.
scelte_robot_cartesiano scelte_di(const VociModificaCartesiano& v);
// The record of robot slot `robot` after an accepted edit.
void registra_modifica_cartesiano(int robot, const VociModificaCartesiano& v);
// The edit dialog's OK: the robot uninstalled, or the checks (a refusal is shown and nothing
// changes), then one undo snapshot, the record and the nine parts rebuilt in place. False when
// refused or when the slot holds no cartesian robot.
bool conferma_modifica_cartesiano(int robot, const VociModificaCartesiano& v);

// What the cylindrical robot edit dialog hands to its OK. An empty text keeps what the robot has.
// A side none of the choices holds (lato_braccio "") keeps the robot's.
struct VociModificaCilindrico : opzioni_robot_cilindrico {
    std::string nome, colore;
    std::string lunghezza_braccio, corsa_braccio;   // modules
    std::array<std::string, numero_assi> attuatori; // positive stroke, by asse_robot
    bool elimina = false;                           // uninstall the robot instead
};

// The edit's checks in the dialog's order against robot slot `robot`; 0 when all pass.
int esito_modifica_cilindrico(int robot, const VociModificaCilindrico& v);
// The record of robot slot `robot` after an accepted edit.
void registra_modifica_cilindrico(int robot, const VociModificaCilindrico& v);
// What the rebuild reads once the record is written: the choices, the lengths typed, and the
// actuators the robot now has.
scelte_robot_cilindrico scelte_di(int robot, const VociModificaCilindrico& v);
// The edit dialog's OK: the robot uninstalled, or the checks (a refusal is shown and nothing
// changes), then one undo snapshot, the record and the eight parts rebuilt where the robot stands.
// False when refused or when the slot holds no cylindrical robot.
bool conferma_modifica_cilindrico(int robot, const VociModificaCilindrico& v);

// Message numbers of this family that the catalogue holds for robots only.
constexpr int msg_robot_esauriti = 950; // every robot place is in use
constexpr int msg_parti_esaurite = 951; // the part or plate places a robot needs are not free
