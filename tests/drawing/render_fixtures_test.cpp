// Renders the showcase sheet to PNG files for looking at, when QUORVANE_RENDER_DIR names a folder:
// every valve pattern, actuator and contact, at rest and switched, at zoom levels 1, 3 and 6.
#include <QDir>
#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>

#include "sheet/globals.h"
#include "app/startup.h"
#include "app/zoom_geometry.h"
#include "drawing/drawing_state.h"
#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "platform/canvas.h"
#include "model/store.h"
#include "sheet_fixture.h"

// Two passes, at rest then switched, each drawn at three zoom levels, give six PNG files.
// riempi_foglio_campione resets the store before filling, so the switched pass starts from a fresh
// sheet.
TEST(RenderFixtures, WritesTheShowcaseSheetAtThreeZoomLevels) {
    const char* cartella = std::getenv("QUORVANE_RENDER_DIR");
    // Without the variable the test is skipped, so ordinary runs write no files.
    if (!cartella) GTEST_SKIP() << "set QUORVANE_RENDER_DIR to write the pictures";
    // mkpath also creates missing parent folders; saving into a folder that does not exist would
    // fail the EXPECT below.
    QDir().mkpath(cartella);
    righelli_visibili = 1;
    griglia_visibile = 1;
    tipo_griglia = "PUNTI";
    for (bool commutate : {false, true}) {
        riempi_foglio_campione(commutate);
        for (int livello : {1, 3, 6}) {
            livello_zoom = livello;
            // Must follow each change of livello_zoom so the measures the drawing reads match the
            // new level.
            aggiorna_misure_zoom();
            // The picture grows with the level, for example 1700 × 1100 at level 3, so the sheet
            // has room at every zoom.
            QImage immagine(livello == 6   ? 4200
                            : livello == 3 ? 1700
                                           : 700,
                            livello == 6   ? 2800
                            : livello == 3 ? 1100
                                           : 420,
                            QImage::Format_RGB32);
            // The stored window geometry is cleared and then given the picture's size, so the
            // redraw sizes its area to the picture and not to a window left by an earlier test.
            stored_window_geometry = {};
            stored_window_geometry.width = immagine.width();
            stored_window_geometry.height = immagine.height();
            {
                // The canvas lives only in this block: end_paint finishes the painting before the
                // picture is saved, and the sheet canvas is cleared so no pointer to the destroyed
                // canvas remains.
                Canvas c(&immagine);
                set_sheet_canvas(&c);
                ridisegna_circuito();
                c.end_paint();
                set_sheet_canvas(nullptr);
            }
            // Level 3 in the switched pass, for example, gives
            // "<folder>/sheet_zoom3_switched.png".
            const QString nome = QString("%1/sheet_zoom%2_%3.png")
                                     .arg(cartella)
                                     .arg(livello)
                                     .arg(commutate ? "switched" : "rest");
            EXPECT_TRUE(immagine.save(nome));
        }
    }
    // The empty store and zoom level 3 are restored so later tests in the same process do not
    // inherit the sheet or the zoom.
    ripristina_store_iniziale();
    livello_zoom = 3;
    aggiorna_misure_zoom();
}

// Every three-position valve, one picture per orientation and zoom level, when QV_SCREENSHOTS
// names a folder.
TEST(RenderFixtures, WritesEveryThreePositionValveInEachOrientation) {
    const char* cartella = std::getenv("QV_SCREENSHOTS");
    if (!cartella) GTEST_SKIP() << "set QV_SCREENSHOTS to write the pictures";
    QDir().mkpath(cartella);
    righelli_visibili = 0;
    griglia_visibile = 1;
    tipo_griglia = "PUNTI";
    // One sheet per orientation, each a grid of every three-position valve.
    for (const char* ori : {"ori_nor", "ori_cap", "ver_sin", "ver_des"}) {
        riempi_foglio_tre_posizioni(ori);
        const bool oriz = std::string(ori) == "ori_nor" || std::string(ori) == "ori_cap";
        for (int livello : {1, 3, 6}) {
            livello_zoom = livello;
            aggiorna_misure_zoom();
            // The size is counted in grid steps, so the picture scales with the zoom; with a grid
            // step of 8, a horizontal sheet is 2640 × 1600.
            const int larghezza = (oriz ? 330 : 172) * passo_griglia;
            const int altezza = (oriz ? 200 : 430) * passo_griglia;
            QImage immagine(larghezza, altezza, QImage::Format_RGB32);
            stored_window_geometry = {};
            stored_window_geometry.width = larghezza;
            stored_window_geometry.height = altezza;
            {
                Canvas c(&immagine);
                set_sheet_canvas(&c);
                ridisegna_circuito();
                c.end_paint();
                set_sheet_canvas(nullptr);
            }
            EXPECT_TRUE(immagine.save(
                QString("%1/three_position_%2_zoom%3.png").arg(cartella).arg(ori).arg(livello)));
        }
    }
    ripristina_store_iniziale();
    righelli_visibili = 0;
    livello_zoom = 3;
    aggiorna_misure_zoom();
}
