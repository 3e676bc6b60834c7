#pragma once
// Feeders and unloading stations in the 3D view: the box body in the device's colour, then on its
// top face a feeder's delivery arrow or a station's grey inset panel. The scene clears and paints
// everything again on every redraw, so these only draw. Every entry leaves colore_parte_3d as it
// found it.

// The feeder of slot i; nothing for a free slot, a body slot out of range, or the feeder waiting
// in the frame to be placed.
void disegna_alimentatore_3d(int i);
// Feeder i's body k, then its arrow over it.
void disegna_corpo_alimentatore(int k, int i);
// The arrow of feeder i on the top face of body k, pointing where the feeder pushes its pieces
// out; filled in the piece colour or the feeder's by its pusher's rod travel.
void disegna_freccia_alimentatore(int k, int i);

// The unloading station of slot i; nothing without a body (or one out of range) or while it
// waits in the frame to be placed.
void disegna_scaricatore_3d(int i);
// Body k, then its panel over it.
void disegna_corpo_scaricatore(int k);
// The grey panel on the top face of body k, an eighth of the face in from every side.
void disegna_riquadro_scaricatore(int k);
