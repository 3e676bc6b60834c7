#include <gtest/gtest.h>

#include "model/plc_lookups.h"
#include "model/store.h"
#include "test_support.h"

namespace {

cilindro& cilindro_(int slot, const char* nome, const char* tipo) {
    cilindro& c = cilindri[static_cast<size_t>(slot)];
    c.set_nome(nome);
    c.set_tipo(tipo);
    return c;
}
valvola& valvola_(int slot, const char* nome, int vie, int posizioni) {
    valvola& v = valvole[static_cast<size_t>(slot)];
    v.set_nome(nome);
    v.set_numero_vie(vie);
    v.set_numero_posizioni(posizioni);
    return v;
}
void pulsante_(int slot, const char* nome, const char* indirizzo, const char* tipo = "plc") {
    pulsante& p = pulsanti[static_cast<size_t>(slot)];
    p.set_presente(1);
    p.set_nome(nome);
    p.set_indirizzo(indirizzo);
    p.set_tipo(tipo);
}
void lampada_(int slot, const char* nome, const char* indirizzo) {
    lampada& l = lampade[static_cast<size_t>(slot)];
    l.set_presente(1);
    l.set_nome(nome);
    l.set_indirizzo(indirizzo);
}
void logico_(int slot, const char* nome, const char* tipo, int famiglia) {
    logico& l = logici[static_cast<size_t>(slot)];
    l.set_presente(1);
    l.set_nome(nome);
    l.set_tipo(tipo);
    l.set_famiglia(famiglia);
}

class PlcLookups : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_store();
        lingua_corrente = "Italiano";
        // A cylinder: first limit switch a0 without address, second a1 at I0.1, electric sensors.
        cilindro& a = cilindro_(3, "A", "doppio");
        a.set_primo_finecorsa("a0");
        a.set_secondo_finecorsa("a1");
        a.set_indirizzo_secondo_finecorsa("I0.1");
        a.set_nome_sensore_1("s1");
        a.set_indirizzo_sensore_1("I0.5");
        a.set_tipo_sensori("elettrico");
        // A pneumatic-sensor cylinder: its sensor is found by name only.
        cilindro& b = cilindro_(4, "B", "semplice");
        b.set_primo_finecorsa("b0");
        b.set_indirizzo_primo_finecorsa("I1.0");
        b.set_nome_sensore_2("sb");
        b.set_indirizzo_sensore_2("I1.2");
        b.set_tipo_sensori("pneumatico");
        // A valve with an electric left solenoid Y1 at Q0.0.
        valvola& v = valvola_(5, "V1", 5, 2);
        v.set_comando_sinistro("ELETTRICO");
        v.set_comando_destro("MOLLA");
        v.set_indirizzo_sinistro("Q0.0");
        etichette_primo_solenoide[5].set_testo("Y1");
        // A motor M1 switched by contact KM at Q0.3.
        cilindro& m = cilindro_(6, "M1", "icona");
        m.set_primo_finecorsa("KM");
        m.set_secondo_finecorsa("Q0.3");
        m.set_indirizzo_secondo_finecorsa("Q0.3");
        pulsante_(2, "START", "I0.0");
        pulsante_(3, "dup", "I0.2");
        lampada_(2, "dup", "Q0.2");
        lampada_(3, "H1", "Q0.4");
        // Ladder: contact C1 reads I9.9 (carried by nothing), coil K1 drives M9.0; timer T1, counters.
        valvola& c = valvola_(7, "C1", 10, 1);
        c.set_comando_sinistro("CONTATTO");
        c.set_comando_destro("I9.9");
        valvola& c2 = valvola_(8, "C2", 10, 1);
        c2.set_comando_sinistro("CONTATTO");
        cilindro& k = cilindro_(9, "K1", "triplo");
        k.set_nome_sensore_1("1");
        k.set_nome_sensore_2("M9.0");
        logico_(2, "T1", "ton", 0);
        logico_(3, "C3", "conta_su", 3);
        logico_(4, "C4", "conta_su", 1);
        // A feeder, an unloader whose sensor is not PLC, a rotary conveyor.
        alimentatori[1].set_nome("F1");
        alimentatori[1].set_indirizzo_sensore("I3.0");
        scaricatori[1].set_nome("U1");
        scaricatori[1].set_energia_sensore("PN");
        scaricatori[1].set_indirizzo_sensore("I3.1");
        trasportatori_rotativi[1].set_nome("R1");
        trasportatori_rotativi[1].set_indirizzo_sensore("I3.2");
        trasportatori_lineari[1].set_nome("L1");
        trasportatori_lineari[1].set_tipo_sensore("PLC");
        trasportatori_lineari[1].set_indirizzo_sensore("I3.3");
    }
    void TearDown() override {
        reset_store();
        lingua_corrente = "Inglese";
    }
};

