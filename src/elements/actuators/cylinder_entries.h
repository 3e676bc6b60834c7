#pragma once
// What the two cylinder dialogs hand to their OK, apart from the widgets: the entries as the
// controls leave them, the checks that refuse them with a message number, and the writes.
#include <array>
#include <string>

// The new-cylinder dialog's entries. Texts are as typed; the name is trimmed by the checks.
struct VociNuovoCilindro {
    std::string nome, primo_fin, secondo_fin;
    bool plc = false; // the limit switches (and electric sensors) are wired to the PLC
    // Limit-switch addresses and whether their fields are enabled.
    std::array<std::string, 2> indirizzo_fin;
    std::array<bool, 2> indirizzo_fin_attivo{};
    bool sensori_visibili = false; // the sensor block is shown
    bool elettrici = false;        // electric sensors, else pneumatic
    std::array<bool, 3> sensore{};
    std::array<std::string, 3> nome_sensore;
    std::array<std::string, 3> indirizzo_sensore;
    std::array<bool, 3> indirizzo_sensore_attivo{};
    bool semplice = false;
    std::string orientamento = "ori_des_vie_sotto";
    int velocita = 10;
    // Name, first and second limit-switch label shown; whether each limit-switch label shows the
    // name (else the address).
    std::array<bool, 3> etichetta{true, true, true};
    std::array<bool, 2> etichetta_nome{true, true};
};

// The edit dialog's entries for the cylinder in slot `indice`. An empty new text keeps the old value.
struct VociModificaCilindro {
    int indice = 0;
    bool elimina = false;
    std::string nuovo_nome, nuovo_primo_fin, nuovo_secondo_fin;
    bool plc = false;       // "Yes" chosen for the PLC wiring
    bool era_cablato = false; // the cylinder was wired when the dialog opened
    std::array<std::string, 2> nuovo_indirizzo_fin;
    std::array<bool, 2> indirizzo_fin_attivo{};
    bool modifica_sensori = false; // the sensor boxes are uncovered
    bool elettrici = false;
    // Checked: removes an installed sensor, adds one that is not.
    std::array<bool, 3> bottone{};
    std::array<std::string, 3> nome_sensore;
    std::array<std::string, 3> nuovo_indirizzo_sensore;
    std::array<bool, 3> indirizzo_sensore_attivo{};
    std::string tipo; // the type to store
    std::string orientamento;
    bool velocita_cambiata = false;
    int velocita = 0;
    std::array<bool, 3> etichetta{};
    std::array<bool, 2> etichetta_nome{true, true};
};

// 41 when the text holds "," or ";", the separators of the document and work-cell lines; else the
// check every text field passes (control characters, length); 0 when the text may be stored.
int esito_separatore(const std::string& testo);
// Leading and trailing blanks and control characters removed.
std::string ripulito(const std::string& testo);

// The number of the first message that refuses the entries, in the dialog's fixed order; 0 when
// all pass. Work-cell names answer the cell's own message number.
int esito_nuovo_cilindro(const VociNuovoCilindro& v);
int esito_modifica_cilindro(const VociModificaCilindro& v);

// Creates the cylinder after the checks (a refusal is shown and nothing changes), hands it to the
// selection frame to be placed. Returns its slot, or 0 when refused or every slot is in use (468).
int crea_cilindro(const VociNuovoCilindro& v);
// Applies the edit after the checks, or removes the cylinder. False when refused (message shown).
bool applica_modifica_cilindro(const VociModificaCilindro& v);

// The five addresses (limit switches 1-2, sensors 1-3) the edit leaves in the record.
std::array<std::string, 5> indirizzi_dopo_modifica(const VociModificaCilindro& v);
// A cylinder counts as wired to the PLC when any of its five addresses is set.
bool cilindro_cablato(int indice);
