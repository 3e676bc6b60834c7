// Renders the actuator sheets to PNG files for looking at, when QUORVANE_RENDER_DIR names a
// folder: cylinders of both kinds in both styles, every orientation and rod position, and the
// electric actuators in both symbol sets at rest and energised, at zoom levels 1, 3 and 6.
#include <QDir>
#include <QImage>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

#include "actuator_sheet.h"
#include "sheet/globals.h"
#include "app/startup.h"
#include "app/zoom_geometry.h"
#include "drawing/drawing_state.h"
#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "model/store.h"
#include "platform/canvas.h"

namespace {

void scrivi(const QString& cartella, const QString& nome, const std::function<Estensione()>& riempi) {
    for (int livello : {1, 3, 6}) {
        const Estensione e = riempi();
        livello_zoom = livello;
        aggiorna_misure_zoom();
        QImage immagine(e.larghezza * passo_griglia, e.altezza * passo_griglia, QImage::Format_RGB32);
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
        EXPECT_TRUE(immagine.save(QString("%1/%2_zoom%3.png").arg(cartella, nome).arg(livello)));
    }
}

} // namespace

TEST(ActuatorShowcase, WritesEveryActuatorAtThreeZoomLevels) {
    const char* cartella = std::getenv("QUORVANE_RENDER_DIR");
    if (!cartella) GTEST_SKIP() << "set QUORVANE_RENDER_DIR to write the pictures";
    const QString dir = QString::fromLocal8Bit(cartella);
    QDir().mkpath(dir);
    righelli_visibili = 0;
    griglia_visibile = 1;
    tipo_griglia = "PUNTI";
    for (u8 iso : {0, 1}) {
        simbolo_cilindro_iso = iso;
        for (const char* tipo : {"semplice", "doppio"})
            scrivi(dir, QString("%1%2").arg(tipo, iso ? "_iso" : ""),
                   [&] { return riempi_foglio_cilindri(tipo); });
    }
    simbolo_cilindro_iso = 0;
    for (const char* insieme : {"Europa", "USA"}) {
        for (const char* lettere : {"letterale", "iec"}) {
            scrivi(dir, QString("electric_%1_%2_rest").arg(insieme, lettere), [&] {
                const Estensione e = riempi_foglio_elettrico(insieme, false);
                etichettatura_contatti = lettere;
                return e;
            });
        }
        // Energised during a run: lamps lit, coils in the active colour.
        scrivi(dir, QString("electric_%1_run").arg(insieme), [&] {
            const Estensione e = riempi_foglio_elettrico(insieme, true);
            simulazione_in_corso = 1;
            return e;
        });
        simulazione_in_corso = 0;
    }
    ripristina_store_iniziale();
    regione.clear();
    livello_zoom = 3;
    aggiorna_misure_zoom();
}
