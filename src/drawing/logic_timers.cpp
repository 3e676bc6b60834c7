// Timers: PLC timers (a labelled box), timer modules (two inputs, four orientations, a pictogram
// of the timing function) and time-delay valves (one input: valve, throttle, check valve and air
// reservoir). The running time shown for the on-delay kinds is filtered so it never steps back.
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "drawing/element_painters.h"
#include "drawing/logic_figures.h"
#include "drawing/logic_strokes.h"
#include "drawing/sheet_canvas.h"
#include "drawing/tag.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

// One entry per slot of `logici`: every timer, whatever its slot, has its own.
std::array<int, max_logici> ultimo_tempo_mostrato{};
std::array<std::string, max_logici> ultimo_testo_mostrato;
// What the last update made of each timer's running time.
std::array<std::string, max_logici> tempo_aggiornato;

// A fraction of grid steps, truncated toward zero as the figures want it.
int f(double passi) {
    return static_cast<int>(passi * passo_griglia);
}

bool verticale(const std::string& o) {
    return tag_is(o, "sop") || tag_is(o, "sot");
}

bool e_timer_plc(const std::string& t) {
    return t.size() == 3 && (tag_is(t, "ton") || tag_is(t, "tof") || tag_is(t, "rto"));
}
bool e_modulo(const std::string& t) {
    return tag_is(t, "impulso") || tag_is(t, "ritardo_ins") || tag_is(t, "ritardo_dis");
}
bool e_valvola_ritardo(const std::string& t) {
    return tag_is(t, "ritardo_ins_uno") || tag_is(t, "ritardo_dis_uno") || tag_is(t, "ritardo_doppio");
}
// The kinds whose shown running time is filtered.
bool tempo_filtrato(const std::string& t) {
    // By length first: every record's kind is asked after each pass.
    switch (t.size()) {
    case 3:
        return e_timer_plc(t);
    case 11:
        return tag_is(t, "ritardo_ins");
    case 15:
        return tag_is(t, "ritardo_ins_uno");
    default:
        return false;
    }
}

// The filter of the running time shown by timer l in slot i (one of the filtered kinds): the text
// comes in as the time is and leaves as it is to be shown.
void filtra(std::string& testo, const logico& l, int i) {
    int& n = ultimo_tempo_mostrato[static_cast<size_t>(i)];
    std::string& ultimo = ultimo_testo_mostrato[static_cast<size_t>(i)];
    const int vecchio = n;
    auto numero = [](std::string_view s) {
        // Shown times are small; anything that is not a plain number of nine digits at most counts
        // as 0.
        if (s.empty() || s.size() > 9) return 0;
        int v = 0;
        for (const char ch : s) {
            if (ch < '0' || ch > '9') return 0;
            v = 10 * v + (ch - '0');
        }
        return v;
    };
    if (l.get_uscita() == 1) {
        n = 0;
        ultimo.assign(1, '0');
    } else {
        // Around the step from two digits to one the shown text may lag a little: keep the
        // higher text just remembered.
        using namespace std::string_view_literals;
        static constexpr std::array<std::pair<std::string_view, std::array<std::string_view, 4>>, 6> vicini{{
            {"9"sv, {"10"sv, "11"sv, "12"sv, "13"sv}},
            {"10"sv, {"11"sv, "12"sv, "13"sv, ""sv}},
            {"11"sv, {"12"sv, "13"sv, ""sv, ""sv}},
            {"12"sv, {"13"sv, "14"sv, ""sv, ""sv}},
            {"13"sv, {"14"sv, "15"sv, ""sv, ""sv}},
            {"14"sv, {"15"sv, "16"sv, ""sv, ""sv}},
        }};
        bool vicino = false;
        // Only a text of one or two characters starting with 9 or 1 can be one of them. Past the
        // first match the rest of the walk changes nothing: a text taken from the remembered one
        // meets its own entry further on, and the remembered text, the same, is not above it.
        if (testo.size() <= 2 && (testo[0] == '9' || testo[0] == '1')) {
            for (const auto& [da, sopra] : vicini) {
                if (testo != da) continue;
                vicino = true;
                bool trovato = false;
                for (const std::string_view s : sopra)
                    if (!s.empty() && ultimo == s) trovato = true;
                if (trovato)
                    testo = ultimo;
                else
                    ultimo = testo;
                break;
            }
        }
        if (!vicino && numero(testo) < n) testo = std::to_string(n);
        n = numero(testo);
        if (l.get_ritardo_residuo() == 0) {
            const int trovato = n;
            n = 0;
            ultimo.assign(1, '0');
            if (l.get_ritardo_impostato() > vecchio + 2) {
                testo = std::to_string(vecchio);
                n = trovato;
                ultimo = testo;
            }
        }
    }
    if (l.get_conteggio_attivo() == 0) {
        testo.assign(1, '0');
        n = 0;
    }
}

