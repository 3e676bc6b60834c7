#pragma once
// What a press on the sheet leaves for the mouse move, the click and the release: the element held
// by a drag, the editor asked for by a right press, the rubber band and the line being drawn.
#include <string>

#include "model/record.h"

// The press point in paint-box pixels is kept in punto_pressione_x/_y (editor/mouse_points.h).
extern u8 elemento_trovato; // the last press hit an element
extern u8 gia_selezionato;  // the element hit was selected already, or is a free text

// Drag records: a flag and the slot of the element held, one pair per kind. The two robot kinds
// share one slot index.
#define QV_DRAG(kind)                                                                                        \
    extern u8 kind##_in_movimento;                                                                           \
    extern int indice_##kind##_in_movimento
QV_DRAG(cilindro);
QV_DRAG(valvola);
QV_DRAG(linea);
QV_DRAG(sorgente);
QV_DRAG(giunzione);
QV_DRAG(simbolo);
QV_DRAG(testo);
QV_DRAG(logico);
QV_DRAG(memoria);
QV_DRAG(sequenziatore);
QV_DRAG(contatore);
QV_DRAG(temporizzatore);
QV_DRAG(programma);
QV_DRAG(chiamata);
QV_DRAG(pulsante);
QV_DRAG(lampada);
QV_DRAG(etichetta_nome_cilindro);
QV_DRAG(etichetta_primo_finecorsa);
QV_DRAG(etichetta_secondo_finecorsa);
QV_DRAG(etichetta_nome_valvola);
QV_DRAG(etichetta_primo_solenoide);
QV_DRAG(etichetta_secondo_solenoide);
QV_DRAG(etichetta_nome_pulsante);
QV_DRAG(etichetta_indirizzo_pulsante);
QV_DRAG(etichetta_nome_lampada);
QV_DRAG(etichetta_indirizzo_lampada);
QV_DRAG(etichetta_contatore);
QV_DRAG(alimentatore);
QV_DRAG(scaricatore);
QV_DRAG(trasportatore_lineare);
QV_DRAG(trasportatore_rotativo);
#undef QV_DRAG
extern u8 robot_cartesiano_in_movimento;
extern u8 robot_cilindrico_in_movimento;
extern int indice_robot_in_movimento;

// 1 when any drag flag is set.
bool trascinamento_in_corso();
// True while a device of the work cell is carried on the plan, dragged or new in the frame.
bool trascinamento_cella_in_corso();
// Clears every drag flag and index.
void azzera_trascinamenti();

// Drag reference, pixels at the current grid step: the selection's top-left corner when the drag
// started, and the press point (paint-box pixels) minus that corner. The drags of the component
// panels' handles keep their grab point in presa_x, presa_y too.
extern int origine_trascinamento_x;
extern int origine_trascinamento_y;
extern int presa_x;
extern int presa_y;

// Edit requests: a right press on an element asks for its editor, which the release opens.
struct richiesta_modifica {
    u8 attiva = 0;
    int indice = 0;
};
// Clears every edit request.
void azzera_richieste_modifica();
extern richiesta_modifica modifica_trasportatore_rotativo;
extern richiesta_modifica modifica_trasportatore_lineare;
extern richiesta_modifica modifica_alimentatore;
extern richiesta_modifica modifica_scaricatore;
extern richiesta_modifica modifica_robot_cartesiano;
extern richiesta_modifica modifica_robot_cilindrico;
extern richiesta_modifica modifica_lampada_plc;
extern richiesta_modifica modifica_lampada_temporizzatore;
extern richiesta_modifica modifica_lampada_contatore;
extern richiesta_modifica modifica_lampada_cablata;
extern richiesta_modifica modifica_pulsante;
extern richiesta_modifica modifica_chiamata;
extern richiesta_modifica modifica_programma;
extern richiesta_modifica modifica_testo;
extern richiesta_modifica modifica_porta;
extern richiesta_modifica modifica_rele;
extern richiesta_modifica modifica_solenoide;
extern richiesta_modifica modifica_lampadina;
extern richiesta_modifica modifica_motore;
extern richiesta_modifica modifica_icona;
extern richiesta_modifica modifica_cilindro;
extern richiesta_modifica modifica_valvola; // a valve and a contact share one slot index
extern richiesta_modifica modifica_contatto;
extern richiesta_modifica modifica_memoria;
extern richiesta_modifica modifica_sequenziatore;
extern richiesta_modifica modifica_contatore;
extern richiesta_modifica modifica_temporizzatore;
extern richiesta_modifica modifica_linea;
extern richiesta_modifica modifica_sorgente;
extern richiesta_modifica modifica_simbolo;
extern richiesta_modifica modifica_giunzione;

// Rubber band: armed by a press on empty sheet; its corner in grid steps of the paint box.
extern u8 selezione_a_riquadro;
extern int angolo_riquadro_x;
extern int angolo_riquadro_y;

// Line drawing. The slot of the line being drawn is linea_in_costruzione (sheet/edit_state.h).
extern u8 comando_linea_attivo;    // a new-line command is drawing a line
extern u8 linea_iniziata;          // its first point is placed
extern int vertici_linea_corrente; // vertices laid so far
extern std::string tasto_linea;    // "sinistro" or "destro": the button of the last press
extern int inizio_linea_x;         // snapped sheet pixel of the press that starts a line
extern int inizio_linea_y;
extern u8 linea_chiusa; // a right press closed a line whose end points remain to be set
extern int ultima_linea_chiusa;

// A pending new-junction command and the press point kept for it.
extern u8 giunzione_da_posare;
extern int puntatore_giunzione_x;
extern int puntatore_giunzione_y;

// Puts every record above back to its start value (tests, a new document).
void azzera_stato_puntamento();
