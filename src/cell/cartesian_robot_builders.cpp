#include <cstddef>

#include "cell/robot_builders.h"
#include "cell/robot_geometry.h"
#include "cell/robot_shared_parts.h"
#include "cell/robot_updaters.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

using scelte = scelte_robot_cartesiano;

using namespace parti_robot;

// The side the arm points to: along Y with the base along X, along X with the base along Y.
std::string lato_braccio(const scelte& s) {
    if (s.base_X) return s.braccio_ava_sin ? "dav" : "die";
    return s.braccio_ava_sin ? "sin" : "des";
}

// The layout both forms share: where each part lies on the part under it.

// The fixed base on the floor from its anchor corner (least x, greatest y): `lunghezza` along the
// base's axis, one module across it, 5 grid steps high.
scatola scatola_base_f(double x0, double y1, double lunghezza, const scelte& s) {
    const double m = modulo();
    const double a = s.base_X ? lunghezza : m, b = s.base_X ? m : lunghezza;
    return {x0, x0 + a, y1 - b, y1, 0, 5.0 * passo_griglia};
}

// The carriage stands on the base, the column on the carriage, over the same square: at the
// base's start (left/ahead) or at its far end.
scatola sul_lato_montante(const cilindro3D& madre, const scelte& s, double altezza) {
    const double m = modulo();
    if (s.monte_sin_dav) {
        const punto r = angolo(madre, 1);
        return {r.get_x(), r.get_x() + m, r.get_y() - m, r.get_y(), r.get_z(), r.get_z() + altezza};
    }
    if (!s.base_X) {
        const punto r = angolo(madre, 3);
        return {r.get_x() - m, r.get_x(), r.get_y(), r.get_y() + m, r.get_z(), r.get_z() + altezza};
    }
    const punto r = angolo(madre, 4);
    return {r.get_x() - m, r.get_x(), r.get_y() - m, r.get_y(), r.get_z(), r.get_z() + altezza};
}

// The arm lies on the column's top and reaches `lunghezza` away from it, across the base's axis.
scatola scatola_braccio(const cilindro3D& madre, const scelte& s, double lunghezza) {
    const double m = modulo();
    const double ax = s.base_X ? m : lunghezza, ay = s.base_X ? lunghezza : m;
    if (s.base_X && s.braccio_ava_sin) {
        const punto r = angolo(madre, 2);
        return {r.get_x(), r.get_x() + ax, r.get_y(), r.get_y() + ay, r.get_z(), r.get_z() + m};
    }
    if (!s.braccio_ava_sin) {
        const punto r = angolo(madre, 1);
        return {r.get_x(), r.get_x() + ax, r.get_y() - ay, r.get_y(), r.get_z(), r.get_z() + m};
    }
    const punto r = angolo(madre, 4);
    return {r.get_x() - ax, r.get_x(), r.get_y() - ay, r.get_y(), r.get_z(), r.get_z() + m};
}

// The wrist hangs under the arm's far end.
scatola scatola_polso(const cilindro3D& braccio, const scelte& s) {
    const double p = passo_griglia, m = 7 * p;
    if (s.base_X && !s.braccio_ava_sin) {
        const punto r = angolo(braccio, 6);
        return {r.get_x(), r.get_x() + m, r.get_y(), r.get_y() + m, r.get_z() - p, r.get_z()};
    }
    if (!s.base_X && !s.braccio_ava_sin) {
        const punto r = angolo(braccio, 8);
        return {r.get_x() - m, r.get_x(), r.get_y() - m, r.get_y(), r.get_z() - p, r.get_z()};
    }
    const punto r = angolo(braccio, 5);
    return {r.get_x(), r.get_x() + m, r.get_y() - m, r.get_y(), r.get_z() - p, r.get_z()};
}

tag_braccio tag_di(const scelte& s) {
    return tag_braccio_di(lato_braccio(s));
}

