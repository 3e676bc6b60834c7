/*
 * Runs three kinds of delay on per-number states. Each call finds the owning element's preset and
 * number through timer_di, loads that number's state into ritardo_corrente, and advances it from
 * the input level and the clock. It then stores the state back under its tag. ritardo_impulso
 * times a pulse while the input is high. ritardo_diseccitazione counts down after the input falls.
 * ritardo_eccitazione counts after a rising edge, once a low input has armed it.
 */
#include "simulation/engine/delays.h"

#include <algorithm>

#include "model/store.h"
#include "platform/clock.h"
#include "simulation/engine/engine_common.h"

using namespace std::string_view_literals;

std::array<stato_ritardo, max_numeri_ritardo> stati_ritardo{};
stato_ritardo ritardo_corrente{};

namespace {

bool numero_valido(int n) {
    // Number 0 means no timer, and 100 or more would fall outside stati_ritardo.
    return n >= 1 && n < max_numeri_ritardo;
}

// Preset and number of the element that owns the timer; false when there is none.
bool timer_di(int i, std::string_view tipo, bool secondo, float& preset, int& numero) {
    if (tipo == "porta"sv) {
        if (!engine::slot(i, max_logici)) return false;
        const logico& l = logici[engine::at(i)];
        numero = l.get_numero();
        preset = static_cast<float>(l.get_ritardo_impostato());
        if (secondo && l.get_tipo() == "ritardo_doppio"sv) {
            numero += 1; // the off-delay keeps the next state
            preset = static_cast<float>(l.get_secondo_ritardo_impostato());
        }
    } else if (tipo == "cil"sv) {
        if (!engine::slot(i, max_cilindri)) return false;
        const cilindro& c = cilindri[engine::at(i)];
        numero = c.get_numero_timer();
        preset = static_cast<float>(c.get_tempo_timer());
    } else {
        return false;
    }
    // An element in range whose number is 0 or too large also returns false, so every caller skips
    // it.
    return numero_valido(numero);
}

// The common timing block: whole seconds and tenths elapsed since the timing started, both read
// from the clock (a tick is 16 ms, so counting tenths in ticks ran the delays six times too fast),
// and the time left.
float tempo_rimasto(stato_ritardo& w, float preset) {
    // Clamped at 0 against a start time later than the clock.
    const std::int64_t trascorsi = std::max<std::int64_t>(0, monotonic_milliseconds() - w.ora_inizio);
    // Capped so the int cast cannot overflow. Example: 2350 ms gives secondi 2 and decimi 0.3, so
    // a preset of 5 leaves 2.7.
    w.secondi = static_cast<int>(std::min<std::int64_t>(trascorsi / 1000, 1'000'000'000));
    w.decimi = static_cast<float>(trascorsi % 1000 / 100) / 10.0f;
    const float rimasto = preset - static_cast<float>(w.secondi) - w.decimi;
    w.residuo_mostrato = rimasto;
    return rimasto;
}

} // namespace

void carica_ritardo(int n) {
    if (!numero_valido(n)) return;
    // A copy: changes reach stati_ritardo only through salva_ritardo.
    ritardo_corrente = stati_ritardo[engine::at(n)];
}

void salva_ritardo(int n, std::string_view sigla) {
    if (!numero_valido(n)) return;
    ritardo_corrente.sigla = sigla;
    stati_ritardo[engine::at(n)] = ritardo_corrente;
}

void ritardo_impulso(int i, int ingresso, std::string_view tipo) {
    float p = 0;
    int n = 0;
    if (!timer_di(i, tipo, false, p, n)) return;
    carica_ritardo(n);
    stato_ritardo& w = ritardo_corrente;
    if (ingresso == 1) {
        // A rising edge restarts the pulse from the full preset.
        if (w.ingresso_precedente == 0) {
            w.residuo = 0;
            w.residuo_mostrato = 0;
            w.secondi = 0;
            w.ora_inizio = monotonic_milliseconds();
            w.scaduto = 0;
        }
        // Once elapsed, the pulse stays over without further clock reads until the next rising
        // edge.
        if (w.scaduto == 0) {
            const float rimasto = tempo_rimasto(w, p);
            w.residuo = rimasto;
            if (rimasto <= 0) {
                w.residuo = 0;
                w.secondi = 0;
                w.scaduto = 1;
                w.residuo_mostrato = 0;
            }
        }
    } else {
        // A low input clears the time left but keeps scaduto, which only a rising edge clears.
        w.residuo = 0;
        w.secondi = 0;
    }
    w.ingresso_precedente = static_cast<u8>(ingresso == 1);
    salva_ritardo(n, "SI");
}

void ritardo_diseccitazione(int i, int ingresso, std::string_view tipo) {
    float p = 0;
    int n = 0;
    if (!timer_di(i, tipo, true, p, n)) return;
    carica_ritardo(n);
    stato_ritardo& w = ritardo_corrente;
    // A rising edge reloads the full preset and stops any countdown, since ora_inizio 0 means not
    // timing.
    if (ingresso == 1 && w.ingresso_precedente == 0) {
        w.in_conteggio = 0;
        w.residuo = p;
        w.residuo_mostrato = p;
        w.secondi = 0;
        w.ora_inizio = 0;
        w.decimi = 0;
    }
    // The countdown starts at the fall only while the full preset is still loaded, that is, when
    // no countdown has run since the last rise.
    if (ingresso == 0 && w.ingresso_precedente == 1 && w.residuo == p)
        w.ora_inizio = monotonic_milliseconds();
    w.ingresso_precedente = static_cast<u8>(ingresso == 1);
    // Once started, the countdown continues on every call after the fall until it reaches 0 or a
    // new rise stops it.
    if (w.ora_inizio > 0) {
        const float rimasto = tempo_rimasto(w, p);
        w.residuo = rimasto;
        if (rimasto <= 0) {
            w.residuo = 0;
            w.secondi = 0;
            w.ora_inizio = 0;
            w.residuo_mostrato = 0;
        }
    }
    salva_ritardo(n, "SA");
}

void ritardo_eccitazione(int i, int ingresso, std::string_view sigla, std::string_view tipo) {
    float p = 0;
    int n = 0;
    if (!timer_di(i, tipo, false, p, n)) return;
    carica_ritardo(n);
    stato_ritardo& w = ritardo_corrente;
    w.ingresso_alto = static_cast<u8>(ingresso == 1);
    // A low input seen before any reset arms the timer.
    if (w.armato == 0 && ingresso == 0 && w.azzerato == 0) w.armato = 1;
    // Timing starts on an armed rising edge and is not restarted while it is already counting.
    if (w.armato == 1 && ingresso == 1 && w.ingresso_precedente == 0 && w.in_conteggio == 0) {
        w.secondi = 0;
        w.residuo_conteggio = 0;
        w.in_conteggio = 1;
        w.ora_inizio = monotonic_milliseconds();
        w.residuo_mostrato = 0;
    }
    if (w.in_conteggio == 1) {
        // An elapsed delay has its start cleared; it stays elapsed until a reset.
        bool scaduto = w.ora_inizio == 0;
        if (!scaduto) {
            const float rimasto = tempo_rimasto(w, p);
            w.residuo_conteggio = rimasto;
            scaduto = rimasto <= 0;
        }
        if (scaduto) {
            // Here residuo is a flag, 1.0 meaning elapsed, not a time.
            w.residuo = 1.0f;
            w.secondi = 0;
            w.residuo_conteggio = 0;
            w.ora_inizio = 0;
            w.residuo_mostrato = 0;
        }
    }
    // For tag SE, a low input cancels the timing and its elapsed flag, and sets azzerato.
    if (sigla == "SE"sv && ingresso == 0) {
        w.azzerato = 1;
        w.secondi = 0;
        w.residuo_conteggio = 0;
        w.in_conteggio = 0;
        w.residuo = 0;
        w.ora_inizio = 0;
    }
    w.ingresso_precedente = static_cast<u8>(ingresso == 1);
    salva_ritardo(n, sigla);
}

void azzera_ritardo(int i, std::string_view sigla) {
    if (!engine::slot(i, max_logici)) return;
    const int n = logici[engine::at(i)].get_numero();
    if (!numero_valido(n)) return;
    // Works on ritardo_corrente as it stands, without loading number n first; only the fields
    // below are reset before it is stored under n.
    stato_ritardo& w = ritardo_corrente;
    w.azzerato = 1;
    w.secondi = 0;
    w.residuo_conteggio = 0;
    w.in_conteggio = 0;
    w.residuo = 0;
    w.ingresso_precedente = 0;
    w.ora_inizio = 0;
    salva_ritardo(n, sigla);
}

void azzera_ritardi() {
    for (stato_ritardo& s : stati_ritardo)
        s = stato_ritardo{};
    // The working copy is cleared too, so no state from the previous run can be stored back.
    ritardo_corrente = stato_ritardo{};
}
