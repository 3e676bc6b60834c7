// The run commands as the menu calls them, on fixture circuits: the checks before a start refuse
// with their numbered message and leave the document as it was, Verify Circuit marks open points,
// the tick runs the pass (once per step in step mode), and a stop puts the sheet back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../engine_fixture.h"
#include "../run_fixture.h"
#include "../../model/message_recorder.h"
#include "document/containers.h"
#include "document/load_services.h"
#include "document/writer.h"
#include "model/store.h"
#include "platform/clock.h"
#include "sheet/globals.h"
#include "sheet/marked_points.h"
#include "../symbol_support.h"
#include "simulation/control/circuit_verification.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/port_geometry.h"
#include "simulation/control/diagnosis.h"
#include "simulation/control/run_control.h"
#include "simulation/control/run_tick.h"
#include "simulation/control/simulation_services.h"
#include "simulation/control/start_report.h"






namespace {

// The document as the writer sees it.
std::string testo_documento() {
    copia.attrezzatura.clear();
    write_all_sections(0);
    return copia.attrezzatura.text();
}

// One tick of the window, less its painting.
void tick(int n = 1) {
    for (int k = 0; k < n; ++k) {
        esegui_passo_tick();
        avanza_orologio();
    }
}

cilindro& C(const std::string& nome) {
    return cilindri[static_cast<size_t>(cilindro_di(nome))];
}
valvola& V(const std::string& nome) {
    return valvole[static_cast<size_t>(valvola_di(nome))];
}

class RunControl : public ::testing::Test {
  protected:
    void SetUp() override {
        motore_pulito();
        simulazione_in_corso = 0;
        modo_passo_passo = 0;
        passo_eseguito = 0;
        lingua_corrente = "Inglese";
        azzera_orologio();
        tick(); // the first idle tick of the program
        simulation_services().show_detail = [this](const std::optional<std::string>& t) {
            if (t) dettagli.push_back(*t);
        };
    }
    void TearDown() override {
        simulazione_in_corso = 0;
        simulation_services().show_detail = [](const std::optional<std::string>&) {};
    }
    // Loads a fixture as the open command does and takes it as saved.
    void apri(const std::string& nome) {
        ASSERT_TRUE(carica_fixture(nome));
        copia.attrezzatura2 = TextList();
        copia.attrezzatura2.set_text(testo_documento());
    }
    std::vector<std::string> dettagli;
};

int prossimo_libero_valvole() {
    for (int i = 1; i < max_valvole; ++i)
        if (valvole[static_cast<size_t>(i)].get_nome().empty()) return i;
    return 0;
}
int prossimo_libero_cilindri() {
    for (int i = 1; i < max_cilindri; ++i)
        if (cilindri[static_cast<size_t>(i)].get_nome().empty()) return i;
    return 0;
}
void contatto_plc(const std::string& nome, const std::string& indirizzo) {
    valvola& v = valvole[static_cast<size_t>(prossimo_libero_valvole())];
    v.set_nome(nome);
    v.set_numero_vie(10);
    v.set_numero_posizioni(1);
    v.set_comando_sinistro("CONTATTO");
    v.set_comando_destro(indirizzo);
    // Off the circuit: far from every line.
    v.set_x(400);
    v.set_y(400);
}
void bobina_plc(const std::string& nome, const std::string& indirizzo, const std::string& comando) {
    cilindro& c = cilindri[static_cast<size_t>(prossimo_libero_cilindri())];
    c.set_nome(nome);
    c.set_tipo("triplo");
    c.set_nome_sensore_1("1");
    c.set_nome_sensore_2(indirizzo);
    c.set_primo_finecorsa(comando);
    c.set_x(500);
    c.set_y(500);
}

} // namespace

TEST_F(RunControl, TheGoldenCircuitsStartAndRunThroughTheTick) {
    for (const char* nome : {"sim_single_acting.pn2", "sim_double_acting.pn2", "sim_relay_limit_switch.pn2"}) {
        SCOPED_TRACE(nome);
        motore_pulito();
        apri(nome);
        MessageRecorder messaggi;
        avvia_arresta_simulazione("continua");
        EXPECT_EQ(messaggi.numbers, std::vector<int>{});
        EXPECT_EQ(simulazione_in_corso, 1);
        tick(20);
        EXPECT_EQ(preparazione_eseguita, 1);
        avvia_arresta_simulazione("continua");
        tick();
    }
}

