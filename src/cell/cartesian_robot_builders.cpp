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

const cilindro3D& parte(int k) {
    return cilindri_3d[static_cast<std::size_t>(k)];
}

// The carriage stands on the base, the column on the carriage, over the same square: at the
// base's start (left/ahead) or at its far end.
scatola sul_lato_montante(const cilindro3D& madre, const scelte& s, double altezza) {
    const double m = 7.0 * passo_griglia;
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

} // namespace

nomi_parti_cartesiano nomi_cartesiano(const std::string& n) {
    return {n + "_base_f",  n + "_base_p", n + "_montante", n + "_braccio", n + "_polso_p",
            n + "_polso_r", n + "_zepp",   n + "_pinza_1",  n + "_pinza_2"};
}

bool posto_per_robot_cartesiano() {
    return posto_per_parti(8, 1, false);
}

int costruisci_base_f_cartesiano(int robot, const std::string& nome, const scelte& s, catena_cartesiano& k) {
    if (!nel_campo(robot, max_robot)) return 0;
    const int slot = parte_libera(false);
    if (slot == 0) return 0;
    const double p = passo_griglia, m = 7 * p;
    const double lb = m * s.moduli_base;
    double a = m, b = m;
    if (s.base_mobile) (s.base_X ? a : b) = lb;
    k.base_f = slot;
    record(robot).set_parte_base_f(slot);
    cilindro3D& c = nuova_parte(slot);
    c.set_asse(nome);
    c.set_tipo("cartesiano");
    c.set_valore_1(robot);
    metti_scatola(c, {0, a, -b, 0, 0, 5 * p});
    c.set_posizione(a, b, 5 * p);
    c.set_punto_riferimento(punto(0, 0, 0));
    c.set_azionamento("presente");
    c.set_misura_1(lb);
    c.set_comando(s.base_X ? "P1_P4" : "P1_P2");
    primo_descrittore(c, "5678", "P5");
    return slot;
}

int costruisci_base_p_cartesiano(int robot, const std::string& nome, const std::string& nome_figlio,
                                 const scelte& s, catena_cartesiano& k) {
    if (!nel_campo(robot, max_robot) || !nel_campo(k.base_f, max_cilindri_3d)) return 0;
    const int slot = parte_libera(false);
    if (slot == 0) return 0;
    const int p = passo_griglia;
    const scatola b = sul_lato_montante(parte(k.base_f), s, p);
    k.base_p = slot;
    record(robot).set_parte_base_p(slot);
    cilindro3D& c = nuova_parte(slot);
    c.set_asse(nome);
    c.set_tabella_testi_1(nome_figlio, 0);
    metti_scatola(c, b);
    c.set_posizione(7 * p, 7 * p, p);
    if (!s.attuatori[asse_base].empty()) c.set_faccia_base(s.attuatori[asse_base]);
    if (!s.base_mobile) c.set_faccia_base("");
    c.set_azionamento("assente");
    c.set_misura_1(7 * p * (s.moduli_base - 1)); // the base's length less the carriage's own
    c.set_comando(s.base_X ? "P1_P4" : "P1_P2");
    const bool positivo = s.base_X ? s.monte_sin_dav : !s.monte_sin_dav;
    c.set_stato_stelo(positivo ? "positivo" : "negativo");
    c.set_pinza("elettrico");
    primo_descrittore(c, "5678", "P5");
    secondo_descrittore(c, "1234", "P1");
    return slot;
}

int costruisci_montante_cartesiano(int robot, const std::string& nome, const std::string& nome_figlio,
                                   const scelte& s, catena_cartesiano& k) {
    if (!nel_campo(robot, max_robot) || !nel_campo(k.base_p, max_cilindri_3d)) return 0;
    const int slot = parte_libera(false);
    if (slot == 0) return 0;
    const double p = passo_griglia, m = 7 * p;
    const scatola b = sul_lato_montante(parte(k.base_p), s, 10 * p);
    k.montante = slot;
    record(robot).set_parte_montante(slot);
    cilindro3D& c = nuova_parte(slot);
    c.set_asse(nome);
    c.set_tabella_testi_1(nome_figlio, 0);
    metti_scatola(c, b);
    c.set_posizione(m, m, 10 * p);
    if (!s.attuatori[asse_montante].empty()) c.set_faccia_base(s.attuatori[asse_montante]);
    c.set_azionamento("presente");
    c.set_misura_1(m);
    c.set_comando("P1_P5");
    c.set_stato_stelo("positivo");
    c.set_pinza("elettrico");
    primo_descrittore(c, "5678", "P5");
    secondo_descrittore(c, "1234", "P1");
    return slot;
}

