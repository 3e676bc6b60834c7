#include "app/view_switch.h"

#include <QAction>
#include <QFrame>
#include <QPalette>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "app/captions.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app/scroll_caption.h"
#include "app/zoom_geometry.h"
#include "cell/conveyor_cells.h"
#include "cell/projection.h"
#include "cell/scene_order.h"
#include "drawing/grid.h"
#include "drawing/redraw.h"
#include "editor/command_lock.h"
#include "editor/picking_records.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"

namespace {

// What each view keeps while the other is shown.
VistaNascosta salvato;

void abilita(const char* nome, bool si) {
    if (Form1) Form1->set_enabled(nome, si);
}

void immagine(const char* nome, int indice) {
    if (!Form1) return;
    if (QToolButton* b = Form1->tool_button(nome)) b->setProperty("ImageIndex", indice);
}

void colora(QLabel* l, const QColor& c) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, c);
    l->setPalette(pal);
}

void pannelli_vista() {
    TForm1* f = Form1;
    if (!f) return;
    colora(f->Pan_3D, vista_3d == 1 ? Qt::red : Qt::blue);
    colora(f->Pan_2D, vista_3d == 1 ? Qt::blue : Qt::red);
    immagine("Pul_2D", vista_3d == 1 ? 88 : 85);
    immagine("Pul_3D", vista_3d == 1 ? 86 : 87);
}

void barre_visibili(bool si) {
    if (!Form1) return;
    Form1->ScrollBar_ve->setVisible(si);
    Form1->ScrollBar_or->setVisible(si);
}

void nascondi_icona_scroll() {
    if (Form1) Form1->mirino->hide();
}

// The oblique view's glyphs mark tridime; an axis view's mark sop.
void segna_vista(bool obliqua) {
    TForm1* f = Form1;
    if (!f) return;
    immagine("tridime_2", obliqua ? 95 : 90);
    immagine("sop_2", obliqua ? 89 : 97);
    f->tridime->setIcon((obliqua ? f->giallo_3 : f->blu_3)->icon());
    f->sop->setIcon((obliqua ? f->blu_1 : f->giallo_1)->icon());
}

void dai_fuoco() {
    if (Form1) Form1->prendi_fuoco->setFocus();
}

} // namespace

void aggiorna_pulsante_scroll() {
    if (direzione_vista == "3d") {
        abilita("scroll_3", false);
        nascondi_icona_scroll();
    } else {
        abilita("scroll_3", true);
    }
}

void comandi_della_vista() {
    const bool in_2d = vista_3d != 1;
    // Editing the 2D sheet, which a run keeps locked.
    for (const char* n :
         {"b_open_2", "b_save_3", "b_copy", "b_cut", "b_modifica", "b_sel_all", "b_ridisegna"})
        abilita(n, in_2d && simulazione_in_corso != 1);
    for (const char* n : {"b_gri", "b_lin", "b_snap", "b_color"})
        abilita(n, in_2d);
    comandi_dello_zoom();
    for (const char* n : {"b_color_3D", "b_lin_3", "tridime_2", "tridime", "sop_2", "sop", "z_piu_3d", "z_meno_3d"})
        abilita(n, !in_2d);
    if (in_2d)
        abilita("scroll_3", false);
    else
        aggiorna_pulsante_scroll();
    barre_visibili(in_2d);
}

namespace {

// The switch to the 3D view without its redraw; false when the 3D view was already shown.
bool entra_in_vista_3d() {
    if (vista_3d == 1) return false;
    // Workpieces are made by a run; outside one none may stay in the cell.
    if (simulazione_in_corso == 0) rimuovi_tutti_i_pezzi();
    vista_3d = 1;
    vista_cambiata();
    fattore_zoom_3d = salvato.fattore_zoom_3d;
    mostra_zoom_3d();
    pannelli_vista();

    salvato.livello_zoom = livello_zoom;
    imposta_livello_zoom(3);
    salvato.barre = stato_barre();
    ripristina_barre({salvato.barre.pagina_or, salvato.barre.pagina_ve, 0, 0, salvato.barre.limite});
    calcola_prima_colonna();
    calcola_prima_riga();

    salvato.modo_snap = modo_snap;
    modo_snap = 1;
    salvato.tipo_griglia = tipo_griglia;
    salvato.griglia_visibile = griglia_visibile;
    alterna_griglia("LINEE");
    mostra_stato_griglia();
    // Ordered before the one redraw of the switch, so that it shows the cell as it stands.
    ordina_parti_3d();
    comandi_della_vista();
    return true;
}

void direzione_obliqua() {
    segna_vista(true);
    guarda_da("3d");
    aggiorna_pulsante_scroll();
}

bool direzione_assiale(const std::string& direzione) {
    segna_vista(false);
    if (direzione == "3d" || !guarda_da(direzione)) {
        mostra_messaggio(lingua_corrente, 395);
        return false;
    }
    aggiorna_pulsante_scroll();
    return true;
}

} // namespace