TEST_F(RunControl, TheCylinderMovesOnTheTickAndTheStopPutsTheSheetBack) {
    apri("sim_single_acting.pn2");
    const std::string salvato = testo_documento();
    avvia_arresta_simulazione("continua");
    ASSERT_EQ(simulazione_in_corso, 1);
    tick(3);
    EXPECT_EQ(C("A").get_avanzamento_stelo(), 0);
    V("V1").set_posizione("SI"); // the push-button held down
    tick(10);
    EXPECT_GT(C("A").get_avanzamento_stelo(), 0);
    EXPECT_EQ(linee[2].get_attiva(), 1);

    avvia_arresta_simulazione("continua");
    EXPECT_EQ(simulazione_in_corso, 0);
    tick(); // the first idle tick restores
    EXPECT_EQ(V("V1").get_posizione(), "NO");
    EXPECT_EQ(C("A").get_avanzamento_stelo(), 0);
    EXPECT_EQ(C("A").get_stato_stelo(), "dentro");
    for (int l = 1; l < max_linee; ++l)
        EXPECT_EQ(linee[static_cast<size_t>(l)].get_attiva(), 0);
    EXPECT_EQ(testo_documento(), salvato);
    // No save question: the document is as it was saved.
    int domande = 0;
    document_services().ask_to_save = [&](bool) {
        ++domande;
        return SaveAnswer::no;
    };
    EXPECT_EQ(termina_simulazione(), 0);
    EXPECT_EQ(domande, 0);
}

TEST_F(RunControl, StepModeRunsOnePassPerStepAndNothingBetween) {
    apri("sim_single_acting.pn2");
    avvia_arresta_simulazione("passo-passo");
    ASSERT_EQ(simulazione_in_corso, 1);
    tick(); // the first tick prepares the run
    passo_eseguito = 1;
    V("V1").set_posizione("SI");
    tick(10);
    EXPECT_EQ(C("A").get_avanzamento_stelo(), 0);
    for (int passo = 1; passo <= 3; ++passo) {
        passo_eseguito = 0; // the focus button's click
        tick(5);
        EXPECT_EQ(C("A").get_avanzamento_stelo(), passo);
    }
    // The continuous button during a step run stops it and switches the mode.
    avvia_arresta_simulazione("continua");
    EXPECT_EQ(simulazione_in_corso, 0);
    EXPECT_EQ(modo_passo_passo, 0);
}

