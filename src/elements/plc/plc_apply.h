#pragma once
// What the OKs of the PLC dialog do to the records, apart from the widgets: each runs its checks
// in their order and stops at the first refusal, showing its message and changing nothing; only
// then it clears the selection, takes the undo snapshot and writes (deletions too), so one undo
// step takes every change back. Texts are as typed; the functions trim them where the dialog does.
// Each returns true when the dialog may close.
#include <string>

#include "model/store.h"

// The element indexes the edit pages of the dialog work on (its mode tag `modo_programma` is a
// global of the store).
extern int indice_programma_in_modifica;
extern int indice_chiamata_in_modifica;
extern int indice_pulsante_in_modifica;
extern int indice_lampada_in_modifica;

// A main program exists: the commands that make one are refused.
bool esiste_programma_principale();

// Program blocks.
struct SceltaNuovoBlocco {
    std::string nome, larghezza;
    bool snap = true;
    bool principale = false; // mode "nuovo_main"
};
bool ok_nuovo_blocco(const SceltaNuovoBlocco& s);

struct SceltaModificaBlocco {
    std::string nome, larghezza; // new values; empty keeps the old
    bool snap = true;
    bool elimina = false;
};
bool ok_modifica_blocco(int b, const SceltaModificaBlocco& s);

// Block calls.
bool ok_nuova_chiamata(const std::string& nome_blocco, bool snap);
bool ok_modifica_chiamata(int c, const std::string& nome_blocco, bool snap, bool elimina);

// PLC push-buttons.
struct SceltaPulsante {
    std::string nome, indirizzo;
    bool mono = false, bista = true; // mode radios
    bool na = true, nc = false;      // contact radios
    bool eti_nome = true, eti_indirizzo = true, snap = true;
    bool elimina = false; // edit page only
};
bool ok_nuovo_pulsante(const SceltaPulsante& s);
bool ok_modifica_pulsante(int p, const SceltaPulsante& s);

// PLC lamps. `colore` is the Italian word of the checked radio ("" none).
struct SceltaLampada {
    std::string nome, indirizzo, colore;
    bool eti_nome = true, eti_indirizzo = true, snap = true;
    bool elimina = false;
};
bool ok_nuova_lampada(const SceltaLampada& s);
bool ok_modifica_lampada(int i, const SceltaLampada& s);

// Wired push-buttons: `nome` names the lever or push-button of the circuit to operate.
struct SceltaCablato {
    std::string nome;
    bool eti_nome = true, snap = true;
    bool elimina = false;
};
bool ok_nuovo_pulsante_cablato(const SceltaCablato& s);
bool ok_modifica_pulsante_cablato(int i, const SceltaCablato& s);

// Related lamps: `nome` names the circuit lamp they repeat.
bool ok_nuova_lampada_cablata(const SceltaCablato& s);
bool ok_modifica_lampada_cablata(int i, const SceltaCablato& s);

// Counter and timer indicators: `nome` names the counter or timer they show.
bool ok_nuovo_indicatore_contatore(const SceltaCablato& s);
bool ok_modifica_indicatore_contatore(int i, const SceltaCablato& s);
bool ok_nuovo_indicatore_timer(const SceltaCablato& s);
bool ok_modifica_indicatore_timer(int i, const SceltaCablato& s);

// Operable elements of the circuit (valves of 2 to 5 ways with a "LEVA" or "BOTTONE" actuator,
// electric elements with "LEVA" or "PULSANTE"): 1 when the first element of that name is one.
int comando_manuale_ammesso(const std::string& nome);
// "cosa": "pneumatico" or "elettrico"; "tipo": its left actuator; "" when no operable element.
std::string caratteristica_comando_manuale(const std::string& domanda, const std::string& nome);
