#include "simulation/engine/delays.h"

#include "model/store.h"
#include "platform/clock.h"
#include "simulation/engine/engine_common.h"

std::array<stato_ritardo, max_numeri_ritardo> stati_ritardo{};
std::array<float, max_numeri_ritardo> tempi_ritardo{};
stato_ritardo ritardo_corrente{};

namespace {

bool numero_valido(int n) {
    return n >= 1 && n < max_numeri_ritardo;
}

// Preset and number of the element that owns the timer; false when there is none.
bool timer_di(int i, const std::string& tipo, bool secondo, float& preset, int& numero) {
    if (tipo == "porta") {
        if (!engine::slot(i, max_logici)) return false;
        const logico& l = logici[engine::at(i)];
        numero = l.get_numero();
        preset = static_cast<float>(l.get_ritardo_impostato());
        if (secondo && l.get_tipo() == "ritardo_doppio") {
            numero += 1; // the off-delay keeps the next state
            preset = static_cast<float>(l.get_secondo_ritardo_impostato());
        }
    } else if (tipo == "cil") {
        if (!engine::slot(i, max_cilindri)) return false;
        const cilindro& c = cilindri[engine::at(i)];
        numero = c.get_numero_timer();
        preset = static_cast<float>(c.get_tempo_timer());
    } else {
        return false;
    }
    return numero_valido(numero);
}

// T1..T4 of every step: elapsed seconds, tenths from the tick accumulator, time left.
float tempo_rimasto(stato_ritardo& w, float preset, bool con_t1) {
    if (con_t1) {
        w.secondi_precedenti = static_cast<float>(w.secondi);
        w.secondi = static_cast<int>(secondi_monotoni() - w.ora_inizio);
    }
    if (w.ultimo_tempo_tick != w.tempo_tick) {
        w.decimi += 0.1f;
        w.ultimo_tempo_tick = w.tempo_tick;
    }
    if (static_cast<float>(w.secondi) != w.secondi_precedenti) w.decimi = 0;
    const float rimasto = preset - static_cast<float>(w.secondi) - w.decimi;
    w.residuo_mostrato = rimasto;
    return rimasto;
}

} // namespace

void carica_ritardo(int n) {
    if (!numero_valido(n)) return;
    ritardo_corrente = stati_ritardo[engine::at(n)];
    ritardo_corrente.tempo_tick = tempi_ritardo[engine::at(n)];
}

void salva_ritardo(int n, const std::string& sigla) {
    if (!numero_valido(n)) return;
    ritardo_corrente.sigla = sigla;
    stati_ritardo[engine::at(n)] = ritardo_corrente;
    tempi_ritardo[engine::at(n)] = ritardo_corrente.tempo_tick;
}

void ritardo_impulso(int i, int ingresso, const std::string& tipo) {
    float p = 0;
    int n = 0;
    if (!timer_di(i, tipo, false, p, n)) return;
    carica_ritardo(n);
    stato_ritardo& w = ritardo_corrente;
    if (ingresso == 1) {
        if (w.ingresso_precedente == 0) {
            w.residuo = 0;
            w.residuo_mostrato = 0;
            w.secondi = 0;
            w.tempo_tick = 0;
            w.ora_inizio = secondi_monotoni();
            w.scaduto = 0;
        }
        if (w.scaduto == 0) {
            if (w.tempo_tick > 0.9f) {
                w.tempo_tick = 0;
                w.secondi += 1;
            }
            const float rimasto = tempo_rimasto(w, p, true);
            w.residuo = rimasto;
            if (rimasto <= 0) {
                w.residuo = 0;
                w.tempo_tick = 0;
                w.secondi = 0;
                w.scaduto = 1;
                w.residuo_mostrato = 0;
            }
        }
    } else {
        w.residuo = 0;
        w.tempo_tick = 0;
        w.secondi = 0;
    }
    w.ingresso_precedente = static_cast<u8>(ingresso == 1);
    salva_ritardo(n, "SI");
}

