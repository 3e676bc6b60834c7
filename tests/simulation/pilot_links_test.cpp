// What feeds the air pilots of a valve, and which open pilots are marked.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "model/store.h"
#include "simulation/engine/pilot_links.h"

namespace {

valvola& valvola_pilotata(const char* sin, const char* des, int posizioni = 2) {
    valvola& v = valvole[1];
    v.set_nome("V1"), v.set_x(10), v.set_y(10), v.set_orientamento("ori_nor");
    v.set_numero_vie(5), v.set_numero_posizioni(posizioni);
    v.set_comando_sinistro(sin), v.set_comando_destro(des);
    return v;
}

void linea_da_a(int l, int x1, int y1, int x2, int y2) {
    linee[static_cast<size_t>(l)].set_presente(1);
    tracciato& t = tracciati[static_cast<size_t>(l)];
    t.set_numero_vertici(2);
    t.set_x(1, x1), t.set_y(1, y1), t.set_x(2, x2), t.set_y(2, y2);
}

} // namespace

TEST(PilotLinks, ALineFromOnePilotToTheOtherFeedsBothAndOpenPilotsAreMarked) {
    motore_pulito();
    valvola& v = valvola_pilotata("PN", "PN");
    // Left pilot at (6, 12), right pilot at (26, 12) in grid units.
    linea_da_a(3, 6, 12, 26, 12);
    collega_piloti_valvola(1);
    EXPECT_EQ(v.get_elemento_pilota_sin(), "linea");
    EXPECT_EQ(v.get_indice_pilota_sin(), 3);
    EXPECT_EQ(v.get_estremo_pilota_sin(), "start");
    EXPECT_EQ(v.get_estremo_pilota_des(), "end");
    EXPECT_EQ(linee[3].get_stato_38(), 1);
    EXPECT_EQ(linee[3].get_stato_39(), 1);
    EXPECT_TRUE(punti_segnati().empty());

    // Left "PN" against a spring: only the left pilot is placed, looked for and marked.
    motore_pulito();
    valvola_pilotata("PN", "MOLLA");
    collega_piloti_valvola(1);
    EXPECT_EQ(punti_segnati(), (std::set<punto_griglia>{{6, 12}}));
    EXPECT_EQ(valvole[1].get_x_pilota_des(), 0);

    // Lever on the left: only the right pilot is looked for; a source on it feeds it.
    motore_pulito();
    valvola& w = valvola_pilotata("LEVA", "PN");
    sorgenti[2].set_presente(1), sorgenti[2].set_x(26), sorgenti[2].set_y(12);
    collega_piloti_valvola(1);
    EXPECT_EQ(w.get_elemento_pilota_des(), "sorgente");
    EXPECT_EQ(w.get_indice_pilota_des(), 2);
    EXPECT_TRUE(punti_segnati().empty());

    // A three-position solenoid valve has no pilot.
    motore_pulito();
    valvola_pilotata("CHIUSI", "ELE_MOL", 3);
    collega_piloti_valvola(1);
    EXPECT_EQ(valvole[1].get_x_pilota_sin(), 0);
    EXPECT_TRUE(punti_segnati().empty());
}