riga_pinza riga_pinza_1(const scelte& s) {
    riga_pinza r = riga_pinza_di(1, lato_braccio(s), s.pinze_A);
    if (s.pinze_A && !s.base_X) r.vertice_1 = "P1";
    return r;
}

riga_pinza riga_pinza_2(const scelte& s) {
    return riga_pinza_di(2, lato_braccio(s), s.pinze_A);
}

// An axis' actuator: a name given replaces the part's, a fixed axis has none.
void metti_attuatore(cilindro3D& c, const std::string& attuatore, bool mobile) {
    if (!attuatore.empty()) c.set_faccia_base(attuatore);
    if (!mobile) c.set_faccia_base("");
}

// What both forms write into each part, given its box.

void scrivi_base_f(cilindro3D& c, double x0, double y1, double lunghezza, const scelte& s) {
    const double m = modulo();
    metti_scatola(c, scatola_base_f(x0, y1, lunghezza, s));
    c.set_posizione(s.base_X ? lunghezza : m, s.base_X ? m : lunghezza, 5.0 * passo_griglia);
    c.set_azionamento("presente");
    c.set_comando(s.base_X ? "P1_P4" : "P1_P2");
    primo_descrittore(c, "5678", "P5");
}

void scrivi_base_p(cilindro3D& c, const cilindro3D& base, const std::string& nome_figlio,
                   const std::string& nome, const scelte& s) {
    const double p = passo_griglia, m = 7 * p;
    c.set_asse(nome);
    c.set_tabella_testi_1(nome_figlio, 0);
    metti_scatola(c, sul_lato_montante(base, s, p));
    c.set_posizione(m, m, p);
    metti_attuatore(c, s.attuatori[asse_base], s.base_mobile);
    c.set_azionamento("assente");
    // The base's length less the carriage's own.
    if (s.moduli_base) c.set_misura_1(m * (*s.moduli_base - 1));
    c.set_comando(s.base_X ? "P1_P4" : "P1_P2");
    const bool positivo = s.base_X ? s.monte_sin_dav : !s.monte_sin_dav;
    c.set_stato_stelo(positivo ? "positivo" : "negativo");
    primo_descrittore(c, "5678", "P5");
    secondo_descrittore(c, "1234", "P1");
}

void scrivi_montante(cilindro3D& c, const cilindro3D& carrello, const std::string& nome_figlio,
                     const std::string& nome, const scelte& s) {
    const double p = passo_griglia, m = 7 * p;
    c.set_asse(nome);
    c.set_tabella_testi_1(nome_figlio, 0);
    metti_scatola(c, sul_lato_montante(carrello, s, 10 * p));
    c.set_posizione(m, m, 10 * p);
    metti_attuatore(c, s.attuatori[asse_montante], true);
    primo_descrittore(c, "5678", "P5");
    secondo_descrittore(c, "1234", "P1");
}

void scrivi_braccio(cilindro3D& c, const cilindro3D& montante, double lunghezza,
                    const std::string& nome_figlio, const std::string& nome, const scelte& s) {
    const double m = modulo();
    c.set_asse(nome);
    c.set_tabella_testi_1(nome_figlio, 0);
    metti_scatola(c, scatola_braccio(montante, s, lunghezza));
    c.set_posizione(s.base_X ? m : lunghezza, s.base_X ? lunghezza : m, m);
    metti_attuatore(c, s.attuatori[asse_braccio], s.braccio_mobile);
    if (s.moduli_corsa_braccio) c.set_misura_1(m * *s.moduli_corsa_braccio);
    c.set_comando(s.base_X ? "P1_P2" : "P1_P4");
    const bool positivo = s.base_X ? s.braccio_ava_sin : !s.braccio_ava_sin;
    c.set_stato_stelo(positivo ? "positivo" : "negativo");
    const tag_braccio t = tag_di(s);
    primo_descrittore(c, "5678", t.vertice_braccio);
    secondo_descrittore(c, "1234", t.faccia_braccio);
}

} // namespace

