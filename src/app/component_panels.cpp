/*
 * Lays out the four floating component panels, vertical or horizontal, and makes each panel follow
 * its drag handle. Each disponi_ function first has lay_out size the panel, put the handle one or
 * two pixels inside the panel's corner, set the handle picture and place the button panel. It then
 * sizes each tool button, fixes its coordinate across the panel's axis and steps it along the axis
 * at a fixed pitch, sending buttons not to be shown to the parked coordinate. The segui_maniglia_
 * functions take back the handle offset lay_out used, and the alterna_ functions show or hide a
 * panel and its handle together.
 */
#include "app/component_panels.h"

#include <QLabel>
#include <QToolButton>

#include "sheet/globals.h"
#include "app/main_window.h"
#include "app/pictures.h"
#include "app/settings_files.h"

namespace {

// Vertical layouts are 40 wide with the button panel below the 31-pixel handle (top 32);
// horizontal ones are 40 high with the button panel right of the 38-pixel handle (left 40).
struct Layout {
    int width, height;                                   // the panel
    int buttons_left, buttons_top, buttons_w, buttons_h; // its button panel
};

// Sizes of each panel in its two layouts.
constexpr Layout pneu_v {40, 308, 4, 32, 33, 273}, pneu_h {344, 40, 40, 4, 301, 33};
constexpr Layout elett_v {40, 283, 4, 32, 33, 248}, elett_h {317, 40, 40, 4, 274, 33};
constexpr Layout plc_v {40, 429, 4, 32, 33, 394}, plc_h {440, 40, 40, 4, 397, 33};
constexpr Layout cell_v {40, 336, 4, 32, 33, 301}, cell_h {371, 40, 40, 4, 328, 33};

// 1000 is beyond every button panel's length listed above; the longest is 397 (PLC, horizontal).
constexpr int parked = 1000;        // a button not to be seen sits here on the moving axis
constexpr int vertical_height = 23; // buttons overlap their 24-pixel pitch by nothing
// At 27 wide, horizontal buttons touch their neighbours in the panels that step them by 27.
constexpr int horizontal_height = 25;

// The handle's picture in each orientation, drawn once and kept for the whole process (never
// freed, so none is freed after the application object is gone).
const QPixmap& handle_of(bool vertical) {
    // Built on the first call only. Index 0 is the 36-high horizontal picture and index 1 the
    // 31-high vertical one, matching handle_height in lay_out.
    static const QPixmap* const pictures =
        new QPixmap[2] {handle_picture(38, 36, false), handle_picture(38, 31, true)};
    return pictures[vertical ? 1 : 0];
}

// Returns false for an orientation other than the two.
bool lay_out(QFrame* panel, QFrame* buttons, QFrame* handle, QLabel* image, const Layout& v, const Layout& h,
             const std::string& orientamento) {
    const bool vertical = orientamento == "verticale";
    // Any string other than these two exact ones leaves the panel, handle and buttons untouched.
    if (!vertical && orientamento != "orizzontale") return false;
    const Layout& l = vertical ? v : h;
    panel->resize(l.width, l.height);
    const int handle_height = vertical ? 31 : 36;
    // The handle goes one pixel right of the panel's position, and one pixel down vertically or
    // two horizontally; segui_maniglia_ subtracts the same offsets.
    handle->setGeometry(panel->x() + 1, panel->y() + (vertical ? 1 : 2), 38, handle_height);
    // A label that already shows the picture keeps it: set again, it would be laid out anew.
    const QPixmap& picture = handle_of(vertical);
    if (image->pixmap().cacheKey() != picture.cacheKey()) image->setPixmap(picture);
    image->resize(38, handle_height);
    buttons->setGeometry(l.buttons_left, l.buttons_top, l.buttons_w, l.buttons_h);
    return true;
}

QToolButton* button(const char* name) { return Form1->tool_button(name); }

// Moves a button along the panel's axis: Top in the vertical layout, Left in the horizontal one.
void place(const char* name, bool vertical, int along) {
    QToolButton* b = button(name);
    if (vertical)
        b->move(b->x(), along);
    else
        b->move(along, b->y());
}

// The coordinate across the axis (Left 4 vertical, Top 4 horizontal).
void across(const char* name, bool vertical) {
    QToolButton* b = button(name);
    if (vertical)
        b->move(4, b->y());
    else
        b->move(b->x(), 4);
}

// The width defaults to 25 vertically and 27 horizontally; the height is 23 or 25 whatever width
// is passed.
void size(const char* name, bool vertical, int width = -1) {
    QToolButton* b = button(name);
    if (width < 0) width = vertical ? 25 : 27;
    b->resize(width, vertical ? vertical_height : horizontal_height);
}

// Keyed on the panel: a hidden panel shows both itself and the handle, a shown one hides both; a
// handle being shown is raised above its siblings.
void toggle(QWidget* panel, QWidget* handle) {
    const bool show = panel->isHidden();
    panel->setVisible(show);
    handle->setVisible(show);
    if (show) handle->raise();
}

} // namespace

