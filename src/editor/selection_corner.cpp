/*
 * Finds the smallest left edge and the smallest top edge among all selected elements. Each kind of
 * element is scanned from slot 1, and a slot adds a point only when it is selected and in use:
 * present, named, or a label that is not text-only. Minimi keeps the running minimum of those
 * points. Elements drawn above or left of their stored position add a shifted point, so the corner
 * covers what is drawn.
 */
#include "editor/selection_corner.h"

#include <algorithm>
#include <optional>

#include "sheet/globals.h"
#include "model/store.h"
#include "model/text_only_labels.h"

namespace {

// The first counted point sets both coordinates, so a selection lying entirely at positive
// coordinates is not pulled toward 0. With nothing counted, both stay 0.
struct Minimi {
    bool trovato = false;
    int x = 0, y = 0;
    void conta(int x0, int y0) {
        if (!trovato) {
            x = x0;
            y = y0;
            trovato = true;
            return;
        }
        x = std::min(x, x0);
        y = std::min(y, y0);
    }
};

// The scan stops at the bound or at the array's end, whichever comes first. Text-only labels are
// never counted.
template <typename A> void etichette(Minimi& m, const A& array, int limite) {
    for (int i = 1; i < limite && i < static_cast<int>(array.size()); ++i) {
        const labella& l = array[static_cast<size_t>(i)];
        if (l.get_presente() == 1 && l.get_selezionato() == 1 && !etichetta_solo_testo(l))
            m.conta(l.get_x(), l.get_y());
    }
}

// dy shifts only the counted top edge. Chiamate pass -2, so their corner is two units above their
// stored y.
template <typename A> void presenti(Minimi& m, const A& array, int limite, int dy = 0) {
    for (int i = 1; i < limite && i < static_cast<int>(array.size()); ++i) {
        const auto& e = array[static_cast<size_t>(i)];
        if (e.get_presente() == 1 && e.get_selezionato() == 1) m.conta(e.get_x(), e.get_y() + dy);
    }
}

// Returns nullopt when no case matches the orientation or form, and then the source adds nothing.
// prima is true only when no element before the sources has been counted. In that case a numbered
// pole uses the zoom-dependent box; otherwise it takes the lettered pole's corner.
std::optional<std::pair<int, int>> angolo_sorgente(const sorgente& s, bool prima) {
    const int x = s.get_x(), y = s.get_y();
    const std::string& o = s.get_orientamento();
    using P = std::pair<int, int>;
    if (s.get_polarita() == "aria") {
        if (o == "ori_nor") return P{x - 1, y};
        if (o == "ori_cap") return P{x - 1, y - 3};
        if (o == "ver_des") return P{x - 3, y - 1};
        if (o == "ver_sin") return P{x, y - 1};
        return std::nullopt;
    }
    if (s.get_forma() == "let" || (s.get_forma() == "num" && !prima)) {
        if (o == "sotto") return P{x - 1, y - 3};
        if (o == "destra") return P{x - 3, y};
        return std::nullopt;
    }
    if (s.get_forma() == "num") {
        // The numbered pole's box grows with the zoom level's lettering.
        static constexpr int sotto[6][2] = {{3, 9}, {2, 7}, {2, 6}, {2, 5}, {1, 4}, {1, 3}};
        static constexpr int destra[6] = {9, 8, 6, 5, 4, 3};
        // livello_zoom is clamped to 1..6 before indexing. At zoom 3, z is 2, so a "sotto" pole at
        // (20,30) gives (18,24). Zoom 0 reads row 0 and zoom 9 reads row 5.
        const int z = std::clamp(livello_zoom, 1, 6) - 1;
        if (o == "sotto") return P{x - sotto[z][0], y - sotto[z][1]};
        if (o == "destra") return P{x - destra[z], y};
    }
    return std::nullopt;
}

} // namespace

