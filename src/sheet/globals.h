#pragma once
// The sheet state that every layer reads: the sheet geometry of the current
// zoom level, the drawing colours, the symbol settings, the view and run state, and the folders.
// Each is written by the part of the program that owns it (noted beside it).
#include <QColor>
#include <string>

#include "model/record.h"

// Sheet geometry (zoom levels and scrolling).
extern int livello_zoom;   // 1..6, 3 at start
extern int passo_griglia;  // pixels per grid unit: 3, 5, 8, 10, 15, 20
extern int modulo_griglia; // four grid steps
extern int misura_zoom_1;
extern int misura_zoom_2;
extern int misura_zoom_3;
extern int scostamento_x; // scroll offsets in pixels, whole grid steps
extern int scostamento_y;
constexpr int scarto_verticale = 24; // the sheet sits this many pixels above the client top
// The work cell's plan in the 3D view, which holds zoom level 3 (grid step 8): a sheet pixel less
// one of these offsets is a cell coordinate. At any other level a press or a frame corner is only
// taken back `passi_scarto_pianta` grid steps on both axes. The view draws the cell's origin at
// (250, 300) of the picture, which lies scarto_verticale under the paint box, so a press at (X, Y)
// lies over plan point (X - 250, Y - 324). The hit tests lay their boxes at factor 1 seven grid
// steps (56) past the part and compare them with Y - 264: they meet the press 4 pixels above the
// drawn part. Their zoomed boxes are the drawn extents less 250 and 240, and so sit 4 pixels below
// the factor-1 boxes, on the drawing (a rotary table's too, taken back the module first).
constexpr int passi_scarto_pianta = 28;
constexpr int scarto_pianta_x = 250;             // a press, a frame corner and a zoomed extent alike
constexpr int scarto_pianta_pressione_y = 264;   // a press
constexpr int scarto_pianta_riquadro_y = 244;    // a frame corner
constexpr int scarto_riquadro_cilindrico = 28;   // a new cylindrical robot is placed by its centre
constexpr int scarto_estremi_corpo_y = 240;      // a body's zoomed extents
extern int posizione_massima_scorrimento;
extern u8 griglia_visibile;
extern std::string tipo_griglia; // "PUNTI" or "LINEE"
extern u8 modo_snap_comandi;

// Drawing colours.
extern QColor colore_sfondo;
extern QColor colore_testo;
extern QColor colore_inattivo;
extern QColor colore_attivo;
extern QColor colore_carica;
extern QColor colore_scarica;
extern QColor colore_sfondo_3d;
extern QColor colore_contrasto_3d;

// Symbol set and labelling settings; empty or 0 until the settings files and documents set them.
extern std::string regione;                // "Europa" or "USA"
extern std::string etichettatura_contatti; // "letterale" or "iec"
extern std::string numerazione_morsetti;   // "no" or "iec"
extern std::string etichette_riquadrate;   // "si" or "no"
extern u8 simbolo_cilindro_iso;            // 1: ISO cylinder symbols
extern std::string norma_porte;            // "", "iso" or "din"
extern std::string griglia_riferimento;    // "si" when a reference grid exists
extern int righe_griglia_riferimento;
extern int colonne_griglia_riferimento;
extern std::string forma_sorgente_predefinita; // "palla" or "triangolo"
// The shape an air source with none takes, fixed in its record when it is made or read: the
// default of this moment, "palla" when the default is neither shape.
std::string forma_aria_fissata(const std::string& forma);

// View flags: rulers and the three kinds of reference lines (1 = shown).
extern u8 righelli_visibili;
extern u8 mostra_linee_cursore;
extern u8 mostra_linee_trascinamento;
extern u8 mostra_linee_nuova_linea;

// View and run state.
extern u8 vista_3d;            // 1 in the 3D view
extern u8 griglia_3d_visibile; // 1: the 3D view shows its reference grid
extern u8 assi_3d_visibili;    // 1: the 3D view shows its coordinate axes
extern u8 simulazione_in_corso;
extern u8 modo_passo_passo;
extern u8 stampa_in_corso;           // 1 while the sheet is drawn for paper
extern std::string comando_corrente; // the pending edit command of the sheet

// Folders (each ends with the path separator).
extern std::string cartella_programma;
extern std::string cartella_dati;
extern std::string cartella_esempi;
extern std::string cartella_manuali;
