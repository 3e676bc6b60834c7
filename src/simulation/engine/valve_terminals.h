#pragma once
// Working-port links of every valve and contact: the line that reaches working port 1 (a
// contact's terminal 1) and port 2, by its start, its end or through a junction ("medio"); a
// block call taking a contact as its input; open ports marked, wherever they lie. Expects the
// symbol connectivity, the logic input ports and the valve supply links to have run.

void collega_morsetti_valvole();
