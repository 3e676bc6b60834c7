#pragma once
// Creation of PLC objects: blocks, block calls, push-buttons and lamps (PLC, wired, and the
// counter and timer indicators). Each creator takes the first free slot of its range, fills the
// record and its labels as a new element that still follows the mouse (x and y -100, selected),
// and answers the slot; a refusal answers the number of its message and changes nothing.
// The name chains of the dialogs run before these.
#include <string>

#include "model/record.h"

struct esito_plc {
    int slot = 0;      // the new element's slot, 0 when refused
    int messaggio = 0; // the refusing message, 0 when created
};

// First free slot (presente not 1) of each range, 0 when the range is full: blocks 1 to 48,
// calls 1 to 198, push-buttons and lamps 1 to 199.
int primo_programma_libero();
int prima_chiamata_libera();
int primo_pulsante_libero();
int prima_lampada_libera();

// A block width below larghezza_blocco_minima refused with 588, above larghezza_blocco_massima
// with 589; 0 for a width the dialog lets a block take.
int esito_larghezza_blocco(int larghezza);

// A block and its two supply poles in `sorgenti`. Empty name 487, "," 41, a width refused as
// above, the name of another block 752, no free block slot 587. With fewer than two free source
// slots for its poles the block is refused with 790.
esito_plc crea_programma(const std::string& nome, int larghezza, u8 snap, u8 principale);

esito_plc crea_chiamata(const std::string& nome_blocco, u8 snap); // full: 590

struct opzioni_etichette {
    u8 snap = 1;
    u8 mostra_nome = 1;
    u8 mostra_indirizzo = 1;
};

// PLC push-button: empty address 580, address in use 591, no free slot 728.
esito_plc crea_pulsante_plc(const std::string& nome, const std::string& indirizzo, const std::string& modo,
                            const std::string& contatto, const opzioni_etichette& opzioni = {});
// Wired push-button on the valve or contact in slot `valvola_slot` of `valvole`; it bears that
// element's name and works as a lever ("bista") or a push-button ("mono"). Not a named element
// of `valvole` 487, no free slot 728.
esito_plc crea_pulsante_cablato(int valvola_slot, const opzioni_etichette& opzioni = {});

// How a wired push-button operates the element of `valvole` in slot `valvola_slot`: a lever
// ("LEVA") stays where it is put ("bista"); the push-button of a valve of 2 to 5 ways ("BOTTONE")
// or of an electric element ("PULSANTE", 10 ways) springs back ("mono"); "" for anything the
// mouse cannot operate, or a slot out of range.
std::string modo_pulsante_cablato(int valvola_slot);

// PLC lamp with an Italian colour word ("bianco", "giallo", "rosso", "verde", "blu").
esito_plc crea_lampada_plc(const std::string& nome, const std::string& indirizzo, const std::string& colore,
                           const opzioni_etichette& opzioni = {});
// Wired lamp repeating a circuit lamp whose colour is an English word.
esito_plc crea_lampada_cablata(const std::string& nome, const std::string& colore_inglese,
                               const opzioni_etichette& opzioni = {});
// The Italian word a PLC lamp stores for a circuit lamp's English colour ("" for any other).
std::string colore_lampada_italiano(const std::string& colore_inglese);

// Counter ("contatore") or timer ("temporizzatore") indicator following the element `nome` in
// `slot` of `logici` (or of `cilindri` for a timer relay coil): its address label holds that slot
// number and is never shown. No free slot 728.
esito_plc crea_indicatore_di(const std::string& tipo, const std::string& nome, int slot, u8 snap);
