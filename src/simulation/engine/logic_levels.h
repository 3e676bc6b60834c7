#pragma once
// Input levels of the logic evaluators: each input of a logic unit is read as on or off from the
// element bound to it. Every evaluator accepts only some kinds of binding on each input; any
// other kind, or none, reads off.
#include <string>

namespace livelli {

// How an input bound to a valve ("valvola") is read.
enum class lettura_valvola {
    nessuna,       // not accepted: off
    alimentata,    // on while the valve is fed
    solo_contatto, // on while an electric contact (ten ways) is fed; any other valve is off
    porta_lavoro,  // by the working port ("pos" or "neg") the input sits on
};

struct accettati {
    bool sorgente = false;
    bool linea = false;
    bool porta = false;
    bool contatto = false;
    bool simbolo = false;
    lettura_valvola valvola = lettura_valvola::nessuna;
};

// The usual sets.
accettati base();                                       // "sorgente", "linea", "porta"
accettati base_simbolo();                               // the same and "simbolo"
accettati con_valvola(lettura_valvola v, bool simbolo); // base, a valve reading, symbol optional

// The inputs of logic unit i.
bool primo_ingresso(int i, const accettati& a);
bool secondo_ingresso(int i, const accettati& a);
bool alimentazione(int i, const accettati& a);
bool reset(int i, const accettati& a);
bool starter(int i, const accettati& a);

// The level a pneumatic symbol s gives logic unit i: the pressure of the symbol port that names
// i, port 2 deciding when both do.
bool da_simbolo(int i, int s);

// Whether the kind tag is one the binding may carry, before any reading: true for "sorgente",
// "linea", "porta", "contatto", "simbolo" and "valvola" where `a` accepts them.
bool accettato(const std::string& elemento, const accettati& a);

} // namespace livelli
