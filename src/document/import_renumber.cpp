/*
 * Gives slots to imported and pasted elements and tracks the group an import adds.
 * slot_per_importazione looks a section tag up in a fixed table, keeps a free file slot and
 * otherwise hands out the first free one, noting moved lines so that their vertex lists follow.
 * note_slots_before_import and keep_imported_group must be called in that order around the read,
 * and the group is every slot taken between them. The group lasts until end_import or
 * remove_imported_group, and without_imported_group hides it from a reader meanwhile.
 */
#include "document/import_renumber.h"

#include <utility>
#include <vector>

#include "cell/device_removal.h"
#include "document/clear.h"
#include "document/records_left_out.h"

u8 modo_importa = 0;
// Indexed by a line's file slot; an entry counts only where linea_spostata holds 1 for the same
// slot.
std::array<int, max_linee> nuovo_slot_linea{};
std::array<u8, max_linee> linea_spostata{};
std::array<int, max_programmi> indici_programmi_importati{};

namespace {

// The array behind a renumbered section: its bound and the test of a taken slot.
struct sezione {
    int limite;
    bool (*occupato)(int);
};

template <typename A> bool by_presence(const A& array, int s) {
    return array[static_cast<size_t>(s)].get_presente() != 0;
}
template <typename A> bool by_name(const A& array, int s) {
    return !array[static_cast<size_t>(s)].get_nome().empty();
}

// Cilindri, lampade, pulsanti and valvole count a slot as taken when its name is non-empty, the
// other sections by their presence flag; an unknown tag returns false and leaves out untouched.
bool find_section(std::string_view tag, sezione& out) {
    if (tag == "linee")
        out = {max_linee, [](int s) { return by_presence(linee, s); }};
    else if (tag == "cilindri")
        out = {max_cilindri, [](int s) { return by_name(cilindri, s); }};
    else if (tag == "giunzioni")
        out = {max_giunzioni, [](int s) { return by_presence(giunzioni, s); }};
    else if (tag == "lampade")
        out = {max_lampade, [](int s) { return by_name(lampade, s); }};
    else if (tag == "pulsanti")
        out = {max_pulsanti, [](int s) { return by_name(pulsanti, s); }};
    else if (tag == "chiamate")
        out = {max_chiamate, [](int s) { return by_presence(chiamate, s); }};
    else if (tag == "porte")
        out = {max_logici, [](int s) { return by_presence(logici, s); }};
    else if (tag == "simboli")
        out = {max_simboli, [](int s) { return by_presence(simboli, s); }};
    else if (tag == "sorgenti")
        out = {max_sorgenti, [](int s) { return by_presence(sorgenti, s); }};
    else if (tag == "valvole")
        out = {max_valvole, [](int s) { return by_name(valvole, s); }};
    else if (tag == "commenti")
        out = {max_testi, [](int s) { return by_presence(testi, s); }};
    else if (tag == "programmi")
        out = {max_programmi, [](int s) { return by_presence(programmi, s); }};
    else
        return false;
    return true;
}

// Slot 0 is never handed out, so 0 means that slots 1 to limite - 1 are all taken.
int first_free(const sezione& sez) {
    for (int i = 1; i < sez.limite; ++i)
        if (!sez.occupato(i)) return i;
    return 0;
}

} // namespace

bool is_renumbered_section(std::string_view tag) {
    sezione sez{};
    return find_section(tag, sez);
}

int free_slots(std::string_view tag) {
    sezione sez{};
    if (!find_section(tag, sez)) return 0;
    int n = 0;
    for (int i = 1; i < sez.limite; ++i)
        if (!sez.occupato(i)) ++n;
    return n;
}

int slot_per_importazione(int slot, std::string_view tag) {
    const bool nel_limite_linee = slot >= 0 && slot < max_linee;
    if (tag == "segmenti") {
        if (nel_limite_linee && linea_spostata[static_cast<size_t>(slot)] == 1)
            return nuovo_slot_linea[static_cast<size_t>(slot)];
        return slot;
    }
    sezione sez{};
    if (!find_section(tag, sez)) return slot;
    // A slot out of range, or one still free, is returned unchanged.
    if (slot < 0 || slot >= sez.limite || !sez.occupato(slot)) return slot;
    const int libero = first_free(sez);
    if (libero == 0) return slot;
    // Only lines are remembered, because only their vertex lists come under another tag that must
    // follow them.
    if (tag == "linee") {
        nuovo_slot_linea[static_cast<size_t>(slot)] = libero;
        linea_spostata[static_cast<size_t>(slot)] = 1;
    }
    return libero;
}

