#pragma once
// PLACEHOLDERS: commands whose own work (zoom and grid, saving, undo and redo, New/Open/Import,
// selection, reports, symbol presets) lands with the document and settings work. Each does
// nothing visible yet. This file and pending_commands.cpp go when the real commands are merged.
#include <string>

void zoom_piu();
void zoom_meno();
void zoom_tutto();
void zoom_finestra();
void imposta_griglia(const std::string& tipo);
void alterna_snap();
void salva_attrezzatura(const std::string& tag);
void salva_come();
void salva_selezione();
void ripristina_undo();
void ripristina_redo();
void nuova_attrezzatura();
void apri();
void importa();
void copia_selezione();
void seleziona_tutto();
void elimina_selezione();
void mostra_report();
void disegna_robot(int n);
// The presets of the 3D examples: European symbols with literal contact labels, zoom level 3 and
// 3D zoom factor 1.0.
void imposta_simboli_esempio();

// A menu item or panel button whose command belongs to a later part of the program.
void comando_in_arrivo(const std::string& gestore);
