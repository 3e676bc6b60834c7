#pragma once
// Painters of the logic and electric elements and the PLC objects, as the
// whole-sheet redraw calls them.
#include <QColor>

class Canvas;

// The "Subject To Snap" check box of the pole page of the logic element dialog.
extern bool snap_box_checked;

void disegna_griglia_riferimento();
// The gates, pressure valves, memories, sequencers, counters, comparisons, operations and
// timers, family by family in that order, with each record's kind looked up once.
void disegna_famiglie_logiche();
// Logic element i, as each family that draws it does.
void disegna_logico(int i);
void disegna_rele_bobine();
void disegna_lampade();
// PLC push-buttons in both views; wired push-buttons in the 3D view only.
void disegna_pulsanti_plc();
void disegna_pulsanti_cablati();
// Lamp or push-button i, as the painters above draw it in the view shown.
void disegna_lampada_di(int i);
void disegna_pulsante_di(int i);

void disegna_programma(int indice, const QColor& colore);
void disegna_chiamata(int indice, const QColor& colore);
// Every block call in use, each in the pen colour of its selection.
void disegna_chiamate(Canvas& c);
void disegna_testi_lampade();
void disegna_testi_pulsanti();

class labella;
// The labels of lamp or push-button `i` that the sheet writes in the view shown, null where it
// writes none: a timer's or counter's indicator shows its name inside itself, never its name
// label, and a wired lamp's name or a wired push-button's labels are written in the 3D view only.
// What the sheet does not write cannot be picked either.
struct EtichetteScritte {
    const labella* nome = nullptr;
    const labella* indirizzo = nullptr;
};
EtichetteScritte etichette_scritte_lampada(int i);
EtichetteScritte etichette_scritte_pulsante(int i);
