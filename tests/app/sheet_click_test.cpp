// A click on the sheet puts down the new element waiting in the frame.
#include "editor/sheet_move.h"
#include "sheet/placement.h"
#include <gtest/gtest.h>

#include <QAction>
#include <QToolButton>

#include "app/main_window.h"
#include "app/messages.h"
#include "document/open.h"
#include "test_support.h"
#include "app/startup.h"
#include "app/tick.h"
#include "app_fixture.h"
#include "editor/hit_tests.h"
#include "editor/symbol_placement.h"
#include "platform/shift_state.h"
#include "model/store.h"
#include "sheet/edit_state.h"
#include "sheet/globals.h"

namespace {

class SheetClickTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        write_setting("rrr.exe", "Europa\r\n");
        create_forms();
        Form1->resize(1400, 900);
        Form1->show();
        avvia_programma();
        larghezza_finestra = 0;
        Form1->Timer1Timer();
        modal.clear();
    }
};

TEST_F(SheetClickTest, AWaitingSymbolLandsWhereItsFrameHangsUnderThePointer) {
    simbolo& s = simboli[1];
    s.set_presente(1);
    s.set_famiglia("PN");
    s.set_tipo("non_rit");
    s.set_orientamento("des");
    consegna_simbolo_al_riquadro(1);
    ASSERT_EQ(simbolo_in_attesa, 1);
    const int g = passo_griglia;
    // The paint box sits 24 pixels above the sheet picture; the frame hangs centred under the
    // pointer, its top on the pointer's row of the picture.
    const int X = 20 * g + 2, Y = 12 * g + scarto_verticale + 1;
    muovi_foglio(0, X, Y);
    const int sinistra = X - riquadro_selezione_larghezza / 2;
    EXPECT_EQ(riquadro_selezione_y, Y - scarto_verticale);
    Form1->PaintBox1MouseDown(0, X, Y);
    Form1->PaintBox1Click();
    Form1->PaintBox1MouseUp(0, X, Y);
    EXPECT_EQ(simbolo_in_attesa, 0);
    EXPECT_EQ(s.get_x(), (sinistra / g * g + scostamento_x) / g);
    EXPECT_EQ(s.get_y(), (12 * g + scostamento_y) / g);
}

} // namespace

namespace {

TEST_F(SheetClickTest, ARightClickOnACylinderOpensItsEditor) {
    cilindro& c = cilindri[1];
    c.set_nome("A1");
    c.set_tipo("doppio");
    c.set_orientamento("ori_des_vie_sotto");
    c.set_x(30);
    c.set_y(20);
    // A point of the cylinder as its hit test sees it (sheet pixels, scroll offsets included).
    int px = -1, py = -1;
    for (int y = 0; y < 1000 && px < 0; ++y)
        for (int x = 0; x < 1400 && px < 0; ++x)
            if (clic_su_cilindro(1, x, y)) px = x, py = y;
    ASSERT_GE(px, 0);
    const int X = px - scostamento_x, Y = py - scostamento_y;
    Form1->PaintBox1MouseDown(ss_right, X, Y);
    Form1->PaintBox1MouseUp(ss_right, X, Y);
    EXPECT_TRUE(modal.shown("edit_cilindro"));
}

} // namespace

namespace {

// Modify opens the editor of the one selected element, and nothing with two selected.
TEST_F(SheetClickTest, ModifyOpensTheEditorOfTheOneSelectedElement) {
    cilindro& c = cilindri[1];
    c.set_nome("A1");
    c.set_tipo("doppio");
    c.set_orientamento("ori_des_vie_sotto");
    c.set_selezionato(1);
    Form1->modificaClick();
    EXPECT_TRUE(modal.shown("edit_cilindro"));

    modal.clear();
    valvole[1].set_nome("V1");
    valvole[1].set_selezionato(1);
    Form1->b_modificaClick();
    EXPECT_TRUE(modal.records.empty());
}

} // namespace

namespace {

// A right click on a valve, or Modify with the valve selected, opens the valve editor; a contact
// (ten ways) never reaches it.
TEST_F(SheetClickTest, TheValveEditorOpensOnValvesOnly) {
    valvola& v = valvole[1];
    v.set_nome("V1");
    v.set_numero_vie(5);
    v.set_numero_posizioni(2);
    v.set_tipo("A");
    v.set_comando_sinistro("PN");
    v.set_comando_destro("MOLLA");
    v.set_orientamento("ori_nor");
    v.set_posizione("NO");
    v.set_x(30);
    v.set_y(20);
    int px = -1, py = -1;
    for (int y = 0; y < 1000 && px < 0; ++y)
        for (int x = 0; x < 1400 && px < 0; ++x)
            if (clic_su_valvola(1, x, y)) px = x, py = y;
    ASSERT_GE(px, 0);
    const int X = px - scostamento_x, Y = py - scostamento_y;
    Form1->PaintBox1MouseDown(ss_right, X, Y);
    Form1->PaintBox1MouseUp(ss_right, X, Y);
    EXPECT_TRUE(modal.shown("edit_valvola"));

    modal.clear();
    v.set_selezionato(1);
    Form1->modificaClick();
    EXPECT_TRUE(modal.shown("edit_valvola"));

    modal.clear();
    v.set_numero_vie(10);
    v.set_comando_sinistro("CONTATTO");
    Form1->b_modificaClick();
    EXPECT_FALSE(modal.shown("edit_valvola"));
}

} // namespace

