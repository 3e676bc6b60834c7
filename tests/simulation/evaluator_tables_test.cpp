// Rule tables of the evaluators, on records set up by hand: what each binding of an actuator port
// gives, how latch pairs resolve, what each symbol kind signals at a pilot, where rollers and
// sensors switch, and the name case swap.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "model/store.h"
#include "simulation/engine/coil_latches.h"
#include "simulation/engine/contacts.h"
#include "simulation/engine/cylinder_evaluator.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/name_case.h"
#include "simulation/engine/network_pass.h"
#include "simulation/engine/pilot_actuation.h"
#include "simulation/engine/run_state_reset.h"
#include "simulation/engine/step_counters.h"

namespace {

// Every case starts with pressure "carico_des" and rod "dentro", so an expected "carico_des"
// cannot tell a rewrite from a field that was left alone.
cilindro& attuatore(int i, const std::string& nome, const std::string& tipo) {
    cilindro& c = cilindri[static_cast<size_t>(i)];
    c.set_nome(nome);
    c.set_tipo(tipo);
    c.set_stato_pressione("carico_des");
    c.set_stato_stelo("dentro");
    return c;
}

// n picks the port: 1 writes port 1's tag and index, and any other value writes port 2's.
void porta(cilindro& c, int n, const std::string& el, int k) {
    if (n == 1) {
        c.set_elemento_porta_1(el);
        c.set_indice_porta_1(k);
    } else {
        c.set_elemento_porta_2(el);
        c.set_indice_porta_2(k);
    }
}

// Marks line l present and sets its live flag, which is the flag read wherever a port or pilot is
// bound to "linea".
void linea_viva(int l, u8 attiva) {
    linee[static_cast<size_t>(l)].set_presente(1);
    linee[static_cast<size_t>(l)].set_attiva(attiva);
}

// Names valve v "V" plus its slot and sets its way count and fed flag; the rows below show a fed
// three-way valve charging port 1 of a "semplice", while a fed five-way valve sets no side on a
// "doppio".
void valvola_alimentata(int v, int vie, u8 alimentata) {
    valvole[static_cast<size_t>(v)].set_nome("V" + std::to_string(v));
    valvole[static_cast<size_t>(v)].set_numero_vie(vie);
    valvole[static_cast<size_t>(v)].set_alimentata(alimentata);
}

} // namespace

// Each row binds one or both ports of actuator 1 on a clean store and checks the pressure state
// written by one valuta_cilindro call; only the kind and the bindings differ from row to row.
TEST(ActuatorRules, EachPortBindingGivesItsState) {
    struct Caso {
        const char* riga;
        const char* tipo;
        std::function<void(cilindro&)> prepara;
        const char* atteso;
    };
    const std::vector<Caso> casi = {
        {"a cylinder on a source", "semplice", [](cilindro& c) { porta(c, 1, "sorgente", 1); }, "carico_sin"},
        {"a+b coil between poles", "triplo",
         [](cilindro& c) { porta(c, 1, "sorgente", 1), porta(c, 2, "sorgente", 2); }, "carico"},
        {"b coil on the minus pole only", "triplo", [](cilindro& c) { porta(c, 2, "sorgente", 2); },
         "scarico"},
        {"b cylinder second port on a source", "doppio", [](cilindro& c) { porta(c, 2, "sorgente", 1); },
         "carico_des"},
        {"c coil on a live junction", "triplo",
         [](cilindro& c) {
             linea_viva(4, 1);
             giunzioni[3].set_collegamento_tipo_1("linea");
             giunzioni[3].set_collegamento_numero_1(4);
             porta(c, 1, "giunzione", 3), porta(c, 2, "sorgente", 2);
         },
         "carico"},
        {"c cylinders ignore junctions", "doppio", [](cilindro& c) { porta(c, 1, "giunzione", 3); }, ""},
        {"d symbol under pressure", "semplice",
         [](cilindro& c) {
             // A "non_rit" symbol charges the port through pressione_1; the next row sets only
             // pressione_2, and the "semplice" falls back to "carico_des".
             simboli[2].set_tipo("non_rit");
             simboli[2].set_pressione_1(1);
             porta(c, 1, "simbolo", 2);
         },
         "carico_sin"},
        {"d symbol without pressure", "semplice",
         [](cilindro& c) {
             simboli[2].set_tipo("non_rit");
             simboli[2].set_pressione_2(1);
             porta(c, 1, "simbolo", 2);
         },
         "carico_des"},
        {"e second port on a pressurised filter", "doppio",
         [](cilindro& c) {
             // Pressure on a filter bound to the second port of a "doppio" gives "carico_des", the
             // same result as a live line or a fed valve on that port.
             simboli[2].set_tipo("filtro");
             simboli[2].set_pressione_2(1);
             porta(c, 2, "simbolo", 2);
         },
         "carico_des"},
        {"f fed three-way valve", "semplice",
         [](cilindro& c) { valvola_alimentata(5, 3, 1), porta(c, 1, "valvola", 5); }, "carico_sin"},
        {"f fed five-way valve sets no side", "doppio",
         [](cilindro& c) { valvola_alimentata(5, 5, 1), porta(c, 1, "valvola", 5); }, ""},
        {"f valve not fed: spring", "semplice",
         [](cilindro& c) { valvola_alimentata(5, 3, 0), porta(c, 1, "valvola", 5); }, "carico_des"},
        {"g second port on a fed valve", "doppio",
         [](cilindro& c) { valvola_alimentata(5, 5, 1), porta(c, 2, "valvola", 5); }, "carico_des"},
        {"h+j coil between live lines", "triplo",
         [](cilindro& c) {
             linea_viva(1, 1), linea_viva(2, 1), porta(c, 1, "linea", 1), porta(c, 2, "linea", 2);
         },
         "carico"},
        {"h coil on a dead line", "triplo",
         [](cilindro& c) {
             linea_viva(1, 0), linea_viva(2, 1), porta(c, 1, "linea", 1), porta(c, 2, "linea", 2);
         },
         "scarico"},
        {"h lamp on a live line", "lampada",
         [](cilindro& c) { linea_viva(1, 1), porta(c, 1, "linea", 1), porta(c, 2, "sorgente", 2); },
         "carico"},
        {"j second chamber on a live line", "doppio",
         [](cilindro& c) { linea_viva(2, 1), porta(c, 2, "linea", 2); }, "carico_des"},
        {"k gate output on", "semplice",
         [](cilindro& c) {
             // An "and" gate with its output on drives port 1 of a "semplice" to "carico_sin".
             logici[6].set_presente(1), logici[6].set_tipo("and"), logici[6].set_uscita(1);
             porta(c, 1, "porta", 6);
         },
         "carico_sin"},
        {"k memory by its second output", "semplice",
         [](cilindro& c) {
             // A "mem_2" with memoria_destra set drives the port when the clamp side is "des"; the
             // next row reads the "sin" side and falls back to the spring.
             logici[6].set_presente(1), logici[6].set_tipo("mem_2"), logici[6].set_memoria_destra(1);
             porta(c, 1, "porta", 6);
             c.set_lato_morsetto_1("des");
         },
         "carico_sin"},
        {"k memory by its first output, off", "semplice",
         [](cilindro& c) {
             logici[6].set_presente(1), logici[6].set_tipo("mem_2"), logici[6].set_memoria_destra(1);
             porta(c, 1, "porta", 6);
             c.set_lato_morsetto_1("sin");
         },
         "carico_des"},
        {"l second port on a gate output", "doppio",
         [](cilindro& c) {
             // An "or" gate on the second port of a "doppio" gives "carico_des", as every
             // second-port binding in this table does.
             logici[6].set_presente(1), logici[6].set_tipo("or"), logici[6].set_uscita(1);
             porta(c, 2, "porta", 6);
         },
         "carico_des"},
        {"nothing bound: the spring returns", "semplice", [](cilindro&) {}, "carico_des"},
        {"a tag that only looks like a source binds nothing", "semplice",
         [](cilindro& c) { porta(c, 1, "sorgenta", 1); }, "carico_des"},
        {"a tag that only looks like a line binds nothing", "doppio",
         [](cilindro& c) { linea_viva(2, 1), porta(c, 2, "lineb", 2); }, ""},
        {"nothing bound, double-acting", "doppio", [](cilindro&) {}, ""},
    };
    // motore_pulito runs for every row, so symbol 2, gate 6, valve 5 or the lines set by an
    // earlier row never carry into the next one.
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.riga);
        motore_pulito();
        cilindro& c = attuatore(1, "A", caso.tipo);
        caso.prepara(c);
        valuta_cilindro(1);
        EXPECT_EQ(c.get_stato_pressione(), caso.atteso);
    }
}

