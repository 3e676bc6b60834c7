#pragma once
// What the two new-robot dialogs hand to their OK, apart from the widgets: the entries as the
// controls leave them, the checks that refuse them with a message number, the record, and the
// whole OK. Texts are as typed; every text is trimmed (blanks and control characters) before it
// is checked, and the trimmed text is what is stored.
#include <array>
#include <string>

#include "cell/robot_builders.h"

// The positive- and negative-stroke actuator names of the five axes, by asse_robot.
struct AttuatoriRobot {
    std::array<std::string, numero_assi> pos, neg;
};

struct VociRobotCartesiano {
    std::string nome, colore;
    bool base_X = true, monte_sin_dav = true, braccio_ava_sin = true, pinze_A = true;
    bool base_mobile = true, braccio_mobile = true, polso_mobile = true, polso_ora = true;
    std::string corsa_base = "3", dim_braccio = "3", corsa_braccio = "3"; // modules
    AttuatoriRobot attuatori;
};

struct VociRobotCilindrico {
    std::string nome, colore;
    std::string lato_braccio = "sin"; // the selected one of "sin", "des", "dav", "die"; "" when none
    bool pinze_A = true;
    bool rota_oraria = true, corsa_90 = true;
    bool braccio_mobile = true, polso_mobile = true, polso_ora = true;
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

// Message numbers of this family that the catalogue holds for robots only.
constexpr int msg_robot_esauriti = 950; // every robot place is in use
constexpr int msg_parti_esaurite = 951; // the part or plate places a robot needs are not free
