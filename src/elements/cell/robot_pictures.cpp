/*
 * Makes the preview images named by the robot dialogs. The four direction names give drawn arrows.
 * Any other name is looked up among the cartesian layouts and then among the cylindrical sides and
 * grippers. For a layout, a robot is recorded and built with the normal builders inside a
 * temporarily emptied cell. It is drawn once to measure it, then again shifted into a margin, and
 * scaled down to fit. `CellaProvvisoria` holds the document's arrays and view settings for that
 * time, and its destructor puts them back on every return.
 */
#include "elements/cell/robot_pictures.h"

#include <QPainter>
#include <QPolygon>
#include <QRect>
#include <memory>

#include "cell/projection.h"
#include "cell/robot_updaters.h"
#include "drawing/cell/part_painters.h"
#include "drawing/cell/robot_painter.h"
#include "drawing/preview_extent.h"
#include "drawing/sheet_canvas.h"
#include "elements/cell/robot_entries.h"
#include "elements/cell/robot_form_parts.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

namespace {

// The builders and the painter work on the cell's own arrays and view: the picture lends them an
// empty cell and puts the document's back.
class CellaProvvisoria {
  public:
    // The saved arrays are copied to the heap before being emptied. An empty cell guarantees that
    // the record finds a free slot. The preview also does not depend on the document's grid step,
    // zoom, view or any robot waiting to be placed.
    CellaProvvisoria()
        : robot_(std::make_unique<decltype(elenco_robot)>(elenco_robot)),
          parti_(std::make_unique<decltype(cilindri_3d)>(cilindri_3d)),
          piastre_(std::make_unique<decltype(piastre)>(piastre)), direzione_(direzione_vista),
          osservatore_(osservatore_x, osservatore_y, osservatore_z), ox_(origine_vista_3d_x),
          oy_(origine_vista_3d_y), fattore_(fattore_zoom_3d), colore_(colore_parte_3d), passo_(passo_griglia),
          tx_(traslazione_robot_x), ty_(traslazione_robot_y), attesa_cart_(nuovo_robot_cartesiano_da_posare),
          attesa_cil_(nuovo_robot_cilindrico_da_posare) {
        elenco_robot.fill(robot{});
        cilindri_3d.fill(cilindro3D{});
        piastre.fill(piastra{});
        passo_griglia = 8;
        fattore_zoom_3d = 1.0;
        guarda_da("3d");
        nuovo_robot_cartesiano_da_posare = nuovo_robot_cilindrico_da_posare = 0;
    }
    // Every exit from `figura_robot` after the cell is made runs this, including the refusals, so
    // the document always gets its state back.
    ~CellaProvvisoria() {
        elenco_robot = *robot_;
        cilindri_3d = *parti_;
        piastre = *piastre_;
        direzione_vista = direzione_;
        osservatore_x = osservatore_.get_x();
        osservatore_y = osservatore_.get_y();
        osservatore_z = osservatore_.get_z();
        origine_vista_3d_x = ox_;
        origine_vista_3d_y = oy_;
        fattore_zoom_3d = fattore_;
        colore_parte_3d = colore_;
        passo_griglia = passo_;
        traslazione_robot_x = tx_;
        traslazione_robot_y = ty_;
        nuovo_robot_cartesiano_da_posare = attesa_cart_;
        nuovo_robot_cilindrico_da_posare = attesa_cil_;
    }
    // A copy would restore the saved state a second time when it was destroyed.
    CellaProvvisoria(const CellaProvvisoria&) = delete;
    CellaProvvisoria& operator=(const CellaProvvisoria&) = delete;

