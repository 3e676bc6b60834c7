#include "document/text_forms.h"
#include "model/store.h"

// PLC sections: blocks, calls, push-buttons and lamps. Only the records and their labels are
// read; run-time fields are never written.
namespace {

// Each push-button and lamp owns its two labels at its own slot number.
static_assert(std::tuple_size_v<decltype(etichette_nome_pulsanti)> >= max_pulsanti);
static_assert(std::tuple_size_v<decltype(etichette_indirizzo_pulsanti)> >= max_pulsanti);
static_assert(std::tuple_size_v<decltype(etichette_nome_lampade)> >= max_lampade);
static_assert(std::tuple_size_v<decltype(etichette_indirizzo_lampade)> >= max_lampade);

// A label's position, or 0,0 when the label is not in use.
void posizione_etichetta(RigaDocumento& riga, const labella& e) {
    const bool in_uso = e.get_presente() == 1;
    riga.intero(in_uso ? e.get_x() : 0).intero(in_uso ? e.get_y() : 0);
}

template <typename A> auto presente(const A& array) {
    return [&array](int i) { return array[static_cast<std::size_t>(i)].get_presente() == 1; };
}
template <typename A> auto selezionato(const A& array) {
    return [&array](int i) { return array[static_cast<std::size_t>(i)].get_selezionato(); };
}

} // namespace

void scrivi_programmi(u8 selezione) {
    scrivi_sezione("programmi", selezione, max_programmi, presente(programmi), selezionato(programmi),
                   [](int i, RigaDocumento& riga) {
                       const programma& p = programmi[static_cast<std::size_t>(i)];
                       riga.intero(i).intero(p.get_x()).intero(p.get_y());
                       riga.intero(p.get_x_riserva()).intero(p.get_y_riserva());
                       riga.intero(p.get_larghezza());
                       riga.intero(p.get_indice_polo_piu()).intero(p.get_indice_polo_meno());
                       riga.testo(p.get_nome()).flag(p.get_snap()).flag(p.get_principale());
                   });
}

void scrivi_chiamate(u8 selezione) {
    scrivi_sezione("chiamate", selezione, max_chiamate, presente(chiamate), selezionato(chiamate),
                   [](int i, RigaDocumento& riga) {
                       const chiamata& c = chiamate[static_cast<std::size_t>(i)];
                       riga.intero(i).intero(c.get_x()).intero(c.get_y());
                       riga.testo(c.get_nome_blocco()).flag(c.get_snap());
                   });
}

void scrivi_pulsanti(u8 selezione) {
    scrivi_sezione("pulsanti", selezione, max_pulsanti, presente(pulsanti), selezionato(pulsanti),
                   [](int i, RigaDocumento& riga) {
                       const auto s = static_cast<std::size_t>(i);
                       const pulsante& p = pulsanti[s];
                       riga.intero(i).intero(p.get_x()).intero(p.get_y()).testo(p.get_nome());
                       riga.flag(p.get_snap()).testo(p.get_modo()).testo(p.get_indirizzo());
                       posizione_etichetta(riga, etichette_nome_pulsanti[s]);
                       posizione_etichetta(riga, etichette_indirizzo_pulsanti[s]);
                       riga.testo(p.get_contatto()).testo(p.get_tipo());
                   });
}

void scrivi_lampade(u8 selezione) {
    scrivi_sezione("lampade", selezione, max_lampade, presente(lampade), selezionato(lampade),
                   [](int i, RigaDocumento& riga) {
                       const auto s = static_cast<std::size_t>(i);
                       const lampada& l = lampade[s];
                       riga.intero(i).intero(l.get_x()).intero(l.get_y()).testo(l.get_nome());
                       riga.flag(l.get_snap()).testo(l.get_colore()).testo(l.get_indirizzo());
                       posizione_etichetta(riga, etichette_nome_lampade[s]);
                       posizione_etichetta(riga, etichette_indirizzo_lampade[s]);
                       // Written even when the label is hidden: a counter or timer indicator
                       // keeps the slot of the element it follows there.
                       riga.testo(l.get_tipo()).testo(etichette_indirizzo_lampade[s].get_testo());
                   });
}
