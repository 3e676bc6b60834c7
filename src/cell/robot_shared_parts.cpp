/*
 * Lays out the parts both robot kinds share: jaws hung from the wedge's vertices, the rotating
 * wrist plate under its wrist, a fixed wrist and the wedge under the plate, and takes free slots
 * for a new robot's parts. A table by arm side gives, per jaw and gripper, the wedge vertex,
 * direction and tags. Each costruisci_* checks its slots, then a disponi_* writes the fields. The
 * wedge reads the plate's position and each jaw a wedge vertex, so plate, wedge and jaws must be
 * laid in that order.
 */
#include "cell/robot_shared_parts.h"

#include <cstddef>
#include <iterator>

#include "model/store.h"
#include "sheet/globals.h"

namespace parti_robot {

// Slot 0 means none, so valid slots run from 1 to limite - 1.
bool nel_campo(int slot, int limite) {
    return slot >= 1 && slot < limite;
}

::robot& record(int r) {
    return elenco_robot[static_cast<std::size_t>(r)];
}

cilindro3D& parte(int k) {
    return cilindri_3d[static_cast<std::size_t>(k)];
}

// A module is seven grid steps: step 10 gives 70 pixels.
double modulo() {
    return 7.0 * passo_griglia;
}

} // namespace parti_robot

namespace {

// One side of the arm: its tags and the rows of jaw 1 and jaw 2 with gripper A and B.
struct righe_lato {
    const char* lato;
    tag_braccio tag;
    riga_pinza pinza_1_A, pinza_1_B, pinza_2_A, pinza_2_B;
};

// The last row serves any other side, as "des".
constexpr righe_lato righe_lati[] = {
    {"dav",
     {"P2", "P6", "P5", "P2"},
     {13, false, false, "P5", "P2", "positivo"},
     {13, false, false, "P5", "P2", "negativo"},
     {16, true, false, "P8", "P4", "negativo"},
     {15, true, true, "P5", "P1", "positivo"}},
    {"die",
     {"P1", "P5", "P6", "P1"},
     {14, false, true, "P6", "P1", "positivo"},
     {14, false, true, "P6", "P1", "positivo"},
     {15, true, true, "P5", "P1", "negativo"},
     {16, true, false, "P8", "P4", "negativo"}},
    {"sin",
     {"P4", "P8", "P5", "P4"},
     {13, false, false, "P5", "P4", "positivo"},
     {13, false, false, "P5", "P4", "negativo"},
     {16, true, false, "P8", "P4", "negativo"},
     {15, true, true, "P5", "P3", "positivo"}},
    {"des",
     {"P1", "P5", "P8", "P1"},
     {13, false, false, "P5", "P1", "positivo"},
     {16, true, false, "P8", "P1", "negativo"},
     {16, true, false, "P8", "P4", "negativo"},
     {15, true, true, "P5", "P3", "positivo"}},
};

// Exact tag match; an unknown tag such as "up" gets the last row, "des".
const righe_lato& righe_di(const std::string& lato) {
    for (const righe_lato& r : righe_lati)
        if (lato == r.lato) return r;
    return righe_lati[std::size(righe_lati) - 1];
}

} // namespace

tag_braccio tag_braccio_di(const std::string& lato) {
    return righe_di(lato).tag;
}

// Any numero but 1 is read as jaw 2.
riga_pinza riga_pinza_di(int numero, const std::string& lato, bool pinze_A) {
    const righe_lato& r = righe_di(lato);
    if (numero == 1) return pinze_A ? r.pinza_1_A : r.pinza_1_B;
    return pinze_A ? r.pinza_2_A : r.pinza_2_B;
}

void disponi_pinza(cilindro3D& c, const std::string& nome, const cilindro3D& zeppa, bool pinze_A,
                   const riga_pinza& riga, const std::string& attuatore) {
    const double p = passo_griglia;
    // Gripper A gives a jaw 1 step along x and 4 along y, gripper B the reverse; both 4 steps
    // high.
    const double l = pinze_A ? p : 4 * p, d = pinze_A ? 4 * p : p, h = 4 * p;
    const punto a = zeppa.get_vertice(riga.vertice);
    const double x = a.get_x(), y = a.get_y(), z = a.get_z();
    scatola b;
    // The jaw hangs down from the wedge vertex on the side the row's flags choose. Example, step
    // 10, gripper A, vertex (100, 50, 30), x_verso_meno true, y_verso_piu false: x 90 to 100, y 10
    // to 50, z -10 to 30.
    b.x0 = riga.x_verso_meno ? x - l : x;
    b.x1 = b.x0 + l;
    b.y0 = riga.y_verso_piu ? y : y - d;
    b.y1 = b.y0 + d;
    b.z0 = z - h;
    b.z1 = z;
    c.set_asse(nome);
    // An empty actuator keeps what the part's faccia_base held.
    if (!attuatore.empty()) c.set_faccia_base(attuatore);
    metti_scatola(c, b);
    c.set_posizione(l, d, h);
    secondo_descrittore(c, "5678", riga.faccia);
    primo_descrittore(c, "5678", riga.vertice_1);
    c.set_azionamento("assente");
    c.set_comando(pinze_A ? "P1_P4" : "P1_P2");
    c.set_stato_stelo(riga.verso);
}

