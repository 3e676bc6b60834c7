#pragma once
// Where the circuit meets the work cell, at the end of each pass: the pneumatic cylinders and
// icons are evaluated here, the 3D parts and plates they are linked to follow each change of
// their rods, and what the cell did to rollers and sensors becomes the valves' positions for the
// next pass.

void aggiorna_cella();