void timer_plc(Canvas& c, const logico& l, int x0, int y0, bool contorni) {
    const int p = passo_griglia;
    if (contorni) {
        Contorni t;
        chain(t, {{x0, y0}, {x0 + 5 * p, y0}, {x0 + 5 * p, y0 + 9 * p}, {x0, y0 + 9 * p}, {x0, y0}});
        seg(t, x0, y0 + p, x0 - p - 1, y0 + p);
        seg(t, x0, y0 + 8 * p, x0 - p - 1, y0 + 8 * p);
        seg(t, x0 + 5 * p, y0 + p, x0 + 6 * p + 1, y0 + p);
        t.draw(c);
    }
    const int z = zoom_index();
    if (z < 0) return;
    static constexpr std::array<int, 6> dimensioni{5, 8, 12, 14, 18, 24};
    static constexpr std::array<int, 6> dx{0, 1, 0, 0, 4, 6};
    static constexpr std::array<std::array<int, 6>, 3> dy{{
        {-2, -2, -1, 0, 0, 0},
        {-3, -4, -1, 0, 0, 0},
        {-1, -2, -1, 0, 0, 0},
    }};
    const TestiElemento testi(c, l.get_selezionato() == 1);
    c.font.name = z == 0 ? "Small Fonts" : "Arial";
    c.font.size = dimensioni[static_cast<size_t>(z)];
    const size_t k = static_cast<size_t>(z);
    const int x = x0 + p / 2 + dx[k];
    const std::string& t = l.get_tipo();
    c.text_out(x, y0 + p + dy[0][k], tag_is(t, "ton") ? "TON" : tag_is(t, "tof") ? "TOF" : "RTO");
    c.text_out(x, y0 + 4 * p + dy[1][k], std::to_string(l.get_ritardo_impostato()));
    c.text_out(x, y0 + 6 * p + dy[2][k], std::to_string(l.get_ritardo_residuo()));
}

// Where the running time of a timer module stands, by zoom level: lying ("des", "sin") or not.
std::array<int, 2> posto_tempo(bool di_lato) {
    const int p = passo_griglia;
    switch (livello_zoom) {
    case 1:
        return di_lato ? std::array{4 * p + 2, 3 * p - 2} : std::array{3 * p - 1, 4 * p};
    case 2:
        return di_lato ? std::array{4 * p + 5, 3 * p - 2} : std::array{2 * p + 4, 5 * p - 2};
    case 3:
        return di_lato ? std::array{5 * p, 3 * p - 1} : std::array{3 * p - 2, 5 * p - 1};
    case 4:
        return di_lato ? std::array{5 * p, 3 * p} : std::array{3 * p - 2, 5 * p};
    case 5:
        return di_lato ? std::array{5 * p + 4, 3 * p} : std::array{3 * p + 4, 5 * p};
    default:
        return di_lato ? std::array{5 * p + 6, 3 * p} : std::array{3 * p + 6, 5 * p};
    }
}

// The adjustment arrow's strokes. The arrow needs no drawing function of its own: each timer
// figure adds it to its strokes and draws them in one go.
template <size_t N> void freccia_regolazione(StrokeList<N>& tratti, int x, int y) {
    const int p = passo_griglia, e = p / 2;
    const int d = livello_zoom <= 2 ? 0 : livello_zoom <= 4 ? 1 : 2;
    chain(tratti, {{x + p, y + 3 * p + e}, {x + 4 * p, y + 2 * p + e}, {x + 4 * p - e - 1, y + 2 * p + e}});
    seg(tratti, x + 4 * p, y + 2 * p + e, x + 4 * p - e + 1, y + 2 * p + 2 * e - d);
}

