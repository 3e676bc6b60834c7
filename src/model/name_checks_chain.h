#pragma once
// The checks that the dialogs of the cell devices (conveyors, feeders, unloaders, robots and
// their editors) ask before they write a record, in their order. Each stage answers the number
// of the first refusing message, 0 when everything passes (rifiuto_senza_messaggio for a refusal
// without a message); the dialog shows it and stays open.
#include <string>

// The device's name: empty 487; forbidden characters 41/675/676/677; a cell device of that name
// 679-683; a PLC block or call 500; a circuit element (contact, actuator, limit switch, valve
// actuator, valve or contact, cylinder sensor) 500; a PLC push-button or lamp 500; a timer or
// counter 653. The caller trims the name first.
int verifica_nome_cella(const std::string& nome);

// The device's colour as typed: empty 684, not one of the ten of the current language 685.
int verifica_colore_cella(const std::string& colore);

// The actuator already drives a feeder, a linear or rotary conveyor or a robot: 735.
int verifica_attuatore_cella(const std::string& attuatore);
