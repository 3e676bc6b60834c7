#pragma once
// Wall-clock delays: one state per timer number 1..99, shared by the logic timers (logico::numero)
// and the timer coils (cilindro::numero_timer). Whole seconds and tenths both come from the
// monotonic clock, so a delay lasts its preset whatever the tick rate.
// A step loads its number's state into the working copy, changes it and stores it back.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/record.h"

struct stato_ritardo {
    float residuo = 0;           // "SI", "SA": seconds left; "SE", "SS": 1.0 once elapsed
    u8 ingresso_precedente = 0;  // input level of the previous step
    u8 in_conteggio = 0;         // "SE", "SS": timing
    std::int64_t ora_inizio = 0; // monotonic millisecond the timing started; 0 = not timing
    int secondi = 0;             // whole seconds since ora_inizio
    float residuo_conteggio = 0; // "SE", "SS": seconds left
    u8 scaduto = 0;              // "SI": the pulse is over
    float decimi = 0;            // tenths elapsed beyond the whole seconds
    float residuo_mostrato = 0;  // seconds left, for display
    u8 azzerato = 0;             // set by a reset; while 0 a low input arms "SE"/"SS"
    u8 ingresso_alto = 0;        // "SE", "SS": the last input was 1
    u8 armato = 0;               // "SE", "SS": seen low once, a rising edge may start timing
    std::string sigla;           // "SI", "SA", "SE", "SS" or empty
};

constexpr int max_numeri_ritardo = 100; // numbers 1..99; 0 = none
extern std::array<stato_ritardo, max_numeri_ritardo> stati_ritardo;
extern stato_ritardo ritardo_corrente;

// Working copy from / to state n; numbers outside 1..99 are ignored.
void carica_ritardo(int n);
void salva_ritardo(int n, std::string_view sigla);

// Kind "porta": logic element i (logico::numero, logico::ritardo_impostato); "cil": actuator i
// (cilindro::numero_timer, cilindro::tempo_timer). An element outside its array, or a number
// outside 1..99, is skipped.
void ritardo_impulso(int i, int ingresso, std::string_view tipo);
void ritardo_diseccitazione(int i, int ingresso, std::string_view tipo);
void ritardo_eccitazione(int i, int ingresso, std::string_view sigla, std::string_view tipo);
// Reset of logic element i's timer into the working copy, stored under its number with `sigla`.
void azzera_ritardo(int i, std::string_view sigla);
// Every state back to rest, arming included, so every delay can be armed again in the next run.
void azzera_ritardi();