void forget_moved_lines() {
    nuovo_slot_linea.fill(0);
    linea_spostata.fill(0);
}

void forget_imported_programs() {
    indici_programmi_importati.fill(0);
}

namespace {

// Every array an import reads into; a robot's parts, a conveyor's plate and an element's labels
// are written with their owner, and left out or removed with it. The cell's devices stand in the
// cell at once: only the circuit's elements wait in the frame.
struct Tipo {
    int limite;
    bool (*usato)(int slot);
    void (*lascia_fuori)(int slot, Ripristini& r);
    // togli empties the slot for good, while lascia_fuori only sets the record aside into r.
    void (*togli)(int slot);
    // False for the cell's devices, which stand in the cell at once and never need the frame.
    bool nel_riquadro;
};
template <auto& array> constexpr Tipo tipo(void (*togli)(int), bool nel_riquadro = true) {
    return {static_cast<int>(array.size()), in_uso<array>, nascondi<array>, togli, nel_riquadro};
}
// The order of the kinds fixes the order of gruppo_importato, and so the order of removal and of
// leaving out; the last five kinds are cell devices.
const Tipo tipi_importati[] = {
    tipo<cilindri>(cancella_cilindro),
    tipo<valvole>(cancella_valvola),
    tipo<linee>(cancella_linea),
    tipo<sorgenti>(cancella_sorgente),
    tipo<giunzioni>(cancella_giunzione),
    tipo<testi>(cancella_testo),
    tipo<logici>(cancella_logico),
    tipo<simboli>(cancella_simbolo),
    tipo<programmi>(cancella_programma),
    tipo<chiamate>(cancella_chiamata),
    tipo<pulsanti>(cancella_pulsante),
    tipo<lampade>(cancella_lampada),
    tipo<alimentatori>(cancella_alimentatore, false),
    tipo<scaricatori>(cancella_scaricatore, false),
    tipo<trasportatori_lineari>(cancella_trasportatore_lineare, false),
    tipo<trasportatori_rotativi>(cancella_trasportatore_rotativo, false),
    tipo<elenco_robot>(cancella_robot, false),
};

std::vector<std::vector<bool>> usati_prima; // per kind, the slots in use before the read
// One pair for each slot of each kind that became used between note_slots_before_import and
// keep_imported_group.
std::vector<std::pair<const Tipo*, int>> gruppo_importato;

} // namespace

void note_slots_before_import() {
    gruppo_importato.clear();
    usati_prima.clear();
    for (const Tipo& t : tipi_importati) {
        // Slot 0 is never tested and stays false.
        std::vector<bool>& usati = usati_prima.emplace_back(static_cast<size_t>(t.limite));
        for (int s = 1; s < t.limite; ++s)
            usati[static_cast<size_t>(s)] = t.usato(s);
    }
}

void keep_imported_group() {
    gruppo_importato.clear();
    // With no preceding note_slots_before_import, or after end_import has cleared it, usati_prima
    // is empty and no group is kept.
    if (usati_prima.size() != std::size(tipi_importati)) return;
    for (size_t k = 0; k < usati_prima.size(); ++k) {
        const Tipo& t = tipi_importati[k];
        for (int s = 1; s < t.limite; ++s)
            if (t.usato(s) && !usati_prima[k][static_cast<size_t>(s)]) gruppo_importato.emplace_back(&t, s);
    }
    usati_prima.clear();
}

bool imported_group_needs_frame() {
    for (const auto& [t, s] : gruppo_importato)
        if (t->nel_riquadro) return true;
    return false;
}

bool imported_group_waits() {
    return !gruppo_importato.empty();
}

void end_import() {
    modo_importa = 0;
    gruppo_importato.clear();
    usati_prima.clear();
}

void remove_imported_group() {
    // A slot emptied since the read is skipped, so togli runs only on records still in use.
    for (const auto& [t, s] : gruppo_importato)
        if (t->usato(s)) t->togli(s);
    end_import();
}

void without_imported_group(const std::function<void()>& f) {
    Rimessi rimessi;
    for (const auto& [t, s] : gruppo_importato)
        if (t->usato(s)) t->lascia_fuori(s, rimessi.r);
    // No restoring follows f here, so putting the records back rests with rimessi as it leaves
    // scope.
    f();
}
