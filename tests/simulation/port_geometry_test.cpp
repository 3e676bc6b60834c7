// Port positions of valves, logic units and actuators at zoom level 3 (grid step 8), as grid points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/globals.h"
#include "engine_fixture.h"
#include "model/store.h"
#include "simulation/engine/port_geometry.h"

namespace {
using engine::Punto;

// Converts a pixel point into grid points by dividing each coordinate by passo_griglia, so the
// tables below read in grid units; at step 8 a port at pixel (120, 72) reads as (15, 9).
Punto griglia(Punto p) {
    return {p.x / passo_griglia, p.y / passo_griglia};
}

// Makes slot 1 a fresh valve at grid point (10, 10); the port functions scale the stored position
// by passo_griglia, as the step-20 check further down shows.
void valvola_a(int vie, const std::string& orientamento) {
    valvola& v = valvole[1];
    // Overwriting the whole record first keeps commands, orientation or ports set by an earlier
    // case from reaching the next one.
    v = valvola{};
    v.set_nome("V");
    v.set_x(10);
    v.set_y(10);
    v.set_numero_vie(vie);
    v.set_orientamento(orientamento);
}
} // namespace

// Each row gives outputs 1 and 2 and the supply for a valve at (10, 10); a five-way ori_nor valve
// has its outputs one step above, at x 15 and 17, and its supply six steps below at x 16, and
// ori_cap mirrors that, with outputs below and the supply above.
TEST(PortGeometry, ValvePortsForEveryLayoutAndOrientation) {
    motore_pulito();
    struct Caso {
        int vie;
        std::string o;
        Punto w1, w2, alim;
    };
    const std::vector<Caso> casi = {
        {5, "ori_nor", {15, 9}, {17, 9}, {16, 15}},
        {5, "ori_cap", {13, 15}, {11, 15}, {12, 9}},
        {5, "ver_sin", {9, 13}, {9, 11}, {15, 12}},
        {5, "ver_des", {15, 15}, {15, 17}, {9, 16}},
        {4, "ori_nor", {15, 9}, {17, 9}, {15, 15}},
        {4, "ver_des", {15, 15}, {15, 17}, {9, 15}},
        {3, "ori_nor", {15, 9}, {17, 9}, {15, 15}},
        {3, "ori_cap", {13, 15}, {11, 15}, {13, 9}},
        {3, "ver_sin", {9, 13}, {9, 11}, {15, 13}},
        {2, "ori_nor", {16, 9}, {17, 9}, {16, 15}},
        {2, "ori_cap", {12, 15}, {11, 15}, {12, 9}},
        {2, "ver_sin", {9, 12}, {9, 11}, {15, 12}},
        {2, "ver_des", {15, 16}, {15, 17}, {9, 16}},
        // Contacts: terminal 1 seven steps along, terminal 2 on the reference point.
        {10, "sotto", {10, 17}, {10, 17}, {10, 10}},
        {10, "destra", {17, 10}, {17, 10}, {10, 10}},
    };
    for (const Caso& c : casi) {
        valvola_a(c.vie, c.o);
        // The streamed ways and orientation name the failing row, since every row runs inside this
        // one test.
        EXPECT_EQ(griglia(uscita_1_valvola(1)), c.w1) << c.vie << c.o;
        EXPECT_EQ(griglia(uscita_2_valvola(1)), c.w2) << c.vie << c.o;
        EXPECT_EQ(griglia(alimentazione_valvola(1)), c.alim) << c.vie << c.o;
    }
    // Pixels scale with the grid step: a five-way valve at zoom level 6 (step 20).
    valvola_a(5, "ori_nor");
    // Both the grid step and the module are set for zoom level 6, the module being four steps, as
    // at step 8 with module 32.
    passo_griglia = 20;
    modulo_griglia = 80;
    // Grid point (15, 9) from the first row, now at 20 pixels a step: 15 × 20 = 300 and 9 × 20 =
    // 180.
    EXPECT_EQ(uscita_1_valvola(1), (Punto{300, 180}));
    // The supply point (16, 15) of the first row, read one axis at a time: 16 × 20 = 320 and 15 ×
    // 20 = 300.
    EXPECT_EQ(calcola_x_alimentazione_valvola(1, 5), 320);
    EXPECT_EQ(calcola_y_alimentazione_valvola(1, 5), 300);
}

