#pragma once
// The devices a student operates with the mouse while a circuit runs: push-buttons, hand-operated
// valves and contacts, and the manual override of flow regulators. Each operation is given one
// element and the press point, operates it when the point falls on its actuator as drawn, and
// changes only run-state fields, which the next network pass propagates.

// Push-button i of `pulsanti`; X, Y in paint-box pixels (no scroll offsets). Presses a "mono"
// button, toggles a "bista" one, and sets the position of the valve or contact it operates.
void premi_pulsante(int i, int X, int Y);
// Valve or contact i of `valvole`; px, py in sheet pixels (paint-box pixels plus the scroll
// offsets). Moves the push-button, lever or three-position lever, and sets the pressed state of
// the PLC push-button paired with it.
void aziona_valvola(int i, int px, int py);
// Flow regulator i of `simboli` ("far_na", "far_nc"); px, py in sheet pixels. Toggles its manual
// state.
void aziona_regolatore(int i, int px, int py);

// A press during a run, in paint-box pixels: asks every device under it, so overlapping devices
// are all operated. Selects nothing and does not redraw.
void aziona_dispositivi(int X, int Y);
// A release during a run: every push-button valve or contact and every lever with spring return
// goes back to rest (a switched position is remembered first), and every "mono" push-button is
// released. Levers and "bista" push-buttons keep their state. A release that comes before any
// network pass has read the press (a tap sends both at once; in step mode, before the step) waits
// for that pass.
void rilascia_dispositivi();
// The waiting release, once a pass has read the press; the window's tick calls it after its
// simulation step. The run-state reset drops a release still waiting.
void rilascia_dispositivi_in_attesa();
