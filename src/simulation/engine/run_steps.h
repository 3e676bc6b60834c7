#pragma once
// What a run does on the engine's side: the link steps of its first tick, and the work of every
// running tick around the pass. The tick adds the window's share (cell order, selection, labels,
// layout, painting, clock).

// First tick of a run: run-state reset, the cell's steps (plates and rods at rest, the cell's
// geometry saved, the actuators linked), the link steps in their order, line groups, relay
// bindings and PLC blocks.
void prepara_esecuzione();
// One running tick: rods without a divider are flagged, the pass runs, then the step counters
// advance for the next tick.
void esegui_tick_esecuzione();
