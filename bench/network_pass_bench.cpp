// One network pass, beside the redraw of the same document: the running tick does both. The
// typical circuit is a relay circuit of about fifty elements (contacts, coils, a solenoid valve,
// a cylinder, lamp, poles, lines and junctions); the full document is the capacity-full sheet of
// the redraw benchmark (its redraw is BM_Redraw/3); the logic sheet fills every logic slot with
// gates, memories, timers, counters, comparisons, operations and sequencers, chained so that
// each unit reads the output of the one before it.
#include <QImage>
#include <iterator>
#include <string>
#include <benchmark/benchmark.h>

#include "sheet/globals.h"
#include "app/zoom_geometry.h"
#include "document/load_services.h"
#include "document/open.h"
#include "drawing/drawing_state.h"
#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "sheet_fixture.h"
#include "simulation/engine/network_pass.h"
#include "simulation/engine/run_steps.h"
#include "simulation/engine/step_counters.h"

namespace {

void finestra() {
    livello_zoom = 3;
    aggiorna_misure_zoom();
    stored_window_geometry = {};
    stored_window_geometry.width = 1600;
    stored_window_geometry.height = 1000;
}

bool circuito_tipico() {
    ripristina_store_iniziale();
    reset_document_services();
    document_services().ask_to_save = [](bool) { return SaveAnswer::no; };
    finestra();
    regione = "Europa";
    if (!carica_pn2(0, std::string(QUORVANE_FIXTURES) + "/sim_relay_limit_switch.pn2")) return false;
    // Operated devices: the circuit runs, the relay holds and the cylinder cycles.
    for (valvola& v : valvole)
        if (v.get_nome() == "S1") v.set_posizione("SI");
    avvia_contatori_passi();
    prepara_esecuzione();
    return true;
}

void documento_pieno() {
    riempi_foglio_pieno();
    finestra();
    avvia_contatori_passi();
    prepara_esecuzione();
}

struct Unita {
    const char* tipo;
    int famiglia;
};

void foglio_logico() {
    ripristina_store_iniziale();
    finestra();
    const Unita tipi[] = {{"and", 1},      {"or", 1},        {"nand", 1},         {"nor", 1},
                          {"not", 1},      {"yes", 1},       {"and_press", 1},    {"or_press", 1},
                          {"mem_2", 1},    {"mem_1_ap", 1},  {"ton", 3},          {"tof", 3},
                          {"rto", 3},      {"impulso", 1},   {"ritardo_ins", 1},  {"ritardo_doppio", 1},
                          {"conta_su", 1}, {"conta_su", 3},  {"conta_giu", 3},    {"conta_doppio", 3},
                          {"maggiore", 4}, {"addizione", 5}, {"sequenziatore", 4}};
    const int n = static_cast<int>(std::size(tipi));
    int numero = 1;
    for (int i = 1; i < max_logici; ++i) {
        logico& l = logici[static_cast<size_t>(i)];
        const Unita& u = tipi[(i - 1) % n];
        l.set_presente(1), l.set_tipo(u.tipo), l.set_famiglia(u.famiglia), l.set_orientamento("sop");
        l.set_x(10 + 25 * ((i - 1) % 20)), l.set_y(10 + 25 * ((i - 1) / 20));
        l.set_nome("U" + std::to_string(i));
        l.set_valore_preimpostato(3), l.set_ritardo_impostato(1), l.set_secondo_ritardo_impostato(1);
        const std::string t = u.tipo;
        if (t == "ton" || t == "tof" || t == "rto" || t == "impulso" || t == "ritardo_ins" ||
            t == "ritardo_doppio") {
            l.set_numero(numero);
            numero = numero + (t == "ritardo_doppio" ? 2 : 1);
            if (numero > 97) numero = 1;
        }
        l.set_nome_primo_operando("U" + std::to_string(i - 2)), l.set_secondo_operando(2);
        l.set_destinazione("U" + std::to_string(i - 3));
    }
    avvia_contatori_passi();
    prepara_esecuzione();
    // Nothing touches on this sheet: each unit reads the unit before it, and is supplied.
    for (int i = 1; i < max_logici; ++i) {
        logico& l = logici[static_cast<size_t>(i)];
        l.set_elemento_primo_ingresso(i == 1 ? "sorgente" : "porta"), l.set_indice_primo_ingresso(i - 1);
        l.set_elemento_secondo_ingresso("sorgente"), l.set_indice_secondo_ingresso(1);
        l.set_elemento_alimentazione("sorgente"), l.set_indice_alimentazione(1);
        l.set_elemento_starter("sorgente"), l.set_indice_starter(1);
        if (l.get_tipo() == "sequenziatore")
            for (int k = 1; k <= 4; ++k)
                tabelle_seq[static_cast<size_t>(i)].set_elemento_ingresso(k, "porta"),
                    tabelle_seq[static_cast<size_t>(i)].set_indice_ingresso(k, i - k);
    }
}

void BM_NetworkPassTypical(benchmark::State& state) {
    if (!circuito_tipico()) {
        state.SkipWithError("fixture not loaded");
        return;
    }
    simulazione_in_corso = 1;
    for (auto _ : state) {
        segna_passi_senza_divisore();
        valuta_circuito();
        avanza_contatori_passi();
    }
    simulazione_in_corso = 0;
}
BENCHMARK(BM_NetworkPassTypical)->Unit(benchmark::kMicrosecond);

void BM_RedrawTypical(benchmark::State& state) {
    if (!circuito_tipico()) {
        state.SkipWithError("fixture not loaded");
        return;
    }
    simulazione_in_corso = 1;
    valuta_circuito();
    QImage immagine(1600, 1000, QImage::Format_RGB32);
    Canvas c(&immagine);
    set_sheet_canvas(&c);
    for (auto _ : state) {
        ridisegna_circuito();
        benchmark::DoNotOptimize(immagine.constBits());
    }
    c.end_paint();
    set_sheet_canvas(nullptr);
    simulazione_in_corso = 0;
}
BENCHMARK(BM_RedrawTypical)->Unit(benchmark::kMicrosecond);

void BM_NetworkPassFull(benchmark::State& state) {
    documento_pieno();
    simulazione_in_corso = 1;
    for (auto _ : state) {
        segna_passi_senza_divisore();
        valuta_circuito();
        avanza_contatori_passi();
    }
    simulazione_in_corso = 0;
}
BENCHMARK(BM_NetworkPassFull)->Unit(benchmark::kMillisecond);

void BM_NetworkPassLogicSheet(benchmark::State& state) {
    foglio_logico();
    simulazione_in_corso = 1;
    for (auto _ : state) {
        segna_passi_senza_divisore();
        valuta_circuito();
        avanza_contatori_passi();
    }
    simulazione_in_corso = 0;
}
BENCHMARK(BM_NetworkPassLogicSheet)->Unit(benchmark::kMicrosecond);

} // namespace