void costruisci_pinza(int robot, int k, int numero, int zeppa, const std::string& nome, bool pinze_A,
                      const riga_pinza& riga, const std::string& attuatore) {
    using namespace parti_robot;
    // A slot out of range changes nothing.
    if (!nel_campo(robot, max_robot) || !nel_campo(k, max_cilindri_3d) || !nel_campo(zeppa, max_cilindri_3d))
        return;
    cilindro3D& c = parte(k);
    disponi_pinza(c, nome, parte(zeppa), pinze_A, riga, attuatore);
    c.set_coppia_facce_2(pinze_A ? "A" : "B");
    c.set_pinza("elettrico");
    c.set_misura_1(2.0 * passo_griglia);
    c.set_tipo(numero == 1 ? "pinza_1" : "pinza_2");
    // Only jaw 1 records the robot's slot.
    if (numero == 1) c.set_numero(robot);
}

void disponi_polso_rotante(piastra& pl, cilindro3D& madre, const std::string& nome,
                           const std::string& nome_madre, const std::string& nome_figlio, bool polso_mobile,
                           bool polso_ora, const std::string& attuatore, bool figlio_al_posto_1) {
    const double p = passo_griglia;
    const double hx = madre.get_x() / 2, hy = madre.get_y() / 2;
    const punto q = angolo(madre, 5);
    // From corner 5, (x0, y1, z0), half the wrist's x and y values inward, at its lower face's
    // height.
    const punto centro(q.get_x() + hx, q.get_y() - hy, q.get_z());
    pl.set_lato(nome_madre);
    pl.set_dati_riferimento(centro, 2 * p, 4 * p, "Z", "C1");
    pl.set_x(centro.get_x());
    pl.set_y(centro.get_y());
    pl.set_z(centro.get_z());
    // The plate hangs under the wrist: upper outline at the centre's height, lower one 4 steps
    // below; at step 10, apothem 20 and thickness 40.
    metti_contorno_ottagono(pl, centro.get_x(), centro.get_y(), 2 * p, centro.get_z(),
                            centro.get_z() - 4 * p);
    // The wrist carries the plate along.
    madre.set_tabella_testi_2(nome, 8);
    // Entry 8 of the wrist's tables is the one used for this link; whatever it held before is
    // overwritten.
    madre.set_tabella_testi_3("P5-P6-P7-P8", 8);
    madre.set_tabella_testi_4("", 8);
    madre.set_tabella_valori_1(0.0, 8);
    madre.set_tabella_valori_2(0.0, 8);
    madre.set_tabella_testi_5("centro", 8);
    pl.set_numero_moduli(nome);
    pl.set_senso(nome_figlio);
    // Places 1 to 9 are cleared; place 0 stays as it stood.
    for (int k = 1; k < 10; ++k)
        pl.set_posto("", k);
    if (figlio_al_posto_1) pl.set_posto(nome_figlio, 1);
    pl.set_asse("z");
    pl.set_dimensione_1(apotema_memorizzato(2 * p));
    pl.set_dimensione_2(4 * p);
    pl.set_dimensione_3(hx);
    pl.set_dimensione_4(hy);
    pl.set_collegamento("nessuno");
    pl.set_sensore_1("D");
    pl.set_sensore_2("elettrico");
    pl.set_descrizione_3("");
    if (!attuatore.empty()) pl.set_descrizione_1(attuatore);
    // After the actuator line: a fixed wrist ends with no actuator even when one was handed in.
    if (!polso_mobile) pl.set_descrizione_1("");
    pl.set_punto_4(centro);
    pl.set_punto_5(punto(centro.get_x(), centro.get_y(), centro.get_z() + 1.0));
    // The stroke is always 90 degrees here, about 1.5708 radians.
    pl.set_quota(corsa_in_radianti(90));
    pl.set_rotazione(!polso_mobile ? "" : polso_ora ? "orario" : "antiorario");
    pl.set_stato("dentro");
    pl.set_quota_z(0.0);
}