nomi_parti_cartesiano nomi_cartesiano(const std::string& n) {
    return {n + "_base_f",  n + "_base_p", n + "_montante", n + "_braccio", n + "_polso_p",
            n + "_polso_r", n + "_zepp",   n + "_pinza_1",  n + "_pinza_2"};
}

bool posto_per_robot_cartesiano() {
    return posto_per_parti(8, 1, false);
}

// The builders. The slots come from the robot's record, which a document may have filled: a slot
// outside its array is passed over rather than written.

void costruisci_base_f_cartesiano(int robot, int k, const std::string& nome, const scelte& s) {
    if (!nel_campo(robot, max_robot) || !nel_campo(k, max_cilindri_3d)) return;
    const double m = modulo();
    // A length not typed is the one the record keeps, pixels as they stand.
    const double lb = s.moduli_base ? m * *s.moduli_base : record(robot).get_corsa_base();
    cilindro3D& c = parte(k);
    // The anchor corner where the robot was placed (the origin for a new one): whole pixels, on
    // the floor.
    const punto rif = c.get_punto_riferimento();
    // A renamed robot's base follows the name, or a later robot of the old name would share it.
    c.set_asse(nome);
    c.set_tipo("cartesiano");
    c.set_valore_1(robot);
    scrivi_base_f(c, intero_troncato(rif.get_x()), intero_troncato(rif.get_y()), lb, s);
    c.set_punto_riferimento(rif);
    c.set_misura_1(lb);
}

void costruisci_base_p_cartesiano(int robot, int k, int madre, const std::string& nome_figlio,
                                  const std::string& nome, const scelte& s) {
    if (!nel_campo(robot, max_robot) || !nel_campo(k, max_cilindri_3d) || !nel_campo(madre, max_cilindri_3d))
        return;
    cilindro3D& c = parte(k);
    scrivi_base_p(c, parte(madre), nome_figlio, nome, s);
    c.set_pinza("elettrico");
}

void costruisci_montante_cartesiano(int robot, int k, int madre, const std::string& nome_figlio,
                                    const std::string& nome, const scelte& s) {
    if (!nel_campo(robot, max_robot) || !nel_campo(k, max_cilindri_3d) || !nel_campo(madre, max_cilindri_3d))
        return;
    cilindro3D& c = parte(k);
    scrivi_montante(c, parte(madre), nome_figlio, nome, s);
    // The column rises one module.
    c.set_azionamento("presente");
    c.set_misura_1(modulo());
    c.set_comando("P1_P5");
    c.set_stato_stelo("positivo");
    c.set_pinza("elettrico");
}

void costruisci_braccio_cartesiano(int robot, int k, int madre, const std::string& nome_figlio,
                                   const std::string& nome, const scelte& s) {
    if (!nel_campo(robot, max_robot) || !nel_campo(k, max_cilindri_3d) || !nel_campo(madre, max_cilindri_3d))
        return;
    const double lunghezza =
        s.moduli_braccio ? modulo() * *s.moduli_braccio : record(robot).get_lunghezza_braccio();
    cilindro3D& c = parte(k);
    scrivi_braccio(c, parte(madre), lunghezza, nome_figlio, nome, s);
    if (!s.braccio_mobile) c.set_misura_1(0);
    c.set_azionamento("presente");
    c.set_pinza("elettrico");
}

void costruisci_polso_p_cartesiano(int robot, int k, int madre, const std::string& nome, const scelte& s) {
    if (!nel_campo(robot, max_robot) || !nel_campo(k, max_cilindri_3d) || !nel_campo(madre, max_cilindri_3d))
        return;
    const tag_braccio t = tag_di(s);
    disponi_polso_fisso(parte(k), nome, scatola_polso(parte(madre), s), t.vertice_polso, t.faccia_polso);
}

void costruisci_polso_r_cartesiano(int robot, int k, int madre, const std::string& nome_madre,
                                   const std::string& nome_figlio, const std::string& nome, const scelte& s) {
    if (!nel_campo(robot, max_robot)) return;
    costruisci_polso_rotante(k, madre, nome, nome_madre, nome_figlio, s.polso_mobile, s.polso_ora,
                             s.attuatori[asse_polso], true);
}