// Whether each side has a pilot port depends on both commands: a spring or electric right command
// gives no right port, two pneumatic commands give both, and CHIUSI with PNE_MOL gives both at
// their own offsets while CHIUSI with ELE_MOL gives none.
TEST(PortGeometry, PilotPortsByActuationAndOrientation) {
    motore_pulito();
    struct Caso {
        std::string sin, des, o;
        bool ha_sin, ha_des;
        Punto ps, pd;
    };
    const std::vector<Caso> casi = {
        {"PN", "MOLLA", "ori_nor", true, false, {6, 12}, {}},
        {"PN", "MOLLA", "ori_cap", true, false, {22, 12}, {}},
        {"PN", "ELETTRICO", "ver_des", true, false, {12, 6}, {}},
        {"PN", "MOLLA", "ver_sin", true, false, {12, 22}, {}},
        {"LEVA", "PN", "ori_nor", true, true, {6, 12}, {26, 12}},
        {"PN", "PN", "ori_cap", true, true, {22, 12}, {2, 12}},
        {"PN", "PN", "ver_des", true, true, {12, 6}, {12, 26}},
        {"PN", "PN", "ver_sin", true, true, {12, 22}, {12, 2}},
        {"CHIUSI", "PNE_MOL", "ori_nor", true, true, {2, 13}, {30, 13}},
        {"CHIUSI", "PNE_MOL", "ori_cap", true, true, {26, 11}, {-2, 11}},
        {"CHIUSI", "PNE_MOL", "ver_des", true, true, {11, 2}, {11, 30}},
        {"CHIUSI", "PNE_MOL", "ver_sin", true, true, {13, 26}, {13, -2}},
        {"CHIUSI", "ELE_MOL", "ori_nor", false, false, {}, {}},
    };
    // Every row uses a five-way valve; only the two commands and the orientation change.
    for (const Caso& c : casi) {
        valvola_a(5, c.o);
        valvole[1].set_comando_sinistro(c.sin);
        valvole[1].set_comando_destro(c.des);
        const porte_pilota p = porte_pilota_valvola(1);
        EXPECT_EQ(p.ha_sin, c.ha_sin) << c.sin << c.des << c.o;
        EXPECT_EQ(p.ha_des, c.ha_des) << c.sin << c.des << c.o;
        // A point is compared only when its flag is set, so the empty points in the rows with no
        // port are never read.
        if (c.ha_sin) {
            EXPECT_EQ(griglia(p.sin), c.ps) << c.sin << c.des << c.o;
        }
        if (c.ha_des) {
            EXPECT_EQ(griglia(p.des), c.pd) << c.sin << c.des << c.o;
        }
    }
}

namespace {
// Places logic unit i, present, with its kind, family and side, at (20, 20) unless told otherwise;
// the record is overwritten first so no earlier port or state is kept.
void logico_a(int i, const std::string& tipo, int famiglia, const std::string& lato, int x = 20, int y = 20) {
    logico& l = logici[static_cast<size_t>(i)];
    l = logico{};
    l.set_presente(1);
    l.set_tipo(tipo);
    l.set_famiglia(famiglia);
    l.set_orientamento(lato);
    l.set_x(x);
    l.set_y(y);
}
} // namespace

