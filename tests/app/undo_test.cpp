// Undo and redo snapshots, and what New, Open and the closing commands do with them.
#include <QAction>
#include <QLineEdit>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "app/document_forms.h"
#include "app/file_commands.h"
#include "sheet/edit_state.h"
#include "sheet/globals.h"
#include "app/main_window.h"
#include "app/symbol_settings.h"
#include "docframe_fixture.h"
#include "document/containers.h"
#include "document/import_renumber.h"
#include "document/load_services.h"
#include "document/open.h"
#include "document/save.h"
#include "document/undo.h"
#include "document/writer.h"
#include "editor/insert_commands.h"
#include "model/store.h"
#include "platform/paths.h"
#include "platform/shift_state.h"
#include "test_support.h"

namespace {

class UndoTest : public DocframeTest {
  protected:
    // A change as every command makes it: the snapshot first, then the change.
    static void sposta(int x) {
        salva_attrezzatura("uso_undo");
        cilindri[1].set_x(x);
    }
};

TEST_F(UndoTest, UndoAndRedoSwapTheStatesBeforeAndAfterAChange) {
    aggiungi_cilindro(1, "A", 10, 20);
    sposta(30);
    ripristina_undo();
    EXPECT_EQ(cilindri[1].get_x(), 10);
    EXPECT_EQ(annulla_disponibile, 0);
    ripristina_redo();
    EXPECT_EQ(cilindri[1].get_x(), 30);
    EXPECT_EQ(annulla_disponibile, 1);
    ripristina_undo(); // the redo took a snapshot: Undo goes back again
    EXPECT_EQ(cilindri[1].get_x(), 10);
    ripristina_redo();
    EXPECT_EQ(cilindri[1].get_x(), 30);
}

TEST_F(UndoTest, ASecondUndoKeepsTheRedoOfTheFirst) {
    aggiungi_cilindro(1, "A", 10, 20);
    sposta(30);
    ripristina_undo();
    const std::string redo = Azavorra.redo.text();
    ripristina_undo();
    EXPECT_EQ(Azavorra.redo.text(), redo);
    ripristina_redo();
    EXPECT_EQ(cilindri[1].get_x(), 30); // the undone change still comes back
}

TEST_F(UndoTest, RedoActsOnlyAfterAnUndo) {
    aggiungi_cilindro(1, "A", 10, 20);
    ripristina_redo(); // before any Undo: the drawing stays
    EXPECT_EQ(cilindri[1].get_nome(), "A");
    sposta(30);
    ripristina_redo(); // a change pending: only a redraw
    EXPECT_EQ(cilindri[1].get_x(), 30);
    ripristina_undo();
    sposta(50); // a new change drops the redo
    ripristina_redo();
    EXPECT_EQ(cilindri[1].get_x(), 50);
    ripristina_undo();
    EXPECT_EQ(cilindri[1].get_x(), 10);
}

TEST_F(UndoTest, UndoBeforeAnySnapshotAndInTheOtherViewDoesNothing) {
    aggiungi_cilindro(1, "A", 10, 20);
    ripristina_undo();
    EXPECT_EQ(cilindri[1].get_nome(), "A");

    vista_3d = 1;
    sposta(30); // taken in the 3D view
    vista_3d = 0;
    ripristina_undo();
    EXPECT_EQ(cilindri[1].get_x(), 30);
    vista_3d = 1;
    ripristina_undo();
    EXPECT_EQ(cilindri[1].get_x(), 10);
    vista_3d = 0;
}

TEST_F(UndoTest, AChangeOfSymbolSetIsUndoneFromTheSnapshotsSettings) {
    regione = "Europa";
    Form1->USAClick();
    EXPECT_EQ(regione, "USA");
    EXPECT_NE(Azavorra.attrezzatura.text().find("regione\r\nEuropa,,"), std::string::npos);
    ripristina_undo();
    EXPECT_EQ(regione, "Europa");
    EXPECT_TRUE(Form1->item("Europe")->isChecked());
    EXPECT_EQ(read_file(cartella_dati + "rrr.exe"), "Europa\r\n");
}

TEST_F(UndoTest, ASavedDocumentCanStillBeUndone) {
    aggiungi_cilindro(1, "A", 10, 20);
    sposta(30);
    copia.nome_attrezzatura = join_path(make_temp_folder(), "plan.pn2");
    ASSERT_TRUE(salva_attrezzatura(""));
    ripristina_undo();
    EXPECT_EQ(cilindri[1].get_x(), 10);
}

TEST_F(UndoTest, NewAndOpenDropTheSnapshotsOfTheDocumentBefore) {
    aggiungi_cilindro(1, "A", 10, 20);
    sposta(30);
    ripristina_undo();
    sposta(40);
    modal.replies = {answer_no}; // discard the changes
    EXPECT_EQ(nuova_attrezzatura(), 0);
    EXPECT_TRUE(Azavorra.attrezzatura.empty());
    EXPECT_TRUE(Azavorra.redo.empty());
    ripristina_undo();
    ripristina_redo();
    EXPECT_EQ(cilindri[1].get_nome(), ""); // nothing of the old document comes back

    // Opening a document: the same.
    aggiungi_cilindro(1, "A", 10, 20);
    sposta(30);
    mark_document_saved();
    const std::string file = join_path(make_temp_folder(), "other.pn2");
    write_file(file, "cilindri\r\n2,B,5,5,doppio,dentro,ori_des_vie_sopra,,,0,,,,zavorra,separatore_plc_"
                     "Vostrel,,,,,,,\r\n");
    ASSERT_TRUE(carica_pn2(0, file));
    EXPECT_EQ(undo_pending, 0);
    // The undo list holds the opened file itself, for the next load's contact-labelling preset.
    TextList aperto;
    ASSERT_TRUE(aperto.load_from_file(file));
    EXPECT_EQ(Azavorra.attrezzatura.text(), aperto.text());
    ripristina_undo();
    EXPECT_EQ(cilindri[1].get_nome(), "");
    EXPECT_EQ(cilindri[2].get_nome(), "B");

    // So a document without settings lines, opened after it, gets the literal contact labels.
    regione = "USA";
    etichettatura_contatti = "iec";
    mark_document_saved();
    ASSERT_TRUE(carica_pn2(0, file));
    EXPECT_EQ(etichettatura_contatti, "letterale");
}

TEST_F(UndoTest, UndoAfterAnImportReadsTheDocumentNotAnImport) {
    aggiungi_cilindro(1, "A", 10, 20);
    const std::string file = join_path(make_temp_folder(), "other.pn2");
    write_file(file, "cilindri\r\n2,B,5,5,doppio,dentro,ori_des_vie_sopra,,,0,,,,zavorra,separatore_plc_"
                     "Vostrel,,,,,,,\r\n");
    modo_importa = 1;
    ASSERT_TRUE(carica_pn2(1, file));
    ASSERT_EQ(modo_importa, 1); // the imported cylinder waits to be placed
    sposta(30);
    ripristina_undo();
    EXPECT_EQ(modo_importa, 0);
    EXPECT_EQ(piazzamento_in_attesa, 0);
    EXPECT_EQ(cilindri[1].get_x(), 10);
    EXPECT_EQ(cilindri[1].get_selezionato(), 0) << "read as an import, every element comes back selected";
    ripristina_redo();
    EXPECT_EQ(cilindri[1].get_x(), 30);
    EXPECT_EQ(cilindri[1].get_selezionato(), 0);
}

// Import and the examples replace or add to the document too: a pending snapshot of the document
// before must not come back.
TEST_F(UndoTest, ImportAndTheExamplesDropTheSnapshotsToo) {
    const std::string file = join_path(make_temp_folder(), "other.pn2");
    write_file(file, "cilindri\r\n2,B,5,5,doppio,dentro,ori_des_vie_sopra,,,0,,,,zavorra,separatore_plc_"
                     "Vostrel,,,,,,,\r\n");
    const std::pair<const char*, std::function<bool()>> caricatori[] = {
        {"import",
         [&] {
             modo_importa = 1;
             return carica_pn2(1, file);
         }},
        {"2D example", [&] { return carica_esempio_2d(file); }},
        {"3D example", [&] { return carica_esempio_3d(file); }},
    };
    for (const auto& [nome, carica] : caricatori) {
        aggiungi_cilindro(1, "A", 10, 20);
        sposta(30);
        ripristina_undo();
        sposta(40);
        ASSERT_TRUE(carica()) << nome;
        EXPECT_TRUE(Azavorra.attrezzatura.empty()) << nome;
        EXPECT_TRUE(Azavorra.redo.empty()) << nome;
        const int x = cilindri[1].get_x();
        const std::string nome_1 = cilindri[1].get_nome();
        ripristina_undo();
        ripristina_redo();
        EXPECT_EQ(cilindri[1].get_x(), x) << nome;
        EXPECT_EQ(cilindri[1].get_nome(), nome_1) << nome;
        modo_importa = 0;
        piazzamento_in_attesa = 0;
    }
}

// Undo and Redo give back the document the snapshot holds at any zoom level and in either view:
// Save As then writes the bytes it wrote before the change, and after the Redo those it wrote
// after it. The document has a circuit, a rotating conveyor (its size comes from the grid step of
// the level documents are read at) and free texts at both ends of the size ladder, entered at the
// level of the view or at level 3 and then seen at the view's level (8 still 8 at levels 1 and 2,
// 72 still 72 at 4 to 6).
TEST_F(UndoTest, UndoAndRedoGiveBackTheDocumentAtEveryZoomLevelAndInEitherView) {
    const std::string documents = make_temp_folder();
    const std::string nome = join_path(documents, "cell.pn2");
    write_file(nome, read_file(std::string(QUORVANE_FIXTURES) + "/circuit_and_cell.pn2"));
    int salvati = 0;
    const auto salva_come = [&] { return save_as(documents, "copy" + std::to_string(++salvati) + ".pn2"); };
    const struct {
        int livello;
        bool in_3d;
    } casi[] = {{1, false}, {2, false}, {3, false}, {4, false}, {5, false}, {6, false}, {1, true}, {5, true}};
    for (const auto& c : casi)
        for (const bool testi_al_livello_3 : {false, true}) {
            SCOPED_TRACE("level " + std::to_string(c.livello) + (c.in_3d ? ", 3D view" : ", 2D view") +
                         (testi_al_livello_3 ? ", texts entered at level 3" : ", texts entered there"));
            mark_document_saved();
            ASSERT_TRUE(carica_pn2(0, nome));
            zoom_to(testi_al_livello_3 ? 3 : c.livello);
            ASSERT_NO_FATAL_FAILURE(texts_at_ladder_ends());
            zoom_to(c.livello);
            if (c.in_3d) Form1->Pan_3DClick();
            const std::string prima = salva_come();
            ASSERT_NE(prima.find("tra_rot\r\n1,R1,"), std::string::npos);

            salva_attrezzatura("uso_undo");
            cilindri[1].set_x(cilindri[1].get_x() + 4);
            const std::string cambiato = salva_come();
            ASSERT_NE(cambiato, prima);

            Form1->UndoClick();
            EXPECT_EQ(salva_come(), prima);
            EXPECT_EQ(livello_zoom, c.in_3d ? 3 : c.livello);
            Form1->RedoClick();
            EXPECT_EQ(salva_come(), cambiato);
            if (c.in_3d) Form1->Pan_2DClick();
            EXPECT_EQ(livello_zoom, c.livello);
        }
}

// A started program with the shipped catalogues and settings, a line drawn on it as the user draws
// one: the Line command of the Pneumatic or the Electric menu (the row's), then a click for each of
// the row's vertices.
struct LineaDisegnata {
    const char* comando; // the Pneumatic menu's "Line" or the Electric menu's "linea_e"
    int vertici;
    friend void PrintTo(const LineaDisegnata& l, std::ostream* os) {
        *os << l.comando << ", " << l.vertici << " vertices";
    }
};

class LineWhileDrawn : public AppTest, public ::testing::WithParamInterface<LineaDisegnata> {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        copy_shipped({"A", "C"});
        start_shown(1400, 900);
    }
    static void disegna(int x = 200) {
        Form1->item(GetParam().comando)->trigger();
        posa_vertici(x);
    }
    static void posa_vertici(int x) {
        for (int v = 0; v < GetParam().vertici; ++v)
            click_on_sheet(ss_left, x, 160 + 80 * v);
        ASSERT_FALSE(Form1->is_enabled("b_zoom_piu")) << "the line is still being drawn";
    }
    // The document once the line is finished by its right press, and the empty one its Undo gives
    // back, which the sheet then holds again.
    std::pair<std::string, std::string> finita_e_vuoto() {
        const std::string vuoto = document_at_rest().text();
        disegna();
        click_on_sheet(ss_right, 200, 400);
        const std::string finita = document_at_rest().text();
        Form1->item("Undo")->trigger();
        EXPECT_EQ(document_at_rest().text(), vuoto);
        return {finita, vuoto};
    }
    // No line command goes on: the zoom commands are back, with the arrow.
    static void nessun_comando_linea() {
        for (const char* n : {"b_zoom_piu", "b_zoom_meno", "b_zoom_all", "ZoomAll"})
            EXPECT_TRUE(Form1->is_enabled(n)) << n;
        EXPECT_EQ(Form1->PaintBox1->cursor().shape(), Qt::ArrowCursor);
    }
    // The first row of a section of a document's text.
    static std::string prima_riga(const std::string& testo, const std::string& sezione) {
        const size_t inizio = testo.find(sezione + "\r\n");
        if (inizio == std::string::npos) return "no " + sezione;
        const size_t da = inizio + sezione.size() + 2;
        return testo.substr(da, testo.find("\r\n", da) - da + 2);
    }
    // The finished line's rows stand whole in `testo` (a line of one vertex has none).
    static void righe_della_linea_in(const std::string& finita, const std::string& testo) {
        if (GetParam().vertici < 2) return;
        for (const char* sezione : {"linee", "segmenti"})
            EXPECT_NE(testo.find(prima_riga(finita, sezione)), std::string::npos) << sezione;
    }
    void importa(const char* file) {
        modal.on_form = [file](QDialog* d) {
            if (auto* o = dynamic_cast<TOpen_attrezzatura*>(d)) {
                o->nome_file->setText(QString::fromStdString(file));
                o->OpenClick();
            }
        };
        Form1->item("Import")->trigger();
        modal.on_form = nullptr;
    }
};

