#pragma once
// Electric symbol set and labelling settings as the main window shows them.
#include <string>

// Stores and applies a symbol set ("Europa" or "USA") and writes "rrr.exe".
void applica_regione(const std::string& insieme);
// Status-bar text of the symbol set, electric panel layout, redraw.
void aggiorna_simboli_elettrici(const std::string& insieme);
// The status-bar text alone: the set, and for the European set the contact labelling in force.
void mostra_simboli_elettrici(const std::string& insieme);
// Marks of the option menu items from the settings; caption of the reference-grid item.
void aggiorna_segni_menu();
void imposta_etichettatura_contatti(const std::string& modo);
// Glyph of the solenoid button by contact labelling ("letterale" or "iec").
void aggiorna_glifo_solenoide(const std::string& modo = "letterale");
// Orientation of coils, solenoids, contacts and electric poles for a symbol set.
void orienta_simboli_elettrici(const std::string& insieme);
// The preset before a snapshot or document is read: literal European labelling when the undo
// snapshot holds lines.
void ripristina_etichettatura();
// The preset of the 3D examples: European set, literal labels, zoom level 3, 3D factor 1.
void imposta_simboli_esempio();
// The glyph the solenoid button shows: "letterale" or "iec" (empty until one is applied).
extern std::string glifo_solenoide;