// Each fault of the circuit refuses the start with its message, and the refusal leaves the
// document and the sheet as they were.
TEST_F(RunControl, EachCheckBeforeARunRefusesWithItsMessage) {
    struct Caso {
        const char* guasto;
        std::function<void()> prepara;
        std::vector<int> messaggi;
        std::string dettaglio;
    };
    const std::vector<Caso> casi = {
        {"two PLC contacts, one name, two addresses",
         [] {
             contatto_plc("S1", "I0.0");
             contatto_plc("S1", "I0.1");
             programmi[1].set_presente(1);
             programmi[1].set_principale(1);
         },
         {639},
         "Name: S1"},
        {"a PLC contact whose name nothing bears",
         [] {
             contatto_plc("S9", "I0.0");
             programmi[1].set_presente(1);
             programmi[1].set_principale(1);
         },
         {645},
         "Name: S9"},
        {"a set coil without its reset coil",
         [] {
             bobina_plc("Y1", "Q0.0", "set");
             lampade[1].set_presente(1);
             lampade[1].set_nome("Y1");
             lampade[1].set_indirizzo("Q0.0");
             programmi[1].set_presente(1);
             programmi[1].set_principale(1);
         },
         {655},
         "Name: Y1"},
        {"PLC contacts but no block", [] { contatto_plc("S1", "I0.0"); }, {670}, ""},
        {"a block no call names",
         [] {
             programmi[1].set_presente(1);
             programmi[1].set_principale(1);
             programmi[2].set_presente(1);
             programmi[2].set_nome("B2");
         },
         {672},
         "Block: B2"},
        {"a robot arm driven by a lamp",
         [] {
             elenco_robot[1].set_nome("R1");
             elenco_robot[1].set_attuatore_braccio_pos("L1");
         },
         {747},
         "Robot: R1"},
        {"a second air source on the same line",
         [] {
             sorgenti[2] = sorgenti[1];
             sorgenti[2].set_x(25);
             sorgenti[2].set_y(35);
         },
         {561},
         ""},
        {"two touching sources, the first of unknown polarity",
         [] {
             sorgenti[2] = sorgenti[1];
             sorgenti[2].set_y(35);
             sorgenti[1].set_polarita("?");
         },
         {560},
         ""},
        {"a source on the valve's working port", [] { sorgenti[1].set_y(29); }, {553}, ""},
        {"a second cylinder connected to nothing",
         [] {
             cilindri[2] = cilindri[1];
             cilindri[2].set_nome("B");
             cilindri[2].set_x(60);
         },
         {522},
         ""},
        {"two lines joined twice, through two junctions on each point",
         [] {
             linee[3] = linee[2];
             tracciati[3] = tracciati[2];
             for (int g = 1; g <= 4; ++g) {
                 giunzioni[static_cast<size_t>(g)].set_presente(1);
                 giunzioni[static_cast<size_t>(g)].set_x(g <= 2 ? 25 : 31);
                 giunzioni[static_cast<size_t>(g)].set_y(22);
             }
         },
         {562},
         ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.guasto);
        motore_pulito();
        apri("sim_single_acting.pn2");
        c.prepara();
        const std::string prima = testo_documento();
        dettagli.clear();
        MessageRecorder messaggi;
        avvia_arresta_simulazione("continua");
        EXPECT_EQ(simulazione_in_corso, 0);
        EXPECT_EQ(messaggi.numbers, c.messaggi);
        if (!c.dettaglio.empty()) {
            EXPECT_EQ(dettagli, std::vector<std::string>{c.dettaglio});
        }
        EXPECT_EQ(testo_documento(), prima);
        tick(3);
        EXPECT_EQ(C("A").get_avanzamento_stelo(), 0);
    }
}

// Two junctions on one point are one for the run or the check, and both the document's again
// after it.
TEST_F(RunControl, JunctionsOnOnePointAreMergedOnlyWhileARunOrACheckLasts) {
    apri("sim_junctions_one_point.pn2");
    const std::string salvato = testo_documento();
    esegui_diagnosi();
    EXPECT_EQ(giunzioni[2].get_presente(), 1);
    EXPECT_EQ(testo_documento(), salvato);

    avvia_arresta_simulazione("continua");
    ASSERT_EQ(simulazione_in_corso, 1);
    tick(5);
    EXPECT_EQ(giunzioni[2].get_presente(), 0);
    EXPECT_EQ(testo_documento(), salvato); // a save during the run keeps it
    avvia_arresta_simulazione("continua");
    tick();
    EXPECT_EQ(giunzioni[1].get_presente(), 1);
    EXPECT_EQ(giunzioni[2].get_presente(), 1);
    EXPECT_EQ(testo_documento(), salvato);
}

