#include "editor/selection_box.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "drawing/drawing_state.h"
#include "drawing/drawn_extent.h"
#include "drawing/sheet_canvas.h"
#include "platform/canvas.h"
#include "editor/cylinder_placement.h"
#include "editor/editor_services.h"
#include "editor/logic_placement.h"
#include "editor/plc_placement.h"
#include "editor/selection.h"
#include "editor/selection_move.h"
#include "editor/symbol_placement.h"
#include "editor/text_placement.h"
#include "editor/valve_placement.h"
#include "editor/waiting_elements.h"
#include "document/import_renumber.h"
#include "drawing/grid_cut.h"
#include "drawing/labels.h"
#include "drawing/sources.h"
#include "model/store.h"
#include "model/text_only_labels.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

namespace {

using Est = std::optional<Estensione>;

Estensione e(int a, int b, int c, int d) {
    return {a, b, c, d};
}

// One rectangle, started by the first element that has an extent and widened by the others.
struct Rettangolo {
    bool avviato = false;
    Estensione r;

    // `inizio` starts the rectangle, `allarga` widens it.
    void aggiungi(const Est& inizio, const Est& allarga) {
        if (!avviato) {
            if (!inizio) return;
            r = *inizio;
            avviato = true;
            return;
        }
        if (!allarga) return;
        r.x_min = std::min(r.x_min, allarga->x_min);
        r.y_min = std::min(r.y_min, allarga->y_min);
        r.x_max = std::max(r.x_max, allarga->x_max);
        r.y_max = std::max(r.y_max, allarga->y_max);
    }
};

// The box; beside it the body, the same extents but for the kinds whose box does not lie where
// their body is drawn; and the rectangle the frame shows, what the sheet draws of each element, or
// its body where it draws nothing.
struct Costruttore {
    Rettangolo box, corpo, mostrato;
    // Every box given, in order: what the selection is made of, as far as a pass that draws
    // nothing can tell.
    std::uint64_t impronta = 1469598103934665603ull;

    void mescola(const Est& est) {
        if (!est) {
            impronta = (impronta ^ 1u) * 1099511628211ull;
            return;
        }
        const std::uint64_t a = static_cast<std::uint32_t>(est->x_min) |
                                std::uint64_t(static_cast<std::uint32_t>(est->y_min)) << 32;
        const std::uint64_t b = static_cast<std::uint32_t>(est->x_max) |
                                std::uint64_t(static_cast<std::uint32_t>(est->y_max)) << 32;
        impronta = ((impronta ^ a) * 1099511628211ull ^ b) * 1099511628211ull;
    }