int costruisci_braccio_cartesiano(int robot, const std::string& nome, const std::string& nome_figlio,
                                  const scelte& s, catena_cartesiano& k) {
    if (!nel_campo(robot, max_robot) || !nel_campo(k.montante, max_cilindri_3d)) return 0;
    const int slot = parte_libera(false);
    if (slot == 0) return 0;
    const double p = passo_griglia, m = 7 * p;
    const double la = m * s.moduli_braccio;
    // The arm reaches across the base's axis.
    const double ax = s.base_X ? m : la, ay = s.base_X ? la : m;
    const cilindro3D& madre = parte(k.montante);
    scatola b;
    if (s.base_X && s.braccio_ava_sin) {
        const punto r = angolo(madre, 2);
        b = {r.get_x(), r.get_x() + ax, r.get_y(), r.get_y() + ay, r.get_z(), r.get_z() + m};
    } else if (!s.braccio_ava_sin) {
        const punto r = angolo(madre, 1);
        b = {r.get_x(), r.get_x() + ax, r.get_y() - ay, r.get_y(), r.get_z(), r.get_z() + m};
    } else {
        const punto r = angolo(madre, 4);
        b = {r.get_x() - ax, r.get_x(), r.get_y() - ay, r.get_y(), r.get_z(), r.get_z() + m};
    }
    k.braccio = slot;
    record(robot).set_parte_braccio(slot);
    cilindro3D& c = nuova_parte(slot);
    c.set_asse(nome);
    c.set_tabella_testi_1(nome_figlio, 0);
    metti_scatola(c, b);
    c.set_posizione(ax, ay, m);
    if (!s.attuatori[asse_braccio].empty()) c.set_faccia_base(s.attuatori[asse_braccio]);
    if (!s.braccio_mobile) c.set_faccia_base("");
    c.set_azionamento("presente");
    c.set_misura_1(m * s.moduli_corsa_braccio);
    c.set_comando(s.base_X ? "P1_P2" : "P1_P4");
    const bool positivo = s.base_X ? s.braccio_ava_sin : !s.braccio_ava_sin;
    c.set_stato_stelo(positivo ? "positivo" : "negativo");
    c.set_pinza("elettrico");
    const tag_braccio t = tag_di(s);
    primo_descrittore(c, "5678", t.vertice_braccio);
    secondo_descrittore(c, "1234", t.faccia_braccio);
    return slot;
}

int costruisci_polso_p_cartesiano(int robot, const std::string& nome, const scelte& s, catena_cartesiano& k) {
    if (!nel_campo(robot, max_robot) || !nel_campo(k.braccio, max_cilindri_3d)) return 0;
    const double p = passo_griglia, m = 7 * p;
    // Under the arm's far end.
    const cilindro3D& madre = parte(k.braccio);
    scatola b;
    if (s.base_X && !s.braccio_ava_sin) {
        const punto r = angolo(madre, 6);
        b = {r.get_x(), r.get_x() + m, r.get_y(), r.get_y() + m, r.get_z() - p, r.get_z()};
    } else if (!s.base_X && !s.braccio_ava_sin) {
        const punto r = angolo(madre, 8);
        b = {r.get_x() - m, r.get_x(), r.get_y() - m, r.get_y(), r.get_z() - p, r.get_z()};
    } else {
        const punto r = angolo(madre, 5);
        b = {r.get_x(), r.get_x() + m, r.get_y() - m, r.get_y(), r.get_z() - p, r.get_z()};
    }
    const tag_braccio t = tag_di(s);
    k.polso_p = costruisci_polso_fisso(robot, nome, b, t.vertice_polso, t.faccia_polso, false);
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
