// The checks before a run that the cell's transport devices pass: each fault stops the start with
// its message and a line naming the device; the first tick binds the sensors the cell reads.
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "../../model/message_recorder.h"
#include "../engine_fixture.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "simulation/control/cell_checks.h"
#include "simulation/control/run_control.h"
#include "simulation/control/simulation_services.h"
#include "simulation/engine/cell_run.h"
#include "test_support.h"

namespace {

// Fills valve slot i with a name, a number of ways, a number of positions and a left command. The
// cases' sensors and actuators name these slots, so each test builds its cell from what SetUp puts
// here.
void elemento(int i, const char* nome, int vie, int posizioni, const char* sinistro) {
    valvola& v = valvole[static_cast<size_t>(i)];
    v.set_nome(nome);
    v.set_numero_vie(vie);
    v.set_numero_posizioni(posizioni);
    v.set_comando_sinistro(sinistro);
}

void attuatore(int i, const char* nome, const char* tipo) {
    cilindri[static_cast<size_t>(i)].set_nome(nome);
    cilindri[static_cast<size_t>(i)].set_tipo(tipo);
}

// Empty sensor and energy arguments leave the feeder with no sensor. The returned reference lets a
// test read the sensor index that the checks bind later.
alimentatore& feeder(int i, const char* nome, const char* attuatore, const char* sensore = "",
                     const char* energia = "") {
    alimentatore& a = alimentatori[static_cast<size_t>(i)];
    a.set_nome(nome);
    a.set_nome_attuatore(attuatore);
    a.set_nome_sensore(sensore);
    a.set_energia_sensore(energia);
    return a;
}

// Works like feeder, but on a linear conveyor slot, and it sets a sensor kind instead of an
// energy.
traspo& lineare(int i, const char* nome, const char* attuatore, const char* sensore = "",
                const char* tipo = "") {
    traspo& t = trasportatori_lineari[static_cast<size_t>(i)];
    t.set_nome(nome);
    t.set_attuatore_pos(attuatore);
    t.set_nome_sensore(sensore);
    t.set_tipo_sensore(tipo);
    return t;
}

class CellChecks : public ::testing::Test {
  protected:
    // Each case calls this again after `reset_store()` clears the slots, so the actuators and
    // elements below are rebuilt every time. Cylinder 1's second sensor and element 6 both carry
    // the name "CS", which the 755 case depends on.
    void SetUp() override {
        reset_store();
        lingua_corrente = "Inglese";
        // Detail lines are collected in `righe`, and an empty optional is recorded as "?".
        // TearDown puts back a no-op, so nothing writes into this fixture's vector once it is
        // gone.
        simulation_services().show_detail = [this](const std::optional<std::string>& t) {
            righe.push_back(t.value_or("?"));
        };
        attuatore(1, "C1", "doppio");
        attuatore(2, "C2", "semplice");
        attuatore(3, "I1", "icona");
        attuatore(4, "L1", "lampada");
        attuatore(5, "K1", "triplo");
        attuatore(6, "M1", "motore");
        cilindri[1].set_nome_sensore_2("CS");
        elemento(1, "R3", 3, 2, "ROTELLA");
        elemento(2, "R5", 5, 2, "ROTELLA");
        elemento(3, "S1", 10, 0, "CONTATTO");
        elemento(4, "P1", 10, 1, "CONTATTO");
        elemento(5, "F1", 10, 0, "FINECORSA");
        elemento(6, "CS", 3, 2, "ROTELLA");
    }
    void TearDown() override {
        simulation_services().show_detail = [](const std::optional<std::string>&) {};
    }
    std::vector<std::string> righe;
    MessageRecorder messaggi;
};

TEST_F(CellChecks, EachDeviceFaultStopsTheStartWithItsMessageAndDeviceLine) {
    struct Caso {
        const char* nome;
        std::function<void()> guasto;
        int messaggio; // 0: every check passes
        const char* riga;
    };
    // Each case's fault runs on a freshly set-up cell. `riga` is nullptr when no detail line is
    // expected. The 755 case also expects none. In "the first of two faulty conveyors", slot 7 is
    // filled before slot 3, yet T3 is reported, so the order of report follows the slots. In
    // "actuators before sensors", T2's actuator fault (745) wins over the feeder's sensor fault
    // (741).
    const Caso casi[] = {
        {"no devices", [] {}, 0, nullptr},
        {"devices without actuators or sensors",
         [] {
             feeder(1, "A1", "");
             lineare(1, "T1", "");
             trasportatori_rotativi[1].set_nome("W1");
             scaricatori[1].set_nome("U1");
         },
         0, nullptr},
        {"every kind of actuator that moves a device",
         [] {
             feeder(1, "A1", "C1");
             lineare(1, "T1", "C2");
             trasportatori_rotativi[1].set_nome("W1");
             trasportatori_rotativi[1].set_attuatore_pos("I1");
         },
         0, nullptr},
        {"a feeder driven by a relay coil", [] { feeder(2, "A2", "K1"); }, 744, "Feeder: A2"},
        {"a feeder driven by a name of nothing", [] { feeder(2, "A2", "ZZ"); }, 744, "Feeder: A2"},
        {"a linear conveyor driven by a lamp", [] { lineare(3, "T3", "L1"); }, 745, "Linear conveyor: T3"},
        {"a rotary conveyor driven by a motor",
         [] {
             trasportatori_rotativi[4].set_nome("W4");
             trasportatori_rotativi[4].set_attuatore_pos("M1");
         },
         746, "Rotary conveyor: W4"},
        {"a name differing in case", [] { lineare(3, "T3", "c1"); }, 745, "Linear conveyor: T3"},
        {"a feeder's pneumatic sensor on a 5-way roller", [] { feeder(2, "A2", "C1", "R5", "PN"); }, 741,
         "Feeder: A2"},
        {"a feeder's electric sensor on a limit switch", [] { feeder(2, "A2", "C1", "F1", "EL"); }, 0,
         nullptr},
        {"an unloader's electric sensor on a PLC contact",
         [] {
             scaricatori[2].set_nome("U2");
             scaricatori[2].set_nome_sensore("P1");
             scaricatori[2].set_energia_sensore("EL");
         },
         742, "Unloading station: U2"},
        {"an unloader's sensor of no kind",
         [] {
             scaricatori[2].set_nome("U2");
             scaricatori[2].set_nome_sensore("ZZ");
         },
         0, nullptr},
        {"a conveyor's PLC sensor on an ordinary contact", [] { lineare(2, "T2", "", "S1", "PLC"); }, 743,
         "Linear conveyor: T2"},
        {"the first of two faulty conveyors",
         [] {
             lineare(7, "T7", "", "ZZ", "PN");
             lineare(3, "T3", "", "ZZ", "EL");
         },
         743, "Linear conveyor: T3"},
        {"a conveyor's sensor named as a cylinder's sensor", [] { lineare(2, "T2", "", "CS", "PN"); }, 755,
         nullptr},
        {"feeder and unloader sensors both faulty: the feeder's first",
         [] {
             feeder(2, "A2", "C1", "ZZ", "PN");
             scaricatori[1].set_nome("U1");
             scaricatori[1].set_nome_sensore("ZZ");
             scaricatori[1].set_energia_sensore("PN");
         },
         741, "Feeder: A2"},
        {"actuators before sensors",
         [] {
             lineare(2, "T2", "K1", "ZZ", "PN");
             feeder(2, "A2", "C1", "ZZ", "PN");
         },
         745, "Linear conveyor: T2"},
    };
    for (const Caso& k : casi) {
        // Calling SetUp again also registers a new detail handler. The clears below drop the
        // messages and lines of the case before.
        SetUp();
        messaggi.numbers.clear();
        righe.clear();
        k.guasto();
        // The check returns 1 on a fault and 0 when all pass. A case expects at most one message
        // and one line, so the check stops at the first fault it finds.
        EXPECT_EQ(verifica_dispositivi_cella(), k.messaggio == 0 ? 0 : 1) << k.nome;
        EXPECT_EQ(messaggi.numbers, k.messaggio ? std::vector<int>{k.messaggio} : std::vector<int>{})
            << k.nome;
        EXPECT_EQ(righe, k.riga ? std::vector<std::string>{k.riga} : std::vector<std::string>{}) << k.nome;
    }
}

// With the language set to Italian, each check prefixes its device line in Italian. The two
// separate checks each add one line to `righe`, in call order.
TEST_F(CellChecks, TheDeviceLineFollowsTheLanguage) {
    lingua_corrente = "Italiano";
    lineare(1, "T1", "ZZ");
    EXPECT_EQ(verifica_attuatori_trasportatori_lineari(), 1);
    feeder(1, "A1", "", "ZZ", "PLC");
    EXPECT_EQ(verifica_sensori_alimentatori(), 1);
    EXPECT_EQ(righe, (std::vector<std::string>{"Trasportatore lineare: T1", "Alimentatore: A1"}));
}

// A start runs the same device checks. The unknown actuator "ZZ" gives 744, and
// `simulazione_in_corso` stays 0.
TEST_F(CellChecks, ARunDoesNotStartWhileADeviceIsFaulty) {
    motore_pulito();
    ASSERT_TRUE(carica_fixture("sim_single_acting.pn2"));
    feeder(1, "A1", "ZZ");
    avvia_arresta_simulazione("continua");
    EXPECT_EQ(simulazione_in_corso, 0);
    EXPECT_EQ(messaggi.numbers, std::vector<int>{744});
}

// The checks and the first tick bind the sensors the cell simulation reads during the run; the
// kind the user chose for a conveyor stays as it was saved.
TEST_F(CellChecks, TheSensorsAreBoundForTheRun) {
    // Feeder A1's sensor "R3" is element slot 1, so the feeder check binds index 1.
    alimentatore& a = feeder(1, "A1", "C1", "R3", "PN");
    scaricatori[1].set_nome("U1");
    // Unloader U1 names no sensor, so its preset index 9 survives the check. U2 names "S1" but
    // gives no kind, so its index is reset to 0.
    scaricatori[1].set_indice_sensore(9); // no sensor name: kept
    scaricatori[2].set_nome("U2");
    scaricatori[2].set_nome_sensore("S1");
    scaricatori[2].set_indice_sensore(9); // a name and no kind: nothing required, 0
    traspo& t1 = lineare(1, "T1", "", "P1", "PLC");
    // Both conveyors name element "P1" (slot 4). Only the lower slot, T1, is bound to it.
    traspo& t2 = lineare(2, "T2", "", "P1", "EL"); // the element goes to the lower conveyor
    EXPECT_EQ(verifica_sensori_alimentatori(), 0);
    EXPECT_EQ(a.get_indice_sensore(), 1);
    EXPECT_EQ(verifica_sensori_scaricatori(), 0);
    EXPECT_EQ(scaricatori[1].get_indice_sensore(), 9);
    EXPECT_EQ(scaricatori[2].get_indice_sensore(), 0);

    // The index is zeroed here so that the asserts below show `prepara_cella_esecuzione` binding
    // the feeder's sensor again on its own.
    a.set_indice_sensore(0);
    prepara_cella_esecuzione();
    EXPECT_EQ(a.get_indice_sensore(), 1);
    // T1 is bound to slot 4 with "PLC" as its linked kind. T2 gets index 0 and an empty linked
    // kind, while its saved kind "EL" stays as it was.
    EXPECT_EQ(t1.get_indice_sensore(), 4);
    EXPECT_EQ(t1.get_tipo_sensore_collegato(), "PLC");
    EXPECT_EQ(t2.get_indice_sensore(), 0);
    EXPECT_EQ(t2.get_tipo_sensore_collegato(), "");
    EXPECT_EQ(t2.get_tipo_sensore(), "EL");
    // Binding for the run records no message.
    EXPECT_TRUE(messaggi.numbers.empty());
}

} // namespace
