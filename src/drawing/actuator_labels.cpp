#include "drawing/actuator_labels.h"

#include <string>

#include "app/globals.h"
#include "drawing/actuator_widths.h"
#include "drawing/drawing_state.h"
#include "drawing/labels.h"
#include "drawing/sheet_canvas.h"
#include "drawing/sheet_geometry.h"
#include "model/store.h"
#include "platform/canvas.h"

namespace {

struct ScartiEtichette {
    int dx, dy;    // terminal marks, left and up
    double ox, oy; // lamp name, in grid steps (oy 1.5 truncated)
    int d, e;      // solenoid sign shift and plus lengthening
};
constexpr ScartiEtichette tabella[6] = {
    {4, 2, 3, 2, -1, 0}, {3, 1, 1, 1.5, 1, 0}, {4, 2, 0, 1, 2, 1},
    {0, 0, 0, 1, 3, 1},  {0, 0, 0, 1, 4, 0},   {0, 0, 0, 1, 5, 0},
};

const ScartiEtichette& scarti() {
    const int z = livello_zoom < 1 ? 1 : livello_zoom > 6 ? 6 : livello_zoom;
    return tabella[z - 1];
}

void scrivi(int x, int y, const std::string& t) {
    sheet_canvas().text_out(x, y, t);
}

QPoint pos(const labella& l) {
    return posizione_etichetta(l.get_x(), l.get_y());
}

// Terminal marks of vertical coils, solenoids and of lamps.
void morsetti(const cilindro& cl, const QPoint& e, const char* alto, const char* basso) {
    Canvas& c = sheet_canvas();
    c.font.colour = cl.get_selezionato() == 1 ? colore_attivo : colore_inattivo;
    if (numerazione_morsetti == "iec") {
        const int p = passo_griglia;
        const ScartiEtichette& s = scarti();
        scrivi(e.x() - 2 * p - s.dx, e.y() - s.dy, alto);
        scrivi(e.x() - 2 * p - s.dx, tronca(e.y() + 5.5 * p - s.dy), basso);
    }
    c.font.colour = colore_inattivo;
}

void tempo_residuo(const cilindro& cl, int i) {
    const std::string& k = cl.get_primo_finecorsa();
    if (k != "timer_off" && k != "timer_impulso" && k != "timer_on") return;
    const QPoint p = pos(etichette_primo_finecorsa[static_cast<size_t>(i)]);
    scrivi(p.x(), p.y(), std::to_string(cl.get_tempo_timer() - cl.get_conteggio_timer()));
}

void bobina(const cilindro& cl, int i, const labella& l, const std::string& t, const QPoint& e) {
    Canvas& c = sheet_canvas();
    const int p = passo_griglia;
    const QPoint pl = pos(l);
    if (cl.get_orientamento() != "sotto") {
        scrivi(pl.x(), pl.y(), t);
        c.font.colour = colore_inattivo;
        tempo_residuo(cl, i);
        return;
    }
    if (etichettatura_contatti == "letterale") {
        // Centred on the coil's vertical middle; the label's own place is not used.
        int w = meta_larghezza_nome_cilindro(i);
        if (w == 0) w = larghezza_testo_finestra(cl.get_nome()) / 2;
        const int h = tela_finestra().text_height(cl.get_nome());
        int y = tronca(e.y() + 3.5 * p - h / 2);
        if (livello_zoom == 2) y += p / 2;
        if (livello_zoom == 1) y += p / 2 + 2;
        scrivi(e.x() - w, y, t);
    } else if (etichettatura_contatti == "iec") {
        if (l.get_x() == cl.get_x()) {
            scrivi(pl.x() - 4 * p, pl.y() + 4 * p, t);
        } else {
            const int m = livello_zoom == 1 ? 2 * p : 0;
            scrivi(pl.x() - m - 2, pl.y() - m, t);
        }
    }
    tempo_residuo(cl, i);
    const bool reset = cl.get_primo_finecorsa() == "reset";
    morsetti(cl, e, reset ? "B1" : "A1", reset ? "B2" : "A2");
}

void solenoide(const cilindro& cl, int i, const labella& l, std::string t, const QPoint& e) {
    Canvas& c = sheet_canvas();
    const int p = passo_griglia;
    const QPoint pl = pos(l);
    if (cl.get_orientamento() != "sotto") {
        scrivi(pl.x(), pl.y(), t);
        c.font.colour = colore_inattivo;
        return;
    }
    if (etichettatura_contatti == "letterale") {
        const std::string& nome = cl.get_nome();
        std::string s = nome;
        if (!nome.empty() && (nome.back() == '+' || nome.back() == '-')) {
            s = nome.substr(0, nome.size() - 1);
            t = s;
        }
        const int hw = ingombro_simbolo_elettrico(i) - p;
        const int h = tela_finestra().text_height(s);
        scrivi(e.x() - hw, tronca(e.y() + 3.5 * p - h / 2), t);
        c.font.colour = colore_inattivo;
        // The polarity sign, with the pen the pass has at this point.
        const ScartiEtichette& z = scarti();
        const int y0 = tronca(e.y() + 3.5 * p);
        const std::string& segno = cl.get_primo_finecorsa();
        if (segno == "meno" || segno == "piu") {
            c.move_to(e.x() + hw - p + z.d, y0);
            c.line_to(e.x() + hw + z.d + (segno == "piu" ? z.e : 0), y0);
            if (segno == "piu") {
                const int xv = tronca(e.x() + hw - 0.5 * p + z.d);
                c.move_to(xv, e.y() + 3 * p);
                c.line_to(xv, e.y() + 4 * p + z.e);
            }
        }
    } else if (etichettatura_contatti == "iec") {
        if (cl.get_monostabile() == 1 || cl.get_lato() == "sinistro" || cl.get_lato() == "destro")
            scrivi(pl.x(), pl.y(), t);
        else
            scrivi(pl.x() - 4 * p, pl.y() + 4 * p, t);
        c.font.colour = colore_inattivo;
    }
    morsetti(cl, e, "A1", "A2");
}

const char* codice_colore(const std::string& parola) {
    if (parola == "white") return "WH";
    if (parola == "red") return "RD";
    if (parola == "yellow") return "YE";
    if (parola == "green") return "GN";
    if (parola == "blue") return "BU";
    return nullptr;
}

void lampada_o_motore(const cilindro& cl, const labella& l, const std::string& t, const QPoint& e) {
    Canvas& c = sheet_canvas();
    const QPoint pl = pos(l);
    if (cl.get_tipo() == "lampada") {
        const int p = passo_griglia;
        const ScartiEtichette& z = scarti();
        const int ox = tronca(z.ox * p);
        const int oy = tronca(z.oy * p);
        scrivi(pl.x() - ox, pl.y() - oy, t);
        if (numerazione_morsetti == "iec") {
            if (const char* codice = codice_colore(cl.get_primo_finecorsa()))
                scrivi(pl.x() - ox, tronca(pl.y() + 0.5 * p), codice);
        }
        c.font.colour = colore_inattivo;
        morsetti(cl, e, "X1", "X2");
        return;
    }
    scrivi(pl.x(), pl.y(), t);
    c.font.colour = colore_inattivo;
}

void etichette_finecorsa(const cilindro& cl, int i) {
    Canvas& c = sheet_canvas();
    const bool riquadra =
        etichette_riquadrate == "si" && (cl.get_tipo() == "semplice" || cl.get_tipo() == "doppio");
    for (int n = 1; n <= 2; ++n) {
        if (n == 1 && cl.get_tipo() == "triplo") continue;
        const labella& l =
            (n == 1 ? etichette_primo_finecorsa : etichette_secondo_finecorsa)[static_cast<size_t>(i)];
        if (l.get_presente() != 1) continue;
        std::string testo;
        if (l.get_contenuto() == "nome")
            testo = n == 1 ? cl.get_primo_finecorsa() : cl.get_secondo_finecorsa();
        if (l.get_contenuto() == "indirizzo")
            testo = n == 1 ? cl.get_indirizzo_primo_finecorsa() : cl.get_indirizzo_secondo_finecorsa();
        const QColor colore = l.get_selezionato() == 1 ? colore_attivo : colore_inattivo;
        c.font.colour = colore;
        const QPoint p = pos(l);
        scrivi(p.x(), p.y(), testo);
        if (riquadra) scrivi_testo_riquadrato(testo, p.x(), p.y(), colore);
        c.font.colour = colore_inattivo;
    }
}

} // namespace

