#pragma once
// What the OKs of the motor dialogs do to the records, apart from the widgets. Texts come as
// typed (trimmed here); a refusal reports its message and changes nothing.
#include <string>

struct VociNuovoMotore {
    std::string nome, contatto, indirizzo;
    bool plc = false; // PLC connection, else wired
    bool etichetta_nome = false, etichetta_contatto = false, etichetta_indirizzo = false;
    bool snap = false;
    int velocita = 10; // track bar 0..10
};
// The slot of the new motor, handed to the selection frame; 0 after a refusal.
int applica_nuovo_motore(const VociNuovoMotore& v);

struct VociNuovoContattoMotore {
    std::string nome;
    bool mostra_nome = true;
    bool snap = true;
};
int applica_nuovo_contatto_motore(const VociNuovoContattoMotore& v);

struct VociModificaContattoMotore {
    int indice = 0;
    bool elimina = false;
    std::string nome, nome_vecchio; // empty new name keeps the name
    bool visibile = true;
    bool snap = false;
};
bool applica_modifica_contatto_motore(const VociModificaContattoMotore& v);

struct VociModificaMotore {
    int indice = 0;
    bool elimina = false;
    std::string nome, nome_vecchio, contatto, indirizzo; // empty keeps the old value
    bool plc = false;
    bool era_cablato = false; // the motor was wired when the dialog opened
    bool etichetta_nome = false, etichetta_contatto = false, etichetta_indirizzo = false;
    bool snap = false;
    int velocita = 10;
};
bool applica_modifica_motore(const VociModificaMotore& v);

// The track bar's position as the speed box shows it after a move: " min", "   1" ... " max".
std::string testo_velocita_motore(int posizione);
