/*
 * Creates the PLC objects behind the dialogs: blocks with their two supply poles, block calls,
 * push-buttons and lamps. Each public creator runs its checks first and writes nothing until they
 * all pass, so a refusal returns only a message number. It then takes the lowest free slot from
 * the shared arrays of model/store.h and resets that record to defaults, which drops anything a
 * former occupant left. The new record is marked present and selected, with x and y at
 * posizione_in_attesa, together with its name and address labels in the matching label arrays at
 * the same index.
 */
#include "elements/plc_objects.h"

#include <array>

#include "model/name_checks_cell.h"
#include "model/store.h"
#include "model/text_fields.h"

namespace {

// Shared by the records and their labels, so everything new waits at the same spot until the drop
// moves it.
constexpr int posizione_in_attesa = -100; // a new element follows the mouse until dropped

// Slot 0 is never handed out, because the search starts at 1 and 0 means full. Example: with slots
// 1 and 2 present and 3 free, the result is 3.
template <typename A> int primo_libero(const A& array, int ultimo) {
    for (int i = 1; i <= ultimo; ++i)
        if (array[static_cast<std::size_t>(i)].get_presente() != 1) return i;
    return 0;
}

// Searches only above `dopo`, so the second pole can never take the first pole's slot. Example:
// piu = 4 makes the search for meno start at 5. Slot 0 is never returned as a free slot, because 0
// means none.
int primo_sorgente_libero(int dopo) {
    for (int i = dopo + 1; i < max_sorgenti; ++i)
        if (sorgenti[static_cast<std::size_t>(i)].get_presente() != 1) return i;
    return 0;
}

// A new element's label starts from defaults: nothing of a former label of the slot stays.
void etichetta(labella& e, const std::string& testo, u8 presente) {
    e = labella{};
    e.set_testo(testo);
    e.set_presente(presente);
    e.set_selezionato(0);
    e.set_x(posizione_in_attesa);
    e.set_y(posizione_in_attesa);
}

// The pole's source record is linked back to its block through the block's slot, and it is drawn
// below with a numeric form.
void polo(int slot, int programma_slot, const char* polarita) {
    sorgente& s = nuova_sorgente_in(slot);
    s.set_presente(1);
    s.set_selezionato(1);
    s.set_orientamento("sotto");
    s.set_polarita(polarita);
    s.set_forma("num");
    s.set_programma_plc(programma_slot);
}

// Fills a new push-button and its two labels.
esito_plc nuovo_pulsante(int j, const std::string& nome, const std::string& indirizzo,
                         const std::string& modo, const std::string& contatto, const std::string& tipo,
                         int valvola_slot, const opzioni_etichette& o) {
    // The push-button and both of its labels share the index j, so they must come from the same
    // slot.
    const auto s = static_cast<std::size_t>(j);
    pulsante& p = pulsanti[s];
    p = pulsante{};
    p.set_presente(1);
    p.set_selezionato(1);
    p.set_nome(nome);
    p.set_indirizzo(indirizzo);
    p.set_modo(modo);
    p.set_contatto(contatto);
    p.set_tipo(tipo);
    p.set_indice_valvola(valvola_slot);
    p.set_snap(o.snap);
    p.set_mostra_nome(o.mostra_nome);
    p.set_mostra_indirizzo(o.mostra_indirizzo);
    p.set_x(posizione_in_attesa);
    p.set_y(posizione_in_attesa);
    etichetta(etichette_nome_pulsanti[s], nome, o.mostra_nome);
    etichetta(etichette_indirizzo_pulsanti[s], indirizzo, o.mostra_indirizzo);
    return {j, 0};
}

// `indirizzo` is what the lamp stores, and `testo_indirizzo` is what its address label shows. An
// indicator keeps "" as its address while its label holds the followed slot's number.
esito_plc nuova_lampada(int j, const std::string& tipo, const std::string& nome, const std::string& indirizzo,
                        const std::string& colore, const std::string& testo_indirizzo,
                        const opzioni_etichette& o) {
    const auto s = static_cast<std::size_t>(j);
    lampada& l = lampade[s];
    l = lampada{};
    l.set_presente(1);
    l.set_selezionato(1);
    l.set_tipo(tipo);
    l.set_nome(nome);
    l.set_indirizzo(indirizzo);
    l.set_colore(colore);
    l.set_snap(o.snap);
    l.set_mostra_nome(o.mostra_nome);
    l.set_mostra_indirizzo(o.mostra_indirizzo);
    l.set_x(posizione_in_attesa);
    l.set_y(posizione_in_attesa);
    etichetta(etichette_nome_lampade[s], nome, o.mostra_nome);
    etichetta(etichette_indirizzo_lampade[s], testo_indirizzo, o.mostra_indirizzo);
    return {j, 0};
}

} // namespace

