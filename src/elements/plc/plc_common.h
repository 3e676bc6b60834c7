#pragma once
// Helpers the OKs of the PLC dialog share: trimming, the "," test, the checks of a name against
// the other elements, and the steps around every change.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "elements/plc_objects.h"
#include "model/labella.h"
#include "model/record.h"

std::string pulito(const std::string& testo); // leading and trailing blanks off

// A name check and the message it gives; a cell-device check gives its own (0 = none).
struct ControlloNome {
    std::function<u8(const std::string&)> usato;
    int messaggio;
};
// The first check of the list that finds the name in use: its message; 0 when all pass.
int primo_rifiuto(const std::string& nome, const std::vector<ControlloNome>& controlli);
// The cell devices' check as a list entry (its message is that of the device kind).
int rifiuto_cella(const std::string& nome);

// An electric element (10 ways) whose kind is neither "CONTATTO" nor "FINECORSA" bears the name.
u8 nome_comando_elettrico_usato(const std::string& nome);

// Shows message m and answers false, so that an OK can `return rifiuta(m)`.
bool rifiuta(int m);

// Clears the selection and takes the undo snapshot: the step before every change.
void prima_della_modifica();
// Redraws the sheet and gives the focus back to the main window.
void dopo_la_modifica();
// The sheet in the 2D view, as the creating OKs of blocks, calls and push-buttons want it.
void vista_2d();
// The sheet in the 3D view, where wired push-buttons, related lamps and indicators are shown: the
// OKs that make them switch first, whatever their checks find.
void vista_3d_cella();

// A slot number of an array of `bound` slots (slot 0 is never used).
bool valido(int i, int bound);

// The fields every new PLC push-button and lamp asks first, trimmed: the address, then the name,
// each present and of allowed characters. The refusing message, 0 when both pass.
int rifiuto_indirizzo_e_nome(const std::string& indirizzo, const std::string& nome);
// A changed address (trimmed, not empty) of an element of `tipo` ("pulsante", "lampada") in slot
// `salta`: its characters, then whether another element holds it. The message, 0 when it passes.
int rifiuto_nuovo_indirizzo(const std::string& indirizzo, const char* tipo, int salta);

// The label options a page's checks give.
opzioni_etichette opzioni_di(bool snap, bool mostra_nome, bool mostra_indirizzo);
// A label shown with `testo`, or hidden and empty.
void mostra_etichetta(labella& e, const std::string& testo, bool mostra);
// The name and address labels of an element set as its page's checks say, with its record's
// flags.
template <typename R>
void mostra_etichette(R& r, labella& nome, labella& indirizzo, bool mostra_nome, bool mostra_indirizzo) {
    mostra_etichetta(nome, r.get_nome(), mostra_nome);
    r.set_mostra_nome(mostra_nome ? 1 : 0);
    mostra_etichetta(indirizzo, r.get_indirizzo(), mostra_indirizzo);
    r.set_mostra_indirizzo(mostra_indirizzo ? 1 : 0);
}

// An edit page's removal of element `i`, as one undo step; the page closes.
bool elimina(void (*cancella)(int), int i);

// The end of every creating OK: a creation that was refused shows its message; the new element
// waits in the aiming frame (`consegna`), alone in the selection, and the sheet is redrawn.
void azzera_selezione();
template <typename R, std::size_t N>
bool al_riquadro(const esito_plc& e, void (*consegna)(int), std::array<R, N>& elementi) {
    if (e.slot == 0) return rifiuta(e.messaggio);
    consegna(e.slot);
    azzera_selezione();
    elementi[static_cast<std::size_t>(e.slot)].set_selezionato(1);
    dopo_la_modifica();
    return true;
}
