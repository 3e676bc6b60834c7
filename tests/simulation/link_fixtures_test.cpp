// The link passes on a small document whose ports sit exactly on a line end, a source or a logic
// output, or one grid step beside it: the first are bound, the others marked.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "model/store.h"
#include "simulation/engine/actuator_links.h"
#include "simulation/engine/connectivity.h"
#include "simulation/engine/input_links.h"
#include "simulation/engine/line_ends.h"
#include "simulation/engine/logic_outputs.h"
#include "sheet/marked_points.h"
#include "simulation/engine/port_geometry.h"
#include "simulation/engine/run_state_reset.h"
#include "simulation/engine/valve_terminals.h"

TEST(LinkFixtures, PortsOnALineSourceOrOutputAreBoundOneStepOffAreMarked) {
    motore_pulito();
    ASSERT_TRUE(carica_fixture("links_on_and_off.pn2"));
    azzera_stato_simulazione();
    azzera_punti_marcati();

    verifica_sorgenti_collegate();
    const std::vector<UscitaValvola> uscite = uscite_valvole();
    for (int l = 1; l < max_linee; ++l)
        collega_estremi_linea(l, uscite);
    for (int v = 1; v < max_valvole; ++v)
        collega_alimentazione_valvola(v);
    for (int i = 1; i < max_logici; ++i)
        calcola_porte_ingresso_logico(i);
    collega_morsetti_valvole();
    collega_uscite_logici();
    for (int c = 1; c < max_cilindri; ++c)
        collega_porte_cilindro(c);

    // Five-way valve at rest: line 1 starts on port 1, line 2 ends on port 2, the source feeds it.
    const valvola& v1 = valvole[1];
    EXPECT_EQ(v1.get_indice_morsetto_1(), 1);
    EXPECT_EQ(v1.get_estremo_morsetto_1(), "start");
    EXPECT_EQ(v1.get_indice_morsetto_2(), 2);
    EXPECT_EQ(v1.get_estremo_morsetto_2(), "end");
    EXPECT_EQ(v1.get_elemento_alimentazione(), "sorgente");
    EXPECT_EQ(v1.get_indice_alimentazione(), 1);
    EXPECT_EQ(linee[1].get_stato_44(), 1);
    EXPECT_EQ(linee[2].get_stato_45(), 1);
    EXPECT_EQ(linee[2].get_stato_47(), 1);
    // The three-way valve's line stops one step beside its port.
    EXPECT_EQ(valvole[2].get_indice_morsetto_1(), 0);
    EXPECT_EQ(linee[3].get_stato_47(), 0);
    // Gate 1's output is the start of line 4; gate 2's line is one step off.
    EXPECT_EQ(linee[4].get_stato_28(), 1);
    EXPECT_EQ(linee[5].get_stato_28(), 0);
    // The cylinder's positive port is the start of line 6; the negative port is free.
    EXPECT_EQ(cilindri[1].get_elemento_porta_1(), "linea");
    EXPECT_EQ(cilindri[1].get_indice_porta_1(), 6);
    EXPECT_EQ(cilindri[1].get_porta_seq_1(), "start");
    EXPECT_EQ(linee[6].get_stato_51(), 1);
    EXPECT_EQ(cilindri[1].get_elemento_porta_2(), "");

    const std::set<punto_griglia> attesi = {
        {50, 50}, // the source on nothing
        {35, 15}, // V2's supply
        {35, 9},  // V2's working port
        {62, 18}, // gate 2's output
        {21, 39}, // the cylinder's negative port
    };
    EXPECT_EQ(punti_segnati(), attesi);
}
