// Labels are hit on the rectangle of the text the sheet writes, measured in the font the label
// painters use, edges included.
#include <string>

#include "sheet/globals.h"
#include "drawing/pick_measures.h"
#include "editor/label_hits.h"
#include "editor/picking_records.h"
#include "editor_fixture.h"
#include "model/store.h"
#include "platform/canvas.h"

namespace {

// Fixture whose helper checks each label kind's hit test against the text that label is measured
// on, in the font family its painter uses.
class LabelHits : public EditorTest {
  protected:
    // Asserts the label at grid (lx, ly) is hit exactly on the rectangle of `testo` in `font`.
    void rettangolo(u8 (*prova)(int, int, int), int lx, int ly, const CanvasFont& font,
                    const std::string& testo) {
        // Label positions are given in grid steps, so they are multiplied by the step to get the
        // pixel corner the hit test compares against.
        const int s = passo_griglia;
        const TextExtent m = measure_text(font, testo);
        // A zero width would let the right-edge checks pass without the text being measured at
        // all.
        ASSERT_GT(m.width, 0) << testo;
        const int x = lx * s, y = ly * s;
        // The far corner at exactly width and height still counts as a hit, so the rectangle's
        // edges are inclusive.
        EXPECT_EQ(prova(1, x + m.width, y + m.height), 1) << testo;
        EXPECT_EQ(prova(1, x, y), 1);
        // One pixel past the right edge, below the bottom edge or left of the origin must miss.
        EXPECT_EQ(prova(1, x + m.width + 1, y), 0);
        EXPECT_EQ(prova(1, x, y + m.height + 1), 0);
        EXPECT_EQ(prova(1, x - 1, y), 0);
    }
    // Cylinder and valve labels use their own family; every other label uses the second one.
    const CanvasFont cv() { return label_font(LabelFamily::cylinders_valves); }
    const CanvasFont altre() { return label_font(LabelFamily::others); }
};

TEST_F(LabelHits, PlcOutputCoilIsMeasuredOnItsLabelText) {
    // Run at two zoom levels, since the label font changes with the zoom and the rectangle must
    // follow it.
    for (int livello : {2, 5}) {
        zoom(livello);
        cilindro& c = cilindri[1];
        // With this name and the first sensor name set to "1", the label is hit on the third
        // sensor name rather than on the cylinder's own name.
        c.set_nome("123_321_Q1");
        c.set_tipo("triplo");
        c.set_nome_sensore_1("1");
        c.set_nome_sensore_3("MOTOR_FORWARD");
        etichette_nome_cilindro[1].set_x(20);
        etichette_nome_cilindro[1].set_y(20);
        rettangolo(clic_su_etichetta_nome_cilindro, 20, 20, cv(), "MOTOR_FORWARD");
    }
}

TEST_F(LabelHits, PlcContactIsMeasuredOnItsSecondActuatorLabel) {
    zoom(3);
    valvola& v = valvole[1];
    v.set_nome("123_321_I1");
    v.set_numero_vie(10);
    v.set_numero_posizioni(1);
    // The rectangle comes from the second solenoid label's text, not from the valve's name.
    etichette_secondo_solenoide[1].set_testo("START_BUTTON");
    etichette_nome_valvola[1].set_x(5);
    etichette_nome_valvola[1].set_y(7);
    rettangolo(clic_su_etichetta_nome_valvola, 5, 7, cv(), "START_BUTTON");
}

TEST_F(LabelHits, TimerCoilLabelIsMeasuredOnTheTimeStillToRun) {
    zoom(3);
    cilindro& c = cilindri[1];
    c.set_nome("KT1");
    c.set_tipo("triplo");
    c.set_primo_finecorsa("timer_on");
    c.set_tempo_timer(1000);
    // With a time of 1000 and a count of 3, the text measured is the time still to run: 1000 - 3 =
    // 997.
    c.set_conteggio_timer(3);
    etichette_primo_finecorsa[1].set_x(4);
    etichette_primo_finecorsa[1].set_y(4);
    rettangolo(clic_su_etichetta_primo_finecorsa, 4, 4, cv(), "997");
    // A limit switch label is measured on the limit switch's name.
    c.set_tipo("doppio");
    c.set_primo_finecorsa("A0_SWITCH");
    rettangolo(clic_su_etichetta_primo_finecorsa, 4, 4, cv(), "A0_SWITCH");
}

TEST_F(LabelHits, EachLabelKindMeasuresItsOwnText) {
    zoom(2); // the cylinder and valve labels are one size smaller here
    logici[1].set_nome("CNT_1");
    etichette_logici[1].set_x(3);
    etichette_logici[1].set_y(3);
    rettangolo(clic_su_etichetta_logico, 3, 3, altre(), "CNT_1");
    pulsanti[1].set_nome("PB_START");
    pulsanti[1].set_indirizzo("I0.1");
    etichette_nome_pulsanti[1].set_x(3);
    etichette_nome_pulsanti[1].set_y(3);
    etichette_indirizzo_pulsanti[1].set_x(3);
    etichette_indirizzo_pulsanti[1].set_y(3);
    rettangolo(clic_su_etichetta_nome_pulsante, 3, 3, altre(), "PB_START");
    rettangolo(clic_su_etichetta_indirizzo_pulsante, 3, 3, altre(), "I0.1");
    lampade[1].set_nome("LAMP_RUN");
    lampade[1].set_indirizzo("Q0.7");
    etichette_nome_lampade[1].set_x(3);
    etichette_nome_lampade[1].set_y(3);
    etichette_indirizzo_lampade[1].set_x(3);
    etichette_indirizzo_lampade[1].set_y(3);
    rettangolo(clic_su_etichetta_nome_lampada, 3, 3, altre(), "LAMP_RUN");
    rettangolo(clic_su_etichetta_indirizzo_lampada, 3, 3, altre(), "Q0.7");
    cilindri[1].set_secondo_finecorsa("A1_SWITCH");
    etichette_secondo_finecorsa[1].set_x(3);
    etichette_secondo_finecorsa[1].set_y(3);
    rettangolo(clic_su_etichetta_secondo_finecorsa, 3, 3, cv(), "A1_SWITCH");
    // Both solenoid label arrays get the same text and position through pointers to the arrays.
    for (auto* e : {&etichette_primo_solenoide, &etichette_secondo_solenoide}) {
        (*e)[1].set_testo("Y_SOLENOID");
        (*e)[1].set_x(3);
        (*e)[1].set_y(3);
    }
    rettangolo(clic_su_etichetta_primo_solenoide, 3, 3, cv(), "Y_SOLENOID");
    rettangolo(clic_su_etichetta_secondo_solenoide, 3, 3, cv(), "Y_SOLENOID");
    // At zoom 2 the cylinder and valve font is smaller than the other labels' font, so the two
    // families really differ here.
    EXPECT_LT(cv().size, altre().size);
}

TEST_F(LabelHits, FreeTextIsMeasuredInItsOwnFontAndLeavesTheCanvasAsItWas) {
    zoom(3);
    // A distinctive canvas size before the test shows afterwards whether the hit test put the
    // canvas font back.
    canvas.font.size = 8;
    labella& t = testi[1];
    t.set_testo("Station 1");
    t.set_carattere("Arial");
    t.set_dimensione(24);
    t.set_stile("Bold");
    t.set_x(10);
    t.set_y(10);
    // The expected font starts from the others family and takes the text's own face, size and bold
    // style.
    CanvasFont f = altre();
    f.name = "Arial";
    f.size = 24;
    f.bold = true;
    rettangolo(clic_su_testo, 10, 10, f, "Station 1");
    EXPECT_EQ(canvas.font.size, 8);
    EXPECT_FALSE(canvas.font.bold);
}

TEST_F(LabelHits, EveryTestClearsItsDragRecord) {
    // Drag records are set beforehand and the clicks land far off every label, so clearing them
    // does not depend on a hit.
    testo_in_movimento = 1;
    etichetta_contatore_in_movimento = 1;
    indice_etichetta_contatore_in_movimento = 4;
    clic_su_testo(1, -500, -500);
    clic_su_etichetta_logico(1, -500, -500);
    EXPECT_EQ(testo_in_movimento, 0);
    EXPECT_EQ(etichetta_contatore_in_movimento, 0);
    EXPECT_EQ(indice_etichetta_contatore_in_movimento, 0);
}

} // namespace
