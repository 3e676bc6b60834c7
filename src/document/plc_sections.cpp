#include "document/writer.h"

// PLC sections: blocks, calls, push-buttons and lamps.
void scrivi_programmi(u8) {}
void scrivi_chiamate(u8) {}
void scrivi_pulsanti(u8) {}
void scrivi_lampade(u8) {}
