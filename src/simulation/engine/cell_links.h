#pragma once
// Links between the circuit actuators and the work cell.

// First tick of a run: every actuator's links turned from names into slots. An icon follows
// the motor ("motore") or the relay coil numbered "1" that its first limit switch names (a coil
// when its second limit switch holds an address), and a motor then runs at its icon's speed. A
// cylinder or icon moves the first two 3D parts that name it as their actuator (a feeder's body
// among them) and turns the first plate that does.
void collega_attuatori();
// Every motor that took an icon's speed at the start of the run gets its own speed back.
void restituisci_velocita_motori();
// Before a document is read: every actuator's links and speed cleared.
void azzera_collegamenti_attuatori();