void costruisci_zepp_cartesiano(int robot, int k, int madre, const std::string& nome_pinza_1,
                                const std::string& nome_pinza_2, const std::string& nome, const scelte& s) {
    if (!nel_campo(robot, max_robot)) return;
    costruisci_zeppa(k, madre, nome, nome_pinza_1, nome_pinza_2, s.pinze_A);
}

void costruisci_pinza_1_cartesiano(int robot, int k, int madre, const std::string& nome, const scelte& s) {
    costruisci_pinza(robot, k, 1, madre, nome, s.pinze_A, riga_pinza_1(s), s.attuatori[asse_pinze]);
}

void costruisci_pinza_2_cartesiano(int robot, int k, int madre, const std::string& nome, const scelte& s) {
    costruisci_pinza(robot, k, 2, madre, nome, s.pinze_A, riga_pinza_2(s), s.attuatori[asse_pinze]);
}

namespace {

// Every part in the chain's order, in the slots the robot records, named after its stored name.
void catena_cartesiano(int robot, const scelte& s) {
    if (!nel_campo(robot, max_robot)) return;
    const ::robot& r = record(robot);
    const nomi_parti_cartesiano n = nomi_cartesiano(r.get_nome());
    costruisci_base_f_cartesiano(robot, r.get_parte_base_f(), n.base_f, s);
    costruisci_base_p_cartesiano(robot, r.get_parte_base_p(), r.get_parte_base_f(), n.montante, n.base_p, s);
    costruisci_montante_cartesiano(robot, r.get_parte_montante(), r.get_parte_base_p(), n.braccio, n.montante,
                                   s);
    costruisci_braccio_cartesiano(robot, r.get_parte_braccio(), r.get_parte_montante(), n.polso_p, n.braccio,
                                  s);
    costruisci_polso_p_cartesiano(robot, r.get_parte_polso_p(), r.get_parte_braccio(), n.polso_p, s);
    costruisci_polso_r_cartesiano(robot, r.get_parte_polso_r(), r.get_parte_polso_p(), n.polso_p, n.zepp,
                                  n.polso_r, s);
    costruisci_zepp_cartesiano(robot, r.get_parte_zeppa(), r.get_parte_polso_r(), n.pinza_1, n.pinza_2,
                               n.zepp, s);
    costruisci_pinza_1_cartesiano(robot, r.get_parte_pinza_1(), r.get_parte_zeppa(), n.pinza_1, s);
    costruisci_pinza_2_cartesiano(robot, r.get_parte_pinza_2(), r.get_parte_zeppa(), n.pinza_2, s);
}

} // namespace

bool costruisci_robot_cartesiano(int robot, const scelte& s) {
    if (!nel_campo(robot, max_robot)) return false;
    ::robot& r = record(robot);
    const nomi_parti_cartesiano n = nomi_cartesiano(r.get_nome());
    // A slot for each part, in the chain's order; the new base stands at the origin.
    using R = ::robot;
    if (!prendi_parti(r, false,
                      {{&R::set_parte_base_f, n.base_f},
                       {&R::set_parte_base_p, n.base_p},
                       {&R::set_parte_montante, n.montante},
                       {&R::set_parte_braccio, n.braccio},
                       {&R::set_parte_polso_p, n.polso_p},
                       {&R::set_parte_polso_r, n.polso_r, true},
                       {&R::set_parte_zeppa, n.zepp},
                       {&R::set_parte_pinza_1, n.pinza_1},
                       {&R::set_parte_pinza_2, n.pinza_2}}))
        return false;
    catena_cartesiano(robot, s);
    return true;
}

void ricostruisci_robot_cartesiano(int robot, const scelte& s) {
    if (!nel_campo(robot, max_robot)) return;
    catena_cartesiano(robot, s);
    // Set down at its anchor corner, as the placement leaves it.
    aggiorna_robot_cartesiano(robot, 0, 0, 1);
}
