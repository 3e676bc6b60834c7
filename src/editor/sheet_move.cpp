#include "editor/sheet_move.h"

#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>

#include "drawing/drawing_state.h"
#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "platform/canvas.h"
#include "editor/cell_drag_frame.h"
#include "editor/cell_footprint.h"
#include "editor/editor_services.h"
#include "editor/mouse_points.h"
#include "editor/new_element_landing.h"
#include "editor/picking_records.h"
#include "editor/selection_box.h"
#include "editor/selection_move.h"
#include "editor/sheet_snap.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "sheet/status_panels.h"

int posizione_trascinamento_x = 0;
int posizione_trascinamento_y = 0;
int ancora_linea_x = 0;
int ancora_linea_y = 0;
int punto_linea_x = 0;
int punto_linea_y = 0;
int puntatore_foglio_x = 0;
int puntatore_foglio_y = 0;

namespace {

constexpr int V = scarto_verticale;

void penna(const QColor& colore, PenStyle stile = PenStyle::solid) {
    Canvas& c = sheet_canvas();
    c.pen.colour = colore;
    c.pen.style = stile;
}

void riga(int x1, int y1, int x2, int y2) {
    Canvas& c = sheet_canvas();
    c.move_to(x1, y1);
    c.line_to(x2, y2);
}

void penna_a_riposo() {
    penna(colore_inattivo);
}

// Guides along the frame across the whole window.
void guide(int sinistra, int alto) {
    const MainWindowGeometry f = main_window_geometry();
    ridisegna_circuito();
    penna(colore_attivo);
    riga(0, alto, f.width, alto);
    riga(sinistra, 0, sinistra, f.height);
    penna_a_riposo();
}

// Where the pointer at (X, Y) carries what it grabbed, by whole grid steps: window pixels.
std::pair<int, int> portato(int X, int Y) {
    const int g = passo_griglia;
    return {(X - presa_x) / g * g - scostamento_x, (Y - presa_y) / g * g - scostamento_y};
}

// The place the release goes by, from a corner in the window.
void registra(int x, int y) {
    posizione_trascinamento_x = x + scostamento_x;
    posizione_trascinamento_y = y + scostamento_y;
}

// A cell device's frame is carried and read as it stands.
void muovi_riquadro(int X, int Y) {
    std::tie(riquadro_selezione_x, riquadro_selezione_y) = portato(X, Y);
}

void registra() {
    registra(riquadro_selezione_x, riquadro_selezione_y);
}

// An element of the sheet: the pointer carries the drag's origin by whole grid steps, and the
// release moves the selection by the travel of the place recorded from it. The frame shows the
// selection where that move puts it (the snap may take it on from that place): it stands off the
// origin by what lies between the selection's corner and the corner of what the sheet draws of it
// (a valve's pilots, a contact's blade, a pole pointing right above its place), and a kind that
// records before it moves shows the place recorded, a move behind.
struct Trascinamento {
    int x = 0, y = 0;               // where the pointer carries the origin, window pixels
    int scarto_x = 0, scarto_y = 0; // frame's corner less the origin, pixels
};
Trascinamento trascinamento;

void porta_origine(int X, int Y) {
    std::tie(trascinamento.x, trascinamento.y) = portato(X, Y);
}

void registra_origine() {
    registra(trascinamento.x, trascinamento.y);
}

// Where the release with the pointer at (X, Y) puts the selection: moved by the steps recorded as
// the move takes them (the snap may carry them on to its lattice), or left where it stands by a
// release where the press was.
void mostra_al_registrato(int X, int Y) {
    const int g = passo_griglia;
    std::pair<int, int> passi{0, 0};
    if (rilascio_sposta(X, Y)) {
        const auto [dx, dy] = passi_registrati();
        passi = passi_della_mossa(dx, dy);
    }
    riquadro_selezione_x = origine_trascinamento_x + passi.first * g - scostamento_x + trascinamento.scarto_x;
    riquadro_selezione_y =
        origine_trascinamento_y + passi.second * g - scostamento_y + trascinamento.scarto_y;
}

// The frame round the selection, sized and laid where the sheet shows the selection; the origin
// starts in the window where it stands.
void riquadro_intorno_alla_selezione() {
    mostra_riquadro_selezione();
    trascinamento.scarto_x = riquadro_selezione_x + scostamento_x - origine_trascinamento_x;
    trascinamento.scarto_y = riquadro_selezione_y + scostamento_y - origine_trascinamento_y;
}

void primo_passo(bool con_riquadro) {
    if (riquadro_visibile != 0) return;
    riquadro_visibile = 1;
    trascinamento = {origine_trascinamento_x - scostamento_x, origine_trascinamento_y - scostamento_y, 0, 0};
    if (con_riquadro) riquadro_intorno_alla_selezione();
}

bool trascina_con_registro_prima() {
    return lampada_in_movimento == 1 || pulsante_in_movimento == 1 || chiamata_in_movimento == 1 ||
           sorgente_in_movimento == 1 || simbolo_in_movimento == 1 || programma_in_movimento == 1;
}

bool trascina_elemento() {
    return testo_in_movimento == 1 || etichetta_contatore_in_movimento == 1 ||
           etichetta_nome_cilindro_in_movimento == 1 || etichetta_nome_valvola_in_movimento == 1 ||
           etichetta_nome_pulsante_in_movimento == 1 || etichetta_indirizzo_pulsante_in_movimento == 1 ||
           etichetta_nome_lampada_in_movimento == 1 || etichetta_indirizzo_lampada_in_movimento == 1 ||
           etichetta_primo_finecorsa_in_movimento == 1 || etichetta_primo_solenoide_in_movimento == 1 ||
           etichetta_secondo_finecorsa_in_movimento == 1 || etichetta_secondo_solenoide_in_movimento == 1 ||
           cilindro_in_movimento == 1 || valvola_in_movimento == 1 || logico_in_movimento == 1 ||
           memoria_in_movimento == 1 || contatore_in_movimento == 1 || temporizzatore_in_movimento == 1 ||
           sequenziatore_in_movimento == 1 || linea_in_movimento == 1;
}

// A source drag follows the pointer only for the orientations it is drawn in.
bool sorgente_segue() {
    for (int s = 1; s < max_sorgenti; ++s) {
        const sorgente& k = sorgenti[static_cast<size_t>(s)];
        if (k.get_selezionato() != 1 || k.get_presente() != 1) continue;
        const std::string& o = k.get_orientamento();
        if (k.get_polarita() == "aria") return o == "ori_nor" || o == "ori_cap" || o == "ver_des" || o == "ver_sin";
        if (k.get_forma() == "let" || k.get_forma() == "num") return o == "sotto" || o == "destra";
        return false;
    }
    return false;
}

void riscontro_trascinamento(int X, int Y) {
    if (trascinamento_cella_in_corso()) {
        const bool primo = riquadro_visibile == 0;
        primo_passo(false);
        // A feeder's or conveyor's frame is sized once per move from its footprint, and stays hidden
        // when nothing selected has one.
        const bool misurato = alimentatore_in_movimento == 1 || trasportatore_lineare_in_movimento == 1 ||
                              trasportatore_rotativo_in_movimento == 1;
        if (!misurato)
            riquadro_selezione_visibile = 1;
        else if (primo)
            mostra_riquadro_cella();
        registra();
        muovi_riquadro(X, Y);
        if (robot_cartesiano_in_movimento == 1) {
            const int r = indice_robot_in_movimento;
            if (r >= 1 && r < max_robot && elenco_robot[static_cast<size_t>(r)].get_allineamento_base() == "Y" &&
                elenco_robot[static_cast<size_t>(r)].get_posizione_montante() == "monte_des_die")
                riquadro_selezione_y += scala_riquadro_3d(7 * passo_griglia); // a module, as drawn
        }
        if (robot_cilindrico_in_movimento == 1) registra();
    }
    if (trascina_con_registro_prima()) {
        primo_passo(true);
        riquadro_selezione_visibile = 1;
        registra_origine();
        if (sorgente_in_movimento != 1 || sorgente_segue()) porta_origine(X, Y);
        mostra_al_registrato(X, Y);
    }
    if (trascina_elemento()) {
        primo_passo(true);
        riquadro_selezione_visibile = 1;
        porta_origine(X, Y);
        registra_origine();
        mostra_al_registrato(X, Y);
    }
    if (giunzione_in_movimento == 1) {
        if (riquadro_visibile == 0) {
            primo_passo(false);
            editor_services().set_cursor("mano");
            // A single junction dragged alone moves an unseen frame.
            int giunzioni_sel = 0;
            bool altro = false;
            for (int s = 1; s < max_cilindri && !altro; ++s)
                altro = cilindri[static_cast<size_t>(s)].get_selezionato() == 1 && !cilindri[static_cast<size_t>(s)].get_nome().empty();
            for (int s = 1; s < max_valvole && !altro; ++s)
                altro = valvole[static_cast<size_t>(s)].get_selezionato() == 1 && !valvole[static_cast<size_t>(s)].get_nome().empty();
            for (int s = 1; s < max_sorgenti && !altro; ++s)
                altro = sorgenti[static_cast<size_t>(s)].get_selezionato() == 1 && sorgenti[static_cast<size_t>(s)].get_presente() == 1;
            for (int s = 1; s < max_giunzioni; ++s)
                if (giunzioni[static_cast<size_t>(s)].get_selezionato() == 1 && giunzioni[static_cast<size_t>(s)].get_presente() == 1)
                    ++giunzioni_sel;
            if (altro || giunzioni_sel >= 2) {
                riquadro_intorno_alla_selezione();
                riquadro_selezione_visibile = 1;
            }
        }
        porta_origine(X, Y);
        registra_origine();
        mostra_al_registrato(X, Y);
    }
    if (trascinamento_in_corso() && mostra_linee_trascinamento == 1) {
        const int w = riquadro_selezione_larghezza, h = riquadro_selezione_altezza;
        // The guides stand on the edges of the frame as the window shows it, where the selection
        // drops, on the half of it that was grabbed. A cell device's grab offset counts from its
        // frame in the window; any other from its origin on the sheet, which the frame stands off.
        const bool cella = trascinamento_cella_in_corso();
        const int ox = cella ? 0 : scostamento_x - trascinamento.scarto_x;
        const int oy = cella ? 0 : scostamento_y - trascinamento.scarto_y;
        const auto [sx, sy] = angolo_riquadro_mostrato();
        const int y = presa_y - V + oy <= h / 2 ? sy : sy + h - 1;
        const int x = w / 2 >= presa_x + ox ? sx : sx + w - 1;
        guide(x, y);
    }
}

// The free end of the line being drawn: locked to the axis nearer the pointer, then snapped.
void estremo_linea(int X, int Y) {
    int px = X + scostamento_x, py = Y - V + scostamento_y;
    puntatore_foglio_x = px;
    puntatore_foglio_y = py;
    const int ax = ancora_linea_x, ay = ancora_linea_y;
    if (std::abs(px - ax) > std::abs(py - ay))
        py = ay;
    else
        px = ax;
    if (py == ay) px = aggancia_alla_griglia(px);
    if (px == ax) py = aggancia_alla_griglia(py);
    punto_linea_x = px;
    punto_linea_y = py;
}

} // namespace