// A robot axis runs when its actuator is one the run links to the axis's part: a single- or
// double-acting cylinder or an icon. Anything else stops the start at the first axis found, in
// slot and axis order.
TEST_F(RunControl, RobotAxesStartOnlyWithAnActuatorTheRunLinks) {
    struct Caso {
        const char* nome;
        std::function<void(robot&)> prepara;
        std::vector<int> messaggi;
    };
    const Caso casi[] = {
        {"every axis on a cylinder or an icon",
         [](robot& r) {
             r.set_attuatore_base_pos("A");
             r.set_attuatore_pinze_pos("I1");
         },
         {}},
        {"no actuator named at all", [](robot&) {}, {}},
        {"a gripper on a lamp", [](robot& r) { r.set_attuatore_pinze_pos("L1"); }, {751}},
        {"a base on a name that differs in case", [](robot& r) { r.set_attuatore_base_pos("a"); }, {748}},
        {"column before wrist",
         [](robot& r) {
             r.set_attuatore_polso_pos("X");
             r.set_attuatore_montante_pos("Y");
         },
         {749}},
        {"a wrist on a deleted cylinder", [](robot& r) { r.set_attuatore_polso_pos("GONE"); }, {750}},
        {"only a negative stroke names nothing", [](robot& r) { r.set_attuatore_braccio_neg("X"); }, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        motore_pulito();
        apri("sim_single_acting.pn2");
        cilindri[5].set_nome("I1");
        cilindri[5].set_tipo("icona");
        cilindri[5].set_primo_finecorsa("M1"); // the motor the icon follows
        cilindri[7].set_nome("M1");
        cilindri[7].set_tipo("motore");
        cilindri[6].set_nome("L1");
        cilindri[6].set_tipo("lampada");
        elenco_robot[3].set_nome("R3");
        c.prepara(elenco_robot[3]);
        dettagli.clear();
        MessageRecorder messaggi;
        EXPECT_EQ(controlla_attuatori_robot(), c.messaggi.empty() ? 0 : 1);
        EXPECT_EQ(messaggi.numbers, c.messaggi);
        if (!c.messaggi.empty()) {
            EXPECT_EQ(dettagli, std::vector<std::string>{"Robot: R3"});
        }
    }
    // A robot whose axes all name cylinders does not hold the run back.
    motore_pulito();
    apri("sim_single_acting.pn2");
    elenco_robot[3].set_nome("R3");
    elenco_robot[3].set_attuatore_braccio_pos("A");
    avvia_arresta_simulazione("continua");
    EXPECT_EQ(simulazione_in_corso, 1);
    avvia_arresta_simulazione("continua");

    dettagli.clear();
    MessageRecorder messaggi;
    EXPECT_EQ(controlla_attuatore_robot("NONE", "spalla", "R9"), 1);
    EXPECT_TRUE(messaggi.numbers.empty());
    EXPECT_EQ(dettagli, std::vector<std::string>{"Robot: R9"});
}

TEST_F(RunControl, TheDetailLineFollowsTheLanguage) {
    apri("sim_single_acting.pn2");
    contatto_plc("S1", "I0.0");
    contatto_plc("S2", "I0.0");
    programmi[1].set_presente(1);
    programmi[1].set_principale(1);
    lingua_corrente = "Italiano";
    MessageRecorder messaggi;
    avvia_arresta_simulazione("continua");
    EXPECT_EQ(messaggi.numbers, std::vector<int>{640});
    EXPECT_EQ(dettagli, std::vector<std::string>{"Indirizzo: I0.0"});
}

TEST_F(RunControl, VerifyMarksOpenPortsOrSaysTheCircuitIsClean) {
    apri("sim_semi_automatic.pn2"); // its limit switches are roller valves
    {
        MessageRecorder messaggi;
        esegui_diagnosi();
        EXPECT_EQ(messaggi.numbers, std::vector<int>{544});
        EXPECT_FALSE(punti_marcati_presenti());
    }
    // A line is removed: the ports it joined are open.
    linee[1].set_presente(0);
    MessageRecorder messaggi;
    esegui_diagnosi();
    ASSERT_FALSE(messaggi.numbers.empty());
    EXPECT_EQ(messaggi.numbers.front(), 522);
    EXPECT_TRUE(punti_marcati_presenti());
    EXPECT_EQ(nascondi_punti_marcati, 0);
    // The probe is gone again.
    for (int i = 1; i < max_logici; ++i)
        EXPECT_EQ(logici[static_cast<size_t>(i)].get_presente(), 0);
}

// A limit switch that finds no roller valve or contact of its name: the second line names the
// cylinder and the switch, in the user's language.
TEST_F(RunControl, ALimitSwitchWithoutItsValveIsNamedWithItsCylinder) {
    for (const char* lingua : {"Inglese", "Italiano"}) {
        SCOPED_TRACE(lingua);
        apri("sim_semi_automatic.pn2");
        valvole[4].set_nome("a9"); // the roller valve of a1 no longer bears its name
        lingua_corrente = lingua;
        dettagli.clear();
        MessageRecorder messaggi;
        EXPECT_EQ(controlla_finecorsa_sensori(), 1);
        EXPECT_EQ(messaggi.numbers, std::vector<int>{524});
        EXPECT_EQ(dettagli, std::vector<std::string>{std::string(lingua) == "Italiano" ? "Cilindro: A, finecorsa: a1"
                                                                                     : "Cylinder: A, limit switch: a1"});
    }
}

TEST_F(RunControl, ALineEndingNowhereIsMarkedOnce) {
    apri("sim_single_acting.pn2");
    tracciati[2].set_x(4, 40); // the cylinder line now ends in empty space
    MessageRecorder messaggi;
    EXPECT_EQ(controlla_estremi_linee(), 1);
    EXPECT_EQ(messaggi.numbers, std::vector<int>{545});
    EXPECT_TRUE(punto_marcato_presente(40, 15));
}

// A start checks the ports and terminals, not where the lines end: a line lying in empty space,
// which Verify Circuit reports, does not keep a circuit from running.
TEST_F(RunControl, AStartLeavesTheLineEndsToVerifyCircuit) {
    apri("sim_single_acting.pn2");
    const int l = 20;
    ASSERT_EQ(linee[l].get_presente(), 0);
    linee[l].set_presente(1);
    tracciato& t = tracciati[l];
    t.set_numero_vertici(2);
    t.set_x(1, 150);
    t.set_y(1, 60);
    t.set_x(2, 160);
    t.set_y(2, 60);
    {
        MessageRecorder messaggi;
        EXPECT_EQ(controlla_estremi_linee(), 1);
        EXPECT_EQ(messaggi.numbers, std::vector<int>{545});
    }
    MessageRecorder messaggi;
    avvia_arresta_simulazione("continua");
    EXPECT_EQ(messaggi.numbers, std::vector<int>{});
    EXPECT_EQ(simulazione_in_corso, 1);
    avvia_arresta_simulazione("continua");
}

// A memory's outputs meet the lines that leave them: the first of every memory, the second of a
// "mem_2" only.
TEST_F(RunControl, ALineFromAMemoryOutputMeetsIt) {
    apri("empty.pn2");
    logico& m = logici[1];
    m.set_presente(1);
    m.set_orientamento("sop");
    m.set_x(60);
    m.set_y(40);
    m.set_tipo("mem_2");
    using engine::in_griglia; // the ports are in pixels, the lines on the grid
    const int x[2] = {in_griglia(calcola_x_uscita_1_memoria(1)), in_griglia(calcola_x_uscita_2_memoria(1))};
    const int y[2] = {in_griglia(calcola_y_uscita_1_memoria(1)), in_griglia(calcola_y_uscita_2_memoria(1))};
    for (int k = 0; k < 2; ++k) { // a line from each output to an air source
        const int l = 1 + k;
        linee[l].set_presente(1);
        tracciato& t = tracciati[l];
        t.set_numero_vertici(2);
        t.set_x(1, x[k]);
        t.set_y(1, y[k]);
        t.set_x(2, x[k]);
        t.set_y(2, y[k] - 6);
        sorgenti[l].set_presente(1);
        sorgenti[l].set_x(x[k]);
        sorgenti[l].set_y(y[k] - 6);
    }
    for (const char* tipo : {"mem_2", "mem_1"}) {
        m.set_tipo(tipo);
        azzera_punti_marcati();
        MessageRecorder messaggi;
        const bool uno = tipo == std::string("mem_1");
        EXPECT_EQ(controlla_estremi_linee(), uno ? 1 : 0) << tipo;
        EXPECT_FALSE(punto_marcato_presente(x[0], y[0])) << tipo;
        EXPECT_EQ(punto_marcato_presente(x[1], y[1]), uno) << tipo;
    }
}

// Comparisons and arithmetic blocks give their output to a line as gates and counters do.
TEST_F(RunControl, ALineFromAComparisonOrOperationOutputMeetsIt) {
    const struct {
        const char* tipo;
        int famiglia;
    } casi[] = {{"maggiore_uguale", 4}, {"diverso", 4}, {"addizione", 5}, {"divisione", 5}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipo);
        apri("empty.pn2");
        logico& b = logici[1];
        b.set_presente(1);
        b.set_orientamento("des");
        b.set_x(60);
        b.set_y(40);
        b.set_tipo(c.tipo);
        b.set_famiglia(c.famiglia);
        const int x = engine::in_griglia(calcola_x_uscita_logico(1)),
                  y = engine::in_griglia(calcola_y_uscita_logico(1));
        linee[1].set_presente(1); // from the output to a junction
        tracciato& t = tracciati[1];
        t.set_numero_vertici(2);
        t.set_x(1, x);
        t.set_y(1, y);
        t.set_x(2, x + 4);
        t.set_y(2, y);
        giunzioni[1].set_presente(1);
        giunzioni[1].set_x(x + 4);
        giunzioni[1].set_y(y);
        azzera_punti_marcati();
        MessageRecorder messaggi;
        EXPECT_EQ(controlla_estremi_linee(), 0);
        EXPECT_FALSE(punto_marcato_presente(x, y));
        EXPECT_EQ(messaggi.numbers, std::vector<int>{});
    }
}

