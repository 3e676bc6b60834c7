#pragma once
// The element store: every element of a document lives in a fixed-capacity global array, one per
// kind, built once at program start and never resized. Slot 0 is never used; loops visit the
// slots 1 to max_<array> - 1.
#include <array>
#include <string>
#include <utility>

#include "model/cella.h"
#include "model/cilindro.h"
#include "model/cilindro3d.h"
#include "model/giunzione.h"
#include "model/labella.h"
#include "model/linea.h"
#include "model/logico.h"
#include "model/motore.h"
#include "model/piastra.h"
#include "model/plc.h"
#include "model/punto.h"
#include "model/robot.h"
#include "model/simbolo.h"
#include "model/sorgente.h"
#include "model/traspo.h"
#include "model/valvola.h"

// Bounds: every loop over an array runs up to its bound.
constexpr int max_linee = 300;
constexpr int max_giunzioni_su_linea = 300;
constexpr int max_collegamenti_linea = 300;
constexpr int max_giunzioni = 1000;
constexpr int max_sorgenti = 100;
constexpr int max_simboli = 100;
constexpr int max_testi = 400;
constexpr int max_cilindri = 1000;
constexpr int max_valvole = 1000;
constexpr int max_logici = 400;
constexpr int max_cilindri_3d = 300;
constexpr int max_piastre = 300;
constexpr int max_programmi = 50;
constexpr int max_chiamate = 200;
constexpr int max_pulsanti = 200;
constexpr int max_lampade = 200;
constexpr int max_robot = 100;
constexpr int max_pezzi = 100;
constexpr int max_ordine_disegno_3d = 600;
constexpr int max_alimentatori = 50;
constexpr int max_scaricatori = 50;
constexpr int max_trasportatori_lineari = 50;
constexpr int max_trasportatori_rotativi = 50;
constexpr int max_motori = 0; // motors live in `cilindri`; the motor array is never walked

// Capacities (equal to the bound except where noted).
constexpr int capacita_trasportatori = 100;
constexpr int capacita_motori = 100;
constexpr int capacita_etichette_motori = 200;
constexpr int celle_per_trasportatore = 20; // cells 1..20 of each conveyor's occupancy grid

using coppia_testi = std::pair<std::string, std::string>;

// Module of the main window.
// Per plate: turned once because a part it rides on turned, and the line of that last turn.
extern std::array<bool, 300> piastra_trascinata;
extern std::array<punto, 300> punti_1;
extern std::array<punto, 300> punti_2;
// 1 from a run's first tick, which saves the cell's geometry in its records, until the first idle
// tick after the run has put it back: before the first run there is nothing to put back.
extern u8 posizioni_cella_salvate;
extern piastra piastra_appoggio_1;
extern std::array<std::array<std::string, 20>, 1024> tabella_stringhe_1024_20;
extern std::array<cilindro3D, max_cilindri_3d> cilindri_3d;
extern std::array<std::string, 300> elenco_stringhe_300_a;
extern piastra piastra_appoggio_2;
extern std::array<piastra, max_piastre> piastre;
// One number per plate slot, carried by the plate's lines of the document (0 when built).
extern std::array<float, max_piastre> valori_piastre;
// The box part or plate a slot number read from a record or a document names: none outside 1 to
// the table's end, so that a bad number is never an index.
cilindro3D* parte_3d_slot(int slot);
piastra* piastra_slot(int slot);
extern std::array<std::string, 1000> elenco_stringhe_1000;
extern std::array<logico, max_logici> logici;
extern std::array<labella, max_cilindri> etichette_nome_cilindro;
extern std::array<labella, max_valvole> etichette_nome_valvola;
extern std::array<labella, max_cilindri> etichette_primo_finecorsa;
extern std::array<labella, max_cilindri> etichette_secondo_finecorsa;
extern std::array<labella, max_valvole> etichette_primo_solenoide;
extern std::array<labella, max_valvole> etichette_secondo_solenoide;
extern std::array<labella, max_testi> testi;
extern std::array<sorgente, max_sorgenti> sorgenti;
extern std::array<giunzione, max_giunzioni> giunzioni;
extern std::array<simbolo, max_simboli> simboli;
extern std::array<std::string, 100> elenco_stringhe_100_b;
extern std::array<linea, max_linee> linee;
extern std::array<tracciato, max_linee> tracciati;
extern std::array<elenco_giunzioni, max_linee> giunzioni_su_linea;
extern std::array<elenco_collegamenti, max_collegamenti_linea> collegamenti_linea_2;

