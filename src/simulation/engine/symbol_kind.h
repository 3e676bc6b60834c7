#pragma once
// The kinds of symbol the run tells apart, from the symbol's type tag: one look-up per visit
// instead of a chain of tag compares in every evaluator.
#include <string_view>

#include "model/record.h"

namespace engine {

enum class TipoSimbolo : u8 {
    altro,    // a kind the run does not evaluate
    crox,     // a wire crossing
    passante, // service units, throttles, the reservoir: pressure passes through both ways
    far_na,   // throttle valve, open at rest
    far_nc,   // throttle valve, closed at rest
    non_rit,
    ape_pil,
    chiu_pil,
    sca_rap,
    pressost,
    compress,
    valv_seq_2,
};

TipoSimbolo tipo_simbolo(std::string_view tipo);

} // namespace engine
