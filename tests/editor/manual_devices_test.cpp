// Operating a running circuit with the mouse: the press switches the device under the pointer,
// the release returns the spring-return ones once a network pass has read the press. The run is
// set up on records (the run-state fields are what the network pass reads next).
#include <string>

#include "sheet/globals.h"
#include "editor/manual_devices.h"
#include "editor/sheet_press.h"
#include "editor_fixture.h"
#include "model/store.h"
#include "platform/shift_state.h"
#include "simulation/engine/network_pass.h"

namespace {

class ManualDevices : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        simulazione_in_corso = 1;
    }
    // A press and release at a paint-box point, as the mouse delivers them.
    void clic(int X, int Y) {
        premi_foglio(ss_left, X, Y);
        rilascia_foglio(0, X, Y);
    }
    // A press held while the run makes a pass, then its release.
    static void tieni_e_rilascia(int X, int Y) {
        valuta_circuito();
        rilascia_foglio(0, X, Y);
    }
    static valvola& valvola_a(int slot, int posizioni, const std::string& ori, const std::string& sinistro,
                              const std::string& destro = "MOLLA") {
        valvola& v = valvole[slot];
        v.set_nome("V" + std::to_string(slot));
        v.set_numero_vie(5);
        v.set_numero_posizioni(posizioni);
        v.set_orientamento(ori);
        v.set_comando_sinistro(sinistro);
        v.set_comando_destro(destro);
        v.set_posizione("NO");
        v.set_x(10);
        v.set_y(10);
        return v;
    }
    static pulsante& pulsante_a(int slot, const std::string& modo, int valvola = 0) {
        pulsante& b = pulsanti[slot];
        b.set_presente(1);
        b.set_tipo("plc");
        b.set_modo(modo);
        b.set_indice_valvola(valvola);
        b.set_x(10);
        b.set_y(10);
        return b;
    }
};

TEST_F(ManualDevices, PushButtonValveSwitchesWhilePressedAndReturnsOnRelease) {
    valvola& v = valvola_a(1, 2, "ori_nor", "BOTTONE");
    // The button lies left of the body: [X0 - 2m, X0] x [y + 24, y + M + 24] at zoom 3.
    premi_foglio(ss_left, 64, 104);
    EXPECT_EQ(v.get_posizione(), "SI");
    tieni_e_rilascia(64, 104);
    EXPECT_EQ(v.get_posizione(), "NO");
    EXPECT_EQ(v.get_posizione_memorizzata(), "SI");
    premi_foglio(ss_left, 63, 104);
    EXPECT_EQ(v.get_posizione(), "NO") << "one pixel left of the button";
    premi_foglio(ss_left, 80, 137);
    EXPECT_EQ(v.get_posizione(), "NO") << "one pixel below it";
}

TEST_F(ManualDevices, LeverStaysWhereItWasPutAndItsPlcPushButtonFollows) {
    valvola& v = valvola_a(1, 2, "ori_nor", "LEVA");
    pulsante& b = pulsante_a(1, "bista");
    b.set_x(200); // away from the valve
    v.set_pulsante_plc(1);
    clic(48, 110); // up to 4m left of the body
    EXPECT_EQ(v.get_posizione(), "SI");
    EXPECT_EQ(b.get_premuto(), 1);
    // Switched, the lever answers only on [X0 + M - 2m - s, X0 + M].
    clic(48, 110);
    EXPECT_EQ(v.get_posizione(), "SI");
    clic(87, 110);
    EXPECT_EQ(v.get_posizione(), "SI");
    clic(88, 110);
    EXPECT_EQ(v.get_posizione(), "NO");
    EXPECT_EQ(b.get_premuto(), 0);
}

TEST_F(ManualDevices, ThreePositionLeverChoosesItsSideAndReturns) {
    valvola& v = valvola_a(1, 3, "ori_nor", "LEVA", "LEV_LEV");
    pulsante& b = pulsante_a(1, "bista");
    b.set_x(200);
    v.set_pulsante_plc(1);
    // At rest the lever spans [X0 - 5m, X0]; within 2m of the body it goes to "SI".
    clic(65, 110);
    EXPECT_EQ(v.get_posizione(), "SI");
    EXPECT_EQ(b.get_premuto(), 1);
    // Switched, it answers on [X0 + M + s - 6m, X0 + M] and returns to rest.
    clic(71, 110);
    EXPECT_EQ(v.get_posizione(), "SI");
    EXPECT_EQ(v.get_posizione_memorizzata(), "SI") << "copied by every press, hit or not";
    clic(72, 110);
    EXPECT_EQ(v.get_posizione(), "NO");
    EXPECT_EQ(b.get_premuto(), 0);
    clic(64, 110);
    EXPECT_EQ(v.get_posizione(), "DE");
    clic(48, 110);
    EXPECT_EQ(v.get_posizione(), "NO");
}