// A double-acting rod already out at 7 with the left side charged keeps "carico_sin" although both
// lines are live; once it is intermediate at 3, the same bindings give "carico_des".
TEST(ActuatorRules, ARodHeldAtAnEndIsNotTurnedByTheOtherChamber) {
    motore_pulito();
    cilindro& c = attuatore(1, "A", "doppio");
    linea_viva(1, 1), linea_viva(2, 1);
    porta(c, 1, "linea", 1), porta(c, 2, "linea", 2);
    c.set_stato_stelo("fuori");
    c.set_avanzamento_stelo(7);
    c.set_stato_pressione("carico_sin");
    valuta_cilindro(1);
    EXPECT_EQ(c.get_stato_pressione(), "carico_sin"); // held out
    c.set_stato_stelo("intermedio");
    c.set_avanzamento_stelo(3);
    valuta_cilindro(1);
    EXPECT_EQ(c.get_stato_pressione(), "carico_des"); // both fed elsewhere: it goes in

    // Held in by the second chamber, charged earlier in the same evaluation, the first does not
    // turn it.
    porta(c, 2, "valvola", 2);
    valvole[2].set_alimentata(1);
    c.set_stato_stelo("dentro");
    c.set_avanzamento_stelo(0);
    c.set_stato_pressione("");
    valuta_cilindro(1);
    EXPECT_EQ(c.get_stato_pressione(), "carico_des");
}

// A motor's rod steps the way its ports pushed it before its own state says fed or not.
TEST(ActuatorRules, AMotorStepsTheWayItsPortsPushedIt) {
    struct Caso {
        const char* el1;
        const char* el2;
        int a;
    };
    // A rod at 3 goes to 7 with port 1 on a source, to 0 with port 2 on a source, and stays at 3
    // with nothing bound.
    const std::vector<Caso> casi = {{"sorgente", "", 7}, {"", "sorgente", 0}, {"", "", 3}};
    for (const Caso& k : casi) {
        motore_pulito();
        cilindro& c = attuatore(1, "M", "motore");
        if (*k.el1) porta(c, 1, k.el1, 1);
        if (*k.el2) porta(c, 2, k.el2, 1);
        c.set_avanzamento_stelo(3);
        // A zero threshold with the ready flag set lets one evaluation carry the rod over its
        // whole stroke, as the rod-step table below shows.
        soglia_passi[1] = 0;
        passo_dovuto[1] = 1;
        valuta_cilindro(1);
        EXPECT_EQ(c.get_stato_pressione(), "scarico") << k.el1 << k.el2; // one port alone does not feed it
        EXPECT_EQ(c.get_avanzamento_stelo(), k.a) << k.el1 << k.el2;
    }
}

// A rod steps only when passo_dovuto is set; a zero threshold jumps the whole stroke, and the rod
// state is rewritten from the new position.
TEST(ActuatorRules, RodStepsByTheReadyFlagAndTheThreshold) {
    struct Caso {
        int soglia, da;
        u8 pronto;
        int a;
        u8 pronto_dopo;
        const char* stelo; // written over whatever the field held
    };
    // Row {3, 2, 1, 3, 0, "intermedio"}: threshold 3, rod at 2 and the flag set give one step to 3
    // with the flag cleared; row {3, 7, 1, 7, 1} stays at 7 and keeps the flag set.
    const std::vector<Caso> casi = {
        {0, 0, 1, 7, 0, "fuori"},      // a zero threshold is the whole stroke
        {0, 7, 1, 7, 0, "fuori"},      // also at the end, clearing the flag
        {3, 2, 1, 3, 0, "intermedio"}, // one step
        {3, 7, 1, 7, 1, "fuori"},      // at the end the flag stays
        {3, 2, 0, 2, 0, "intermedio"}, // no step without the flag
        {3, 0, 0, 0, 0, "dentro"},
    };
    for (const Caso& k : casi) {
        motore_pulito();
        cilindro& c = attuatore(1, "A", "semplice");
        porta(c, 1, "sorgente", 1);
        c.set_avanzamento_stelo(k.da);
        // The "stale" start shows that the rod state is always written anew: "dentro" at 0,
        // "fuori" at 7 and "intermedio" between.
        c.set_stato_stelo("stale");
        soglia_passi[1] = k.soglia;
        passo_dovuto[1] = k.pronto;
        valuta_cilindro(1);
        EXPECT_EQ(c.get_avanzamento_stelo(), k.a) << k.soglia << " " << k.da;
        EXPECT_EQ(passo_dovuto[1], k.pronto_dopo) << k.soglia << " " << k.da;
        EXPECT_EQ(c.get_stato_stelo(), k.stelo) << k.soglia << " " << k.da;
    }
}

