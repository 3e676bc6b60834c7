/*
 * Keeps the electric symbol set, the contact labelling and the other symbol options in step with
 * the main window. Applying a set stores it in regione and writes it as a setting. For "Europa" or
 * "USA" it also updates status panel 4, turns the coils, valves and poles of the stored records,
 * lays out the electric panel and redraws. aggiorna_segni_menu reads the same globals to tick the
 * menu items. The solenoid button's glyph follows the labelling and is drawn again only when that
 * changes.
 */
#include "app/symbol_settings.h"

#include <QAction>
#include <QFrame>
#include <QToolButton>

#include "app/captions.h"
#include "app/component_panels.h"
#include "sheet/globals.h"
#include "app/main_window.h"
#include "app/panel_glyphs.h"
#include "app/settings_files.h"
#include "document/containers.h"
#include "drawing/redraw.h"
#include "drawing/sources.h"
#include "model/store.h"
#include "platform/errors.h"

std::string glifo_solenoide;

namespace {

// Looks the action up by object name, and a name with no action is skipped. It is made checkable
// before it is ticked, so that the tick shows.
void mark(const char* name, bool on) {
    if (QAction* a = Form1->item(name)) {
        a->setCheckable(true);
        a->setChecked(on);
    }
}

void lay_out_electric_panel() {
    // A panel narrower than 100 pixels is laid out upright: a width of 80 gives "verticale", and
    // 100 gives "orizzontale".
    disponi_pannello_elettrico(Form1->Panel_elett->width() < 100 ? "verticale" : "orizzontale");
}

} // namespace

void applica_regione(const std::string& insieme) {
    regione = insieme;
    // Any other text is still stored and written, but the symbols and hints are left as they were.
    if (insieme == "Europa" || insieme == "USA") {
        aggiorna_simboli_elettrici(regione);
        // The electric panel was laid out above for the set, in the orientation it has.
        applica_suggerimenti(lingua_corrente);
    }
    scrivi_impostazione("rrr.exe", insieme);
}

void mostra_simboli_elettrici(const std::string& insieme) {
    std::string text;
    // Any labelling other than "letterale" is shown as IEC mode.
    const bool literal = etichettatura_contatti == "letterale";
    if (lingua_corrente == "Inglese")
        text = insieme == "Europa" ? std::string("      Electric Symbols:  Europe") +
                                         (literal ? " - Literal mode " : " - IEC mode ")
                                   : "      Electric Symbols:  US";
    else if (lingua_corrente == "Italiano")
        text = insieme == "Europa"
                   ? std::string("      Simboli Elettrici:  Europa - modo ") + (literal ? "Letterale" : "IEC")
                   : "      Simboli Elettrici:  USA";
    // In a language other than these two the text stays empty, and panel 4 keeps what it showed
    // before.
    if (!text.empty()) Form1->set_status(4, text);
}

void aggiorna_simboli_elettrici(const std::string& insieme) {
    // The redraw comes last, so that it shows the text, the orientations and the panel layout set
    // just before it.
    mostra_simboli_elettrici(insieme);
    orienta_simboli_elettrici(insieme);
    lay_out_electric_panel();
    ridisegna_circuito();
}

void orienta_simboli_elettrici(const std::string& insieme) {
    const bool europa = insieme == "Europa";
    // Coils and contacts stand vertical in the European set; poles the other way round.
    const char* verso_bobine = europa ? "sotto" : "destra";
    const char* verso_poli = europa ? "destra" : "sotto";
    // Slot 0 is not used, and a slot with an empty name holds no cylinder.
    for (int s = 1; s < max_cilindri; ++s) {
        cilindro& c = cilindri[s];
        if (c.get_nome().empty()) continue;
        // A triple cylinder whose first sensor is named "1" keeps the orientation it has.
        if (c.get_tipo() == "triplo" && c.get_nome_sensore_1() != "1") c.set_orientamento(verso_bobine);
        if (c.get_tipo() == "quadro") c.set_orientamento(verso_bobine);
    }
    for (int s = 1; s < max_valvole; ++s) {
        valvola& v = valvole[s];
        // Only 10-way valves with more than one position turn with the set.
        if (!v.get_nome().empty() && v.get_numero_vie() == 10 && v.get_numero_posizioni() != 1)
            v.set_orientamento(verso_bobine);
    }
    // A PLC block draws its poles itself: they stay as the block has them, on either set, so that
    // a document with a block reads and writes itself unchanged.
    const BlockPoles poli_dei_blocchi;
    for (int s = 1; s < max_sorgenti; ++s) {
        sorgente& p = sorgenti[s];
        if (p.get_presente() == 1 && p.get_polarita() != "aria" && !poli_dei_blocchi.has(s))
            p.set_orientamento(verso_poli);
    }
}

void ripristina_etichettatura() {
    // With an empty snapshot the labelling is left as it is.
    if (Azavorra.attrezzatura.empty()) return;
    imposta_etichettatura_contatti("letterale");
    aggiorna_simboli_elettrici("Europa");
}

void imposta_simboli_esempio() {
    regione = "Europa";
    applica_regione("Europa");
    etichettatura_contatti = "letterale";
    fattore_zoom_3d = 1.0;
    livello_zoom = 3;
}

void aggiorna_segni_menu() {
    // Each group of items is ticked only when its setting holds a known value. With
    // numerazione_morsetti "xyz", nomor and iecmor keep their marks.
    if (numerazione_morsetti == "no" || numerazione_morsetti == "iec") {
        mark("nomor", numerazione_morsetti == "no");
        mark("iecmor", numerazione_morsetti == "iec");
    }
    mark("conne", false);
    mark("grid_rif", false);
    // An empty labelling counts as literal.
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
        // The US set clears both labelling ticks set above, since the labelling items choose the
        // European set.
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
        // The caption says edit when a grid exists ("si"), and new otherwise.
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

void aggiorna_glifo_solenoide(const std::string& modo) {
    // An unknown mode returns before storing, so glifo_solenoide keeps its last value.
    if (modo != "letterale" && modo != "iec") return;
    glifo_solenoide = modo;
    // The solenoid button of the electric panel shows the glyph of the labelling in use.
    if (!Form1) return;
    // The glyph last drawn is kept on the button as its "glifo" property and compared here.
    QToolButton* b = Form1->findChild<QToolButton*>("b_sole");
    const QString glifo = QString::fromStdString(modo);
    // The glyph is drawn, and the button laid out again, only when the labelling changes.
    if (!b || b->property("glifo").toString() == glifo) return;
    b->setIcon(solenoid_glyph(modo == "letterale"));
    b->setProperty("glifo", glifo);
}
