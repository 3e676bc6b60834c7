// The run commands through the window: the start button and menu item of a circuit document
// change caption, hint and picture while the run lasts, the commands are locked, the tick runs
// the circuit, and the stop gives everything back.
#include <QAction>
#include <QToolButton>
#include <string>
#include <utility>

#include "app/main_window.h"
#include "app/startup.h"
#include "app/tick.h"
#include "app_fixture.h"
#include "platform/forms/form_on_demand.h"
#include "platform/paths.h"
#include "test_support.h"
#include "document/open.h"
#include "document/save.h"
#include "sheet/marked_points.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "simulation/control/run_control.h"
#include "simulation/control/run_tick.h"

class RunCommandsTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        write_setting("rrr.exe", "Europa\r\n");
        // The real catalogues: the checks show their own numbers.
        for (const char* f : {"A.exe", "B.exe"})
            write_file(join_path(join_path(folder, "A"), f), read_file(std::string(QUORVANE_DATA) + "/A/" + f));
        create_forms();
        Form1->show();
        avvia_programma();
        lingua_corrente = "Inglese";
        ASSERT_TRUE(carica_pn2(0, std::string(QUORVANE_FIXTURES) + "/sim_semi_automatic.pn2"));
        modal.clear();
    }
    void TearDown() override {
        simulazione_in_corso = 0;
        modo_passo_passo = 0;
        AppTest::TearDown();
    }
    // The document `testo` opened from `cartella` and put through `comando` (a run's start and,
    // when it runs, its stop; a step start; Verify); `marcato` is asked while the marks are up,
    // before the idle tick gives back what a run changed. Returns the text opened; `salvato` gets
    // what a save then writes, `ha_corso` whether a run took place.
    template <typename Marcato>
    std::string attraverso(const std::string& cartella, const std::string& testo, const char* comando,
                           Marcato marcato, std::string& salvato) {
        const std::string nome = join_path(cartella, "edge.pn2");
        write_file(nome, testo);
        EXPECT_TRUE(carica_pn2(0, nome));
        const std::string prima = document_text().text();
        modal.clear();
        Form1->tool_button(comando)->click();
        ha_corso = simulazione_in_corso == 1;
        if (ha_corso) {
            for (int k = 0; k < 3; ++k)
                ciclo_simulazione();
            Form1->tool_button(comando)->click(); // Stop
            EXPECT_EQ(simulazione_in_corso, 0);
        }
        marcato();
        ciclo_simulazione();
        salvato = save_as(cartella, "saved.pn2");
        return prima;
    }
    bool ha_corso = false;
    std::string hint(const char* name) { return Form1->tool_button(name)->toolTip().toStdString(); }
    std::string caption(const char* name) { return Form1->item(name)->text().toStdString(); }
    bool enabled(const char* name) { return Form1->is_enabled(name); }
};

TEST_F(RunCommandsTest, StartAndStopSwitchCaptionsPicturesAndTheLock) {
    Form1->item("b_sim_menu")->trigger();
    ASSERT_EQ(simulazione_in_corso, 1);
    EXPECT_EQ(hint("b_sim"), "Stop Simulation");
    EXPECT_EQ(caption("b_sim_menu"), "Stop Simulation");
    EXPECT_EQ(Form1->tool_button("b_sim")->property("ImageIndex").toInt(), 20);
    EXPECT_TRUE(enabled("b_sim"));
    EXPECT_FALSE(enabled("b_sim_passo"));
    EXPECT_FALSE(enabled("b_diagnosi"));
    EXPECT_FALSE(enabled("File"));
    EXPECT_TRUE(enabled("b_zoom_piu"));
    EXPECT_TRUE(enabled("b_print"));
    EXPECT_TRUE(Form1->Panel_pneu->isHidden());
    for (int k = 0; k < 5; ++k)
        ciclo_simulazione();
    EXPECT_EQ(preparazione_eseguita, 1);

    Form1->tool_button("b_sim")->click();
    EXPECT_EQ(simulazione_in_corso, 0);
    EXPECT_EQ(hint("b_sim"), "Start Simulation");
    EXPECT_EQ(caption("b_sim_passo_menu"), "Start Step Simulation");
    EXPECT_EQ(Form1->tool_button("b_sim_passo")->property("ImageIndex").toInt(), 55);
    EXPECT_TRUE(enabled("b_sim_passo"));
    EXPECT_TRUE(enabled("b_diagnosi"));
    EXPECT_TRUE(enabled("File"));
    // The line button of the 2D view only.
    EXPECT_TRUE(enabled("b_lin"));
    EXPECT_FALSE(enabled("b_lin_3"));
    ciclo_simulazione();
    EXPECT_EQ(ripristino_eseguito, 1);
}

