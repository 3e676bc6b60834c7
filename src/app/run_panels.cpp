#include "app/run_panels.h"

#include <map>
#include <string>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "app/main_window.h"
#include "app/pictures.h"
#include "model/store.h"
#include "sheet/globals.h"

u8 ripristina_pannello_pneu = 0;
u8 ripristina_pannello_elett = 0;
u8 ripristina_pannello_3d = 0;
u8 ripristina_pannello_plc = 0;

namespace {

struct PanelByte {
    QFrame* panel;
    QFrame* handle;
    u8* byte;
};

// The pairs in the order the program hides and shows them.
std::vector<PanelByte> panel_bytes() {
    TForm1* f = Form1;
    if (!f) return {};
    return {{f->Panel_pneu, f->manico, &ripristina_pannello_pneu},
            {f->Panel_elett, f->manico_e, &ripristina_pannello_elett},
            {f->Panel_3d, f->manico_3d, &ripristina_pannello_3d},
            {f->Panel_plc, f->manico_plc, &ripristina_pannello_plc}};
}

void paint(QLabel* l, const QColor& c) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, c);
    l->setPalette(pal);
}

} // namespace

void nascondi_pannelli_componenti() {
    for (const PanelByte& p : panel_bytes()) {
        *p.byte = p.panel->isHidden() ? 0 : 1;
        if (*p.byte) {
            p.panel->hide();
            p.handle->hide();
        }
    }
}

void ripristina_pannelli_componenti() {
    for (const PanelByte& p : panel_bytes()) {
        if (*p.byte != 1) continue;
        p.panel->show();
        p.handle->show();
        p.handle->raise();
        // Shown once: a panel the user hides afterwards stays hidden at the next playback's end.
        *p.byte = 0;
    }
}

void blocca_vista() {
    TForm1* f = Form1;
    if (!f) return;
    for (const char* n : {"Pul_2D", "Pul_3D"})
        f->set_enabled(n, false);
    f->Pan_2D->setEnabled(false);
    f->Pan_3D->setEnabled(false);
    const QColor c = vista_3d == 1 ? colore_sfondo_3d : colore_sfondo;
    paint(f->Pan_2D, c);
    paint(f->Pan_3D, c);
}

void sblocca_vista() {
    TForm1* f = Form1;
    if (!f) return;
    for (const char* n : {"Pul_2D", "Pul_3D"})
        f->set_enabled(n, true);
    f->Pan_2D->setEnabled(true);
    f->Pan_3D->setEnabled(true);
    paint(f->Pan_2D, vista_3d == 1 ? Qt::blue : Qt::red);
    paint(f->Pan_3D, vista_3d == 1 ? Qt::red : Qt::blue);
}

namespace {

// Hint of the tool button and caption of its menu item; other languages keep their texts.
void testi_avvio(const char* button, const char* menu_item, const char* english, const char* italian) {
    const char* text = lingua_corrente == "Inglese" ? english : lingua_corrente == "Italiano" ? italian : nullptr;
    if (!text) return;
    if (QToolButton* b = Form1->tool_button(button)) b->setToolTip(QString::fromUtf8(text));
    if (QAction* a = Form1->item(menu_item)) a->setText(QString::fromUtf8(text));
}

void immagine(const char* button, int index, const char* glyph) {
    QToolButton* b = Form1->tool_button(button);
    if (!b) return;
    b->setProperty("ImageIndex", index);
    // Each glyph is drawn once; a button that already shows it is left as it is. The drawn
    // glyphs are kept for the whole process and never freed, so none is freed after the
    // application object is gone.
    static auto& disegnate = *new std::map<std::string, QIcon>;
    auto g = disegnate.find(glyph);
    if (g == disegnate.end()) g = disegnate.emplace(glyph, tool_glyph(glyph)).first;
    if (b->icon().cacheKey() != g->second.cacheKey()) b->setIcon(g->second);
}

} // namespace

void mostra_immagini_avvio(bool running) {
    if (!Form1) return;
    if (running) {
        testi_avvio("b_sim", "b_sim_menu", "Stop Simulation", "Arresto Simulazione");
        testi_avvio("b_sim_passo", "b_sim_passo_menu", "Stop Step Simulation", "Arresto Simulazione a Passo");
    } else {
        testi_avvio("b_sim", "b_sim_menu", "Start Simulation", "Partenza Simulazione");
        testi_avvio("b_sim_passo", "b_sim_passo_menu", "Start Step Simulation", "Partenza Simulazione a Passo");
    }
    immagine("b_sim", running ? 20 : 19, running ? "b_sim_stop" : "b_sim");
    immagine("b_sim_passo", running ? 56 : 55, running ? "b_sim_passo_stop" : "b_sim_passo");
}
