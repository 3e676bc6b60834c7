#include <cstddef>

#include "cell/robot_builders.h"
#include "cell/robot_geometry.h"
#include "cell/robot_shared_parts.h"
#include "cell/robot_updaters.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

using scelte = scelte_robot_cilindrico;

// A box of a cylindrical robot is free only when its kind is empty too.
constexpr bool anche_tipo = true;

using namespace parti_robot;

// The layout both forms share: where each part lies on the part under it.

// The base plate about (xc, yc) on the floor, half a module from its centre to each side, with
// the pillar standing on it and its turn of a quarter or half turn, at rest.
void scrivi_base(piastra& pl, double xc, double yc, const std::string& nome, const std::string& nome_figlio,
                 const scelte& s) {
    const int r = 7 * passo_griglia / 2; // the half pixel dropped
    const double h = 5.0 * passo_griglia;
    pl.set_dati_riferimento(punto(0, 0, 0), r, h, "Z", "C2");
    pl.set_x(xc);
    pl.set_y(yc);
    pl.set_z(0);
    metti_contorno_ottagono(pl, xc, yc, r, h, 0);
    pl.set_dimensione_1(apotema_memorizzato(r));
    pl.set_dimensione_2(h);
    pl.set_descrizione_3("");
    pl.set_numero_moduli(nome);
    pl.set_senso(nome_figlio);
    pl.set_lato("");
    pl.set_punto_4(punto(xc, yc, 0));
    pl.set_punto_5(punto(xc, yc, 1));
    pl.set_quota(corsa_in_radianti(s.corsa_90 ? 90 : 180));
    pl.set_rotazione(s.rota_oraria ? "orario" : "antiorario");
    pl.set_stato("dentro");
    pl.set_quota_z(0.0);
    pl.set_asse("z");
    for (int k = 1; k < 10; ++k)
        pl.set_posto("", k);
    pl.set_posto(nome_figlio, 1);
}

// The pillar stands on the middle of the plate's top face and lifts the arm by 50 pixels.
void scrivi_pilastro(cilindro3D& c, const piastra& base, const std::string& nome,
                     const std::string& nome_figlio) {
    const double p = passo_griglia, meta = 3.5 * p; // not rounded
    const double xb = base.get_x(), yb = base.get_y(), zb = base.get_z() + base.get_dimensione_2();
    c.set_asse(nome);
    metti_scatola(c, {xb - meta, xb + meta, yb - meta, yb + meta, zb, zb + 11 * p});
    c.set_posizione(7 * p, 7 * p, 11 * p);
    c.set_comando("P1_P5");
    c.set_stato_stelo("positivo");
    c.set_misura_1(50); // pixels, whatever the grid step
    c.set_occupazione("dentro");
    c.set_azionamento("presente");
    c.set_coppia_facce(base.get_numero_moduli());
    c.set_tabella_testi_1(nome_figlio, 0);
    primo_descrittore(c, "5678", "centro");
    c.set_coordinata_1(meta);
    c.set_coordinata_2(meta);
    c.set_faccia("centro");
}

// The arm lies on the pillar's top, flush with it on three sides, and reaches `lunghezza` the way
// it points.
void scrivi_braccio(cilindro3D& c, const cilindro3D& pilastro, double l, const std::string& nome,
                    const std::string& nome_figlio, const scelte& s) {
    const double m = modulo();
    const std::string& lato = s.lato_braccio;
    const bool lungo_x = lato == "sin" || lato == "des";
    const scatola q = scatola_di(pilastro);
    scatola b{q.x0, q.x0 + m, q.y1 - m, q.y1, q.z1, q.z1 + m};
    if (lato == "des") {
        b.x1 = q.x0 + l;
    } else if (lato == "sin") {
        b.x0 = q.x1 - l;
        b.x1 = q.x1;
    } else if (lato == "dav") {
        b.y0 = q.y0;
        b.y1 = q.y0 + l;
    } else {
        b.y0 = q.y1 - l;
    }
    c.set_asse(nome);
    metti_scatola(c, b);
    c.set_posizione(lungo_x ? l : m, lungo_x ? m : l, m);
    c.set_comando(lungo_x ? "P1_P4" : "P1_P2");
    c.set_stato_stelo(lato == "des" || lato == "dav" ? "positivo" : "negativo");
    c.set_azionamento("presente");
    c.set_coppia_facce(pilastro.get_asse());
    c.set_tabella_testi_1(nome_figlio, 0);
    const tag_braccio t = tag_braccio_di(lato);
    primo_descrittore(c, "5678", t.vertice_braccio);
    secondo_descrittore(c, "1234", t.faccia_braccio);
}