void disponi_pannello_pneumatico(const std::string& orientamento) {
    TForm1* f = Form1;
    if (!lay_out(f->Panel_pneu, f->Panel_bottoni, f->manico, f->immagine_manico, pneu_v, pneu_h, orientamento))
        return;
    const bool v = orientamento == "verticale";
    // Example: vertically the eleventh slot (k = 10) is at 4 + 24·10 = 244 and ends at 267, inside
    // the 273-high button panel; horizontally it is at 4 + 27·10 = 274 and ends at 301, the button
    // panel's width.
    const int pitch = v ? 24 : 27;
    static const char* const all[] = {"b_cil_pan",   "b_valve_pan",  "b_sorgente_pan", "b_sorgente_triangolo",
                                      "b_linea_pan", "b_nodo_pan",   "b_cont_pan",     "b_temp_pan",
                                      "b_Memory_pan", "b_logica_pan", "b_sequen_pan",  "b_simboli_PN"};
    for (const char* n : all) {
        size(n, v);
        across(n, v);
    }
    // If the default shape is neither "palla" nor "triangolo", source stays null: neither source
    // button is parked or moved along the axis, and the null check below leaves slot 2 empty.
    const char* source = nullptr;
    if (forma_sorgente_predefinita == "palla") {
        source = "b_sorgente_pan";
        place("b_sorgente_triangolo", v, parked);
    } else if (forma_sorgente_predefinita == "triangolo") {
        source = "b_sorgente_triangolo";
        place("b_sorgente_pan", v, parked);
    }
    const char* const order[] = {"b_cil_pan", "b_valve_pan", source, "b_linea_pan", "b_nodo_pan", "b_cont_pan",
                                 "b_temp_pan", "b_Memory_pan", "b_logica_pan", "b_sequen_pan", "b_simboli_PN"};
    for (int k = 0; k < 11; ++k)
        if (order[k]) place(order[k], v, 4 + pitch * k);
}

void disponi_pannello_elettrico(const std::string& orientamento) {
    TForm1* f = Form1;
    if (!lay_out(f->Panel_elett, f->Panel_bottoni_el, f->manico_e, f->immagine_manico_e, elett_v, elett_h,
                 orientamento))
        return;
    const bool v = orientamento == "verticale";
    const int pitch = v ? 24 : 27;
    static const char* const europe[] = {"b_contatto", "b_rele",   "b_sole",   "b_lampadina",   "b_corrente",
                                         "b_linea_e",  "b_nodo_e", "b_cont_e", "b_motore_euro", "b_motore"};
    static const char* const usa[] = {"b_contatto_USA", "b_rele_USA",     "b_sole_USA",     "b_lampadina_USA",
                                      "b_corrente_USA", "b_linea_e_USA",  "b_nodo_e_USA",   "b_cont_e_USA",
                                      "b_motore_usa"};
    static const char* const parked_usa[] = {"b_contatto_USA", "b_rele_USA",    "b_sole_USA",       "b_lampadina_USA",
                                             "b_corrente_USA", "b_linea_e_USA", "b_nodo_e_USA",     "b_cont_e_USA",
                                             "b_Memory_e_USA", "b_logica_e_USA", "b_simboli_EL_USA", "b_motore_usa"};
    static const char* const parked_europe[] = {"b_contatto", "b_rele",   "b_sole",   "b_lampadina",  "b_corrente",
                                                "b_linea_e",  "b_nodo_e", "b_cont_e", "b_motore_euro"};
    static const char* const kept_hidden[] = {"b_Memory_e",     "b_logica_e",     "b_simboli_EL",
                                              "b_Memory_e_USA", "b_logica_e_USA", "b_simboli_EL_USA"};

    // Widths: the European buttons only (vertically also the three hidden ones); the US buttons
    // keep 25 in both layouts.
    for (const char* n : europe) size(n, v);
    if (v)
        for (const char* n : {"b_Memory_e", "b_logica_e", "b_simboli_EL"}) size(n, v);
    for (const char* n : parked_usa) size(n, v, 25);
    for (const char* n : europe) across(n, v);
    for (const char* n : parked_usa) across(n, v);
    if (v)
        for (const char* n : kept_hidden) across(n, v);

    // With a region other than "Europa" or "USA", no button moves along the axis; only sizes and
    // the across coordinate change.
    if (regione == "Europa") {
        // Europe uses ten slots, the last one (b_motore) at 220 vertically or 247 horizontally;
        // every US button is parked, including the three kept hidden.
        for (int k = 0; k < 10; ++k) place(europe[k], v, 4 + pitch * k);
        for (const char* n : parked_usa) place(n, v, parked);
    } else if (regione == "USA") {
        for (int k = 0; k < 9; ++k) place(usa[k], v, 4 + pitch * k);
        // b_motore is not in parked_europe, so it stays in US mode, placed after the ninth US
        // button (at 196 or 220).
        place("b_motore", v, v ? 216 : 243);
        for (const char* n : parked_europe) place(n, v, parked);
    }
}

