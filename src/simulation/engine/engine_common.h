#pragma once
// Small helpers the link passes share: slot checks on the element arrays, and sheet-pixel
// positions (grid units times the grid step, no scroll offset) of line ends and elements.
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "model/store.h"

namespace engine {

struct Punto {
    int x = 0;
    int y = 0;
    bool operator==(const Punto&) const = default;
};

// True when i names a slot of an array bounded by `bound` (slot 0 is never used).
inline bool slot(int i, int bound) {
    return i >= 1 && i < bound;
}

inline std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// Slots in use, by each array's own free-slot rule; false for an index outside the array.
inline bool linea_presente(int i) {
    return slot(i, max_linee) && linee[at(i)].get_presente() == 1;
}
inline bool valvola_usata(int i) {
    return slot(i, max_valvole) && !valvole[at(i)].get_nome().empty();
}
inline bool cilindro_usato(int i) {
    return slot(i, max_cilindri) && !cilindri[at(i)].get_nome().empty();
}
inline bool logico_presente(int i) {
    return slot(i, max_logici) && logici[at(i)].get_presente() == 1;
}
inline bool sorgente_presente(int i) {
    return slot(i, max_sorgenti) && sorgenti[at(i)].get_presente() == 1;
}
inline bool giunzione_presente(int i) {
    return slot(i, max_giunzioni) && giunzioni[at(i)].get_presente() == 1;
}
inline bool simbolo_presente(int i) {
    return slot(i, max_simboli) && simboli[at(i)].get_presente() == 1;
}

// Text fields written from literals are written only when they change: comparing with a literal
// costs less than making the string, and most writes of a pass leave the field as it was.
// The length is the literal's, so the compare is a few loads instead of a loop.
template <std::size_t N>
[[gnu::always_inline]] inline bool vale(const std::string& campo, const char (&testo)[N]) {
    return campo.size() == N - 1 && std::memcmp(campo.data(), testo, N - 1) == 0;
}
template <std::size_t N>
[[gnu::always_inline]] inline void imposta_posizione(valvola& v, const char (&posizione)[N]) {
    if (!vale(v.get_posizione(), posizione)) v.set_posizione(posizione);
}
template <std::size_t N>
[[gnu::always_inline]] inline void imposta_posizione_memorizzata(valvola& v, const char (&posizione)[N]) {
    if (!vale(v.get_posizione_memorizzata(), posizione)) v.set_posizione_memorizzata(posizione);
}
template <std::size_t N>
[[gnu::always_inline]] inline void imposta_pressione(cilindro& c, const char (&stato)[N]) {
    if (!vale(c.get_stato_pressione(), stato)) c.set_stato_pressione(stato);
}

// Grid point times the current grid step.
Punto pixel(int gx, int gy);
// First and last vertex of line i in sheet pixels; (0, 0) for an empty slot.
Punto inizio_linea(int i);
Punto fine_linea(int i);
// Sheet pixels to grid units, truncated toward zero.
int in_griglia(int pixel);

bool is_memoria(const std::string& tipo);    // "mem_2", "mem_1", "mem_1_ap", "mem_1_dp"
bool is_porta_base(const std::string& tipo); // "and", "or", "not", "yes"
bool is_contatore(const std::string& tipo);  // "conta_su", "conta_giu", "conta_doppio"
bool is_timer_plc(const std::string& tipo);  // "ton", "tof", "rto"

// Open for the length of one network pass. A pass changes states (pressures, positions, latches,
// rods), never links, names, kinds or the sheet's geometry: while one is open, what follows from
// those is found once for the whole pass.
class PassoRete {
  public:
    PassoRete();
    ~PassoRete();
    PassoRete(const PassoRete&) = delete;
    PassoRete& operator=(const PassoRete&) = delete;
};
namespace dettaglio {
extern unsigned passo_aperto;
}
// A number of its own for each outermost pass opened; 0 while none is.
inline unsigned passo_corrente() {
    return dettaglio::passo_aperto;
}

// The valve, actuator and symbol slots in use, in slot order: inside a pass found once for it,
// outside one found anew at each call.
const std::vector<int>& valvole_usate();
const std::vector<int>& cilindri_usati();
const std::vector<int>& simboli_presenti();

// The plans of the slots `usati()` gives, found once a pass from what the pass never changes, and
// the slots whose plan does anything, in slot order. `trova(i)` gives slot i's plan, `agisce(plan)`
// whether it does anything; any other slot has the plan Piano{}, which does nothing. Outside a
// pass a plan is found anew each time.
template <typename Piano, int N, const std::vector<int>& (*usati)(), Piano (*trova)(int),
          bool (*agisce)(const Piano&)>
class PianiDelPasso {
  public:
    // f(i, plan) for slot i, which is in range.
    template <typename F> void su(int i, F f) {
        if (const unsigned passo = passo_corrente())
            f(i, del_passo(passo).di(passo, i));
        else
            f(i, trova(i));
    }
    // f(i, plan) for every slot in order; inside a pass only for those whose plan does anything.
    template <typename F> void su_tutti(F f) {
        const unsigned passo = passo_corrente();
        if (passo == 0) {
            for (int i = 1; i < N; ++i)
                f(i, trova(i));
            return;
        }
        const PianiDelPasso& p = del_passo(passo);
        for (const int i : p.attivi_)
            f(i, p.piani_[at(i)]);
    }
    // Slot i's plan: the pass's own inside a pass; outside one, found anew and good until the next call.
    const Piano& piano(int i) {
        if (const unsigned passo = passo_corrente()) return del_passo(passo).di(passo, i);
        fuori_ = trova(i);
        return fuori_;
    }

  private:
    const PianiDelPasso& del_passo(unsigned passo) {
        if (passo_ == passo) return *this;
        attivi_.clear();
        for (const int i : usati()) {
            piani_[at(i)] = trova(i);
            trovato_in_[at(i)] = passo;
            if (agisce(piani_[at(i)])) attivi_.push_back(i);
        }
        passo_ = passo;
        return *this;
    }
    const Piano& di(unsigned passo, int i) const {
        return trovato_in_[at(i)] == passo ? piani_[at(i)] : nessuno_;
    }

    unsigned passo_ = 0;
    std::array<Piano, N> piani_{};
    std::array<unsigned, N> trovato_in_{}; // the pass each plan was found in
    std::vector<int> attivi_;
    Piano fuori_{};
    static inline const Piano nessuno_{};
};

} // namespace engine
