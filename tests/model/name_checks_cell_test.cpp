/*
 * These checks cover the name, character, numeric-field, colour and PLC-address tests that the
 * cell dialogs rely on, plus look-ups across push-buttons, lamps, icons, blocks, feeders,
 * conveyors and robots. The fixture clears the store and redirects reported message numbers into
 * mostrati for each test, and restores the previous sink afterwards. Each test writes records
 * straight into store slots, then compares answers against a table of cases. The esito_ and
 * verifica_ functions only return a message number. The controla_ form also shows the message once
 * and returns 1 or 0.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/name_checks_cell.h"
#include "model/name_checks_chain.h"
#include "model/notify.h"
#include "model/store.h"
#include "test_support.h"

namespace {

// Works like MessageRecorder, but the sink lives as fixture members. SetUp resets the store before
// installing the sink.
class CellNameChecks : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_store();
        precedente = set_message_sink([this](int n) { mostrati.push_back(n); });
    }
    // Restoring the previous sink keeps later code from pushing into this fixture's vector after
    // the fixture is destroyed.
    void TearDown() override { set_message_sink(precedente); }
    std::vector<int> mostrati;
    MessageSink precedente;
};

TEST_F(CellNameChecks, PlcAddressConflictsSkipTheAskingElement) {
    lampade[4].set_presente(1);
    lampade[4].set_indirizzo("Q0.1");
    lampade[6].set_indirizzo("Q0.9"); // not in use
    pulsanti[2].set_presente(1);
    pulsanti[2].set_indirizzo("I0.1");
    valvole[3].set_nome("V");
    valvole[3].set_numero_vie(5);
    valvole[3].set_indirizzo_sinistro("Q1.0");
    valvole[4].set_nome("K");
    valvole[4].set_numero_vie(10); // a contact: skipped
    valvole[4].set_indirizzo_sinistro("I9.9");
    cilindri[7].set_nome("A");
    cilindri[7].set_tipo("doppio");
    cilindri[7].set_indirizzo_sensore_3("I2.3");
    cilindri[8].set_nome("K1");
    cilindri[8].set_tipo("triplo"); // not a cylinder: skipped
    cilindri[8].set_indirizzo_primo_finecorsa("I3.0");
    struct Caso {
        const char* indirizzo;
        const char* tipo;
        int slot;
        u8 atteso;
    };
    const Caso casi[] = {
        {"Q0.1", "lampada", 4, 0}, // the lamp being edited finds itself
        {"Q0.1", "lampada", 0, 1}, // a new lamp is refused
        {"Q0.1", "pulsante", 4, 1},   {"q0.1", "lampada", 0, 0},  {"Q0.9", "lampada", 0, 0},
        {"I0.1", "pulsante", 2, 0},   {"I0.1", "lampada", 2, 1},  {"Q1.0", "valvola_pn", 3, 0},
        {"Q1.0", "valvola_pn", 0, 1}, {"I9.9", "pulsante", 0, 0}, {"I2.3", "cilindro_pn", 7, 0},
        {"I2.3", "pulsante", 0, 1},   {"I3.0", "pulsante", 0, 0},  {"Q0.1 ", "lampada", 0, 0},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(indirizzo_plc_usato(k.indirizzo, k.tipo, k.slot), k.atteso)
            << k.indirizzo << " " << k.tipo << " " << k.slot;
    // A look-up only answers; it must report no message.
    EXPECT_TRUE(mostrati.empty()); // look-ups show nothing
}

// Only PLC push-buttons are searched by name, so the wired "V7" is not found. For icons, the first
// limit-switch field is matched, not the icon's own name. Block calls are searched up to slot 198
// and programs up to slot 48, so "B9" and "B8" are not found. An empty name is found because
// unused slots bear "". Feeder slot 2 has no name, so its actuator "C9" is ignored. Only linear
// conveyor 49, not 50, only the rotary positive actuator, and only the robot gripper positive
// actuator are matched.
TEST_F(CellNameChecks, PlcAndCellLookUps) {
    pulsanti[1].set_presente(1);
    pulsanti[1].set_nome("S1");
    pulsanti[1].set_tipo("plc");
    pulsanti[2].set_presente(1);
    pulsanti[2].set_nome("V7"); // wired: bears the name of what it operates
    pulsanti[2].set_tipo("cablato");
    lampade[3].set_presente(1);
    lampade[3].set_nome("H1");
    lampade[3].set_tipo("cablato");
    cilindri[5].set_nome("ICO");
    cilindri[5].set_tipo("icona");
    cilindri[5].set_primo_finecorsa("M1");
    chiamate[198].set_nome_blocco("B1");
    chiamate[199].set_nome_blocco("B9"); // never used, never searched
    programmi[48].set_nome("B2");
    programmi[49].set_nome("B8");
    alimentatori[1].set_nome("F");
    alimentatori[1].set_nome_attuatore("C1");
    alimentatori[2].set_nome_attuatore("C9"); // a free slot
    trasportatori_lineari[49].set_nome("T");
    trasportatori_lineari[49].set_attuatore_pos("C2");
    trasportatori_lineari[50].set_nome("T50");
    trasportatori_lineari[50].set_attuatore_pos("C8");
    trasportatori_rotativi[1].set_nome("R");
    trasportatori_rotativi[1].set_attuatore_pos("C3");
    trasportatori_rotativi[1].set_attuatore_neg("C4");
    elenco_robot[2].set_nome("ROB");
    elenco_robot[2].set_attuatore_pinze_pos("C5");
    elenco_robot[2].set_attuatore_base_neg("C7");

    // A std::function with one signature lets look-ups of different names share one table.
    struct Caso {
        const char* test;
        std::function<u8(const std::string&)> f;
        const char* nome;
        u8 atteso;
    };
    const Caso casi[] = {
        {"cerca_pulsante_plc_per_nome", cerca_pulsante_plc_per_nome, "S1", 1},
        {"cerca_pulsante_plc_per_nome", cerca_pulsante_plc_per_nome, "V7", 0},
        {"cerca_lampada_per_nome", cerca_lampada_per_nome, "H1", 1},
        {"cerca_lampada_per_nome", cerca_lampada_per_nome, "h1", 0},
        {"cerca_lampada_per_nome", cerca_lampada_per_nome, "H1 ", 0}, // no trimming
        {"cerca_icona_per_nome", cerca_icona_per_nome, "M1", 1},
        {"cerca_icona_per_nome", cerca_icona_per_nome, "ICO", 0},
        {"cerca_nome_in_plc", cerca_nome_in_plc, "B1", 1},
        {"cerca_nome_in_plc", cerca_nome_in_plc, "B2", 1},
        {"cerca_nome_in_plc", cerca_nome_in_plc, "B9", 0},
        {"cerca_nome_in_plc", cerca_nome_in_plc, " B1", 0},
        {"cerca_nome_in_plc", cerca_nome_in_plc, "B8", 0},
        {"cerca_nome_in_plc", cerca_nome_in_plc, "", 1}, // free slots bear ""
        {"cerca_attuatore_alimentatore", cerca_attuatore_alimentatore, "C1", 1},
        {"cerca_attuatore_alimentatore", cerca_attuatore_alimentatore, "C9", 0},
        {"cerca_attuatore_trasp_lineare", cerca_attuatore_trasp_lineare, "C2", 1},
        {"cerca_attuatore_trasp_lineare", cerca_attuatore_trasp_lineare, "C8", 0},
        {"cerca_attuatore_trasp_rotativo", cerca_attuatore_trasp_rotativo, "C3", 1},
        {"cerca_attuatore_trasp_rotativo", cerca_attuatore_trasp_rotativo, "C4", 0},
        {"cerca_attuatore_robot", cerca_attuatore_robot, "C5", 1},
        {"cerca_attuatore_robot", cerca_attuatore_robot, "C7", 0}, // negative stroke
        {"cerca_attuatore_robot", cerca_attuatore_robot, "c5", 0},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(k.f(k.nome), k.atteso) << k.test << "(\"" << k.nome << "\")";
}

// Each check for a cell name answers by kind: 679 feeder, 680 unloader, 681 robot, 682 linear
// conveyor, 683 rotary conveyor. Matching is exact, except that robot names are compared with
// blanks stripped from both sides. Forbidden characters give 41, 675, 676 or 677, and the first
// one met decides. The numeric field name chooses the message. Empty and zero-led digits pass. An
// unknown field gets rifiuto_senza_messaggio. Names passed together must differ unless empty, else
// 732, and the comparison is case-sensitive.
TEST_F(CellNameChecks, ChecksAnswerTheirMessageAndShowItOnce) {
    alimentatori[3].set_nome("X");
    scaricatori[3].set_nome("U");
    elenco_robot[3].set_nome("R");
    elenco_robot[4].set_nome(" C2 "); // a cylindrical robot as a read pads it
    trasportatori_lineari[3].set_nome("L");
    trasportatori_rotativi[3].set_nome("W");
    struct Caso {
        std::function<int()> esito;
        std::function<u8()> controlla;
        int atteso;
    };
    // Only cell-name cases carry a controlla function, so only they also check what is shown.
    const auto nome_cella = [](const char* n) {
        return Caso{[n] { return esito_nome_cella(n); }, [n] { return controlla_nome_cella(n); }, 0};
    };
    const auto caratteri = [](const char* n) {
        return Caso{[n] { return esito_caratteri_nome(n); }, nullptr, 0};
    };
    const auto campo = [](const char* t, const char* f) {
        return Caso{[=] { return esito_campo_numerico(t, f); }, nullptr, 0};
    };
    // Returns a copy of the case with the expected number set, so cases read as check plus answer.
    const auto con = [](Caso c, int atteso) {
        c.atteso = atteso;
        return c;
    };
    const Caso casi[] = {
        con(nome_cella("X"), 679),
        con(nome_cella("U"), 680),
        con(nome_cella("R"), 681),
        con(nome_cella("L"), 682),
        con(nome_cella("W"), 683),
        con(nome_cella("x"), 0),
        con(nome_cella(" X"), 0),
        // Robots are told apart blanks aside, as the reader tells them: "C2" beside " C2 " would
        // be saved into a document that cannot be opened again.
        con(nome_cella("C2"), 681),
        con(nome_cella(" R "), 681),
        con(nome_cella("C"), 0),
        con(nome_cella("   "), 0),
        con(nome_cella(""), 0),
        con(caratteri("a,b"), 41),
        con(caratteri("a;b"), 675),
        con(caratteri("a*b"), 676),
        con(caratteri("a.b,"), 677), // the first forbidden character decides
        con(caratteri(""), 0),
        con(caratteri(" a b "), 0),
        con(campo("12a", "base"), 690),
        con(campo("-3", "base"), 690),
        con(campo("x", "trasportatore"), 687),
        con(campo("1 ", "braccio"), 693),
        con(campo("2.5", "corsa_braccio"), 696),
        con(campo("a", "sensore_traspo_lin"), 715),
        con(campo("a", "other"), rifiuto_senza_messaggio),
        con(campo("", "base"), 0),
        con(campo("0123", "base"), 0),
        Caso{[] { return esito_nomi_diversi("", "", "", "", ""); }, nullptr, 0},
        Caso{[] { return esito_nomi_diversi("C1", "C2", "C3", "C4", "C1"); }, nullptr, 732},
        Caso{[] { return esito_nomi_diversi("C1", "", "C3", "", "c1"); }, nullptr, 0},
    };
    // mostrati is cleared for each case, so only that case's messages are compared.
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        const Caso& k = casi[i];
        mostrati.clear();
        EXPECT_EQ(k.esito(), k.atteso) << "case " << i;
        if (!k.controlla) continue; // a check the dialogs only ask the answer of
        // The showing check returns 1 exactly when the answering check refuses. A positive refusal
        // must be shown once, and an acceptance shows nothing.
        EXPECT_EQ(k.controlla(), k.atteso != 0 ? 1 : 0) << "case " << i;
        const std::vector<int> attesi = k.atteso > 0 ? std::vector<int>{k.atteso} : std::vector<int>{};
        EXPECT_EQ(mostrati, attesi) << "case " << i;
    }
}

// A colour passes only if it appears, with exact case, among the colours of lingua_corrente.
// Otherwise it gets 685: an Italian name under "Inglese", lowercase "silver", or empty.
// colore_italiano turns an English name into its Italian one and leaves a name it does not map,
// such as "Rosso", as it was.
TEST_F(CellNameChecks, ColoursOfTheCurrentLanguage) {
    struct Caso {
        const char* lingua;
        const char* colore;
        int atteso;
    };
    const Caso casi[] = {
        {"Inglese", "Silver", 0},    {"Inglese", "SkyBlue", 0}, {"Inglese", "Grigio", 685},
        {"Inglese", "silver", 685},  {"Inglese", "", 685},      {"Italiano", "Grigio Scuro", 0},
        {"Italiano", "grigio", 685}, {"Italiano", "Red", 685},  {"Deutsch", "Rot", 0},
    };
    for (const Caso& k : casi) {
        lingua_corrente = k.lingua;
        EXPECT_EQ(esito_colore(k.colore), k.atteso) << k.lingua << " " << k.colore;
    }
    EXPECT_EQ(colore_italiano("SkyBlue"), "Azzurro");
    EXPECT_EQ(colore_italiano("Navy"), "Blu Scuro");
    EXPECT_EQ(colore_italiano("Rosso"), "Rosso");
}

// verifica_nome_cella answers only the first refusal, in this order: empty 487, forbidden
// characters 677 (so "F1.x" gets 677, not 679), cell names 679, names used anywhere in the circuit
// 500, and timer names 653. The colour check refuses empty with 684, separately from a
// wrong-language colour at 685. An actuator already used by rotary conveyor 1 gets 735.
TEST_F(CellNameChecks, TheCellDialogChecksAnswerTheFirstRefusal) {
    lingua_corrente = "Inglese";
    alimentatori[1].set_nome("F1");
    chiamate[3].set_nome_blocco("BLK");
    programmi[2].set_nome("MAIN");
    valvole[1].set_nome("K5");
    valvole[1].set_numero_vie(10);
    valvole[2].set_nome("V1");
    valvole[2].set_numero_vie(5);
    etichette_primo_solenoide[2].set_testo("Y1");
    cilindri[1].set_nome("A");
    cilindri[1].set_tipo("doppio");
    cilindri[1].set_primo_finecorsa("a0");
    cilindri[1].set_nome_sensore_1("SA");
    pulsanti[1].set_presente(1);
    pulsanti[1].set_nome("S1");
    pulsanti[1].set_tipo("plc");
    lampade[1].set_presente(1);
    lampade[1].set_nome("H1");
    logici[1].set_presente(1);
    logici[1].set_nome("T1");
    logici[1].set_tipo("ton");
    logici[2].set_presente(1);
    logici[2].set_nome("T2");
    logici[2].set_tipo("ritardo_dis");
    trasportatori_rotativi[1].set_nome("R1");
    trasportatori_rotativi[1].set_attuatore_pos("M1");

    const std::pair<const char*, int> nomi[] = {
        {"T9", 0},
        {"", 487},
        {"F1.x", 677}, // characters before the cell names
        {"F1", 679},
        {"BLK", 500},  // a block call
        {"MAIN", 500}, // a block
        {"K5", 500},   // a contact
        {"A", 500},    // an actuator
        {"a0", 500},   // a limit switch
        {"Y1", 500},   // a valve actuator
        {"V1", 500},   // a valve
        {"SA", 500},   // a cylinder sensor
        {"S1", 500},   // a PLC push-button
        {"H1", 500},   // a lamp
        {"T1", 653},   // a PLC timer
        {"T2", 653},   // a pneumatic or electric timer
    };
    for (const auto& [nome, atteso] : nomi)
        EXPECT_EQ(verifica_nome_cella(nome), atteso) << nome;
    EXPECT_EQ(verifica_colore_cella("Red"), 0);
    EXPECT_EQ(verifica_colore_cella(""), 684);
    EXPECT_EQ(verifica_colore_cella("Rosso"), 685);
    EXPECT_EQ(verifica_attuatore_cella("M9"), 0);
    EXPECT_EQ(verifica_attuatore_cella("M1"), 735);
    // None of the verifica_ calls may show anything.
    EXPECT_TRUE(mostrati.empty()); // the checks only answer; the dialog shows
}

} // namespace
