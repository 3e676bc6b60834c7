#pragma once
// What the editors of placed conveyors hand to their OK, apart from the widgets: the entries as
// the controls leave them (an empty text keeps what the device has), the checks that refuse them
// with a message number, the record and its body or table written back, and the whole OK.
#include <functional>
#include <string>

#include "elements/cell/device_entries.h"

struct VociModificaTrasportatore {
    std::string nome, colore, attuatore, attuatore_neg;
    std::string lunghezza;       // linear: modules
    bool asse_x = true;          // linear: along X, else Y
    bool des_giu = true;         // linear: the positive stroke runs right or down
    std::string posizione = "A"; // rotary: the table's quarter, "A" to "D"
    bool orario = true;          // rotary: the positive stroke turns clockwise
    // Linear: whether the conveyor has a sensor after the edit, and its kind, name and address
    // (`installato` true). A conveyor without a sensor that gets one has no current values to keep.
    VociSensoreCella sensore;
    std::string posizione_sensore; // the module at whose centre the sensor stands
    bool elimina = false;          // uninstall the conveyor instead
};

// The edit's checks in the dialog's order against slot `j` of the linear (`lineare`) or rotary
// conveyors; 0 when all pass. Only the stored record stands for the current values.
int esito_modifica_trasportatore(bool lineare, int j, const VociModificaTrasportatore& v);
// The record of slot `j` after an accepted edit, with its body rebuilt around the same reference
// corner or its table placed again for its new quarter.
void registra_modifica_trasportatore(bool lineare, int j, const VociModificaTrasportatore& v);
// The editor's OK: the conveyor uninstalled, or the checks (a refusal is shown and nothing
// changes), then one undo snapshot before the first write, the record and its body or table.
// False when refused or when the slot holds no conveyor.
bool conferma_modifica_trasportatore(bool lineare, int j, const VociModificaTrasportatore& v);

// What the feeder editor hands to its OK. An empty text keeps what the feeder has; `orientamento`
// "" keeps its delivery direction.
struct VociModificaAlimentatore {
    std::string nome, colore, colore_pezzo, attuatore;
    std::string orientamento; // "giu", "su", "destra", "sinistra"
    bool pezzo_orizzo = true;
    VociSensoreCella sensore; // `installato`: the feeder has a sensor after the edit
    bool elimina = false;
};

// What the unloading station editor hands to its OK.
struct VociModificaScaricatore {
    std::string nome, colore;
    VociSensoreCella sensore;
    bool elimina = false;
};

// A sensor after an edit, against the one stored (`nome_attuale` empty: none): a new one needs a
// name (709); a PLC contact needs an address typed or stored (706); names and addresses are
// checked for their characters.
int esito_sensore_in_modifica(const VociSensoreCella& s, const std::string& nome_attuale,
                              const std::string& indirizzo_attuale);

int esito_modifica_alimentatore(int i, const VociModificaAlimentatore& v);
int esito_modifica_scaricatore(int i, const VociModificaScaricatore& v);
void registra_modifica_alimentatore(int i, const VociModificaAlimentatore& v);
void registra_modifica_scaricatore(int i, const VociModificaScaricatore& v);
// The editors' OK, as for the conveyors; the body keeps its place and size.
bool conferma_modifica_alimentatore(int i, const VociModificaAlimentatore& v);
bool conferma_modifica_scaricatore(int i, const VociModificaScaricatore& v);

// The OK of every cell device editor: the uninstall (`cancella`), or the checks (`esito`, a
// refusal is shown and nothing changes), then one undo snapshot and the edit (`registra`).
bool conferma_modifica_cella(bool elimina, const std::function<void()>& cancella,
                             const std::function<int()>& esito, const std::function<void()>& registra);