// For family 1 the output follows the side: an and at (20, 20) puts it at (22, 18) for sop, (22,
// 26) for sot, (18, 22) for sin and (26, 22) for des; in each listed row of family 0, 2, 3, 4 or 5
// it stands at (26, 21) whatever the kind or side.
TEST(PortGeometry, LogicOutputsByKindFamilyAndSide) {
    motore_pulito();
    struct Caso {
        std::string tipo;
        int famiglia;
        std::string lato;
        Punto uscita;
    };
    const std::vector<Caso> casi = {
        {"and", 1, "sop", {22, 18}},
        {"and", 1, "sot", {22, 26}},
        {"and", 1, "sin", {18, 22}},
        {"and", 1, "des", {26, 22}},
        {"or_press", 1, "sop", {24, 18}},
        {"or_press", 1, "sot", {24, 26}},
        {"and_press", 1, "sin", {18, 24}},
        {"and_press", 1, "des", {26, 24}},
        {"impulso", 1, "sop", {21, 18}},
        {"ritardo_ins", 1, "sot", {25, 30}},
        {"ritardo_dis", 1, "sin", {18, 25}},
        {"impulso", 1, "des", {30, 21}},
        {"conta_su", 1, "sop", {21, 18}},
        {"conta_su", 2, "sop", {26, 21}},
        {"conta_giu", 3, "sin", {26, 21}},
        {"ton", 3, "sot", {26, 21}},
        {"rto", 0, "des", {26, 21}},
        {"maggiore", 4, "sop", {26, 21}},
        {"add", 5, "sin", {26, 21}},
        {"ritardo_ins_uno", 1, "sop", {32, 22}},
        {"ritardo_dis_uno", 1, "sin", {32, 22}},
        {"ritardo_doppio", 1, "sot", {42, 22}},
        {"mem_1", 1, "sop", {22, 18}},
    };
    // One slot is reused for every row, rewritten by logico_a each time.
    for (const Caso& c : casi) {
        logico_a(1, c.tipo, c.famiglia, c.lato);
        EXPECT_EQ(griglia(uscita_logico(1)), c.uscita) << c.tipo << c.famiglia << c.lato;
    }
    // A one-sided memory also has a second output (26, 18) and a supply (24, 29), read through
    // their own x and y functions.
    logico_a(1, "mem_1", 1, "sop");
    EXPECT_EQ(griglia({calcola_x_uscita_2_memoria(1), calcola_y_uscita_2_memoria(1)}), (Punto{26, 18}));
    EXPECT_EQ(griglia({calcola_x_alimentazione_memoria(1), calcola_y_alimentazione_memoria(1)}),
              (Punto{24, 29}));
    // A family 3 double counter has its reset at (19, 28) and its supply further down at (19, 42).
    logico_a(1, "conta_doppio", 3, "sop");
    EXPECT_EQ(
        griglia({calcola_porta_alimentazione_logico(1, "x"), calcola_porta_alimentazione_logico(1, "y")}),
        (Punto{19, 42}));
    EXPECT_EQ(griglia({calcola_porta_reset_logico(1, "x"), calcola_porta_reset_logico(1, "y")}),
              (Punto{19, 28}));
    // A family 1 up counter has its reset above, at (25, 18), and its supply below, at (25, 30).
    logico_a(1, "conta_su", 1, "sop");
    EXPECT_EQ(griglia({calcola_porta_reset_logico(1, "x"), calcola_porta_reset_logico(1, "y")}),
              (Punto{25, 18}));
    EXPECT_EQ(
        griglia({calcola_porta_alimentazione_logico(1, "x"), calcola_porta_alimentazione_logico(1, "y")}),
        (Punto{25, 30}));
}

// A sequencer at (10, 10) spaces its modules four steps apart; for sop module 1 stands at x 12 and
// module 3 at x 20, while for sot the order runs back from x 20 to 12, and sin runs from y 20 to
// 12.
TEST(PortGeometry, SequencerModulesAreNumberedFromTheFarEndForSotAndSin) {
    motore_pulito();
    struct Caso {
        std::string lato;
        Punto uscita_1, uscita_3, ingresso_1, ingresso_3, alim, emer, starter;
    };
    const std::vector<Caso> casi = {
        {"sop", {12, 9}, {20, 9}, {12, 15}, {20, 15}, {24, 13}, {24, 11}, {8, 13}},
        {"sot", {20, 15}, {12, 15}, {20, 9}, {12, 9}, {8, 11}, {8, 13}, {24, 11}},
        {"sin", {9, 20}, {9, 12}, {15, 20}, {15, 12}, {13, 8}, {11, 8}, {13, 24}},
        {"des", {15, 12}, {15, 20}, {9, 12}, {9, 20}, {11, 24}, {13, 24}, {11, 8}},
    };
    // Each port function takes the unit, the module and an axis name and returns one coordinate,
    // so the lambda asks for "x" and "y" and joins them; fissa does the same for the ports that
    // belong to no module.
    auto porta = [](auto f, int k) { return griglia({f(1, k, "x"), f(1, k, "y")}); };
    auto fissa = [](auto f) { return griglia({f(1, "x"), f(1, "y")}); };
    for (const Caso& c : casi) {
        logico_a(1, "sequenziatore", 3, c.lato, 10, 10);
        EXPECT_EQ(porta(calcola_porta_uscita_modulo, 1), c.uscita_1) << c.lato;
        EXPECT_EQ(porta(calcola_porta_uscita_modulo, 3), c.uscita_3) << c.lato;
        EXPECT_EQ(porta(calcola_porta_ingresso_modulo, 1), c.ingresso_1) << c.lato;
        EXPECT_EQ(porta(calcola_porta_ingresso_modulo, 3), c.ingresso_3) << c.lato;
        EXPECT_EQ(fissa(calcola_porta_alimentazione_sequenziatore), c.alim) << c.lato;
        EXPECT_EQ(fissa(calcola_porta_emergenza_sequenziatore), c.emer) << c.lato;
        EXPECT_EQ(fissa(calcola_porta_starter_sequenziatore), c.starter) << c.lato;
    }
    // An axis name other than x or y yields 0.
    EXPECT_EQ(calcola_porta_uscita_modulo(1, 1, "z"), 0);
}