void costruisci_polso_rotante(int k, int polso, const std::string& nome, const std::string& nome_madre,
                              const std::string& nome_figlio, bool polso_mobile, bool polso_ora,
                              const std::string& attuatore, bool figlio_al_posto_1) {
    if (k < 1 || k >= max_piastre || polso < 1 || polso >= max_cilindri_3d) return;
    disponi_polso_rotante(piastre[static_cast<std::size_t>(k)], cilindri_3d[static_cast<std::size_t>(polso)],
                          nome, nome_madre, nome_figlio, polso_mobile, polso_ora, attuatore,
                          figlio_al_posto_1);
}

void disponi_polso_fisso(cilindro3D& c, const std::string& nome, const scatola& b, const char* vertice,
                         const char* faccia) {
    const double p = passo_griglia;
    c.set_asse(nome);
    metti_scatola(c, b);
    // The stored size is 7 by 7 by 1 steps, whatever box the caller hands in.
    c.set_posizione(7 * p, 7 * p, p);
    c.set_azionamento("assente");
    primo_descrittore(c, "5678", vertice);
    secondo_descrittore(c, "5678", faccia);
}

void disponi_zeppa(cilindro3D& c, const std::string& nome, const std::string& nome_figlio,
                   const std::string& nome_figlio_2, const piastra& pl, bool pinze_A) {
    const double p = passo_griglia;
    // The wedge's long side runs along x for gripper A and along y for B: at step 10, 70 by 40 or
    // 40 by 70, 20 high.
    const double dx = pinze_A ? 7 * p : 4 * p, dy = pinze_A ? 4 * p : 7 * p;
    // Against the lower face of a plate that hangs from its reference height.
    const bool appesa = asse_z(pl.get_asse()) && pl.get_descrizione_2() == "C1";
    // Example: a hanging plate at z 100 with dimensione_2 40 gives cz 60 and a wedge from z 40 to
    // 60; otherwise it sits at the plate's own z.
    const double cx = pl.get_x(), cy = pl.get_y(), cz = pl.get_z() - (appesa ? pl.get_dimensione_2() : 0.0);
    c.set_asse(nome);
    c.set_tabella_testi_1(nome_figlio, 0);
    c.set_tabella_testi_1(nome_figlio_2, 1);
    metti_scatola(c, {cx - dx / 2, cx + dx / 2, cy - dy / 2, cy + dy / 2, cz - 2 * p, cz});
    c.set_posizione(dx, dy, 2 * p);
    c.set_azionamento("assente");
    // A null vertex leaves the wedge's corner tag as it stood.
    primo_descrittore(c, "1234", nullptr);
    secondo_descrittore(c, "5678", "centro");
}

void costruisci_zeppa(int k, int polso_r, const std::string& nome, const std::string& nome_figlio,
                      const std::string& nome_figlio_2, bool pinze_A) {
    if (k < 1 || k >= max_cilindri_3d || polso_r < 1 || polso_r >= max_piastre) return;
    disponi_zeppa(cilindri_3d[static_cast<std::size_t>(k)], nome, nome_figlio, nome_figlio_2,
                  piastre[static_cast<std::size_t>(polso_r)], pinze_A);
}

int prendi_parte(bool anche_tipo, const std::string& nome) {
    const int k = parte_libera(anche_tipo);
    // Naming the slot is what marks it taken, since a free box is one with an empty name.
    if (k != 0) nuova_parte(k).set_asse(nome);
    return k;
}

int prendi_piastra(const std::string& nome) {
    const int k = piastra_libera();
    // Likewise a plate counts as taken once numero_moduli is set.
    if (k != 0) nuova_piastra(k).set_numero_moduli(nome);
    return k;
}

bool prendi_parti(robot& r, bool anche_tipo, std::initializer_list<parte_nuova> parti) {
    for (const parte_nuova& p : parti) {
        // Slots are taken in the list's order and each is recorded on the robot through its member
        // pointer at once; the first failure stops the rest, leaving earlier slots taken and
        // recorded.
        const int k = p.piastra ? prendi_piastra(p.nome) : prendi_parte(anche_tipo, p.nome);
        if (k == 0) return false;
        (r.*p.registra)(k);
    }
    return true;
}
