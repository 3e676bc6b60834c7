#pragma once
// PLC block calls: what feeds a call's input point, and which call calls each block. A block
// other than the main one runs only while the element feeding its call is on.

// First tick of a run: binds the input of call k to a line end there (the last in slot order),
// else the output of a PLC counter, timer or comparison (the first), overridden by a PLC
// contact's terminal (the last); else a line through a junction there. An input nothing feeds is
// marked. Every block named by the call records k.
void collega_chiamata_plc(int k);
