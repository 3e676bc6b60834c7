#pragma once
// A new device of the work cell, its parts built, waits in the selection frame to be placed on the
// plan; the click on the frame turns the frame's position into the device's cell position and
// builds its parts there. One path for every kind: robots, feeders, unloading stations, linear and
// rotary conveyors.

enum class DispositivoCella {
    robot_cartesiano,
    robot_cilindrico,
    alimentatore,
    scaricatore,
    trasportatore_lineare,
    trasportatore_rotativo,
};

// Marks slot `slot` of the kind's array as the new device waiting for its first drop and as the
// one being moved, selects it alone, sizes the frame to its footprint at the current 3D zoom and
// shows it centred on the window, parks the device's parts at (-300, -300) and turns the view to
// the top view. Nothing happens for a slot without a device.
void consegna_al_riquadro(DispositivoCella tipo, int slot);
// The same for robot slot `robot`, of the kind its record says.
void consegna_robot_al_riquadro(int robot);

// The frame's width and height, pixels, for the device at the current 3D zoom: the frame a drag
// of it lays round its footprint on the plan, a robot's arm included.
struct dimensioni_riquadro {
    int larghezza = 0, altezza = 0;
};
dimensioni_riquadro riquadro_dispositivo(DispositivoCella tipo, int slot);

// Where robot `r`'s base module lies in its footprint, pixels from the footprint's corner: an arm
// that reaches left or up lies before it by all its length but the module.
struct scarto_base {
    int x = 0, y = 0;
};
scarto_base scarto_base_robot(int r);

// The cell position (x, y) of a snapped frame coordinate: the sheet's origin of the plan taken
// off and, at zoom level 3, the corrections of the new devices that wait (a robot's frame holds
// its arm, the base lying past an arm that reaches left or up; a cylindrical robot is placed by
// its centre, a linear conveyor along Y and a cartesian robot based along Y by their far corner,
// a rotary conveyor by its table's centre).
int calcola_x_cella(int x);
int calcola_y_cella(int y);
struct posizione_cella {
    int x = 0, y = 0;
};
// The cell position of the frame where it stands: its corner cut to whole grid steps and snapped.
posizione_cella posizione_da_cornice();
// Where the window shows the frame of a device of the cell carried or waiting on the plan,
// pixels: on the module where posizione_da_cornice puts the device.
struct angolo_cornice {
    int x = 0, y = 0;
};
angolo_cornice cornice_sul_modulo();

// True while a new device of the cell waits in the frame.
bool dispositivo_cella_in_attesa();

// Places every new cell device that waits where the frame stands, lowers the flags and the moves
// of the kinds placed and orders the scene. Returns whether anything was placed; the caller hides
// the frame and redraws.
bool posa_dispositivi_cella();
