// PLC contacts and coils found by name, and PLC coils assigned to the block whose minus pole
// their second terminal reaches.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "model/store.h"
#include "simulation/engine/relay_bindings.h"
#include "simulation/engine/run_state_reset.h"

namespace {

// Builds coil i as these tests do: type triplo, sensor "1", and its command (set, reset or mono)
// in the first limit-switch field.
void bobina(int i, const char* nome, const char* comando) {
    cilindro& c = cilindri[static_cast<size_t>(i)];
    c.set_nome(nome), c.set_tipo("triplo"), c.set_primo_finecorsa(comando), c.set_nome_sensore_1("1");
}

// Builds contact v: ten ways, a CONTATTO left command and one position.
void contatto(int v, const char* nome) {
    valvola& c = valvole[static_cast<size_t>(v)];
    c.set_nome(nome), c.set_numero_vie(10), c.set_comando_sinistro("CONTATTO"), c.set_numero_posizioni(1);
}

} // namespace

// With a set and a reset coil of the same name the reset coil becomes the first relay and the set
// coil the second; a set coil alone binds nothing, a later mono coil takes the first relay and
// leaves the second empty, and names are compared with case.
TEST(RelayBindings, ContactsFindTheirCoilsByName) {
    motore_pulito();
    azzera_stato_simulazione();
    contatto(1, "Q1"), bobina(4, "Q1", "set"), bobina(9, "Q1", "reset");
    contatto(2, "Q2"), bobina(5, "Q2", "set");                          // no partner
    contatto(3, "Q3"), bobina(6, "Q3", "set"), bobina(7, "Q3", "mono"); // mono replaces
    contatto(8, "q1");                                                  // case counts
    collega_contatti_rele();
    EXPECT_EQ(valvole[1].get_primo_rele(), 9);
    EXPECT_EQ(valvole[1].get_secondo_rele(), 4);
    EXPECT_EQ(valvole[2].get_primo_rele(), 0);
    EXPECT_EQ(valvole[3].get_primo_rele(), 7);
    EXPECT_EQ(valvole[3].get_secondo_rele(), 0);
    EXPECT_EQ(valvole[8].get_primo_rele(), 0);
}

TEST(RelayBindings, ACoilWiredThroughAJunctionGetsTheBlockOfItsLine) {
    motore_pulito();
    azzera_stato_simulazione();
    programmi[1].set_presente(1), programmi[1].set_indice_polo_meno(1);
    sorgenti[1].set_presente(1), sorgenti[1].set_x(50), sorgenti[1].set_y(50),
        sorgenti[1].set_polarita("meno");
    linee[1].set_presente(1);
    tracciati[1].set_numero_vertici(2);
    tracciati[1].set_x(1, 50), tracciati[1].set_y(1, 40), tracciati[1].set_x(2, 50),
        tracciati[1].set_y(2, 50);
    giunzioni[2].set_presente(1), giunzioni[2].set_collegamento_tipo_1("linea"),
        giunzioni[2].set_collegamento_numero_1(1);
    bobina(3, "Q1", "mono");
    cilindri[3].set_elemento_porta_2("giunzione"), cilindri[3].set_indice_porta_2(2);
    bobina(4, "Q2", "mono");
    cilindri[4].set_elemento_porta_2("linea"), cilindri[4].set_indice_porta_2(1);
    bobina(5, "Q3", "mono"); // wired to nothing
    assegna_programmi_plc();
    // The line reached from block 1 takes that block's number as its name.
    EXPECT_EQ(linee[1].get_nome(), "1");
    EXPECT_EQ(cilindri[3].get_programma_plc(), 1);
    EXPECT_EQ(cilindri[4].get_programma_plc(), 1);
    EXPECT_EQ(cilindri[5].get_programma_plc(), 0);
}
