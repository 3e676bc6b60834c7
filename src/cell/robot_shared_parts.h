#pragma once
// The parts both robot kinds build alike: the wrist box under the arm, the rotating wrist plate
// under the wrist, the wedge under the plate and the gripper jaws under the wedge. Each comes as
// the layout of the part in a given record and as the builder of the part in its slot, which a
// new robot takes with prendi_parte or prendi_piastra.
#include <initializer_list>
#include <string>

#include "cell/robot_geometry.h"
#include "model/robot.h"

// A free slot for a new part, reset to the record's defaults and taken by its name: a box whose
// name is empty (and its kind too, when `anche_tipo`), a plate whose numero_moduli is empty. 0
// when none is free.
int prendi_parte(bool anche_tipo, const std::string& nome);
int prendi_piastra(const std::string& nome);
// The parts of a new robot in the chain's order: where the robot records each one's slot, its
// name, and whether it is a plate. Each takes a free slot, recorded in the robot; false when one
// finds none (the slots taken so far stay).
struct parte_nuova {
    void (robot::*registra)(const int&);
    const std::string& nome;
    bool piastra = false;
};
bool prendi_parti(robot& r, bool anche_tipo, std::initializer_list<parte_nuova> parti);

// The rotating wrist: an octagonal plate 4 grid steps thick whose sides lie 2 steps from its
// centre, hanging from the middle of the lower face of the wrist box `polso`. It names the wrist
// it hangs from and the part hanging from it (`figlio_al_posto_1` also lists that part as the
// plate's first place, the others empty) and records itself in the wrist's tables (entry 8). The
// plate turns a quarter turn and starts at rest; a fixed wrist has no actuator and no sense.
void disponi_polso_rotante(piastra& pl, cilindro3D& polso, const std::string& nome,
                           const std::string& nome_madre, const std::string& nome_figlio, bool polso_mobile,
                           bool polso_ora, const std::string& attuatore, bool figlio_al_posto_1);
// The same plate in slot `k` of the plates, under the wrist in box slot `polso`.
void costruisci_polso_rotante(int k, int polso, const std::string& nome, const std::string& nome_madre,
                              const std::string& nome_figlio, bool polso_mobile, bool polso_ora,
                              const std::string& attuatore, bool figlio_al_posto_1);

// The wrist: a box 7 x 7 x 1 grid steps laid out as `b` under the arm's far end, with its corner
// tags.
void disponi_polso_fisso(cilindro3D& c, const std::string& nome, const scatola& b, const char* vertice,
                         const char* faccia);

// The wedge 2 grid steps thick under the rotating wrist plate `pl`, centred on it, 7 steps along x
// and 4 along y with gripper position A (the other way round with B), listing the two jaws it
// carries.
void disponi_zeppa(cilindro3D& c, const std::string& nome, const std::string& nome_figlio,
                   const std::string& nome_figlio_2, const piastra& pl, bool pinze_A);
// The same wedge in box slot `k`, under the plate in slot `polso_r`.
void costruisci_zeppa(int k, int polso_r, const std::string& nome, const std::string& nome_figlio,
                      const std::string& nome_figlio_2, bool pinze_A);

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

// The corner tags of the arm and the wrist, by the side the arm points to: "sin" (-x), "des" (+x),
// "dav" (+y) or "die" (-y). A cartesian robot's arm points by its base axis and arm side.
struct tag_braccio {
    const char *faccia_braccio, *vertice_braccio, *faccia_polso, *vertice_polso;
};
tag_braccio tag_braccio_di(const std::string& lato);
// The row of jaw `numero` (1 or 2) by the arm's side and the gripper position, as a cylindrical
// robot hangs it; a cartesian robot hangs jaw 1 of gripper A with its base along Y at corner
// "P1" of the wedge, whatever its arm side.
riga_pinza riga_pinza_di(int numero, const std::string& lato, bool pinze_A);

// What every builder of both kinds reads: whether a slot lies inside its array, the robot's
// record, a box part, and the module (7 grid steps).
namespace parti_robot {
bool nel_campo(int slot, int limite);
::robot& record(int robot);
cilindro3D& parte(int k);
double modulo();
} // namespace parti_robot

// Jaw `c` hung from `zeppa` by `riga`, driven by `attuatore` (an empty name keeps the jaw's).
void disponi_pinza(cilindro3D& c, const std::string& nome, const cilindro3D& zeppa, bool pinze_A,
                   const riga_pinza& riga, const std::string& attuatore);
// Jaw `numero` (1 or 2) of robot `robot` in box slot `k`, under the wedge in slot `zeppa`, with
// its electric drive, its stroke and its gripper position.
void costruisci_pinza(int robot, int k, int numero, int zeppa, const std::string& nome, bool pinze_A,
                      const riga_pinza& riga, const std::string& attuatore);
