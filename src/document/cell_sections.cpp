#include <cmath>

#include "sheet/globals.h"
#include "document/text_forms.h"
#include "model/store.h"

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
