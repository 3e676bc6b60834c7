// Work-cell device sections ("alimenti", "scarichi", "tra_lin", "tra_rot"): the reader of each
// section beside its writer.
#include <cmath>

#include "document/reader_common.h"
#include "document/reader_sections.h"
#include "document/text_forms.h"
#include "model/store.h"
#include "sheet/globals.h"

// Work-cell device sections: feeders, unloaders, linear and rotary conveyors. Each line carries
// values of the device's 3D body; 3D doubles are written truncated toward zero.
namespace {

// The body slot comes from the record (and so from a document): a slot outside the array reads
// as an empty body instead of memory past the end.
const cilindro3D& corpo(int slot) {
    static const cilindro3D vuoto;
    if (slot < 1 || slot >= max_cilindri_3d) return vuoto;
    return cilindri_3d[static_cast<std::size_t>(slot)];
}

const piastra& tavola(int slot) {
    static const piastra vuota;
    if (slot < 1 || slot >= max_piastre) return vuota;
    return piastre[static_cast<std::size_t>(slot)];
}

template <typename A> auto con_nome(const A& array) {
    return [&array](int i) { return !array[static_cast<std::size_t>(i)].get_nome().empty(); };
}
template <typename A> auto selezionato(const A& array) {
    return [&array](int i) { return array[static_cast<std::size_t>(i)].get_selezionato(); };
}

void troncato(RigaDocumento& riga, double v) {
    riga.intero(double_come_intero(v));
}

// Body position and reference point, as written in every box-bodied device line.
void posizione_corpo(RigaDocumento& riga, const cilindro3D& c) {
    const punto r = c.get_punto_riferimento();
    for (double v : {c.get_x(), c.get_y(), c.get_z(), r.get_x(), r.get_y(), r.get_z()})
        troncato(riga, v);
}

// Field 18 of a linear conveyor: the body coordinate along its travel, as written in field 12
// or 13, in conveyor modules (7 grid steps) at the current zoom level, rounded half to even.
int moduli_lungo_la_corsa(const traspo& t, const cilindro3D& c) {
    const int lungo = double_come_intero(t.get_orientamento() == "X" ? c.get_x() : c.get_y());
    const double modulo = 7.0 * passo_griglia;
    if (!(modulo > 0)) return 0;
    return double_come_intero(std::nearbyint(lungo / modulo));
}

} // namespace

void scrivi_alimenti(u8 selezione) {
    scrivi_sezione("alimenti", selezione, max_alimentatori, con_nome(alimentatori), selezionato(alimentatori),
                   [](int i, RigaDocumento& riga) {
                       const alimentatore& a = alimentatori[static_cast<std::size_t>(i)];
                       const cilindro3D& c = corpo(a.get_indice_corpo());
                       riga.intero(i).testo(a.get_nome()).intero(a.get_indice_corpo());
                       riga.testo(a.get_orientamento()).testo(a.get_nome_sensore());
                       riga.testo(a.get_indirizzo_sensore()).testo(a.get_nome_attuatore());
                       riga.testo(a.get_nome_attuatore_2()).testo(a.get_colore_pezzo());
                       riga.testo(a.get_orientamento_pezzo()).intero(a.get_x()).intero(a.get_y());
                       posizione_corpo(riga, c);
                       troncato(riga, c.get_misura_1());
                       riga.testo(c.get_comando()).testo("1").testo(a.get_energia_sensore());
                       riga.testo(a.get_colore()).testo(c.get_tipo()).intero(c.get_valore_1());
                       riga.intero(a.get_indice_sensore());
                   });
}

void scrivi_scarichi(u8 selezione) {
    scrivi_sezione("scarichi", selezione, max_scaricatori, con_nome(scaricatori), selezionato(scaricatori),
                   [](int i, RigaDocumento& riga) {
                       const scaricatore& s = scaricatori[static_cast<std::size_t>(i)];
                       const cilindro3D& c = corpo(s.get_indice_corpo());
                       riga.intero(i).testo(s.get_nome()).intero(s.get_indice_corpo());
                       riga.testo(s.get_nome_sensore()).testo(s.get_indirizzo_sensore());
                       riga.testo(s.get_colore()).intero(s.get_x()).intero(s.get_y());
                       posizione_corpo(riga, c);
                       troncato(riga, c.get_misura_1());
                       riga.testo("1").testo(s.get_energia_sensore()).testo(c.get_tipo());
                       riga.intero(c.get_valore_1()).intero(s.get_indice_sensore());
                   });
}

