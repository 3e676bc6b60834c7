// Writes sheets of every pneumatic symbol kind in its four orientations (and the cross-reference
// block) at zoom levels 1, 3 and 6 as pictures, when QV_SCREENSHOTS names a folder: a look by eye.
#include <QDir>
#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"
#include "drawing/drawing_state.h"
#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "test_support.h"

namespace {

// Renders whole sheets to PNG files for a look by eye: for each family, riempi fills the store
// with one row per kind, four orientation cells plus a selected "des" copy, and scrivi redraws the
// sheet through ridisegna_circuito into an image sized to those cells at zooms 1, 3 and 6. A
// second pass lays out cross-reference records in both languages. The only checks are that each
// picture saves. Store, zoom and scroll are shared globals, so the test resets the store and
// restores zoom 3 when done.
struct Famiglia {
    const char* nome;
    std::vector<std::string> tipi;
};

const std::vector<Famiglia> famiglie = {
    {"compression", {"compress", "serbat", "manom", "motor", "pressost"}},
    {"pressure", {"valv_sic", "valv_seq_1", "valv_seq_2", "valv_reg"}},
    {"flow",
     {"non_rit", "ape_pil", "chiu_pil", "stro_bid_no", "stro_uni_no", "stro_bid_reg", "stro_uni_reg",
      "far_na", "far_nc", "sca_rap"}},
    {"accessories",
     {"lubri", "raff", "risc", "essic", "filtro", "con_man", "con_aut", "fil_con_man", "fil_con_aut", "frml",
      "silenzio"}},
};

// The image is columns * 20 * passo_griglia wide and rows * 18 * passo_griglia tall at each zoom.
constexpr int cella_x = 20, cella_y = 18; // grid steps per kind and orientation

// Returns the number of rows; each kind takes five consecutive slots from slot 1, so the eleven
// accessories use slots 1 to 55 in 11 rows, each cell 5 grid steps in from its corner.
int riempi(const Famiglia& f) {
    reset_store();
    int slot = 1;
    int riga = 0;
    for (const std::string& tipo : f.tipi) {
        int colonna = 0;
        for (const char* o : {"su", "giu", "des", "sin"}) {
            simbolo& s = simboli[static_cast<size_t>(slot++)];
            s.set_presente(1);
            s.set_famiglia("PN");
            s.set_tipo(tipo);
            s.set_orientamento(o);
            s.set_x(colonna * cella_x + 5);
            s.set_y(riga * cella_y + 5);
            ++colonna;
        }
        // A selected copy in "des", open for the butterfly valves.
        simbolo& s = simboli[static_cast<size_t>(slot++)];
        s.set_presente(1);
        s.set_famiglia("PN");
        s.set_tipo(tipo);
        s.set_orientamento("des");
        s.set_selezionato(1);
        s.set_x(colonna * cella_x + 5);
        s.set_y(riga * cella_y + 5);
        ++riga;
    }
    return riga;
}

void scrivi(const QString& dir, const QString& nome, int colonne, int righe) {
    for (int livello : {1, 3, 6}) {
        // The zoom globals must be recomputed before passo_griglia sizes the image.
        livello_zoom = livello;
        aggiorna_misure_zoom();
        scostamento_x = scostamento_y = 0;
        QImage immagine(colonne * cella_x * passo_griglia, righe * cella_y * passo_griglia,
                        QImage::Format_RGB32);
        // The stored window is set to the image size so the redraw covers the whole picture.
        stored_window_geometry = {};
        stored_window_geometry.width = immagine.width();
        stored_window_geometry.height = immagine.height();
        {
            // The canvas is scoped so it is ended and detached from the sheet before the image is
            // saved.
            Canvas c(&immagine);
            set_sheet_canvas(&c);
            ridisegna_circuito();
            c.end_paint();
            set_sheet_canvas(nullptr);
        }
        // The two-string arg fills %1 and %2, the following one %3.
        EXPECT_TRUE(immagine.save(QString("%1/symbols_%2_zoom%3.png").arg(dir, nome).arg(livello)));
    }
}

} // namespace

TEST(SymbolShowcase, WritesEveryKindAndOrientationAtThreeZoomLevels) {
    const char* cartella = std::getenv("QV_SCREENSHOTS");
    if (!cartella) GTEST_SKIP() << "set QV_SCREENSHOTS to a folder to write the pictures";
    const QString dir = QString::fromLocal8Bit(cartella);
    QDir().mkpath(dir);
    griglia_visibile = 1;
    tipo_griglia = "PUNTI";
    for (const Famiglia& f : famiglie) {
        const int righe = riempi(f);
        // Five columns: the four orientations and the selected copy.
        scrivi(dir, f.nome, 5, righe);
    }
    // Cross-reference blocks: empty, full, names in the lower slots only, long names, selected,
    // in both languages.
    for (const char* lingua : {"Inglese", "Italiano"}) {
        reset_store();
        lingua_corrente = lingua;
        const std::vector<std::vector<std::string>> nomi = {
            {"", "", "", "", "", "", "", ""},
            {"K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8"},
            {"", "", "A3", "A4", "", "", "", "C4"},
            {"KA101", "K2", "KB202", "", "KC303", "", "", ""},
        };
        // Five records for four name sets: the fifth takes set 0 again (4 % 4 = 0, all empty) and
        // is the selected one.
        for (size_t i = 0; i < nomi.size() + 1; ++i) {
            simbolo& s = simboli[i + 1];
            const auto& n = nomi[i % nomi.size()];
            s.set_presente(1);
            s.set_famiglia("PN");
            s.set_tipo("crox");
            s.set_contatto_na_1(n[0]);
            s.set_contatto_na_2(n[1]);
            s.set_contatto_na_3(n[2]);
            s.set_contatto_na_4(n[3]);
            s.set_contatto_nc_1(n[4]);
            s.set_contatto_nc_2(n[5]);
            s.set_contatto_nc_3(n[6]);
            s.set_contatto_nc_4(n[7]);
            s.set_selezionato(i == nomi.size() ? 1 : 0);
            s.set_x(static_cast<int>(i) * cella_x + 5);
            s.set_y(5);
        }
        scrivi(dir, QString("crossref_%1").arg(lingua), 5, 1);
    }
    // Later tests see an empty store at zoom 3.
    reset_store();
    livello_zoom = 3;
    aggiorna_misure_zoom();
}