// A student's program: SB1 counts C1 up, and C1 >= 3 lights H2 through a line. Verify passes,
// the run starts, and H2 lights at the third press and not before.
TEST_F(RunControl, AComparisonLightsItsOutputThroughALine) {
    apri("sim_plc_compare_line.pn2");
    {
        MessageRecorder messaggi;
        esegui_diagnosi();
        EXPECT_EQ(messaggi.numbers, std::vector<int>{544});
        EXPECT_FALSE(punti_marcati_presenti());
    }
    MessageRecorder messaggi;
    avvia_arresta_simulazione("continua");
    EXPECT_EQ(messaggi.numbers, std::vector<int>{});
    ASSERT_EQ(simulazione_in_corso, 1);
    const auto accesa = [](const char* nome) {
        for (const lampada& l : lampade)
            if (l.get_presente() == 1 && l.get_nome() == nome) return l.get_accesa() == 1;
        return false;
    };
    tick(5);
    for (int premuta = 1; premuta <= 3; ++premuta) {
        EXPECT_FALSE(accesa("H2")) << "before press " << premuta;
        pulsanti[1].set_premuto(1); // SB1
        tick(5);
        pulsanti[1].set_premuto(0);
        tick(5);
        EXPECT_EQ(logici[1].get_valore_corrente(), premuta);
    }
    EXPECT_TRUE(accesa("H2"));
    EXPECT_EQ(C("H2").get_stato_pressione(), "carico");
    pulsanti[2].set_premuto(1); // SB2 resets C1
    tick(5);
    pulsanti[2].set_premuto(0);
    tick(5);
    EXPECT_FALSE(accesa("H2"));
}

