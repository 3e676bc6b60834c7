// The faces and outlines of the 3D view as the window's canvas rasterises them itself (its display
// list writes them straight into the picture) against the same scene drawn straight through
// QPainter, pixel for pixel: every shipped work cell (cartesian and cylindrical robots of every
// layout, linear and rotary conveyors, feeders, unloading stations) in every view direction and at
// every rung of the 3D zoom ladder, then after a change of one robot's colour, which rasterises
// only the tiles it touches, each through its own clip.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "cell/projection.h"
#include "cell/scene_order.h"
#include "document/load_services.h"
#include "document/open.h"
#include "drawing/cell/device_painters.h"
#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "platform/window_size.h"
#include "sheet/globals.h"

namespace {

constexpr int width = 800, height = 560;

class CellFaces : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_document_services();
        document_services().ask_to_save = [](bool) { return SaveAnswer::no; };
        set_stored_main_window_size({width, height + 34});
        painter_cella() = {};
    }
    void TearDown() override {
        vista_3d = 0;
        griglia_3d_visibile = 0;
        guarda_da("3d");
        fattore_zoom_3d = 1.0;
        origine_vista_3d_x = origine_vista_3d_x_iniziale;
        origine_vista_3d_y = origine_vista_3d_y_iniziale;
        ripristina_store_iniziale();
    }
};

// The scene straight through QPainter: a canvas without a display list.
QImage painted_straight() {
    QImage image(width, height, QImage::Format_RGB32);
    Canvas c(&image);
    redraw_onto(c);
    c.end_paint();
    return image;
}

std::string first_difference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "pixel (" + std::to_string(x) + "," + std::to_string(y) + ") differs";
    return {};
}

} // namespace

TEST_F(CellFaces, EveryCellInEveryDirectionAndZoomHasThePaintersPixels) {
    const char* const directions[] = {"3d", "z_men", "z_piu", "y_men", "y_piu", "x_piu", "x_men"};
    const double ladder[] = {0.01, 0.02, 0.1, 0.2, 0.25, 0.33, 0.5, 1, 1.5, 2, 3, 4, 5, 10, 50, 100};
    QImage window_picture(width, height, QImage::Format_RGB32);
    Canvas window(&window_picture);
    window.set_display_list(true);
    for (int cell = 1; cell <= 6; ++cell) {
        ASSERT_TRUE(carica_pn2(0, std::string(QUORVANE_DATA) + "/D3/" + std::to_string(cell) + ".pn2"));
        vista_3d = 1;
        griglia_3d_visibile = 1;
        ordina_parti_3d();
        for (const char* d : directions)
            for (double f : ladder) {
                guarda_da(d);
                fattore_zoom_3d = f;
                const std::string where = std::to_string(cell) + ".pn2 " + d + " zoom " + std::to_string(f);
                window.drop_display_list();
                redraw_onto(window);
                window.rasterise();
                ASSERT_EQ(first_difference(painted_straight(), window_picture), "") << where;
                // One robot (or the first conveyor) in another colour: only its tiles are drawn again.
                auto recolour = [](auto& device) {
                    const std::string colour = device.get_colore();
                    device.set_colore(colour == "Rosso" ? "Verde" : "Rosso");
                    return colour;
                };
                const bool robot = !elenco_robot[1].get_nome().empty();
                const std::string colour = robot ? recolour(elenco_robot[1]) : recolour(trasportatori_lineari[1]);
                redraw_onto(window);
                window.rasterise();
                const bool partial = !window.last_rasterise().whole;
                ASSERT_EQ(first_difference(painted_straight(), window_picture), "") << where << " robot recoloured"
                                                                                     << (partial ? " (tiles)" : "");
                if (robot)
                    elenco_robot[1].set_colore(colour);
                else
                    trasportatori_lineari[1].set_colore(colour);
            }
    }
}
