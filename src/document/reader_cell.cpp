// Work-cell devices of a ".pn2" document: rotary and linear conveyors, unloaders and feeders, with
// the 3D table or box built from each line. Their slots are used as the file gives them.
#include <cmath>

#include "sheet/globals.h"
#include "document/reader_common.h"
#include "document/reader_sections.h"
#include "model/store.h"

// Set to its plate slot by each rotary conveyor line written, not while only checking.
int piastra_corrente = 0;

namespace {

constexpr double pi_greco = 3.14159265358979;
// The plate's outline is a regular octagon.
constexpr int lati_ottagono = 8;

// On import a device line must not land on a device, plate or body of the open document.
template <typename A> void libero_per_importazione(const A& array, int s) {
    // A device slot is taken when its name is not empty; the line is then refused with the
    // import-full message.
    if (modo_importa == 1 && !array[static_cast<size_t>(s)].get_nome().empty())
        throw errore_lettura{messaggio_importazione_piena};
}
// A body slot is taken when its axis text is not empty; costruisci_corpo sets that text to the
// device name.
void corpo_libero_per_importazione(int corpo) {
    if (modo_importa == 1 && !cilindri_3d[static_cast<size_t>(corpo)].get_asse().empty())
        throw errore_lettura{messaggio_importazione_piena};
}

// A body's owner: the slot of its device, which the run uses as an index (0: none).
int proprietario(std::string_view campo, int limite) {
    // The field as an integer, checked by indice_valido against `limite`.
    return indice_valido(intero(campo), limite);
}

// A box body: sizes dx, dy, dz and the reference corner px, py, pz, from six integer fields.
struct scatola {
    int dx, dy, dz, px, py, pz;
};
// Six consecutive integer fields from `primo_campo`, in the order dx, dy, dz, px, py, pz.
scatola leggi_scatola(const campi_riga& c, int primo_campo) {
    scatola b{};
    b.dx = intero(c[primo_campo]);
    b.dy = intero(c[primo_campo + 1]);
    b.dz = intero(c[primo_campo + 2]);
    b.px = intero(c[primo_campo + 3]);
    b.py = intero(c[primo_campo + 4]);
    b.pz = intero(c[primo_campo + 5]);
    return b;
}

// Fills a body slot as an upright box: top face at pz+dz, bottom face at pz, x from px to px+dx, y
// from py down to py-dy. With px, py, pz 0,0,0 and sizes 2,3,1 the top corners are (0,0,1),
// (0,-3,1), (2,-3,1), (2,0,1), then the same four at z 0.
void costruisci_corpo(int corpo, const scatola& b, const std::string& nome) {
    cilindro3D& p = cilindri_3d[static_cast<size_t>(corpo)];
    const double dx = b.dx, dy = b.dy, dz = b.dz, px = b.px, py = b.py, pz = b.pz;
    p.set_x(dx);
    p.set_y(dy);
    p.set_z(dz);
    p.set_posizione(dx, dy, dz);
    p.set_punto_riferimento(punto(px, py, pz));
    p.set_vertici(punto(px, py, pz + dz), punto(px, py - dy, pz + dz), punto(px + dx, py - dy, pz + dz),
                  punto(px + dx, py, pz + dz), punto(px, py, pz), punto(px, py - dy, pz),
                  punto(px + dx, py - dy, pz), punto(px + dx, py, pz));
    p.set_asse(nome);
    p.set_piano_1("5678");
    p.set_piano_2("XY");
    p.set_coordinata_1(99999.0);
    p.set_coordinata_2(99999.0);
    p.set_pezzo("P5");
    p.set_azionamento("presente");
    p.set_misura_1(0.0);
}

} // namespace