// All of a module's outlines go to the canvas as one list of strokes.
void modulo_contorni(Canvas& c, const logico& l, int x0, int y0) {
    const int p = passo_griglia, m = modulo_griglia, h = p / 2;
    const std::string& o = l.get_orientamento();
    const std::string& t = l.get_tipo();
    Contorni tratti;
    auto s_ = [&](int a, int b, int x, int y) { seg(tratti, x0 + a, y0 + b, x0 + x, y0 + y); };
    if (verticale(o))
        chain(tratti, {{x0, y0}, {x0 + 6 * p, y0}, {x0 + 6 * p, y0 + 2 * m}, {x0, y0 + 2 * m}, {x0, y0}});
    else
        chain(tratti, {{x0, y0}, {x0 + 2 * m, y0}, {x0 + 2 * m, y0 + 6 * p}, {x0, y0 + 6 * p}, {x0, y0}});
    const int l2 = 2 * p + 1;
    if (tag_is(o, "sop")) {
        s_(p, 0, p, -l2);
        s_(p, 2 * m, p, 2 * m + l2);
        s_(5 * p, 2 * m, 5 * p, 2 * m + l2);
    } else if (tag_is(o, "sot")) {
        s_(p, 0, p, -l2);
        s_(5 * p, 0, 5 * p, -l2);
        s_(5 * p, 2 * m, 5 * p, 2 * m + l2);
    } else if (tag_is(o, "des")) {
        s_(0, p, -l2, p);
        s_(0, 5 * p, -l2, 5 * p);
        s_(2 * m, p, 2 * m + l2, p);
    } else if (tag_is(o, "sin")) {
        s_(0, 5 * p, -l2, 5 * p);
        s_(2 * m, p, 2 * m + l2, p);
        s_(2 * m, 5 * p, 2 * m + l2, 5 * p);
    } else {
        s_(0, 5 * p, -l2, 5 * p);
        s_(2 * m, p, 2 * m + l2, p);
    }
    const int s = verticale(o) ? h : 0;
    if (tag_is(t, "impulso") || tag_is(t, "ritardo_dis")) {
        chain(tratti, {{x0 + p + s, y0 + 4 * p},
                       {x0 + 2 * p + s, y0 + 4 * p},
                       {x0 + 2 * p + s, y0 + 2 * p},
                       {x0 + 3 * p + s, y0 + 2 * p},
                       {x0 + 3 * p + s, y0 + 4 * p}});
        if (tag_is(t, "impulso")) tratti.line_to({x0 + 4 * p + s, y0 + 4 * p});
        freccia_regolazione(tratti, x0 + s, y0);
    } else if (verticale(o)) {
        s_(p, 3 * p, 5 * p, 3 * p);
        freccia_regolazione(tratti, x0 + h, y0);
        s_(p, 3 * p - h, p, 3 * p + h);
        s_(5 * p, 3 * p - h, 5 * p, 3 * p + h);
    } else {
        s_(p, 2 * p, 5 * p, 2 * p);
        freccia_regolazione(tratti, x0 + h, y0 - p);
        s_(p, 2 * p - h, p, 2 * p + h);
        s_(5 * p, 2 * p - h, 5 * p, 2 * p + h);
    }
    tratti.draw(c);
}

void modulo(Canvas& c, const logico& l, int x0, int y0, int i, bool contorni) {
    if (contorni) modulo_contorni(c, l, x0, y0);
    const std::string& o = l.get_orientamento();
    const int z = zoom_index();
    if (z < 0) return;
    static constexpr std::array<int, 6> dimensioni{6, 8, 12, 14, 18, 24};
    const TestiElemento testi(c, l.get_selezionato() == 1);
    c.font.name = "Arial";
    if (z != 1 || verticale(o)) c.font.size = dimensioni[static_cast<size_t>(z)];
    const auto [dx, dy] = posto_tempo(tag_is(o, "des") || tag_is(o, "sin"));
    c.text_out(x0 + dx, y0 + dy, tempo_mostrato(l, i));
}

// The throttle on the flow line, with its adjustment arrow, shifted right by d.
void strozzatura(Canvas& c, int x0, int y0, int d) {
    const int x = x0 + d;
    c.arc(x + f(2.5) - 2, y0 + f(1.5) + 2, x + f(5.5) + 2, y0 - f(1.5) - 2, x + f(2.5) + 1, y0 + f(2), x + f(5.5),
          y0 + f(2));
    c.arc(x + f(2.5) - 2, y0 + f(2.5) - 2, x + f(5.5) + 2, y0 + f(5.5) + 2, x + f(5.5), y0 + f(2), x + f(2.5) + 1,
          y0 + f(2));
    const int ax = x + f(4.5), ay = y0 + f(0.5);
    StrokeList<6> t;
    seg(t, ax, ay, x + f(3.5), y0 + f(3));
    seg(t, ax, ay, x + f(4), y0 + f(1));
    seg(t, ax, ay, x + f(4.5), y0 + f(1) + 1);
    t.draw(c);
}

