#pragma once
// What a run does on the engine's side before its first pass: the link steps of its first tick.
// The tick adds the window's share (cell order, selection, labels, layout, painting, clock).

// First tick of a run: run-state reset, the cell's steps (plates and rods at rest, the cell's
// geometry saved, the actuators linked), the link steps in their order, line groups, relay
// bindings and PLC blocks.
void prepara_esecuzione();
