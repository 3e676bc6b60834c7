#pragma once
// The kinds of actuator and of the element an actuator port is bound to, from their tags: the
// length and a letter pick the one tag to compare, instead of a chain of compares on every
// evaluation.
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

#include "model/record.h"
#include "model/store.h"

namespace engine {

// The tag is the literal: the length has been told apart already, the compare is a few loads.
template <std::size_t N> [[gnu::always_inline]] inline bool e_tag(std::string_view t, const char (&tag)[N]) {
    return t.size() == N - 1 && std::memcmp(t.data(), tag, N - 1) == 0;
}

enum class TipoAttuatore : u8 { altro, semplice, doppio, triplo, quadro, lampada, motore, icona };

[[gnu::always_inline]] inline TipoAttuatore tipo_attuatore(std::string_view t) {
    using T = TipoAttuatore;
    auto se = [t]<std::size_t N>(const char(&tag)[N], T tipo) { return e_tag(t, tag) ? tipo : T::altro; };
    switch (t.size()) {
    case 5:
        return se("icona", T::icona);
    case 6:
        switch (t[0]) {
        case 'd':
            return se("doppio", T::doppio);
        case 't':
            return se("triplo", T::triplo);
        case 'q':
            return se("quadro", T::quadro);
        case 'm':
            return se("motore", T::motore);
        default:
            return T::altro;
        }
    case 7:
        return se("lampada", T::lampada);
    case 8:
        return se("semplice", T::semplice);
    default:
        return T::altro;
    }
}

// The kind of every actuator slot in use, and the relays' slots in slot order: inside a pass found
// once for it by one walk, outside one found anew at each call. `tipo` holds nothing sure for a
// slot not in use.
struct TipiAttuatori {
    std::array<TipoAttuatore, max_cilindri> tipo{};
    std::vector<int> rele;
};
const TipiAttuatori& tipi_attuatori();

// Relay coils, solenoids, lamps and motors: fed between two terminals.
inline bool is_elettrico(TipoAttuatore t) {
    return t == TipoAttuatore::triplo || t == TipoAttuatore::quadro || t == TipoAttuatore::lampada ||
           t == TipoAttuatore::motore;
}

enum class ElementoPorta : u8 { nessuno, sorgente, giunzione, simbolo, valvola, linea, porta };

[[gnu::always_inline]] inline ElementoPorta elemento_porta(std::string_view e) {
    using E = ElementoPorta;
    auto se = [e]<std::size_t N>(const char(&tag)[N], E el) { return e_tag(e, tag) ? el : E::nessuno; };
    switch (e.size()) {
    case 5:
        return e[0] == 'l' ? se("linea", E::linea) : se("porta", E::porta);
    case 7:
        return e[0] == 's' ? se("simbolo", E::simbolo) : se("valvola", E::valvola);
    case 8:
        return se("sorgente", E::sorgente);
    case 9:
        return se("giunzione", E::giunzione);
    default:
        return E::nessuno;
    }
}

} // namespace engine
