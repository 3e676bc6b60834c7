#pragma once
// The parts of a robot: a cartesian robot's fixed base, carriage, column, arm, wrist, rotating
// wrist plate, wedge and two jaws; a cylindrical robot's base plate, pillar, arm, wrist, rotating
// wrist plate, wedge and two jaws. Each part sits on the part that carries it and names the parts
// that move with it. Sizes are pixels at the current grid step (a module is 7 steps).
//
// One builder per part serves creation and edit alike: given the part's slot and the slot of the
// part it hangs on (built just before), it lays the part out and writes every field the part
// stores. Creating a robot first takes a free slot for each part (the robot records them); an
// edit uses the slots the robot has. Both run the same chain; the edit then sets the robot down
// where its base stands as the placement sets a new one down (robot_updaters.h), so that a robot
// edited to the settings it was made with is the robot it was. A slot outside its array changes
// nothing.
#include <array>
#include <optional>
#include <string>

// The axes of a robot in the order its dialogs, records and checks list them.
enum asse_robot { asse_base, asse_montante, asse_braccio, asse_polso, asse_pinze, numero_assi };

// The options of a cartesian robot's layout and axes, as its dialogs offer them.
struct opzioni_robot_cartesiano {
    bool base_X = true;          // else along Y
    bool monte_sin_dav = true;   // the column left/ahead, else right/behind
    bool braccio_ava_sin = true; // the arm's positive stroke ahead/left, else behind/right
    bool pinze_A = true;
    bool base_mobile = true; // else fixed
    bool braccio_mobile = true;
    bool polso_mobile = true;
    bool polso_ora = true; // the wrist's positive rotation clockwise
};

// What a cartesian robot's dialog hands to its builders. Texts are trimmed; numbers are modules
// the dialog has accepted. An edit leaves out what the user did not type: a length or stroke
// without a value keeps what the robot has, an empty actuator keeps the part's actuator.
struct scelte_robot_cartesiano : opzioni_robot_cartesiano {
    std::optional<int> moduli_base = 1;             // the base's length (one module for a fixed base)
    std::optional<int> moduli_braccio = 3;          // the arm's length
    std::optional<int> moduli_corsa_braccio = 0;    // the arm's stroke (0 for a fixed arm)
    std::array<std::string, numero_assi> attuatori; // positive stroke, by asse_robot
};

// The options of a cylindrical robot's layout and axes, as its dialogs offer them.
struct opzioni_robot_cilindrico {
    std::string lato_braccio = "sin"; // where the arm points: "sin" -x, "des" +x, "dav" +y, "die" -y
    bool pinze_A = true;
    bool rota_oraria = true; // the base's positive rotation clockwise
    bool corsa_90 = true;    // the base turns 90 degrees, else 180
    bool braccio_mobile = true;
    bool polso_mobile = true;
    bool polso_ora = true;
};

// What a cylindrical robot's dialog hands to its builders. An edit leaves out the length and
// the stroke the user did not type: the arm keeps the length its robot records and the stroke it
// has. The edit hands every actuator the robot keeps (a fixed axis none); creation, the ones typed.
struct scelte_robot_cilindrico : opzioni_robot_cilindrico {
    std::optional<int> moduli_braccio = 3;
    std::optional<int> moduli_corsa_braccio = 2;
    std::array<std::string, numero_assi> attuatori;
};
// The names of a robot's parts after its stored name: suffixes for a cartesian robot
// (N + "_base_f" ...), prefixes for a cylindrical one ("base_" + N ...).
struct nomi_parti_cartesiano {
    std::string base_f, base_p, montante, braccio, polso_p, polso_r, zepp, pinza_1, pinza_2;
};
struct nomi_parti_cilindrico {
    std::string base, pilastro, braccio, polso_p, polso_r, zeppa, pinza_1, pinza_2;
};
nomi_parti_cartesiano nomi_cartesiano(const std::string& nome_robot);
nomi_parti_cilindrico nomi_cilindrico(const std::string& nome_robot);

// Whether the part arrays hold what a robot of each kind needs: eight boxes and a plate, six
// boxes (name and kind empty) and two plates.
bool posto_per_robot_cartesiano();
bool posto_per_robot_cilindrico();