// The kind is the whole tag: a tag that only looks like a kind's is no kind, whose ports decide
// nothing. An icon is left as it was.
TEST(ActuatorRules, EachKindIsToldByItsWholeTag) {
    struct Caso {
        const char* tipo;
        const char* libero;  // nothing bound
        const char* seconda; // the second port on a live line
    };
    // Rows give the result with nothing bound and with port 2 on a live line; the real kinds give
    // fixed results, "icona" keeps its "stale", and every near-miss or empty tag ends "".
    const std::vector<Caso> casi = {
        {"semplice", "carico_des", "carico_des"},
        {"doppio", "", "carico_des"},
        {"triplo", "scarico", "scarico"},
        {"quadro", "scarico", "scarico"},
        {"lampada", "scarico", "scarico"},
        {"motore", "scarico", "scarico"},
        {"icona", "stale", "stale"},
        {"doppia", "", ""},
        {"dopp", "", ""},
        {"tripla", "", ""},
        {"mosaic", "", ""},
        {"lampade", "", ""},
        {"semplici", "", ""},
        {"icone", "", ""},
        {"", "", ""},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.tipo);
        for (const bool legata : {false, true}) {
            motore_pulito();
            cilindro& c = attuatore(1, "A", k.tipo);
            // A "stale" pressure separates the kinds that rewrite the field from "icona", which
            // leaves it unchanged.
            c.set_stato_pressione("stale");
            if (legata) linea_viva(2, 1), porta(c, 2, "linea", 2);
            valuta_cilindro(1);
            EXPECT_EQ(c.get_stato_pressione(), legata ? k.seconda : k.libero);
        }
    }
}

TEST(ActuatorRules, ACoilThatDropsOutRaisesItsPulseOnce) {
    motore_pulito();
    cilindro& c = attuatore(1, "K1", "triplo");
    linea_viva(1, 1);
    porta(c, 1, "linea", 1), porta(c, 2, "sorgente", 2);
    valuta_cilindro(1);
    EXPECT_EQ(c.get_stato_pressione(), "carico");
    EXPECT_EQ(c.get_stato_impulso(), 0);
    linea_viva(1, 0);
    valuta_cilindro(1);
    EXPECT_EQ(c.get_stato_impulso(), 1);
    c.set_stato_impulso(0);
    valuta_cilindro(1); // already off: no new pulse
    EXPECT_EQ(c.get_stato_impulso(), 0);
}

// The pass finds which actuators its steps evaluate once: a kind or command changed between two
// passes counts in the second. A relay's pulse ages by one stage a pass, a PLC coil with a "mono"
// command is evaluated only while its block is active.
TEST(ActuatorRules, ThePassEvaluatesEachActuatorByWhatItIsInThatPass) {
    motore_pulito();
    // The run state is reset first, so the pass starts from rest before the kind changes below.
    azzera_stato_simulazione();
    cilindro& c = attuatore(1, "K1", "doppio");
    c.set_stato_impulso(1);
    // As a "doppio" the pulse stays at 1; once the actuator is a "triplo" that is already
    // "scarico", the next pass ages the pulse from 1 to 2.
    valuta_circuito();
    EXPECT_EQ(c.get_stato_impulso(), 1); // a cylinder has no pulse to age
    c.set_tipo("triplo"), c.set_stato_pressione("scarico");
    valuta_circuito();
    EXPECT_EQ(c.get_stato_impulso(), 2);

    // Program 2 is present but not main; sensor name "1", "mono" and program 2 tie the coil to it,
    // so both ports on source 1 change nothing until set_principale(1).
    programmi[2].set_presente(1);
    c.set_nome_sensore_1("1"), c.set_primo_finecorsa("mono"), c.set_programma_plc(2);
    porta(c, 1, "sorgente", 1), porta(c, 2, "sorgente", 1);
    valuta_circuito();
    EXPECT_EQ(c.get_stato_pressione(), "scarico"); // its block is not active
    programmi[2].set_principale(1);
    valuta_circuito();
    EXPECT_EQ(c.get_stato_pressione(), "carico");
    c.set_tipo("quadro"), c.set_stato_pressione("scarico"); // now a solenoid, evaluated as one
    valuta_circuito();
    EXPECT_EQ(c.get_stato_pressione(), "carico");
}

namespace {

// Starting pressures of the set and reset coils, their stored states in stato_memorizzato_bobine,
// and the pressure each coil should end with.
struct Coppia {
    const char *s_set, *s_reset, *m_set, *m_reset;
    const char *atteso_set, *atteso_reset;
};

// Builds two "triplo" coils both named K1 and tagged "set" and "reset" in their first limit field;
// with plc both get sensor name "1", and y_reset places the reset coil against the set coil at y
// 10.
void prepara_coppia(const Coppia& k, bool plc, int y_reset = 10) {
    motore_pulito();
    azzera_stato_simulazione();
    cilindro& s = attuatore(1, "K1", "triplo");
    cilindro& r = attuatore(2, "K1", "triplo");
    s.set_primo_finecorsa("set");
    r.set_primo_finecorsa("reset");
    s.set_y(10);
    r.set_y(y_reset);
    if (plc) s.set_nome_sensore_1("1"), r.set_nome_sensore_1("1");
    s.set_stato_pressione(k.s_set);
    r.set_stato_pressione(k.s_reset);
    // Stored states are indexed by actuator slot, so slot 1 holds the set coil's state and slot 2
    // the reset coil's.
    stato_memorizzato_bobine[1] = k.m_set;
    stato_memorizzato_bobine[2] = k.m_reset;
}

} // namespace

TEST(LatchRules, WiredPairs) {
    // One charged coil decides both; when both are charged or neither, the stored states decide,
    // e.g. both "carico" with the stored set "scarico" and reset "carico" leaves both "scarico".
    const std::vector<Coppia> casi = {
        {"carico", "scarico", "", "", "carico", "carico"},               // set
        {"scarico", "carico", "", "", "scarico", "scarico"},             // reset
        {"scarico", "scarico", "carico", "scarico", "carico", "carico"}, // holds set
        {"scarico", "scarico", "scarico", "carico", "scarico", "scarico"},
        {"carico", "carico", "scarico", "carico", "scarico", "scarico"}, // reset acted last
        {"carico", "carico", "carico", "scarico", "carico", "carico"},   // set acted last
    };
    for (const Coppia& k : casi) {
        prepara_coppia(k, false);
        // The _2 resolver handles these wired pairs; the PLC pairs below go through
        // risolvi_coppie_set_reset.
        risolvi_coppie_set_reset_2();
        EXPECT_EQ(cilindri[1].get_stato_pressione(), k.atteso_set)
            << k.s_set << k.s_reset << k.m_set << k.m_reset;
        EXPECT_EQ(cilindri[2].get_stato_pressione(), k.atteso_reset)
            << k.s_set << k.s_reset << k.m_set << k.m_reset;
    }
}

