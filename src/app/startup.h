#pragma once
// The start-up: the state it sets, the rest of the start-up run by the title panel's OK, and the
// small folder and placement helpers that other commands share.
#include <string>
#include <vector>

#include "model/record.h"
#include "sheet/globals.h"

// The command-line arguments after the program's own name; the first names a document to open.
extern std::vector<std::string> argomenti_programma;
bool avviato_con_argomento();

extern std::string manuale_2d_italiano;
extern std::string manuale_2d_inglese;
extern std::string manuale_3d_inglese;
extern std::string manuale_3d_italiano;

// Drag state shared by the four panel handles and the scroll icon.
extern u8 richiesta_chiusura;
extern u8 richiesta_orientamento;
extern u8 trascinamento_attivo;
extern u8 tasto_premuto;
extern u8 maniglia_spostata;

// The rest of the start-up, run once by the title panel's OK (or Enter on it).
void avvia_programma();

// The part of a path before its last separator.
std::string cartella_di(const std::string& percorso);
// Program folder + "C" + the name.
std::string percorso_dati(const std::string& nome);
// Places the aiming image at the window's centre, snapped to seven grid steps.
void centra_mirino();
// Sizes and places the vertical scroll bar.
void adatta_scroll_verticale();
