/*
 * Builds the fixture shared by the robot edit tests: a cleared store, fixed globals and four named
 * actuators in slots 1 to 4. It also offers two helpers, one that gathers the non-empty part names
 * and one that asks `robot_scena` whether a slot is drawn.
 */
#include "robot_edit_support.h"

#include <tuple>

#include "cell/scene_order.h"
#include "document/containers.h"
#include "document/load_services.h"
#include "document/undo.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "test_support.h"

void RobotEditTest::SetUp() {
    reset_store();
    lingua_corrente = "Inglese";
    passo_griglia = 8;
    undo_pending = 0;
    vista_3d = 1;
    circuito();
}

void RobotEditTest::TearDown() {
    reset_document_services();
    vista_3d = 0;
}

void RobotEditTest::circuito() {
    // Slot 0 is left unnamed, so the four actuators take slots 1 to 4.
    for (auto [i, nome, tipo] :
         {std::tuple{1, "C1", "doppio"}, {2, "L1", "lampada"}, {3, "C2", "semplice"}, {4, "I1", "icona"}}) {
        cilindri[static_cast<size_t>(i)].set_nome(nome);
        cilindri[static_cast<size_t>(i)].set_tipo(tipo);
    }
}

std::vector<std::string> nomi_parti() {
    std::vector<std::string> v;
    // Box names come first, then plate names; empty entries are skipped, so the order follows the
    // slots.
    for (const cilindro3D& c : cilindri_3d)
        if (!c.get_asse().empty()) v.push_back(c.get_asse());
    for (const piastra& p : piastre)
        if (!p.get_numero_moduli().empty()) v.push_back(p.get_numero_moduli());
    return v;
}

bool in_scena(int i) {
    // Only scene positions 1 to 99 are probed, and the result is true as soon as one of them holds
    // slot `i`.
    for (int j = 1; j < 100; ++j)
        if (robot_scena(j) == i) return true;
    return false;
}
