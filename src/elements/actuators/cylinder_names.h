#pragma once
// The names the cylinder dialogs offer for limit switches and sensors, and the speed text.
#include <string>
#include <vector>

// "min" at 0, "max" at 10, else the digit.
std::string testo_velocita(int posizione);

// Elements of `valvole` that may serve as a limit switch: without PLC wiring the roller valves,
// the electric limit switches no cylinder uses and the contacts (the new-cylinder dialog leaves
// out contacts named after an actuator); with it only the PLC contacts. In slot order.
std::vector<std::string> nomi_finecorsa_offerti(bool plc, bool nuovo);
// Elements that may name a sensor of the kind: roller valves for pneumatic sensors (the edit
// dialog offers them only without PLC wiring), electric sensors and contacts for electric ones,
// PLC contacts only with PLC wiring.
std::vector<std::string> nomi_sensori_offerti(bool elettrici, bool plc, bool nuovo);