// The end of a run gives the tool bar and the menus back as the run found them, in each view: the 3D buttons
// stay off in the 2D view, the 2D editing buttons stay off in the 3D view, and the scroll
// button follows the view direction.
TEST_F(RunCommandsTest, TheToolBarAfterARunIsTheOneBeforeItInEachView) {
    const struct {
        const char* vista;
        void (TForm1::*entra)();
    } viste[] = {{"2D", &TForm1::Pul_2DClick}, {"3D oblique", &TForm1::Pul_3DClick}, {"3D from above", &TForm1::sopClick}};
    for (const auto& v : viste)
        for (const char* avvio : {"b_sim", "b_sim_passo"}) {
            SCOPED_TRACE(std::string(v.vista) + " " + avvio);
            (Form1->*v.entra)();
            ciclo_simulazione();
            const auto prima = commands_enabled();
            Form1->tool_button(avvio)->click();
            ASSERT_EQ(simulazione_in_corso, 1);
            for (int k = 0; k < 3; ++k)
                ciclo_simulazione();
            Form1->tool_button(avvio)->click();
            ASSERT_EQ(simulazione_in_corso, 0);
            ciclo_simulazione();
            EXPECT_EQ(commands_enabled(), prima);
        }
    Form1->Pul_2DClick();
}

TEST_F(RunCommandsTest, VerifyCircuitFromTheMenuSaysTheCircuitIsClean) {
    Form1->item("b_diagnosi_menu")->trigger();
    ASSERT_FALSE(modal.numbers().empty());
    EXPECT_EQ(modal.numbers().back(), 544);
}

// A run touches no dialog it has not shown: a tick that made one would pay for it in the frame.
TEST_F(RunCommandsTest, ARunMakesNoDialog) {
    const long before = FormsOnDemand::made_count;
    Form1->item("b_sim_menu")->trigger();
    ASSERT_EQ(simulazione_in_corso, 1);
    for (int k = 0; k < 20; ++k)
        ciclo_simulazione();
    Form1->tool_button("b_sim")->click();
    ciclo_simulazione();
    EXPECT_EQ(FormsOnDemand::made_count, before);
}

// A source past the sheet's left or top edge (a group dropped near the edge puts one there) is the
// document's like any other: a run's start and stop, a step start and Verify keep it, and a save
// writes it. One that touches nothing is an open point, marked wherever it lies.
TEST_F(RunCommandsTest, ASourcePastTheSheetsEdgeIsKeptByRunsChecksAndSaves) {
    // A single-acting cylinder, its push-button valve and the air source feeding the valve, moved
    // so that the source stands at (x, y); or the circuit where it is and a lone source at (x, y).
    auto documento = [](int x, int y, bool alimenta) {
        const int dx = alimenta ? x - 25 : 0, dy = alimenta ? y - 38 : 0;
        auto X = [dx](int v) { return std::to_string(v + dx); };
        auto Y = [dy](int v) { return std::to_string(v + dy); };
        std::string t = "cilindri\r\n1,A," + X(30) + "," + Y(10) +
                        ",semplice,dentro,ori_des_vie_sotto,,,10,,,,zavorra,separatore_plc_Vostrel,,,,,,,\r\n"
                        "valvole\r\n1,V1," + X(20) + "," + Y(30) + ",A,NO,ori_nor,BOTTONE,MOLLA,3,2,,,nome,nome\r\n"
                        "linee\r\n1," + X(25) + "," + Y(38) + "," + X(25) + "," + Y(35) + "," + X(25) + "," + Y(35) +
                        "," + X(25) + "," + Y(38) + ",solid,1\r\n"
                        "2," + X(25) + "," + Y(29) + "," + X(31) + "," + Y(15) + "," + X(25) + "," + Y(15) + "," +
                        X(31) + "," + Y(29) + ",solid,1\r\n"
                        "segmenti\r\n1,2," + X(25) + "," + Y(38) + "," + X(25) + "," + Y(35) + "\r\n"
                        "2,4," + X(25) + "," + Y(29) + "," + X(25) + "," + Y(22) + "," + X(31) + "," + Y(22) + "," +
                        X(31) + "," + Y(15) + "\r\n"
                        "sorgenti\r\n1," + X(25) + "," + Y(38) + ",ori_nor,aria,palla,1,0\r\n";
        if (!alimenta) t += "2," + std::to_string(x) + "," + std::to_string(y) + ",ori_nor,aria,palla,1,0\r\n";
        return t + "regione\r\nEuropa,,\r\n";
    };
    struct Caso {
        const char* caso;
        int x, y;
        bool alimenta;
    };
    const Caso casi[] = {
        {"left of the sheet, alone", -3, 20, false},   {"above the sheet, alone", 20, -3, false},
        {"up and left, alone", -3, -3, false},         {"left of the sheet, feeding", -3, 20, true},
        {"above the sheet, feeding", 20, -3, true},    {"up and left, feeding", -3, -3, true},
    };
    const std::string cartella = make_temp_folder();
    for (const Caso& c : casi)
        for (const char* comando : {"b_sim", "b_sim_passo", "b_diagnosi"}) {
            SCOPED_TRACE(std::string(c.caso) + ", " + comando);
            const int slot = c.alimenta ? 1 : 2;
            std::string salvato;
            const std::string prima = attraverso(
                cartella, documento(c.x, c.y, c.alimenta), comando,
                [&] {
                    EXPECT_TRUE(c.alimenta || punto_marcato_presente(c.x, c.y));
                },
                salvato);
            const sorgente& s = sorgenti[static_cast<size_t>(slot)];
            EXPECT_EQ(s.get_presente(), 1);
            EXPECT_EQ(std::pair(s.get_x(), s.get_y()), std::pair(c.x, c.y));
            EXPECT_EQ(salvato, prima);
            EXPECT_NE(salvato.find("\r\n" + std::to_string(slot) + "," + std::to_string(c.x) + "," +
                                   std::to_string(c.y) + ",ori_nor,aria,"),
                      std::string::npos);
        }
}

