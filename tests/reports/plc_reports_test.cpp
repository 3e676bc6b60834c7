/*
 * Checks the PLC reports read from the shared store. righe_report_hardware lists addressed
 * solenoids, cylinder sensors, push-buttons and lamps, and righe_report_ladder lists contacts, an
 * output coil and logic blocks. ricerca_componente_plc finds one element by name or by address,
 * and applica_nomi_indirizzi_plc switches drawing labels between names and addresses. SetUp builds
 * one document that all tests share, and lingua_corrente picks English or Italian texts. Names and
 * addresses come out as stored, while kind texts follow the language.
 */
#include <gtest/gtest.h>

#include "model/store.h"
#include "reports/plc_labels.h"
#include "reports/plc_report_rows.h"
#include "reports/plc_search.h"
#include "test_support.h"

namespace {

// Each test starts from the same document built in SetUp, and TearDown clears the store and sets
// English again.
class PlcReports : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_store();
        lingua_corrente = "Inglese";
        // Valve V1: both solenoids addressed; valve V2: only the second.
        valvola& v1 = valvola_(1, "V1", 5, 2);
        v1.set_comando_sinistro("ELETTRICO");
        v1.set_comando_destro("ELETTRICO");
        v1.set_indirizzo_sinistro("Q0.0");
        v1.set_indirizzo_destro("Q0.1");
        // The solenoid labels give V1's rows the names Y1 and Y2. V2 has no label, so its row name
        // is empty.
        etichette_primo_solenoide[1].set_testo("Y1");
        etichette_secondo_solenoide[1].set_testo("Y2");
        valvola& v2 = valvola_(2, "V2", 3, 2);
        v2.set_indirizzo_destro("Q0.7");
        // Cylinder A with only a third-sensor address.
        cilindro& a = cilindri[3];
        a.set_nome("A");
        a.set_tipo("doppio");
        a.set_nome_sensore_3("s3");
        // Only the third sensor is addressed, giving one row "Third sensor" tied to "Cylinder A".
        a.set_indirizzo_sensore_3("I0.3");
        a.set_tipo_sensori("elettrico");
        pulsante& p = pulsanti[1];
        p.set_presente(1);
        p.set_nome("START");
        p.set_indirizzo("I0.0");
        p.set_modo("mono");
        p.set_tipo("plc");
        // It still gets a hardware row, with an empty address.
        pulsante& w = pulsanti[2]; // a wired push-button without address
        w.set_presente(1);
        w.set_nome("S2");
        w.set_modo("bista");
        w.set_tipo("cablato");
        lampada& l = lampade[1];
        l.set_presente(1);
        l.set_nome("H1");
        l.set_indirizzo("Q0.4");
        l.set_colore("rosso");
        l.set_tipo("plc");
        // Ladder: contact on START's address, contact on timer T1, contact on nothing, a coil.
        contatto_(5, "START", "I0.0", "A");
        contatto_(6, "T1", "T1", "B");
        contatto_(7, "X", "I9.9", "A");
        // Not a PLC contact: the kind and the single position alone do not make one.
        valvola& z = valvola_(10, "Z", 5, 1);
        z.set_comando_sinistro("CONTATTO");
        z.set_comando_destro("I5.5");
        // A "triplo" cylinder with "set" and address Q0.4 gives the ladder row "Output SET", tied
        // to lamp H1, whose address is also Q0.4.
        cilindro& k = cilindri[8];
        k.set_nome("H1");
        k.set_tipo("triplo");
        k.set_nome_sensore_1("1");
        k.set_nome_sensore_2("Q0.4");
        k.set_primo_finecorsa("set");
        // Each family gives its own ladder row: timer T1 shows "Delay: 5", counter C2 shows
        // "Initial value: 7", the comparison "C2 > 3", and the operation "2 - 4" with destination
        // C1. The "sequenziatore" block gives no row.
        logico_(1, "T1", "ton", 0).set_ritardo_impostato(5);
        logico_(2, "C1", "conta_su", 3);
        logico_(3, "C2", "conta_giu", 3).set_valore_preimpostato(7);
        logico& cmp = logico_(4, "", "maggiore", 4);
        cmp.set_nome_primo_operando("C2");
        cmp.set_secondo_operando(3);
        logico_(5, "", "sequenziatore", 4);
        logico& op = logico_(6, "", "potenza", 5);
        op.set_primo_operando(2);
        op.set_secondo_operando(4);
        op.set_destinazione("C1");
    }
    void TearDown() override {
        reset_store();
        lingua_corrente = "Inglese";
    }
    // Sets the name, ways and positions of valve slot `slot` and returns it for further setting.
    static valvola& valvola_(int slot, const char* nome, int vie, int posizioni) {
        valvola& v = valvole[static_cast<size_t>(slot)];
        v.set_nome(nome);
        v.set_numero_vie(vie);
        v.set_numero_posizioni(posizioni);
        return v;
    }
    static void contatto_(int slot, const char* nome, const char* indirizzo, const char* tipo) {
        // A contact is a valve with 10 ways and 1 position, "CONTATTO" as left command, and the
        // address as right command.
        valvola& v = valvola_(slot, nome, 10, 1);
        v.set_comando_sinistro("CONTATTO");
        v.set_comando_destro(indirizzo);
        v.set_tipo(tipo);
    }
    // Marks logic slot `slot` present with the given name, type and family, and returns it.
    static logico& logico_(int slot, const char* nome, const char* tipo, int famiglia) {
        logico& l = logici[static_cast<size_t>(slot)];
        l.set_presente(1);
        l.set_nome(nome);
        l.set_tipo(tipo);
        l.set_famiglia(famiglia);
        return l;
    }
};