// Blocks stop at max_programmi - 2 and calls at max_chiamate - 2, while push-buttons and lamps use
// up to max - 1. The same bounds are used when the names of other blocks are searched.
int primo_programma_libero() {
    return primo_libero(programmi, max_programmi - 2);
}
int prima_chiamata_libera() {
    return primo_libero(chiamate, max_chiamate - 2);
}
int primo_pulsante_libero() {
    return primo_libero(pulsanti, max_pulsanti - 1);
}
int prima_lampada_libera() {
    return primo_libero(lampade, max_lampade - 1);
}

// No two free source slots for the poles of a new block: not the same fault as no free block.
constexpr int messaggio_poli_blocco = 790;

// Below the minimum is checked first, so a width that is out of range on one side gets exactly one
// message.
int esito_larghezza_blocco(int larghezza) {
    if (larghezza < larghezza_blocco_minima) return 588;
    if (larghezza > larghezza_blocco_massima) return 589;
    return 0;
}

// The checks run in a fixed order, and the first failure decides the message. A full range gives
// 587 even when the name is also empty (487), and a duplicate name (752) is reported before
// missing poles (790).
esito_plc crea_programma(const std::string& nome, int larghezza, u8 snap, u8 principale) {
    const int i = primo_programma_libero();
    if (i == 0) return {0, 587};
    if (nome.empty()) return {0, 487};
    if (const int m = esito_caratteri_campo(nome)) return {0, m};
    if (const int m = esito_larghezza_blocco(larghezza)) return {0, m};
    // Only present blocks count, and the slot i just chosen is free, so it cannot match itself.
    for (int k = 1; k <= max_programmi - 2; ++k) {
        const programma& altro = programmi[static_cast<std::size_t>(k)];
        if (altro.get_presente() == 1 && altro.get_nome() == nome) return {0, 752};
    }
    // Both poles must find a free source slot; a pole never takes a slot in use.
    const int piu = primo_sorgente_libero(0);
    // When no first pole is found, the search for a second is skipped and meno stays 0, so both
    // cases give 790.
    const int meno = piu == 0 ? 0 : primo_sorgente_libero(piu);
    if (meno == 0) return {0, messaggio_poli_blocco};

    // The block is written only after both poles are known, so the block and its poles are created
    // together or not at all.
    programma& p = programmi[static_cast<std::size_t>(i)];
    p = programma{};
    p.set_presente(1);
    p.set_selezionato(1);
    p.set_snap(snap);
    p.set_nome(nome);
    p.set_larghezza(larghezza);
    p.set_principale(principale);
    p.set_x(posizione_in_attesa);
    p.set_y(posizione_in_attesa);
    polo(piu, i, "piu");
    p.set_indice_polo_piu(piu);
    polo(meno, i, "meno");
    // The minus pole takes the block's waiting position (-100, -100) that was just set, so it
    // follows the new block.
    sorgenti[static_cast<std::size_t>(meno)].set_x(p.get_x());
    sorgenti[static_cast<std::size_t>(meno)].set_y(p.get_y());
    p.set_indice_polo_meno(meno);
    return {i, 0};
}

// No name check is made here, because the block's name is taken as given.
esito_plc crea_chiamata(const std::string& nome_blocco, u8 snap) {
    const int i = prima_chiamata_libera();
    if (i == 0) return {0, 590};
    chiamata& c = chiamate[static_cast<std::size_t>(i)];
    c = chiamata{};
    c.set_presente(1);
    c.set_selezionato(1);
    c.set_nome_blocco(nome_blocco);
    c.set_snap(snap);
    c.set_x(posizione_in_attesa);
    c.set_y(posizione_in_attesa);
    return {i, 0};
}