TEST(LatchRules, PlcPairs) {
    struct Caso {
        Coppia c;
        int y_reset;
    };
    // With both coils charged and no stored state, the row decides: reset at y 12, below set at
    // 10, wins; at y 10 or 8, set wins.
    const std::vector<Caso> casi = {
        {{"carico", "scarico", "", "", "carico", "carico"}, 10},
        {{"scarico", "carico", "", "", "scarico", "scarico"}, 10},
        {{"scarico", "scarico", "carico", "scarico", "carico", "carico"}, 10},
        {{"scarico", "scarico", "scarico", "carico", "scarico", "scarico"}, 10},
        {{"carico", "carico", "", "", "scarico", "scarico"}, 12}, // the reset coil lies lower
        {{"carico", "carico", "", "", "carico", "carico"}, 10},   // same row: set wins
        {{"carico", "carico", "", "", "carico", "carico"}, 8},    // the set coil lies lower
    };
    for (const Caso& k : casi) {
        prepara_coppia(k.c, true, k.y_reset);
        // The flag is true in every row here; the next test shows what a false flag holds back.
        risolvi_coppie_set_reset(true);
        EXPECT_EQ(cilindri[1].get_stato_pressione(), k.c.atteso_set) << k.c.s_set << k.c.s_reset << k.y_reset;
        EXPECT_EQ(cilindri[2].get_stato_pressione(), k.c.atteso_reset)
            << k.c.s_set << k.c.s_reset << k.y_reset;
    }
}

TEST(LatchRules, PlcPairWithAnInternalNameWaitsForTheFlagAndAResetRaisesThePulse) {
    // With internal-prefixed names, a false flag leaves the reset coil "scarico", and only the
    // call with true makes it follow set's "carico".
    prepara_coppia({"carico", "scarico", "", "", "", ""}, true);
    cilindri[1].set_nome(prefisso_interno + "K1");
    cilindri[2].set_nome(prefisso_interno + "K1");
    risolvi_coppie_set_reset(false);
    EXPECT_EQ(cilindri[2].get_stato_pressione(), "scarico");
    risolvi_coppie_set_reset(true);
    EXPECT_EQ(cilindri[2].get_stato_pressione(), "carico");

    // Reset charged with set stored as charged: the pair resolves to reset, and both coils get
    // pulse 1.
    prepara_coppia({"scarico", "carico", "carico", "scarico", "", ""}, true);
    risolvi_coppie_set_reset(true);
    EXPECT_EQ(cilindri[1].get_stato_pressione(), "scarico");
    EXPECT_EQ(cilindri[1].get_stato_impulso(), 1);
    EXPECT_EQ(cilindri[2].get_stato_impulso(), 1);
}

TEST(LatchRules, APlcCoilStepsItsIconAtEveryPairingInsideAPassAsOutsideOne) {
    // The same steps run without and with an open PassoRete, and the results must match.
    for (const bool in_un_passo : {false, true}) {
        motore_pulito();
        azzera_stato_simulazione();
        cilindro& k = attuatore(1, "K1", "triplo");
        k.set_nome_sensore_1("1");
        k.set_primo_finecorsa("mono");
        k.set_icona_collegata(2);
        k.set_stato_pressione("carico");
        // Icon 2 at speed 10 is linked to the coil through set_icona_collegata(2) and starts at
        // rod 0.
        attuatore(2, "I2", "icona").set_velocita(10);
        std::optional<engine::PassoRete> passo;
        if (in_un_passo) passo.emplace();
        for (int atteso = 1; atteso <= 3; ++atteso) {
            // The ready flag is raised again before each call, so each resolution steps the icon
            // by one: 1, 2, 3.
            passo_dovuto[2] = 1;
            risolvi_coppie_set_reset(true);
            EXPECT_EQ(cilindri[2].get_avanzamento_stelo(), atteso) << in_un_passo;
        }
        k.set_stato_pressione("scarico"); // the coil drops: the icon stops where it is
        passo_dovuto[2] = 1;
        risolvi_coppie_set_reset(true);
        EXPECT_EQ(cilindri[2].get_avanzamento_stelo(), 3) << in_un_passo;
        EXPECT_EQ(cilindri[2].get_stato_pressione(), "") << in_un_passo;
    }
}

TEST(PilotRules, EachSymbolKindSignalsAtTheLeftAndRightPilot) {
    struct Caso {
        const char* tipo;
        u8 p1, p2;
        const char* tipo_7;
        int numero_6, numero_7;
        const char *sinistra, *destra; // position of the left-pilot valve and of the right-pilot valve
    };
    // Valve 1: "PN"/"MOLLA" (signal: "SI", none: "NO"); valve 2: "LEVA"/"PN" from "SI"
    // (signal: "NO", none: stays "SI").
    const std::vector<Caso> casi = {
        {"compress", 0, 0, "sin", 0, 1, "SI", "SI"},
        {"compress", 0, 0, "des", 0, 2, "NO", "NO"},
        {"sca_rap", 0, 1, "", 0, 0, "SI", "NO"},
        {"sca_rap", 1, 0, "", 0, 0, "NO", "SI"},
        {"filtro", 1, 0, "", 0, 0, "SI", "NO"},
        {"far_na", 0, 1, "", 0, 0, "SI", "NO"},
        {"non_rit", 1, 0, "", 0, 0, "SI", "NO"},
        {"non_rit", 0, 1, "", 0, 0, "NO", "SI"},
        {"ape_pil", 1, 0, "", 2, 0, "SI", "NO"},
        {"ape_pil", 0, 1, "", 9, 2, "SI", "NO"},
        {"ape_pil", 1, 0, "", 9, 2, "SI", "SI"},
        {"ape_pil", 1, 1, "", 9, 9, "SI", "SI"}, // serves other valves: no right signal
        {"chiu_pil", 0, 1, "", 0, 0, "NO", "NO"},
        {"chiu_pil", 1, 0, "", 0, 0, "SI", "NO"},
        {"pressost", 1, 1, "", 0, 0, "NO", "SI"},
    };
    for (const bool in_un_passo : {false, true})
        for (const Caso& k : casi) {
            motore_pulito();
            std::optional<engine::PassoRete> passo;
            if (in_un_passo) passo.emplace(); // the records below are all set before the first look
            // Symbol 1 feeds valve 1's left pilot and valve 2's right pilot at once, so one call
            // gives both valves' positions.
            simbolo& s = simboli[1];
            s.set_tipo(k.tipo);
            s.set_pressione_1(k.p1);
            s.set_pressione_2(k.p2);
            s.set_collegamento_tipo_7(k.tipo_7);
            // Link numbers 6 and 7 change the result only in the "ape_pil" rows, and link type 7
            // only in the "compress" rows.
            s.set_collegamento_numero_6(k.numero_6);
            s.set_collegamento_numero_7(k.numero_7);
            valvola& a = valvole[1];
            a.set_nome("V1"), a.set_numero_vie(5), a.set_numero_posizioni(2);
            a.set_comando_sinistro("PN"), a.set_comando_destro("MOLLA"), a.set_posizione("NO");
            a.set_elemento_pilota_sin("simbolo"), a.set_indice_pilota_sin(1);
            valvola& b = valvole[2];
            b.set_nome("V2"), b.set_numero_vie(5), b.set_numero_posizioni(2);
            b.set_comando_sinistro("LEVA"), b.set_comando_destro("PN"), b.set_posizione("SI");
            b.set_elemento_pilota_des("simbolo"), b.set_indice_pilota_des(1);
            aziona_valvole_pneumatiche();
            EXPECT_EQ(a.get_posizione(), k.sinistra)
                << k.tipo << int(k.p1) << int(k.p2) << k.numero_7 << in_un_passo;
            EXPECT_EQ(b.get_posizione(), k.destra)
                << k.tipo << int(k.p1) << int(k.p2) << k.numero_7 << in_un_passo;
        }
}