void disponi_pannello_plc(const std::string& orientamento) {
    TForm1* f = Form1;
    if (!lay_out(f->Panel_plc, f->Panel_bottoni_plc, f->manico_plc, f->immagine_manico_plc, plc_v, plc_h,
                 orientamento))
        return;
    const bool v = orientamento == "verticale";
    static const char* const rest[] = {"b_input",     "b_output",    "b_linea",    "b_giunzione", "b_timer",
                                       "b_counter",   "b_conf",      "b_oper",     "b_lampada",   "b_pulsante",
                                       "b_programma", "b_chiamata",  "b_reportage", "b_nomi",     "b_indirizzi"};
    size("b_main", v);
    across("b_main", v);
    place("b_main", v, 4);
    // Horizontally the 27-pixel buttons keep the 24-pixel pitch, so neighbours overlap.
    for (int k = 0; k < 15; ++k) {
        size(rest[k], v);
        across(rest[k], v);
        // The last one, k = 14, lands at 28 + 24·14 = 364 and ends at 387 vertically or 391
        // horizontally, inside the button panel's 394 or 397.
        place(rest[k], v, 28 + 24 * k);
    }
}

void disponi_pannello_3d(const std::string& orientamento) {
    TForm1* f = Form1;
    if (!lay_out(f->Panel_3d, f->Panel_bottoni_3d, f->manico_3d, f->immagine_manico_3d, cell_v, cell_h,
                 orientamento))
        return;
    const bool v = orientamento == "verticale";
    const int pitch = v ? 24 : 27;
    static const char* const order[] = {"b_cart",     "b_cil",     "b_trasp",   "b_rot",
                                        "b_alim",     "b_scar",    "pulsante_3", "lampada_3",
                                        "timer_3",    "counter_3", "tridime",   "sop"};
    // k = 11 gives 268 vertically (ending at 291 of 301) and 301 horizontally (ending at 328, the
    // full button panel).
    for (int k = 0; k < 12; ++k) {
        size(order[k], v);
        across(order[k], v);
        place(order[k], v, 4 + pitch * k);
    }
    // b_sensor gets only its across coordinate; its size and its place along the axis are left as
    // they are.
    across("b_sensor", v);
    if (v) {
        // The view buttons keep their form places, outside the 33-pixel button panel.
        static const char* const view[] = {"assi", "assi_mir", "_zoom_piu", "_zoom_men", "dav",
                                           "die",  "des",      "sin",       "sot"};
        // Left unresized, they form a row at top 4 starting at left 40, every 27 pixels; the last
        // is at 256.
        for (int k = 0; k < 9; ++k) button(view[k])->move(40 + 27 * k, 4);
    } else {
        struct Place {
            const char* name;
            int left;
        };
        // Resized to 27 by 25 and placed at fixed lefts, with gaps between _zoom_men (490) and dav
        // (747) and between sin (828) and sot (882).
        static const Place view[] = {{"assi", 409}, {"assi_mir", 436}, {"_zoom_piu", 463}, {"_zoom_men", 490},
                                     {"dav", 747},  {"die", 774},      {"des", 801},       {"sin", 828},
                                     {"sot", 882}};
        for (const Place& p : view) {
            size(p.name, false);
            button(p.name)->move(p.left, 4);
        }
    }
}

void alterna_pannello_pneumatico() { toggle(Form1->Panel_pneu, Form1->manico); }
void alterna_pannello_elettrico() { toggle(Form1->Panel_elett, Form1->manico_e); }
void alterna_pannello_plc() { toggle(Form1->Panel_plc, Form1->manico_plc); }
void alterna_pannello_3d() { toggle(Form1->Panel_3d, Form1->manico_3d); }

void segui_maniglia_pneumatico() {
    TForm1* f = Form1;
    // A width over 100 means the horizontal layout (317 to 440 wide, against 40 vertically), where
    // lay_out put the handle 2 pixels down instead of 1; the x offset is 1 in both layouts.
    f->Panel_pneu->move(f->manico->x() - 1, f->manico->y() - (f->Panel_pneu->width() > 100 ? 2 : 1));
}

void segui_maniglia_elettrico() {
    TForm1* f = Form1;
    f->Panel_elett->move(f->manico_e->x() - 1, f->manico_e->y() - (f->Panel_elett->width() > 100 ? 2 : 1));
}

void segui_maniglia_plc() {
    TForm1* f = Form1;
    f->Panel_plc->move(f->manico_plc->x() - 1, f->manico_plc->y() - (f->Panel_plc->width() > 100 ? 2 : 1));
}

void segui_maniglia_3d() {
    TForm1* f = Form1;
    f->Panel_3d->move(f->manico_3d->x() - 1, f->manico_3d->y() - (f->Panel_3d->width() > 100 ? 2 : 1));
}
