// The handlers of the 2D/3D switch, the view directions and the 3D view's display commands.
#include <QLabel>

#include "app/main_window.h"
#include "app/scroll_caption.h"
#include "app/view_switch.h"
#include "cell/zoom_3d.h"
#include "drawing/redraw.h"
#include "elements/cell/cell_forms.h"
#include "platform/forms/modal.h"
#include "sheet/globals.h"

namespace {

// The floating panel's zoom steps have no stops and leave the status bar as it is.
void passo_zoom_pannello(void (*passo)()) {
    // The 3D origin goes back to its start before the step and the icon is placed again. The
    // redraw waits while the 2D view is shown.
    passo_zoom_3d(passo);
    if (vista_3d == 1) ridisegna_circuito();
}

void mostra_icona_scroll(bool posiziona) {
    // Turns the axes on first, because turning them off through commuta_assi_3d also hides the
    // icon.
    if (assi_3d_visibili == 0) commuta_assi_3d();
    Form1->mirino->show();
    Form1->mirino->raise();
    // With posiziona false, the icon stays where it was last moved and is only aligned.
    if (posiziona) posiziona_icona_scroll();
    allinea_icona_scroll();
}

} // namespace

void TForm1::Pan_2DClick() {
    passa_a_vista_2d();
}
void TForm1::Pan_3DClick() {
    passa_a_vista_3d();
}
void TForm1::Pul_2DClick() {
    passa_a_vista_2d();
}
void TForm1::Pul_3DClick() {
    passa_a_vista_3d();
}

void TForm1::tridimeClick() {
    imposta_vista_3d();
}
void TForm1::tridime_2Click() {
    imposta_vista_3d();
}
void TForm1::Vista3D1Click() {
    imposta_vista_3d();
}
void TForm1::sopClick() {
    imposta_vista_z_men();
}
void TForm1::sop_2Click() {
    imposta_vista_z_men();
}
void TForm1::Vistadallalto1Click() {
    imposta_vista_z_men();
}
void TForm1::davClick() {
    imposta_direzione_vista("y_men");
}
void TForm1::dieClick() {
    imposta_direzione_vista("y_piu");
}
void TForm1::desClick() {
    imposta_direzione_vista("x_men");
}
void TForm1::sinClick() {
    imposta_direzione_vista("x_piu");
}
void TForm1::sotClick() {
    imposta_direzione_vista("z_piu");
}

void TForm1::_zoom_menClick() {
    passo_zoom_pannello(riduci_zoom_3d);
}
void TForm1::_zoom_piuClick() {
    passo_zoom_pannello(aumenta_zoom_3d);
}

void TForm1::assiClick() {
    commuta_assi_3d();
    aggiorna_didascalia_scroll();
}

void TForm1::assi_mirClick() {
    // A hidden icon comes back placed at the 3D view's origin.
    if (!mirino->isHidden())
        mirino->hide();
    else
        mostra_icona_scroll(true);
    aggiorna_didascalia_scroll();
}

void TForm1::scroll_3Click() {
    // The front image is set before the toggle, so a shown icon carries it.
    figura_mirino->setPixmap(mirino_fronte->pixmap());
    if (!mirino->isHidden())
        mirino->hide();
    else
        mostra_icona_scroll(false);
    aggiorna_didascalia_scroll();
    // In the oblique direction ("3d") this disables scroll_3 and hides the icon again.
    aggiorna_pulsante_scroll();
}

void TForm1::b_lin_3Click() {
    // The grid switch changes the b_lin_3 image, and it redraws only while the 3D view is shown.
    commuta_griglia_3d();
}
void TForm1::griglia_3Click() {
    commuta_griglia_3d();
}
void TForm1::b_color_3DClick() {
    show_modal(colori3);
}
void TForm1::Colori_3Click() {
    show_modal(colori3);
}
