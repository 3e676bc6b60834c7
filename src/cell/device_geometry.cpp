#include "cell/device_geometry.h"

#include <cstddef>

#include "cell/robot_geometry.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

// A device body: 7 grid steps a module across, 5 high.
constexpr int passi_modulo = 7;
constexpr int passi_altezza = 5;

// What every device body holds besides its size: its name, its owner, the face descriptor, a
// box of `lx` x `ly` x `h` with its reference corner at the origin.
void corpo_base(cilindro3D& c, const std::string& nome, const std::string& tipo, int slot, double lx,
                double ly, double h) {
    // The y range runs from -ly to 0, so the origin is the corner of least x and greatest y, the
    // one sposta_parte_cilindro3d puts at (x, y).
    c.set_asse(nome);
    c.set_tipo(tipo);
    c.set_valore_1(slot);
    metti_scatola(c, {0, lx, -ly, 0, 0, h});
    c.set_posizione(lx, ly, h);
    c.set_punto_riferimento(punto());
    primo_descrittore(c, "5678", "P5");
    c.set_azionamento("presente");
    c.set_misura_1(0.0);
}

bool tavola_valida(int k) {
    return k >= 1 && k < max_piastre;
}

// The table rebuilt round (cx, cy) on the floor. The table's own fields stay: its owner, tags,
// values, and everything a plate builder before it may have left in a spare plate stays out.
void ricostruisci_tavola(piastra& p, double cx, double cy) {
    // Apothem and height come from the table's own fields, so these must already hold the right
    // size.
    const double a = p.get_dimensione_1(), h = p.get_dimensione_2();
    p.set_dati_riferimento(punto(), a, h, "Z", "C2");
    p.set_x(cx);
    p.set_y(cy);
    p.set_z(0);
    p.set_quota_z(0);
    metti_contorno_ottagono(p, cx, cy, a, h, 0);
    p.set_punto_4(punto(cx, cy, 0));
    p.set_punto_5(punto(cx, cy, 1));
}

template <typename A> int libero(const A& array, int limite) {
    for (int i = 1; i < limite; ++i) {
        const auto& r = array[static_cast<std::size_t>(i)];
        // A slot counts as free only with no name and no body. Slot 0 is never searched, so 0 can
        // mean none is free.
        if (r.get_nome().empty() && r.get_indice_corpo() == 0) return i;
    }
    return 0;
}

} // namespace

int alimentatore_libero() {
    return libero(alimentatori, max_alimentatori);
}

int scaricatore_libero() {
    return libero(scaricatori, max_scaricatori);
}

int trasportatore_lineare_libero() {
    return libero(trasportatori_lineari, max_trasportatori_lineari);
}

int trasportatore_rotativo_libero() {
    for (int i = 1; i < max_trasportatori_rotativi; ++i)
        if (trasportatori_rotativi[static_cast<std::size_t>(i)].get_nome().empty()) return i;
    return 0;
}

void sposta_parte_cilindro3d(int parte, int x, int y) {
    if (parte < 1 || parte >= max_cilindri_3d) return;
    cilindro3D& c = cilindri_3d[static_cast<std::size_t>(parte)];
    const double sx = c.get_x(), sy = c.get_y(), sz = c.get_z();
    // Extents are read from x, y and z. For example, extents 56 x 112 placed at (100, 200) give x
    // from 100 to 156 and y from 88 to 200.
    metti_scatola(c, {static_cast<double>(x), x + sx, y - sy, static_cast<double>(y), 0, sz});
    c.set_punto_riferimento(punto(x, y, 0));
}

void costruisci_trasportatore_rotativo_3d(int k, int x, int y) {
    if (!tavola_valida(k)) return;
    piastra& p = piastre[static_cast<std::size_t>(k)];
    const std::string& lato = p.get_lato();
    if (lato != "uno" && lato != "due") return;
    ricostruisci_tavola(p, x, y);
    // A one-module table also has its quota reset to 0; a two-module one keeps its own.
    if (lato == "uno") p.set_quota(0);
}

void costruisci_corpo_trasportatore(cilindro3D& c, const std::string& nome, int j, int moduli, bool lungo_x,
                                    const std::string& attuatore) {
    const double modulo = passi_modulo * passo_griglia;
    // For example, moduli 3 along x gives a box three modules long in x and one module wide in y.
    const double lungo = modulo * moduli;
    corpo_base(c, nome, "trasportatore", j, lungo_x ? lungo : modulo, lungo_x ? modulo : lungo,
               passi_altezza * passo_griglia);
    c.set_valore_2(0);
    c.set_faccia_base(attuatore);
    c.set_coppia_facce("");
    c.set_riferimento("");
    for (int k = 0; k < cilindro3D::voci_tabella; ++k) {
        c.set_tabella_testi_1("", k);
        c.set_tabella_testi_2("", k);
    }
    // The handover links' lato_di_marcia reads this command to tell whether the conveyor runs
    // along x or along y.
    c.set_comando(lungo_x ? "P1_P4" : "P1_P2");
}

void costruisci_corpo_dispositivo(cilindro3D& c, const std::string& nome, const std::string& tipo, int slot) {
    const double modulo = passi_modulo * passo_griglia;
    corpo_base(c, nome, tipo, slot, modulo, modulo, passi_altezza * passo_griglia);
}

void prepara_tavola_trasportatore(piastra& p, const std::string& nome, int j, const std::string& senso,
                                  const std::string& rotazione, const std::string& attuatore) {
    // A non-empty numero_moduli is what the handover links take as a table in use.
    p.set_numero_moduli(nome);
    p.set_nome("trasportatore");
    p.set_valore_1(j);
    p.set_valore_2(1);
    p.set_valore_3(0);
    // Lato "uno" is what lets costruisci_trasportatore_rotativo_3d place this table.
    p.set_lato("uno");
    p.set_senso(senso);
    p.set_rotazione(rotazione);
    p.set_stato("dentro");
    p.set_descrizione_1(attuatore);
    p.set_descrizione_3("");
    p.set_quota(0);
    p.set_quota_z(0);
    p.set_dati_riferimento(punto(), passi_modulo * passo_griglia, passi_altezza * passo_griglia, "Z", "C2");
}
