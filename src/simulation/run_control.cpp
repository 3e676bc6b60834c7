/*
 * Starts and stops simulation runs, hides the component panels around them and locks the 2D/3D
 * view switch while a run lasts. comando_simulazione is a toggle. With no run, it hides the
 * visible panels, noting each in its restore byte, then calls avvia_simulazione_continua, which
 * resets the run state, locks the view, copies the equipment into its run copy and sets
 * simulazione_in_corso. With a run, it undoes those steps one by one. fine_esempio does the same
 * teardown for an example playback and then prepares an empty sheet.
 */
#include "simulation/run_control.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "app/globals.h"
#include "app/main_window.h"
#include "document/clear.h"
#include "document/containers.h"
#include "document/unsaved_check.h"
#include "drawing/redraw.h"
#include "editor/command_lock.h"
#include "model/store.h"
#include "simulation/engine/run_state_reset.h"
#include "simulation/tick.h"

u8 passo_eseguito = 0;
u8 ripristina_pannello_pneu = 0;
u8 ripristina_pannello_elett = 0;
u8 ripristina_pannello_3d = 0;
u8 ripristina_pannello_plc = 0;

namespace {

// Ties a component panel and its handle to the global byte that records whether it was visible;
// byte points at that global, so the loops below write it in place.
struct PanelByte {
    QFrame* panel;
    QFrame* handle;
    u8* byte;
};

// The pairs in the order the program hides and shows them.
std::vector<PanelByte> panel_bytes() {
    TForm1* f = Form1;
    return {{f->Panel_pneu, f->manico, &ripristina_pannello_pneu},
            {f->Panel_elett, f->manico_e, &ripristina_pannello_elett},
            {f->Panel_3d, f->manico_3d, &ripristina_pannello_3d},
            {f->Panel_plc, f->manico_plc, &ripristina_pannello_plc}};
}

// Colours the label's background through the Window role of its palette.
void paint(QLabel* l, const QColor& c) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, c);
    l->setPalette(pal);
}

// Both start buttons swap their picture through the ImageIndex property, one pair of indexes for
// idle and one for running.
void set_run_pictures(bool running) {
    // The start buttons show a stop picture while a run lasts.
    Form1->tool_button("b_sim")->setProperty("ImageIndex", running ? 20 : 19);
    Form1->tool_button("b_sim_passo")->setProperty("ImageIndex", running ? 56 : 55);
}

} // namespace

void nascondi_pannelli_componenti() {
    // A panel already hidden gets 0, so the restore leaves it hidden; a visible one gets 1 and is
    // hidden together with its handle.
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
        // Only a byte of exactly 1 shows its panel again.
        if (*p.byte != 1) continue;
        p.panel->show();
        p.handle->show();
        // raise brings the handle to the front of its siblings, above the panel just shown.
        p.handle->raise();
        // Shown once: a panel the user hides afterwards stays hidden at the next playback's end.
        *p.byte = 0;
    }
}

void blocca_vista() {
    TForm1* f = Form1;
    // Both view buttons and both view panels are disabled, so the view cannot switch during a run.
    for (const char* n : {"Pul_2D", "Pul_3D"}) f->set_enabled(n, false);
    f->Pan_2D->setEnabled(false);
    f->Pan_3D->setEnabled(false);
    // Both panels take the background of the view in force (the 3D background when vista_3d is 1),
    // so neither stands out as the chosen one.
    const QColor c = vista_3d == 1 ? colore_sfondo_3d : colore_sfondo;
    paint(f->Pan_2D, c);
    paint(f->Pan_3D, c);
}

void sblocca_vista() {
    TForm1* f = Form1;
    for (const char* n : {"Pul_2D", "Pul_3D"}) f->set_enabled(n, true);
    f->Pan_2D->setEnabled(true);
    f->Pan_3D->setEnabled(true);
    // Once unlocked, the panel of the view in force is red and the other blue: with vista_3d 0,
    // Pan_2D is red and Pan_3D is blue.
    paint(f->Pan_2D, vista_3d == 1 ? Qt::blue : Qt::red);
    paint(f->Pan_3D, vista_3d == 1 ? Qt::red : Qt::blue);
}

void avvia_simulazione_continua(const std::string&) {
    azzera_stato_simulazione();
    blocca_vista();
    copia.attrezzatura_run = copia.attrezzatura;
    modo_passo_passo = 0;
    simulazione_in_corso = 1;
    set_run_pictures(true);
    // Runs after the mode flags are set, because the commands it locks follow the run mode; this
    // is why the step branch of comando_simulazione calls it again.
    blocca_comandi();
    // Focus goes to prendi_fuoco, the button whose click clears passo_eseguito in step mode.
    Form1->prendi_fuoco->setFocus();
}

void comando_simulazione(const std::string& modo) {
    // Any other string does nothing.
    if (modo != "continua" && modo != "passo-passo") return;
    // A command during a run stops it whatever mode it names, so "continua" also stops a step run.
    if (simulazione_in_corso == 0) {
        nascondi_pannelli_componenti();
        avvia_simulazione_continua("continua");
        if (modo == "passo-passo") {
            modo_passo_passo = 1;
            // In step mode, the first step has not run yet.
            passo_eseguito = 0;
            blocca_comandi(); // the start control of the other mode follows the mode
        }
        return;
    }
    // Teardown in order: flags cleared, run state reset, start pictures back, hidden panels shown,
    // commands and view unlocked, then the circuit redrawn.
    simulazione_in_corso = 0;
    modo_passo_passo = 0;
    azzera_stato_simulazione();
    set_run_pictures(false);
    ripristina_pannelli_componenti();
    sblocca_comandi();
    sblocca_vista();
    ridisegna_circuito();
    Form1->prendi_fuoco->setFocus();
}

u8 fine_esempio() {
    // If the user cancels the unsaved-changes question, everything stays as it is, including a run
    // in progress.
    if (verifica_modifiche() == 1) return 1;
    TForm1* f = Form1;
    simulazione_in_corso = 0;
    modo_passo_passo = 0;
    for (const char* n : {"b_print", "b_sim", "b_sim_passo", "Run"}) f->set_enabled(n, true);
    // The zoom buttons come back only in the 2D view.
    if (vista_3d == 0) {
        f->set_enabled("b_zoom_piu", true);
        f->set_enabled("b_zoom_meno", true);
    }
    ripristina_pannelli_componenti();
    sblocca_comandi();
    prepara_caricamento();
    azzera_stato_simulazione();
    // Every trace goes back to a default-constructed tracciato.
    for (auto& t : tracciati) t = tracciato {};
    set_run_pictures(false);
    // ciclo_simulazione runs last, after every flag and trace is reset.
    ciclo_simulazione();
    return 0;
}