// Two-input gates take their inputs on the side facing the output, an and at sop having them at
// (21, 26) and (23, 26); in each listed row of another family the first input stands at (19, 21),
// and only the double counter adds a second one at (19, 35).
TEST(PortGeometry, LogicInputsByKindFamilyAndSide) {
    motore_pulito();
    struct Caso {
        std::string tipo;
        int famiglia;
        std::string lato;
        bool ha2;
        Punto p1, p2;
    };
    const std::vector<Caso> casi = {
        {"and", 1, "sop", true, {21, 26}, {23, 26}},
        {"or", 1, "sot", true, {23, 18}, {21, 18}},
        {"nand", 1, "des", true, {18, 21}, {18, 23}},
        {"yes", 1, "sin", true, {26, 23}, {26, 21}},
        {"mem_2", 1, "sop", true, {22, 30}, {26, 30}},
        {"mem_1", 1, "sot", true, {26, 18}, {22, 18}},
        {"mem_2", 1, "des", true, {18, 22}, {18, 26}},
        {"mem_1_ap", 1, "sin", true, {30, 26}, {30, 22}},
        {"or_press", 1, "sop", true, {18, 22}, {30, 22}},
        {"and_press", 1, "des", true, {22, 30}, {22, 18}},
        {"ritardo_doppio", 1, "sop", false, {18, 22}, {}},
        {"impulso", 1, "sop", false, {21, 30}, {}},
        {"ritardo_ins", 1, "sot", false, {25, 18}, {}},
        {"ritardo_dis", 1, "des", false, {18, 21}, {}},
        {"impulso", 1, "sin", false, {30, 25}, {}},
        {"conta_su", 1, "sin", false, {30, 25}, {}},
        {"conta_giu", 2, "sop", false, {19, 21}, {}},
        {"conta_doppio", 3, "sop", true, {19, 21}, {19, 35}},
        {"ton", 0, "sop", false, {19, 21}, {}},
        {"maggiore", 4, "des", false, {19, 21}, {}},
    };
    for (const Caso& c : casi) {
        logico_a(1, c.tipo, c.famiglia, c.lato);
        const porte_ingresso p = porte_ingresso_logico(1);
        // Every listed row has a first input; only the second one varies.
        EXPECT_TRUE(p.ha1) << c.tipo << c.lato;
        EXPECT_EQ(griglia(p.p1), c.p1) << c.tipo << c.lato;
        EXPECT_EQ(p.ha2, c.ha2) << c.tipo << c.lato;
        if (c.ha2) {
            EXPECT_EQ(griglia(p.p2), c.p2) << c.tipo << c.lato;
        }
    }
    // A sequencer keeps its stored ports; an unknown side has none.
    logico_a(1, "sequenziatore", 3, "sop");
    // A port value written by hand, so the check below shows that the recompute leaves a
    // sequencer's stored ports alone.
    logici[1].set_x_porta_1(77);
    calcola_porte_ingresso_logico(1);
    EXPECT_EQ(logici[1].get_x_porta_1(), 77);
    // "su" is none of the four sides sop, sot, sin and des, so no input is found.
    logico_a(1, "and", 1, "su");
    EXPECT_FALSE(porte_ingresso_logico(1).ha1);
    // The PLC timer page writes no side: the timer's input stands where it stands on every side.
    logico_a(1, "ton", 0, "");
    ASSERT_TRUE(porte_ingresso_logico(1).ha1);
    EXPECT_EQ(griglia(porte_ingresso_logico(1).p1), (Punto{19, 21}));
}