// Two-position valves move to the side whose only signal is present; three-position valves with
// "PNE_MOL" also have a centre "NO".
TEST(PilotRules, DoublePilotAndThreePositionDecisions) {
    struct Caso {
        int posizioni;
        const char* destro;
        const char* prima;
        u8 L, R;
        const char* dopo;
    };
    // Two positions: left alone gives "SI", right alone "NO", and none or both keep the position;
    // three positions: from "NO", both give "SI", right alone gives "DE", and none from "SI"
    // returns to "NO".
    const std::vector<Caso> casi = {
        {2, "PN", "SI", 0, 0, "SI"},      {2, "PN", "NO", 1, 1, "NO"},      {2, "PN", "SI", 1, 1, "SI"},
        {2, "PN", "NO", 1, 0, "SI"},      {2, "PN", "SI", 0, 1, "NO"},      {3, "PNE_MOL", "DE", 1, 1, "DE"},
        {3, "PNE_MOL", "NO", 1, 1, "SI"}, {3, "PNE_MOL", "SI", 0, 0, "NO"}, {3, "PNE_MOL", "NO", 0, 1, "DE"},
        {3, "ELE_MOL", "SI", 0, 0, "SI"}, // solenoid valves are not piloted
    };
    for (const bool in_un_passo : {false, true})
        for (const Caso& k : casi) {
            motore_pulito();
            std::optional<engine::PassoRete> passo;
            if (in_un_passo) passo.emplace();
            linea_viva(1, k.L), linea_viva(2, k.R);
            valvola& v = valvole[1];
            v.set_nome("V1"), v.set_numero_vie(5), v.set_numero_posizioni(k.posizioni);
            // Three-position valves get "CHIUSI" on the left and two-position valves get "PN", so
            // only the right command and the position count vary per row.
            v.set_comando_sinistro(k.posizioni == 3 ? "CHIUSI" : "PN"), v.set_comando_destro(k.destro);
            v.set_posizione(k.prima);
            v.set_elemento_pilota_sin("linea"), v.set_indice_pilota_sin(1);
            v.set_elemento_pilota_des("linea"), v.set_indice_pilota_des(2);
            aziona_valvole_pneumatiche();
            EXPECT_EQ(v.get_posizione(), k.dopo)
                << k.destro << k.prima << int(k.L) << int(k.R) << in_un_passo;
        }
}

// The walk over every valve visits, inside a pass, only the valves whose pilots can do anything:
// each of these must still move as a visit of every slot moves it.
TEST(PilotRules, TheWalkInsideAPassMovesWhatAVisitOfEverySlotMoves) {
    struct Caso {
        int posizioni;
        const char *sinistro, *destro, *pilota_sin, *pilota_des, *prima, *dopo;
    };
    const std::vector<Caso> casi = {
        {2, "PN", "PN", "", "", "SI", "SI"},
        {2, "PN", "MOLLA", "", "", "SI", "NO"},
        {2, "PN", "NIENTE", "", "", "SI", "SI"},
        {2, "LEVA", "PN", "sorgente", "", "NO", "SI"},
        {2, "LEVA", "PN", "", "sorgente", "SI", "NO"},
        {2, "PN", "PN", "linea", "sorgente", "SI", "NO"},
        {3, "CHIUSI", "PNE_MOL", "", "", "DE", "NO"},
        {3, "CHIUSI", "ELE_MOL", "sorgente", "", "DE", "DE"},
        {2, "LEVA", "MOLLA", "sorgente", "", "NO", "NO"},
    };
    for (const bool in_un_passo : {false, true}) {
        motore_pulito();
        linea_viva(1, 0);
        for (size_t i = 0; i < casi.size(); ++i) {
            const Caso& k = casi[i];
            valvola& v = valvole[i + 1];
            v.set_nome("V" + std::to_string(i + 1)), v.set_numero_vie(5), v.set_numero_posizioni(k.posizioni);
            v.set_comando_sinistro(k.sinistro), v.set_comando_destro(k.destro), v.set_posizione(k.prima);
            v.set_elemento_pilota_sin(k.pilota_sin), v.set_indice_pilota_sin(1);
            v.set_elemento_pilota_des(k.pilota_des), v.set_indice_pilota_des(1);
        }
        std::optional<engine::PassoRete> passo;
        if (in_un_passo) passo.emplace();
        aziona_valvole_pneumatiche();
        for (size_t i = 0; i < casi.size(); ++i)
            EXPECT_EQ(valvole[i + 1].get_posizione(), casi[i].dopo) << i << " " << in_un_passo;
    }
}

// Inside a pass the pilots' links are read once, the signals at every visit; the next pass reads
// the links again.
TEST(PilotRules, SignalsChangeWithinAPassAndLinksBetweenPasses) {
    motore_pulito();
    linea_viva(1, 1);
    // Gate 3 is set up now with its output on, so it can serve once the pilot is relinked to it.
    logici[3].set_presente(1), logici[3].set_uscita(1);
    valvola& v = valvole[1];
    v.set_nome("V1"), v.set_numero_vie(5), v.set_numero_posizioni(2);
    v.set_comando_sinistro("PN"), v.set_comando_destro("MOLLA"), v.set_posizione("NO");
    v.set_elemento_pilota_sin("linea"), v.set_indice_pilota_sin(1);
    {
        const engine::PassoRete passo;
        aziona_valvole_pneumatiche();
        EXPECT_EQ(v.get_posizione(), "SI");
        // Inside the same pass the line's signal is read again, so dropping it lets the spring
        // return the valve to "NO".
        linee[1].set_attiva(0);
        aziona_valvole_pneumatiche();
        EXPECT_EQ(v.get_posizione(), "NO");
    }
    // The relink falls between passes; the next pass reads the gate as the new pilot and turns the
    // valve to "SI".
    v.set_elemento_pilota_sin("porta"), v.set_indice_pilota_sin(3);
    {
        const engine::PassoRete passo;
        aziona_valvole_pneumatiche();
        EXPECT_EQ(v.get_posizione(), "SI");
    }
    v.set_comando_destro("NIENTE"); // no spring any more: without a signal it stays
    logici[3].set_uscita(0);
    {
        const engine::PassoRete passo;
        aziona_valvole_pneumatiche();
        EXPECT_EQ(v.get_posizione(), "SI");
    }
}

