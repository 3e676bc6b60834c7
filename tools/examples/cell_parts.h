#pragma once
// The entries of the cell devices' dialogs as a user fills them in, for Sheet::feeder, unloader
// and conveyor. Colours are the English names of the dialogs' lists ("Silver", "Red", "Lime" ...).
#include <string>

#include "elements/cell/device_entries.h"

// A sensor that works the circuit element of that name: a 3-way roller valve, an electric contact
// (limit switch, sensor ...) or a PLC contact at `indirizzo`.
VociSensoreCella roller_sensor(const std::string& nome);
VociSensoreCella contact_sensor(const std::string& nome);
VociSensoreCella plc_sensor(const std::string& nome, const std::string& indirizzo);

// A feeder that pushes its pieces towards `verso` ("destra", "sinistra", "giu", "su") at each end
// of the stroke of `attuatore`; its pieces lie along the line they go out on.
VociAlimentatore feeder_entries(const std::string& nome, const std::string& attuatore,
                                const std::string& verso, const std::string& colore_pezzo = "Red",
                                const VociSensoreCella& sensore = {});
VociScaricatore unloader_entries(const std::string& nome, const VociSensoreCella& sensore = {});
// A linear conveyor of `moduli` modules along X (else Y) running towards growing x or y
// (`avanti`), else back; its sensor, if any, at the centre of module `modulo_sensore`.
VociTrasportatore linear_conveyor_entries(const std::string& nome, const std::string& attuatore, int moduli,
                                          bool lungo_x = true, bool avanti = true,
                                          const VociSensoreCella& sensore = {}, int modulo_sensore = 1);
// A rotary conveyor whose table stands in quarter `posizione` ("A" to "D") and turns clockwise
// (`orario`) or back.
VociTrasportatore rotary_conveyor_entries(const std::string& nome, const std::string& attuatore,
                                          const std::string& posizione, bool orario = true);