// Rows come as name, address, kind and related element: valves by slot, then the cylinder,
// push-buttons and lamp. Contacts and cylinder 8 give no hardware row.
TEST_F(PlcReports, HardwareRowsInBothLanguages) {
    const std::vector<RigaReport> en {
        {"Y1", "Q0.0", "First Acting", "Valve V1"},   {"Y2", "Q0.1", "Second Acting", "Valve V1"},
        {"", "Q0.7", "Second Acting", "Valve V2"},    {"s3", "I0.3", "Third sensor", "Cylinder A"},
        {"START", "I0.0", "Monostable Button", ""},   {"S2", "", "Bistable Button", ""},
        {"H1", "Q0.4", "Red Lamp", ""},
    };
    EXPECT_EQ(righe_report_hardware(), en);
    lingua_corrente = "Italiano";
    const std::vector<RigaReport> it {
        {"Y1", "Q0.0", "Primo Solenoide", "Valvola V1"}, {"Y2", "Q0.1", "Secondo Solenoide", "Valvola V1"},
        {"", "Q0.7", "Secondo Solenoide", "Valvola V2"}, {"s3", "I0.3", "Terzo sensore", "Cilindro A"},
        {"START", "I0.0", "Pulsante Monostabile", ""},  {"S2", "", "Pulsante Bistabile", ""},
        {"H1", "Q0.4", "Lampada Rossa", ""},
    };
    EXPECT_EQ(righe_report_hardware(), it);
    // Column 3 of the "componenti" heading follows the language.
    EXPECT_EQ(intestazioni_report_plc("componenti")[3], "Elemento Associato");
}

