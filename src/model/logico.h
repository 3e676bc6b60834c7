#pragma once
// Logic elements: gates, memories, timers, counters, the sequencer, PLC comparisons and arithmetic.
// A sequencer's steps live in the `modulo_seq` of the same slot in `tabelle_seq`.
#include <array>
#include <string>

#include "model/record.h"

class logico {
    QV_FIELD(int, programma_plc);  // run
    QV_FIELD(int, primo_operando); // comparisons and arithmetic
    QV_FIELD(int, secondo_operando);
    QV_FIELD(int, indice_primo_operando);   // run
    QV_FIELD(int, indice_secondo_operando); // run
    QV_FIELD(int, indice_destinazione);     // run
    QV_FIELD(std::string, nome_primo_operando);
    QV_FIELD(std::string, nome_secondo_operando);
    QV_FIELD(u8, memoria_reset_doppio);                    // run
    QV_FIELD(std::string, porta_valvola_primo_ingresso);   // run: "pos" or "neg"
    QV_FIELD(std::string, porta_valvola_secondo_ingresso); // run
    QV_FIELD(std::string, nome);                           // counters and timers
    QV_FIELD(std::string, destinazione);                   // arithmetic: receiver of the result
    QV_FIELD(int, x);
    QV_FIELD(int, y);
    QV_FIELD(std::string, tipo);
    QV_FIELD(std::string, orientamento); // "des", "sin", "sop", "sot"
    QV_FIELD(u8, selezionato);
    QV_FIELD(u8, uscita); // run
    QV_FIELD(u8, presente);
    QV_FIELD(int, famiglia);                          // counter family 1..5; sequencer: its steps
    QV_FIELD(int, indice_primo_ingresso);             // run
    QV_FIELD(int, indice_secondo_ingresso);           // run
    QV_FIELD(std::string, elemento_primo_ingresso);   // run
    QV_FIELD(std::string, elemento_secondo_ingresso); // run
    QV_FIELD(u8, memoria_sinistra);                   // run
    QV_FIELD(u8, memoria_destra);                     // run
    QV_FIELD(std::string, ultimo_comando);            // run
    QV_FIELD(std::string, elemento_alimentazione);    // run
    QV_FIELD(int, indice_alimentazione);              // run
    QV_FIELD(int, fonte_reset);                       // run
    QV_FIELD(std::string, elemento_reset);            // run
    QV_FIELD(int, indice_reset);                      // run
    QV_FIELD(std::string, elemento_starter);          // run
    QV_FIELD(int, indice_starter);                    // run
    QV_FIELD(int, valore_preimpostato);
    QV_FIELD(int, valore_corrente);
    QV_FIELD(u8, memoria_ingresso);         // run
    QV_FIELD(u8, memoria_secondo_ingresso); // run
    QV_FIELD(u8, memoria_reset);            // run
    QV_FIELD(int, ritardo_impostato);
    QV_FIELD(int, ritardo_residuo); // run
    QV_FIELD(int, secondo_ritardo_impostato);
    QV_FIELD(int, secondo_ritardo_residuo); // run
    QV_FIELD(u8, conteggio_attivo);         // run
    QV_FIELD(int, numero);                  // timer: its number in the shared numbering
    QV_FIELD(int, x_porta_1);               // run: pixels
    QV_FIELD(int, y_porta_1);
    QV_FIELD(int, x_porta_2);
    QV_FIELD(int, y_porta_2);
    QV_FIELD(u8, soggetto_snap);
    QV_FIELD(int, stato_impulso);              // run: one-tick pulse 1 -> 2 -> 0
    QV_FIELD(std::string, elemento_simbolo_1); // run: links of the symbol connectivity
    QV_FIELD(int, indice_simbolo_1);
    QV_FIELD(std::string, elemento_simbolo_2);
    QV_FIELD(int, indice_simbolo_2);
    QV_FIELD(int, fonte_alimentazione); // run: what feeds the supply input
    QV_FIELD(int, fonte_starter);       // run: what feeds a sequencer's starter
};

constexpr int max_passi_seq = 30; // steps 1..30 of a sequencer

// The step table of one sequencer, indexed by step 1..30. Reads outside give 0 or "" and writes
// outside are ignored.
class modulo_seq {
  public:
    const std::string& get_elemento_ingresso(int passo) const {
        static const std::string vuoto;
        return in_range(passo) ? elemento_ingresso_[passo] : vuoto;
    }
    void set_elemento_ingresso(int passo, const std::string& v) {
        if (in_range(passo)) elemento_ingresso_[passo] = v;
    }
    int get_indice_ingresso(int passo) const { return in_range(passo) ? indice_ingresso_[passo] : 0; }
    void set_indice_ingresso(int passo, int v) {
        if (in_range(passo)) indice_ingresso_[passo] = v;
    }
    u8 get_stato_ingresso(int passo) const { return in_range(passo) ? stato_ingresso_[passo] : 0; }
    void set_stato_ingresso(int passo, u8 v) {
        if (in_range(passo)) stato_ingresso_[passo] = v;
    }

  private:
    static bool in_range(int passo) { return passo >= 1 && passo <= max_passi_seq; }
    std::array<std::string, max_passi_seq + 1> elemento_ingresso_{};
    std::array<int, max_passi_seq + 1> indice_ingresso_{};
    std::array<u8, max_passi_seq + 1> stato_ingresso_{};
};

// Timer numbers 1..99, shared by the logic timers (logico::numero) and the timer coils
// (cilindro::numero_timer): entry n is 1 while number n is taken; entry 0 is never used.
constexpr int max_numeri_timer = 100;
extern std::array<u8, max_numeri_timer> numeri_timer_occupati;