TEST_F(RunControl, TheTickStandsStillWhileACheckRuns) {
    apri("sim_single_acting.pn2");
    avvia_arresta_simulazione("continua");
    tick();
    V("V1").set_posizione("SI");
    {
        ControlloInCorso in_corso;
        tick(5);
        EXPECT_EQ(C("A").get_avanzamento_stelo(), 0);
    }
    tick();
    EXPECT_EQ(C("A").get_avanzamento_stelo(), 1);
}

TEST_F(RunControl, TheClockCountsHoursFromTheElapsedTime) {
    set_test_clock(1000.0);
    azzera_orologio();
    avanza_orologio();
    set_test_clock(1000.0 + 3 * 3600 + 2 * 60 + 5);
    const std::string t = avanza_orologio();
    EXPECT_EQ(t.substr(0, 9), " 3  2  5 ");
    set_test_clock(1000.0 + 25 * 3600);
    EXPECT_EQ(avanza_orologio().substr(0, 9), " 1  0  0 ");
    clear_test_clock();
}

TEST_F(RunControl, CancelAtTheEndOfARunChangesNothing) {
    apri("sim_single_acting.pn2");
    V("V1").set_nome("V1b"); // an unsaved change
    avvia_arresta_simulazione("continua");
    tick();
    document_services().ask_to_save = [](bool) { return SaveAnswer::cancel; };
    EXPECT_EQ(termina_simulazione(), 1);
    EXPECT_EQ(simulazione_in_corso, 1);
    EXPECT_EQ(valvola_di("V1b"), 1);
    EXPECT_EQ(tracciati[2].get_numero_vertici(), 4);
}

