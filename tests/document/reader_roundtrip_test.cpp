// Every fixture written by the writer reads back into the same records and writes again byte for
// byte; the records read are the ones the fields name.
#include <gtest/gtest.h>

#include "../model/message_recorder.h"
#include "sheet/globals.h"
#include "document/containers.h"
#include "document/open.h"
#include "model/logico.h"
#include "model/store.h"
#include "reader_fixture.h"
#include "test_support.h"

namespace {

class RoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(RoundTrip, ReadsBackAndWritesTheSameText) {
    stato_pulito();
    MessageRecorder messaggi;
    const std::string path = fixture(GetParam());
    ASSERT_TRUE(carica_pn2(0, path));
    EXPECT_TRUE(messaggi.numbers.empty());
    EXPECT_EQ(testo_scritto(), read_file(path));
    EXPECT_EQ(copia.nome_attrezzatura, path);
    EXPECT_EQ(copia.attrezzatura2.text(), read_file(path));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RoundTrip,
                         ::testing::Values("circuit.pn2", "plc.pn2", "cell.pn2", "empty.pn2"));

TEST(Reader, CircuitFixtureFillsTheNamedFields) {
    stato_pulito();
    ASSERT_TRUE(carica_pn2(0, fixture("circuit.pn2")));
    // Cylinder labels and PLC fields.
    EXPECT_EQ(cilindri[1].get_nome(), "A");
    EXPECT_EQ(cilindri[1].get_stato_stelo(), "dentro");
    EXPECT_EQ(etichette_primo_finecorsa[1].get_x(), 8);
    EXPECT_EQ(etichette_secondo_finecorsa[1].get_contenuto(), "indirizzo");
    EXPECT_EQ(cilindri[1].get_indirizzo_primo_finecorsa(), "I0.0");
    // Timer coil: preset and the first timer number; snap after its one label group.
    EXPECT_EQ(cilindri[2].get_tempo_timer(), 5);
    EXPECT_EQ(cilindri[2].get_numero_timer(), 1);
    EXPECT_EQ(cilindri[2].get_soggetto_snap(), 1);
    // Solenoid side and monostable flag.
    EXPECT_EQ(cilindri[3].get_lato(), "destro");
    EXPECT_EQ(cilindri[3].get_monostabile(), 0);
    EXPECT_TRUE(cilindri[4].get_sensore_1_presente() && !cilindri[4].get_sensore_2_presente());
    // Valve actuator labels; contacts' extras wherever the writer put them.
    EXPECT_EQ(etichette_primo_solenoide[1].get_testo(), "Y1");
    EXPECT_EQ(valvole[3].get_morsetto_1(), "13");
    EXPECT_EQ(valvole[3].get_colore_iec(), "GN");
    EXPECT_EQ(valvole[4].get_morsetto_2(), "22");
    EXPECT_EQ(valvole[4].get_colore_iec(), "RD");
    EXPECT_FALSE(etichette_nome_valvola[4].get_presente());
    // Lines and vertices.
    EXPECT_EQ(tracciati[2].get_numero_vertici(), 3);
    EXPECT_EQ(tracciati[2].get_x(2), 30);
    EXPECT_EQ(linee[2].get_tratto(), "dash");
    // Logic: timers take numbers after the coil (a double timer two).
    EXPECT_EQ(logici[5].get_numero(), 2);
    EXPECT_EQ(logici[6].get_numero(), 3);
    EXPECT_EQ(logici[11].get_numero(), 4);
    EXPECT_TRUE(numeri_timer_occupati[5]);
    EXPECT_EQ(logici[7].get_valore_corrente(), 0);
    EXPECT_EQ(logici[9].get_destinazione(), "MW3");
    EXPECT_EQ(logici[8].get_secondo_operando(), 20);
    EXPECT_EQ(etichette_logici[5].get_x(), 15);
    EXPECT_EQ(simboli[2].get_contatto_nc_1(), "K2");
    EXPECT_EQ(testi[2].get_bordato(), 1);
}

TEST(Reader, TimerNumbersAreTheSameOnEveryRead) {
    stato_pulito();
    ASSERT_TRUE(carica_pn2(0, fixture("circuit.pn2")));
    const int prima = logici[11].get_numero();
    // Reading the same text again (as an undo does) numbers the timers the same way.
    copia.attrezzatura2.clear();
    ASSERT_TRUE(carica_pn2(0, fixture("circuit.pn2")));
    EXPECT_EQ(logici[11].get_numero(), prima);
    EXPECT_EQ(cilindri[2].get_numero_timer(), 1);
}

TEST(Reader, PlcAndSettings) {
    stato_pulito();
    ASSERT_TRUE(carica_pn2(0, fixture("plc.pn2")));
    EXPECT_EQ(programmi[1].get_principale(), 1);
    EXPECT_EQ(sorgenti[8].get_programma_plc(), 1);
    EXPECT_TRUE(etichette_nome_pulsanti[1].get_presente());
    EXPECT_FALSE(etichette_indirizzo_pulsanti[1].get_presente());
    EXPECT_EQ(etichette_indirizzo_lampade[2].get_testo(), "7");
    EXPECT_EQ(regione, "USA");
    EXPECT_EQ(etichettatura_contatti, "");
    EXPECT_EQ(righe_griglia_riferimento, 8);
    EXPECT_EQ(colonne_griglia_riferimento, 12);
    EXPECT_EQ(simbolo_cilindro_iso, 1);
}

TEST(Reader, CellDevicesBuildTheirBodies) {
    stato_pulito();
    ASSERT_TRUE(carica_pn2(0, fixture("cell.pn2")));
    // The module count of the line, not the body's 3D length (112).
    EXPECT_EQ(trasportatori_lineari[1].get_moduli(), 112); // the belt's length
    EXPECT_EQ(cilindri_3d[12].get_comando(), "P1_P4");
    EXPECT_EQ(cilindri_3d[10].get_faccia_base(), "A");
    const punto v = cilindri_3d[11].get_vertice(10); // second corner: (px, py - dy, pz + dz)
    EXPECT_DOUBLE_EQ(v.get_x(), 300);
    EXPECT_DOUBLE_EQ(v.get_y(), 180);
    EXPECT_DOUBLE_EQ(v.get_z(), 10);
    EXPECT_EQ(piastre[5].get_numero_moduli(), "R1");
    EXPECT_NEAR(piastre[5].get_contorno_3(0).get_z(), 40.0, 1e-9);
}

// The axis is the one the line stores: a body one module long is as long as it is wide.
TEST(Reader, ALinearConveyorRunsAlongItsStoredAxis) {
    for (const char* asse : {"X", "Y"}) {
        stato_pulito();
        const std::string riga = std::string("1,T1,12,") + asse +
                                 ",,Verde,M1,,des_giu,0,0,56,56,40,400,200,0,1,1,,,0,1,M1,trasportatore,1";
        ASSERT_TRUE(carica_pn2(0, file_temporaneo("tra_lin\r\n" + riga + "\r\n", ".pn2"))) << asse;
        EXPECT_EQ(cilindri_3d[12].get_comando(), std::string(asse) == "X" ? "P1_P4" : "P1_P2") << asse;
    }
}

} // namespace