// The wrist hangs under the arm's free end.
scatola scatola_polso(const cilindro3D& braccio, const std::string& lato) {
    const double p = passo_griglia, m = 7 * p;
    const scatola a = scatola_di(braccio);
    scatola b{a.x0, a.x0 + m, a.y1 - m, a.y1, a.z0 - p, a.z0};
    if (lato == "die") {
        b.y0 = a.y0;
        b.y1 = a.y0 + m;
    } else if (lato == "des") {
        b.x0 = a.x1 - m;
        b.x1 = a.x1;
    }
    return b;
}

} // namespace

nomi_parti_cilindrico nomi_cilindrico(const std::string& n) {
    return {"base_" + n,    "pilastro_" + n, "braccio_" + n, "polso_p_" + n,
            "polso_r_" + n, "zeppa_" + n,    "pinza_1_" + n, "pinza_2_" + n};
}

bool posto_per_robot_cilindrico() {
    return posto_per_parti(6, 2, anche_tipo);
}

// The builders. The slots come from the robot's record, which a document may have filled: a slot
// outside its array is passed over rather than written.

void costruisci_base_cilindrico(int robot, int k, const std::string& nome_figlio, const std::string& nome,
                                const scelte& s) {
    if (!nel_campo(robot, max_robot) || !nel_campo(k, max_piastre)) return;
    piastra& pl = piastre[static_cast<std::size_t>(k)];
    // Where the robot was placed (the origin for a new one): the foot of the plate's axis.
    const punto piede = pl.get_punto_4();
    scrivi_base(pl, piede.get_x(), piede.get_y(), nome, nome_figlio, s);
    pl.set_nome("cilindrico");
    pl.set_valore_1(robot);
    if (!s.attuatori[asse_base].empty()) pl.set_descrizione_1(s.attuatori[asse_base]);
    pl.set_sensore_2("elettrico");
}

void costruisci_pilastro_cilindrico(int robot, int k, int madre, const std::string& nome_figlio,
                                    const std::string& nome, const scelte& s) {
    if (!nel_campo(robot, max_robot) || !nel_campo(k, max_cilindri_3d) || !nel_campo(madre, max_piastre))
        return;
    cilindro3D& c = parte(k);
    scrivi_pilastro(c, piastre[static_cast<std::size_t>(madre)], nome, nome_figlio);
    c.set_pinza("elettrico");
    if (!s.attuatori[asse_montante].empty()) c.set_faccia_base(s.attuatori[asse_montante]);
}

void costruisci_braccio_cilindrico(int robot, int k, int madre, const std::string& nome_figlio,
                                   const std::string& nome, const scelte& s) {
    if (!nel_campo(robot, max_robot) || !nel_campo(k, max_cilindri_3d) || !nel_campo(madre, max_cilindri_3d))
        return;
    // A length not typed is the one the record keeps, pixels as they stand.
    const double l = s.moduli_braccio ? modulo() * *s.moduli_braccio : record(robot).get_lunghezza_braccio();
    cilindro3D& c = parte(k);
    scrivi_braccio(c, parte(madre), l, nome, nome_figlio, s);
    c.set_pinza("elettrico");
    // A fixed arm has no stroke and no actuator.
    if (s.moduli_corsa_braccio) c.set_misura_1(modulo() * *s.moduli_corsa_braccio);
    if (!s.attuatori[asse_braccio].empty()) c.set_faccia_base(s.attuatori[asse_braccio]);
    if (!s.braccio_mobile) {
        c.set_misura_1(0);
        c.set_faccia_base("");
    }
}

void costruisci_polso_p_cilindrico(int robot, int k, int madre, const std::string& nome, const std::string&,
                                   const scelte& s) {
    if (!nel_campo(robot, max_robot) || !nel_campo(k, max_cilindri_3d) || !nel_campo(madre, max_cilindri_3d))
        return;
    const tag_braccio t = tag_braccio_di(s.lato_braccio);
    disponi_polso_fisso(parte(k), nome, scatola_polso(parte(madre), s.lato_braccio), t.vertice_polso,
                        t.faccia_polso);
    parte(madre).set_tabella_numeri(k, 0);
}

