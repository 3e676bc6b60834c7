#include "document/reader_common.h"

#include "document/load_services.h"
#include "document/scoped_value.h"
#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"
#include "model/logico.h"

bool checking_only = false;

namespace {

constexpr int massima_coordinata = 1000000;

int coordinate(std::string_view campo) {
    const int v = parse_integer(campo);
    if (v > massima_coordinata || v < -massima_coordinata) throw ReadError{};
    return v;
}

int scroll_in_grid_units(int pixel) {
    // Asked for every coordinate read, mostly of an unscrolled sheet: no division for that.
    return pixel != 0 && passo_griglia > 0 ? pixel / passo_griglia : 0;
}

// The 2D view's level, which the texts of a document opened or imported then take through the
// zoom steps (0: none).
int livello_vista_testi = 0;

} // namespace

int with_scroll_x(int valore) {
    return valore + scroll_in_grid_units(scostamento_x);
}
int with_scroll_y(int valore) {
    return valore + scroll_in_grid_units(scostamento_y);
}
void read_texts_for_2d_view(const std::function<void()>& leggi) {
    const ValoreProvvisorio<int> vista(livello_vista_testi, document_services().zoom_level_2d());
    leggi();
}
void read_given_back(const std::function<void()>& leggi) {
    // The 2D view's level is taken before level 3 is set for the reading.
    read_texts_for_2d_view([&leggi] {
        const LivelloZoomProvvisorio livello(livello_documento);
        scostamento_x = 0;
        scostamento_y = 0;
        leggi();
    });
}
int field_position_x(std::string_view campo) {
    return with_scroll_x(coordinate(campo));
}
int field_position_y(std::string_view campo) {
    return with_scroll_y(coordinate(campo));
}

void SlotsRead::section(const DocumentSection* s) {
    flag_ = s ? &flags_[static_cast<size_t>(section_number(*s))] : nullptr;
}
void SlotsRead::mark(int slot, int limite) {
    if (!flag_) return;
    // Sized on the section's first record: a walk of a few elements clears no more than it uses.
    if (flag_->size() < static_cast<size_t>(limite)) flag_->resize(static_cast<size_t>(limite));
    u8& letto = (*flag_)[static_cast<size_t>(slot)];
    if (letto) throw ReadError{message_damaged_document};
    letto = 1;
}

int slot_read(const LineFields& c, int limite) {
    return checked_slot(parse_integer(c[0]), limite);
}

int slot_to_write(int slot_file, std::string_view tag) {
    return modo_importa == 1 ? slot_per_importazione(slot_file, tag) : slot_file;
}

int take_free_timer_number(bool doppio, int attuale) {
    for (int k = 1; k < max_numeri_timer; ++k) {
        if (numeri_timer_occupati[static_cast<size_t>(k)]) continue;
        if (!doppio) {
            numeri_timer_occupati[static_cast<size_t>(k)] = 1;
            return k;
        }
        if (k + 1 < max_numeri_timer && !numeri_timer_occupati[static_cast<size_t>(k + 1)]) {
            numeri_timer_occupati[static_cast<size_t>(k)] = 1;
            numeri_timer_occupati[static_cast<size_t>(k + 1)] = 1;
            return k;
        }
    }
    return attuale;
}

void fit_text_to_zoom(int s, int zoom_file) {
    labella& t = testi[static_cast<size_t>(s)];
    int dimensione = t.get_dimensione();
    // At most six levels exist, so at most five steps; a wild zoom field needs no more.
    for (int z = zoom_file, n = 0; z > livello_zoom && n < 6; --z, ++n)
        dimensione = passo_scala_testi(dimensione, -1);
    for (int z = zoom_file, n = 0; z < livello_zoom && n < 6; ++z, ++n)
        dimensione = passo_scala_testi(dimensione, 1);
    t.set_dimensione(dimensione);
    // Written at every read, same zoom or not: the slot may still hold the size and zoom of a
    // text of a document read before, and the zoom steps would stop at that stale size.
    t.set_dimensione_originale(dimensione);
    t.set_zoom_originale(livello_zoom);
    // Read at one level while the 2D view stands at another (the level the 3D view keeps aside,
    // or the one on screen while a document given back is read at 3): there the text shows the
    // size the zoom steps give it, and the size read on the way back.
    if (livello_vista_testi > 0 && livello_vista_testi != livello_zoom)
        t.set_dimensione(dimensione_al_livello(t, livello_zoom, livello_vista_testi));
}
