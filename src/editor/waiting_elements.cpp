#include "editor/waiting_elements.h"

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "cell/device_removal.h"
#include "cell/scene_order.h"
#include "document/clear.h"
#include "document/import_renumber.h"
#include "document/load_services.h"
#include "document/records_left_out.h"
#include "document/undo.h"
#include "editor/cell_placement.h"
#include "editor/cylinder_placement.h"
#include "editor/edit_commands.h"
#include "editor/logic_placement.h"
#include "editor/new_element_landing.h"
#include "editor/picking_records.h"
#include "editor/plc_placement.h"
#include "editor/source_placement.h"
#include "editor/selection_box.h"
#include "editor/symbol_placement.h"
#include "editor/text_placement.h"
#include "editor/valve_placement.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

namespace {

// A block waits with its two poles.
bool blocco_intero(int slot) {
    if (!in_uso<programmi>(slot)) return false;
    const programma& p = programmi[static_cast<size_t>(slot)];
    return in_uso<sorgenti>(p.get_indice_polo_piu()) && in_uso<sorgenti>(p.get_indice_polo_meno());
}

void nascondi_blocco(int slot, Ripristini& r) {
    if (slot < 1 || slot >= max_programmi) return;
    const programma& p = programmi[static_cast<size_t>(slot)];
    nascondi<sorgenti>(p.get_indice_polo_piu(), r);
    nascondi<sorgenti>(p.get_indice_polo_meno(), r);
    nascondi<programmi>(slot, r);
}

void togli_robot_cartesiano(int slot) {
    document_services().uninstall_cartesian_robot(slot);
}
void togli_robot_cilindrico(int slot) {
    document_services().uninstall_cylindrical_robot(slot);
}

using Atterra = std::optional<Atterraggio> (*)(int l, int t, int w, int h);
// The place of the record in `slot`, grid units.
using Posto = std::pair<int, int> (*)(int slot);

struct Attesa {
    u8* in_attesa;
    int* indice;
    void (*nascondi)(int slot, Ripristini& r);
    void (*togli)(int slot);
    bool cella;                 // its parts stand in the 3D scene
    bool (*presente)(int slot); // its record is in use
    bool (*intero)(int slot);   // and every part of it
    Atterra atterra = nullptr;  // where its drop puts it (the sheet's kinds)
    Posto posto = nullptr;
};

template <auto& array> std::pair<int, int> posto_in(int slot) {
    return {array[static_cast<size_t>(slot)].get_x(), array[static_cast<size_t>(slot)].get_y()};
}

// A kind with a record of its own is whole while that record is in use.
template <auto& array> constexpr Attesa attesa(u8& in_attesa, int& indice, void (*togli)(int), bool cella) {
    return {&in_attesa, &indice, nascondi<array>, togli, cella, in_uso<array>, in_uso<array>};
}
// A kind of the sheet, which lands where its drop puts it.
template <auto& array>
constexpr Attesa attesa(u8& in_attesa, int& indice, void (*togli)(int), Atterra atterra) {
    Attesa a = attesa<array>(in_attesa, indice, togli, false);
    a.atterra = atterra;
    a.posto = posto_in<array>;
    return a;
}

// The kinds that land by the frame's corner alone.
template <std::optional<Atterraggio> (*atterra)(int, int)>
std::optional<Atterraggio> dall_angolo(int l, int t, int, int) {
    return atterra(l, t);
}

const Attesa attese[] = {
    attesa<elenco_robot>(nuovo_robot_cilindrico_da_posare, indice_robot_cilindrico_da_posare,
                         togli_robot_cilindrico, true),
    attesa<elenco_robot>(nuovo_robot_cartesiano_da_posare, indice_robot_cartesiano_da_posare,
                         togli_robot_cartesiano, true),
    attesa<alimentatori>(nuovo_alimentatore_da_posare, indice_alimentatore_da_posare, cancella_alimentatore,
                         true),
    attesa<scaricatori>(nuovo_scaricatore_da_posare, indice_scaricatore_da_posare, cancella_scaricatore,
                        true),
    attesa<trasportatori_lineari>(nuovo_trasportatore_lineare_da_posare,
                                  indice_trasportatore_lineare_da_posare, cancella_trasportatore_lineare,
                                  true),
    attesa<trasportatori_rotativi>(nuovo_trasportatore_rotativo_da_posare,
                                   indice_trasportatore_rotativo_da_posare, cancella_trasportatore_rotativo,
                                   true),
    attesa<valvole>(nuova_valvola_da_posare, indice_valvola_da_posare, cancella_valvola, atterraggio_valvola),
    attesa<cilindri>(nuovo_cilindro_in_attesa, indice_nuovo_cilindro, cancella_cilindro,
                     atterraggio_cilindro),
    attesa<simboli>(simbolo_in_attesa, indice_simbolo_in_attesa, cancella_simbolo,
                    dall_angolo<atterraggio_simbolo>),
    attesa<sorgenti>(nuova_sorgente_in_attesa, indice_nuova_sorgente, cancella_sorgente,
                     atterraggio_sorgente),
    {&nuovo_programma_da_piazzare, &indice_nuovo_programma, nascondi_blocco, cancella_programma, false,
     in_uso<programmi>, blocco_intero, dall_angolo<atterraggio_programma>, posto_in<programmi>},
    attesa<chiamate>(nuova_chiamata_da_piazzare, indice_nuova_chiamata, cancella_chiamata,
                     dall_angolo<atterraggio_chiamata>),
    attesa<pulsanti>(nuovo_pulsante_da_piazzare, indice_nuovo_pulsante, cancella_pulsante,
                     dall_angolo<atterraggio_pulsante>),
    attesa<lampade>(posa_lampada_attiva, lampada_da_posare, cancella_lampada,
                    dall_angolo<atterraggio_lampada>),
    attesa<testi>(piazzamento_testo, testo_da_piazzare, cancella_testo, dall_angolo<atterraggio_testo>),
    attesa<logici>(logico_da_posare, indice_logico_da_posare, cancella_logico,
                   dall_angolo<atterraggio_logico>),
};

// Ends the placement of each waiting element that `finisce` picks: what is left of it goes, and
// the frame closes when nothing else waits in it (a cut, a copy or an import keeps it). The slot
// `nuovo` already holds a new element: nothing of it goes.
template <typename F> void finisci_attese(F finisce, int nuovo = 0) {
    bool finita = false, cella = false;
    for (const Attesa& a : attese) {
        if (*a.in_attesa != 1 || !finisce(a)) continue;
        *a.in_attesa = 0;
        if (*a.indice != nuovo && a.presente(*a.indice)) a.togli(*a.indice);
        finita = true;
        cella = cella || a.cella;
    }
    if (!finita) return;
    if (!posa_in_attesa()) azzera_attese_riquadro();
    if (cella) ordina_parti_3d(); // the freed parts leave the scene
}

} // namespace

