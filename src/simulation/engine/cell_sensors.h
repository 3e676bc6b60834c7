#pragma once
// The circuit elements the devices of the cell name, as the checks before a run and its first
// tick find them: the actuator that drives a device and the sensor it works.
#include <string>

// The actuator rule: a `cilindri` element of that name, single- or double-acting or an icon.
bool attuatore_cella_valido(const std::string& nome);

// A sensor kind the sensor rule knows: "PN", "EL" or "PLC".
bool tipo_sensore_cella(const std::string& tipo);
// The sensor rule: the first `valvole` slot named `nome` that is a 3-way roller valve ("PN"), an
// electric contact, push-button, lever, sensor or limit switch other than a PLC contact ("EL"),
// or a PLC contact ("PLC"); 0 when none fits or the kind is none of these.
int cerca_sensore_cella(const std::string& nome, const std::string& tipo);

// Binds each linear conveyor in use to the element its sensor name names, for the run: the
// element's slot and kind into the run-time fields (`indice_sensore`, `tipo_sensore_collegato`),
// 0 and "" when no element of a sensor kind bears the name or a lower conveyor took it. The kind
// the user chose stays as it is.
void collega_sensori_trasportatori_lineari();
// Binds each feeder or unloading station with a name and a sensor name to its sensor element
// (`indice_sensore`, 0 when the kind requires nothing) and returns the slot of the first whose
// sensor rule finds nothing, 0 when every one is bound; the devices after it keep their binding.
int collega_sensori_alimentatori();
int collega_sensori_scaricatori();
