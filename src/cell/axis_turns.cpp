/*
 * Rotates a point about the line through two points. The line is moved through the origin, its
 * direction is turned onto a coordinate axis, the turn is made there, and then all of this is
 * undone in reverse. How many coordinates of the two points differ picks the path.
 */
#include "cell/axis_turns.h"

#include "cell/point_rotations.h"

punto somma_punti(punto p, punto q) {
    return punto(p.get_x() + q.get_x(), p.get_y() + q.get_y(), p.get_z() + q.get_z());
}

punto differenza_punti(punto p, punto q) {
    return punto(p.get_x() - q.get_x(), p.get_y() - q.get_y(), p.get_z() - q.get_z());
}

// a is translated first; if it lands on the origin, b's translated image gives the direction
// instead. The x of scelta codes the axis: 1 is x, 2 is y, and any other value is z.
asse_ridotto riduci_asse(punto a, punto b) {
    asse_ridotto r;
    r.traslazione = traslazione_asse(a, b);
    const punto a1 = somma_punti(a, r.traslazione);
    const bool nullo = a1.get_x() == 0 && a1.get_y() == 0 && a1.get_z() == 0;
    r.direzione = nullo ? somma_punti(b, r.traslazione) : a1;
    const punto scelta = scegli_asse_rotazione(r.direzione, angoli_direttori(r.direzione));
    r.a1 = scelta.get_y();
    r.a2 = scelta.get_z();
    // Folded into [-π/2, π/2] by a half turn; for example, -2.0 becomes about 1.14.
    if (r.a1 < -pi_greco * 0.5) r.a1 += pi_greco;
    if (r.a1 > pi_greco * 0.5) r.a1 -= pi_greco;
    const double codice = scelta.get_x();
    r.asse = codice == 1.0 ? "x" : (codice == 2.0 ? "y" : "z");
    r.primo_asse = r.asse == "x" ? "y" : (r.asse == "z" ? "x" : "");
    return r;
}

punto ruota_su_asse_ridotto(punto p, const asse_ridotto& r, double angolo) {
    p = ruota_punto(p, r.primo_asse, r.a2);
    p = ruota_punto(p, "z", r.a1);
    p = ruota_punto(p, r.asse, angolo);
    p = ruota_punto(p, "z", -r.a1);
    return ruota_punto(p, r.primo_asse, -r.a2);
}

punto ruota_punto_asse_piano(punto p, double angolo, punto a, punto b) {
    const asse_ridotto r = riduci_asse(a, b);
    const punto p1 = somma_punti(p, r.traslazione);
    const punto q =
        r.a1 == 0 && r.a2 == 0 ? ruota_punto(p1, r.asse, angolo) : ruota_su_asse_ridotto(p1, r, angolo);
    return differenza_punti(q, r.traslazione);
}

punto ruota_punto_asse(punto p, double angolo, punto a, punto b) {
    a = aggancia_coordinate(a, b);
    const asse_ridotto r = riduci_asse(a, b);
    const punto p1 = somma_punti(p, r.traslazione);
    // With 0 or 1 differing coordinates the line is parallel to an axis and one turn serves; with
    // 2 the two-turn reduction is used; with 3 the line is in general position.
    const int diverse = (a.get_x() != b.get_x()) + (a.get_y() != b.get_y()) + (a.get_z() != b.get_z());
    punto q;
    if (diverse <= 1) {
        q = ruota_punto(p1, r.asse, angolo);
    } else if (diverse == 2) {
        q = ruota_su_asse_ridotto(p1, r, angolo);
    } else {
        q = ruota_su_asse_generale(p1, r, angolo);
    }
    return differenza_punti(q, r.traslazione);
}

punto ruota_su_asse_generale(punto p, const asse_ridotto& r, double angolo) {
    // First turned about z into the plane x = 0, where the plane turn serves.
    const double h = angoli_proiezioni(r.direzione).get_x();
    // The direction is turned by h about z and its x is dropped, which gives an axis in the plane
    // x = 0. p gets the same z turn, which is undone at the end.
    punto w = ruota_punto(r.direzione, "z", h);
    w.set_x(0);
    return ruota_punto(ruota_punto_asse_piano(ruota_punto(p, "z", h), angolo, w, punto()), "z", -h);
}
