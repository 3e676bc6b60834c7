#include "app/globals.h"
#include "document/element_section.h"
#include "model/store.h"

// Work-cell device sections: feeders, unloaders, linear and rotary conveyors. Each line carries
// values of the device's 3D body; 3D doubles are written truncated toward zero.
namespace {

using sezione::intero;
using sezione::troncato;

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
    return [&array](int i) { return array[static_cast<std::size_t>(i)].get_selezionato() == 1; };
}

// Fields 13 to 19 of a feeder and 9 to 15 of an unloader: body position, reference point, stroke.
void aggiungi_posizione_corpo(std::vector<std::string>& campi, const cilindro3D& c) {
    const punto r = c.get_punto_riferimento();
    for (double v : {c.get_x(), c.get_y(), c.get_z(), r.get_x(), r.get_y(), r.get_z()})
        campi.push_back(troncato(v));
}

} // namespace

void scrivi_alimenti(u8 selezione) {
    sezione::scrivi(selezione, "alimenti", max_alimentatori, con_nome(alimentatori),
                    selezionato(alimentatori), [](int i) {
                        const alimentatore& a = alimentatori[static_cast<std::size_t>(i)];
                        const cilindro3D& c = corpo(a.get_indice_corpo());
                        std::vector<std::string> campi {
                            intero(i), a.get_nome(), intero(a.get_indice_corpo()),
                            a.get_orientamento(), a.get_nome_sensore(),
                            a.get_indirizzo_sensore(), a.get_nome_attuatore(),
                            a.get_nome_attuatore_2(), a.get_colore_pezzo(),
                            a.get_orientamento_pezzo(), intero(a.get_x()), intero(a.get_y())};
                        aggiungi_posizione_corpo(campi, c);
                        campi.insert(campi.end(),
                                     {troncato(c.get_misura_1()), c.get_comando(), "1",
                                      a.get_energia_sensore(), a.get_colore(), c.get_tipo(),
                                      intero(c.get_valore_1()), intero(a.get_indice_sensore())});
                        return sezione::unisci(campi);
                    });
}

void scrivi_scarichi(u8 selezione) {
    sezione::scrivi(selezione, "scarichi", max_scaricatori, con_nome(scaricatori),
                    selezionato(scaricatori), [](int i) {
                        const scaricatore& s = scaricatori[static_cast<std::size_t>(i)];
                        const cilindro3D& c = corpo(s.get_indice_corpo());
                        std::vector<std::string> campi {
                            intero(i), s.get_nome(), intero(s.get_indice_corpo()),
                            s.get_nome_sensore(), s.get_indirizzo_sensore(), s.get_colore(),
                            intero(s.get_x()), intero(s.get_y())};
                        aggiungi_posizione_corpo(campi, c);
                        campi.insert(campi.end(),
                                     {troncato(c.get_misura_1()), "1", s.get_energia_sensore(),
                                      c.get_tipo(), intero(c.get_valore_1()),
                                      intero(s.get_indice_sensore())});
                        return sezione::unisci(campi);
                    });
}

void scrivi_tra_lin(u8 selezione) {
    sezione::scrivi(
        selezione, "tra_lin", max_trasportatori_lineari, con_nome(trasportatori_lineari),
        selezionato(trasportatori_lineari), [](int i) {
            const traspo& t = trasportatori_lineari[static_cast<std::size_t>(i)];
            const cilindro3D& c = corpo(t.get_indice_corpo());
            std::vector<std::string> campi {intero(i),          t.get_nome(),
                                            intero(t.get_indice_corpo()), t.get_orientamento(),
                                            t.get_nome_sensore(), t.get_colore(),
                                            t.get_attuatore_pos(), t.get_attuatore_neg(),
                                            t.get_verso(),      intero(t.get_x()),
                                            intero(t.get_y())};
            aggiungi_posizione_corpo(campi, c);
            // Field 18: the body coordinate along the travel, as written above, in modules of
            // 7 grid steps at the current zoom level.
            const std::string& lungo = t.get_orientamento() == "X" ? campi[11] : campi[12];
            const double modulo = 7.0 * passo_griglia;
            const int moduli = modulo > 0 ? sezione::arrotondato(std::stod(lungo) / modulo) : 0;
            campi.insert(campi.end(),
                         {intero(moduli), "1", t.get_tipo_sensore(), t.get_indirizzo_sensore(),
                          intero(t.get_posizione_sensore()), intero(t.get_moduli()),
                          c.get_faccia_base(), c.get_tipo(), intero(c.get_valore_1())});
            return sezione::unisci(campi);
        });
}

void scrivi_tra_rot(u8 selezione) {
    sezione::scrivi(
        selezione, "tra_rot", max_trasportatori_rotativi, con_nome(trasportatori_rotativi),
        selezionato(trasportatori_rotativi), [](int i) {
            const traspo& t = trasportatori_rotativi[static_cast<std::size_t>(i)];
            const piastra& p = tavola(t.get_indice_piastra());
            const punto q = p.get_punto_4();
            return sezione::unisci(
                {intero(i), t.get_nome(), intero(t.get_indice_piastra()), p.get_lato(),
                 p.get_senso(), t.get_colore(), t.get_attuatore_pos(), t.get_attuatore_neg(),
                 p.get_rotazione(), troncato(p.get_dimensione_1()),
                 troncato(p.get_dimensione_2()), troncato(q.get_x()), troncato(q.get_y()),
                 troncato(q.get_z()), "1", intero(t.get_moduli()), t.get_orientamento(),
                 t.get_verso(), t.get_tipo(), p.get_descrizione_3(), p.get_descrizione_2(),
                 p.get_stato(), troncato(p.get_quota_z()), p.get_nome(),
                 intero(p.get_valore_2()), intero(p.get_valore_3()), intero(p.get_valore_1()),
                 "0", p.get_descrizione_1()});
        });
}
