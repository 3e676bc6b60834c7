#pragma once
// A robot's gripper and the workpieces: a closing gripper takes the piece lying between its jaws,
// carries it by name, and an opening one lays it on the linear conveyor or into the unloading
// station under it, or on the floor. Every length is at the cell's grid step of 8 whatever the
// view; an index that names no slot takes or moves nothing.
#include <string>

// "orizzontale" for a box longer than three grid steps along x, else "verticale" for one longer
// along y, else the empty text (also for a box not square to the axes or a bad slot).
std::string allineamento_corpo(int corpo);

// The first piece lying the way jaw `pinza_1` lies, centred strictly between the jaws and with
// its top above the jaws' reach; 0 when none. With travel 7 the gripper takes it: its body rides
// on the jaw from then on and whatever conveyor cell it held is freed (a linear conveyor's sensor
// back to "NO"). Any other travel changes nothing.
int cerca_pezzo_in_pinza(int pinza_1, int corsa);

// What lies under the gripper's centre: asked "componente", "tra_lin" for a linear conveyor (the
// lowest slot wins, before any station), "scarico" for an unloading station, else empty; asked
// "numero_componente", that device's slot as decimal text. Any other question: empty.
std::string componente_sotto_pinza(int pinza_1, const std::string& domanda);

// Lays the piece named `nome` where it falls: into station `numero` ("scarico": it leaves the
// cell and the station's sensor pulses), onto linear conveyor `numero` ("tra_lin": lowered to the
// belt where it is, switching the sensor it covers, in the row's first free cell), or anywhere
// else onto the floor.
void deposita_pezzo(int pinza_1, const std::string& nome, const std::string& tipo, int numero);
