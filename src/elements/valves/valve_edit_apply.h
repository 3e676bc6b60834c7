#pragma once
// What the valve edit dialog's OK does to the records, apart from the widgets: the checks of the
// changed names and addresses in the order of the valve's kind, then the changes written into the
// valve, its three labels and its linked PLC push-button as one undo step; or the uninstall.
#include <string>

// The dialog as the OK reads it. Texts are as typed (the checks trim them). A "new" text left
// empty keeps the old one; a choice left "" keeps the stored field.
struct ModificaValvola {
    int indice = 0;
    bool elimina = false;
    bool tre_posizioni = false; // the valve has three positions (the dialog's mode)

    std::string nuovo_nome, vecchio_nome;
    std::string nuovo_sinistro, vecchio_sinistro; // actuator names (the control labels' texts)
    std::string nuovo_destro, vecchio_destro;
    std::string nuovo_plc_sinistro, vecchio_plc_sinistro; // PLC addresses
    std::string nuovo_plc_destro, vecchio_plc_destro;

    // Fields the OK writes; "" or 0 keeps the stored value.
    int numero_vie = 0;
    std::string tipo, orientamento, comando_sinistro, comando_destro;
    // The controls after the edit (new choice, else the stored one): two positions only.
    std::string sinistro_dopo, destro_dopo;
    bool finecorsa_dopo = false; // a limit-switch / sensor valve after the edit
    // Every choice of kind and controls left on the stored value.
    bool comandi_invariati = false;

    // Three positions: the actuation checked.
    bool ele_mol = false, pne_mol = false;

    bool cablaggio = false, plc = false;               // checked
    bool cablaggio_attivo = false, plc_attivo = false; // enabled
    bool nome_sinistro_attivo = false, nome_destro_attivo = false; // new name boxes enabled
    bool plc_sinistro_attivo = false, plc_destro_attivo = false;   // new address boxes enabled
    bool lato_sinistro = false, lato_destro = false; // box_label_uno / box_label_due on show

    bool eti_nome = false, eti_primo = false, eti_secondo = false;
    bool primo_mostra_nome = true, secondo_mostra_nome = true; // RadioButton3 / RadioButton5

    // Label positions when the dialog opened; (0, 0): the label was not shown.
    int x_nome = 0, y_nome = 0, x_primo = 0, y_primo = 0, x_secondo = 0, y_secondo = 0;
};

// Control keys of the dialog's buttons and the tags the record stores.
std::string comando_da_chiave_sinistra(const std::string& chiave); // "Lever" -> "LEVA" ...
std::string comando_da_chiave_destra(const std::string& chiave);   // "Spring" -> "MOLLA" ...

// The number of the message that refuses the edit, in the order of the valve's kind; 0 when it
// passes (always 0 for an uninstall). A name a cell device bears gives that check's own message.
int esito_modifica_valvola(const ModificaValvola& m);

// Checks, then writes (or uninstalls) as one undo step and redraws. False after showing the
// refusing message: nothing changed.
bool applica_modifica_valvola(const ModificaValvola& m);
