#include "cell_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

cilindro3D& scatola(int slot, const std::string& nome, punto base, double dx, double dy, double dz) {
    cilindro3D& c = cilindri_3d[static_cast<std::size_t>(slot)];
    const double x = base.get_x(), y = base.get_y(), z = base.get_z();
    c.set_vertici(punto(x, y, z + dz), punto(x, y - dy, z + dz), punto(x + dx, y - dy, z + dz),
                  punto(x + dx, y, z + dz), punto(x, y, z), punto(x, y - dy, z), punto(x + dx, y - dy, z),
                  punto(x + dx, y, z));
    c.set_posizione(dx, dy, dz);
    c.set_asse(nome);
    c.set_punto_riferimento(base);
    return c;
}

cilindro3D& asse(cilindro3D& c, const std::string& comando, const std::string& senso,
                 const std::string& azionamento, double corsa) {
    c.set_comando(comando);
    c.set_stato_stelo(senso);
    c.set_azionamento(azionamento);
    c.set_misura_1(corsa);
    c.set_posizione_stelo(0);
    c.set_occupazione("dentro");
    return c;
}

piastra& disco(int slot, const std::string& nome, punto centro, char asse, double r, double spessore) {
    piastra& p = piastre[static_cast<std::size_t>(slot)];
    const punto u = asse == 'x' ? punto(1, 0, 0) : (asse == 'y' ? punto(0, 1, 0) : punto(0, 0, 1));
    // Two directions square to the axis.
    const punto e1 = asse == 'x' ? punto(0, 1, 0) : punto(1, 0, 0);
    const punto e2 = asse == 'z' ? punto(0, 1, 0) : punto(0, 0, 1);
    auto lungo = [](punto o, punto d, double t) {
        return punto(o.get_x() + t * d.get_x(), o.get_y() + t * d.get_y(), o.get_z() + t * d.get_z());
    };
    for (int k = 0; k < 8; ++k) {
        const double a = std::acos(-1.0) / 8 + k * std::acos(-1.0) / 4;
        const punto q = lungo(lungo(centro, e1, r * std::cos(a)), e2, r * std::sin(a));
        p.set_contorno_4(q, k);
        p.set_contorno_3(lungo(q, u, spessore), k);
    }
    p.set_numero_moduli(nome);
    p.set_punto_4(centro);
    p.set_punto_5(lungo(centro, u, 1));
    p.set_punto_riferimento(lungo(centro, u, spessore));
    p.set_x(centro.get_x());
    p.set_y(centro.get_y());
    p.set_z(centro.get_z());
    p.set_asse("z");
    p.set_stato("dentro");
    return p;
}

angoli_scatola angoli(const cilindro3D& c) {
    angoli_scatola v;
    for (int k = 0; k < 8; ++k)
        v[static_cast<std::size_t>(k)] = c.get_vertice(9 + k);
    return v;
}

angoli_disco angoli(const piastra& p) {
    angoli_disco v;
    for (int k = 0; k < 8; ++k) {
        v[static_cast<std::size_t>(k)] = p.get_contorno_3(k);
        v[static_cast<std::size_t>(8 + k)] = p.get_contorno_4(k);
    }
    return v;
}

punto girato(punto p, punto o, punto u, double angolo) {
    // Rodrigues: v cos + (u x v) sin + u (u . v)(1 - cos), about the line through o.
    const double vx = p.get_x() - o.get_x(), vy = p.get_y() - o.get_y(), vz = p.get_z() - o.get_z();
    const double ux = u.get_x(), uy = u.get_y(), uz = u.get_z();
    const double c = std::cos(angolo), s = std::sin(angolo), d = ux * vx + uy * vy + uz * vz;
    const double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
    return punto(o.get_x() + vx * c + cx * s + ux * d * (1 - c),
                 o.get_y() + vy * c + cy * s + uy * d * (1 - c),
                 o.get_z() + vz * c + cz * s + uz * d * (1 - c));
}

void expect_punto(punto visto, punto atteso, const std::string& cosa, double tolleranza) {
    EXPECT_NEAR(visto.get_x(), atteso.get_x(), tolleranza) << cosa << " x";
    EXPECT_NEAR(visto.get_y(), atteso.get_y(), tolleranza) << cosa << " y";
    EXPECT_NEAR(visto.get_z(), atteso.get_z(), tolleranza) << cosa << " z";
}