TEST(ContactRules, RollersAndSensorsSwitchAtTheirTravel) {
    struct Campo {
        const char* nome;
        std::function<void(cilindro&)> imposta;
        int corsa;
    };
    // Each field names contact a1 and gives the one rod travel, out of 0 to 7, where it switches:
    // limit switches at 0 and 7, sensors at 2, 4 and 6.
    const std::vector<Campo> campi = {
        {"first limit switch", [](cilindro& c) { c.set_primo_finecorsa("a1"); }, 0},
        {"second limit switch", [](cilindro& c) { c.set_secondo_finecorsa("a1"); }, 7},
        {"sensor 1", [](cilindro& c) { c.set_nome_sensore_1("a1"); }, 2},
        {"sensor 2", [](cilindro& c) { c.set_nome_sensore_2("a1"); }, 4},
        {"sensor 3", [](cilindro& c) { c.set_nome_sensore_3("a1"); }, 6},
    };
    // A roller valve a1 matches the name exactly; a limit-switch contact A1 through the swap.
    const std::vector<std::pair<const char*, const char*>> elementi = {{"a1", "ROTELLA"},
                                                                       {"A1", "FINECORSA"}};
    for (const auto& [nome, comando] : elementi)
        for (const Campo& campo : campi)
            for (int corsa = 0; corsa <= 7; ++corsa) {
                motore_pulito();
                cilindro& c = attuatore(1, "A", "doppio");
                campo.imposta(c);
                c.set_avanzamento_stelo(corsa);
                valvola& v = valvole[1];
                v.set_nome(nome), v.set_comando_sinistro(comando), v.set_posizione("NO");
                // Roller valves get 3 ways and limit-switch contacts 10, while both bind left
                // actuator 1 and roller 1.
                v.set_numero_vie(std::string(comando) == "ROTELLA" ? 3 : 10);
                v.set_attuatore_sinistro(1), v.set_rotella_collegata(1);
                valuta_comandi_valvole();
                // The contact reads "SI" at exactly its field's travel and "NO" at each of the
                // other seven positions.
                EXPECT_EQ(v.get_posizione(), corsa == campo.corsa ? "SI" : "NO")
                    << nome << " " << campo.nome << " " << corsa;
            }
}

// A contact named by several names of its actuators takes the word of the last one (limit
// switches, then the coil, then the sensors); a normally closed relay contact that was operated
// holds for the pass in which its coil dropped out.
TEST(ContactRules, TheLastNameThatNamesAContactDecides) {
    struct Caso {
        const char* tipo; // the contact's
        bool finecorsa, sensore;
        int corsa;
        const char *pressione, *prima, *dopo;
    };
    // Rows that set both a limit switch and a sensor show the sensor winning; "B" rows with a
    // charged-then-dropped coil show the normally closed hold.
    const std::vector<Caso> casi = {
        {"A", true, true, 0, "scarico", "NO", "NO"},   // the limit switch says on, the sensor off
        {"A", true, true, 2, "scarico", "NO", "SI"},   // the other way round
        {"A", false, true, 3, "carico", "NO", "NO"},   // the coil says on, the sensor off
        {"A", false, false, 3, "carico", "NO", "SI"},  // the coil alone
        {"B", false, false, 3, "scarico", "SI", "SI"}, // normally closed: held as the coil drops out
        {"B", false, false, 3, "scarico", "NO", "NO"}, {"A", false, false, 3, "scarico", "SI", "NO"},
        {"B", false, true, 2, "scarico", "SI", "SI"}, // the sensor has the last word
        {"B", false, true, 3, "scarico", "SI", "NO"},
    };
    for (const bool in_un_passo : {false, true})
        for (const Caso& k : casi) {
            motore_pulito();
            std::optional<engine::PassoRete> passo;
            if (in_un_passo) passo.emplace();
            cilindro& c = attuatore(1, "K1", "triplo");
            // The second limit name "K1" makes this the coil's contact; pulse 1 is what a coil
            // gets as it drops out.
            c.set_secondo_finecorsa("K1"), c.set_stato_pressione(k.pressione), c.set_stato_impulso(1);
            c.set_avanzamento_stelo(k.corsa);
            // Lowercase "k1" names contact "K1" through the case swap checked at the end of this
            // file.
            if (k.finecorsa) c.set_primo_finecorsa("k1");
            if (k.sensore) c.set_nome_sensore_1("k1");
            valvola& v = valvole[1];
            v.set_nome("K1"), v.set_comando_sinistro("CONTATTO"), v.set_numero_vie(10);
            v.set_tipo(k.tipo), v.set_posizione(k.prima);
            v.set_attuatore_sinistro(1), v.set_rotella_collegata(1);
            valuta_comandi_valvole();
            EXPECT_EQ(v.get_posizione(), k.dopo) << k.tipo << k.finecorsa << k.sensore << k.corsa
                                                 << k.pressione << k.prima << " " << in_un_passo;
        }
}

// Inside a pass what names a contact is found once; the coil and the rod are read at every call.
TEST(ContactRules, ARelayContactFollowsItsCoilAndARollerOnlyItsRodInsideAPassAsOutsideOne) {
    for (const bool in_un_passo : {false, true}) {
        motore_pulito();
        std::optional<engine::PassoRete> passo;
        if (in_un_passo) passo.emplace();
        cilindro& k = attuatore(1, "K1", "triplo");
        k.set_secondo_finecorsa("K1"); // a relay coil
        valvola& contatto = valvole[1];
        contatto.set_nome("K1"), contatto.set_comando_sinistro("CONTATTO"), contatto.set_numero_vie(10);
        valvola& rotella = valvole[2];
        rotella.set_nome("K1"), rotella.set_comando_sinistro("ROTELLA"), rotella.set_numero_vie(3);
        for (valvola* v : {&contatto, &rotella})
            v->set_tipo("A"), v->set_posizione("NO"), v->set_attuatore_sinistro(1);
        // The positions are joined, so "SINO" means the contact is at "SI" and the roller at "NO".
        auto posizioni = [&] {
            valuta_comandi_valvole();
            return contatto.get_posizione() + rotella.get_posizione();
        };
        // Coil charged with the rod at 0: the contact is on but the roller off; the rod at 7 turns
        // the roller on too; coil off with the rod at 3 turns both off.
        k.set_stato_pressione("carico");
        EXPECT_EQ(posizioni(), "SINO") << in_un_passo;
        k.set_avanzamento_stelo(7);
        EXPECT_EQ(posizioni(), "SISI") << in_un_passo;
        k.set_stato_pressione("scarico");
        k.set_avanzamento_stelo(3);
        EXPECT_EQ(posizioni(), "NONO") << in_un_passo;
    }
}

