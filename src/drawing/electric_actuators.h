#pragma once
// Relay and PLC coils ("triplo"), valve solenoids ("quadro"), lamps and motors kept in `cilindro`
// records, in their vertical (European) and horizontal (American) looks. Coils and solenoids take
// the look from their orientation, lamps and motors from the symbol set. Outside a run the lamp's
// and motor's state goes back to "scarico", so a lamp lit during a run shows dark again.
class Canvas;

void disegna_attuatore_elettrico(Canvas& c, int indice);