    void aggiungi(const Est& est) { aggiungi(est, est); }
    void aggiungi(const Est& inizio, const Est& allarga, const Est& disegno = std::nullopt) {
        aggiungi(inizio, allarga, inizio, allarga, disegno);
    }
    void aggiungi(const Est& inizio, const Est& allarga, const Est& corpo_inizio, const Est& corpo_allarga,
                  const Est& disegno) {
        box.aggiungi(inizio, allarga);
        corpo.aggiungi(corpo_inizio, corpo_allarga);
        mescola(inizio);
        if (disegno)
            mostrato.aggiungi(disegno, disegno);
        else
            mostrato.aggiungi(corpo_inizio, corpo_allarga);
    }
};

// What the sheet draws of the element in `slot`, standing at (x, y), grid units: the grid lines
// at or round the pixels it paints. Not measured when only the box and the body are asked for.
Est disegnata(bool misura, Dipinto tipo, int slot, int x, int y) {
    const int g = passo_griglia;
    if (!misura || g <= 0) return std::nullopt;
    const std::optional<QRect> p = pixel_dipinti(tipo, slot);
    if (!p) return std::nullopt;
    auto giu = [g](int v) { return static_cast<int>(floor_div(v, g)); };
    auto su = [g](int v) { return static_cast<int>(ceil_div(v, g)); };
    return e(x + giu(p->left()), y + giu(p->top()), x + su(p->right()), y + su(p->bottom()));
}

bool uno_di(const std::string& s, std::initializer_list<const char*> l) {
    for (const char* v : l)
        if (s == v) return true;
    return false;
}

Est estensione_lampada(const lampada& l, Canvas& c) {
    const int x = l.get_x(), y = l.get_y();
    const std::string& t = l.get_tipo();
    if (t == "temporizzatore" || t == "contatore") {
        const CanvasFont prima = c.font;
        c.font.name = "Arial";
        c.font.size = 12;
        c.font.bold = true;
        c.font.colour = Qt::black;
        const int w = passo_griglia > 0 ? c.text_width(" " + l.get_nome() + " ") / passo_griglia + 2 : 2;
        c.font = prima;
        return e(x, y, x + w, y + 3);
    }
    if (t == "cablato") return e(x, y, x + 3, y + 3);
    if (t == "plc") return e(x, y, x + 2, y + 2);
    return std::nullopt;
}

Est estensione_pulsante(const pulsante& p) {
    const int x = p.get_x(), y = p.get_y();
    if (p.get_modo() == "mono") return e(x, y, x + 3, y + 3);
    if (p.get_modo() == "bista") return e(x, y, x + 4, y + 4);
    return std::nullopt;
}

Est estensione_simbolo(const simbolo& s) {
    if (s.get_famiglia() != "PN") return std::nullopt;
    const std::string& t = s.get_tipo();
    int w = 0, h = 0;
    bool gira = false;
    if (t == "pressost") w = 4, h = 6, gira = true;
    else if (t == "serbat") w = 10, h = 4, gira = true;
    else if (uno_di(t, {"motor", "compress"})) w = 4, h = 5;
    else if (uno_di(t, {"manom", "valv_sic", "valv_seq_1", "valv_seq_2", "valv_reg", "filtro", "con_man", "con_aut",
                        "fil_con_man", "fil_con_aut", "lubri", "essic", "raff", "risc", "ape_pil", "chiu_pil"}))
        w = 4, h = 4;
    else if (uno_di(t, {"stro_uni_reg", "stro_uni_no"})) w = 8, h = 5, gira = true;
    else if (t == "silenzio") w = 7, h = 2, gira = true;
    else if (t == "frml") w = 8, h = 4, gira = true;
    else if (t == "crox") w = 8, h = 8;
    else if (uno_di(t, {"stro_bid_reg", "stro_bid_no", "non_rit", "far_nc", "far_na"})) w = 8, h = 2, gira = true;
    else if (t == "sca_rap") w = 4, h = 8, gira = true;
    else return std::nullopt; // unknown kinds have no size of their own
    if (gira && s.get_orientamento() != "des" && s.get_orientamento() != "sin") std::swap(w, h);
    return e(s.get_x(), s.get_y(), s.get_x() + w, s.get_y() + h);
}

Est estensione_cilindro(const cilindro& c) {
    const int x = c.get_x(), y = c.get_y();
    const std::string& t = c.get_tipo();
    if (t == "triplo" || t == "quadro")
        return c.get_orientamento() == "sotto" ? e(x - 3, y, x + 3, y + 7) : e(x, y - 2, x + 7, y + 2);
    if (t == "lampada" || t == "motore") return regione == "Europa" ? e(x - 2, y, x + 2, y + 7) : e(x + 2, y - 2, x + 9, y + 2);
    if (uno_di(c.get_orientamento(), {"ori_des_vie_sopra", "ori_des_vie_sotto", "ori_sin_vie_sopra", "ori_sin_vie_sotto"}))
        return e(x, y, x + 12, y + 4);
    return e(x, y, x + 4, y + 12);
}

Est estensione_valvola(const valvola& v, bool inizio) {
    const int x = v.get_x(), y = v.get_y();
    const std::string& o = v.get_orientamento();
    if (v.get_numero_vie() == 10) {
        if (o == "sotto") return inizio ? e(x, y, x + 2, y + 7) : e(x, y, x + 1, y + 6);
        return inizio ? e(x, y, x + 7, y + 2) : e(x, y, x + 6, y + 1);
    }
    if (v.get_numero_posizioni() == 3) {
        if (o == "ori_nor") return e(x, y, x + 12, y + 4);
        if (o == "ori_cap") return e(x - 4, y, x + 8, y + 4);
        if (o == "ver_des") return e(x, y, x + 4, y + 12);
        if (o == "ver_sin") return e(x, y - 4, x + 4, y + 8);
        return std::nullopt;
    }
    if (o == "ori_nor" || o == "ori_cap") return e(x, y, x + 8, y + 4);
    return e(x, y, x + 4, y + 8);
}

Est estensione_logico(const logico& l, bool inizio) {
    const int x = l.get_x(), y = l.get_y(), f = l.get_famiglia();
    const std::string& t = l.get_tipo();
    const bool verticale = l.get_orientamento() == "sop" || l.get_orientamento() == "sot";
    const bool conta = t == "conta_su" || t == "conta_giu";
    if (uno_di(t, {"mem_2", "mem_1", "mem_1_ap", "mem_1_dp"})) return e(x, y, x + 8, y + 8);
    if (conta && f == 1) return verticale ? e(x, y, x + 6, y + 8) : e(x, y, x + 8, y + 6);
    if ((f == 2 || f == 4 || (f == 3 && conta)) && t != "sequenziatore") return e(x, y, x + 5, y + 9);
    if (f == 5 && t != "sequenziatore") return e(x, y, x + 5, y + 11);
    if (f == 3 && t == "conta_doppio") return e(x, y, x + 5, y + 23);
    if (uno_di(t, {"ritardo_ins", "ritardo_dis", "impulso"})) return verticale ? e(x, y, x + 6, y + 8) : e(x, y, x + 8, y + 6);
    if (t == "ritardo_ins_uno" || t == "ritardo_dis_uno") return e(x, y, x + 8, y + 6);
    if (t == "ritardo_doppio") return e(x, y, x + 18, y + 6);
    if (uno_di(t, {"ton", "tof", "rto"})) return e(x, y, x + 5, y + 9);
    if (t == "or_press" || t == "and_press") return verticale ? e(x, y, x + 8, y + 4) : e(x, y, x + 4, y + 8);
    if (t == "sequenziatore") {
        const int n = f, piu = inizio ? 1 : 2;
        return verticale ? e(x - 1, y, x + 4 * n + piu, y + 4) : e(x, y - 1, x + 4, y + 4 * n + piu);
    }
    return e(x, y, x + 4, y + 4);
}

Est estensione_sorgente(const sorgente& s, bool inizio) {
    const int x = s.get_x(), y = s.get_y();
    const std::string& o = s.get_orientamento();
    if (s.get_polarita() == "aria") {
        if (o == "ori_nor") return inizio ? e(x - 1, y, x + 1, y + 3) : e(x - 1, y, x + 2, y + 3);
        if (o == "ori_cap") return inizio ? e(x - 1, y - 3, x + 1, y) : e(x - 1, y - 3, x + 2, y);
        if (o == "ver_des") return e(x - 3, y - 1, x, y + 1);
        if (o == "ver_sin") return e(x, y - 1, x + 3, y + 1);
        return std::nullopt;
    }
    if (s.get_forma() == "let") {
        if (o == "sotto") return e(x - 1, y - 3, x + 1, y);
        if (o == "destra") return e(x - 3, y - 1, x, y + 1);
        return std::nullopt;
    }
    if (s.get_forma() == "num") {
        const int z = std::clamp(livello_zoom, 1, 6) - 1;
        static const Estensione sotto[] = {{-3, -9, 3, 0}, {-2, -7, 2, 0}, {-2, -6, 2, 0},
                                           {-2, -5, 2, 0}, {-1, -4, 1, 0}, {-1, -3, 1, 0}};
        static const Estensione destra[] = {{-9, -3, 0, 3}, {-8, -2, 0, 2}, {-6, -2, 0, 2},
                                            {-5, -2, 0, 2}, {-4, -2, 0, 0}, {-5, -1, -2, 1}};
        const Estensione* d = o == "sotto" ? &sotto[z] : o == "destra" ? &destra[z] : nullptr;
        if (!d) return std::nullopt;
        return e(x + d->x_min, y + d->y_min, x + d->x_max, y + d->y_max);
    }
    return std::nullopt;
}

// The body of the kinds whose box does not lie where their body is drawn.

// A lamp or motor of the actuator array is drawn as a coil in the American set, from its place to
// seven steps right: its box lies two steps further right.
Est corpo_cilindro(const cilindro& c) {
    const std::string& t = c.get_tipo();
    if ((t == "lampada" || t == "motore") && regione != "Europa") {
        const int x = c.get_x(), y = c.get_y();
        return e(x, y - 2, x + 7, y + 2);
    }
    return estensione_cilindro(c);
}

// A PLC block's pole is drawn by the block, as the corner it stands on. A numbered pole pointing
// right is drawn a step or so above and below its place at the two largest zoom levels too; its
// box there lies above it, or left of it. The body keeps the box's size, which a new pole's
// placement measures.
Est corpo_sorgente(const sorgente& s, bool inizio, const BlockPoles& poli_di_blocco, int slot) {
    if (poli_di_blocco.has(slot)) return e(s.get_x(), s.get_y(), s.get_x(), s.get_y());
    if (s.get_polarita() != "aria" && s.get_forma() == "num" && s.get_orientamento() == "destra" &&
        livello_zoom >= 5) {
        const int x = s.get_x(), y = s.get_y(), largo = livello_zoom == 5 ? 4 : 3;
        return e(x - largo, y - 1, x, y + 1);
    }
    return estensione_sorgente(s, inizio);
}

// A free text measured in the face it is written in, down to the last row of its cell: the box
// measures it in the canvas's face and cuts its last part step away.
Est corpo_testo(const labella& t, Canvas& c) {
    const int g = passo_griglia;
    if (g <= 0) return std::nullopt;
    const CanvasFont prima = c.font;
    c.font.bold = c.font.italic = c.font.underline = false;
    free_text_face(c, t);
    const int w = c.text_width(t.get_testo()) + g;
    const int ultima_riga = std::max(c.text_height(t.get_testo()) - 1, 0);
    c.font = prima;
    return e(t.get_x(), t.get_y(), t.get_x() + w / g, t.get_y() + (ultima_riga + g - 1) / g);
}

// A label's extent from the text it shows.
Est estensione_etichetta(const labella& l, const std::string& testo, Canvas& c) {
    const int g = passo_griglia;
    if (g <= 0) return std::nullopt;
    const int w = c.text_width(testo) + g;
    const int h = c.text_height(testo) + (livello_zoom == 5 || livello_zoom == 6 ? g : 0);
    return e(l.get_x(), l.get_y(), l.get_x() + w / g, l.get_y() + h / g);
}

template <typename A> const auto& at(const A& a, int s) {
    return a[static_cast<size_t>(s)];
}

template <typename Testo>
void etichette(Costruttore& b, const auto& array, int limite, Canvas& c, Testo testo) {
    for (int s = 1; s < limite; ++s) {
        const labella& l = at(array, s);
        if (l.get_presente() != 1 || l.get_selezionato() != 1 || etichetta_solo_testo(l)) continue;
        b.aggiungi(estensione_etichetta(l, testo(s), c));
    }
}

template <typename A, typename F> void scorri(const A& a, int limite, F f) {
    for (int s = 1; s < limite && s < static_cast<int>(a.size()); ++s) {
        const auto& r = at(a, s);
        if (r.get_selezionato() == 1) f(r, s);
    }
}

bool nominato(const auto& r) {
    return !r.get_nome().empty();
}

} // namespace

