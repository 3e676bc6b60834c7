#pragma once
// The sensor box that the new conveyor dialog and both panels of the new feeder and unloader
// dialog share: the kind (roller valve, electric contact, PLC contact), the list of the circuit's
// elements of that kind, and the PLC address, open only for a PLC contact.
#include "elements/cell/device_entries.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

struct ControlliSensore {
    QRadioButton* pneumatic;
    QRadioButton* electric;
    QCheckBox* plc;
    QComboBox* nome;
    QLabel* label_indirizzo;
    QLineEdit* indirizzo;
};

// Empties the name and lists, in slot order, the elements that fit the kind chosen: roller
// valves of any port count; PLC contacts that have an address; electric elements without one.
// Then the PLC box is closed and unticked for a roller valve and open for a contact, and the
// address is open (white) only while the box is open and ticked.
void elenca_sensori(const ControlliSensore& c);

// What the controls hold, the sensor installed or not.
VociSensoreCella voci_sensore(const ControlliSensore& c, bool installato);
