#pragma once
// What the two ports or terminals of each actuator, coil, solenoid, lamp and motor are wired to.
// Precedence for one port: a source of the right polarity; then (electric terminal 1 only) a
// junction that reports links; a line passing through a junction; a symbol; a valve working port;
// a line end; a logic-unit output. A port that nothing binds is marked.

void collega_porte_cilindro(int i);