Estensione riquadro_mostrato;

bool nuovo_elemento_in_attesa() {
    const auto& flags = attese_nuovi_elementi();
    return std::any_of(flags.begin(), flags.end(), [](const u8* f) { return *f == 1; });
}

bool posa_in_attesa() {
    return nuovo_elemento_in_attesa() || modo_taglia == 1 || modo_copia == 1 || modo_importa == 1;
}

namespace {

struct Misure {
    Estensione box, corpo, mostrato;
    std::uint64_t impronta = 0;
};

// What the sheet draws of the selection takes a pass that draws each element selected: tens of
// milliseconds for a full sheet. Whatever waits in the frame asks for it at every move of the
// pointer, and it stands still meanwhile: while something waits, it is kept with what the pass
// that draws nothing sees of the selection (every element's box), the zoom level and the symbol
// settings, and drawn again when one of them changes. Every wait starts with the frame laid round
// the selection (calcola_e_mostra_riquadro), which draws it anew.
struct MostrataConservata {
    bool valida = false;
    std::uint64_t impronta = 0;
    int livello = 0;
    std::string simboli;
    Estensione mostrato;
};
MostrataConservata conservata;

// The settings the symbols are drawn by.
std::string impostazioni_simboli() {
    return regione + '|' + etichettatura_contatti + '|' + numerazione_morsetti + '|' + etichette_riquadrate + '|' +
           norma_porte + '|' + std::to_string(simbolo_cilindro_iso);
}

void conserva(const Misure& m) {
    conservata = {true, m.impronta, livello_zoom, impostazioni_simboli(), m.mostrato};
}

// The box round the selection, its body and the rectangle the frame shows round it, what the sheet
// draws of it unless `disegno` is false (the body then); nothing when nothing selected has an
// extent.
std::optional<Misure> misura_selezione(bool disegno = true) {
    Canvas& c = sheet_canvas();
    Costruttore b;
    auto disegnato = [disegno](Dipinto tipo, int slot, const auto& r) {
        return disegnata(disegno, tipo, slot, r.get_x(), r.get_y());
    };
    scorri(lampade, max_lampade, [&](const lampada& l, int s) {
        if (l.get_presente() != 1) return;
        const Est box = estensione_lampada(l, c);
        b.aggiungi(box, box, disegnato(Dipinto::lampada, s, l));
    });
    scorri(pulsanti, max_pulsanti, [&](const pulsante& p, int s) {
        if (p.get_presente() != 1) return;
        const Est box = estensione_pulsante(p);
        b.aggiungi(box, box, disegnato(Dipinto::pulsante, s, p));
    });
    scorri(chiamate, max_chiamate, [&](const chiamata& k, int s) {
        if (k.get_presente() != 1) return;
        const int x = k.get_x(), y = k.get_y();
        b.aggiungi(e(x, y - 2, x + 14, y + 2), e(x, y - 1, x + 14, y + 2),
                   disegnato(Dipinto::chiamata, s, k));
    });
    scorri(programmi, max_programmi, [&](const programma& p, int s) {
        if (p.get_presente() != 1) return;
        const int x = p.get_x(), y = p.get_y();
        // A block is drawn from its place down; its box stands five steps above it.
        const int w = 7 * p.get_larghezza();
        const Est box = e(x, y - 5, x + w, y), corpo = e(x, y, x + w, y + 5);
        b.aggiungi(box, box, corpo, corpo, disegnato(Dipinto::programma, s, p));
    });
    scorri(simboli, max_simboli, [&](const simbolo& k, int s) {
        if (k.get_presente() != 1) return;
        const Est box = estensione_simbolo(k);
        b.aggiungi(box, box, disegnato(Dipinto::simbolo, s, k));
    });

    // Free texts at their own size; the labels in the canvas's own font.
    const int dimensione = c.font.size;
    for (int s = 1; s < max_testi; ++s) {
        const labella& t = at(testi, s);
        if (t.get_presente() != 1 || t.get_selezionato() != 1) continue;
        const Est disegno = disegnato(Dipinto::testo, s, t);
        c.font.size = t.get_dimensione();
        const Est box = estensione_etichetta(t, t.get_testo(), c), corpo = corpo_testo(t, c);
        b.aggiungi(box, box, corpo, corpo, disegno);
    }
    c.font.size = dimensione;
    etichette(b, etichette_logici, max_logici, c, [](int s) { return at(logici, s).get_nome(); });
    etichette(b, etichette_nome_cilindro, max_cilindri, c, [](int s) {
        const cilindro& k = at(cilindri, s);
        return k.get_tipo() == "triplo" && k.get_nome_sensore_1() == "1" ? k.get_nome_sensore_3() : k.get_nome();
    });
    etichette(b, etichette_indirizzo_pulsanti, max_pulsanti, c, [](int s) { return at(pulsanti, s).get_indirizzo(); });
    etichette(b, etichette_nome_pulsanti, max_pulsanti, c, [](int s) { return at(pulsanti, s).get_nome(); });
    etichette(b, etichette_indirizzo_lampade, max_lampade, c, [](int s) { return at(lampade, s).get_indirizzo(); });
    etichette(b, etichette_nome_lampade, max_lampade, c, [](int s) { return at(lampade, s).get_nome(); });
    etichette(b, etichette_nome_valvola, max_valvole, c, [](int s) {
        const valvola& v = at(valvole, s);
        return v.get_numero_vie() == 10 && v.get_numero_posizioni() == 1 ? at(etichette_secondo_solenoide, s).get_testo()
                                                                          : v.get_nome();
    });
    etichette(b, etichette_primo_finecorsa, max_cilindri, c, [](int s) {
        const cilindro& k = at(cilindri, s);
        const std::string& p = k.get_primo_finecorsa();
        if (k.get_tipo() == "triplo" && (p == "timer_off" || p == "timer_on" || p == "timer_impulso"))
            return std::to_string(k.get_tempo_timer() - k.get_conteggio_timer());
        return p;
    });
    etichette(b, etichette_primo_solenoide, max_valvole, c, [](int s) { return at(etichette_primo_solenoide, s).get_testo(); });
    etichette(b, etichette_secondo_finecorsa, max_cilindri, c, [](int s) { return at(cilindri, s).get_secondo_finecorsa(); });
    etichette(b, etichette_secondo_solenoide, max_valvole, c, [](int s) { return at(etichette_secondo_solenoide, s).get_testo(); });

    scorri(cilindri, max_cilindri, [&](const cilindro& k, int s) {
        if (!nominato(k)) return;
        const Est box = estensione_cilindro(k), corpo = corpo_cilindro(k);
        b.aggiungi(box, box, corpo, corpo, disegnato(Dipinto::cilindro, s, k));
    });
    scorri(valvole, max_valvole, [&](const valvola& v, int s) {
        if (nominato(v))
            b.aggiungi(estensione_valvola(v, true), estensione_valvola(v, false),
                       disegnato(Dipinto::valvola, s, v));
    });
    scorri(motori, max_motori, [&](const motore& m, int) {
        if (m.get_presente() != 1) return;
        const int p = m.get_larghezza(), q = m.get_altezza();
        b.aggiungi(e(p, q, p + 6, q + 8));
    });
    scorri(logici, max_logici, [&](const logico& l, int s) {
        if (l.get_presente() == 1)
            b.aggiungi(estensione_logico(l, true), estensione_logico(l, false),
                       disegnato(Dipinto::logico, s, l));
    });
    const BlockPoles poli_di_blocco;
    for (int i = 1; i < max_sorgenti; ++i) {
        const sorgente& s = at(sorgenti, i);
        if (s.get_selezionato() != 1 || s.get_presente() != 1) continue;
        b.aggiungi(estensione_sorgente(s, true), estensione_sorgente(s, false),
                   corpo_sorgente(s, true, poli_di_blocco, i), corpo_sorgente(s, false, poli_di_blocco, i),
                   disegnato(Dipinto::sorgente, i, s));
    }
    scorri(giunzioni, max_giunzioni, [&](const giunzione& g, int s) {
        if (g.get_presente() != 1) return;
        const int x = g.get_x(), y = g.get_y();
        b.aggiungi(e(x - 1, y - 1, x, y), e(x - 1, y - 1, x + 1, y + 1), disegnato(Dipinto::giunzione, s, g));
    });
    for (int s = 1; s < max_linee; ++s) {
        if (linee[s].get_presente() != 1 || linee[s].get_selezionato() != 1) continue;
        const tracciato& t = tracciati[s];
        for (int i = 1; i <= std::min(t.get_numero_vertici(), max_vertici); ++i)
            b.aggiungi(e(t.get_x(i), t.get_y(i), t.get_x(i), t.get_y(i)));
    }
    if (!b.box.avviato) return std::nullopt;
    return Misure{b.box.r, b.corpo.r, b.mostrato.r, b.impronta};
}

// Stores the box, and with `mostrato` the rectangle the frame shows.
bool calcola(bool mostrato) {
    const std::optional<Misure> m = misura_selezione(mostrato);
    if (!m) return false;
    riquadro_x_min = m->box.x_min;
    riquadro_y_min = m->box.y_min;
    riquadro_x_max = m->box.x_max;
    riquadro_y_max = m->box.y_max;
    if (mostrato) {
        riquadro_mostrato = m->mostrato;
        conserva(*m);
    }
    return true;
}

} // namespace

