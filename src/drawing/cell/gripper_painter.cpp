#include "drawing/cell/gripper_painter.h"

#include <QColor>
#include <cmath>
#include <cstddef>

#include "drawing/cell/part_painters.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

int nessun_pezzo(int, int) {
    return 0;
}

const cilindro3D* parte_valida(int k) {
    if (k < 1 || k >= max_cilindri_3d) return nullptr;
    return &cilindri_3d[static_cast<std::size_t>(k)];
}

// The centre of a box's footprint, from the diagonal corners P9 and P11 of one face.
void centro(const cilindro3D& c, double& x, double& y) {
    x = (c.get_vertice_9().get_x() + c.get_vertice_11().get_x()) * 0.5;
    y = (c.get_vertice_9().get_y() + c.get_vertice_11().get_y()) * 0.5;
}

// The body of the workpiece held by the jaws whose first one is `pinza_1`, or null.
const cilindro3D* pezzo_tenuto(int pinza_1, std::string& colore) {
    const int n = cerca_pezzo_in_pinza_3d()(pinza_1, 0);
    if (n < 1 || n >= max_pezzi) return nullptr;
    const pezzo& p = pezzi[static_cast<std::size_t>(n)];
    colore = p.get_colore();
    return parte_valida(p.get_indice_corpo());
}

} // namespace

CercaPezzoInPinza& cerca_pezzo_in_pinza_3d() {
    static CercaPezzoInPinza cerca = nessun_pezzo;
    return cerca;
}

bool pinza_2_per_prima(double x1, double y1, double x2, double y2, double g) {
    const double dx = std::abs(x1 - x2), dy = std::abs(y1 - y2);
    const bool vicine = dy <= g && dx <= g;
    if (y1 - y2 > 1.0) return !vicine;
    if (y2 - y1 > 1.0) return vicine;
    return x1 > x2;
}

void disegna_pinza_3d(int k) {
    if (k < 1 || k >= max_robot) return;
    const robot& r = elenco_robot[static_cast<std::size_t>(k)];
    const cilindro3D* pinza_1 = parte_valida(r.get_parte_pinza_1());
    const cilindro3D* pinza_2 = parte_valida(r.get_parte_pinza_2());
    std::string colore;
    const cilindro3D* pezzo = pinza_1 ? pezzo_tenuto(r.get_parte_pinza_1(), colore) : nullptr;

    const cilindro3D* prima = pinza_1;
    const cilindro3D* dopo = pinza_2;
    if (pinza_1 && pinza_2) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        centro(*pinza_1, x1, y1);
        centro(*pinza_2, x2, y2);
        if (pinza_2_per_prima(x1, y1, x2, y2, passo_griglia)) std::swap(prima, dopo);
    }
    if (prima) disegna_cilindro_3d(*prima, "disegna");
    if (pezzo) {
        // A colour name none of the painters knows leaves the robot's colour on.
        const QColor robot_colore = colore_parte_3d;
        imposta_colore_parte_3d(colore);
        disegna_cilindro_3d(*pezzo, "disegna");
        colore_parte_3d = robot_colore;
    }
    if (dopo) disegna_cilindro_3d(*dopo, "disegna");
}
