/*
 * Switches the program's language: cambia_lingua stores the choice in lingua_corrente, re-captions
 * menus and hints, sets the toolkit's language, saves the choice, then refreshes the symbols for
 * the region.
 */
#include "app/language.h"

#include "app/captions.h"
#include "sheet/globals.h"
#include "app/main_window.h"
#include "app/settings_files.h"
#include "app/symbol_settings.h"
#include "app/scroll_caption.h"
#include "model/store.h"
#include "platform/forms/application.h"

void salva_lingua() { scrivi_impostazione("nnn.exe", lingua_corrente); }

void applica_lingua_toolkit() {
    // Italian toolkit text is used only for "Italiano"; any other value passes false.
    set_toolkit_italian(lingua_corrente == "Italiano");
}

void cambia_lingua(const char* lingua) {
    lingua_corrente = lingua;
    applica_didascalie_menu(lingua_corrente);
    applica_suggerimenti(lingua_corrente);
    applica_lingua_toolkit();
    salva_lingua();
    // Runs before applica_regione, with regione still holding its earlier value.
    aggiorna_simboli_elettrici(regione);
    // Any symbol set but the European one is the US set after a language command.
    applica_regione(regione == "Europa" ? "Europa" : "USA");
    aggiorna_didascalia_scroll();
}

void TForm1::EnglishClick() { cambia_lingua("Inglese"); }
void TForm1::ItalianClick() { cambia_lingua("Italiano"); }