TEST_F(ManualDevices, ThreePositionSpringLeverReturnsOnRelease) {
    valvola& v = valvola_a(1, 3, "ori_nor", "LEVA", "LEV_MOL");
    premi_foglio(ss_left, 40, 96); // one step higher than the plain lever reaches
    EXPECT_EQ(v.get_posizione(), "DE");
    tieni_e_rilascia(40, 96);
    EXPECT_EQ(v.get_posizione(), "NO");
    EXPECT_EQ(v.get_posizione_memorizzata(), "DE");
}

TEST_F(ManualDevices, PlcPushButtonPairedWithAValveOperatesIt) {
    valvola& v = valvola_a(1, 2, "ver_des", "SOLENOIDE");
    v.set_x(100); // away from the push-button
    pulsante& mono = pulsante_a(1, "mono", 1);
    premi_foglio(ss_left, 90, 110);
    EXPECT_EQ(mono.get_premuto(), 1);
    EXPECT_EQ(v.get_posizione(), "SI");
    tieni_e_rilascia(90, 110);
    EXPECT_EQ(mono.get_premuto(), 0);
    EXPECT_EQ(v.get_posizione(), "SI") << "a solenoid valve is not returned by the release";
    // A bistable push-button toggles on its own region, which moves once it is latched.
    pulsante& bista = pulsante_a(1, "bista", 1);
    bista.set_premuto(0);
    premi_foglio(ss_left, 76, 100);
    EXPECT_EQ(bista.get_premuto(), 1);
    premi_foglio(ss_left, 91, 120);
    EXPECT_EQ(bista.get_premuto(), 1) << "latched, the left edge is 92";
    premi_foglio(ss_left, 140, 120);
    EXPECT_EQ(bista.get_premuto(), 0);
    EXPECT_EQ(v.get_posizione(), "NO");
}

TEST_F(ManualDevices, OnePressOperatesEveryDeviceUnderIt) {
    pulsante& a = pulsante_a(1, "mono");
    pulsante& b = pulsante_a(2, "mono");
    premi_foglio(ss_left, 90, 110);
    EXPECT_EQ(a.get_premuto(), 1);
    EXPECT_EQ(b.get_premuto(), 1);
    tieni_e_rilascia(90, 110);
    EXPECT_EQ(a.get_premuto(), 0);
    EXPECT_EQ(b.get_premuto(), 0);
}

TEST_F(ManualDevices, ContactAnchorFollowsTheZoomCorrection) {
    zoom(5);
    valvola& c = valvola_a(1, 2, "sotto", "PULSANTE");
    c.set_numero_vie(10);
    // ys - 1.5s = 127.5 truncates to 127: the button spans rows 127 + 5s to 127 + 7s.
    premi_foglio(ss_left, 130, 201);
    EXPECT_EQ(c.get_posizione(), "NO");
    premi_foglio(ss_left, 130, 202);
    EXPECT_EQ(c.get_posizione(), "SI");
    tieni_e_rilascia(130, 202);
    EXPECT_EQ(c.get_posizione(), "NO");
}

TEST_F(ManualDevices, FlowRegulatorToggles) {
    simbolo& r = simboli[1];
    r.set_presente(1);
    r.set_tipo("far_na");
    r.set_orientamento("su");
    r.set_x(10);
    r.set_y(10);
    zoom(1); // [30, 36] x [54, 72]: six steps high
    clic(30, 72);
    EXPECT_EQ(r.get_azionato(), 1);
    clic(30, 73);
    EXPECT_EQ(r.get_azionato(), 1);
    zoom(3); // [80, 96] x [120, 152]: four steps high
    clic(96, 152);
    EXPECT_EQ(r.get_azionato(), 0);
    clic(96, 153);
    EXPECT_EQ(r.get_azionato(), 0);
}

TEST_F(ManualDevices, ARunPressSelectsNothing) {
    valvola& v = valvola_a(1, 2, "ori_nor", "BOTTONE");
    premi_foglio(ss_left, 64, 104);
    EXPECT_EQ(v.get_selezionato(), 0);
}

} // namespace
