/*
 * Builds cell objects in fixed slots of the global stores for tests, and compares points within a
 * tolerance. scatola writes an axis-aligned box into a part slot; asse and the feeder, linear
 * conveyor and unloader builders then set actuator or machine fields on that box. disco and
 * rotativo_a fill plate slots. angoli flattens a box or plate into an array of corners that tests
 * shift, turn with girato and compare with expect_punto. Each builder overwrites only the fields
 * it sets, which is why the tests call reset_store first.
 */
#include "cell_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

// Corners 9 to 12, the order angoli reads, are the top face at z + dz, and 13 to 16 the base at z;
// each face runs (x, y), (x, y - dy), (x + dx, y - dy), (x + dx, y). For base (0, 100, 0) with
// extents 40, 40, 10, the box spans x 0 to 40, y 60 to 100 and z 0 to 10.
cilindro3D& scatola(int slot, const std::string& nome, punto base, double dx, double dy, double dz) {
    cilindro3D& c = cilindri_3d[static_cast<std::size_t>(slot)];
    const double x = base.get_x(), y = base.get_y(), z = base.get_z();
    c.set_vertici(punto(x, y, z + dz), punto(x, y - dy, z + dz), punto(x + dx, y - dy, z + dz),
                  punto(x + dx, y, z + dz), punto(x, y, z), punto(x, y - dy, z), punto(x + dx, y - dy, z),
                  punto(x + dx, y, z));
    // The extents are what get_x, get_y and get_z read back, and the tests' extent checks rely on
    // this.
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
    // Every actuator starts fully in: the rod at 0 and the state "dentro".
    c.set_posizione_stelo(0);
    c.set_occupazione("dentro");
    return c;
}

// The name goes to set_numero_moduli, the name that parts' plate tables are matched against in the
// tests.
piastra& disco(int slot, const std::string& nome, punto centro, char asse, double r, double spessore) {
    piastra& p = piastre[static_cast<std::size_t>(slot)];
    const punto u = asse == 'x' ? punto(1, 0, 0) : (asse == 'y' ? punto(0, 1, 0) : punto(0, 0, 1));
    // Two directions square to the axis.
    const punto e1 = asse == 'x' ? punto(0, 1, 0) : punto(1, 0, 0);
    const punto e2 = asse == 'z' ? punto(0, 1, 0) : punto(0, 0, 1);
    auto lungo = [](punto o, punto d, double t) {
        return punto(o.get_x() + t * d.get_x(), o.get_y() + t * d.get_y(), o.get_z() + t * d.get_z());
    };
    // Eight outline points of radius r in the plane of e1 and e2, at angles pi/8 + k pi/4 (22.5,
    // 67.5 degrees and so on). contorno_4 is the ring through the centre, and contorno_3 the same
    // ring one thickness further along the axis.
    for (int k = 0; k < 8; ++k) {
        const double a = std::acos(-1.0) / 8 + k * std::acos(-1.0) / 4;
        const punto q = lungo(lungo(centro, e1, r * std::cos(a)), e2, r * std::sin(a));
        p.set_contorno_4(q, k);
        p.set_contorno_3(lungo(q, u, spessore), k);
    }
    p.set_numero_moduli(nome);
    // punto_4 is the centre, punto_5 one unit along the axis and the reference the far face's
    // centre; for centre (1, 2, 3) on z with thickness 1, both of the last two are (1, 2, 4).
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

// The far ring fills 0 to 7, then the ring through the centre fills 8 to 15.
angoli_disco angoli(const piastra& p) {
    angoli_disco v;
    for (int k = 0; k < 8; ++k) {
        v[static_cast<std::size_t>(k)] = p.get_contorno_3(k);
        v[static_cast<std::size_t>(8 + k)] = p.get_contorno_4(k);
    }
    return v;
}

// Turns p by angolo radians about the line through o along u; the formula holds only for u of unit
// length. For example, (1, 0, 0) turned about the z axis by pi/2 gives (0, 1, 0).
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

// Feeder i is named "A" followed by i, with a 56 by 56 by 40 body at (x, y, 0) in slot corpo; the
// body keeps i in valore_1 and spinta as its command.
alimentatore& alimentatore_a(int i, int corpo, const std::string& spinta, double x, double y) {
    alimentatore& a = alimentatori[static_cast<std::size_t>(i)];
    a.set_nome("A" + std::to_string(i));
    a.set_indice_corpo(corpo);
    cilindro3D& c = scatola(corpo, a.get_nome(), punto(x, y, 0), 56, 56, 40);
    c.set_tipo("alimentatore");
    c.set_comando(spinta);
    c.set_valore_1(i);
    return a;
}

// The length runs along x or y with the width of 56 across it, and the command P1_P4 or P1_P2
// follows the same choice.
traspo& lineare_a(int t, int corpo, bool lungo_x, const std::string& verso, double x, double y,
                  double lunghezza) {
    traspo& l = trasportatori_lineari[static_cast<std::size_t>(t)];
    l.set_nome("T" + std::to_string(t));
    l.set_indice_corpo(corpo);
    l.set_verso(verso);
    l.set_orientamento(lungo_x ? "X" : "Y");
    cilindro3D& c =
        scatola(corpo, l.get_nome(), punto(x, y, 0), lungo_x ? lunghezza : 56, lungo_x ? 56 : lunghezza, 40);
    c.set_tipo("trasportatore");
    c.set_comando(lungo_x ? "P1_P4" : "P1_P2");
    c.set_valore_1(t);
    return l;
}

scaricatore& scaricatore_a(int s, int corpo, double x, double y) {
    scaricatore& u = scaricatori[static_cast<std::size_t>(s)];
    u.set_nome("U" + std::to_string(s));
    u.set_indice_corpo(corpo);
    scatola(corpo, u.get_nome(), punto(x, y, 0), 56, 56, 40).set_tipo("scarico");
    return u;
}

// Rotary conveyor r on plate q: the plate takes the conveyor's name for lookup, its direction, the
// rotation and r in valore_1, with an axis from (x, y, 0) up to (x, y, 1); its outline is left
// unchanged.
traspo& rotativo_a(int r, int q, const std::string& senso, const std::string& rotazione, double x, double y) {
    traspo& t = trasportatori_rotativi[static_cast<std::size_t>(r)];
    t.set_nome("R" + std::to_string(r));
    t.set_indice_piastra(q);
    t.set_verso(rotazione);
    piastra& p = piastre[static_cast<std::size_t>(q)];
    p.set_nome("trasportatore");
    p.set_numero_moduli(t.get_nome());
    p.set_senso(senso);
    p.set_rotazione(rotazione);
    p.set_valore_1(r);
    p.set_x(x);
    p.set_y(y);
    p.set_punto_4(punto(x, y, 0));
    p.set_punto_5(punto(x, y, 1));
    return t;
}
