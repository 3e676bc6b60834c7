#include "document/element_section.h"
#include "model/store.h"

// PLC sections: blocks, calls, push-buttons and lamps. Only the records and their labels are
// read; run-time fields are never written.
namespace {

using sezione::flag;
using sezione::intero;

// Each push-button and lamp owns its two labels at its own slot number.
static_assert(std::tuple_size_v<decltype(etichette_nome_pulsanti)> >= max_pulsanti);
static_assert(std::tuple_size_v<decltype(etichette_indirizzo_pulsanti)> >= max_pulsanti);
static_assert(std::tuple_size_v<decltype(etichette_nome_lampade)> >= max_lampade);
static_assert(std::tuple_size_v<decltype(etichette_indirizzo_lampade)> >= max_lampade);

// A label's position, or 0,0 when the label is not in use.
std::string x_etichetta(const labella& e) { return intero(e.get_presente() == 1 ? e.get_x() : 0); }
std::string y_etichetta(const labella& e) { return intero(e.get_presente() == 1 ? e.get_y() : 0); }

template <typename A> auto presente(const A& array) {
    return [&array](int i) { return array[static_cast<std::size_t>(i)].get_presente() == 1; };
}
template <typename A> auto selezionato(const A& array) {
    return [&array](int i) { return array[static_cast<std::size_t>(i)].get_selezionato() == 1; };
}

} // namespace

void scrivi_programmi(u8 selezione) {
    sezione::scrivi(selezione, "programmi", max_programmi, presente(programmi),
                    selezionato(programmi), [](int i) {
                        const programma& p = programmi[static_cast<std::size_t>(i)];
                        return sezione::unisci({intero(i), intero(p.get_x()), intero(p.get_y()),
                                                intero(p.get_x_riserva()),
                                                intero(p.get_y_riserva()),
                                                intero(p.get_larghezza()),
                                                intero(p.get_indice_polo_piu()),
                                                intero(p.get_indice_polo_meno()), p.get_nome(),
                                                flag(p.get_snap()), flag(p.get_principale())});
                    });
}

void scrivi_chiamate(u8 selezione) {
    sezione::scrivi(selezione, "chiamate", max_chiamate, presente(chiamate),
                    selezionato(chiamate), [](int i) {
                        const chiamata& c = chiamate[static_cast<std::size_t>(i)];
                        return sezione::unisci({intero(i), intero(c.get_x()), intero(c.get_y()),
                                                c.get_nome_blocco(), flag(c.get_snap())});
                    });
}

void scrivi_pulsanti(u8 selezione) {
    sezione::scrivi(selezione, "pulsanti", max_pulsanti, presente(pulsanti),
                    selezionato(pulsanti), [](int i) {
                        const auto s = static_cast<std::size_t>(i);
                        const pulsante& p = pulsanti[s];
                        const labella& nome = etichette_nome_pulsanti[s];
                        const labella& indirizzo = etichette_indirizzo_pulsanti[s];
                        return sezione::unisci(
                            {intero(i), intero(p.get_x()), intero(p.get_y()), p.get_nome(),
                             flag(p.get_snap()), p.get_modo(), p.get_indirizzo(),
                             x_etichetta(nome), y_etichetta(nome), x_etichetta(indirizzo),
                             y_etichetta(indirizzo), p.get_contatto(), p.get_tipo()});
                    });
}

void scrivi_lampade(u8 selezione) {
    sezione::scrivi(selezione, "lampade", max_lampade, presente(lampade), selezionato(lampade),
                    [](int i) {
                        const auto s = static_cast<std::size_t>(i);
                        const lampada& l = lampade[s];
                        const labella& nome = etichette_nome_lampade[s];
                        const labella& indirizzo = etichette_indirizzo_lampade[s];
                        // The address label's text is written even when it is not shown: a
                        // counter or timer indicator keeps the followed element's slot there.
                        return sezione::unisci(
                            {intero(i), intero(l.get_x()), intero(l.get_y()), l.get_nome(),
                             flag(l.get_snap()), l.get_colore(), l.get_indirizzo(),
                             x_etichetta(nome), y_etichetta(nome), x_etichetta(indirizzo),
                             y_etichetta(indirizzo), l.get_tipo(), indirizzo.get_testo()});
                    });
}
