/*
 * Decides visibility by comparing how far opposite faces lie from the observer. A box part's six
 * faces are compared pair by pair through their centres, and a plate's caps and opposite sides
 * likewise, keeping the nearer of each pair. The box routine also fills the shared
 * angoli_proiettati with its eight projected corners, which the entries from angoli_faccia then
 * index for each returned face.
 */
#include "cell/visible_faces.h"

#include "cell/projection.h"

std::array<AngoloProiettato, 8> angoli_proiettati;

namespace {

struct Faccia {
    char lettera;
    std::array<int, 4> angoli; // entries of angoli_proiettati: corner P(9 + i)
};
// "F" is drawn from P14.
constexpr Faccia facce[] = {
    {'A', {0, 1, 2, 3}}, {'B', {0, 3, 7, 4}}, {'C', {2, 3, 7, 6}},
    {'D', {4, 5, 6, 7}}, {'E', {0, 1, 5, 4}}, {'F', {5, 1, 2, 6}},
};

punto centro_faccia(const std::array<punto, 8>& v, const std::array<int, 4>& angoli) {
    // The face centre is the mean of its four corners; it stands for the whole face in the
    // distance comparison.
    double x = 0, y = 0, z = 0;
    for (int i : angoli) {
        x += v[static_cast<size_t>(i)].get_x();
        y += v[static_cast<size_t>(i)].get_y();
        z += v[static_cast<size_t>(i)].get_z();
    }
    return {x / 4, y / 4, z / 4};
}

punto media(punto a, punto b) {
    return {(a.get_x() + b.get_x()) / 2, (a.get_y() + b.get_y()) / 2, (a.get_z() + b.get_z()) / 2};
}

} // namespace

std::array<int, 4> angoli_faccia(char faccia) {
    for (const Faccia& f : facce)
        if (f.lettera == faccia) return f.angoli;
    return {-1, -1, -1, -1};
}

std::string facce_visibili_cilindro_3d(const cilindro3D& parte) {
    std::array<punto, 8> v;
    for (int i = 0; i < 8; ++i) {
        v[static_cast<size_t>(i)] = parte.get_vertice(9 + i);
        const punto s = punto_sullo_schermo(v[static_cast<size_t>(i)]);
        angoli_proiettati[static_cast<size_t>(i)] = {s.get_x(), s.get_y()};
    }
    double distanza[6];
    for (int f = 0; f < 6; ++f)
        distanza[f] = distanza_osservatore(centro_faccia(v, facce[f].angoli));
    // A/D, B/F, C/E: the table holds A, B, C, D, E, F.
    std::string visibili;
    const int coppie[3][2] = {{0, 3}, {1, 5}, {2, 4}};
    for (const auto& c : coppie) {
        if (distanza[c[0]] < distanza[c[1]])
            visibili += facce[c[0]].lettera;
        else if (distanza[c[0]] > distanza[c[1]])
            visibili += facce[c[1]].lettera;
    }
    return visibili;
}

FaccePiastra facce_visibili_piastra(const piastra& p) {
    FaccePiastra r;
    const punto a = p.get_punto_riferimento();
    const punto c3 = p.get_contorno_3(1), c4 = p.get_contorno_4(1);
    // b is the reference point shifted by the vector from corner 1 of contorno_3 to corner 1 of
    // contorno_4, so the two caps are probed that offset apart.
    const punto b(a.get_x() - (c3.get_x() - c4.get_x()), a.get_y() - (c3.get_y() - c4.get_y()),
                  a.get_z() - (c3.get_z() - c4.get_z()));
    const double da = distanza_osservatore(a), db = distanza_osservatore(b);
    r.coperchio = da < db ? 3 : da > db ? 4 : 0;
    constexpr int n = punti_contorno;
    auto centro_lato = [&p](int f) {
        // The last side wraps back to corner 0.
        const int s = f + 1 == n ? 0 : f + 1;
        return media(media(p.get_contorno_3(f), p.get_contorno_3(s)),
                     media(p.get_contorno_4(f), p.get_contorno_4(s)));
    };
    // Side j is compared with the opposite side j + n/2, and a tie keeps j.
    for (int j = 0; j < n / 2; ++j)
        r.lati[static_cast<size_t>(j)] =
            distanza_osservatore(centro_lato(j)) <= distanza_osservatore(centro_lato(j + n / 2)) ? j
                                                                                                 : j + n / 2;
    return r;
}