void passa_a_vista_3d() {
    if (!entra_in_vista_3d()) return;
    ridisegna_dopo_azione();
    dai_fuoco();
}

void passa_a_vista_2d() {
    if (vista_3d != 1) return;
    modo_snap = salvato.modo_snap;
    nascondi_icona_scroll();

    tipo_griglia = salvato.tipo_griglia;
    if (tipo_griglia == "PUNTI" || tipo_griglia == "LINEE") alterna_griglia(tipo_griglia);
    griglia_visibile = salvato.griglia_visibile;
    livello_zoom = salvato.livello_zoom;
    aggiorna_misure_zoom();

    vista_3d = 0;
    vista_cambiata();
    comandi_della_vista();
    salvato.fattore_zoom_3d = fattore_zoom_3d;
    fattore_zoom_3d = 1.0;
    mostra_zoom_3d();
    pannelli_vista();
    selezione_a_riquadro = 0; // a rubber band started before is dropped
    ripristina_barre(salvato.barre);
    // The offsets of the bars given back, for the one redraw below (the grid is drawn before
    // the redraw brings them up to date).
    calcola_prima_colonna();
    calcola_prima_riga();
    ridisegna_dopo_azione();
    mostra_stato_griglia();
    dai_fuoco();
}

void imposta_vista_3d() {
    // From the 2D view the whole switch runs first: the zoom level, the scroll bars and the 2D
    // commands change with the view, and the way back finds them saved.
    entra_in_vista_3d();
    direzione_obliqua();
    ridisegna_dopo_azione();
}

void imposta_direzione_vista(const std::string& direzione) {
    // From the 2D view an axis direction only waits for the next time the 3D view is shown.
    if (direzione_assiale(direzione) && vista_3d == 1) ridisegna_dopo_azione();
}

void imposta_vista_z_men() {
    entra_in_vista_3d();
    direzione_obliqua();
    direzione_assiale("z_men");
    ridisegna_dopo_azione();
}

void mostra_vista_esempio(u8 vista) {
    if (vista_3d != vista) vista_cambiata();
    vista_3d = vista;
    if (vista == 1) salvato.livello_zoom = livello_zoom;
    comandi_della_vista();
}

StatoViste stato_viste() {
    return {vista_3d, livello_zoom, stato_barre(), fattore_zoom_3d, direzione_vista, salvato};
}

void ripristina_viste(const StatoViste& s) {
    if (vista_3d != s.vista_3d) vista_cambiata();
    vista_3d = s.vista_3d;
    salvato = s.nascosta;
    imposta_livello_zoom(s.livello_zoom);
    ripristina_barre(s.barre);
    calcola_prima_colonna();
    calcola_prima_riga();
    fattore_zoom_3d = s.fattore_zoom_3d;
    if (!guarda_da(s.direzione_vista)) guarda_da("3d");
    segna_vista(direzione_vista == "3d");
    comandi_della_vista();
    pannelli_vista();
    mostra_zoom_3d();
    // The 3D view leaves the panel at the level the 2D view had.
    mostra_zoom_2d();
}

int livello_zoom_2d() {
    // With no level kept aside, the one in force.
    const bool tenuto = salvato.livello_zoom >= 1 && salvato.livello_zoom <= 6;
    return vista_3d == 1 && tenuto ? salvato.livello_zoom : livello_zoom;
}

void passo_zoom_3d(void (*passo)()) {
    origine_vista_3d_x = origine_vista_3d_x_iniziale;
    origine_vista_3d_y = origine_vista_3d_y_iniziale;
    passo();
    posiziona_icona_scroll();
}

void posiziona_icona_scroll() {
    QLabel* m = Form1 ? Form1->mirino : nullptr;
    if (!m) return;
    const int w = m->width(), h = m->height();
    m->move(static_cast<int>(origine_vista_3d_x - w / 2),
            static_cast<int>(origine_vista_3d_y - 1.25 * h + 25));
    allinea_icona_scroll();
}

void commuta_assi_3d() {
    if (assi_3d_visibili == 1) {
        assi_3d_visibili = 0;
        nascondi_icona_scroll();
    } else {
        assi_3d_visibili = 1;
    }
}

void commuta_griglia_3d() {
    griglia_3d_visibile = griglia_3d_visibile == 1 ? 0 : 1;
    immagine("b_lin_3", griglia_3d_visibile == 1 ? 76 : 77);
    if (Form1) aggiorna_didascalie_griglia_snap();
    if (vista_3d == 1) ridisegna_circuito();
}