INSTANTIATE_TEST_SUITE_P(LineCommands, LineWhileDrawn,
                         ::testing::Values(LineaDisegnata{"Line", 1}, LineaDisegnata{"Line", 2},
                                           LineaDisegnata{"linea_e", 1}, LineaDisegnata{"linea_e", 2}),
                         [](const auto& info) {
                             const bool pneumatica = info.param.comando == std::string("Line");
                             return (pneumatica ? "Pneumatic" : "Electric") +
                                    std::to_string(info.param.vertici) + "Vertices";
                         });

// Undo while a line is drawn takes the drawing away, as the change it undoes; Redo brings the line
// back as its right press would have finished it (one vertex: no line). No line command goes on
// over either: clicks on the sheet lay no vertex in the slot the snapshot emptied, nor tear the
// line Redo gives back towards the sheet's corner. A Redo before the Undo leaves the line drawn on.
TEST_P(LineWhileDrawn, UndoTakesTheLineAwayAndRedoGivesItBackFinished) {
    const auto [atteso, vuoto] = finita_e_vuoto();
    ASSERT_EQ(atteso.find("segmenti") != std::string::npos, GetParam().vertici == 2);
    ASSERT_NO_FATAL_FAILURE(disegna());
    Form1->item("Redo")->trigger(); // nothing undone yet: the line goes on
    EXPECT_FALSE(Form1->is_enabled("b_zoom_piu"));
    Form1->item("Undo")->trigger();
    EXPECT_EQ(document_at_rest().text(), vuoto);
    nessun_comando_linea();
    click_on_sheet(ss_left, 400, 160);
    click_on_sheet(ss_left, 400, 240);
    EXPECT_EQ(document_at_rest().text(), vuoto) << "clicks after the Undo";
    nessun_comando_linea();

    Form1->item("Redo")->trigger();
    EXPECT_EQ(document_at_rest().text(), atteso);
    nessun_comando_linea();
    click_on_sheet(ss_left, 600, 240);
    EXPECT_EQ(document_at_rest().text(), atteso) << "a click after the Redo";
    Form1->item("Undo")->trigger();
    EXPECT_EQ(document_at_rest().text(), vuoto) << "the line undone again";
}

