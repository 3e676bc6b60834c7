#include "editor/waiting_elements.h"

#include <type_traits>
#include <vector>

#include "cell/device_removal.h"
#include "cell/scene_order.h"
#include "document/clear.h"
#include "document/load_services.h"
#include "editor/cylinder_placement.h"
#include "editor/edit_commands.h"
#include "editor/logic_placement.h"
#include "editor/plc_placement.h"
#include "editor/selection_box.h"
#include "editor/symbol_placement.h"
#include "editor/text_placement.h"
#include "editor/valve_placement.h"
#include "model/store.h"
#include "sheet/placement.h"

namespace {

using Ripristini = std::vector<std::function<void()>>;

// The record in `slot` of `array` left out of the drawing until `r` puts it back whole. A kind
// with a present flag is in use while it is set; the others (cylinders, valves, the cell's
// devices) while they have a name.
template <auto& array> void nascondi(int slot, Ripristini& r) {
    if (slot < 1 || slot >= static_cast<int>(array.size())) return;
    auto& e = array[static_cast<size_t>(slot)];
    r.push_back([&e, com_era = e] { e = com_era; });
    if constexpr (requires { e.set_presente(0); })
        e.set_presente(0);
    else
        e.set_nome("");
}

// A block waits with its two poles.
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

struct Attesa {
    u8* in_attesa;
    int* indice;
    void (*nascondi)(int slot, Ripristini& r);
    void (*togli)(int slot);
    bool cella; // its parts stand in the 3D scene
};

const Attesa attese[] = {
    {&nuovo_robot_cilindrico_da_posare, &indice_robot_cilindrico_da_posare, nascondi<elenco_robot>,
     togli_robot_cilindrico, true},
    {&nuovo_robot_cartesiano_da_posare, &indice_robot_cartesiano_da_posare, nascondi<elenco_robot>,
     togli_robot_cartesiano, true},
    {&nuovo_alimentatore_da_posare, &indice_alimentatore_da_posare, nascondi<alimentatori>,
     cancella_alimentatore, true},
    {&nuovo_scaricatore_da_posare, &indice_scaricatore_da_posare, nascondi<scaricatori>,
     cancella_scaricatore, true},
    {&nuovo_trasportatore_lineare_da_posare, &indice_trasportatore_lineare_da_posare,
     nascondi<trasportatori_lineari>, cancella_trasportatore_lineare, true},
    {&nuovo_trasportatore_rotativo_da_posare, &indice_trasportatore_rotativo_da_posare,
     nascondi<trasportatori_rotativi>, cancella_trasportatore_rotativo, true},
    {&nuova_valvola_da_posare, &indice_valvola_da_posare, nascondi<valvole>, cancella_valvola, false},
    {&nuovo_cilindro_in_attesa, &indice_nuovo_cilindro, nascondi<cilindri>, cancella_cilindro, false},
    {&simbolo_in_attesa, &indice_simbolo_in_attesa, nascondi<simboli>, cancella_simbolo, false},
    {&nuova_sorgente_in_attesa, &indice_nuova_sorgente, nascondi<sorgenti>, cancella_sorgente, false},
    {&nuovo_programma_da_piazzare, &indice_nuovo_programma, nascondi_blocco, cancella_programma, false},
    {&nuova_chiamata_da_piazzare, &indice_nuova_chiamata, nascondi<chiamate>, cancella_chiamata, false},
    {&nuovo_pulsante_da_piazzare, &indice_nuovo_pulsante, nascondi<pulsanti>, cancella_pulsante, false},
    {&posa_lampada_attiva, &lampada_da_posare, nascondi<lampade>, cancella_lampada, false},
    {&piazzamento_testo, &testo_da_piazzare, nascondi<testi>, cancella_testo, false},
    {&logico_da_posare, &indice_logico_da_posare, nascondi<logici>, cancella_logico, false},
};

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
    struct Rimessi {
        Ripristini r;
        ~Rimessi() {
            for (auto k = r.rbegin(); k != r.rend(); ++k)
                (*k)();
        }
    } rimessi;
    for (const Attesa& a : attese)
        if (*a.in_attesa == 1) a.nascondi(*a.indice, rimessi.r);
    scrivi();
}

void togli_in_attesa_dello_stesso_tipo(const u8& in_attesa, int nuovo) {
    if (in_attesa != 1) return;
    for (const Attesa& a : attese) {
        if (a.in_attesa != &in_attesa) continue;
        *a.in_attesa = 0;
        if (*a.indice == nuovo) continue;
        a.togli(*a.indice);
        if (a.cella) ordina_parti_3d();
    }
    if (!posa_in_attesa()) azzera_attese_riquadro();
}

void togli_elementi_in_attesa() {
    bool cella = false;
    for (const Attesa& a : attese) {
        if (*a.in_attesa != 1) continue;
        a.togli(*a.indice);
        cella = cella || a.cella;
    }
    azzera_attese_riquadro();
    if (cella) ordina_parti_3d(); // the freed parts leave the scene
}
