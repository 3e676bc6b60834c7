// Writes a sheet of every gate, pressure valve, memory and sequencer in its four orientations (and
// a selected copy) at the six zoom levels as pictures, when QV_SCREENSHOTS names a folder.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "drawing/drawing_state.h"
#include "drawing/electric_pictures.h"
#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"
#include "test_support.h"

namespace {

// Each figure gets a cell 22 grid steps wide and 20 high. The sheet is five cells wide.
constexpr int cella_x = 22, cella_y = 20; // grid steps per figure

// Clears the store, then fills consecutive slots from 1 with each kind in five cells: "des",
// "sin", "sop", "sot" and a selected "des". All get family 3, so the sequencer has three modules.
// Each figure is placed 6 steps into its cell, and the row count returned is 15.
int riempi() {
    reset_store();
    const std::vector<std::string> tipi = {"and",   "nand",     "andi",      "or",    "nor",   "ori",
                                           "yes",   "not",      "or_press",  "and_press",
                                           "mem_2", "mem_1",    "mem_1_dp",  "mem_1_ap", "sequenziatore"};
    int slot = 1, riga = 0;
    for (const std::string& tipo : tipi) {
        int colonna = 0;
        for (const char* o : {"des", "sin", "sop", "sot", "des"}) {
            logico& l = logici[static_cast<size_t>(slot++)];
            l.set_presente(1);
            l.set_tipo(tipo);
            l.set_orientamento(o);
            l.set_famiglia(3);
            l.set_selezionato(colonna == 4 ? 1 : 0);
            l.set_x(colonna * cella_x + 6);
            l.set_y(riga * cella_y + 6);
            ++colonna;
        }
        ++riga;
    }
    return riga;
}

} // namespace

// Skipped unless QV_SCREENSHOTS is set. For each zoom level it recomputes the sizes, sizes the
// picture and the stored window to the sheet, redraws onto a canvas bound to the sheet, and saves
// the picture. Afterwards the store and zoom 3 are restored for later tests.
TEST(LogicShowcase, WritesEveryFigureAtTheSixZoomLevels) {
    const char* cartella = std::getenv("QV_SCREENSHOTS");
    if (!cartella) GTEST_SKIP() << "set QV_SCREENSHOTS to a folder to write the pictures";
    const QString dir = QString::fromLocal8Bit(cartella);
    QDir().mkpath(dir);
    const int righe = riempi();
    for (int livello = 1; livello <= 6; ++livello) {
        livello_zoom = livello;
        aggiorna_misure_zoom();
        scostamento_x = scostamento_y = 0;
        QImage immagine(5 * cella_x * passo_griglia, righe * cella_y * passo_griglia, QImage::Format_RGB32);
        stored_window_geometry = {};
        stored_window_geometry.width = immagine.width();
        stored_window_geometry.height = immagine.height();
        {
            Canvas c(&immagine);
            set_sheet_canvas(&c);
            ridisegna_circuito();
            c.end_paint();
            set_sheet_canvas(nullptr);
        }
        EXPECT_TRUE(immagine.save(QString("%1/logic_zoom%2.png").arg(dir).arg(livello)));
    }
    reset_store();
    livello_zoom = 3;
    aggiorna_misure_zoom();
}

TEST(LogicShowcase, WritesTheElectricSymbolPictures) {
    const char* cartella = std::getenv("QV_SCREENSHOTS");
    if (!cartella) GTEST_SKIP() << "set QV_SCREENSHOTS to a folder to write the pictures";
    const auto& nomi = nomi_figure_elettriche();
    // Eight 70-px cells per row, with rows rounded up: 17 names give (17+7)/8 = 3 rows.
    const int colonne = 8, righe = static_cast<int>(nomi.size() + colonne - 1) / colonne;
    QImage foglio(colonne * 70, righe * 70, QImage::Format_RGB32);
    foglio.fill(Qt::white);
    QPainter p(&foglio);
    for (size_t i = 0; i < nomi.size(); ++i)
        p.drawImage(static_cast<int>(i % colonne) * 70 + 5, static_cast<int>(i / colonne) * 70 + 5,
                    figura_elettrica(nomi[i]));
    p.end();
    EXPECT_TRUE(foglio.save(QString("%1/electric_pictures.png").arg(QString::fromLocal8Bit(cartella))));
}
