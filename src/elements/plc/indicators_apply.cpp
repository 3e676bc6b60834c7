// Counter and timer indicators.
#include <string>

#include "document/load_services.h"
#include "drawing/plc_indicator_links.h"
#include "editor/plc_placement.h"
#include "elements/plc/plc_apply.h"
#include "elements/plc/plc_common.h"
#include "elements/plc/plc_lamp_slots.h"
#include "elements/plc_objects.h"
#include "model/store.h"

namespace {

// Another indicator of the kind (not slot `salta`) shows this name.
bool indicatore_esistente(const std::string& tipo, const std::string& nome, int salta) {
    // Only present lamps of the same `tipo` count, so a counter indicator and a timer indicator
    // may show the same name.
    for (int k = 1; k < max_lampade; ++k) {
        const lampada& l = lampade[static_cast<size_t>(k)];
        if (k != salta && l.get_presente() == 1 && l.get_tipo() == tipo && l.get_nome() == nome) return true;
    }
    return false;
}

// The new indicator's steps once its element is found at `slot`.
bool nuovo_indicatore(const std::string& tipo, const std::string& nome, int slot, bool snap) {
    // Duplicates are checked before free space, so a duplicate name gets 729 even when no lamp
    // slot is free.
    if (indicatore_esistente(tipo, nome, 0)) return rifiuta(729);
    if (prima_lampada_libera() == 0) return rifiuta(728);
    prima_della_modifica();
    return al_riquadro(crea_indicatore_di(tipo, nome, slot, snap ? 1 : 0), consegna_lampada_al_riquadro, lampade);
}

// An edited indicator follows the element at `slot` from now on (slot 0 keeps its element).
void segui(int i, const std::string& nome, int slot) {
    // Both labels are rewritten: the name label is shown, while the address label is hidden but
    // holds the element's slot number as text, so slot 4 gives "4".
    const auto k = static_cast<size_t>(i);
    lampada& l = lampade[k];
    l.set_nome(nome);
    l.set_mostra_nome(1);
    etichette_nome_lampade[k].set_testo(nome);
    etichette_nome_lampade[k].set_presente(1);
    etichette_indirizzo_lampade[k].set_testo(std::to_string(slot));
    etichette_indirizzo_lampade[k].set_presente(0);
}

} // namespace

bool ok_nuovo_indicatore_contatore(const SceltaCablato& s) {
    vista_3d_cella();
    const std::string n = pulito(s.nome);
    if (n.empty()) return rifiuta(487);
    // Only that an indicable counter bears the name is checked here; duplicates are left to
    // nuovo_indicatore.
    const int c = cerca_contatore_indicabile(n);
    if (c == 0) return rifiuta(726);
    return nuovo_indicatore("contatore", n, c, s.snap);
}

bool ok_nuovo_indicatore_timer(const SceltaCablato& s) {
    vista_3d_cella();
    const std::string n = pulito(s.nome);
    if (n.empty()) return rifiuta(487);
    bool bobina = false;
    const int t = cerca_timer_indicabile(n, bobina);
    if (t == 0) return rifiuta(727);
    return nuovo_indicatore("temporizzatore", n, t, s.snap);
}

// An empty name keeps the followed counter and writes only snap. A new name must be an indicable
// counter that no other counter indicator shows, the edited one excepted.
bool ok_modifica_indicatore_contatore(int i, const SceltaCablato& s) {
    if (!valido(i, max_lampade)) return false;
    if (s.elimina) return elimina(svuota_lampada, i);
    const std::string n = pulito(s.nome);
    const int c = n.empty() ? 0 : cerca_contatore_indicabile(n);
    if (!n.empty() && c == 0) return rifiuta(726);
    if (!n.empty() && indicatore_esistente("contatore", n, i)) return rifiuta(729);
    prima_della_modifica();
    // The name label follows the new counter, as a timer indicator's does.
    if (!n.empty()) segui(i, n, c);
    lampade[static_cast<size_t>(i)].set_snap(s.snap ? 1 : 0);
    dopo_la_modifica();
    return true;
}

bool ok_modifica_indicatore_timer(int i, const SceltaCablato& s) {
    if (!valido(i, max_lampade)) return false;
    if (s.elimina) return elimina(svuota_lampada, i);
    const std::string n = pulito(s.nome);
    bool bobina = false;
    // A timer's lookup runs only for a nonempty name, so an empty one leaves t at 0 and segui is
    // never reached.
    const int t = n.empty() ? 0 : cerca_timer_indicabile(n, bobina);
    if (!n.empty() && t == 0) return rifiuta(727);
    if (!n.empty() && indicatore_esistente("temporizzatore", n, i)) return rifiuta(729);
    prima_della_modifica();
    if (!n.empty()) segui(i, n, t);
    lampade[static_cast<size_t>(i)].set_snap(s.snap ? 1 : 0);
    dopo_la_modifica();
    return true;
}