// A save while a line is drawn writes the line as its right press will finish it: styled, with the
// snap it will take and the box a band selects it by (a single vertex: no line), so that the
// document saved reads back and saves again the same. The line goes on being drawn.
TEST_P(LineWhileDrawn, ASaveWritesTheLineBeingDrawnAsItsRightPressFinishesIt) {
    modo_snap_comandi = 1; // the electric line takes the snap, the pneumatic one holds it off
    const auto [atteso, vuoto] = finita_e_vuoto();
    ASSERT_NO_FATAL_FAILURE(disegna());
    EXPECT_EQ(document_at_rest().text(), GetParam().vertici == 2 ? atteso : vuoto);
    EXPECT_FALSE(Form1->is_enabled("b_zoom_piu")) << "the line is no longer being drawn";
}

// An import while a line is drawn finishes the line as its right press would: the imported lines
// take other slots, the import drops where it is pressed and the next clicks lay no vertex; the
// import's Undo gives back the document with the line finished.
TEST_P(LineWhileDrawn, AnImportFinishesTheLineBeingDrawn) {
    const std::string file = QUORVANE_FIXTURES "/sim_single_acting.pn2";
    const auto [atteso, vuoto] = finita_e_vuoto();
    ASSERT_NO_FATAL_FAILURE(disegna());
    importa(file.c_str());
    ASSERT_EQ(modo_importa, 1);
    click_on_sheet(ss_left, 700, 500); // drops the import
    ASSERT_EQ(modo_importa, 0);
    nessun_comando_linea();
    const std::string importato = document_at_rest().text();
    righe_della_linea_in(atteso, importato); // beside the two imported lines
    EXPECT_EQ(linee_presenti(), GetParam().vertici == 2 ? 3 : 2);
    click_on_sheet(ss_left, 400, 160);
    EXPECT_EQ(document_at_rest().text(), importato) << "a click after the drop";
    Form1->item("Undo")->trigger();
    EXPECT_EQ(document_at_rest().text(), atteso);
}