void costruisci_polso_r_cilindrico(int robot, int k, int madre, const std::string& nome_figlio,
                                   const std::string& nome, const std::string& nome_madre, const scelte& s) {
    if (!nel_campo(robot, max_robot)) return;
    costruisci_polso_rotante(k, madre, nome, nome_madre, nome_figlio, s.polso_mobile, s.polso_ora,
                             s.attuatori[asse_polso], false);
}

void costruisci_zeppa_cilindrico(int robot, int k, int madre, const std::string& nome_pinza_1,
                                 const std::string& nome_pinza_2, const std::string& nome, const scelte& s) {
    if (!nel_campo(robot, max_robot)) return;
    costruisci_zeppa(k, madre, nome, nome_pinza_1, nome_pinza_2, s.pinze_A);
}

void costruisci_pinza_1_cilindrico(int robot, int k, int madre, const std::string& nome, const scelte& s) {
    costruisci_pinza(robot, k, 1, madre, nome, s.pinze_A, riga_pinza_di(1, s.lato_braccio, s.pinze_A),
                     s.attuatori[asse_pinze]);
}

void costruisci_pinza_2_cilindrico(int robot, int k, int madre, const std::string& nome, const scelte& s) {
    costruisci_pinza(robot, k, 2, madre, nome, s.pinze_A, riga_pinza_di(2, s.lato_braccio, s.pinze_A),
                     s.attuatori[asse_pinze]);
}

namespace {

// Every part in the chain's order, in the slots the robot records, named after its stored name.
void catena_cilindrico(int robot, const scelte& s) {
    if (!nel_campo(robot, max_robot)) return;
    const ::robot& r = record(robot);
    const nomi_parti_cilindrico n = nomi_cilindrico(r.get_nome());
    costruisci_base_cilindrico(robot, r.get_parte_base(), n.pilastro, n.base, s);
    costruisci_pilastro_cilindrico(robot, r.get_parte_montante(), r.get_parte_base(), n.braccio, n.pilastro,
                                   s);
    costruisci_braccio_cilindrico(robot, r.get_parte_braccio(), r.get_parte_montante(), n.polso_p, n.braccio,
                                  s);
    costruisci_polso_p_cilindrico(robot, r.get_parte_polso_p(), r.get_parte_braccio(), n.polso_p, n.braccio,
                                  s);
    costruisci_polso_r_cilindrico(robot, r.get_parte_polso_r(), r.get_parte_polso_p(), n.zeppa, n.polso_r,
                                  n.polso_p, s);
    costruisci_zeppa_cilindrico(robot, r.get_parte_zeppa(), r.get_parte_polso_r(), n.pinza_1, n.pinza_2,
                                n.zeppa, s);
    costruisci_pinza_1_cilindrico(robot, r.get_parte_pinza_1(), r.get_parte_zeppa(), n.pinza_1, s);
    costruisci_pinza_2_cilindrico(robot, r.get_parte_pinza_2(), r.get_parte_zeppa(), n.pinza_2, s);
}

} // namespace

bool costruisci_robot_cilindrico(int robot, const scelte& s) {
    if (!nel_campo(robot, max_robot)) return false;
    ::robot& r = record(robot);
    const nomi_parti_cilindrico n = nomi_cilindrico(r.get_nome());
    // A slot for each part, in the chain's order; the new base stands at the origin.
    using R = ::robot;
    if (!prendi_parti(r, anche_tipo,
                      {{&R::set_parte_base, n.base, true},
                       {&R::set_parte_montante, n.pilastro},
                       {&R::set_parte_braccio, n.braccio},
                       {&R::set_parte_polso_p, n.polso_p},
                       {&R::set_parte_polso_r, n.polso_r, true},
                       {&R::set_parte_zeppa, n.zeppa},
                       {&R::set_parte_pinza_1, n.pinza_1},
                       {&R::set_parte_pinza_2, n.pinza_2}}))
        return false;
    catena_cilindrico(robot, s);
    return true;
}

void ricostruisci_robot_cilindrico(int robot, const scelte& s) {
    if (!nel_campo(robot, max_robot)) return;
    catena_cilindrico(robot, s);
    // Set down from the plate's centre in whole pixels, as the placement leaves it.
    const int base = record(robot).get_parte_base();
    if (!nel_campo(base, max_piastre)) return;
    const piastra& pl = piastre[static_cast<std::size_t>(base)];
    aggiorna_robot_cilindrico(robot, intero_troncato(pl.get_x()), intero_troncato(pl.get_y()));
}
