#pragma once
// A new or renamed robot that takes the name of an uninstalled robot of the other kind is set
// apart by one blank on each side.
#include <array>
#include <string>

#include "model/cilindro3d.h"
#include "model/piastra.h"

std::string distingui_da_cartesiano_disinstallato(const std::string& nome);
std::string distingui_da_cilindrico_disinstallato(const std::string& nome);

// The name a creation dialog stores for a new robot of kind tipo ("cartesiano" or "cilindrico").
std::string adatta_nome_robot(const std::string& nome, const std::string& tipo);

// The suffix form of a cylindrical robot's part names after a document is read: the robot's name N
// followed by "_base", "_pilastro", "_braccio", "_polso_p", "_polso_r", "_zepp", "_pinza_1" or
// "_pinza_2", with the name links between the parts, and the arm's link to its wrist's slot.
// The wrist's entry that lists its rotating plate by the plate's former name takes the new name.
void nomina_parti_cilindrico(int slot, const std::string& nome);

// What the parts of a cylindrical robot hold of names: each part's own name and the names by which
// it lists the parts it carries and hangs from, in whichever form they stand.
struct NomiNelleParti {
    struct Scatola {
        std::string asse, coppia_facce;
        std::array<std::string, cilindro3D::voci_tabella> testi_1, testi_2;
    };
    struct Piastra {
        std::string numero_moduli, senso, lato;
        std::array<std::string, piastra::numero_posti> posti;
    };
    std::string nome_robot;
    std::array<Scatola, 6> scatole; // pillar, arm, wrist, wedge, jaws
    std::array<Piastra, 2> piastre; // base, rotating wrist
};
NomiNelleParti leggi_nomi_nelle_parti(int slot);
// After a rebuild, which names the parts after the robot: the names read before come back as they
// stood while the robot keeps its name; when it was renamed, each part takes the name the rebuild
// gave it, and every link that named a part by its former name names it by the new one.
void rimetti_nomi_nelle_parti(int slot, const NomiNelleParti& prima);