bool rilascio_sposta(int X, int Y) {
    return X != punto_pressione_x || Y != punto_pressione_y;
}

std::pair<int, int> passi_registrati() {
    const int g = passo_griglia;
    if (g <= 0 || (riquadro_selezione_visibile != 1 && giunzione_in_movimento != 1)) return {0, 0};
    return {(posizione_trascinamento_x - origine_trascinamento_x) / g,
            (posizione_trascinamento_y - origine_trascinamento_y) / g};
}

int lettura_x(int X) {
    const int g = passo_griglia;
    return g > 0 ? X / g + scostamento_x / g : 0;
}

int lettura_y(int Y) {
    static const int c[] = {8, 4, 2, 1, 0, 0};
    const int g = passo_griglia;
    const int z = livello_zoom >= 1 && livello_zoom <= 6 ? c[livello_zoom - 1] : 0;
    return g > 0 ? (Y - V) / g + scostamento_y / g - 1 - z : 0;
}

void muovi_foglio(std::uint8_t, int X, int Y) {
    const int g = passo_griglia;
    if (g <= 0) return;
    const MainWindowGeometry f = main_window_geometry();
    // 1. Something waits in the frame: the frame hangs under the pointer.
    if (posa_in_attesa()) {
        editor_services().set_cursor("mano");
        riquadro_selezione_x = X - riquadro_selezione_larghezza / 2;
        riquadro_selezione_y = Y - V;
        if (mostra_linee_trascinamento == 1) {
            const AngoloRiquadro angolo = angolo_riquadro_mostrato();
            guide(angolo.x, angolo.y);
        }
        return;
    }
    // 2. Read-out.
    if (giunzione_da_posare == 1) editor_services().set_cursor("mano");
    auto testo = [](int v) { return v == -1 ? std::string("0") : std::to_string(v); };
    imposta_pannello_stato(2, "      X = " + testo(lettura_x(X)));
    imposta_pannello_stato(3, "      Y = " + testo(lettura_y(Y)));
    if (simulazione_in_corso == 1) return;
    if (giunzione_da_posare == 1) {
        puntatore_giunzione_x = X;
        puntatore_giunzione_y = Y - V;
    }
    // 3. Rubber band or crosshair.
    if (selezione_a_riquadro == 1) {
        ridisegna_circuito();
        penna(colore_attivo, PenStyle::dash);
        const int ax = angolo_riquadro_x * g, ay = angolo_riquadro_y * g - V, bx = X, by = Y - V;
        Canvas& c = sheet_canvas();
        c.move_to(ax, ay);
        c.line_to(bx, ay);
        c.line_to(bx, by);
        c.line_to(ax, by);
        c.line_to(ax, ay);
        penna_a_riposo();
    } else if (comando_linea_attivo == 0 && !trascinamento_in_corso() && mostra_linee_cursore == 1) {
        ridisegna_circuito();
        const int h = f.tool_bar_visible ? f.tool_bar_height : 0;
        if (Y - V > h + 1) {
            penna(colore_testo);
            riga(X, 0, X, f.height);
            riga(0, Y - V, f.width, Y - V);
            penna_a_riposo();
        }
    }
    // 4. The line being drawn.
    penna_a_riposo();
    estremo_linea(X, Y);
    if (comando_linea_attivo == 0) ancora_linea_x = ancora_linea_y = punto_linea_x = punto_linea_y = 0;
    if (comando_linea_attivo == 1) {
        if (linea_iniziata == 1) {
            ridisegna_circuito();
            riga(ancora_linea_x - scostamento_x, ancora_linea_y - scostamento_y, punto_linea_x - scostamento_x,
                 punto_linea_y - scostamento_y);
            if (mostra_linee_nuova_linea == 1) {
                penna(colore_attivo);
                if (ancora_linea_y == punto_linea_y)
                    riga(punto_linea_x - scostamento_x, 0, punto_linea_x - scostamento_x, f.height);
                else
                    riga(0, punto_linea_y - scostamento_y, f.width, punto_linea_y - scostamento_y);
                penna_a_riposo();
            }
        }
        return;
    }
    // 5. A drag carries the frame.
    riscontro_trascinamento(X, Y);
}
