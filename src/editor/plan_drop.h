#pragma once
// The drop of a device of the work cell dragged on the plan: every part of the dragged device is
// rebuilt where the selection frame stands, on the placement grid, with the offsets of its kind,
// arm side, axis or module layout; its drag and its selection end. The caller takes the undo
// snapshot before, orders the scene and redraws after.

void rilascia_dispositivi_trascinati();