// Inside a pass the walk over the valves visits only those something can move: a solenoid valve
// whose label names one of its solenoids, a roller or contact one of whose actuators names it.
TEST(ContactRules, TheWalkInsideAPassMovesWhatAVisitOfEverySlotMoves) {
    struct Caso {
        const char *sinistro, *destro;
        bool sin_nominato, des_nominato, sin, des;
        const char *prima, *dopo;
    };
    const std::vector<Caso> casi = {
        {"ELETTRICO", "MOLLA", true, false, true, false, "NO", "SI"},
        {"ELETTRICO", "MOLLA", true, false, false, false, "SI", "NO"},
        {"ELETTRICO", "MOLLA", false, true, false, true, "SI", "SI"},
        {"ELETTRICO", "ELETTRICO", false, true, false, true, "SI", "NO"},
        {"ELETTRICO", "ELETTRICO", true, false, true, false, "NO", "SI"},
        {"ELETTRICO", "NIENTE", true, false, true, false, "NO", "NO"},
        {"ROTELLA", "MOLLA", false, false, false, false, "NO", "SI"}, // named by the left limit switch at 0
        {"ROTELLA", "MOLLA", false, false, false, false, "SI", "SI"}, // named by nothing
    };
    for (const bool in_un_passo : {false, true}) {
        motore_pulito();
        for (int i = 1; i <= static_cast<int>(casi.size()); ++i) {
            const Caso& k = casi[static_cast<size_t>(i - 1)];
            const size_t v = static_cast<size_t>(i);
            // Actuators 2i-1 and 2i are the left and right solenoids of valve i, and each names
            // itself in its second limit field.
            cilindro& a = attuatore(2 * i - 1, "Y" + std::to_string(2 * i - 1), "quadro");
            cilindro& b = attuatore(2 * i, "Y" + std::to_string(2 * i), "quadro");
            a.set_secondo_finecorsa(a.get_nome()), b.set_secondo_finecorsa(b.get_nome());
            a.set_stato_pressione(k.sin ? "carico" : "scarico"),
                b.set_stato_pressione(k.des ? "carico" : "scarico");
            a.set_avanzamento_stelo(0);
            // Only row 7's left actuator names V7, through its first limit switch at rod 0; row 8
            // is named by nothing and keeps "SI".
            if (i == 7) a.set_primo_finecorsa("V7");
            valvole[v].set_nome("V" + std::to_string(i)), valvole[v].set_numero_vie(5);
            valvole[v].set_numero_posizioni(2), valvole[v].set_tipo("A");
            valvole[v].set_comando_sinistro(k.sinistro), valvole[v].set_comando_destro(k.destro);
            valvole[v].set_posizione(k.prima);
            valvole[v].set_attuatore_sinistro(2 * i - 1), valvole[v].set_attuatore_destro(2 * i);
            // A label of "X" leaves the solenoid unnamed, so only rows with a matching label let
            // that solenoid act.
            etichette_primo_solenoide[v].set_testo(k.sin_nominato ? a.get_nome() : "X");
            etichette_secondo_solenoide[v].set_testo(k.des_nominato ? b.get_nome() : "X");
        }
        std::optional<engine::PassoRete> passo;
        if (in_un_passo) passo.emplace();
        valuta_comandi_valvole();
        for (size_t i = 0; i < casi.size(); ++i)
            EXPECT_EQ(valvole[i + 1].get_posizione(), casi[i].dopo) << i + 1 << " " << in_un_passo;
    }
}

// A PLC ladder contact follows its coil, its push-button, its counter or timer; inside a pass only
// the "CONTATTO" contacts are visited, and a contact made one between passes is visited in the next.
TEST(ContactRules, PlcContactsFollowTheirBindingsInsideAPassAsOutsideOne) {
    for (const bool in_un_passo : {false, true}) {
        motore_pulito();
        // Relay 1 on, button 2 normally closed and unpressed, and timer 3 on: each should close
        // its contact.
        attuatore(1, "K1", "triplo").set_stato_pressione("carico");
        pulsanti[2].set_contatto("NC"), pulsanti[2].set_premuto(0);
        logici[3].set_uscita(1);
        auto contatto = [](int i, const char* comando) -> valvola& {
            valvola& v = valvole[static_cast<size_t>(i)];
            v.set_nome("C" + std::to_string(i)), v.set_numero_vie(10), v.set_numero_posizioni(1);
            v.set_comando_sinistro(comando), v.set_tipo("A"), v.set_posizione("NO");
            return v;
        };
        // Contacts 1 to 3 are bound to the relay, the button and the timer; contact 4 is bound to
        // the relay but has the "FINECORSA" command.
        contatto(1, "CONTATTO").set_primo_rele(1);
        contatto(2, "CONTATTO").set_pulsante_contatto(2);
        contatto(3, "CONTATTO").set_timer_contatto(3);
        contatto(4, "FINECORSA").set_primo_rele(1); // not a ladder contact: left alone
        auto posizioni = [] {
            std::string s;
            for (size_t i = 1; i <= 4; ++i)
                s += valvole[i].get_posizione();
            return s;
        };
        std::optional<engine::PassoRete> passo;
        if (in_un_passo) passo.emplace();
        valuta_contatti();
        // The three ladder contacts read "SI", and contact 4 keeps "NO" because it is not a
        // "CONTATTO".
        EXPECT_EQ(posizioni(), "SISISINO") << in_un_passo;
        // All three inputs flip, so within the same pass the three ladder contacts drop to "NO".
        cilindri[1].set_stato_pressione("scarico"), pulsanti[2].set_premuto(1), logici[3].set_uscita(0);
        valuta_contatti();
        EXPECT_EQ(posizioni(), "NONONONO") << in_un_passo;
        // The pass closes before contact 4 becomes "CONTATTO", so the next pass visits it and it
        // follows relay 1 to "SI".
        passo.reset();
        valvole[4].set_comando_sinistro("CONTATTO");
        cilindri[1].set_stato_pressione("carico");
        if (in_un_passo) passo.emplace();
        valuta_contatti();
        EXPECT_EQ(posizioni(), "SINONOSI") << in_un_passo;
    }
}