TEST_F(PlcLookups, ByName) {
    struct Case {
        const char* lingua;
        const char* nome;
        bool trovato;
        const char* indirizzo;
        const char* tipo;
        const char* associato;
    };
    const Case cases[] = {
        {"Italiano", "a1", true, "I0.1", "secondo finecorsa", "Cilindro A"},
        {"Inglese", "a1", true, "I0.1", "second limit switch", "Cylinder A"},
        {"Italiano", "a0", false, "", "", ""}, // name without an address: not found
        {"Italiano", "sb", true, "I1.2", "secondo sensore", "Cilindro B"},
        {"Italiano", "Y1", true, "Q0.0", "primo solenoide", "Valvola V1"},
        {"Inglese", "KM", true, "Q0.3", "contact", "Motor M1"},
        {"Italiano", "dup", true, "I0.2", "pulsante", ""}, // push-button before lamp
        {"Inglese", "H1", true, "Q0.4", "lamp", ""},
        {"Italiano", "C1", true, "I9.9", "", ""}, // ladder contact: no kind
        {"Italiano", "C2", true, "", "", ""},      // found with its empty address
        {"Italiano", "K1", true, "M9.0", "", ""},
        {"Italiano", "h1", false, "", "", ""}, // case matters
        {"Italiano", " H1", false, "", "", ""},
    };
    for (const Case& c : cases) {
        lingua_corrente = c.lingua;
        const EsitoPlc e = indirizzo_correlato(c.nome);
        EXPECT_EQ(e.trovato, c.trovato) << c.nome;
        EXPECT_EQ(e.indirizzo, c.indirizzo) << c.nome;
        EXPECT_EQ(e.tipo, c.tipo) << c.nome;
        EXPECT_EQ(e.associato, c.associato) << c.nome;
    }
}

TEST_F(PlcLookups, ByAddress) {
    struct Case {
        const char* indirizzo;
        const char* nome_fisico; // nome_per_indirizzo
        const char* correlato;   // componente_correlato
        const char* tipo;
        const char* associato;
    };
    const Case cases[] = {
        {"I0.1", "a1", "a1", "secondo finecorsa", "Cilindro A"},
        {"I0.5", "s1", "s1", "primo sensore", "Cilindro A"},
        {"I1.2", "", "", "", ""}, // pneumatic sensors are not found by address
        {"Q0.0", "Y1", "Y1", "primo solenoide", "Valvola V1"},
        {"Q0.3", "M1", "KM", "contatto", "Motore M1"},
        {"I0.0", "START", "START", "pulsante", ""},
        {"Q0.2", "dup", "dup", "lampada", ""},
        {"T1", "", "T1", "temporizzatore", ""},
        {"C3", "", "C3", "contatore", ""},
        {"C4", "", "", "", ""}, // a counter of another family
        {"I9.9", "", "C1", "memoria", ""},
        {"M9.0", "", "K1", "memoria", ""},
        {"I3.0", "F1", "", "", ""},
        {"I3.1", "", "", "", ""}, // unloader sensor not on the PLC
        {"I3.2", "", "", "", ""}, // rotary conveyors are not searched
        {"I3.3", "L1", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nome_per_indirizzo(c.indirizzo), c.nome_fisico) << c.indirizzo;
        const EsitoPlc e = componente_correlato(c.indirizzo);
        EXPECT_EQ(e.nome, c.correlato) << c.indirizzo;
        EXPECT_EQ(e.trovato, *c.correlato != 0) << c.indirizzo;
        EXPECT_EQ(e.tipo, c.tipo) << c.indirizzo;
        EXPECT_EQ(e.associato, c.associato) << c.indirizzo;
    }
}

TEST_F(PlcLookups, AMatchWithAnEmptyNameLetsTheNextStepRun) {
    // A push-button at I7.0 without a name is passed over; the lamp at I7.0 answers.
    pulsante_(5, "", "I7.0");
    lampada_(5, "H7", "I7.0");
    EXPECT_EQ(componente_correlato("I7.0").nome, "H7");
    // A limit switch whose name is empty: the next step (valves) runs, in both look-ups by address.
    cilindro& c = cilindro_(10, "Z", "doppio");
    c.set_indirizzo_primo_finecorsa("Q5.0");
    valvola& v = valvola_(11, "V5", 5, 2);
    v.set_comando_sinistro("ELETTRICO");
    v.set_indirizzo_sinistro("Q5.0");
    etichette_primo_solenoide[11].set_testo("Y5");
    EXPECT_EQ(componente_correlato("Q5.0").nome, "Y5");
    EXPECT_EQ(nome_per_indirizzo("Q5.0"), "Y5");
    // A solenoid without a name: the feeder sensor further on answers.
    etichette_primo_solenoide[11].set_testo("");
    alimentatori[2].set_nome("F2");
    alimentatori[2].set_indirizzo_sensore("Q5.0");
    EXPECT_EQ(nome_per_indirizzo("Q5.0"), "F2");
}

} // namespace