esito_plc crea_pulsante_plc(const std::string& nome, const std::string& indirizzo, const std::string& modo,
                            const std::string& contatto, const opzioni_etichette& opzioni) {
    // An empty address is refused before the duplicate search, so "" is never looked up as an
    // address in use.
    if (indirizzo.empty()) return {0, 580};
    if (indirizzo_plc_usato(indirizzo, "pulsante", 0)) return {0, 591};
    const int j = primo_pulsante_libero();
    if (j == 0) return {0, 728};
    return nuovo_pulsante(j, nome, indirizzo, modo, contatto, "plc", 0, opzioni);
}

esito_plc crea_pulsante_cablato(int valvola_slot, const opzioni_etichette& opzioni) {
    // Slot 0 and slots from max_valvole up are refused with the same 487 as a valve without a
    // name.
    if (valvola_slot < 1 || valvola_slot >= max_valvole) return {0, 487};
    const valvola& v = valvole[static_cast<std::size_t>(valvola_slot)];
    if (v.get_nome().empty()) return {0, 487};
    const int j = primo_pulsante_libero();
    if (j == 0) return {0, 728};
    // The OK lets only an operable element through; whatever else is asked for springs back.
    const std::string modo = modo_pulsante_cablato(valvola_slot);
    // A wired push-button has no address and no contact of its own; its name and index link it to
    // the valve.
    return nuovo_pulsante(j, v.get_nome(), "", modo.empty() ? "mono" : modo, "", "cablato", valvola_slot, opzioni);
}

std::string modo_pulsante_cablato(int valvola_slot) {
    if (valvola_slot < 1 || valvola_slot >= max_valvole) return "";
    const valvola& v = valvole[static_cast<std::size_t>(valvola_slot)];
    // A lever gives "bista" whatever the number of ways. Example: "BOTTONE" on a 3-way valve gives
    // "mono", while "PULSANTE" on a 5-way valve gives "".
    const std::string& k = v.get_comando_sinistro();
    const int vie = v.get_numero_vie();
    if (k == "LEVA") return "bista";
    if (vie >= 2 && vie <= 5 && k == "BOTTONE") return "mono";
    if (vie == 10 && k == "PULSANTE") return "mono";
    return "";
}

esito_plc crea_lampada_plc(const std::string& nome, const std::string& indirizzo, const std::string& colore,
                           const opzioni_etichette& opzioni) {
    if (indirizzo.empty()) return {0, 580};
    if (indirizzo_plc_usato(indirizzo, "lampada", 0)) return {0, 591};
    const int j = prima_lampada_libera();
    if (j == 0) return {0, 728};
    // For a PLC lamp the typed address is both the stored value and the label text.
    return nuova_lampada(j, "plc", nome, indirizzo, colore, indirizzo, opzioni);
}

std::string colore_lampada_italiano(const std::string& colore_inglese) {
    static const std::array<std::pair<const char*, const char*>, 5> parole{
        {{"white", "bianco"}, {"yellow", "giallo"}, {"red", "rosso"}, {"green", "verde"}, {"blue", "blu"}}};
    // The match is exact and case-sensitive. Example: "red" gives "rosso", while "Red" or "orange"
    // gives "", and that "" is stored as the lamp's colour.
    for (const auto& [inglese, italiano] : parole)
        if (colore_inglese == inglese) return italiano;
    return "";
}

esito_plc crea_lampada_cablata(const std::string& nome, const std::string& colore_inglese,
                               const opzioni_etichette& opzioni) {
    const int j = prima_lampada_libera();
    if (j == 0) return {0, 728};
    // The caller's options are copied so that only the address flag changes, and the caller's snap
    // and name flags are kept.
    opzioni_etichette o = opzioni;
    o.mostra_indirizzo = 0; // a wired lamp has no address
    return nuova_lampada(j, "cablato", nome, "", colore_lampada_italiano(colore_inglese), "", o);
}

esito_plc crea_indicatore_di(const std::string& tipo, const std::string& nome, int slot, u8 snap) {
    const int j = prima_lampada_libera();
    if (j == 0) return {0, 728};
    opzioni_etichette o;
    o.snap = snap;
    o.mostra_nome = 1;      // the followed element's name is always shown
    o.mostra_indirizzo = 0; // the slot number is kept, never drawn
    // The slot becomes the address label's text. Example: slot 7 stores "7", which is kept but
    // hidden because mostra_indirizzo is 0. The colour is left empty.
    return nuova_lampada(j, tipo, nome, "", "", std::to_string(slot), o);
}
