/*
 * Turns one plate corner about the line a-b. riduci_asse gives a translation that puts the line
 * through the origin; the corner is moved by it, turned there and moved back. Only the sign of
 * theta varies. For a line parallel to a coordinate axis, or lying in a plane x, y or z = const,
 * the sign comes from how r3 lies against r4. In a plane x = const it also depends on the form
 * code and the carrying memory, through inverti_piano_x. A line in no such plane always gets theta
 * as given.
 */
#include "cell/plate_point_turn.h"

#include "cell/axis_turns.h"
#include "cell/point_rotations.h"

double angolo_piastra_applicato = 0;

namespace {

// How M lies against K in the plane x = const.
bool incrociati(punto m, punto k) {
    // A coordinate equal to K's makes both this test and paralleli false.
    return (m.get_y() < k.get_y() && m.get_z() > k.get_z()) ||
           (m.get_y() > k.get_y() && m.get_z() < k.get_z());
}
bool paralleli(punto m, punto k) {
    return (m.get_y() > k.get_y() && m.get_z() > k.get_z()) ||
           (m.get_y() < k.get_y() && m.get_z() < k.get_z());
}

// Whether the step changes sign for a line in a plane x = const.
bool inverti_piano_x(punto r3, punto r4, const std::string& codice, punto p4, punto p5, bool trascinata,
                     punto k) {
    // The quadrant is r3's place against r4 in z and y. An equal y or z leaves all four false.
    const bool quadrante_1 = r3.get_z() > r4.get_z() && r3.get_y() > r4.get_y();
    const bool quadrante_2 = r3.get_z() < r4.get_z() && r3.get_y() < r4.get_y();
    const bool quadrante_3 = r3.get_z() < r4.get_z() && r3.get_y() > r4.get_y();
    const bool quadrante_4 = r3.get_z() > r4.get_z() && r3.get_y() < r4.get_y();
    const bool c1 = codice == "C1";
    const punto m = c1 ? p4 : p5;
    const double my = m.get_y(), mz = m.get_z(), ky = k.get_y(), kz = k.get_z();
    bool inverti = false;
    auto flip = [&](bool quando) {
        if (quando) inverti = !inverti;
    };
    if (c1) {
        // For "C1" with no quadrant, the sense is never flipped.
        if (!quadrante_1 && !quadrante_2 && !quadrante_3 && !quadrante_4) return false;
        // Quadrants II and IV start with one flip; I and II test M crossed against K, III and IV
        // parallel to it.
        const bool pari = quadrante_2 || quadrante_4;
        flip(pari);
        if (quadrante_1 || quadrante_2 ? incrociati(m, k) : paralleli(m, k)) {
            flip(my < 0);
        } else if (pari) {
            // For example, in quadrant IV (pari, so already flipped once) with ky = -3 and my =
            // -1, the second flip cancels the first and the result is false.
            flip(ky < 0 && ky < my && my < 0);
        } else {
            flip(true);
            flip(ky > 0 && 0 < my && my < ky);
        }
        return inverti;
    }
    // Any code other than "C1" tests p5. Quadrants II and IV then flip only for a plate that has
    // been carried; otherwise the sign is kept.
    if (quadrante_1 || quadrante_3) {
        const bool primo_caso = quadrante_1 ? incrociati(m, k) : paralleli(m, k);
        if (primo_caso)
            flip(my < 0);
        else
            flip(ky < 0 && ky < my && my < 1);
    } else if ((quadrante_2 || quadrante_4) && trascinata) {
        // By where M lies from K in y and z: both above, both below, or one each way.
        const bool sopra = my > ky && mz > kz, sotto = my < ky && mz < kz;
        const bool solo_z_sopra = my < ky && mz > kz, solo_y_sopra = my > ky && mz < kz;
        if (quadrante_2) {
            if (sotto) flip(ky > 0 && my > -1);
            if (solo_z_sopra || solo_y_sopra) flip(my >= 0);
        } else {
            if (sopra || sotto) flip(my >= 0);
            if (solo_z_sopra) flip(ky > 0 && my > -1);
        }
    }
    return inverti;
}

} // namespace

punto ruota_punto_piastra(punto r3, punto r4, const std::string&, punto p, double theta, punto a, punto b,
                          const std::string& codice, punto p4, punto p5, bool trascinata,
                          punto punto_trascinamento, punto) {
    // Snapping a onto b first makes coordinates that differ only by rounding count as equal in ux,
    // uy and uz.
    a = aggancia_coordinate(a, b);
    const asse_ridotto r = riduci_asse(a, b);
    const punto p1 = somma_punti(p, r.traslazione);
    const bool ux = a.get_x() == b.get_x(), uy = a.get_y() == b.get_y(), uz = a.get_z() == b.get_z();
    // uguali is 3 when a equals b, 2 for a line along an axis, and 1 for a line in a plane of
    // constant coordinate.
    const int uguali = ux + uy + uz;
    double applicato = theta;
    punto q;
    if (uguali >= 2) {
        // Parallel to a coordinate axis: the plate's thickness along it decides the sense.
        bool inverti = false;
        if (ux && uy)
            inverti = r3.get_z() < r4.get_z();
        else if (ux && uz)
            inverti = r3.get_y() < r4.get_y();
        else
            inverti = r3.get_x() < r4.get_x();
        if (inverti) applicato = -theta;
        q = ruota_punto(p1, r.asse, applicato);
    } else if (uguali == 1) {
        bool inverti = false;
        if (ux) {
            inverti = inverti_piano_x(r3, r4, codice, p4, p5, trascinata, punto_trascinamento);
        } else if (uy) {
            auto flip = [&](bool quando) {
                if (quando) inverti = !inverti;
            };
            // The three flips net out to a sign change exactly when z rises from r3 to r4 and x
            // does not fall, or when z falls and x rises. For example, r3 (0,0,0) and r4 (1,0,1)
            // gives one flip (the first), so the result is inverted.
            flip(r3.get_z() < r4.get_z());
            flip(r3.get_x() > r4.get_x() && r3.get_z() < r4.get_z());
            flip(r3.get_x() < r4.get_x() && r3.get_z() > r4.get_z());
        } else {
            inverti = r3.get_x() < r4.get_x();
        }
        if (inverti) applicato = -theta;
        q = ruota_su_asse_ridotto(p1, r, applicato);
    } else {
        q = ruota_su_asse_generale(p1, r, theta);
    }
    // This holds the angle actually applied; a general line leaves it at theta.
    angolo_piastra_applicato = applicato;
    return differenza_punti(q, r.traslazione);
}