  private:
    std::unique_ptr<decltype(elenco_robot)> robot_;
    std::unique_ptr<decltype(cilindri_3d)> parti_;
    std::unique_ptr<decltype(piastre)> piastre_;
    std::string direzione_;
    punto osservatore_;
    double ox_, oy_, fattore_;
    QColor colore_;
    int passo_, tx_, ty_;
    u8 attesa_cart_, attesa_cil_;
};

std::optional<opzioni_robot_cartesiano> layout_cartesiano(const std::string& nome) {
    // Relies on the 32 layout names being distinct, so that the first match is the only one.
    for (const opzioni_robot_cartesiano& o : layout_cartesiani())
        if (figura_robot_cartesiano(o) == nome) return o;
    return std::nullopt;
}

std::optional<VociRobotCilindrico> layout_cilindrico(const std::string& nome) {
    for (const char* lato : {"sin", "des", "dav", "die"})
        for (const bool a : {true, false}) {
            // Eight names are possible, for example "dav_B" gives side "dav" with `pinze_A` false.
            // All other entries keep their defaults.
            if (nome != std::string(lato) + (a ? "_A" : "_B")) continue;
            VociRobotCilindrico v;
            v.lato_braccio = lato;
            v.pinze_A = a;
            return v;
        }
    return std::nullopt;
}

// The robot just built, base first, as the 3D view draws it.
void disegna_robot_e_base(int r) {
    const robot& k = elenco_robot[static_cast<size_t>(r)];
    imposta_colore_parte_3d(k.get_colore());
    // A cartesian robot's base is a 3D part found through `get_parte_base_f`. Any other robot
    // stands on a plate found through `get_parte_base`.
    if (k.get_tipo() == "cartesiano")
        disegna_cilindro_3d(cilindri_3d[static_cast<size_t>(k.get_parte_base_f())], "disegna");
    else
        disegna_piastra(piastre[static_cast<size_t>(k.get_parte_base())], "disegna");
    disegna_robot_3d(r);
}

// Robot r drawn whole, scaled down to fit the picture and centred in it.
QImage figura_del_robot(int r, int larghezza, int altezza) {
    QImage img(larghezza, altezza, QImage::Format_RGB32);
    img.fill(Qt::white);
    // The first pass, with the origin at 0, only measures the drawn bounds. The origin is then
    // shifted so the bounds start at the margin. For example, a left edge of -30 gives an origin x
    // of 34 and a width of 200 gives a 208-wide image.
    origine_vista_3d_x = origine_vista_3d_y = 0;
    const QRect e = drawn_extent([r](Canvas& misura) {
        const SheetCanvasScope su(misura);
        disegna_robot_e_base(r);
    });
    // A robot that draws nothing gives a plain white picture.
    if (e.isEmpty()) return img;
    constexpr int margine = 4;
    QImage grande(e.width() + 2 * margine, e.height() + 2 * margine, QImage::Format_RGB32);
    grande.fill(Qt::white);
    origine_vista_3d_x = margine - e.left();
    origine_vista_3d_y = margine - e.top();
    {
        Canvas tela(&grande);
        const SheetCanvasScope su(tela);
        disegna_robot_e_base(r);
        tela.end_paint();
    }
    // Only a picture too large is scaled. For example, 508x300 into 356x196 becomes about 331x196
    // and is drawn about 12 px in. A smaller picture stays at its own size and is centred.
    const QImage ridotta =
        grande.width() <= larghezza && grande.height() <= altezza
            ? grande
            : grande.scaled(larghezza, altezza, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter p(&img);
    p.drawImage((larghezza - ridotta.width()) / 2, (altezza - ridotta.height()) / 2, ridotta);
    return img;
}

std::optional<QImage> freccia(const std::string& nome, int larghezza, int altezza) {
    const int verso = nome == "destra"     ? 0
                      : nome == "sotto"    ? 1
                      : nome == "sinistra" ? 2
                      : nome == "sopra"    ? 3
                                           : -1;
    if (verso < 0) return std::nullopt;
    QImage img(larghezza, altezza, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(larghezza / 2.0, altezza / 2.0);
    // Each step turns the arrow 90° clockwise on the y-down image. This makes "sotto" point down
    // and "sopra" point up.
    p.rotate(90.0 * verso);
    // An arrow pointing right, turned to its direction.
    const double l = std::min(larghezza, altezza) * 0.4;
    // For a 100x60 image, l is 24. The shaft runs from -24 to 9.6, and the head's tip is at 24
    // with its base at 7.2, spreading ±10.8.
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(-l, 0), QPointF(l * 0.4, 0));
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({QPointF(l, 0), QPointF(l * 0.3, -l * 0.45), QPointF(l * 0.3, l * 0.45)}));
    return img;
}

} // namespace

std::optional<QImage> figura_robot(const std::string& nome, int larghezza, int altezza) {
    // A zero or negative size is refused before any drawing. Arrows are checked before layouts.
    if (larghezza <= 0 || altezza <= 0) return std::nullopt;
    if (auto f = freccia(nome, larghezza, altezza)) return f;
    const std::optional<opzioni_robot_cartesiano> cartesiano = layout_cartesiano(nome);
    const std::optional<VociRobotCilindrico> cilindrico = cartesiano ? std::nullopt : layout_cilindrico(nome);
    if (!cartesiano && !cilindrico) return std::nullopt;
    // The cell is emptied only once the name is known to be a layout, so an unknown name leaves
    // the document's state alone.
    const CellaProvvisoria cella;
    int r = 0;
    if (cartesiano) {
        VociRobotCartesiano v;
        // Only the options part is assigned. The texts keep their defaults until they are set
        // below, where `corsa_braccio` is given "2" in place of "3".
        static_cast<opzioni_robot_cartesiano&>(v) = *cartesiano;
        v.nome = "anteprima";
        v.colore = "Grigio";
        v.corsa_base = "3";
        v.dim_braccio = "3";
        v.corsa_braccio = "2";
        r = registra_robot_cartesiano(v);
        if (r == 0 || !costruisci_robot_cartesiano(r, scelte_di(v))) return std::nullopt;
        aggiorna_robot_cartesiano(r, 0, 0, 0);
    } else {
        VociRobotCilindrico v = *cilindrico;
        v.nome = "anteprima";
        v.colore = "Grigio";
        r = registra_robot_cilindrico(v);
        if (r == 0 || !costruisci_robot_cilindrico(r, scelte_di(v))) return std::nullopt;
        aggiorna_robot_cilindrico(r, 0, 0);
    }
    return figura_del_robot(r, larghezza, altezza);
}
