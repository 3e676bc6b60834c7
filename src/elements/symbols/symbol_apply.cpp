/*
 * Carries out symbol and cross-reference changes on the shared simboli array. Each public change
 * follows one order: check the input, find a slot or check the index, clear the selection, take
 * the undo snapshot, write the record, redraw; a failure before the snapshot leaves both the
 * records and the undo history unchanged.
 */
#include "elements/symbols/symbol_apply.h"

#include "document/clear.h"
#include "document/load_services.h"
#include "document/undo.h"
#include "drawing/redraw.h"
#include "editor/symbol_placement.h"
#include "model/notify.h"
#include "model/store.h"
#include "model/text_fields.h"

namespace {

constexpr int messaggio_simboli_esauriti = 528;

// Slot 0 is never handed out, so 0 can mean that no slot is free.
int slot_libero() {
    for (int i = 1; i < max_simboli; ++i)
        if (simboli[static_cast<size_t>(i)].get_presente() == 0) return i;
    return 0;
}

void annulla_selezione() {
    document_services().deselect_all();
}

void scrivi_nomi(simbolo& s, const NomiContatti& n) {
    s.set_contatto_na_1(n[0]);
    s.set_contatto_na_2(n[1]);
    s.set_contatto_na_3(n[2]);
    s.set_contatto_na_4(n[3]);
    s.set_contatto_nc_1(n[4]);
    s.set_contatto_nc_2(n[5]);
    s.set_contatto_nc_3(n[6]);
    s.set_contatto_nc_4(n[7]);
}

// The names trimmed, or nothing (the message shown) when one fails the check of every text field.
std::optional<NomiContatti> nomi_validi(const NomiContatti& nomi) {
    NomiContatti puliti;
    // Names are trimmed before the check, so blanks around a name never fail it; the first failing
    // name shows its message and ends the scan.
    for (size_t k = 0; k < nomi.size(); ++k)
        puliti[k] = senza_spazi(nomi[k]);
    for (const std::string& n : puliti)
        if (const int m = esito_caratteri_campo(n)) {
            segnala_messaggio(m);
            return std::nullopt;
        }
    return puliti;
}

bool simbolo_valido(int i) {
    // Only the range is checked, not whether the slot holds a symbol.
    return i >= 1 && i < max_simboli;
}

} // namespace

std::string senza_spazi(const std::string& testo) {
    size_t a = 0, b = testo.size();
    // Any byte up to the space counts as blank; the unsigned cast keeps bytes of 128 and above,
    // such as UTF-8 text, from reading as negative. "\t ab \n" gives "ab", and an all-blank text
    // gives an empty one.
    while (a < b && static_cast<unsigned char>(testo[a]) <= ' ')
        ++a;
    while (b > a && static_cast<unsigned char>(testo[b - 1]) <= ' ')
        --b;
    return testo.substr(a, b - a);
}

int nuovo_simbolo(const std::optional<std::string>& tipo, const std::optional<std::string>& orientamento) {
    const int i = slot_libero();
    if (i == 0) {
        segnala_messaggio(messaggio_simboli_esauriti);
        return 0;
    }
    annulla_selezione();
    // One undo step takes the new symbol away again, and leaves the earlier change alone.
    take_undo_snapshot();
    simbolo& s = nuovo_simbolo_in(i);
    s.set_presente(1);
    s.set_famiglia("PN");
    if (tipo) s.set_tipo(*tipo);
    if (orientamento) s.set_orientamento(*orientamento);
    consegna_simbolo_al_riquadro(i);
    ridisegna_circuito();
    return i;
}

void modifica_simbolo(int i, bool elimina, const std::optional<std::string>& tipo,
                      const std::optional<std::string>& orientamento) {
    if (!simbolo_valido(i)) return;
    annulla_selezione();
    take_undo_snapshot();
    if (elimina) {
        cancella_simbolo(i);
    } else {
        simbolo& s = simboli[static_cast<size_t>(i)];
        if (orientamento) s.set_orientamento(*orientamento);
        if (tipo) s.set_tipo(*tipo);
    }
    ridisegna_circuito();
}

int crea_riferimenti_contatti(const NomiContatti& nomi) {
    // The names are checked before the slot search, so a bad name shows its own message even when
    // the array is full.
    const std::optional<NomiContatti> puliti = nomi_validi(nomi);
    if (!puliti) return 0;
    const int i = slot_libero();
    if (i == 0) {
        segnala_messaggio(messaggio_simboli_esauriti);
        return 0;
    }
    annulla_selezione();
    take_undo_snapshot();
    simbolo& s = nuovo_simbolo_in(i);
    s.set_presente(1);
    s.set_famiglia("PN");
    // The "crox" kind is what sends a later edit of this symbol to the coil-contact page.
    s.set_tipo("crox");
    scrivi_nomi(s, *puliti);
    consegna_simbolo_al_riquadro(i);
    ridisegna_circuito();
    return i;
}

bool modifica_riferimenti(int i, bool elimina, const NomiContatti& nomi) {
    if (!simbolo_valido(i)) return false;
    simbolo& s = simboli[static_cast<size_t>(i)];
    // Removal skips the name check, and the slot's names are emptied after it is cleared.
    if (elimina) {
        take_undo_snapshot();
        cancella_simbolo(i);
        scrivi_nomi(s, {});
    } else {
        const std::optional<NomiContatti> puliti = nomi_validi(nomi);
        // A rejected name returns false before the snapshot, so no undo step is added.
        if (!puliti) return false;
        take_undo_snapshot();
        scrivi_nomi(s, *puliti);
    }
    ridisegna_circuito();
    return true;
}

NomiContatti nomi_riferimenti(int i) {
    // An index out of range gives eight empty names.
    if (!simbolo_valido(i)) return {};
    const simbolo& s = simboli[static_cast<size_t>(i)];
    return {s.get_contatto_na_1(), s.get_contatto_na_2(), s.get_contatto_na_3(), s.get_contatto_na_4(),
            s.get_contatto_nc_1(), s.get_contatto_nc_2(), s.get_contatto_nc_3(), s.get_contatto_nc_4()};
}
