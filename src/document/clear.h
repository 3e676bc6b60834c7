#pragma once
// Emptying element slots one by one, and the whole document. An emptied slot reads as free; the
// fields each operation does not name keep their values until the slot is used again.

void cancella_testo(int s);
void cancella_linea(int s);
void cancella_logico(int s);
void cancella_cilindro(int s);
void cancella_valvola(int s);
void cancella_simbolo(int s);
void cancella_chiamata(int s);
void cancella_pulsante(int s);
void cancella_lampada(int s);
void cancella_programma(int s);
void cancella_sorgente(int s);
void cancella_giunzione(int s);
// A robot uninstalled by its own kind, its parts freed with it.
void cancella_robot(int s);

// New: the whole document, its file name and timer numbers included, then a redraw.
void cancella_documento();
// Before a document text is read back: every slot free, the work cell removed, the timer numbers
// given back (the text numbers its timers afresh), the run state at rest. No redraw.
void prepara_caricamento();
// The same right after cancella_documento, with no slot written since: the slots are not
// emptied a second time.
void prepara_caricamento_dopo_cancellazione();
// Empties every line record (not the vertex lists).
void svuota_linee();