// A ladder contact with several bindings takes the word of the last one (coils, button, counter,
// timer); a normally closed one that was operated holds for the pass in which its coil or timer
// dropped out; one bound to nothing keeps its position whatever it is.
TEST(ContactRules, APlcContactTakesTheLastBindingsWordAndANormallyClosedOneHolds) {
    struct Caso {
        const char* tipo;
        const char* prima;
        int bobina, seconda, timer; // -1: not bound; else on (1) or off (0)
        int impulso;                // of the coil and the timer
        const char* dopo;
    };
    // Row {"A", "NO", 1, 1, -1, 0, "SI"}: both coils are on and the second has the last word; row
    // {"B", "DE", -1, -1, -1, 1, "DE"} is bound to nothing and keeps "DE".
    const std::vector<Caso> casi = {
        {"A", "NO", 1, -1, 0, 0, "NO"},   {"A", "NO", 0, -1, 1, 0, "SI"},  {"A", "NO", 1, 0, -1, 0, "NO"},
        {"A", "NO", 1, 1, -1, 0, "SI"},   {"B", "SI", 0, -1, -1, 1, "SI"}, {"B", "SI", 0, -1, -1, 0, "NO"},
        {"B", "SI", -1, -1, 0, 1, "SI"},  {"B", "NO", 0, -1, -1, 1, "NO"}, {"A", "SI", 0, -1, -1, 1, "NO"},
        {"B", "DE", -1, -1, -1, 1, "DE"}, {"B", "SI", 1, -1, -1, 1, "SI"},
    };
    for (const bool in_un_passo : {false, true})
        for (const Caso& k : casi) {
            motore_pulito();
            std::optional<engine::PassoRete> passo;
            if (in_un_passo) passo.emplace();
            valvola& v = valvole[1];
            v.set_nome("C1"), v.set_numero_vie(10), v.set_numero_posizioni(1),
                v.set_comando_sinistro("CONTATTO");
            v.set_tipo(k.tipo), v.set_posizione(k.prima);
            // Only the bindings present in the row are made; the coil and the timer share the
            // row's pulse value.
            if (k.bobina >= 0) {
                cilindro& c = attuatore(1, "K1", "triplo");
                c.set_stato_pressione(k.bobina ? "carico" : "scarico"), c.set_stato_impulso(k.impulso);
                v.set_primo_rele(1);
            }
            if (k.seconda >= 0) {
                attuatore(2, "K1", "triplo").set_stato_pressione(k.seconda ? "carico" : "scarico");
                v.set_secondo_rele(2);
            }
            if (k.timer >= 0) {
                logici[3].set_presente(1), logici[3].set_uscita(k.timer),
                    logici[3].set_stato_impulso(k.impulso);
                v.set_timer_contatto(3);
            }
            valuta_contatti();
            EXPECT_EQ(v.get_posizione(), k.dopo)
                << k.tipo << k.prima << k.bobina << k.seconda << k.timer << k.impulso << " " << in_un_passo;
        }
}

TEST(ContactRules, ThreePositionSolenoidValveTable) {
    struct Caso {
        const char* prima;
        const char* memoria;
        bool sin, des;
        const char* dopo;
    };
    // No solenoid returns to centre "NO", left alone gives "SI" and right alone "DE"; with both
    // on, "DE" stays and "NO" goes to the stored "SI".
    const std::vector<Caso> casi = {
        {"SI", "", false, false, "NO"},
        {"NO", "", true, false, "SI"},
        {"NO", "", false, true, "DE"},
        {"DE", "", true, true, "DE"},
        {"NO", "SI", true, true, "SI"},
        {"NO", "", true, true, "NO"}, // never at a side yet: it keeps its position
    };
    for (const Caso& k : casi) {
        motore_pulito();
        cilindro& y1 = attuatore(1, "Y1", "quadro");
        cilindro& y2 = attuatore(2, "Y2", "quadro");
        // Each solenoid names itself, and the labels below name Y1 and Y2, so both can act on
        // valve 1.
        y1.set_secondo_finecorsa("Y1"), y2.set_secondo_finecorsa("Y2");
        y1.set_stato_pressione(k.sin ? "carico" : "scarico");
        y2.set_stato_pressione(k.des ? "carico" : "scarico");
        valvola& v = valvole[1];
        v.set_nome("V1"), v.set_numero_vie(5), v.set_numero_posizioni(3);
        v.set_comando_sinistro("CHIUSI"), v.set_comando_destro("ELE_MOL");
        // The stored position is read only when both solenoids are on.
        v.set_posizione(k.prima), v.set_posizione_memorizzata(k.memoria);
        v.set_attuatore_sinistro(1), v.set_attuatore_destro(2);
        etichette_primo_solenoide[1].set_testo("Y1");
        etichette_secondo_solenoide[1].set_testo("Y2");
        valuta_comandi_valvole();
        EXPECT_EQ(v.get_posizione(), k.dopo) << k.prima << k.memoria << k.sin << k.des;
    }
}

TEST(NameCaseSwap, SwapsTheLettersBeforeTheFirstDigit) {
    // Only letters before the first digit swap case; other characters before it are dropped
    // ("x_y3" gives "XY3"), and from the first digit on all is kept ("Valve 2x" gives "vALVE2x").
    const std::vector<std::pair<std::string, std::string>> casi = {
        {"a1", "A1"}, {"KA12b", "ka12b"},    {"Pump", "pUMP"},        {"x_y3", "XY3"}, {"12", "12"},
        {"", ""},     {"Two Way", "tWOwAY"}, {"Valve 2x", "vALVE2x"}, {"Os", "oS"},
    };
    for (const auto& [nome, atteso] : casi)
        EXPECT_EQ(inverti_maiuscole_nome(nome), atteso) << nome;
    // Swapping twice gives back a name that lost no characters, but "x_y3" comes back as "xy3".
    EXPECT_EQ(inverti_maiuscole_nome(inverti_maiuscole_nome("a1")), "a1");
    EXPECT_NE(inverti_maiuscole_nome(inverti_maiuscole_nome("x_y3")), "x_y3");

    // Told without making the swapped name, it agrees with the swapped name on near misses too.
    const std::vector<std::string> altri = {"",      "A",   "A1", "a1",   "A12", "ka12b",  "ka12", "ka1b",
                                            "KA12b", "XY3", "XY", "XY3 ", "12",  "tWOwAY", "oS",   "oSx"};
    // uguale_invertito must agree with comparing against the made swap for every name and every
    // near miss, including the trailing space in "XY3 ".
    for (const auto& [nome, atteso] : casi)
        for (const std::string& altro : altri)
            EXPECT_EQ(uguale_invertito(nome, altro), inverti_maiuscole_nome(nome) == altro)
                << nome << " " << altro;
}
