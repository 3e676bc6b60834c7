#pragma once
// What the symbol step reads at a port of the visited symbol, and the effects it writes on it.
// A binding is followed into another array only after its tag has been checked.
#include <string>
#include <string_view>

#include "simulation/engine/symbol_kind.h"

// 1 when working port "pos" or "neg" of valve v carries pressure in its present position; a 2- or
// 3-way valve carries at either port. The valve's supply is not looked at.
int porta_valvola_carica(int v, std::string_view porta);

namespace simboli_passo {

struct porta {
    int i; // the visited symbol
    int n; // its port, 1..3
};

// A line is bound at the port; its activity.
bool ha_linea(porta p);
bool linea_attiva(porta p);
// A logic output ("usc", "usc1", "usc2") is bound at the port; its value.
bool ha_uscita(porta p);
bool uscita(porta p);
// The logic output with that terminal is bound at the port; its value (false when not bound).
bool ha_uscita(porta p, std::string_view terminale);
bool uscita(porta p, std::string_view terminale);
bool ha_sorgente(porta p);
// The symbol at the port (0 when none).
int simbolo_a(porta p);
// j's port m is bound to the visited symbol.
bool legato_a(int j, int m, int i);
// The pressure of j at its port m.
bool pressione(int j, int m);
// The valve slot of the port holds "pos" or "neg" and the valve's back link names the symbol.
bool valvola_corrisponde(porta p);
// ...and it delivers: the valve is fed and its port carries pressure.
bool valvola_eroga(porta p);
bool valvola_alimentata(porta p);
// The tag of the matching valve link ("pos" or "neg"), empty when it does not match.
std::string_view tag_valvola(porta p);

// Effects on the visited symbol.
void apri_avanti(int i);
void apri_indietro(int i);
void chiudi_avanti(int i);
void chiudi_indietro(int i);
void lascia(int i);
void lascia_rilasciando(int i, int n);
const std::string& stato(int i);

} // namespace simboli_passo

// Check valves, piloted check valves, quick exhaust, pressure switch, compressor and the piloted
// sequence valve, after the pass-through blocks of the same visit; `tipo` is the symbol's kind.
void valuta_valvole_simbolo(int i, engine::TipoSimbolo tipo);
