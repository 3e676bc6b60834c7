#pragma once
// The parts of a robot: a cartesian robot's fixed base, carriage, column, arm, wrist, rotating
// wrist plate, wedge and two jaws; a cylindrical robot's base plate, pillar, arm, wrist, rotating
// wrist plate, wedge and two jaws. Each part sits on the part that carries it and names the parts
// that move with it. Sizes are pixels at the current grid step (a module is 7 steps).
//
// A builder has two forms over one geometry. The creation form (robot, names, settings, chain)
// builds a new robot around the origin: each part takes the lowest free slot, starts from the
// record's defaults and records its slot in the robot; the callers check beforehand that every
// slot the chain needs is free (posto_per_robot_*), and a chain that finds none stops and
// reports 0. The edit form (robot, the part's slot, the slot of the part it hangs on, names,
// settings) rebuilds a part in the slot it has, where the robot stands; it takes and frees no
// slot, and a slot outside its array changes nothing.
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

// The slots each builder leaves for the next one of the chain.
struct catena_cartesiano {
    int base_f = 0, base_p = 0, montante = 0, braccio = 0, polso_p = 0, polso_r = 0, zeppa = 0;
};
struct catena_cilindrico {
    int base = 0, pilastro = 0, braccio = 0, polso_p = 0, polso_r = 0, zeppa = 0;
};

// Creation form: each returns the slot it took (0 when none was free, nothing written).
int costruisci_base_f_cartesiano(int robot, const std::string& nome, const scelte_robot_cartesiano& s,
                                 catena_cartesiano& k);
int costruisci_base_p_cartesiano(int robot, const std::string& nome, const std::string& nome_figlio,
                                 const scelte_robot_cartesiano& s, catena_cartesiano& k);
int costruisci_montante_cartesiano(int robot, const std::string& nome, const std::string& nome_figlio,
                                   const scelte_robot_cartesiano& s, catena_cartesiano& k);
int costruisci_braccio_cartesiano(int robot, const std::string& nome, const std::string& nome_figlio,
                                  const scelte_robot_cartesiano& s, catena_cartesiano& k);
int costruisci_polso_p_cartesiano(int robot, const std::string& nome, const scelte_robot_cartesiano& s,
                                  catena_cartesiano& k);
int costruisci_polso_r_cartesiano(int robot, const std::string& nome, const std::string& nome_madre,
                                  const std::string& nome_figlio, const scelte_robot_cartesiano& s,
                                  catena_cartesiano& k);
int costruisci_zepp_cartesiano(int robot, const std::string& nome, const std::string& nome_figlio,
                               const std::string& nome_figlio_2, const scelte_robot_cartesiano& s,
                               catena_cartesiano& k);
int costruisci_pinza_1_cartesiano(int robot, const std::string& nome, const scelte_robot_cartesiano& s,
                                  const catena_cartesiano& k);
int costruisci_pinza_2_cartesiano(int robot, const std::string& nome, const scelte_robot_cartesiano& s,
                                  const catena_cartesiano& k);

// Edit form, in the chain's order. The fixed base is laid from its reference point (the anchor
// corner the placement keeps), each other part on the part it hangs on as rebuilt just before.
// The base's and the arm's length come from the settings or else from the robot's record.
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

int costruisci_base_cilindrico(int robot, const std::string& nome, const std::string& nome_figlio,
                               const scelte_robot_cilindrico& s, catena_cilindrico& k);
int costruisci_pilastro_cilindrico(int robot, const std::string& nome, const std::string& nome_madre,
                                   const std::string& nome_figlio, const scelte_robot_cilindrico& s,
                                   catena_cilindrico& k);
int costruisci_braccio_cilindrico(int robot, const std::string& nome, const std::string& nome_madre,
                                  const std::string& nome_figlio, const scelte_robot_cilindrico& s,
                                  catena_cilindrico& k);
int costruisci_polso_p_cilindrico(int robot, const std::string& nome, const scelte_robot_cilindrico& s,
                                  catena_cilindrico& k);
int costruisci_polso_r_cilindrico(int robot, const std::string& nome, const std::string& nome_madre,
                                  const std::string& nome_figlio, const scelte_robot_cilindrico& s,
                                  catena_cilindrico& k);
int costruisci_zeppa_cilindrico(int robot, const std::string& nome, const std::string& nome_figlio,
                                const std::string& nome_figlio_2, const scelte_robot_cilindrico& s,
                                catena_cilindrico& k);
int costruisci_pinza_1_cilindrico(int robot, const std::string& nome, const scelte_robot_cilindrico& s,
                                  const catena_cilindrico& k);
int costruisci_pinza_2_cilindrico(int robot, const std::string& nome, const scelte_robot_cilindrico& s,
                                  const catena_cilindrico& k);

// Edit form, in the chain's order. The base plate stays centred on the foot of its axis, each
// other part on the part it hangs on as rebuilt just before.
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

// The whole chain in its binding order, for robot slot `robot` whose name is stored already.
// False when a part found no free slot (the parts built so far stay; callers check first).
bool costruisci_robot_cartesiano(int robot, const scelte_robot_cartesiano& s);
bool costruisci_robot_cilindrico(int robot, const scelte_robot_cilindrico& s);

// The edit chain: every part of robot slot `robot` rebuilt in the slot its record keeps, in the
// chain's order, each named after the robot's stored name (the fixed base too).
void ricostruisci_robot_cartesiano(int robot, const scelte_robot_cartesiano& s);
// The same for a cylindrical robot, whose parts the updaters then lay again from its base plate's
// centre in whole pixels.
void ricostruisci_robot_cilindrico(int robot, const scelte_robot_cilindrico& s);
