#pragma once
// Small services of the sheet's mouse handling: the snap of a pointer coordinate, the extent of a
// line just drawn and the clearing of the work cell's selection.

// Snaps a sheet pixel coordinate: to the grid step with modo_snap 0, to seven grid steps with 1
// (a remainder of more than half a step rounds up); negative coordinates and other modes are left
// as they are.
int aggancia_alla_griglia(int v);
// The same to the grid step whatever the snap: where a pneumatic line's vertex goes, its command
// taking the snap off while it draws.
int aggancia_al_passo(int v);
// Where a new contact, coil, solenoid, lamp or motor contact lands, in sheet pixels, from the
// frame (l, t, w, h) it waits in: the top centre of the frame, or the middle of its left edge when
// the element lies sideways and snaps; then snapped, or, sideways and not snapped, taken three
// grid steps left and `giu` grid steps lower to its terminal.
struct PuntoDiPosa {
    int x, y;
};
PuntoDiPosa posa_su_terminale(int l, int t, int w, int h, bool sotto, bool soggetto_snap, int giu);
// Stores in line i its smallest and largest vertex x and y; nothing for a slot not in use.
void calcola_ingombro_linea(int i);
// Clears the selected flag of every robot, unloader, feeder and conveyor.
void deseleziona_oggetti_cella();
