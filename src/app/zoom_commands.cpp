// The zoom, grid, snap and redraw commands of the main window.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>
#include <vector>

#include "app/captions.h"
#include "sheet/globals.h"
#include "app/main_window.h"
#include "app/zoom_geometry.h"
#include "app/view_switch.h"
#include "cell/zoom_3d.h"
#include "document/load_services.h"
#include "document/save.h"
#include "document/writer.h"
#include "drawing/redraw.h"
#include "editor/mouse_points.h"
#include "sheet/placement.h"
#include "editor/selection.h"
#include "editor/selection_box.h"
#include "editor/selection_move.h"
#include "editor/selection_state.h"
#include "drawing/text_size.h"
#include "model/store.h"

namespace {

void dai_fuoco() {
    if (Form1) Form1->prendi_fuoco->setFocus();
}

// The tail every zoom step runs, also at the bound: the 3D status text, a redraw, the focus.
void coda_zoom() {
    mostra_zoom_3d();
    ridisegna_dopo_azione();
    dai_fuoco();
}

// A 2D zoom step keeps one undo snapshot for a run of steps: the first leaves it pending.
void istantanea_passo_zoom() {
    if (annulla_disponibile != 1 && simulazione_in_corso != 1) salva_attrezzatura("uso_undo");
}

int larghezza() {
    return Form1 ? Form1->Width() : 0;
}
int altezza() {
    return Form1 ? Form1->Height() : 0;
}

// One fit pass of Zoom All: the drawing moves to (7, 7) and the largest level it fits is taken.
void passo_zoom_tutto() {
    riquadro_x_min = riquadro_y_min = riquadro_x_max = riquadro_y_max = 0;
    seleziona_tutto();
    calcola_box_selezione();
    const int ex = riquadro_x_max - riquadro_x_min;
    const int ey = riquadro_y_max - riquadro_y_min;
    sposta_tutto(7 - riquadro_x_min, 7 - riquadro_y_min);
    livello_zoom = 6;
    adatta_area_disegno();
    const int margine_x = Form1 ? 2 * Form1->ScrollBar_ve->width() : 0;
    const int margine_y = Form1 ? 3 * Form1->StatusBar1->height() + Form1->ScrollBar_or->height() : 0;
    while (livello_zoom > 1 && (larghezza() - margine_x < (7 + ex) * passo_griglia ||
                                altezza() - margine_y < (7 + ey) * passo_griglia)) {
        --livello_zoom;
        adatta_area_disegno();
    }
    adatta_area_disegno();
    mostra_zoom_2d();
    imposta_posizione_barra(Barra::orizzontale, 0);
    imposta_posizione_barra(Barra::verticale, 0);
}

void segna_pulsante(const char* nome, int indice_immagine, bool attivo) {
    if (!Form1) return;
    if (QToolButton* b = Form1->tool_button(nome)) {
        b->setProperty("ImageIndex", indice_immagine);
        b->setCheckable(true);
        b->setChecked(attivo);
    }
}

void testo_voce(const char* nome, const char* inglese, const char* italiano) {
    if (!Form1) return;
    QAction* a = Form1->item(nome);
    if (!a) return;
    if (lingua_corrente == "Inglese")
        a->setText(inglese);
    else if (lingua_corrente == "Italiano")
        a->setText(italiano);
}

void voce_mostra(const char* nome) {
    testo_voce(nome, "&Show", "&Mostra");
}
void voce_nascondi(const char* nome) {
    testo_voce(nome, "&Hide", "&Nascondi");
}

} // namespace

void mostra_zoom_2d() {
    if (Form1) Form1->set_status(1, "     Zoom 2D = " + std::to_string(livello_zoom_2d()));
}

void mostra_zoom_3d() {
    if (Form1) Form1->set_status(6, std::string("     Zoom 3D = ") + testo_zoom_3d());
}

