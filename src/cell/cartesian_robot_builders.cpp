#include <cstddef>

#include "cell/robot_builders.h"
#include "cell/robot_geometry.h"
#include "cell/robot_shared_parts.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

using scelte = scelte_robot_cartesiano;

bool nel_campo(int slot, int limite) {
    return slot >= 1 && slot < limite;
}

::robot& record(int r) {
    return elenco_robot[static_cast<std::size_t>(r)];
}

cilindro3D& parte(int k) {
    return cilindri_3d[static_cast<std::size_t>(k)];
}

double modulo() {
    return 7.0 * passo_griglia;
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

// The corner tags of the arm and the wrist by base axis and arm side.
struct tag_braccio {
    const char *faccia_braccio, *vertice_braccio, *faccia_polso, *vertice_polso;
};
tag_braccio tag_di(const scelte& s) {
    if (s.base_X)
        return s.braccio_ava_sin ? tag_braccio{"P2", "P6", "P5", "P2"} : tag_braccio{"P1", "P5", "P6", "P1"};
    return s.braccio_ava_sin ? tag_braccio{"P4", "P8", "P5", "P4"} : tag_braccio{"P1", "P5", "P8", "P1"};
}

// Where each jaw hangs: by gripper position, base axis and arm side.
riga_pinza riga_pinza_1(const scelte& s) {
    if (s.pinze_A) {
        if (s.base_X && s.braccio_ava_sin) return {13, false, false, "P5", "P2", "positivo"};
        if (s.base_X) return {14, false, true, "P6", "P1", "positivo"};
        return {13, false, false, "P5", "P1", "positivo"};
    }
    if (s.base_X && s.braccio_ava_sin) return {13, false, false, "P5", "P2", "negativo"};
    if (s.base_X) return {14, false, true, "P6", "P1", "positivo"};
    if (s.braccio_ava_sin) return {13, false, false, "P5", "P4", "negativo"};
    return {16, true, false, "P8", "P1", "negativo"};
}

riga_pinza riga_pinza_2(const scelte& s) {
    if (s.pinze_A) {
        if (s.base_X && !s.braccio_ava_sin) return {15, true, true, "P5", "P1", "negativo"};
        return {16, true, false, "P8", "P4", "negativo"};
    }
    if (s.base_X && s.braccio_ava_sin) return {15, true, true, "P5", "P1", "positivo"};
    if (s.base_X) return {16, true, false, "P8", "P4", "negativo"};
    return {15, true, true, "P5", "P3", "positivo"};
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

// Creation form.

int costruisci_base_f_cartesiano(int robot, const std::string& nome, const scelte& s, catena_cartesiano& k) {
    if (!nel_campo(robot, max_robot)) return 0;
    const int slot = parte_libera(false);
    if (slot == 0) return 0;
    const double m = modulo();
    const double lb = m * s.moduli_base.value_or(1);
    k.base_f = slot;
    record(robot).set_parte_base_f(slot);
    cilindro3D& c = nuova_parte(slot);
    c.set_asse(nome);
    c.set_tipo("cartesiano");
    c.set_valore_1(robot);
    scrivi_base_f(c, 0, 0, s.base_mobile ? lb : m, s);
    c.set_punto_riferimento(punto(0, 0, 0));
    c.set_misura_1(lb);
    return slot;
}

int costruisci_base_p_cartesiano(int robot, const std::string& nome, const std::string& nome_figlio,
                                 const scelte& s, catena_cartesiano& k) {
    if (!nel_campo(robot, max_robot) || !nel_campo(k.base_f, max_cilindri_3d)) return 0;
    const int slot = parte_libera(false);
    if (slot == 0) return 0;
    k.base_p = slot;
    record(robot).set_parte_base_p(slot);
    cilindro3D& c = nuova_parte(slot);
    scrivi_base_p(c, parte(k.base_f), nome_figlio, nome, s);
    c.set_pinza("elettrico");
    return slot;
}

int costruisci_montante_cartesiano(int robot, const std::string& nome, const std::string& nome_figlio,
                                   const scelte& s, catena_cartesiano& k) {
    if (!nel_campo(robot, max_robot) || !nel_campo(k.base_p, max_cilindri_3d)) return 0;
    const int slot = parte_libera(false);
    if (slot == 0) return 0;
    k.montante = slot;
    record(robot).set_parte_montante(slot);
    cilindro3D& c = nuova_parte(slot);
    scrivi_montante(c, parte(k.base_p), nome_figlio, nome, s);
    // The column rises one module; its drive and stroke never change afterwards.
    c.set_azionamento("presente");
    c.set_misura_1(modulo());
    c.set_comando("P1_P5");
    c.set_stato_stelo("positivo");
    c.set_pinza("elettrico");
    return slot;
}

int costruisci_braccio_cartesiano(int robot, const std::string& nome, const std::string& nome_figlio,
                                  const scelte& s, catena_cartesiano& k) {
    if (!nel_campo(robot, max_robot) || !nel_campo(k.montante, max_cilindri_3d)) return 0;
    const int slot = parte_libera(false);
    if (slot == 0) return 0;
    k.braccio = slot;
    record(robot).set_parte_braccio(slot);
    cilindro3D& c = nuova_parte(slot);
    scrivi_braccio(c, parte(k.montante), modulo() * s.moduli_braccio.value_or(3), nome_figlio, nome, s);
    c.set_azionamento("presente");
    c.set_pinza("elettrico");
    return slot;
}

int costruisci_polso_p_cartesiano(int robot, const std::string& nome, const scelte& s, catena_cartesiano& k) {
    if (!nel_campo(robot, max_robot) || !nel_campo(k.braccio, max_cilindri_3d)) return 0;
    const tag_braccio t = tag_di(s);
    k.polso_p = costruisci_polso_fisso(robot, nome, scatola_polso(parte(k.braccio), s), t.vertice_polso,
                                       t.faccia_polso, false);
    return k.polso_p;
}

int costruisci_polso_r_cartesiano(int robot, const std::string& nome, const std::string& nome_madre,
                                  const std::string& nome_figlio, const scelte& s, catena_cartesiano& k) {
    const int slot = costruisci_polso_rotante(robot, nome, nome_madre, nome_figlio, k.polso_p, s.polso_mobile,
                                              s.polso_ora, s.attuatori[asse_polso], true);
    k.polso_r = slot;
    return slot;
}

int costruisci_zepp_cartesiano(int robot, const std::string& nome, const std::string& nome_figlio,
                               const std::string& nome_figlio_2, const scelte& s, catena_cartesiano& k) {
    k.zeppa = costruisci_zeppa(robot, nome, nome_figlio, nome_figlio_2, k.polso_r, s.pinze_A, false);
    return k.zeppa;
}

int costruisci_pinza_1_cartesiano(int robot, const std::string& nome, const scelte& s,
                                  const catena_cartesiano& k) {
    return costruisci_pinza(robot, 1, nome, k.zeppa, s.pinze_A, riga_pinza_1(s), s.attuatori[asse_pinze],
                            false);
}

int costruisci_pinza_2_cartesiano(int robot, const std::string& nome, const scelte& s,
                                  const catena_cartesiano& k) {
    return costruisci_pinza(robot, 2, nome, k.zeppa, s.pinze_A, riga_pinza_2(s), s.attuatori[asse_pinze],
                            false);
}

bool costruisci_robot_cartesiano(int robot, const scelte& s) {
    if (!nel_campo(robot, max_robot)) return false;
    const nomi_parti_cartesiano n = nomi_cartesiano(record(robot).get_nome());
    catena_cartesiano k;
    return costruisci_base_f_cartesiano(robot, n.base_f, s, k) != 0 &&
           costruisci_base_p_cartesiano(robot, n.base_p, n.montante, s, k) != 0 &&
           costruisci_montante_cartesiano(robot, n.montante, n.braccio, s, k) != 0 &&
           costruisci_braccio_cartesiano(robot, n.braccio, n.polso_p, s, k) != 0 &&
           costruisci_polso_p_cartesiano(robot, n.polso_p, s, k) != 0 &&
           costruisci_polso_r_cartesiano(robot, n.polso_r, n.polso_p, n.zepp, s, k) != 0 &&
           costruisci_zepp_cartesiano(robot, n.zepp, n.pinza_1, n.pinza_2, s, k) != 0 &&
           costruisci_pinza_1_cartesiano(robot, n.pinza_1, s, k) != 0 &&
           costruisci_pinza_2_cartesiano(robot, n.pinza_2, s, k) != 0;
}

// Edit form. The slots come from the robot's record, which a document filled: a slot outside its
// array is passed over rather than written.

void costruisci_base_f_cartesiano(int robot, int k, const std::string& nome, const scelte& s) {
    if (!nel_campo(robot, max_robot) || !nel_campo(k, max_cilindri_3d)) return;
    ::robot& r = record(robot);
    const double m = modulo();
    // A length not typed is the one the record keeps, pixels as they stand.
    const double lb = s.moduli_base ? m * *s.moduli_base : r.get_corsa_base();
    cilindro3D& c = parte(k);
    // The anchor corner where the robot was placed: whole pixels, on the floor.
    const punto rif = c.get_punto_riferimento();
    scrivi_base_f(c, intero_troncato(rif.get_x()), intero_troncato(rif.get_y()), lb, s);
    c.set_punto_riferimento(rif);
    // The carriage, one module long, travels the base's length less its own.
    if (s.moduli_base) c.set_misura_1(m * (*s.moduli_base - 1));
    if (!s.base_mobile) c.set_misura_1(0);
    // A renamed robot's base follows the name, or a later robot of the old name would share it.
    c.set_asse(nome);
    r.set_selezionato(0);
}

void costruisci_base_p_cartesiano(int robot, int k, int madre, const std::string& nome_figlio,
                                  const std::string& nome, const scelte& s) {
    if (!nel_campo(robot, max_robot) || !nel_campo(k, max_cilindri_3d) || !nel_campo(madre, max_cilindri_3d))
        return;
    scrivi_base_p(parte(k), parte(madre), nome_figlio, nome, s);
}

void costruisci_montante_cartesiano(int robot, int k, int madre, const std::string& nome_figlio,
                                    const std::string& nome, const scelte& s) {
    if (!nel_campo(robot, max_robot) || !nel_campo(k, max_cilindri_3d) || !nel_campo(madre, max_cilindri_3d))
        return;
    scrivi_montante(parte(k), parte(madre), nome_figlio, nome, s);
}

void costruisci_braccio_cartesiano(int robot, int k, int madre, const std::string& nome_figlio,
                                   const std::string& nome, const scelte& s) {
    if (!nel_campo(robot, max_robot) || !nel_campo(k, max_cilindri_3d) || !nel_campo(madre, max_cilindri_3d))
        return;
    const double lunghezza =
        s.moduli_braccio ? modulo() * *s.moduli_braccio : record(robot).get_lunghezza_braccio();
    scrivi_braccio(parte(k), parte(madre), lunghezza, nome_figlio, nome, s);
}

void costruisci_polso_p_cartesiano(int robot, int k, int madre, const std::string& nome, const scelte& s) {
    if (!nel_campo(robot, max_robot) || !nel_campo(k, max_cilindri_3d) || !nel_campo(madre, max_cilindri_3d))
        return;
    record(robot).set_parte_polso_p(k);
    const tag_braccio t = tag_di(s);
    disponi_polso_fisso(parte(k), nome, scatola_polso(parte(madre), s), t.vertice_polso, t.faccia_polso);
}

void costruisci_polso_r_cartesiano(int robot, int k, int madre, const std::string& nome_madre,
                                   const std::string& nome_figlio, const std::string& nome, const scelte& s) {
    if (!nel_campo(robot, max_robot) || !nel_campo(k, max_piastre) || !nel_campo(madre, max_cilindri_3d))
        return;
    disponi_polso_rotante(piastre[static_cast<std::size_t>(k)], parte(madre), nome, nome_madre, nome_figlio,
                          s.polso_mobile, s.polso_ora, s.attuatori[asse_polso], true);
}

void costruisci_zepp_cartesiano(int robot, int k, int madre, const std::string& nome_pinza_1,
                                const std::string& nome_pinza_2, const std::string& nome, const scelte& s) {
    if (!nel_campo(robot, max_robot) || !nel_campo(k, max_cilindri_3d) || !nel_campo(madre, max_piastre))
        return;
    disponi_zeppa(parte(k), nome, nome_pinza_1, nome_pinza_2, piastre[static_cast<std::size_t>(madre)],
                  s.pinze_A);
}

void costruisci_pinza_1_cartesiano(int robot, int k, int madre, const std::string& nome, const scelte& s) {
    ridisponi_pinza(robot, k, madre, nome, s.pinze_A, riga_pinza_1(s), s.attuatori[asse_pinze]);
}

void costruisci_pinza_2_cartesiano(int robot, int k, int madre, const std::string& nome, const scelte& s) {
    ridisponi_pinza(robot, k, madre, nome, s.pinze_A, riga_pinza_2(s), s.attuatori[asse_pinze]);
}

void ricostruisci_robot_cartesiano(int robot, const scelte& s) {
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