namespace {

// An air source dropped with a click, and a line started with a click on the same pixel, meet:
// wherever in the grid step the pointer is, both take the same grid point.
TEST_F(SheetClickTest, ASourceAndALineEndPlacedWithTheSameClickMeet) {
    const int g = passo_griglia;
    for (int snap : {0, 1})
    for (int d = 0; d < g; ++d) {
        SCOPED_TRACE(testing::Message() << "snap " << snap << ", " << d << " pixels into the step");
        modo_snap = snap;
        const int X = 46 * g + d, Y = 30 * g + scarto_verticale + d;
        auto click = [&] {
            muovi_foglio(0, X, Y);
            Form1->PaintBox1MouseDown(ss_left, X, Y);
            Form1->PaintBox1Click();
            Form1->PaintBox1MouseUp(0, X, Y);
        };
        Form1->tool_button("b_sorgente_pan")->click();
        const int s = indice_nuova_sorgente;
        ASSERT_GT(s, 0);
        click();
        ASSERT_EQ(nuova_sorgente_in_attesa, 0);
        Form1->item("Line")->trigger();
        click();
        const int l = linea_in_costruzione;
        ASSERT_GT(l, 0);
        const int fine = X + 8 * g;
        muovi_foglio(0, fine, Y);
        Form1->PaintBox1MouseDown(ss_left, fine, Y);
        Form1->PaintBox1Click();
        Form1->PaintBox1MouseUp(0, fine, Y);
        Form1->PaintBox1MouseDown(ss_right, fine, Y);
        Form1->PaintBox1MouseUp(0, fine, Y);
        ASSERT_EQ(tracciati[static_cast<size_t>(l)].get_numero_vertici(), 2);
        EXPECT_EQ(tracciati[static_cast<size_t>(l)].get_x(1), sorgenti[static_cast<size_t>(s)].get_x());
        EXPECT_EQ(tracciati[static_cast<size_t>(l)].get_y(1), sorgenti[static_cast<size_t>(s)].get_y());
    }
    modo_snap = 0;
}

} // namespace

namespace {

// Two lines whose ends meet with no junction: Verify Circuit says the open ends are marked with
// crosses, and the crosses are on the sheet while the message says so.
TEST_F(SheetClickTest, VerifyCircuitShowsItsCrossesWhileItsMessageSpeaksOfThem) {
    std::vector<std::string> lines;
    for (int i = 0; i < 1000; ++i)
        lines.push_back(std::to_string(1000 + i).substr(1) + "Message");
    write_catalogue("A.exe", lines);
    ASSERT_TRUE(carica_catalogo());
    const std::string doc = folder + "/open.pn2";
    write_file(doc, "linee\r\n1,40,20,40,30,40,20,40,30,solid,0\r\n2,40,30,50,30,40,30,50,30,solid,0\r\n"
                    "segmenti\r\n1,2,40,20,40,30\r\n2,2,40,30,50,30\r\n"
                    "sorgenti\r\n1,40,20,ori_nor,aria,palla,0,0\r\nregione\r\nEuropa,,\r\n");
    ASSERT_TRUE(carica_pn2(0, doc));
    Form1->Timer1Timer();
    // The sheet as the window shows it while a message is up: the tick runs in its event loop.
    const int g = passo_griglia;
    auto crossed = [g](int x, int y) {
        return Form1->Image1.pixelColor(x * g - scostamento_x + 2, y * g - scostamento_y + 2) == colore_attivo;
    };
    std::vector<std::pair<int, bool>> shown;
    modal.clear();
    modal.on_form = [&](QDialog*) {
        Form1->Timer1Timer();
        shown.push_back({modal.records.back().number, crossed(40, 30) && crossed(50, 30)});
    };
    Form1->item("b_diagnosi_menu")->trigger();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), std::make_pair(545, true));
}

} // namespace

namespace {

// A zoom between two clicks of a new line would join vertices taken at two scales into a slanting
// segment: while the line is drawn the zoom buttons and the View menu's zoom items are off, and
// the line comes out straight. Once it is done they are back.
TEST_F(SheetClickTest, ZoomIsOffWhileALineIsDrawnAndTheLineStaysStraight) {
    const char* const comandi[] = {"b_zoom_piu", "b_zoom_meno", "b_zoom_all", "Zoom_piu", "Zoom_meno", "ZoomAll"};
    for (const char* comando : comandi) {
        SCOPED_TRACE(comando);
        zoom_to(3);
        Form1->Timer1Timer();
        ASSERT_TRUE(Form1->is_enabled(comando));
        auto click = [](int X, int Y) {
            muovi_foglio(0, X, Y);
            Form1->PaintBox1MouseDown(ss_left, X, Y);
            Form1->PaintBox1Click();
            Form1->PaintBox1MouseUp(0, X, Y);
        };
        Form1->item("Line")->trigger();
        click(200, 160);
        const int l = linea_in_costruzione;
        ASSERT_GT(l, 0);
        Form1->Timer1Timer();
        EXPECT_FALSE(Form1->is_enabled(comando));
        if (QToolButton* b = Form1->tool_button(comando))
            b->click();
        else
            Form1->item(comando)->trigger();
        EXPECT_EQ(livello_zoom, 3);
        click(200, 240);
        Form1->PaintBox1MouseDown(ss_right, 200, 240);
        Form1->PaintBox1MouseUp(0, 200, 240);
        const tracciato& t = tracciati[static_cast<size_t>(l)];
        ASSERT_EQ(t.get_numero_vertici(), 2);
        EXPECT_EQ(t.get_x(1), t.get_x(2));
        EXPECT_NE(t.get_y(1), t.get_y(2));
        Form1->Timer1Timer();
        EXPECT_TRUE(Form1->is_enabled(comando));
    }
}

} // namespace
