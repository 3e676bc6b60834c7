// Where the name and limit-switch labels of an actuator go for each orientation.
#include "actuator_fixture.h"
#include "drawing/actuator_label_placement.h"

namespace {

using Placement = ActuatorTest;

QPoint pos(const labella& l) {
    return {l.get_x(), l.get_y()};
}

// Places all three labels of actuator i with the half font height h: name first, then the first
// and second limit switch.
void piazza_tutte(int i, int h, const std::string& ori) {
    posiziona_etichetta_cilindro(i, h, ori);
    posiziona_etichetta_primo_finecorsa(i, h, ori);
    posiziona_etichetta_secondo_finecorsa(i, h, ori);
}

} // namespace

// With the body at (40,30) and h = 5, facing right puts the name at (38,26) and the limit switches
// at x 53 and 60. Facing left mirrors them to 54, 37 and 30, and vertical bodies put all three at
// x 36 with only y changing.
TEST_F(Placement, ThreeLabelsByOrientation) {
    struct {
        const char* ori;
        QPoint nome, primo, secondo;
    } casi[] = {
        {"ori_des_vie_sopra", {38, 26}, {53, 26}, {60, 26}},
        {"ori_des_vie_sotto", {38, 26}, {53, 26}, {60, 26}},
        {"ori_sin_vie_sopra", {54, 26}, {37, 26}, {30, 26}},
        {"ori_sin_vie_sotto", {54, 26}, {37, 26}, {30, 26}},
        {"ver_sop_vie_sinistra", {36, 43}, {36, 27}, {36, 20}},
        {"ver_sop_vie_destra", {36, 43}, {36, 27}, {36, 20}},
        {"ver_sot_vie_sinistra", {36, 28}, {36, 43}, {36, 50}},
        {"ver_sot_vie_destra", {36, 28}, {36, 43}, {36, 50}},
    };
    // The three types share one table of positions.
    for (const char* tipo : {"doppio", "semplice", "icona"}) {
        for (const auto& k : casi) {
            attuatore(1, tipo, k.ori, 40, 30);
            piazza_tutte(1, 5, k.ori);
            EXPECT_EQ(pos(etichette_nome_cilindro[1]), k.nome) << tipo << " " << k.ori;
            EXPECT_EQ(pos(etichette_primo_finecorsa[1]), k.primo) << k.ori;
            EXPECT_EQ(pos(etichette_secondo_finecorsa[1]), k.secondo) << k.ori;
        }
    }
}

TEST_F(Placement, SameOffsetsAtEveryZoomLevel) {
    attuatore(1, "doppio", "ori_des_vie_sopra", 40, 30);
    // Zoom levels 1 to 6 all give (60,26): placement does not depend on zoom.
    for (int z = 1; z <= 6; ++z) {
        zoom(z);
        piazza_tutte(1, 5, "ori_des_vie_sopra");
        EXPECT_EQ(pos(etichette_secondo_finecorsa[1]), QPoint(60, 26)) << z;
    }
}

// A label preset at (7,8) stays there for lamps and motors; for the unknown tag "destra" the
// labels keep (0,0).
TEST_F(Placement, NoRuleForLampsMotorsOrUnknownTags) {
    for (const char* tipo : {"lampada", "motore"}) {
        attuatore(1, tipo, "sotto", 40, 30);
        etichette_nome_cilindro[1].set_x(7);
        etichette_nome_cilindro[1].set_y(8);
        posiziona_etichetta_cilindro(1, 5, "ori_des_vie_sopra");
        EXPECT_EQ(pos(etichette_nome_cilindro[1]), QPoint(7, 8)) << tipo;
    }
    attuatore(2, "doppio", "destra", 40, 30);
    piazza_tutte(2, 5, "destra");
    EXPECT_EQ(pos(etichette_nome_cilindro[2]), QPoint(0, 0));
    EXPECT_EQ(pos(etichette_primo_finecorsa[2]), QPoint(0, 0));
}

// riposiziona_etichette_cilindro takes h from meta_altezza_carattere on the canvas and skips
// labels not marked present. So the name label stays at (3,4), while both limit-switch labels move
// to the h = 5 places of the vertical-down table.
TEST_F(Placement, ReplacingMovesOnlyThePresentLabelsWithTheSheetFontsHalfHeight) {
    attuatore(1, "doppio", "ver_sot_vie_destra", 40, 30);
    etichette_nome_cilindro[1].set_x(3);
    etichette_nome_cilindro[1].set_y(4);
    etichette_primo_finecorsa[1].set_presente(1);
    etichette_secondo_finecorsa[1].set_presente(1);
    canvas.font.size = 8; // 11 pixels high at the screen's resolution: h = 5
    EXPECT_EQ(meta_altezza_carattere(canvas), 5);
    riposiziona_etichette_cilindro(canvas, 1);
    EXPECT_EQ(pos(etichette_nome_cilindro[1]), QPoint(3, 4));
    EXPECT_EQ(pos(etichette_primo_finecorsa[1]), QPoint(36, 43));
    EXPECT_EQ(pos(etichette_secondo_finecorsa[1]), QPoint(36, 50));
    // A larger sheet font moves the labels further from the body.
    canvas.font.size = 12; // 16 pixels: h = 8
    etichette_nome_cilindro[1].set_presente(1);
    riposiziona_etichette_cilindro(canvas, 1);
    // With h = 8 the name goes to (33,28), three units left of the (36,28) it gets with h = 5.
    EXPECT_EQ(pos(etichette_nome_cilindro[1]), QPoint(33, 28));
}
