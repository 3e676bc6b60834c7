// Section "porte": logic elements, with the optional groups that follow from family and kind.
#include "document/text_forms.h"
#include "model/logic_elements.h"
#include "model/store.h"

namespace {
// Four presets are written "a" when 0.
void intero_o_a(RigaDocumento& riga, int v) {
    if (v == 0) riga.testo("a");
    else riga.intero(v);
}

void gruppo_etichetta(RigaDocumento& riga, const logico& l, const labella& etichetta) {
    riga.testo(l.get_nome());
    if (etichetta.get_presente() == 1) riga.testo("1").intero(etichetta.get_x()).intero(etichetta.get_y());
    else riga.testo("0").testo("0").testo("0");
}

void riga_logico(int i, RigaDocumento& riga) {
    const size_t s = static_cast<size_t>(i);
    const logico& l = logici[s];
    riga.intero(i).intero(l.get_x()).intero(l.get_y()).testo(l.get_tipo()).testo(l.get_orientamento());
    intero_o_a(riga, l.get_famiglia());
    intero_o_a(riga, l.get_valore_preimpostato());
    intero_o_a(riga, l.get_ritardo_impostato());
    intero_o_a(riga, l.get_secondo_ritardo_impostato());

    // The family tests compare the written text with "1".."5": 0 ("a") and 6 and above never match.
    const int famiglia = l.get_famiglia();
    const bool famiglia_valida = famiglia >= 1 && famiglia <= 5;
    const std::string& tipo = l.get_tipo();
    const bool timer = is_plc_timer_kind(tipo);
    const bool ritardo = is_delay_kind(tipo);
    if (tipo == "sequenziatore" || !(famiglia_valida || timer || ritardo)) return;

    const labella& etichetta = etichette_logici[s];
    riga.flag(l.get_soggetto_snap());
    if ((famiglia >= 1 && famiglia <= 3) || timer) gruppo_etichetta(riga, l, etichetta);
    if (timer) gruppo_etichetta(riga, l, etichetta);
    if (famiglia == 4 || famiglia == 5) {
        riga.testo(l.get_nome_primo_operando()).intero(l.get_primo_operando());
        riga.testo(l.get_nome_secondo_operando()).intero(l.get_secondo_operando());
    }
    if (famiglia == 5) riga.testo(l.get_destinazione());
    if (ritardo) gruppo_etichetta(riga, l, etichetta);
}
} // namespace

void scrivi_porte(u8 selezione) {
    scrivi_sezione(
        "porte", selezione, max_logici, [](int i) { return logici[static_cast<size_t>(i)].get_presente() == 1; },
        [](int i) { return logici[static_cast<size_t>(i)].get_selezionato(); }, riga_logico);
}
