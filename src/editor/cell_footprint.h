#pragma once
// The ground a selected device of the work cell covers on the plan, for the frame that follows the
// pointer while a feeder or a conveyor is moved. Boxes are grid units at 3D zoom 1; the frame is
// scaled for the zoom once, from the box.
#include <optional>

struct IngombroCella {
    int x_min = 0;
    int y_min = 0;
    int x_max = 0;
    int y_max = 0;
};

// Visits robots, unloading stations, feeders, linear and rotary conveyors in that order, the first
// selected device of each kind (a feeder need not be named) replacing the box of the kinds before
// it; a rotary conveyor widens the box of an unloading station or feeder instead. A device whose
// part or table slot lies outside its array, and a table laid out other than as one or two modules
// at a position "A" to "D", is not measured. Nothing when no device is measured.
std::optional<IngombroCella> ingombro_cella_selezionata();

// Sizes the selection frame to that box scaled for the 3D zoom, shows it and sets the hand cursor;
// hides it when nothing is measured. The frame's place is the caller's.
void mostra_riquadro_cella();