int angolo_selezione(const std::string& tag) {
    Minimi m;
    // Scaricatori count only when named, and by their auxiliary point rather than their x and y.
    for (int i = 1; i < max_scaricatori; ++i) {
        const scaricatore& s = scaricatori[static_cast<size_t>(i)];
        if (!s.get_nome().empty() && s.get_selezionato() == 1)
            m.conta(s.get_x_ausiliario(), s.get_y_ausiliario());
    }
    presenti(m, lampade, max_lampade);
    presenti(m, pulsanti, max_pulsanti);
    presenti(m, chiamate, max_chiamate, -2);
    presenti(m, programmi, max_programmi);
    etichette(m, etichette_logici, max_logici);
    etichette(m, etichette_nome_cilindro, max_cilindri);
    etichette(m, etichette_nome_valvola, max_valvole);
    etichette(m, etichette_nome_pulsanti, max_pulsanti);
    etichette(m, etichette_nome_lampade, max_lampade);
    etichette(m, etichette_indirizzo_pulsanti, max_pulsanti);
    etichette(m, etichette_indirizzo_lampade, max_lampade);
    etichette(m, etichette_primo_finecorsa, max_cilindri);
    etichette(m, etichette_primo_solenoide, max_valvole);
    etichette(m, etichette_secondo_finecorsa, max_cilindri);
    etichette(m, testi, max_testi);
    etichette(m, etichette_secondo_solenoide, max_valvole);
    // Wide actuators reach left when facing "sotto" and up otherwise. A "triplo" at (10,8) counts
    // (7,8) when facing "sotto" and (10,6) in any other orientation.
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<size_t>(i)];
        if (c.get_selezionato() != 1 || c.get_nome().empty()) continue;
        const std::string& t = c.get_tipo();
        const bool sotto = c.get_orientamento() == "sotto";
        if (t == "triplo" || t == "quadro")
            m.conta(sotto ? c.get_x() - 3 : c.get_x(), sotto ? c.get_y() : c.get_y() - 2);
        else if (t == "lampada" || t == "motore")
            m.conta(sotto ? c.get_x() - 2 : c.get_x(), sotto ? c.get_y() : c.get_y() - 2);
        else
            m.conta(c.get_x(), c.get_y());
    }
    for (int i = 1; i < max_valvole; ++i) {
        const valvola& v = valvole[static_cast<size_t>(i)];
        if (v.get_selezionato() == 1 && !v.get_nome().empty()) m.conta(v.get_x(), v.get_y());
    }
    for (int i = 1; i < max_logici; ++i) {
        const logico& l = logici[static_cast<size_t>(i)];
        if (l.get_selezionato() != 1 || l.get_presente() != 1) continue;
        if (l.get_tipo() == "sequenziatore") {
            // A sequencer facing "sop" or "sot" reaches one unit left; in any other orientation it
            // reaches one unit up.
            const bool orizzontale = l.get_orientamento() == "sop" || l.get_orientamento() == "sot";
            m.conta(orizzontale ? l.get_x() - 1 : l.get_x(), orizzontale ? l.get_y() : l.get_y() - 1);
        } else {
            m.conta(l.get_x(), l.get_y());
        }
    }
    for (int i = 1; i < max_sorgenti; ++i) {
        const sorgente& s = sorgenti[static_cast<size_t>(i)];
        if (s.get_selezionato() != 1 || s.get_presente() != 1) continue;
        // Sources are scanned after every kind above, so !m.trovato holds only while none of those
        // earlier kinds had a selected element.
        if (const auto a = angolo_sorgente(s, !m.trovato)) m.conta(a->first, a->second);
    }
    presenti(m, simboli, max_simboli);
    for (int i = 1; i < max_giunzioni; ++i) {
        const giunzione& g = giunzioni[static_cast<size_t>(i)];
        // A junction's corner is one unit up and one unit left of its point.
        if (g.get_selezionato() == 1 && g.get_presente() == 1) m.conta(g.get_x() - 1, g.get_y() - 1);
    }
    for (int i = 1; i < max_linee; ++i) {
        if (linee[static_cast<size_t>(i)].get_presente() != 1 ||
            linee[static_cast<size_t>(i)].get_selezionato() != 1)
            continue;
        const tracciato& t = tracciati[static_cast<size_t>(i)];
        // Every vertex of a selected line counts, read from tracciati at the same slot and capped
        // at max_vertici.
        const int n = std::min(t.get_numero_vertici(), max_vertici);
        for (int v = 1; v <= n; ++v)
            m.conta(t.get_x(v), t.get_y(v));
    }
    // Only one coordinate is returned, so getting both edges takes two full scans.
    return tag == "x" ? m.x : m.y;
}