void zoom_piu() {
    const RedrawBatch una_passata; // the action ends with one painter pass
    if (vista_3d == 1) {
        if (fattore_zoom_3d == 2.0) return;
        passo_zoom_3d(aumenta_zoom_3d);
    } else if (livello_zoom < 6) {
        istantanea_passo_zoom();
        ++livello_zoom;
        verso_zoom = "piu";
        passo_testi_zoom();
        adatta_area_disegno();
        mostra_zoom_2d();
        if (livello_zoom == 2) {
            imposta_posizione_barra(Barra::orizzontale, 0);
            imposta_posizione_barra(Barra::verticale, 0);
        }
        aggiorna_barre_scorrimento();
    }
    coda_zoom();
}

void zoom_meno() {
    const RedrawBatch una_passata; // the action ends with one painter pass
    if (vista_3d == 1) {
        if (fattore_zoom_3d == 0.33) return;
        passo_zoom_3d(riduci_zoom_3d);
    } else if (livello_zoom > 1) {
        istantanea_passo_zoom();
        --livello_zoom;
        verso_zoom = "meno";
        passo_testi_zoom();
        adatta_area_disegno();
        mostra_zoom_2d();
    }
    coda_zoom();
}

void adegua_testi_zoom(int precedente) {
    for (int passo = precedente; passo != livello_zoom; passo += precedente > livello_zoom ? -1 : 1) {
        for (int s = 1; s < max_testi; ++s) {
            if (testi[s].get_presente() != 1) continue;
            if (precedente > livello_zoom)
                riduci_testo(s);
            else
                ingrandisci_testo(s);
        }
    }
}

void zoom_tutto() {
    // Zoom All fits the 2D sheet and has no 3D form: there it would shift the drawing under the
    // 3D view's forced snap and change the 2D level the 3D view keeps aside.
    if (vista_3d == 1) return;
    const RedrawBatch una_passata; // the action ends with one painter pass
    // The labels of PLC timers, counters and comparisons keep their offset from their element.
    struct Etichetta {
        int indice, dx, dy;
    };
    std::vector<Etichetta> etichette;
    for (int s = 1; s < max_logici; ++s) {
        const logico& l = logici[s];
        if (l.get_presente() != 1) continue;
        const int f = l.get_famiglia();
        const std::string& t = l.get_tipo();
        if (f == 3 || f == 4 || f == 5 || t == "ton" || t == "rto" || t == "tof")
            etichette.push_back(
                {s, etichette_logici[s].get_x() - l.get_x(), etichette_logici[s].get_y() - l.get_y()});
    }
    const int precedente = livello_zoom;
    salva_attrezzatura("uso_undo");
    // Zoom All selects everything for its own work; the user's selection comes back afterwards.
    // Cleared instead, a copy or cut waiting in the frame would drop nothing, and a lamp or block
    // left selected would go with a following Delete.
    const std::vector<u8> selezione = memorizza_selezione();

    zoom_tutto_in_corso = 1;
    for (int i = 0; i < 4; ++i)
        passo_zoom_tutto();
    ripristina_selezione(selezione);
    if (livello_zoom != precedente) verso_zoom.clear();
    for (const Etichetta& e : etichette) {
        etichette_logici[e.indice].set_x(logici[e.indice].get_x() + e.dx);
        etichette_logici[e.indice].set_y(logici[e.indice].get_y() + e.dy);
    }
    zoom_tutto_in_corso = 0;
    ridisegna_circuito();
    adegua_testi_zoom(precedente);
    ridisegna_circuito();
}