// A double-acting cylinder at (10, 10) has its two ports ten steps apart on the side the
// orientation names, ori_des_vie_sotto putting the positive one at (11, 15) and the negative one
// at (21, 15); the ver_ orientations set them along y.
TEST(PortGeometry, ActuatorPortsInEveryOrientationAndElectricLayout) {
    motore_pulito();
    struct Caso {
        std::string o;
        Punto pos, neg;
    };
    const std::vector<Caso> casi = {
        {"ori_des_vie_sotto", {11, 15}, {21, 15}},  {"ori_des_vie_sopra", {11, 9}, {21, 9}},
        {"ori_sin_vie_sotto", {21, 15}, {11, 15}},  {"ori_sin_vie_sopra", {21, 9}, {11, 9}},
        {"ver_sot_vie_sinistra", {9, 11}, {9, 21}}, {"ver_sot_vie_destra", {15, 11}, {15, 21}},
        {"ver_sop_vie_sinistra", {9, 21}, {9, 11}}, {"ver_sop_vie_destra", {15, 21}, {15, 11}},
    };
    // One slot, rewritten at the start of each row.
    cilindro& c = cilindri[1];
    for (const Caso& k : casi) {
        c = cilindro{};
        c.set_nome("A");
        c.set_tipo("doppio");
        c.set_x(10);
        c.set_y(10);
        c.set_orientamento(k.o);
        EXPECT_EQ(griglia(porta_cilindro(1, true)), k.pos) << k.o;
        EXPECT_EQ(griglia(porta_cilindro(1, false)), k.neg) << k.o;
        // As single-acting the same cylinder reports 0 for both coordinates of a negative port.
        c.set_tipo("semplice");
        EXPECT_EQ(calcola_porta_cilindro(1, "x_neg"), 0) << k.o;
        EXPECT_EQ(calcola_porta_cilindro(1, "y_neg"), 0) << k.o;
    }
    // "pos" names no coordinate, so the lookup yields 0.
    EXPECT_EQ(calcola_porta_cilindro(1, "pos"), 0);

    // Electric symbols: by the symbol set, PLC coils always horizontal; the oriented form follows
    // the stored orientation, lamps and motors horizontal under "USA".
    struct Elettrico {
        std::string tipo, o, regione, sensore;
        Punto neg, neg_orientata;
    };
    const std::vector<Elettrico> elettrici = {
        {"quadro", "sotto", "Europa", "", {20, 17}, {20, 17}},
        {"quadro", "destra", "Europa", "", {20, 17}, {27, 10}},
        {"quadro", "sotto", "USA", "", {27, 10}, {20, 17}},
        {"triplo", "sotto", "Europa", "1", {27, 10}, {20, 17}},
        {"lampada", "sotto", "USA", "", {27, 10}, {27, 10}},
        {"motore", "destra", "Europa", "", {20, 17}, {27, 10}},
    };
    for (const Elettrico& e : elettrici) {
        c = cilindro{};
        c.set_nome("K");
        c.set_tipo(e.tipo);
        c.set_x(20);
        c.set_y(10);
        c.set_orientamento(e.o);
        c.set_nome_sensore_1(e.sensore);
        // regione is shared state that the port functions read: the same quadro, sotto, gives its
        // negative terminal at (20, 17) under Europa and at (27, 10) under USA.
        regione = e.regione;
        // In every electric row the positive terminal stays on the reference point (20, 10); the
        // negative one is seven steps below or seven to the right.
        EXPECT_EQ(griglia(porta_cilindro(1, true)), (Punto{20, 10})) << e.tipo << e.o << e.regione;
        EXPECT_EQ(griglia(porta_cilindro(1, false)), e.neg) << e.tipo << e.o << e.regione;
        EXPECT_EQ(griglia(porta_cilindro_orientata(1, false)), e.neg_orientata) << e.tipo << e.o << e.regione;
    }
    // With an empty name the cylinder yields 0 even for the positive terminal.
    c.set_nome("");
    EXPECT_EQ(calcola_porta_cilindro(1, "x_pos"), 0);
}
