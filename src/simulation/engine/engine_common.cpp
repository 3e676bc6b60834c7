/*
 * Numbers network passes and keeps the per-pass caches. PassoRete objects nest, and only the
 * outermost one takes a new number. The slot lists and actuator kinds are rebuilt only when the
 * pass number differs from the one they were found in, and on every call outside a pass. Also
 * holds the grid-to-pixel conversions and the element kind tests.
 */
#include "simulation/engine/engine_common.h"

#include "sheet/globals.h"
#include "simulation/engine/actuator_kind.h"

using namespace std::string_view_literals;

namespace engine {

unsigned dettaglio::passo_aperto = 0;

namespace {
int passi_aperti = 0;
unsigned passi_contati = 0;
} // namespace

PassoRete::PassoRete() {
    // Only the outermost of nested passes takes a new number.
    if (passi_aperti++ != 0) return;
    // Wrapping past the unsigned maximum skips 0.
    if (++passi_contati == 0) ++passi_contati; // 0 stays "no pass"
    dettaglio::passo_aperto = passi_contati;
}

PassoRete::~PassoRete() {
    // Closing the outermost pass returns the number to 0.
    if (--passi_aperti == 0) dettaglio::passo_aperto = 0;
}

namespace {

// The slots of one array in use, found once a pass.
template <bool (*in_uso)(int), int N> const std::vector<int>& in_uso_nel_passo() {
    static std::vector<int> slot;
    static unsigned trovati_in = 0;
    const unsigned passo = passo_corrente();
    // Outside a pass (0), the list is rebuilt on every call.
    if (passo != 0 && trovati_in == passo) return slot;
    // Every slot is written at the next free place, which moves on only for a slot in use: no
    // capacity check or branch for each of up to a thousand slots.
    slot.resize(N);
    std::size_t n = 0;
    for (int i = 1; i < N; ++i) {
        // Example with slots 1 and 3 in use: 1 is written at 0 and n becomes 1; 2 is written at 1
        // and n stays 1; 3 overwrites place 1 and n becomes 2. The resize then keeps {1, 3}.
        slot[n] = i;
        n += in_uso(i) ? 1 : 0;
    }
    slot.resize(n);
    trovati_in = passo;
    return slot;
}

} // namespace

const std::vector<int>& valvole_usate() {
    return in_uso_nel_passo<valvola_usata, max_valvole>();
}
const std::vector<int>& cilindri_usati() {
    return in_uso_nel_passo<cilindro_usato, max_cilindri>();
}
const std::vector<int>& simboli_presenti() {
    return in_uso_nel_passo<simbolo_presente, max_simboli>();
}

const TipiAttuatori& tipi_attuatori() {
    static TipiAttuatori tipi;
    static unsigned trovati_in = 0;
    const unsigned passo = passo_corrente();
    if (passo != 0 && trovati_in == passo) return tipi;
    // Only the relay list is cleared; the kind entries of slots no longer in use keep their old
    // values.
    tipi.rele.clear();
    for (const int i : cilindri_usati()) {
        const TipoAttuatore t = tipo_attuatore(cilindri[at(i)].get_tipo());
        tipi.tipo[at(i)] = t;
        if (t == TipoAttuatore::triplo) tipi.rele.push_back(i);
    }
    trovati_in = passo;
    return tipi;
}

Punto pixel(int gx, int gy) {
    return {gx * passo_griglia, gy * passo_griglia};
}

Punto inizio_linea(int i) {
    return pixel(leggi_x_primo_vertice(i), leggi_y_primo_vertice(i));
}

Punto fine_linea(int i) {
    return pixel(leggi_x_ultimo_vertice(i), leggi_y_ultimo_vertice(i));
}

int in_griglia(int p) {
    // A grid step of 0 gives 0 instead of dividing by zero.
    return passo_griglia == 0 ? 0 : p / passo_griglia;
}

bool is_memoria(const std::string& t) {
    return t == "mem_2"sv || t == "mem_1"sv || t == "mem_1_ap"sv || t == "mem_1_dp"sv;
}
bool is_porta_base(const std::string& t) {
    return t == "and"sv || t == "or"sv || t == "not"sv || t == "yes"sv;
}
bool is_contatore(const std::string& t) {
    return t == "conta_su"sv || t == "conta_giu"sv || t == "conta_doppio"sv;
}
bool is_timer_plc(const std::string& t) {
    return t == "ton"sv || t == "tof"sv || t == "rto"sv;
}

} // namespace engine