// Module of the logic element window.
extern std::array<labella, max_logici> etichette_logici;
extern std::array<modulo_seq, max_logici> tabelle_seq;
extern std::array<std::string, max_logici> fasi_temporizzatori;

// Module of the new valve window.
extern std::array<valvola, max_valvole> valvole;

// Module of the PLC program window.
extern std::array<programma, max_programmi> programmi;
extern std::array<chiamata, max_chiamate> chiamate;
extern std::array<pulsante, max_pulsanti> pulsanti;
extern std::array<labella, max_pulsanti> etichette_nome_pulsanti;
extern std::array<labella, max_pulsanti> etichette_indirizzo_pulsanti;
extern std::array<labella, max_lampade> etichette_nome_lampade;
extern std::array<labella, max_lampade> etichette_indirizzo_lampade;
extern std::array<lampada, max_lampade> lampade;
extern std::string modo_programma;

// Module of the new cartesian robot window.
extern std::array<robot, max_robot> elenco_robot;

// Module of the new feeder window.
extern std::array<pezzo, max_pezzi> pezzi;
extern std::array<coppia_testi, max_ordine_disegno_3d> ordine_disegno_3d;
extern std::array<coppia_testi, 100> ordine_robot_3d;
extern std::array<alimentatore, max_alimentatori> alimentatori;
extern std::array<scaricatore, max_scaricatori> scaricatori;

// Module of the new conveyor window. Only slots 1..49 of each conveyor array are ever used.
extern std::array<traspo, capacita_trasportatori> trasportatori_lineari;
extern std::array<traspo, capacita_trasportatori> trasportatori_rotativi;
// Occupancy grids: [conveyor slot][cell 1..20] -> slot in `pezzi`, 0 when free.
extern std::array<std::array<int, celle_per_trasportatore + 1>, max_trasportatori_lineari>
    celle_trasportatori_lineari;
extern std::array<std::array<int, celle_per_trasportatore + 1>, max_trasportatori_rotativi>
    celle_trasportatori_rotativi;

// Module of the new actuator window.
extern std::array<cilindro, max_cilindri> cilindri;

// Module of the new motor window: built, never filled.
extern std::array<labella, capacita_etichette_motori> etichette_testo_motori;
extern std::array<labella, capacita_etichette_motori> etichette_contatto_motori;
extern std::array<labella, capacita_etichette_motori> etichette_indirizzo_motori;
extern std::array<motore, capacita_motori> motori;

// Globals with an initial value.
extern std::string lingua_corrente;  // "Inglese" or "Italiano"
extern std::string direzione_vista;  // "3d", "z_men", "z_piu", "x_piu", "x_men", "y_piu", "y_men"
extern std::string prefisso_interno; // names the program generates and does not show
extern double fattore_zoom_3d;
extern int modo_snap;

// A slot taken for a new element starts as a fresh start leaves it: the record, and what the
// arrays beside it hold for the slot (labels, vertices, joints, the rod's pace), back to their
// defaults. The slot must lie within its array.
cilindro& nuovo_cilindro_in(int slot);
valvola& nuova_valvola_in(int slot);
linea& nuova_linea_in(int slot);
giunzione& nuova_giunzione_in(int slot);
sorgente& nuova_sorgente_in(int slot);
simbolo& nuovo_simbolo_in(int slot);
labella& nuovo_testo_in(int slot);

// Puts every element array, and what the cell's runs remember in the arrays above, back to its
// start-up state: what a document leaves in its slots, a document that replaces it never finds.
void azzera_elementi_documento();
// That, and the globals above back to their start-up state; tests start from here.
void ripristina_store_iniziale();
