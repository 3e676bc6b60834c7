#pragma once
// The actuator record: single- and double-acting cylinders ("semplice", "doppio"), coils
// ("triplo"), valve solenoids ("quadro"), lamps, motors and motor icons.
#include <array>
#include <string>

#include "model/record.h"

class cilindro {
    QV_FIELD(std::string, lato);            // solenoid: "destro", "sinistro" or "" (monostable)
    QV_FIELD(u8, monostabile);              // solenoid: 1 = spring return
    QV_FIELD(u8, velocita_ridotta);         // run
    QV_FIELD(int, lampada_collegata);       // link
    QV_FIELD(int, icona_collegata);         // link
    QV_FIELD(int, bobina_collegata);        // link
    QV_FIELD(int, icona_motore);            // link
    QV_FIELD(int, parte_3d);                // link
    QV_FIELD(int, seconda_parte_3d);        // link
    QV_FIELD(int, piastra_3d);              // link
    QV_FIELD(int, parte_alimentatore);      // link
    QV_FIELD(int, programma_plc);           // run
    QV_FIELD(int, lampada_comandata);       // run
    QV_FIELD(int, tempo_timer);             // timer coil: preset seconds, saved in place of velocita
    QV_FIELD(int, conteggio_timer);         // run
    QV_FIELD(int, numero_timer);            // timer coil: its number in the shared numbering
    QV_FIELD(int, sequenziatore_pos);       // run
    QV_FIELD(int, passo_pos);               // run
    QV_FIELD(int, sequenziatore_neg);       // run
    QV_FIELD(int, passo_neg);               // run
    QV_FIELD(std::string, lato_morsetto_1); // run
    QV_FIELD(std::string, lato_morsetto_2); // run
    QV_FIELD(std::string, nome);            // "" = free slot
    QV_FIELD(int, x);
    QV_FIELD(int, y);
    QV_FIELD(std::string, tipo);
    QV_FIELD(std::string, stato_stelo); // run: "dentro", "intermedio", "fuori"
    QV_FIELD(std::string, orientamento);
    QV_FIELD(std::string, primo_finecorsa);
    QV_FIELD(std::string, secondo_finecorsa);
    QV_FIELD(std::string, indirizzo_primo_finecorsa);
    QV_FIELD(std::string, indirizzo_secondo_finecorsa);
    QV_FIELD(u8, selezionato);
    QV_FIELD(int, velocita);                 // speed slider 0..10
    QV_FIELD(std::string, stato_pressione);  // run
    QV_FIELD(int, avanzamento_stelo);        // run: 0 in .. 7 out
    QV_FIELD(int, avanzamento_precedente);   // run
    QV_FIELD(std::string, elemento_porta_1); // run
    QV_FIELD(std::string, elemento_porta_2); // run
    QV_FIELD(int, indice_porta_1);           // run
    QV_FIELD(int, indice_porta_2);           // run
    QV_FIELD(std::string, nome_sensore_1);   // coil: "1" marks a PLC output coil
    QV_FIELD(std::string, nome_sensore_2);   // PLC output coil: its address
    QV_FIELD(std::string, nome_sensore_3);   // PLC output coil: its label text
    QV_FIELD(std::string, indirizzo_sensore_1);
    QV_FIELD(std::string, indirizzo_sensore_2);
    QV_FIELD(std::string, indirizzo_sensore_3);
    QV_FIELD(u8, sensore_1_presente);
    QV_FIELD(u8, sensore_2_presente);
    QV_FIELD(u8, sensore_3_presente);
    QV_FIELD(std::string, porta_seq_1);     // run
    QV_FIELD(std::string, porta_seq_2);     // run
    QV_FIELD(std::string, tipo_sensori);    // "pneumatico" or "elettrico"
    QV_FIELD(u8, soggetto_snap);            // saved, but not for cylinders
    QV_FIELD(int, stato_impulso);           // run: one-tick pulse 1 -> 2 -> 0
    QV_FIELD(int, motore_collegato);        // link: the motor an icon follows
    QV_FIELD(u8, velocita_prestata);        // run: a motor runs at its icon's speed, its own kept
    QV_FIELD(int, velocita_propria);        // run: that own speed
    QV_FIELD(std::string, via_valvola_pos); // run: "val_pos" when the positive port sits on a valve
    QV_FIELD(std::string, via_valvola_neg); // run: "val_neg"
};

// Step period in ticks of each actuator slot during a run (larger is slower).
extern std::array<float, 1000> velocita_cilindri;
// Ticks each actuator slot's rod waits between two steps, as the tick works them out from the
// speed; 0 makes the whole stroke in one tick. The cell's painters read it to animate the drives.
extern std::array<int, 1000> soglia_passi;

// The speed table of the actuator dialogs: slider position 0..10 of an element of kind `tipo`
// to its step period. Positions outside 0..10 are clamped.
float calcola_velocita(const std::string& tipo, int posizione);