// Every field that can refuse the line is parsed first, field 22 only for its check; on import the
// conveyor slot and its plate slot must both be free before anything is written.
void leggi_sezione_tra_rot(const campi_riga& c) {
    const int s = slot_valido(intero(c[0]), max_trasportatori_rotativi);
    const int p = slot_valido(intero(c[2]), max_piastre);
    const double cx = decimale(c[11]);
    const double cy = decimale(c[12]);
    const double cz = decimale(c[13]);
    const int moduli = intero(c[15]);
    intero(c[22]);
    const int valore_1 = proprietario(c[26], max_trasportatori_rotativi);
    const double quota = decimale(c[27]);
    libero_per_importazione(trasportatori_rotativi, s);
    if (modo_importa == 1 && !piastre[static_cast<size_t>(p)].get_numero_moduli().empty())
        throw errore_lettura{messaggio_importazione_piena};
    if (lettura_solo_verifica) return;

    traspo& t = trasportatori_rotativi[static_cast<size_t>(s)];
    piastra_corrente = p;
    piastra& pl = piastre[static_cast<size_t>(p)];
    t.set_nome(c.testo(1));
    // The plate's module count text takes the conveyor's name, which is the text the import check
    // on a plate tests.
    pl.set_numero_moduli(c.testo(1));
    t.set_indice_piastra(p);
    pl.set_lato(c.testo(3));
    pl.set_senso(c.testo(4));
    t.set_colore(c.testo(5));
    t.set_attuatore_pos(c.testo(6));
    t.set_attuatore_neg(c.testo(7));
    pl.set_rotazione(c.testo(8));
    pl.set_x(cx);
    pl.set_y(cy);
    pl.set_z(cz);
    t.set_moduli(moduli);
    t.set_orientamento(c.testo(16));
    t.set_verso(c.testo(17));
    t.set_tipo(c.testo(18));
    pl.set_valore_1(valore_1);
    pl.set_quota(quota);
    pl.set_descrizione_1(c.testo(28));

    const punto centro(cx, cy, cz);
    pl.set_punto_4(centro);
    pl.set_punto_5(punto(cx, cy, cz + 1.0));
    const double passo = passo_griglia;
    // The reference area spans 7 by 5 grid steps about the plate's centre.
    pl.set_dati_riferimento(centro, 7 * passo, 5 * passo, "Z", "C2");
    pl.set_nome("trasportatore");
    pl.set_stato("dentro");
    pl.set_valore_2(1);
    pl.set_valore_3(0);
    pl.set_descrizione_3("");
    pl.set_quota_z(0.0);
    // An octagon whose sides lie 7 grid steps from the centre has its corners at 7 steps /
    // cos(pi/8). Starting at pi/8 and stepping pi/4 sets the sides across the axes: for k 0 the
    // corner's y is cy plus exactly 7 steps. The top ring sits 5 steps above cz, the bottom ring
    // at cz.
    const double raggio = 7 * passo / std::cos(pi_greco / lati_ottagono);
    for (int k = 0; k < lati_ottagono; ++k) {
        const double a = pi_greco / 8 + k * pi_greco / 4;
        const double x = cx + raggio * std::sin(a);
        const double y = cy + raggio * std::cos(a);
        pl.set_contorno_3(punto(x, y, cz + 5 * passo), k);
        pl.set_contorno_4(punto(x, y, cz), k);
    }
}

// Every field that can refuse the line is read before the lettura_solo_verifica return; on import
// the conveyor slot and its body slot must both be free.
void leggi_sezione_tra_lin(const campi_riga& c) {
    const int s = slot_valido(intero(c[0]), max_trasportatori_lineari);
    const int corpo = slot_valido(intero(c[2]), max_cilindri_3d);
    const int x = intero(c[9]);
    const int y = intero(c[10]);
    const scatola b = leggi_scatola(c, 11);
    // The sensor sits on one of the conveyor's cells (0: none).
    const int posizione_sensore = indice_valido(intero(c[21]), celle_per_trasportatore + 1);
    // The belt's length in modules, which is also how many of its 20 cells the run walks.
    const int moduli = indice_valido(intero(c[22]), celle_per_trasportatore + 1);
    const int valore_1 = proprietario(c[25], max_trasportatori_lineari);
    libero_per_importazione(trasportatori_lineari, s);
    corpo_libero_per_importazione(corpo);
    if (lettura_solo_verifica) return;

    traspo& t = trasportatori_lineari[static_cast<size_t>(s)];
    t.set_nome(c.testo(1));
    t.set_indice_corpo(corpo);
    t.set_orientamento(c.testo(3));
    t.set_nome_sensore(c.testo(4));
    t.set_colore(c.testo(5));
    t.set_attuatore_pos(c.testo(6));
    t.set_attuatore_neg(c.testo(7));
    t.set_verso(c.testo(8));
    t.set_x(x);
    t.set_y(y);
    t.set_tipo_sensore(c.testo(19));
    t.set_indirizzo_sensore(c.testo(20));
    t.set_posizione_sensore(posizione_sensore);
    // The body is named after the conveyor, so its axis text marks the body slot as taken for a
    // later import.
    costruisci_corpo(corpo, b, c.testo(1));
    cilindro3D& p = cilindri_3d[static_cast<size_t>(corpo)];
    p.set_faccia_base(c.testo(23));
    p.set_tipo(c.testo(24));
    p.set_valore_1(valore_1);
    p.set_coppia_facce("");
    p.set_riferimento("");
    // The body runs along its longer side. The module count is the one the file holds: the side
    // itself is a 3D size (7 grid steps a module), far beyond the conveyor's 20 cells.
    t.set_moduli(moduli);
    // Equal sides take "P1_P2"; dx 14 with dy 7 gives "P1_P4".
    p.set_comando(b.dx > b.dy ? "P1_P4" : "P1_P2");
}