// Rows come as the contacts in slot order, then the coil row, then the logic blocks in slot order.
// Some kind texts end in a space, and the expected rows keep them as produced.
TEST_F(PlcReports, LadderRowsInBothLanguages) {
    const std::vector<RigaReport> en {
        {"I0.0", "Input N.O.", "button START", ""},
        {"T1", "Input N.C.", "timer T1", ""},
        {"I9.9", "Input N.O.", "merker X", ""}, // the contact itself carries it
        {"Q0.4", "Output SET", "lamp H1", ""},
        {"T1", "TON Timer", "Delay: 5", ""},
        {"C1", "CTU Counter ", "", ""},
        {"C2", "CTD Counter ", "Initial value: 7", ""},
        {"", "'Greater Than' Comparison ", "C2 > 3", ""},
        {"", "potenza", "2 - 4", "Destination: C1"},
    };
    EXPECT_EQ(righe_report_ladder(), en);
    lingua_corrente = "Italiano";
    const std::vector<RigaReport> it {
        {"I0.0", "Input N.A.", "pulsante START", ""},
        {"T1", "Input N.C.", "temporizzatore", ""},
        {"I9.9", "Input N.A.", "memoria X", ""},
        {"Q0.4", "Output SET", "lampada H1", ""},
        {"T1", "Temporizzatore TON ", "ritardo: 5", ""},
        {"C1", "Contatore CTU ", "", ""},
        {"C2", "Contatore CTD", "valore iniziale: 7", ""},
        {"", "Confronto Maggiore", "C2 > 3", ""},
        {"", "potenza", "2 - 4", "Destinazione: C1"},
    };
    EXPECT_EQ(righe_report_ladder(), it);
}

// With nothing in the store, both lists are empty.
TEST_F(PlcReports, EmptyDocumentGivesNoRows) {
    reset_store();
    EXPECT_TRUE(righe_report_hardware().empty());
    EXPECT_TRUE(righe_report_ladder().empty());
}

// Search trims the text ("  s3 " finds s3) and matches names when per_nome is set, addresses
// otherwise. Address matching is case-sensitive, so "q0.0" finds nothing. Each field starts with a
// space, and an empty field is a single space. Kind texts here differ from the report's ("third
// sensor", "Terzo Sensore").
TEST_F(PlcReports, Search) {
    struct Case {
        const char* lingua;
        const char* testo;
        bool per_nome;
        bool nessuno;
        const char* nome;
        const char* tipo;
        const char* indirizzo;
        const char* associato;
    };
    const Case cases[] = {
        {"Inglese", "T1", true, false, " T1", " Timer", " ", " "},
        {"Italiano", "  s3 ", true, false, " s3", " Terzo Sensore", " I0.3", " Cilindro A"},
        {"Inglese", "s3", true, false, " s3", " third sensor", " I0.3", " Cylinder A"},
        {"Italiano", "nothing", true, true, " ", " ", " ", " "},
        {"Italiano", "I9.9", false, false, " ", " Memoria", " I9.9", " "},
        {"Inglese", "I9.9", false, false, " X", " merker", " I9.9", " "},
        {"Italiano", "Q0.0", false, false, " Y1", " Primo Solenoide", " Q0.0", " Valvola V1"},
        {"Inglese", "q0.0", false, true, " ", " ", " ", " "},
    };
    for (const Case& c : cases) {
        lingua_corrente = c.lingua;
        const RisultatoRicercaPlc r = ricerca_componente_plc(c.testo, c.per_nome);
        EXPECT_TRUE(r.cercato);
        EXPECT_EQ(r.nessuno, c.nessuno) << c.testo;
        EXPECT_EQ(r.nome, c.nome) << c.testo;
        EXPECT_EQ(r.tipo, c.tipo) << c.testo;
        EXPECT_EQ(r.indirizzo, c.indirizzo) << c.testo;
        EXPECT_EQ(r.associato, c.associato) << c.testo;
    }
    // Text made only of spaces runs no search, so cercato stays false.
    EXPECT_FALSE(ricerca_componente_plc("   ", true).cercato);
}

