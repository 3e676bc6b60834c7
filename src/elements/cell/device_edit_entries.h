#pragma once
// What the editors of placed conveyors hand to their OK, apart from the widgets: the entries as
// the controls leave them (an empty text keeps what the device has), the checks that refuse them
// with a message number, the record and its body or table written back, and the whole OK.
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
