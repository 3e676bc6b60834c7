#pragma once
// Where the ports of valves, contacts, logic units and actuators lie: sheet pixels at the current
// zoom (grid units times passo_griglia, no scroll offset). Every port lies on a grid point. The
// link passes compare these with line ends and with each other, for exact equality. Nothing here
// changes a record except the two functions that store their result (noted).
#include <string>

#include "simulation/engine/engine_common.h"

// --- Valves and contacts (numero_vie 2..5, or 10 for a contact) ---

// Layout code of the supply functions for a number of ways: 10 -> 10, 3 and 4 -> 3, 5 and 2 -> 5;
// 0 for any other number.
int geometria_alimentazione(int numero_vie);

// Supply-side port by layout code (10, 3, 5 or 2); a contact's second terminal is its reference point.
int calcola_x_alimentazione_valvola(int i, int geometria);
int calcola_y_alimentazione_valvola(int i, int geometria);

// First working port (a contact's terminal at 7 steps from its reference point) and second working
// port of a four- or five-way valve (a contact has one output end: the same terminal).
engine::Punto uscita_1_valvola(int i);
engine::Punto uscita_2_valvola(int i);
engine::Punto alimentazione_valvola(int i); // layout code from the valve's own ways

// Pilot ports by actuation and orientation; `ha_*` false where the valve has no such pilot.
struct porte_pilota {
    engine::Punto sin, des;
    bool ha_sin = false, ha_des = false;
};
porte_pilota porte_pilota_valvola(int v);
// Stores the pilot ports that porte_pilota_valvola gives into x_pilota_sin ... y_pilota_des.
void calcola_porte_pilota_valvola(int v);

// --- Logic units ---

int calcola_x_uscita_logico(int i);
int calcola_y_uscita_logico(int i);
engine::Punto uscita_logico(int i);
// Memory outputs and supply port.
int calcola_x_uscita_1_memoria(int i);
int calcola_y_uscita_1_memoria(int i);
int calcola_x_uscita_2_memoria(int i);
int calcola_y_uscita_2_memoria(int i);
int calcola_x_alimentazione_memoria(int i);
int calcola_y_alimentazione_memoria(int i);
// Counters and timers; tag "x" or "y".
int calcola_porta_reset_logico(int i, const std::string& coord);
int calcola_porta_alimentazione_logico(int i, const std::string& coord);
// Sequencers; modules k = 1..famiglia, numbered from the far end for "sot" and "sin".
int calcola_porta_alimentazione_sequenziatore(int i, const std::string& coord);
int calcola_porta_emergenza_sequenziatore(int i, const std::string& coord);
int calcola_porta_starter_sequenziatore(int i, const std::string& coord);
int calcola_porta_uscita_modulo(int i, int k, const std::string& coord);
int calcola_porta_ingresso_modulo(int i, int k, const std::string& coord);

// Input ports by kind, family and orientation; `ha*` false for a port the unit does not have.
struct porte_ingresso {
    engine::Punto p1, p2;
    bool ha1 = false, ha2 = false;
};
porte_ingresso porte_ingresso_logico(int i);
// Stores them in x_porta_1 ... y_porta_2 ((0, 0) for a missing port); a sequencer is left as it is.
void calcola_porte_ingresso_logico(int i);
// Readers of the stored-input rule: first and second input.
int calcola_x_ingresso_1_logico(int i);
int calcola_y_ingresso_1_logico(int i);
int calcola_x_ingresso_2_logico(int i);
int calcola_y_ingresso_2_logico(int i);

// Inputs of gates ("sin" / "des"), the command input of delays and the command inputs of memories
// ("sin" / "des"), as points: an orientation outside the four gives false. Callers read x and y
// from the point, so the per-coordinate forms need no function of their own.
bool ingresso_porta_logica(int i, const std::string& lato, engine::Punto& p);
bool comando_ritardo(int i, engine::Punto& p);
bool comando_memoria(int i, const std::string& lato, engine::Punto& p);
// The two pressure inputs of "and_press" / "or_press" by orientation.
bool ingressi_pressione(int i, engine::Punto& a, engine::Punto& b);

// --- Actuators (cilindri) ---

// Tag "x_pos", "y_pos" (first port or terminal), "x_neg", "y_neg" (second); 0 for a free slot, a
// port the kind lacks or another tag. Electric symbols are laid out by `regione` here...
int calcola_porta_cilindro(int i, const std::string& tag);
engine::Punto porta_cilindro(int i, bool positiva);
// ...and by their stored orientation here (lamps and motors horizontal under "USA").
engine::Punto porta_cilindro_orientata(int i, bool positiva);
