#pragma once
// The 3D zoom ladder that Zoom + and Zoom -- step in the 3D view.

// One rung up or down the ladder 0.01 ... 100 of fattore_zoom_3d; the ends stay.
void zoom_3d_piu();
void zoom_3d_meno();
