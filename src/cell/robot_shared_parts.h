#pragma once
// The two parts both robot kinds build alike: the rotating wrist plate under the wrist and the
// gripper jaws under the wedge.
#include <string>

#include "cell/robot_geometry.h"

// The rotating wrist: an octagonal plate 4 grid steps thick whose sides lie 2 steps from its
// centre, hanging from the middle of the lower face of the wrist box in slot `polso`. It records
// itself in the wrist's tables (entry 8) and in the robot. `figlio_al_posto_1` also lists the
// wedge as the plate's first place. Returns the plate's slot, 0 when none is free or `polso` is
// not a slot (nothing written).
int costruisci_polso_rotante(int robot, const std::string& nome, const std::string& nome_madre,
                             const std::string& nome_figlio, int polso, bool polso_mobile, bool polso_ora,
                             const std::string& attuatore, bool figlio_al_posto_1);

// The wrist: a box 7 x 7 x 1 grid steps laid out as `b` under the arm's far end, with its corner
// tags; the robot records it as its wrist. Returns its slot, 0 when no box is free.
int costruisci_polso_fisso(int robot, const std::string& nome, const scatola& b, const char* vertice,
                           const char* faccia, bool anche_tipo);

// The wedge 2 grid steps thick under the rotating wrist plate in slot `polso_r`, centred on it,
// 7 steps along x and 4 along y with gripper position A (the other way round with B), listing the
// two jaws it carries. Returns its slot, 0 when the plate is not a slot or no box is free.
int costruisci_zeppa(int robot, const std::string& nome, const std::string& nome_figlio,
                     const std::string& nome_figlio_2, int polso_r, bool pinze_A, bool anche_tipo);

// A jaw is one box one grid step thick along its stroke axis, four steps wide and high. Where it
// hangs and which way it moves, by jaw and configuration.
struct riga_pinza {
    int vertice;        // the wedge's bottom vertex (13 to 16) at a corner of the jaw's top face
    bool x_verso_meno;  // the jaw extends from it towards smaller x, else larger
    bool y_verso_piu;   // towards larger y, else smaller
    const char* faccia; // stored corner tags
    const char* vertice_1;
    const char* verso; // "positivo" or "negativo" along the stroke axis
};

// Builds jaw `numero` (1 or 2) of robot `robot` under the wedge in `zeppa`; 0 when the wedge is
// not a slot or no box is free (nothing written), else the jaw's slot.
int costruisci_pinza(int robot, int numero, const std::string& nome, int zeppa, bool pinze_A,
                     const riga_pinza& riga, const std::string& attuatore, bool anche_tipo);
