// Sensor marks beside a cylinder body and the stand-alone electric mark of a sensor contact.
#include "actuator_fixture.h"
#include "drawing/sensor_marks.h"

namespace {

class SensorMarks : public ActuatorTest {
  protected:
    void cilindro_con_sensori(const std::string& tipo_sensori) {
        attuatore(1, "doppio", "ori_des_vie_sopra").set_tipo_sensori(tipo_sensori);
    }
};

std::vector<Segmento> spostati(const std::vector<Segmento>& s, int dx, int dy) {
    std::vector<Segmento> out;
    for (const auto& [a, b] : s)
        out.push_back({a + QPoint(dx, dy), b + QPoint(dx, dy)});
    return out;
}

// The electric mark of a cylinder at zoom 3, horizontal, forward, "sinistro", anchor (100, 200).
const std::vector<Segmento> elettrico_sinistro = {
    {{132, 192}, {141, 192}}, // lead
    {{136, 192}, {132, 188}}, {{132, 188}, {136, 184}},
    {{136, 184}, {140, 188}}, {{140, 188}, {136, 192}}, // rhombus
    {{135, 192}, {135, 184}}, {{137, 192}, {137, 184}}, // strokes
};

} // namespace

TEST_F(SensorMarks, ElectricMarkOfACylinderHorizontalForward) {
    cilindro_con_sensori("elettrico");
    disegna_segno_sensore(canvas, "oriz", "des", 100, 200, "sinistro", 1);
    EXPECT_SEGMENTS(elettrico_sinistro);
    pulisci();
    // "destro" moves every x 32 further (shift 36 instead of 4).
    disegna_segno_sensore(canvas, "oriz", "des", 100, 200, "destro", 1);
    EXPECT_SEGMENTS(spostati(elettrico_sinistro, 32, 0));
}

TEST_F(SensorMarks, PneumaticMarkLiesElevenStepsFurtherAlong) {
    cilindro_con_sensori("pneumatico");
    disegna_segno_sensore(canvas, "oriz", "des", 100, 200, "sinistro", 1);
    EXPECT_SEGMENTS((std::vector<Segmento>{{{221, 200}, {228, 200}}, {{228, 200}, {228, 192}}}));
    // Zoom 5 adds one pixel to the angle's length.
    pulisci();
    zoom(5);
    disegna_segno_sensore(canvas, "oriz", "des", 100, 200, "sinistro", 1);
    const int a = 100 + 7 + 165; // s2 + 11 s
    EXPECT_SEGMENTS((std::vector<Segmento>{{{a + 53, 200}, {a + 68, 200}}, {{a + 68, 200}, {a + 68, 185}}}));
}

TEST_F(SensorMarks, BackwardSenseShiftsTheOtherWay) {
    cilindro_con_sensori("elettrico");
    // "destro" backward moves the anchor 4 pixels back: rhombus centre 28 pixels from the anchor.
    disegna_segno_sensore(canvas, "oriz", "sin", 100, 200, "destro", 1);
    EXPECT_SEGMENTS(spostati(elettrico_sinistro, -8, 0));
    pulisci();
    // Backward "sinistro" and "centro": 4s - s2 and 2s - s2.
    disegna_segno_sensore(canvas, "oriz", "sin", 100, 200, "sinistro", 1);
    disegna_segno_sensore(canvas, "oriz", "sin", 100, 200, "centro", 1);
    std::vector<Segmento> atteso = spostati(elettrico_sinistro, 24, 0);
    for (const Segmento& s : spostati(elettrico_sinistro, 8, 0))
        atteso.push_back(s);
    EXPECT_SEGMENTS(atteso);
}

TEST_F(SensorMarks, VerticalBodyTurnsTheFigureToTheLeft) {
    cilindro_con_sensori("elettrico");
    disegna_segno_sensore(canvas, "vert", "sot", 100, 200, "centro", 1);
    const std::vector<Segmento> s = segmenti();
    ASSERT_GE(s.size(), 5u);
    EXPECT_EQ(s[0], Segmento({92, 248}, {92, 257}));
    EXPECT_EQ(s[1], Segmento({92, 252}, {88, 248}));
    EXPECT_EQ(s[2], Segmento({88, 248}, {84, 252}));
    EXPECT_EQ(s[3], Segmento({84, 252}, {88, 256}));
    EXPECT_EQ(s[4], Segmento({88, 256}, {92, 252}));
}

TEST_F(SensorMarks, StandAloneMarkHasNoLeadAndLongerStrokes) {
    zoom(1);
    // s = 3: the strokes start T = 1 pixel further from the body than on a cylinder's mark.
    disegna_segno_sensore(canvas, "oriz", "des", 30, 60, "sinistro", 0);
    const std::vector<Segmento> solo = segmenti();
    cilindro_con_sensori("elettrico");
    pulisci();
    disegna_segno_sensore(canvas, "oriz", "des", 30, 60, "sinistro", 1);
    const std::vector<Segmento> cil = segmenti();
    ASSERT_EQ(solo.size(), 6u);
    ASSERT_EQ(cil.size(), 7u);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(solo[static_cast<size_t>(k)], cil[static_cast<size_t>(k) + 1]);
    for (int k = 4; k < 6; ++k) {
        const Segmento& a = solo[static_cast<size_t>(k)];
        const Segmento& b = cil[static_cast<size_t>(k) + 1];
        EXPECT_EQ(a.first, b.first - QPoint(0, 1));
        EXPECT_EQ(a.second, b.second);
    }
}

TEST_F(SensorMarks, HalfStepsTruncateTowardZeroAtNegativeAnchors) {
    zoom(1); // s = 3, s2 = 1: 3.5 s = 10.5
    cilindro_con_sensori("elettrico");
    disegna_segno_sensore(canvas, "oriz", "des", -20, 5, "sinistro", 1);
    // Lead from a + 10.5 = -8.5, truncated to -8 (not -9); y 5 - 3 = 2.
    ASSERT_FALSE(segmenti().empty());
    EXPECT_EQ(segmenti()[0].first, QPoint(-8, 2));
}

TEST_F(SensorMarks, UnknownSensorKindDrawsNothing) {
    for (const char* tipo : {"", "ottico"}) {
        cilindro_con_sensori(tipo);
        disegna_segno_sensore(canvas, "oriz", "des", 100, 200, "sinistro", 1);
        EXPECT_TRUE(canvas.ops().empty()) << tipo;
    }
}