// Name clashes of the verification, one fault a row, on the semi-automatic circuit.
TEST_F(RunControl, TheVerificationRefusesNameClashes) {
    struct Caso {
        const char* guasto;
        std::function<void()> prepara;
        std::vector<int> messaggi;
        u8 esito;
    };
    auto cilindro_libero = [] { return std::ref(cilindri[static_cast<size_t>(prossimo_libero_cilindri())]); };
    const std::vector<Caso> casi = {
        {"nothing", [] {}, {}, 0},
        {"a cylinder named like a roller valve (a limit switch)",
         [&] {
             cilindro& c = cilindro_libero();
             c.set_nome("a0");
             c.set_tipo("doppio");
         },
         {530},
         1},
        {"two cylinders with one name",
         [&] {
             cilindro& c = cilindro_libero();
             c = cilindri[static_cast<size_t>(cilindro_di("A"))];
         },
         {529},
         1},
        {"two set coils with one name",
         [&] {
             bobina_plc("K7", "Q1.0", "set");
             bobina_plc("K7", "Q1.0", "set");
         },
         {552},
         1},
        {"a set and a reset coil of one relay",
         [&] {
             bobina_plc("K7", "Q1.0", "set");
             bobina_plc("K7", "Q1.0", "reset");
         },
         {},
         0},
        {"a cylinder named like a 5/2 valve",
         [&] {
             cilindro& c = cilindro_libero();
             c.set_nome("V1"); // the 5/2 valve
             c.set_tipo("doppio");
         },
         {532},
         1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.guasto);
        motore_pulito();
        apri("sim_semi_automatic.pn2");
        c.prepara();
        MessageRecorder messaggi;
        EXPECT_EQ(verifica_circuito(), c.esito);
        EXPECT_EQ(messaggi.numbers, c.messaggi);
    }
}

// Verify also binds the pneumatic symbols: one standing alone has open ports.
TEST_F(RunControl, VerifyMarksTheOpenPortsOfALoneSymbol) {
    apri("sim_semi_automatic.pn2");
    simbolo_in(1, "non_rit", "des", 150, 150);
    MessageRecorder messaggi;
    esegui_diagnosi();
    ASSERT_FALSE(messaggi.numbers.empty());
    EXPECT_EQ(messaggi.numbers.front(), 522);
    EXPECT_TRUE(punti_marcati_presenti());
}

// Verify binds the inputs of logic elements and the inputs of block calls before it looks at the
// line ends: lines that end on them meet something.
TEST_F(RunControl, VerifyBindsLogicInputsAndBlockCalls) {
    struct Caso {
        const char* documento;
        std::vector<int> messaggi;
    };
    for (const Caso& c : std::vector<Caso>{{"sim_and_gate.pn2", {544}},        // lines on both gate inputs
                                           {"sim_timer_return.pn2", {544}}}) { // a line on a timer input
        SCOPED_TRACE(c.documento);
        motore_pulito();
        apri(c.documento);
        MessageRecorder messaggi;
        esegui_diagnosi();
        EXPECT_EQ(messaggi.numbers, c.messaggi);
        EXPECT_TRUE(punti_segnati().empty());
    }
    // A line ending on a block call meets it. (The fixture's minus pole stands alone.)
    motore_pulito();
    apri("sim_block_call.pn2");
    MessageRecorder messaggi;
    esegui_diagnosi();
    EXPECT_EQ(messaggi.numbers, std::vector<int>{522});
    EXPECT_EQ(punti_segnati(), (std::set<punto_griglia>{{10, 48}}));
}

TEST_F(RunControl, VerifyMarksBothOpenInputsOfAGate) {
    apri("sim_semi_automatic.pn2");
    logico& g = logici[1];
    g.set_presente(1), g.set_tipo("and"), g.set_orientamento("des"), g.set_x(60), g.set_y(10);
    MessageRecorder messaggi;
    esegui_diagnosi();
    EXPECT_EQ(messaggi.numbers, std::vector<int>{522});
    const std::set<punto_griglia> segnati = punti_segnati();
    EXPECT_TRUE(segnati.count({58, 11})) << "first input";
    EXPECT_TRUE(segnati.count({58, 13})) << "second input";
}
