#pragma once
// The drive of a conveyor, a rotary table or a feeder's pusher: the actuator of `cilindri` whose
// name the device keeps. Its rod travels in steps 0 (in) to 7 (out); the 3D view animates the
// device from the steps it sees between two drawings.
#include <string>

// The first actuator slot from 1 to max_cilindri - 2 named `nome`; 0 when none is, and for an
// empty name (a free slot's name is empty too, and it drives nothing).
int attuatore_di_trasporto(const std::string& nome);
// True when the actuator in slot j makes its whole stroke in one tick; false for slot 0.
bool attuatore_senza_attesa(int j);
// The drive is now at step `adesso` and was at `prima` when the device was drawn last: one step
// forward gives the phase `adesso`, one step back 8 - `prima`, any other change 0, and no change
// keeps `fase`. The phase so counts the steps made into the current stroke, either way.
double fase_del_passo(int adesso, int prima, double fase);