bool calcola_riquadro_selezione() {
    return calcola(true);
}

bool calcola_box_selezione() {
    return calcola(false);
}

std::optional<Estensione> selezione_come_mostrata() {
    const MostrataConservata& c = conservata;
    if (posa_in_attesa() && c.valida && c.livello == livello_zoom && c.simboli == impostazioni_simboli()) {
        const std::optional<Misure> corpo = misura_selezione(false);
        if (!corpo) return std::nullopt;
        if (c.impronta == corpo->impronta) return c.mostrato;
    }
    const std::optional<Misure> m = misura_selezione();
    if (!m) return std::nullopt;
    conserva(*m);
    return m->mostrato;
}

std::optional<Estensione> corpo_della_selezione() {
    const std::optional<Misure> m = misura_selezione(false);
    if (!m) return std::nullopt;
    return m->corpo;
}

Riquadro riquadro_del_corpo(const Riquadro& r) {
    const int g = passo_griglia;
    const std::optional<Estensione> c = corpo_della_selezione();
    if (!c || g <= 0) return r;
    const int w = (c->x_max - c->x_min) * g + 1, h = (c->y_max - c->y_min) * g + 1;
    return {r.x + r.larghezza / 2 - w / 2, r.y, w, h};
}

void calcola_e_mostra_riquadro() {
    const int g = passo_griglia;
    // Round the selection where the sheet shows it.
    if (calcola_riquadro_selezione() && g > 0) {
        const Estensione& m = riquadro_mostrato;
        riquadro_selezione_x = m.x_min * g - scostamento_x;
        riquadro_selezione_y = m.y_min * g - scostamento_y;
        riquadro_selezione_larghezza = (m.x_max - m.x_min) * g + 1;
        riquadro_selezione_altezza = (m.y_max - m.y_min) * g + 1;
    }
    if (posa_in_attesa()) {
        const MainWindowGeometry f = main_window_geometry();
        riquadro_selezione_x = f.width / 2 - riquadro_selezione_larghezza / 2;
        riquadro_selezione_y = f.height / 2 - riquadro_selezione_altezza / 2;
    }
    riquadro_selezione_visibile = 1;
    editor_services().set_cursor("mano");
}