// A contact past the sheet's left or top edge is the document's like a source there: a run's
// start and stop, a step start and Verify keep it, and a save writes it. One whose terminal
// touches nothing is an open point, marked wherever it lies.
TEST_F(RunCommandsTest, AContactPastTheSheetsEdgeIsKeptByRunsChecksAndSaves) {
    // A push-button between the plus pole and a relay coil, its reference point at (x, y); a lone
    // push-button at (x, y) beside that circuit drawn on the sheet.
    auto documento = [](int x, int y, bool cablato) {
        const int cx = cablato ? x : 20, cy = cablato ? y : 20;
        auto n = [](int v) { return std::to_string(v); };
        auto linea = [&](int k, int y1, int y2) {
            return n(k) + "," + n(cx) + "," + n(y1) + "," + n(cx) + "," + n(y2) + "," + n(cx) + "," + n(y1) + "," +
                   n(cx) + "," + n(y2) + ",solid,1\r\n";
        };
        auto segmento = [&](int k, int y1, int y2) {
            return n(k) + ",2," + n(cx) + "," + n(y1) + "," + n(cx) + "," + n(y2) + "\r\n";
        };
        std::string t = "cilindri\r\n1,K1," + n(cx) + "," + n(cy + 12) +
                        ",triplo,dentro,sotto,mono,K1,0,,,,zavorra,snap,0,separatore_plc_Vostrel,,,,,,,\r\n"
                        "valvole\r\n1,S1," + n(cx) + "," + n(cy) + ",A,NO,sotto,PULSANTE,NIENTE,10,2,,,nome,nome,1,13,14,\r\n";
        if (!cablato)
            t += "2,S2," + n(x) + "," + n(y) + ",A,NO,sotto,PULSANTE,NIENTE,10,2,,,nome,nome,1,13,14,\r\n";
        t += "linee\r\n" + linea(1, cy - 6, cy) + linea(2, cy + 7, cy + 12) + linea(3, cy + 19, cy + 22);
        t += "segmenti\r\n" + segmento(1, cy - 6, cy) + segmento(2, cy + 7, cy + 12) + segmento(3, cy + 19, cy + 22);
        t += "sorgenti\r\n1," + n(cx) + "," + n(cy - 6) + ",sotto,piu,num,1,0\r\n2," + n(cx) + "," + n(cy + 22) +
             ",sotto,meno,num,1,0\r\n";
        return t + "regione\r\nEuropa,,\r\n";
    };
    struct Caso {
        const char* caso;
        int x, y;
        bool cablato;
    };
    const Caso casi[] = {
        {"left of the sheet, alone", -3, 20, false}, {"above the sheet, alone", 20, -10, false},
        {"up and left, alone", -3, -10, false},      {"left of the sheet, wired", -3, 20, true},
        {"above the sheet, wired", 20, -10, true},   {"up and left, wired", -3, -10, true},
    };
    const std::string cartella = make_temp_folder();
    for (const Caso& c : casi)
        for (const char* comando : {"b_sim", "b_sim_passo", "b_diagnosi"}) {
            SCOPED_TRACE(std::string(c.caso) + ", " + comando);
            const int slot = c.cablato ? 1 : 2;
            std::string salvato;
            const std::string prima = attraverso(
                cartella, documento(c.x, c.y, c.cablato), comando,
                [&] {
                    EXPECT_TRUE(c.cablato || punto_marcato_presente(c.x, c.y + 7)); // its terminal
                },
                salvato);
            EXPECT_EQ(ha_corso, c.cablato && comando != std::string("b_diagnosi"));
            const valvola& v = valvole[static_cast<size_t>(slot)];
            EXPECT_EQ(v.get_nome(), c.cablato ? "S1" : "S2");
            EXPECT_EQ(std::pair(v.get_x(), v.get_y()), std::pair(c.x, c.y));
            EXPECT_EQ(salvato, prima);
            EXPECT_NE(salvato.find("\r\n" + std::to_string(slot) + ",S" + std::to_string(slot) + "," +
                                   std::to_string(c.x) + "," + std::to_string(c.y) + ","),
                      std::string::npos);
        }
}