void disegna_etichette_cilindri() {
    Canvas& c = sheet_canvas();
    const int dimensione = c.font.size;
    if (livello_zoom == 2) c.font.size = 5;
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& cl = cilindri[static_cast<size_t>(i)];
        if (cl.get_nome().empty()) continue;
        const labella& l = etichette_nome_cilindro[static_cast<size_t>(i)];
        if (l.get_presente() == 1) {
            std::string t = cl.get_nome();
            const std::string& tipo = cl.get_tipo();
            if (tipo == "triplo" && cl.get_nome_sensore_1() == "1") {
                t = cl.get_nome_sensore_3();
                if (nome_interno(t)) t.clear();
            }
            const QColor colore = l.get_selezionato() == 1 ? colore_attivo : colore_inattivo;
            c.font.colour = colore;
            const QPoint e = posizione_etichetta(cl.get_x(), cl.get_y());
            if (tipo == "triplo") {
                bobina(cl, i, l, t, e);
            } else if (tipo == "quadro") {
                solenoide(cl, i, l, t, e);
            } else if (tipo == "lampada" || tipo == "motore") {
                lampada_o_motore(cl, l, t, e);
            } else {
                const QPoint p = pos(l);
                scrivi(p.x(), p.y(), t);
                if (etichette_riquadrate == "si" && (tipo == "semplice" || tipo == "doppio"))
                    scrivi_testo_riquadrato(t, p.x(), p.y(), colore);
                c.font.colour = colore_inattivo;
            }
        }
        etichette_finecorsa(cl, i);
    }
    c.font.size = dimensione;
}
