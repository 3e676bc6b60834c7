// The families of `logici` as the sheet draws them: each family walks the array in turn (gates
// first, timers last), so a record's kind decides which walks draw it. The kinds are looked up
// once per record and pass, in one table.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <string>
#include <string_view>
#include <span>
#include <utility>

#include "drawing/element_painters.h"
#include "drawing/logic_figures.h"
#include "drawing/logic_strokes.h"
#include "drawing/sheet_canvas.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "sheet/globals.h"

namespace {

// The walks in drawing order, one bit each; conteggio and conta_doppio only mark kinds the counter
// families take.
enum Famiglia : unsigned {
    porte,
    pressione,
    memorie,
    sequenziatori,
    contatori_pneumatici,
    contatori_elettrici,
    contatori_plc,
    confronti,
    operazioni,
    temporizzatori,
    numero_walk,
    conteggio = numero_walk,
    conta_doppio,
};

constexpr unsigned bit(Famiglia f) {
    return 1u << f;
}

struct Tipo {
    std::string_view nome;
    unsigned famiglie;
};

// By length of the name, so that a lookup compares only names of the right length.
constexpr std::array<Tipo, 27> tipi{{
    {"or", bit(porte)},
    {"and", bit(porte)},
    {"nor", bit(porte)},
    {"ori", bit(porte)},
    {"yes", bit(porte)},
    {"not", bit(porte)},
    {"ton", bit(temporizzatori)},
    {"tof", bit(temporizzatori)},
    {"rto", bit(temporizzatori)},
    {"nand", bit(porte)},
    {"andi", bit(porte)},
    {"mem_2", bit(memorie)},
    {"mem_1", bit(memorie)},
    {"impulso", bit(temporizzatori)},
    {"or_press", bit(pressione)},
    {"mem_1_dp", bit(memorie)},
    {"mem_1_ap", bit(memorie)},
    {"conta_su", bit(conteggio)},
    {"and_press", bit(pressione)},
    {"conta_giu", bit(conteggio)},
    {"ritardo_ins", bit(temporizzatori)},
    {"ritardo_dis", bit(temporizzatori)},
    {"conta_doppio", bit(conta_doppio)},
    {"sequenziatore", bit(sequenziatori)},
    {"ritardo_doppio", bit(temporizzatori)},
    {"ritardo_ins_uno", bit(temporizzatori)},
    {"ritardo_dis_uno", bit(temporizzatori)},
}};

constexpr size_t piu_lungo = 15; // bytes of the longest name

// Where the names of each length begin in `tipi`; names of length n run up to the start of n + 1.
constexpr std::array<size_t, piu_lungo + 2> inizi = [] {
    std::array<size_t, piu_lungo + 2> a{};
    for (size_t n = 0; n <= piu_lungo + 1; ++n) {
        size_t k = 0;
        while (k < tipi.size() && tipi[k].nome.size() < n)
            ++k;
        a[n] = k;
    }
    return a;
}();

static_assert([] {
    for (size_t k = 1; k < tipi.size(); ++k)
        if (tipi[k].nome.size() < tipi[k - 1].nome.size()) return false;
    return tipi.back().nome.size() == piu_lungo;
}());

unsigned famiglie_del_tipo(std::string_view t) {
    if (t.empty() || t.size() > piu_lungo) return 0;
    for (size_t k = inizi[t.size()]; k < inizi[t.size() + 1]; ++k)
        if (tipi[k].nome[0] == t[0] && tipi[k].nome == t) return tipi[k].famiglie;
    return 0;
}

// The walks that draw the record: the counters, comparisons and operations by the record's family
// number as well as its kind.
unsigned famiglie(const logico& l) {
    const unsigned k = famiglie_del_tipo(l.get_tipo());
    unsigned w = k & (bit(numero_walk) - 1);
    const bool conta = (k & bit(conteggio)) != 0;
    const bool sequenza = (k & bit(sequenziatori)) != 0;
    switch (l.get_famiglia()) {
    case 1:
        if (conta) w |= bit(contatori_pneumatici);
        break;
    case 2:
        if (conta) w |= bit(contatori_elettrici);
        break;
    case 3:
        if (conta || (k & bit(conta_doppio)) != 0) w |= bit(contatori_plc);
        break;
    case 4:
        if (!sequenza) w |= bit(confronti);
        break;
    case 5:
        if (!sequenza) w |= bit(operazioni);
        break;
    default:
        break;
    }
    return w;
}

void disegna_membro(Famiglia f, Canvas& c, const logico& l, int x0, int y0, int i) {
    switch (f) {
    case porte:
        disegna_figura_porta(c, l, x0, y0);
        break;
    case pressione:
        disegna_figura_valvola_pressione(c, l, x0, y0);
        break;
    case memorie:
        disegna_figura_memoria(c, l, x0, y0);
        break;
    case sequenziatori:
        disegna_figura_sequenziatore(c, l, x0, y0);
        break;
    case temporizzatori:
        disegna_figura_temporizzatore(c, l, x0, y0, i);
        break;
    default: // the counter families: the figure goes by the record's family number
        disegna_figura_contatore(c, l, x0, y0, i);
        break;
    }
}

// Whether a gate, counter, comparison, operation or timer lies wholly outside the picture with all
// it draws: its outlines keep within a box around its corner (three steps left of it, seven
// above, 23 right and 24 below), its texts start inside that box, or ten pixels right of it at
// most, and are written in one of the fonts of the zoom level. A figure's texts are numbers, short
// words and the operands' names.
class MembriFuori {
  public:
    explicit MembriFuori(Canvas& c) : mai_(zoom_index() < 0 || !c.wholly_outside(-2, -2, -1, -1)) {
        if (mai_) return;
        const CanvasFont passo = c.font;
        static constexpr std::array<int, 6> del_livello{8, 10, 12, 14, 18, 24};
        // From level 3 up every figure writes in Arial of the level's size; below, the sizes of
        // levels 1 and 2 and the size of the pass, which some figures keep, and Small Fonts.
        const int z = zoom_index();
        const int d = del_livello[static_cast<size_t>(z)], p = passo.size;
        const std::pair<const char*, int> per_livello[3][5] = {
            {{"Arial", d}, {"Arial", p}, {"Small Fonts", 5}, {"Arial", 5}, {"Arial", 6}},
            {{"Arial", d}, {"Arial", p}, {"Arial", 6}, {"Arial", 8}},
            {{"Arial", d}},
        };
        const size_t quanti[3] = {5, 4, 1};
        const size_t k = static_cast<size_t>(std::min(z, 2));
        int altezza = 0;
        for (const auto& [nome, dimensione] : std::span(per_livello[k], quanti[k])) {
            c.font.name = nome;
            c.font.size = dimensione;
            altezza = std::max(altezza, c.text_height({}));
            numero_ = std::max(numero_, c.widest_text(byte_numero));
            nome_ = std::max(nome_, c.widest_text(byte_nome));
        }
        c.font = passo;
        margine_ = std::max(c.pen.width, 1) + 4 + 2 * altezza;
    }
    bool operator()(const Canvas& c, Famiglia f, const logico& l, int x0, int y0) const {
        if (mai_ || (f < contatori_pneumatici && f != porte)) return false;
        size_t piu_lungo = byte_numero;
        if (f == confronti || f == operazioni)
            piu_lungo = std::max({piu_lungo, l.get_nome_primo_operando().size(),
                                  l.get_nome_secondo_operando().size(), l.get_destinazione().size()});
        if (piu_lungo > byte_nome) return false; // a long operand's name: drawn as it is
        const int p = passo_griglia;
        const int testo = 10 + (piu_lungo <= byte_numero ? numero_ : nome_);
        return c.wholly_outside(x0 - 3 * p - margine_, y0 - 7 * p - margine_, x0 + 23 * p + testo + margine_,
                                y0 + 24 * p + margine_);
    }

