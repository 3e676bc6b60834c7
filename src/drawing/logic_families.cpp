// The families of `logici` as the sheet draws them: each family walks the array in turn (gates
// first, timers last), so a record's kind decides which walks draw it. The kinds are looked up
// once per record and pass, in one table.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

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

constexpr std::array<Tipo, 27> tipi{{
    {"and", bit(porte)},
    {"nand", bit(porte)},
    {"andi", bit(porte)},
    {"or", bit(porte)},
    {"nor", bit(porte)},
    {"ori", bit(porte)},
    {"yes", bit(porte)},
    {"not", bit(porte)},
    {"and_press", bit(pressione)},
    {"or_press", bit(pressione)},
    {"mem_2", bit(memorie)},
    {"mem_1", bit(memorie)},
    {"mem_1_dp", bit(memorie)},
    {"mem_1_ap", bit(memorie)},
    {"sequenziatore", bit(sequenziatori)},
    {"conta_su", bit(conteggio)},
    {"conta_giu", bit(conteggio)},
    {"conta_doppio", bit(conta_doppio)},
    {"ton", bit(temporizzatori)},
    {"tof", bit(temporizzatori)},
    {"rto", bit(temporizzatori)},
    {"impulso", bit(temporizzatori)},
    {"ritardo_ins", bit(temporizzatori)},
    {"ritardo_dis", bit(temporizzatori)},
    {"ritardo_ins_uno", bit(temporizzatori)},
    {"ritardo_dis_uno", bit(temporizzatori)},
    {"ritardo_doppio", bit(temporizzatori)},
}};

unsigned famiglie_del_tipo(std::string_view t) {
    if (t.empty()) return 0;
    // Length and first letter first: most entries go without a comparison of their text.
    for (const Tipo& k : tipi)
        if (k.nome.size() == t.size() && k.nome[0] == t[0] && k.nome == t) return k.famiglie;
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

void disegna_famiglia(Famiglia f) {
    disegna_logici([f](Canvas& c, const logico& l, int x0, int y0, int i) {
        if ((famiglie(l) & bit(f)) != 0) disegna_membro(f, c, l, x0, y0, i);
    });
}

// The records in use during the pass, with their walks.
struct Membro {
    int indice;
    unsigned famiglie;
};
std::array<Membro, max_logici> membri;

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

void disegna_porte_logiche() {
    disegna_famiglia(porte);
}
void disegna_porte_pressione() {
    disegna_famiglia(pressione);
}
void disegna_memorie() {
    disegna_famiglia(memorie);
}
void disegna_sequenziatori() {
    disegna_famiglia(sequenziatori);
}
void disegna_contatori_pneumatici() {
    disegna_famiglia(contatori_pneumatici);
}
void disegna_contatori_elettrici() {
    disegna_famiglia(contatori_elettrici);
}
void disegna_contatori_plc() {
    disegna_famiglia(contatori_plc);
}
void disegna_confronti_plc() {
    disegna_famiglia(confronti);
}
void disegna_operazioni_plc() {
    disegna_famiglia(operazioni);
}
void disegna_temporizzatori() {
    disegna_famiglia(temporizzatori);
}

void disegna_famiglie_logiche() {
    Canvas& c = sheet_canvas();
    size_t n = 0;
    for (int i = 1; i < max_logici; ++i) {
        const logico& l = logici[static_cast<size_t>(i)];
        if (l.get_presente() == 1) membri[n++] = {i, famiglie(l)};
    }
    if (n == 0) return;
    auto colore = [](const logico& l) -> const QColor& {
        return l.get_selezionato() == 1 ? colore_attivo : colore_inattivo;
    };
    for (unsigned f = 0; f < numero_walk; ++f) {
        for (size_t k = 0; k < n; ++k) {
            if ((membri[k].famiglie & bit(static_cast<Famiglia>(f))) == 0) continue;
            const int i = membri[k].indice;
            const logico& l = logici[static_cast<size_t>(i)];
            c.pen.colour = colore(l);
            disegna_membro(static_cast<Famiglia>(f), c, l, l.get_x() * passo_griglia - scostamento_x,
                           l.get_y() * passo_griglia - scostamento_y, i);
        }
        // A walk gives every record in use its pen colour, drawn or not: the last one's stays.
        const Membro& ultimo = membri[n - 1];
        if ((ultimo.famiglie & bit(static_cast<Famiglia>(f))) == 0)
            c.pen.colour = colore(logici[static_cast<size_t>(ultimo.indice)]);
    }
}
