#pragma once
// What the new-valve dialog's OK does to the records, apart from the widgets: the checks of the
// names and addresses in their order, then the new valve with its labels, handed to the
// selection frame.
#include <string>

// The dialog's choices as the OK reads them. Texts are as typed (the checks trim them); the
// `..._attivo` flags say whether the control was enabled.
struct SceltaNuovaValvola {
    std::string nome;
    std::string nome_sinistro, nome_destro;             // actuator names
    std::string indirizzo_sinistro, indirizzo_destro;   // PLC addresses
    bool nome_sinistro_attivo = true, nome_destro_attivo = true;
    bool indirizzo_sinistro_attivo = false, indirizzo_destro_attivo = false;
    bool eti_nome = false, eti_sinistra = false, eti_destra = false;
    bool eti_sinistra_attiva = true, eti_destra_attiva = true;
    std::string etichetta_sinistra, etichetta_destra; // "nome", "indirizzo" or "" (not written)
    bool finecorsa = false;                            // a limit-switch or sensor valve
    bool cablaggio = false, plc = false;               // checked
    bool cablaggio_attivo = false, plc_attivo = false; // enabled
    bool elettrico_sinistro = false, elettrico_destro = false;
    bool pneumatico_sinistro = false, pneumatico_destro = false;
    bool tre_posizioni = false; // the three-position features are on show
    bool ele_mol = false;
    int numero_vie = 5;
    std::string comando_sinistro, comando_destro, tipo, orientamento;
};

// Leading and trailing blanks trimmed off every text the OK reads; disabled actuator names emptied.
SceltaNuovaValvola scelta_pulita(SceltaNuovaValvola s);

// The number of the message that refuses the (cleaned) choices, in the order the checks run;
// 0 when they pass. A name a cell device bears gives that check's own message. Runs every check,
// the full valve array included, so that a refusal changes nothing.
int esito_nuova_valvola(const SceltaNuovaValvola& s);

// Checks, then makes the valve in the first free slot as one undo step and hands it to the
// selection frame. Returns the slot, or 0 after showing the refusing message (nothing changed).
int crea_nuova_valvola(const SceltaNuovaValvola& scelta);