TEST_F(PlcReports, NamesAndAddressesOnTheDrawing) {
    // PLC lamp H1 shows its name only; lamp 2 (counter indicator) keeps its slot in the address
    // label; lamp 3 (related lamp) and push-button 2 (wired) show their element's name.
    etichette_nome_lampade[1].set_presente(1);
    etichette_nome_lampade[1].set_testo("H1");
    lampada& ind = lampade[2];
    ind.set_presente(1);
    ind.set_tipo("contatore");
    ind.set_nome("C1");
    etichette_nome_lampade[2].set_presente(1);
    etichette_indirizzo_lampade[2].set_testo("2");
    lampada& rel = lampade[3];
    rel.set_presente(1);
    rel.set_tipo("cablato");
    rel.set_nome("L5");
    etichette_nome_lampade[3].set_presente(1);
    etichette_nome_pulsanti[2].set_presente(1);
    // A lamp showing both labels.
    lampada& both = lampade[4];
    both.set_presente(1);
    both.set_tipo("plc");
    etichette_nome_lampade[4].set_presente(1);
    etichette_indirizzo_lampade[4].set_presente(1);
    // Output coil with an internal name.
    cilindro& k = cilindri[9];
    k.set_nome(prefisso_interno + "I0.1");
    k.set_tipo("triplo");
    k.set_nome_sensore_1("1");
    k.set_nome_sensore_2("M1.0");

    // In address mode, lamp 1 shows Q0.4 and hides its name, push-button 1 gets I0.0, and cylinder
    // 8's third sensor gets Q0.4. Labels of indicator, wired and both-label elements keep their
    // presence. Contact 5's second-solenoid label gets its address, while valve Z (slot 10) is
    // left unchanged.
    applica_nomi_indirizzi_plc("indirizzi");
    EXPECT_EQ(etichette_indirizzo_lampade[1].get_testo(), "Q0.4");
    EXPECT_EQ(etichette_indirizzo_lampade[1].get_presente(), 1);
    EXPECT_EQ(etichette_nome_lampade[1].get_presente(), 0);
    EXPECT_EQ(etichette_indirizzo_lampade[2].get_testo(), "2");
    EXPECT_EQ(etichette_nome_lampade[2].get_presente(), 1);
    EXPECT_EQ(etichette_nome_lampade[3].get_presente(), 1);
    EXPECT_EQ(etichette_nome_pulsanti[2].get_presente(), 1);
    EXPECT_EQ(etichette_nome_lampade[4].get_presente(), 1);
    EXPECT_EQ(etichette_indirizzo_lampade[4].get_presente(), 1);
    EXPECT_EQ(etichette_indirizzo_pulsanti[1].get_testo(), "I0.0");
    EXPECT_EQ(cilindri[8].get_nome_sensore_3(), "Q0.4");
    EXPECT_EQ(valvole[1].get_etichetta_sinistra(), "indirizzo");
    EXPECT_EQ(etichette_secondo_solenoide[1].get_presente(), 1);
    // V2 has no first-solenoid address: untouched.
    EXPECT_EQ(valvole[2].get_etichetta_destra(), "");
    EXPECT_EQ(etichette_secondo_solenoide[5].get_testo(), "I0.0");
    EXPECT_EQ(valvole[5].get_etichetta_destra(), "indirizzo");
    EXPECT_EQ(etichette_secondo_solenoide[10].get_presente(), 0);
    EXPECT_EQ(valvole[10].get_etichetta_destra(), "");

    // Name mode reverses this. Cylinder 8 takes the name of lamp H1, whose address it shares, and
    // contact 5 shows START with its right label set to "nome".
    applica_nomi_indirizzi_plc("nomi");
    EXPECT_EQ(etichette_nome_lampade[1].get_testo(), "H1");
    EXPECT_EQ(etichette_nome_lampade[1].get_presente(), 1);
    EXPECT_EQ(etichette_indirizzo_lampade[1].get_presente(), 0);
    EXPECT_EQ(cilindri[8].get_nome_sensore_3(), "H1");
    EXPECT_EQ(cilindri[9].get_nome_sensore_3(), "M1.0"); // internal name: its address
    EXPECT_EQ(etichette_secondo_solenoide[5].get_testo(), "START");
    EXPECT_EQ(valvole[5].get_etichetta_destra(), "nome");
    // The counter indicator's address label keeps "2" in both modes.
    EXPECT_EQ(etichette_indirizzo_lampade[2].get_testo(), "2");
}

} // namespace
