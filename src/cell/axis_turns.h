#pragma once
// Turning a point about the line through two points: the reduction of the line to one through
// the origin along a coordinate axis, shared with the plate drive's own point turn.
#include <string>

#include "model/punto.h"

// The line a-b moved through the origin (by `traslazione`) and the turns that lay its direction
// on the axis `asse`: a2 about `primo_asse`, then a1 about z.
struct asse_ridotto {
    punto traslazione;
    punto direzione;
    std::string asse;
    std::string primo_asse;
    double a1 = 0;
    double a2 = 0;
};
asse_ridotto riduci_asse(punto a, punto b);
// p (already moved by the reduction's translation) turned about the reduced axis by angolo:
// the two aligning turns, the turn itself and the two back; the translation is not undone.
punto ruota_su_asse_ridotto(punto p, const asse_ridotto& r, double angolo);
// The same for a line in general position (no coordinate of its two points equal).
punto ruota_su_asse_generale(punto p, const asse_ridotto& r, double angolo);

// p turned by angolo about the line a-b, any line (a is first snapped to b).
punto ruota_punto_asse(punto p, double angolo, punto a, punto b);
// The same for a line parallel to a coordinate axis or lying in a coordinate plane, unsnapped.
punto ruota_punto_asse_piano(punto p, double angolo, punto a, punto b);

punto somma_punti(punto p, punto q);
punto differenza_punti(punto p, punto q);