  private:
    bool mai_;
    static constexpr size_t byte_numero = 20, byte_nome = 64; // bytes of the longest number and name measured
    int margine_ = 0;
    int numero_ = 0, nome_ = 0; // the widest texts of so many bytes
};

// The records each walk draws during the pass, in the array's order.
struct Walk {
    std::array<int, max_logici> indici;
    size_t quanti = 0;
};
std::array<Walk, numero_walk> walks;

} // namespace

bool e_porta_logica(const std::string& tipo) {
    return (famiglie_del_tipo(tipo) & bit(porte)) != 0;
}
bool e_valvola_pressione(const std::string& tipo) {
    return (famiglie_del_tipo(tipo) & bit(pressione)) != 0;
}
bool e_memoria(const std::string& tipo) {
    return (famiglie_del_tipo(tipo) & bit(memorie)) != 0;
}
bool e_temporizzatore(const std::string& tipo) {
    return (famiglie_del_tipo(tipo) & bit(temporizzatori)) != 0;
}

void disegna_logico(int i) {
    if (i < 1 || i >= max_logici) return;
    const logico& l = logici[static_cast<size_t>(i)];
    if (l.get_presente() != 1) return;
    Canvas& c = sheet_canvas();
    const int x0 = l.get_x() * passo_griglia - scostamento_x, y0 = l.get_y() * passo_griglia - scostamento_y;
    for (unsigned f = famiglie(l); f != 0; f &= f - 1) {
        c.pen.colour = l.get_selezionato() == 1 ? colore_attivo : colore_inattivo;
        disegna_membro(static_cast<Famiglia>(std::countr_zero(f)), c, l, x0, y0, i);
    }
}

void disegna_famiglie_logiche() {
    Canvas& c = sheet_canvas();
    for (Walk& w : walks)
        w.quanti = 0;
    int ultimo = 0;               // the last record in use
    unsigned famiglie_ultimo = 0; // and its walks
    for (int i = 1; i < max_logici; ++i) {
        const logico& l = logici[static_cast<size_t>(i)];
        if (l.get_presente() != 1) continue;
        ultimo = i;
        famiglie_ultimo = famiglie(l);
        for (unsigned f = famiglie_ultimo; f != 0; f &= f - 1) {
            Walk& w = walks[static_cast<size_t>(std::countr_zero(f))];
            w.indici[w.quanti++] = i;
        }
    }
    if (ultimo == 0) return;
    auto colore = [](const logico& l) -> const QColor& {
        return l.get_selezionato() == 1 ? colore_attivo : colore_inattivo;
    };
    const MembriFuori fuori(c);
    for (unsigned f = 0; f < numero_walk; ++f) {
        const Famiglia w = static_cast<Famiglia>(f);
        const Walk& walk = walks[f];
        // Members wholly outside the picture are left out but for the walk's last one: each member
        // sets the pen position whatever it was, and gets its pen colour from the walk.
        for (size_t k = 0; k < walk.quanti; ++k) {
            const int i = walk.indici[k];
            const logico& l = logici[static_cast<size_t>(i)];
            const int x0 = l.get_x() * passo_griglia - scostamento_x,
                      y0 = l.get_y() * passo_griglia - scostamento_y;
            if (k + 1 != walk.quanti && fuori(c, w, l, x0, y0)) continue;
            c.pen.colour = colore(l);
            disegna_membro(w, c, l, x0, y0, i);
        }
        // A walk gives every record in use its pen colour, drawn or not: the last one's stays.
        if ((famiglie_ultimo & bit(w)) == 0) c.pen.colour = colore(logici[static_cast<size_t>(ultimo)]);
    }
}