void ritardo_diseccitazione(int i, int ingresso, const std::string& tipo) {
    float p = 0;
    int n = 0;
    if (!timer_di(i, tipo, true, p, n)) return;
    carica_ritardo(n);
    stato_ritardo& w = ritardo_corrente;
    if (ingresso == 1 && w.ingresso_precedente == 0) {
        w.in_conteggio = 0;
        w.residuo = p;
        w.residuo_mostrato = p;
        w.tempo_tick = 0;
        w.secondi = 0;
        w.ora_inizio = 0;
        w.decimi = 0;
        w.ultimo_tempo_tick = 0;
        w.secondi_precedenti = 0;
    }
    if (ingresso == 0 && w.ingresso_precedente == 1 && w.residuo == p) {
        w.ora_inizio = secondi_monotoni();
        w.tempo_tick = 0;
    }
    w.ingresso_precedente = static_cast<u8>(ingresso == 1);
    if (w.ora_inizio > 0) {
        w.secondi += 1;
        const float rimasto = tempo_rimasto(w, p, true);
        w.residuo = rimasto;
        if (rimasto <= 0) {
            w.residuo = 0;
            w.secondi = 0;
            w.tempo_tick = 0;
            w.ora_inizio = 0;
            w.residuo_mostrato = 0;
        }
    }
    salva_ritardo(n, "SA");
}

void ritardo_eccitazione(int i, int ingresso, const std::string& sigla, const std::string& tipo) {
    float p = 0;
    int n = 0;
    if (!timer_di(i, tipo, false, p, n)) return;
    carica_ritardo(n);
    stato_ritardo& w = ritardo_corrente;
    w.ingresso_alto = static_cast<u8>(ingresso == 1);
    if (w.armato == 0 && ingresso == 0 && w.azzerato == 0) w.armato = 1;
    if (w.armato == 1 && ingresso == 1 && w.ingresso_precedente == 0 && w.in_conteggio == 0) {
        w.secondi = 0;
        w.residuo_conteggio = 0;
        w.in_conteggio = 1;
        w.ora_inizio = secondi_monotoni();
        w.tempo_tick = 0;
        w.residuo_mostrato = 0;
    }
    if (w.in_conteggio == 1) {
        // An elapsed delay has its start cleared; it stays elapsed until a reset.
        bool scaduto = w.ora_inizio == 0;
        if (!scaduto) {
            w.secondi_precedenti = static_cast<float>(w.secondi);
            w.secondi = static_cast<int>(secondi_monotoni() - w.ora_inizio);
            if (w.tempo_tick > 0.9f) {
                w.secondi += 1;
                w.tempo_tick = 0;
            }
            const float rimasto = tempo_rimasto(w, p, false);
            w.residuo_conteggio = rimasto;
            scaduto = rimasto <= 0;
        }
        if (scaduto) {
            w.residuo = 1.0f;
            w.secondi = 0;
            w.residuo_conteggio = 0;
            w.ora_inizio = 0;
            w.residuo_mostrato = 0;
        }
    }
    if (sigla == "SE" && ingresso == 0) {
        w.azzerato = 1;
        w.secondi = 0;
        w.residuo_conteggio = 0;
        w.in_conteggio = 0;
        w.residuo = 0;
        w.tempo_tick = 0;
        w.ora_inizio = 0;
    }
    w.ingresso_precedente = static_cast<u8>(ingresso == 1);
    salva_ritardo(n, sigla);
}

void azzera_ritardo(int i, const std::string& sigla) {
    if (!engine::slot(i, max_logici)) return;
    const int n = logici[engine::at(i)].get_numero();
    if (!numero_valido(n)) return;
    stato_ritardo& w = ritardo_corrente;
    w.azzerato = 1;
    w.secondi = 0;
    w.residuo_conteggio = 0;
    w.in_conteggio = 0;
    w.residuo = 0;
    w.tempo_tick = 0;
    w.ingresso_precedente = 0;
    w.ora_inizio = 0;
    salva_ritardo(n, sigla);
}

void azzera_ritardi() {
    for (stato_ritardo& s : stati_ritardo)
        s = stato_ritardo{};
    tempi_ritardo.fill(0);
    ritardo_corrente = stato_ritardo{};
}

void avanza_tempi_ritardo() {
    for (float& t : tempi_ritardo)
        t += 0.1f;
}
