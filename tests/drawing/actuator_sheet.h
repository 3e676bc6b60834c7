#pragma once
// Sheets of actuators for the rendering test and the redraw benchmark.
#include <string>

// Cylinders of one kind ("semplice" or "doppio") in the eight orientations, each with the rod in,
// mid-stroke and out; sensor marks electric on the first, pneumatic on the second, none on the
// third; name and limit-switch labels where the label placement puts them. Returns the sheet's
// extent in grid units.
struct Estensione {
    int larghezza, altezza;
};
Estensione riempi_foglio_cilindri(const std::string& tipo);

// Coils of every command (relay and PLC output), solenoids (monostable and both sides), lamps of
// every colour, motors and motor icons, in the look of the symbol set `regione` ("Europa" draws
// coils and solenoids "sotto", any other "destra"). With `eccitati` the elements' state is
// "carico": lamps lit and coils energised while a run is in progress.
Estensione riempi_foglio_elettrico(const std::string& regione, bool eccitati);

// Every slot of the actuator array in use, every kind and orientation, with labels.
void riempi_foglio_attuatori_pieno();
