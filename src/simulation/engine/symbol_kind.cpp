/*
 * Maps a symbol's type tag to its TipoSimbolo by a linear scan of a fixed table, so the evaluators
 * compare an enum instead of chains of strings.
 */
#include "simulation/engine/symbol_kind.h"

#include <iterator>

namespace engine {

namespace {

struct Voce {
    std::string_view tag;
    TipoSimbolo tipo;
};

// Fourteen tags share passante, among them the tank "serbat" and the regulator "valv_reg"; the
// remaining tags each have their own kind.
constexpr Voce voci[] = {
    {"crox", TipoSimbolo::crox},
    {"lubri", TipoSimbolo::passante},
    {"raff", TipoSimbolo::passante},
    {"risc", TipoSimbolo::passante},
    {"essic", TipoSimbolo::passante},
    {"filtro", TipoSimbolo::passante},
    {"fil_con_man", TipoSimbolo::passante},
    {"fil_con_aut", TipoSimbolo::passante},
    {"stro_bid_no", TipoSimbolo::passante},
    {"stro_uni_no", TipoSimbolo::passante},
    {"stro_bid_reg", TipoSimbolo::passante},
    {"stro_uni_reg", TipoSimbolo::passante},
    {"frml", TipoSimbolo::passante},
    {"serbat", TipoSimbolo::passante},
    {"valv_reg", TipoSimbolo::passante},
    {"far_na", TipoSimbolo::far_na},
    {"far_nc", TipoSimbolo::far_nc},
    {"non_rit", TipoSimbolo::non_rit},
    {"ape_pil", TipoSimbolo::ape_pil},
    {"chiu_pil", TipoSimbolo::chiu_pil},
    {"sca_rap", TipoSimbolo::sca_rap},
    {"pressost", TipoSimbolo::pressost},
    {"compress", TipoSimbolo::compress},
    {"valv_seq_2", TipoSimbolo::valv_seq_2},
};

} // namespace

TipoSimbolo tipo_simbolo(std::string_view tipo) {
    for (const Voce& v : voci) // a length mismatch rejects without touching the text
        if (v.tag == tipo) return v.tipo;
    // A tag outside the table, for example "manom" or "motor", gives altro. A repeated tag would
    // return its first entry.
    return TipoSimbolo::altro;
}

} // namespace engine