// The Line command chosen again while a line is drawn finishes that line as its right press would
// and starts the next: the first no longer stays in the document unfinished, with no box for a
// band to select it by. A pneumatic line keeps snap off only while it is drawn: chosen twice, it
// gave back its own suspension, snap off, when the second line ended.
TEST_P(LineWhileDrawn, TheLineCommandChosenAgainFinishesTheLineBeingDrawn) {
    modo_snap = 1;
    const auto [atteso, vuoto] = finita_e_vuoto();
    termina_sospensioni_snap(); // the ticks between two commands give the snap back
    ASSERT_EQ(modo_snap, 1);
    ASSERT_NO_FATAL_FAILURE(disegna());
    Form1->item(GetParam().comando)->trigger(); // the command chosen again
    // The first line is finished before the next begins; one of a single vertex is gone.
    EXPECT_EQ(linee_presenti(), GetParam().vertici == 2 ? 1 : 0);
    ASSERT_NO_FATAL_FAILURE(posa_vertici(600)); // a second line drawn
    click_on_sheet(ss_right, 600, 400);
    nessun_comando_linea();
    const std::string due = document_at_rest().text();
    righe_della_linea_in(atteso, due);
    EXPECT_EQ(linee_presenti(), GetParam().vertici == 2 ? 2 : 0);
    for (const linea& l : linee) {
        if (l.get_presente() == 1) {
            EXPECT_FALSE(l.get_tratto().empty()) << "a line left unfinished";
        }
    }
    termina_sospensioni_snap(); // as the next tick does
    EXPECT_EQ(modo_snap, 1);
}

} // namespace
