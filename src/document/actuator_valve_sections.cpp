// Sections "cilindri" and "valvole".
#include "document/text_forms.h"
#include "model/store.h"

namespace {
bool is_timer_coil_command(const std::string& comando) {
    return comando == "timer_on" || comando == "timer_off" || comando == "timer_impulso";
}

void gruppo_etichetta(RigaDocumento& riga, std::string_view parola, const labella& etichetta) {
    if (etichetta.get_presente() != 1) return;
    riga.testo(parola).intero(etichetta.get_x()).intero(etichetta.get_y());
}

void riga_cilindro(int i, RigaDocumento& riga) {
    const size_t s = static_cast<size_t>(i);
    const cilindro& c = cilindri[s];
    riga.intero(i).testo(c.get_nome()).intero(c.get_x()).intero(c.get_y()).testo(c.get_tipo()).testo("dentro");
    riga.testo(c.get_orientamento()).testo(c.get_primo_finecorsa()).testo(c.get_secondo_finecorsa());
    riga.intero(is_timer_coil_command(c.get_primo_finecorsa()) ? c.get_tempo_timer() : c.get_velocita());
    riga.testo(c.get_nome_sensore_1()).testo(c.get_nome_sensore_2()).testo(c.get_nome_sensore_3());

    const bool senza_sensori =
        c.get_nome_sensore_1().empty() && c.get_nome_sensore_2().empty() && c.get_nome_sensore_3().empty();
    const std::string& tipo_sensori = c.get_tipo_sensori();
    riga.testo(senza_sensori || tipo_sensori.empty() ? std::string_view("zavorra") : std::string_view(tipo_sensori));

    gruppo_etichetta(riga, "nome", etichette_nome_cilindro[s]);
    gruppo_etichetta(riga, "primo", etichette_primo_finecorsa[s]);
    gruppo_etichetta(riga, "secondo", etichette_secondo_finecorsa[s]);
    if (c.get_tipo() != "semplice" && c.get_tipo() != "doppio") riga.testo("snap").flag(c.get_soggetto_snap());

    riga.testo("separatore_plc_Vostrel");
    riga.testo(c.get_indirizzo_primo_finecorsa()).testo(c.get_indirizzo_secondo_finecorsa());
    riga.testo(c.get_indirizzo_sensore_1()).testo(c.get_indirizzo_sensore_2()).testo(c.get_indirizzo_sensore_3());
    riga.testo(etichette_primo_finecorsa[s].get_contenuto()).testo(etichette_secondo_finecorsa[s].get_contenuto());

    if (c.get_tipo() == "quadro") riga.testo("separatore_mono").flag(c.get_monostabile()).testo(c.get_lato());
}

void gruppo_attuatore(RigaDocumento& riga, std::string_view parola, const labella& etichetta) {
    if (etichetta.get_presente() != 1) return;
    riga.testo(parola).testo(etichetta.get_testo()).intero(etichetta.get_x()).intero(etichetta.get_y());
}

void riga_valvola(int i, RigaDocumento& riga) {
    const size_t s = static_cast<size_t>(i);
    const valvola& v = valvole[s];
    riga.intero(i).testo(v.get_nome()).intero(v.get_x()).intero(v.get_y()).testo(v.get_tipo());
    riga.testo(v.get_posizione()).testo(v.get_orientamento());
    riga.testo(v.get_comando_sinistro()).testo(v.get_comando_destro());
    riga.intero(v.get_numero_vie()).intero(v.get_numero_posizioni());
    riga.testo(v.get_indirizzo_sinistro()).testo(v.get_indirizzo_destro());
    riga.testo(v.get_etichetta_sinistra()).testo(v.get_etichetta_destra());

    // The name label's text is the valve's name: a fixed word stands in its place.
    const labella& nome = etichette_nome_valvola[s];
    if (nome.get_presente() == 1) riga.testo("nome").testo("zavorra").intero(nome.get_x()).intero(nome.get_y());
    gruppo_attuatore(riga, "primo", etichette_primo_solenoide[s]);
    gruppo_attuatore(riga, "secondo", etichette_secondo_solenoide[s]);

    if (v.get_numero_vie() == 10)
        riga.flag(v.get_soggetto_snap()).testo(v.get_morsetto_1()).testo(v.get_morsetto_2()).testo(v.get_colore_iec());
}
} // namespace

void scrivi_cilindri(u8 selezione) {
    scrivi_sezione(
        "cilindri", selezione, max_cilindri,
        [](int i) { return !cilindri[static_cast<size_t>(i)].get_nome().empty(); },
        [](int i) { return cilindri[static_cast<size_t>(i)].get_selezionato(); }, riga_cilindro);
}

void scrivi_valvole(u8 selezione) {
    scrivi_sezione(
        "valvole", selezione, max_valvole,
        [](int i) { return !valvole[static_cast<size_t>(i)].get_nome().empty(); },
        [](int i) { return valvole[static_cast<size_t>(i)].get_selezionato(); }, riga_valvola);
}