// Field 14 is parsed only so that a bad value refuses the line; the sensor index is checked
// against max_valvole as for feeders.
void leggi_sezione_scarichi(const campi_riga& c) {
    const int s = slot_valido(intero(c[0]), max_scaricatori);
    const int corpo = slot_valido(intero(c[2]), max_cilindri_3d);
    const int x = intero(c[6]);
    const int y = intero(c[7]);
    const scatola b = leggi_scatola(c, 8);
    intero(c[14]);
    const int valore_1 = proprietario(c[18], max_scaricatori);
    // The sensor is a slot of `valvole` (0: none); the run uses it as an index.
    const int indice_sensore = indice_valido(intero(c[19]), max_valvole);
    libero_per_importazione(scaricatori, s);
    corpo_libero_per_importazione(corpo);
    if (lettura_solo_verifica) return;

    scaricatore& e = scaricatori[static_cast<size_t>(s)];
    e.set_nome(c.testo(1));
    e.set_indice_corpo(corpo);
    e.set_nome_sensore(c.testo(3));
    e.set_indirizzo_sensore(c.testo(4));
    e.set_colore(c.testo(5));
    e.set_x(x);
    e.set_y(y);
    e.set_energia_sensore(c.testo(16));
    e.set_indice_sensore(indice_sensore);
    costruisci_corpo(corpo, b, c.testo(1));
    cilindro3D& p = cilindri_3d[static_cast<size_t>(corpo)];
    p.set_tipo(c.testo(17));
    p.set_valore_1(valore_1);
}

// Same pattern as unloaders, with field 18 only checked; the body's base face takes field 6, the
// same text as the first actuator's name.
void leggi_sezione_alimenti(const campi_riga& c) {
    const int s = slot_valido(intero(c[0]), max_alimentatori);
    const int corpo = slot_valido(intero(c[2]), max_cilindri_3d);
    const int x = intero(c[10]);
    const int y = intero(c[11]);
    const scatola b = leggi_scatola(c, 12);
    intero(c[18]);
    const int valore_1 = proprietario(c[24], max_alimentatori);
    const int indice_sensore = indice_valido(intero(c[25]), max_valvole);
    libero_per_importazione(alimentatori, s);
    corpo_libero_per_importazione(corpo);
    if (lettura_solo_verifica) return;

    alimentatore& e = alimentatori[static_cast<size_t>(s)];
    e.set_nome(c.testo(1));
    e.set_indice_corpo(corpo);
    e.set_orientamento(c.testo(3));
    e.set_nome_sensore(c.testo(4));
    e.set_indirizzo_sensore(c.testo(5));
    e.set_nome_attuatore(c.testo(6));
    e.set_nome_attuatore_2(c.testo(7));
    e.set_colore_pezzo(c.testo(8));
    e.set_orientamento_pezzo(c.testo(9));
    e.set_x(x);
    e.set_y(y);
    e.set_energia_sensore(c.testo(21));
    e.set_colore(c.testo(22));
    e.set_indice_sensore(indice_sensore);
    costruisci_corpo(corpo, b, c.testo(1));
    cilindro3D& p = cilindri_3d[static_cast<size_t>(corpo)];
    p.set_faccia_base(c.testo(6));
    p.set_comando(c.testo(19));
    p.set_tipo(c.testo(23));
    p.set_valore_1(valore_1);
}
