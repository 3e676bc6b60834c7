#include "document/writer.h"

// Work-cell device sections: feeders, unloaders, linear and rotary conveyors.
void scrivi_alimenti(u8) {}
void scrivi_scarichi(u8) {}
void scrivi_tra_lin(u8) {}
void scrivi_tra_rot(u8) {}