// The cartesian builders in the chain's order. The fixed base is laid from its reference point
// (the anchor corner the placement keeps), each other part on the part it hangs on. The base's and
// the arm's length come from the settings or else from the robot's record.
void costruisci_base_f_cartesiano(int robot, int parte, const std::string& nome,
                                  const scelte_robot_cartesiano& s);
void costruisci_base_p_cartesiano(int robot, int parte, int parte_madre, const std::string& nome_figlio,
                                  const std::string& nome, const scelte_robot_cartesiano& s);
void costruisci_montante_cartesiano(int robot, int parte, int parte_madre, const std::string& nome_figlio,
                                    const std::string& nome, const scelte_robot_cartesiano& s);
void costruisci_braccio_cartesiano(int robot, int parte, int parte_madre, const std::string& nome_figlio,
                                   const std::string& nome, const scelte_robot_cartesiano& s);
void costruisci_polso_p_cartesiano(int robot, int parte, int parte_madre, const std::string& nome,
                                   const scelte_robot_cartesiano& s);
void costruisci_polso_r_cartesiano(int robot, int parte, int parte_madre, const std::string& nome_madre,
                                   const std::string& nome_figlio, const std::string& nome,
                                   const scelte_robot_cartesiano& s);
void costruisci_zepp_cartesiano(int robot, int parte, int parte_madre, const std::string& nome_pinza_1,
                                const std::string& nome_pinza_2, const std::string& nome,
                                const scelte_robot_cartesiano& s);
void costruisci_pinza_1_cartesiano(int robot, int parte, int parte_madre, const std::string& nome,
                                   const scelte_robot_cartesiano& s);
void costruisci_pinza_2_cartesiano(int robot, int parte, int parte_madre, const std::string& nome,
                                   const scelte_robot_cartesiano& s);

// The cylindrical builders in the chain's order. The base plate stays centred on the foot of its
// axis, each other part on the part it hangs on.
void costruisci_base_cilindrico(int robot, int parte, const std::string& nome_figlio, const std::string& nome,
                                const scelte_robot_cilindrico& s);
void costruisci_pilastro_cilindrico(int robot, int parte, int parte_madre, const std::string& nome_figlio,
                                    const std::string& nome, const scelte_robot_cilindrico& s);
void costruisci_braccio_cilindrico(int robot, int parte, int parte_madre, const std::string& nome_figlio,
                                   const std::string& nome, const scelte_robot_cilindrico& s);
void costruisci_polso_p_cilindrico(int robot, int parte, int parte_madre, const std::string& nome,
                                   const std::string& nome_madre, const scelte_robot_cilindrico& s);
void costruisci_polso_r_cilindrico(int robot, int parte, int parte_madre, const std::string& nome_figlio,
                                   const std::string& nome, const std::string& nome_madre,
                                   const scelte_robot_cilindrico& s);
void costruisci_zeppa_cilindrico(int robot, int parte, int parte_madre, const std::string& nome_pinza_1,
                                 const std::string& nome_pinza_2, const std::string& nome,
                                 const scelte_robot_cilindrico& s);
void costruisci_pinza_1_cilindrico(int robot, int parte, int parte_madre, const std::string& nome,
                                   const scelte_robot_cilindrico& s);
void costruisci_pinza_2_cilindrico(int robot, int parte, int parte_madre, const std::string& nome,
                                   const scelte_robot_cilindrico& s);

// A new robot in slot `robot`, whose record is written already: a free slot for each part, then
// the chain. False when a part found no free slot (the parts taken so far stay; callers check
// first with posto_per_robot_*).
bool costruisci_robot_cartesiano(int robot, const scelte_robot_cartesiano& s);
bool costruisci_robot_cilindrico(int robot, const scelte_robot_cilindrico& s);

// The chain over the slots robot `robot` records, each part named after the robot's stored name,
// and the robot set down where its base stands, as the placement sets it down.
void ricostruisci_robot_cartesiano(int robot, const scelte_robot_cartesiano& s);
void ricostruisci_robot_cilindrico(int robot, const scelte_robot_cilindrico& s);
