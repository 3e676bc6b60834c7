#pragma once
// The parts both robot kinds build alike: the wrist box under the arm, the rotating wrist plate
// under the wrist and the gripper jaws under the wedge. Each comes as the layout of a part in a
// given record (what creating and editing a robot share) and as the creation of a new part in
// the lowest free slot.
#include <string>

#include "cell/robot_geometry.h"

// The rotating wrist: an octagonal plate 4 grid steps thick whose sides lie 2 steps from its
// centre, hanging from the middle of the lower face of the wrist box `polso`. It names the wrist
// it hangs from and the part hanging from it (`figlio_al_posto_1` also lists that part as the
// plate's first place) and records itself in the wrist's tables (entry 8). The plate turns a
// quarter turn and starts at rest.
void disponi_polso_rotante(piastra& pl, cilindro3D& polso, const std::string& nome,
                           const std::string& nome_madre, const std::string& nome_figlio, bool polso_mobile,
                           bool polso_ora, const std::string& attuatore, bool figlio_al_posto_1);
// The same plate in a new slot, recorded in the robot. Returns the plate's slot, 0 when none is
// free or `polso` is not a slot (nothing written).
int costruisci_polso_rotante(int robot, const std::string& nome, const std::string& nome_madre,
                             const std::string& nome_figlio, int polso, bool polso_mobile, bool polso_ora,
                             const std::string& attuatore, bool figlio_al_posto_1);

// The wrist: a box 7 x 7 x 1 grid steps laid out as `b` under the arm's far end, with its corner
// tags.
void disponi_polso_fisso(cilindro3D& c, const std::string& nome, const scatola& b, const char* vertice,
                         const char* faccia);
// The same box in a new slot, recorded as the robot's wrist. Returns its slot, 0 when no box is
// free.
int costruisci_polso_fisso(int robot, const std::string& nome, const scatola& b, const char* vertice,
                           const char* faccia, bool anche_tipo);

// The wedge 2 grid steps thick under the rotating wrist plate `pl`, centred on it, 7 steps along x
// and 4 along y with gripper position A (the other way round with B), listing the two jaws it
// carries.
void disponi_zeppa(cilindro3D& c, const std::string& nome, const std::string& nome_figlio,
                   const std::string& nome_figlio_2, const piastra& pl, bool pinze_A);
// The same wedge in a new slot. Returns its slot, 0 when the plate is not a slot or no box is
// free.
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

// Jaw `c` hung from `zeppa` by `riga`, driven by `attuatore` (an empty name keeps the jaw's).
void disponi_pinza(cilindro3D& c, const std::string& nome, const cilindro3D& zeppa, bool pinze_A,
                   const riga_pinza& riga, const std::string& attuatore);
// Jaw slot `k` rebuilt in place under the wedge in slot `zeppa`, noting its gripper position; a
// slot outside its array changes nothing.
void ridisponi_pinza(int robot, int k, int zeppa, const std::string& nome, bool pinze_A,
                     const riga_pinza& riga, const std::string& attuatore);
// Builds jaw `numero` (1 or 2) of robot `robot` under the wedge in `zeppa`; 0 when the wedge is
// not a slot or no box is free (nothing written), else the jaw's slot.
int costruisci_pinza(int robot, int numero, const std::string& nome, int zeppa, bool pinze_A,
                     const riga_pinza& riga, const std::string& attuatore, bool anche_tipo);