void adatta_zoom_finestra() {
    if (annulla_disponibile != 1) salva_attrezzatura("uso_undo");
    const int s = passo_griglia;
    int x_min = std::min(punto_pressione_x, punto_rilascio_x) / s;
    int x_max = std::max(punto_pressione_x, punto_rilascio_x) / s;
    int y_min = std::min(punto_pressione_y, punto_rilascio_y) / s;
    int y_max = std::max(punto_pressione_y, punto_rilascio_y) / s;
    if (punto_pressione_x / s == punto_rilascio_x / s || punto_pressione_y / s == punto_rilascio_y / s)
        return;
    const int ex = x_max - x_min;
    const int ey = y_max - y_min;
    if (livello_zoom == 1) zoom_piu();
    seleziona_tutto();

    while (posizione_scorrimento_or < posizione_massima_scorrimento) {
        imposta_posizione_barra(Barra::orizzontale, posizione_scorrimento_or + 1);
        aggiorna_barre_scorrimento();
        if (x_min * passo_griglia - scostamento_x < 0) {
            imposta_posizione_barra(Barra::orizzontale, posizione_scorrimento_or - 1);
            aggiorna_barre_scorrimento();
            break;
        }
    }
    const bool barra_strumenti = Form1 && !Form1->CoolBar1->isHidden();
    const int c = barra_strumenti ? 2 * Form1->CoolBar1->height() / passo_griglia : 0;
    while (posizione_scorrimento_ve < posizione_massima_scorrimento) {
        imposta_posizione_barra(Barra::verticale, posizione_scorrimento_ve + 1);
        aggiorna_barre_scorrimento();
        if (y_min * passo_griglia - scostamento_y - scarto_verticale - c < 0) {
            imposta_posizione_barra(Barra::verticale, posizione_scorrimento_ve - 1);
            aggiorna_barre_scorrimento();
            break;
        }
    }

    x_min = (x_min * passo_griglia - scostamento_x) / passo_griglia;
    y_min = (y_min * passo_griglia - scostamento_y) / passo_griglia;
    x_max = x_min + ex;
    y_max = y_min + ey;
    for (int i = 0; i < 5; ++i)
        if (livello_zoom < 6) zoom_piu();
    while (x_max * passo_griglia > larghezza() || y_max * passo_griglia > altezza()) {
        if (livello_zoom == 1) break;
        zoom_meno();
    }
    ridisegna_circuito();
}

void zoom_finestra() {
    const RedrawBatch una_passata; // the action ends with one painter pass
    // The flag ends with the command, so later zoom steps step the free texts again.
    esegui_zoom_finestra([] { adatta_zoom_finestra(); });
    togli_selezione();
}

void alterna_griglia(const std::string& stile) {
    const bool stesso = stile == "PUNTI" ? tipo_griglia == "PUNTI" : tipo_griglia != "PUNTI";
    if (griglia_visibile == 1 && stesso) {
        griglia_visibile = 0;
    } else {
        griglia_visibile = 1;
        tipo_griglia = stile;
    }
}

void mostra_stato_griglia() {
    const bool punti = griglia_visibile == 1 && tipo_griglia == "PUNTI";
    const bool linee = griglia_visibile == 1 && tipo_griglia != "PUNTI";
    if (punti)
        voce_nascondi("Show");
    else
        voce_mostra("Show");
    if (linee)
        voce_nascondi("Show2");
    else
        voce_mostra("Show2");
    testo_voce("Punti", "&Dots Mode", "&Punti");
    testo_voce("Linee", "&Lines Mode", "&Linee");
    segna_pulsante("b_gri", punti ? 75 : 74, punti);
    segna_pulsante("b_lin", linee ? 76 : 77, linee);
    if (Form1) aggiorna_didascalie_griglia_snap();
}

void imposta_griglia(const std::string& stile) {
    alterna_griglia(stile);
    mostra_stato_griglia();
    ridisegna_circuito();
    dai_fuoco();
}

void alterna_snap() {
    if (modo_snap == 0) {
        modo_snap = 1;
        modo_snap_comandi = 1;
        segna_pulsante("b_snap", 79, true);
    } else {
        modo_snap = 0;
        modo_snap_comandi = 0;
        segna_pulsante("b_snap", 78, false);
    }
    if (Form1) aggiorna_didascalie_griglia_snap();
}
