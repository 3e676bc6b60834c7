#include "app/component_panels.h"

#include <QLabel>

#include "app/main_window.h"
#include "app/pictures.h"

namespace {

struct Layout {
    int width, height;                                   // the panel
    int buttons_left, buttons_top, buttons_w, buttons_h; // its button panel
};

// Sizes of each panel in its two layouts.
constexpr Layout pneu_v{40, 308, 4, 32, 33, 273}, pneu_h{344, 40, 40, 4, 301, 33};
constexpr Layout elett_v{40, 283, 4, 32, 33, 248}, elett_h{317, 40, 40, 4, 274, 33};
constexpr Layout plc_v{40, 429, 4, 32, 33, 394}, plc_h{440, 40, 40, 4, 397, 33};
constexpr Layout cell_v{40, 336, 4, 32, 33, 301}, cell_h{371, 40, 40, 4, 328, 33};

void lay_out(QFrame* panel, QFrame* buttons, QFrame* handle, QLabel* image, const Layout& v, const Layout& h,
             const std::string& orientamento) {
    const bool vertical = orientamento == "verticale";
    if (!vertical && orientamento != "orizzontale") return;
    const Layout& l = vertical ? v : h;
    panel->resize(l.width, l.height);
    const int handle_height = vertical ? 31 : 36;
    handle->setGeometry(panel->x() + 1, panel->y() + (vertical ? 1 : 2), 38, handle_height);
    image->setPixmap(handle_picture(38, handle_height, vertical));
    image->resize(38, handle_height);
    buttons->setGeometry(l.buttons_left, l.buttons_top, l.buttons_w, l.buttons_h);
}

void toggle(QWidget* panel, QWidget* handle) {
    const bool show = panel->isHidden();
    panel->setVisible(show);
    handle->setVisible(show);
    if (show) handle->raise();
}

} // namespace

void disponi_pannello_pneumatico(const std::string& orientamento) {
    TForm1* f = Form1;
    lay_out(f->Panel_pneu, f->Panel_bottoni, f->manico, f->immagine_manico, pneu_v, pneu_h, orientamento);
}

void disponi_pannello_elettrico(const std::string& orientamento) {
    TForm1* f = Form1;
    lay_out(f->Panel_elett, f->Panel_bottoni_el, f->manico_e, f->immagine_manico_e, elett_v, elett_h,
            orientamento);
}

void disponi_pannello_plc(const std::string& orientamento) {
    TForm1* f = Form1;
    lay_out(f->Panel_plc, f->Panel_bottoni_plc, f->manico_plc, f->immagine_manico_plc, plc_v, plc_h,
            orientamento);
}

void disponi_pannello_3d(const std::string& orientamento) {
    TForm1* f = Form1;
    lay_out(f->Panel_3d, f->Panel_bottoni_3d, f->manico_3d, f->immagine_manico_3d, cell_v, cell_h,
            orientamento);
}

void alterna_pannello_pneumatico() {
    toggle(Form1->Panel_pneu, Form1->manico);
}
void alterna_pannello_elettrico() {
    toggle(Form1->Panel_elett, Form1->manico_e);
}
void alterna_pannello_plc() {
    toggle(Form1->Panel_plc, Form1->manico_plc);
}
void alterna_pannello_3d() {
    toggle(Form1->Panel_3d, Form1->manico_3d);
}
