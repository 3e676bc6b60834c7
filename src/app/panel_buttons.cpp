/*
 * Creates the tool buttons of the four component panels from the name tables. Each button gets the
 * glyph of its name, a common style and a parking place off the panel, and is recorded by name in
 * tool_buttons_. The listed buttons are then hidden, and the tridime and sop buttons, which
 * already exist, receive the same style, their glyphs and a registration.
 */
#include <QToolButton>

#include "app/main_window.h"
#include "app/panel_glyphs.h"

namespace {

// The buttons of each component panel in creation order. The layouts place them (see
// component_panels.cpp); these are parked out of sight until then.
const char* const pneumatic_buttons[] = {
    "b_cil_pan", "b_valve_pan", "b_sorgente_pan", "b_sorgente_triangolo", "b_linea_pan", "b_nodo_pan",
    "b_cont_pan", "b_temp_pan", "b_Memory_pan", "b_logica_pan", "b_sequen_pan", "b_simboli_PN",
};
// Holds both symbol sets, European first and then the "_USA" ones and b_motore_usa, all children
// of the same electric panel.
const char* const electric_buttons[] = {
    "b_contatto", "b_rele", "b_sole", "b_lampadina", "b_corrente", "b_linea_e", "b_nodo_e", "b_cont_e",
    "b_Memory_e", "b_logica_e", "b_simboli_EL", "b_motore_euro", "b_motore",
    "b_contatto_USA", "b_rele_USA", "b_sole_USA", "b_lampadina_USA", "b_corrente_USA", "b_linea_e_USA",
    "b_nodo_e_USA", "b_cont_e_USA", "b_Memory_e_USA", "b_logica_e_USA", "b_simboli_EL_USA", "b_motore_usa",
};
const char* const plc_buttons[] = {
    "b_main", "b_input", "b_output", "b_linea", "b_giunzione", "b_timer", "b_counter", "b_conf",
    "b_oper", "b_lampada", "b_pulsante", "b_programma", "b_chiamata", "b_reportage", "b_nomi", "b_indirizzi",
};
const char* const cell_buttons[] = {
    "b_cart", "b_cil", "b_trasp", "b_rot", "b_alim", "b_scar", "b_sensor", "pulsante_3", "lampada_3",
    "timer_3", "counter_3",
    // View buttons of the 3D panel; they lie beyond its button panel, out of sight.
    "assi", "assi_mir", "_zoom_piu", "_zoom_men", "dav", "die", "des", "sin", "sot",
};
// Kept hidden by the form in both layouts.
const char* const hidden_buttons[] = {
    "b_Memory_e", "b_logica_e", "b_simboli_EL", "b_Memory_e_USA", "b_logica_e_USA", "b_simboli_EL_USA", "b_sensor",
};

// Buttons never take keyboard focus; the 25 by 23 size leaves a margin around the 20 by 20 icon.
void style_button(QToolButton* b) {
    b->setAutoRaise(true);
    b->setIconSize(QSize(20, 20));
    b->setFocusPolicy(Qt::NoFocus);
    b->resize(25, 23);
}

} // namespace

// Registering a name again replaces the earlier button under that name.
void TForm1::register_button(const std::string& name, QToolButton* button) { tool_buttons_[name] = button; }

void TForm1::build_panel_buttons() {
    auto make = [&](QFrame* parent, const char* name) {
        auto* b = new QToolButton(parent);
        b->setObjectName(name);
        b->setIcon(panel_glyph(name));
        style_button(b);
        // Parked at (1000, 1000), outside the panel, until a layout moves the button.
        b->move(1000, 1000);
        register_button(name, b);
    };
    for (const char* n : pneumatic_buttons) make(Panel_bottoni, n);
    for (const char* n : electric_buttons) make(Panel_bottoni_el, n);
    for (const char* n : plc_buttons) make(Panel_bottoni_plc, n);
    for (const char* n : cell_buttons) make(Panel_bottoni_3d, n);
    // Every name in hidden_buttons is one of the electric or cell buttons created just above, so
    // the lookup finds it.
    for (const char* n : hidden_buttons) tool_button(n)->hide();
    // These two are neither created nor moved here; they are restyled, shown and registered like
    // the panel buttons.
    for (QToolButton* b : {tridime, sop}) {
        style_button(b);
        b->setIcon(panel_glyph(b->objectName().toStdString()));
        b->show();
        register_button(b->objectName().toStdString(), b);
    }
}
