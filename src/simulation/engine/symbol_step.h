#pragma once
// The step of the pneumatic symbols: leaves the pressures at their ports current for the tick.
// Service units and accessories are evaluated once they are simulated; until then their ports
// keep the pressures they have.

void valuta_simboli();