const std::array<u8*, 16>& attese_nuovi_elementi() {
    static const std::array<u8*, 16> flags = [] {
        static_assert(std::extent_v<decltype(attese)> == 16);
        std::array<u8*, 16> f {};
        for (size_t k = 0; k < f.size(); ++k)
            f[k] = attese[k].in_attesa;
        return f;
    }();
    return flags;
}

void senza_elementi_in_attesa(const std::function<void()>& scrivi) {
    without_imported_group([&scrivi] {
        Rimessi rimessi;
        for (const Attesa& a : attese)
            if (*a.in_attesa == 1) a.nascondi(*a.indice, rimessi.r);
        scrivi();
    });
}

void togli_in_attesa_dello_stesso_tipo(const u8& in_attesa, int nuovo) {
    finisci_attese([&in_attesa](const Attesa& a) { return a.in_attesa == &in_attesa; }, nuovo);
}

void togli_nuovi_elementi_in_attesa() {
    finisci_attese([](const Attesa&) { return true; });
    // An imported group is new to the drawing too: the document the import found comes back.
    give_back_state_before_import();
}

void togli_elementi_in_attesa() {
    togli_nuovi_elementi_in_attesa();
    // A cut or a copy waiting in the frame ends too, its elements where they are.
    azzera_attese_riquadro();
}

void chiudi_attese_interrotte() {
    finisci_attese([](const Attesa& a) { return !a.intero(*a.indice); });
}

AngoloRiquadro angolo_riquadro_mostrato() {
    const AngoloRiquadro dove{riquadro_selezione_x, riquadro_selezione_y};
    const int g = passo_griglia;
    if (g <= 0) return dove;
    // A device of the work cell, dragged or new, lands on the module nearest its frame.
    if (trascinamento_cella_in_corso()) {
        const angolo_cornice a = cornice_sul_modulo();
        return {a.x, a.y};
    }
    // A cut, a copy or an import drops by the grid under the frame's corner.
    if (modo_taglia == 1 || modo_copia == 1 || modo_importa == 1) {
        const std::optional<std::pair<int, int>> a = angolo_della_selezione_posata();
        return a ? AngoloRiquadro{a->first, a->second} : dove;
    }
    const Attesa* sola = nullptr;
    for (const Attesa& a : attese) {
        if (*a.in_attesa != 1) continue;
        if (sola != nullptr || a.atterra == nullptr) return dove;
        sola = &a;
    }
    if (sola == nullptr || !sola->presente(*sola->indice)) return dove;
    const Riquadro corpo = riquadro_del_corpo({riquadro_selezione_x, riquadro_selezione_y,
                                               riquadro_selezione_larghezza, riquadro_selezione_altezza});
    const std::optional<Atterraggio> a = sola->atterra(corpo.x, corpo.y, corpo.larghezza, corpo.altezza);
    // The frame the sheet lays round the element, which waits selected, stands off its place by
    // as much wherever it stands.
    const std::optional<Estensione> mostrata = selezione_come_mostrata();
    if (!a || !mostrata) return dove;
    const auto [x, y] = sola->posto(*sola->indice);
    return {(a->x + mostrata->x_min - x) * g - scostamento_x,
            (a->y + mostrata->y_min - y) * g - scostamento_y};
}