int griglia_sotto(int pixel, int scostamento) {
    const int g = passo_griglia;
    if (g <= 0) return 0;
    return static_cast<int>(floor_div(pixel + scostamento, g));
}

std::pair<int, int> passi_fino_al_riquadro(const Estensione& mostrata) {
    return {griglia_sotto(riquadro_selezione_x, scostamento_x) - mostrata.x_min,
            griglia_sotto(riquadro_selezione_y, scostamento_y) - mostrata.y_min};
}

std::pair<int, int> passi_fino_al_riquadro() {
    // Measured on the selection as it lies now, whatever has moved it since the frame came up.
    calcola_riquadro_selezione();
    return passi_fino_al_riquadro(riquadro_mostrato);
}

std::optional<std::pair<int, int>> angolo_della_selezione_posata() {
    const int g = passo_griglia;
    if (g <= 0) return std::nullopt;
    // Without the snap the drop puts the selection's shown corner on the grid line under the
    // frame's corner, whatever the selection: nothing need be measured at each move.
    if (modo_snap != 1 && modo_snap_comandi != 1) {
        const int x = griglia_sotto(riquadro_selezione_x, scostamento_x);
        const int y = griglia_sotto(riquadro_selezione_y, scostamento_y);
        return std::pair(x * g - scostamento_x, y * g - scostamento_y);
    }
    const std::optional<Estensione> m = selezione_come_mostrata();
    if (!m) return std::nullopt;
    // The steps the drop takes, as the move takes them (the snap may carry them on).
    const auto [passi_x, passi_y] = passi_fino_al_riquadro(*m);
    const auto [dx, dy] = passi_della_mossa(passi_x, passi_y);
    return std::pair((m->x_min + dx) * g - scostamento_x, (m->y_min + dy) * g - scostamento_y);
}