// The check valve in the bypass: its seat open to the left (first valve of an on delay) or to
// the right.
void ritegno(Canvas& c, int x0, int y0, int d, bool a_sinistra) {
    const int p = passo_griglia, x = x0 + d;
    StrokeList<12> t;
    if (a_sinistra) {
        chain(t, {{x + p, y0 + 2 * p}, {x + p, y0 + 4 * p}, {x + 4 * p, y0 + 4 * p}});
        chain(t, {{x + 7 * p, y0 + 2 * p},
                  {x + 7 * p, y0 + 4 * p},
                  {x + 5 * p, y0 + 4 * p},
                  {x + 4 * p, y0 + 3 * p}});
        seg(t, x + 5 * p, y0 + 4 * p, x + 4 * p, y0 + 5 * p);
    } else {
        chain(t,
              {{x + p, y0 + 2 * p}, {x + p, y0 + 4 * p}, {x + 3 * p, y0 + 4 * p}, {x + 4 * p, y0 + 3 * p}});
        chain(t, {{x + 7 * p, y0 + 2 * p}, {x + 7 * p, y0 + 4 * p}, {x + 4 * p, y0 + 4 * p}});
        seg(t, x + 3 * p, y0 + 4 * p, x + 4 * p, y0 + 5 * p);
    }
    t.draw(c);
}

// The ball of the check valve: x1 before the per-level corrections, then the box.
void sfera(Canvas& c, int x0, int y0, double x1) {
    const double p = passo_griglia, h = passo_griglia / 2;
    double y1 = 3 * p + h, x2 = x1 + p + h, y2 = y1 + p + h;
    switch (livello_zoom) {
    case 3:
        y1 -= 2;
        y2 -= 1;
        x2 += 1;
        break;
    case 4:
    case 5:
        y1 -= 2;
        y2 -= 2;
        break;
    case 6:
        x1 -= 1;
        x2 -= 2;
        y1 -= 4;
        y2 -= 4;
        break;
    default:
        break;
    }
    c.ellipse(x0 + static_cast<int>(x1), y0 + static_cast<int>(y1), x0 + static_cast<int>(x2), y0 + static_cast<int>(y2));
}

void valvola_ritardo_contorni(Canvas& c, const logico& l, int x0, int y0) {
    const int p = passo_griglia, m = modulo_griglia;
    const std::string& t = l.get_tipo();
    const bool doppio = tag_is(t, "ritardo_doppio");
    const int d = doppio ? 10 * p : 0;
    const int z = livello_zoom == 1 ? 2 : 0;
    // The bodies, the flow line and the reservoir's straight sides as one list of strokes.
    Contorni tratti;
    chain(tratti, {{x0, y0}, {x0 + 2 * m, y0}, {x0 + 2 * m, y0 + f(5.5)}, {x0, y0 + f(5.5)}, {x0, y0}});
    seg(tratti, x0 - 2 * p, y0 + 2 * p, x0 + 3 * m + 1, y0 + 2 * p);
    if (doppio) {
        chain(tratti, {{x0 + 10 * p, y0},
                       {x0 + 18 * p, y0},
                       {x0 + 18 * p, y0 + f(5.5)},
                       {x0 + 10 * p, y0 + f(5.5)},
                       {x0 + 10 * p, y0}});
        seg(tratti, x0 + 8 * p - 1, y0 + 2 * p, x0 + 22 * p + 1, y0 + 2 * p);
        chain(tratti,
              {{x0 + 20 * p, y0 + 2 * p}, {x0 + 20 * p, y0 - f(3.5)}, {x0 + 18 * p - 1, y0 - f(3.5)}});
    } else {
        chain(tratti, {{x0 + 10 * p, y0 + 2 * p}, {x0 + 10 * p, y0 - f(3.5)}, {x0 + 2 * m - 1, y0 - f(3.5)}});
    }
    // The reservoir.
    const int x = x0 + d;
    seg(tratti, x + f(1.5), y0 - 2 * p + z, x + f(6.5) + 1, y0 - 2 * p + z);
    seg(tratti, x + f(1.5), y0 - 5 * p - z, x + f(6.5), y0 - 5 * p - z);
    tratti.draw(c);
    c.arc(x - z, y0 - 2 * p + z, x + 3 * p, y0 - 5 * p - z, x + f(1.5), y0 - 5 * p, x + f(1.5) + 1, y0 - 2 * p);
    c.arc(x + 5 * p, y0 - 2 * p + z, x + 8 * p, y0 - 5 * p - z, x + f(6.5) + 1, y0 - 2 * p, x + f(6.5), y0 - 5 * p);
    strozzatura(c, x0, y0, 0);
    if (doppio) strozzatura(c, x0, y0, d);
    ritegno(c, x0, y0, 0, !tag_is(t, "ritardo_dis_uno"));
    if (doppio) ritegno(c, x0, y0, d, false);
    static constexpr std::array<int, 6> b{2, 3, 0, 1, 2, 3};
    const int zi = zoom_index();
    const double h = p / 2;
    const double x1 =
        p + h + 1.5 * p + (tag_is(t, "ritardo_dis_uno") ? p - h : (zi >= 0 ? b[static_cast<size_t>(zi)] : 0));
    sfera(c, x0, y0, x1);
    if (doppio) sfera(c, x0, y0, x1 + (p - h) + (livello_zoom <= 2 ? -2 : 0) + d);
}