void scrivi_tra_lin(u8 selezione) {
    scrivi_sezione("tra_lin", selezione, max_trasportatori_lineari, con_nome(trasportatori_lineari),
                   selezionato(trasportatori_lineari), [](int i, RigaDocumento& riga) {
                       const traspo& t = trasportatori_lineari[static_cast<std::size_t>(i)];
                       const cilindro3D& c = corpo(t.get_indice_corpo());
                       riga.intero(i).testo(t.get_nome()).intero(t.get_indice_corpo());
                       riga.testo(t.get_orientamento()).testo(t.get_nome_sensore());
                       riga.testo(t.get_colore()).testo(t.get_attuatore_pos());
                       riga.testo(t.get_attuatore_neg()).testo(t.get_verso());
                       riga.intero(t.get_x()).intero(t.get_y());
                       posizione_corpo(riga, c);
                       riga.intero(moduli_lungo_la_corsa(t, c)).testo("1");
                       riga.testo(t.get_tipo_sensore()).testo(t.get_indirizzo_sensore());
                       riga.intero(t.get_posizione_sensore()).intero(t.get_moduli());
                       riga.testo(c.get_faccia_base()).testo(c.get_tipo()).intero(c.get_valore_1());
                   });
}

void scrivi_tra_rot(u8 selezione) {
    scrivi_sezione(
        "tra_rot", selezione, max_trasportatori_rotativi, con_nome(trasportatori_rotativi),
        selezionato(trasportatori_rotativi), [](int i, RigaDocumento& riga) {
            const traspo& t = trasportatori_rotativi[static_cast<std::size_t>(i)];
            const piastra& p = tavola(t.get_indice_piastra());
            const punto q = p.get_punto_4();
            riga.intero(i).testo(t.get_nome()).intero(t.get_indice_piastra());
            riga.testo(p.get_lato()).testo(p.get_senso()).testo(t.get_colore());
            riga.testo(t.get_attuatore_pos()).testo(t.get_attuatore_neg());
            riga.testo(p.get_rotazione());
            for (double v : {p.get_dimensione_1(), p.get_dimensione_2(), q.get_x(), q.get_y(), q.get_z()})
                troncato(riga, v);
            riga.testo("1").intero(t.get_moduli()).testo(t.get_orientamento());
            riga.testo(t.get_verso()).testo(t.get_tipo()).testo(p.get_descrizione_3());
            riga.testo(p.get_descrizione_2()).testo(p.get_stato());
            troncato(riga, p.get_quota_z());
            riga.testo(p.get_nome()).intero(p.get_valore_2()).intero(p.get_valore_3());
            riga.intero(p.get_valore_1()).testo("0").testo(p.get_descrizione_1());
        });
}

int piastra_corrente = 0;

namespace {

constexpr double pi_greco = 3.14159265358979;
constexpr int lati_ottagono = 8;

// On import a device line must not land on a device, plate or body of the open document.
template <typename A> void libero_per_importazione(const A& array, int s) {
    if (modo_importa == 1 && !array[static_cast<size_t>(s)].get_nome().empty())
        throw errore_lettura{messaggio_importazione_piena};
}
void corpo_libero_per_importazione(int corpo) {
    if (modo_importa == 1 && !cilindri_3d[static_cast<size_t>(corpo)].get_asse().empty())
        throw errore_lettura{messaggio_importazione_piena};
}

// A body's owner: the slot of its device, which the run uses as an index (0: none).
int proprietario(std::string_view campo, int limite) {
    return indice_valido(intero(campo), limite);
}

// A box body: sizes dx, dy, dz and the reference corner px, py, pz, from six integer fields.
struct scatola {
    int dx, dy, dz, px, py, pz;
};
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
    pl.set_dati_riferimento(centro, 7 * passo, 5 * passo, "Z", "C2");
    pl.set_nome("trasportatore");
    pl.set_stato("dentro");
    pl.set_valore_2(1);
    pl.set_valore_3(0);
    pl.set_descrizione_3("");
    pl.set_quota_z(0.0);
    const double raggio = 7 * passo / std::cos(pi_greco / lati_ottagono);
    for (int k = 0; k < lati_ottagono; ++k) {
        const double a = pi_greco / 8 + k * pi_greco / 4;
        const double x = cx + raggio * std::sin(a);
        const double y = cy + raggio * std::cos(a);
        pl.set_contorno_3(punto(x, y, cz + 5 * passo), k);
        pl.set_contorno_4(punto(x, y, cz), k);
    }
}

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
    p.set_comando(b.dx > b.dy ? "P1_P4" : "P1_P2");
}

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
