#pragma once
// The diagnosis: runs the link steps of a run's first tick on the drawing (with a small probe gate
// off the sheet), marks every port, terminal or line end found open, and reports them. The
// command adds the line-end and name checks and the verification, and says when all pass.
#include "model/record.h"

// The command (Verify Circuit): message 544 when every check passes.
void esegui_diagnosi();
// The driver the command and the run starts call: true (after message 522) when a point was marked.
bool diagnosi_circuito();

// The checks of the command on the finished bindings; 1 after their message.
u8 controlla_estremi_linee();     // 545, once, every unmet line end marked
u8 controlla_finecorsa_sensori(); // 524 or 527
u8 controlla_valvole_rotella();   // 525
u8 controlla_contatti_finecorsa(); // 526