void valvola_ritardo(Canvas& c, const logico& l, int x0, int y0, int i, bool contorni) {
    if (contorni) valvola_ritardo_contorni(c, l, x0, y0);
    const int p = passo_griglia;
    const bool doppio = tag_is(l.get_tipo(), "ritardo_doppio");
    const int zi = zoom_index();
    if (zi < 0) return;
    static constexpr std::array<int, 6> dimensioni{6, 6, 12, 14, 18, 24};
    const TestiElemento testi(c, l.get_selezionato() == 1);
    c.font.name = "Arial";
    c.font.size = dimensioni[static_cast<size_t>(zi)];
    const std::string primo = tempo_mostrato(l, i);
    const bool una_cifra = primo.size() == 1;
    const double ox = una_cifra && !doppio ? 0.5 * p : 0;
    const double oy = -9.5 * p + (livello_zoom <= 2 ? 2 : 0);
    const double cx = doppio ? (una_cifra ? 9 * p : 8 * p) : 0;
    const auto [dx, dy] = posto_tempo(false);
    c.text_out(x0 + static_cast<int>(ox + cx + dx), y0 + static_cast<int>(oy + dy), primo);
    if (doppio)
        c.text_out(x0 + static_cast<int>(12 * p + dx), y0 + static_cast<int>(oy + dy),
                   std::to_string(l.get_secondo_ritardo_residuo()));
}

} // namespace

void aggiorna_tempi_mostrati() {
    for (int i = 1; i < max_logici; ++i) {
        const logico& l = logici[static_cast<size_t>(i)];
        if (l.get_presente() != 1 || !tempo_filtrato(l.get_tipo())) continue;
        // The time is written into the text kept for the slot, which holds a short text without
        // a block of its own, and filtered there.
        std::string& testo = tempo_aggiornato[static_cast<size_t>(i)];
        std::array<char, 16> cifre{};
        const char* fine =
            std::to_chars(cifre.data(), cifre.data() + cifre.size(), l.get_ritardo_residuo()).ptr;
        testo.assign(cifre.data(), static_cast<size_t>(fine - cifre.data()));
        filtra(testo, l, i);
    }
}

std::string tempo_mostrato(const logico& l, int i) {
    if (i < 1 || i >= max_logici || !tempo_filtrato(l.get_tipo()))
        return std::to_string(l.get_ritardo_residuo());
    if (l.get_conteggio_attivo() == 0) return "0";
    const std::string& aggiornato = tempo_aggiornato[static_cast<size_t>(i)];
    if (simulazione_in_corso == 1 && !aggiornato.empty()) return aggiornato;
    return std::to_string(l.get_ritardo_residuo());
}

void disegna_figura_temporizzatore(Canvas& c, const logico& l, int x0, int y0, int i) {
    const std::string& t = l.get_tipo();
    // The outlines of every kind keep within three steps left of the corner, 23 right, six above
    // and eleven below; without a zoom level there are no texts, and the outlines stay.
    const int p = passo_griglia;
    const bool contorni = zoom_index() < 0 || !contorni_fuori(c, x0, y0, 3 * p, 6 * p, 23 * p, 11 * p);
    if (e_timer_plc(t)) timer_plc(c, l, x0, y0, contorni);
    else if (e_modulo(t)) modulo(c, l, x0, y0, i, contorni);
    else if (e_valvola_ritardo(t)) valvola_ritardo(c, l, x0, y0, i, contorni);
}
