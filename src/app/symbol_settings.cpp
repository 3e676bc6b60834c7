#include "app/symbol_settings.h"

#include <QAction>
#include <QFrame>

#include "app/captions.h"
#include "app/component_panels.h"
#include "app/globals.h"
#include "app/main_window.h"
#include "app/settings_files.h"
#include "document/containers.h"
#include "drawing/redraw.h"
#include "model/store.h"
#include "platform/errors.h"

namespace {

void mark(const char* name, bool on) {
    if (QAction* a = Form1->item(name)) {
        a->setCheckable(true);
        a->setChecked(on);
    }
}

void lay_out_electric_panel() {
    disponi_pannello_elettrico(Form1->Panel_elett->width() < 100 ? "verticale" : "orizzontale");
}

} // namespace

void applica_regione(const std::string& insieme) {
    regione = insieme;
    if (insieme == "Europa" || insieme == "USA") {
        aggiorna_simboli_elettrici(regione);
        applica_suggerimenti(lingua_corrente);
        // The panel keeps its orientation; laid out horizontally first either way.
        const bool vertical = Form1->Panel_elett->width() < 100;
        disponi_pannello_elettrico("orizzontale");
        if (vertical) disponi_pannello_elettrico("verticale");
    }
    scrivi_impostazione("rrr.exe", insieme);
}

void aggiorna_simboli_elettrici(const std::string& insieme) {
    std::string text;
    const bool literal = etichettatura_contatti == "letterale";
    if (lingua_corrente == "Inglese")
        text = insieme == "Europa" ? std::string("      Electric Symbols:  Europe") +
                                         (literal ? " - Literal mode " : " - IEC mode ")
                                   : "      Electric Symbols:  US";
    else if (lingua_corrente == "Italiano")
        text = insieme == "Europa"
                   ? std::string("      Simboli Elettrici:  Europa - modo ") + (literal ? "Letterale" : "IEC")
                   : "      Simboli Elettrici:  USA";
    if (!text.empty()) Form1->set_status(4, text);

    // Electric symbols face the way the set draws them; PLC output coils keep theirs.
    const bool europe = insieme == "Europa";
    for (int i = 1; i < max_cilindri; ++i) {
        cilindro& c = cilindri[i];
        if (c.get_nome().empty()) continue;
        if ((c.get_tipo() == "triplo" && c.get_nome_sensore_1() != "1") || c.get_tipo() == "quadro")
            c.set_orientamento(europe ? "sotto" : "destra");
    }
    for (int i = 1; i < max_valvole; ++i) {
        valvola& v = valvole[i];
        if (!v.get_nome().empty() && v.get_numero_vie() == 10 && v.get_numero_posizioni() != 1)
            v.set_orientamento(europe ? "sotto" : "destra");
    }
    for (int i = 1; i < max_sorgenti; ++i) {
        sorgente& s = sorgenti[i];
        if (s.get_presente() == 1 && s.get_polarita() != "aria")
            s.set_orientamento(europe ? "destra" : "sotto");
    }
    lay_out_electric_panel();
    ridisegna_circuito();
}

void aggiorna_segni_menu() {
    if (numerazione_morsetti == "no" || numerazione_morsetti == "iec") {
        mark("nomor", numerazione_morsetti == "no");
        mark("iecmor", numerazione_morsetti == "iec");
    }
    mark("conne", false);
    mark("grid_rif", false);
    if (etichettatura_contatti == "letterale" || etichettatura_contatti.empty() ||
        etichettatura_contatti == "iec") {
        mark("letterale", etichettatura_contatti != "iec");
        mark("iec", etichettatura_contatti == "iec");
    }
    if (regione == "Europa") {
        mark("Europe", true);
        mark("USA", false);
    } else if (regione == "USA") {
        mark("Europe", false);
        mark("USA", true);
        mark("letterale", false);
        mark("iec", false);
    }
    if (etichette_riquadrate == "si" || etichette_riquadrate == "no" || etichette_riquadrate.empty()) {
        mark("label_si", etichette_riquadrate == "si");
        mark("label_no", etichette_riquadrate != "si");
    }
    mark("convenzionale", simbolo_cilindro_iso == 0);
    mark("iso", simbolo_cilindro_iso != 0);
    if (norma_porte.empty() || norma_porte == "din" || norma_porte == "iso") {
        mark("Nessuno", norma_porte.empty());
        mark("con_let", norma_porte == "din");
        mark("con_iso", norma_porte == "iso");
    }
    if (QAction* a = Form1->item("grid_rif")) {
        const bool grid = griglia_riferimento == "si";
        if (lingua_corrente == "Italiano")
            a->setText(grid ? "Modifica Griglia di Riferimento" : "Nuova Griglia di Riferimento");
        else if (lingua_corrente == "Inglese")
            a->setText(grid ? "Edit Reference Grid" : "New Reference Grid");
    }
}

void imposta_etichettatura_contatti(const std::string& modo) {
    etichettatura_contatti = modo;
    aggiorna_glifo_solenoide(modo);
}

void aggiorna_glifo_solenoide(const std::string&) {
    // The electric panel's buttons (and the solenoid glyphs on the symbol form) are not built yet.
}
