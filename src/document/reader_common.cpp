#include "document/reader_common.h"

#include <array>

#include "sheet/globals.h"
#include "model/logico.h"

bool lettura_solo_verifica = false;

namespace {

constexpr int massima_coordinata = 1000000;

int coordinata(std::string_view campo) {
    const int v = intero(campo);
    if (v > massima_coordinata || v < -massima_coordinata) throw errore_lettura{};
    return v;
}

int scostamento_in_griglia(int pixel) {
    return passo_griglia > 0 ? pixel / passo_griglia : 0;
}

constexpr std::array<int, 11> scala_dimensioni{8, 10, 12, 14, 18, 24, 26, 28, 36, 48, 72};

} // namespace

int con_scostamento_x(int valore) {
    return valore + scostamento_in_griglia(scostamento_x);
}
int con_scostamento_y(int valore) {
    return valore + scostamento_in_griglia(scostamento_y);
}
int posizione_x(std::string_view campo) {
    return con_scostamento_x(coordinata(campo));
}
int posizione_y(std::string_view campo) {
    return con_scostamento_y(coordinata(campo));
}

int slot_letto(const campi_riga& c, int limite) {
    return slot_valido(intero(c[0]), limite);
}

int slot_finale(int slot_file, std::string_view tag) {
    return modo_importa == 1 ? slot_per_importazione(slot_file, tag) : slot_file;
}

int prendi_numero_timer(bool doppio, int attuale) {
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

int dimensione_su(int dimensione) {
    for (size_t i = 0; i + 1 < scala_dimensioni.size(); ++i)
        if (scala_dimensioni[i] == dimensione) return scala_dimensioni[i + 1];
    return dimensione;
}

int dimensione_giu(int dimensione) {
    for (size_t i = 1; i < scala_dimensioni.size(); ++i)
        if (scala_dimensioni[i] == dimensione) return scala_dimensioni[i - 1];
    return dimensione;
}

void adatta_testo_allo_zoom(int s, int zoom_file) {
    labella& t = testi[static_cast<size_t>(s)];
    if (zoom_file == livello_zoom) return;
    int dimensione = t.get_dimensione();
    // At most six levels exist, so at most five steps; a wild zoom field needs no more.
    for (int z = zoom_file, n = 0; z > livello_zoom && n < 6; --z, ++n)
        dimensione = dimensione_giu(dimensione);
    for (int z = zoom_file, n = 0; z < livello_zoom && n < 6; ++z, ++n)
        dimensione = dimensione_su(dimensione);
    t.set_dimensione(dimensione);
    t.set_dimensione_originale(dimensione);
    t.set_zoom_originale(livello_zoom);
}
