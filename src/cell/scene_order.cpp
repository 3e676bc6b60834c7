/*
 * Orders the cell's devices back to front in two passes over the global part arrays.
 * prepara_chiavi_profondita stores two plan points, A and B, for every used box part and plate.
 * Pass 1 lists the candidates by rounded B. Pass 2 repeatedly walks that list, writing the element
 * prima_di puts first to ordine_disegno_3d and logging robots in ordine_robot_3d. The ordinato
 * mark tells placed elements from unplaced ones in both passes, so it must be cleared between
 * them. voce_scena and robot_scena read the lists back with range checks.
 */
#include "cell/scene_order.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "cell/cell_numbers.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

// Slot 0 lies outside this range, matching the loops here, which all start at 1.
bool nel_campo(int i, int limite) {
    return i >= 1 && i < limite;
}

// A decimal slot text; false for anything else.
bool leggi_slot(const std::string& testo, int& n) {
    if (testo.empty()) return false;
    const char* fine = testo.data() + testo.size();
    const auto r = std::from_chars(testo.data(), fine, n);
    // The parse must succeed and also consume the whole text, so "12a" and " 12" are refused; an
    // empty text is refused before parsing.
    return r.ec == std::errc() && r.ptr == fine;
}

// Gives the draw-list tag of a box part from its tipo; a null tag keeps the part out of the order.
const char* tag_parte(const cilindro3D& c) {
    const std::string& t = c.get_tipo();
    if (t == "trasportatore") return "tra";
    if (t == "alimentatore") return "ali";
    if (t == "scarico") return "sca";
    if (t == "cartesiano") return "rob_car";
    return nullptr;
}

const char* tag_piastra(const piastra& p) {
    const std::string& n = p.get_nome();
    if (n == "trasportatore") return "rot";
    if (n == "cilindrico") return "rob_cil";
    return nullptr;
}

// A box part takes part only if its axis text is set and its tipo has a tag; a plate only if its
// module count text is set and its name has a tag.
bool candidata(const cilindro3D& c) {
    return !c.get_asse().empty() && tag_parte(c) != nullptr;
}
bool candidata(const piastra& p) {
    return !p.get_numero_moduli().empty() && tag_piastra(p) != nullptr;
}

// A part of the provisional list: a box part or a plate, with its rounded plan points.
struct Elemento {
    bool cil;
    int indice;
};

struct Chiavi {
    int ax, ay, bx, by;
};

Chiavi chiavi(const Elemento& e) {
    // Each stored key is truncated to an integer, then rounded to the grid, so parts a unit or so
    // apart compare as level.
    auto r = [](double v) { return arrotonda_a_passo(intero_troncato(v)); };
    if (e.cil) {
        const cilindro3D& c = cilindri_3d[static_cast<size_t>(e.indice)];
        return {r(c.get_chiave_ordine_1()), r(c.get_chiave_ordine_2()), r(c.get_chiave_ordine_3()),
                r(c.get_chiave_ordine_4())};
    }
    const piastra& p = piastre[static_cast<size_t>(e.indice)];
    return {r(p.get_chiave_ordine_1()), r(p.get_chiave_ordine_2()), r(p.get_chiave_ordine_3()),
            r(p.get_chiave_ordine_4())};
}

u8 ordinato(const Elemento& e) {
    return e.cil ? cilindri_3d[static_cast<size_t>(e.indice)].get_ordinato()
                 : piastre[static_cast<size_t>(e.indice)].get_ordinato();
}

void segna_ordinato(const Elemento& e) {
    if (e.cil)
        cilindri_3d[static_cast<size_t>(e.indice)].set_ordinato(1);
    else
        piastre[static_cast<size_t>(e.indice)].set_ordinato(1);
}

void azzera_ordinati() {
    for (int i = 1; i < max_cilindri_3d; ++i)
        cilindri_3d[static_cast<size_t>(i)].set_ordinato(0);
    for (int i = 1; i < max_piastre; ++i)
        piastre[static_cast<size_t>(i)].set_ordinato(0);
}

// Whether C is drawn before K in the final order.
bool prima_di(const Elemento& c, const Chiavi& C, const Chiavi& K) {
    // With the same rounded B.y, the smaller B.x comes first. When C's B.y is smaller but its B.x
    // is larger, C comes first only if K's A.x lies beyond C's B.x: for C.b = (50, 10), K.b = (40,
    // 20), K.a.x = 60 puts C first and 50 does not. When C's B.y is larger, C needs a smaller B.x
    // and an A.x not past K's B.x, and a plate also needs K's A.y no larger than its own B.y.
    if (C.by == K.by) return C.bx < K.bx;
    if (C.by < K.by) {
        if (C.bx > K.bx) return K.ax > C.bx;
        return true;
    }
    if (!(C.bx < K.bx && C.ax <= K.bx)) return false;
    return c.cil || K.ay <= C.by;
}

// Pass 1: the candidates by rounded B.x, then rounded B.y; ties keep the array order.
std::vector<Elemento> ordine_provvisorio() {
    std::vector<Elemento> lista;
    // Each round adds at most one element; the loop stops early once no unplaced candidate
    // remains.
    for (int k = 1; k < max_ordine_disegno_3d; ++k) {
        bool trovato = false;
        Elemento scelto{};
        Chiavi s{};
        auto considera = [&](const Elemento& e) {
            const Chiavi c = chiavi(e);
            // The strict comparisons keep the element met first on a tie, and box parts are met
            // before plates, so a box part precedes a plate with equal keys.
            if (!trovato || c.bx < s.bx || (c.bx == s.bx && c.by < s.by)) {
                scelto = e;
                s = c;
                trovato = true;
            }
        };
        for (int i = 1; i < max_cilindri_3d; ++i)
            if (candidata(cilindri_3d[static_cast<size_t>(i)]) &&
                cilindri_3d[static_cast<size_t>(i)].get_ordinato() == 0)
                considera({true, i});
        for (int i = 1; i < max_piastre; ++i)
            if (candidata(piastre[static_cast<size_t>(i)]) &&
                piastre[static_cast<size_t>(i)].get_ordinato() == 0)
                considera({false, i});
        if (!trovato) break;
        // Marking the pick keeps it out of later rounds; the marks stay set after the pass.
        segna_ordinato(scelto);
        lista.push_back(scelto);
    }
    return lista;
}

// The first robot whose base is this part: a cartesian robot's fixed base or a cylindrical
// robot's base plate.
int robot_della_base(const Elemento& e) {
    for (int r = 1; r < max_robot; ++r) {
        const robot& b = elenco_robot[static_cast<size_t>(r)];
        // A box part is matched against get_parte_base_f and a plate against get_parte_base. The
        // lowest robot slot wins, and 0 means no robot has the part as its base.
        if ((e.cil ? b.get_parte_base_f() : b.get_parte_base()) == e.indice) return r;
    }
    return 0;
}

} // namespace

int arrotonda_a_passo(int v) {
    const int g = passo_griglia;
    if (v <= 0 || g <= 0) return v;
    const int r = v % g;
    // With g = 5, 11 leaves a remainder of 1 and goes down to 10, while 13 leaves 3 and goes up to
    // 15.
    return r <= 1 ? (v / g) * g : (v / g + 1) * g;
}

void prepara_chiavi_profondita() {
    for (int i = 1; i < max_cilindri_3d; ++i) {
        cilindro3D& c = cilindri_3d[static_cast<size_t>(i)];
        if (c.get_asse().empty()) continue;
        c.set_ordinato(0);
        // A box part's A is the plan point of vertex 12 and its B that of vertex 10.
        c.set_chiave_ordine_1(intero_troncato(c.get_vertice_12().get_x()));
        c.set_chiave_ordine_2(intero_troncato(c.get_vertice_12().get_y()));
        c.set_chiave_ordine_3(intero_troncato(c.get_vertice_10().get_x()));
        c.set_chiave_ordine_4(intero_troncato(c.get_vertice_10().get_y()));
    }
    // d is seven grid steps and h is half of it, rounded down by the integer division: a grid of 5
    // gives d = 35 and h = 17.
    const int d = 7 * passo_griglia, h = d / 2;
    for (int i = 1; i < max_piastre; ++i) {
        piastra& p = piastre[static_cast<size_t>(i)];
        if (p.get_numero_moduli().empty()) continue;
        p.set_ordinato(0);
        const int x = intero_troncato(p.get_punto_4().get_x()), y = intero_troncato(p.get_punto_4().get_y());
        int ax = x, ay = y, bx = x, by = y;
        // A rotary table moves B and/or A by d along the axes its senso picks, for example "A"
        // moves B by (-d, -d) and "D" moves A by (+d, +d). An unknown sense leaves both points at
        // the centre.
        if (p.get_nome() == "trasportatore") {
            const std::string& s = p.get_senso();
            if (s == "A")
                bx -= d, by -= d;
            else if (s == "B")
                ax += d, by -= d;
            else if (s == "C")
                ay += d, bx -= d;
            else if (s == "D")
                ax += d, ay += d;
        } else if (p.get_nome() == "cilindrico") {
            // A cylindrical robot's plate gets a square of side 2h about its centre; any other
            // plate keeps A and B at the centre.
            ax += h, ay += h, bx -= h, by -= h;
        }
        p.set_chiave_ordine_1(ax);
        p.set_chiave_ordine_2(ay);
        p.set_chiave_ordine_3(bx);
        p.set_chiave_ordine_4(by);
    }
    // Each cleared entry holds the slot text "0" under an empty tag, which voce_scena reads as the
    // end mark.
    for (int i = 1; i < max_ordine_disegno_3d; ++i)
        ordine_disegno_3d[static_cast<size_t>(i)] = {"", "0"};
}

void ordina_parti_3d() {
    prepara_chiavi_profondita();
    // Every robot row is written afresh: a row left from an earlier call would draw a removed
    // robot, or one robot twice.
    for (int q = 1; q < max_robot; ++q)
        ordine_robot_3d[static_cast<size_t>(q)] = {"", ""};
    const std::vector<Elemento> lista = ordine_provvisorio();
    // Pass 1 left every listed element marked; without this clear, pass 2 would skip them all and
    // write no entries.
    azzera_ordinati();

    int q = 1;
    for (int l = 1; l < max_ordine_disegno_3d; ++l) {
        bool trovato = false;
        Elemento k{};
        Chiavi K{};
        // The first unplaced element starts the round's pick, and each later one that prima_di
        // puts before the current pick replaces it.
        for (const Elemento& c : lista) {
            if (ordinato(c) == 1) continue;
            const Chiavi C = chiavi(c);
            if (!trovato || prima_di(c, C, K)) {
                k = c;
                K = C;
                trovato = true;
            }
        }
        if (!trovato) break;
        segna_ordinato(k);
        // tag is never null here, since only candidates, which all have a tag, entered the list.
        const char* tag = k.cil ? tag_parte(cilindri_3d[static_cast<size_t>(k.indice)])
                                : tag_piastra(piastre[static_cast<size_t>(k.indice)]);
        ordine_disegno_3d[static_cast<size_t>(l)] = {tag, std::to_string(k.indice)};
        const std::string t = tag;
        if (t == "rob_car" || t == "rob_cil") {
            // q counts every robot entry, so rows beyond max_robot - 1 are dropped. A part that is
            // no robot's base leaves its row's number empty, which robot_scena reads as 0.
            if (q < max_robot) {
                coppia_testi& riga = ordine_robot_3d[static_cast<size_t>(q)];
                riga.first = t == "rob_car" ? "cartesiano" : "cilindrico";
                if (const int r = robot_della_base(k)) riga.second = std::to_string(r);
            }
            ++q;
        }
    }
}

VoceScena voce_scena(int i) {
    VoceScena v;
    // An index out of range, or an entry with an empty slot text, gives nessuno with both slots 0.
    if (!nel_campo(i, max_ordine_disegno_3d)) return v;
    const coppia_testi& e = ordine_disegno_3d[static_cast<size_t>(i)];
    if (e.second.empty()) return v;
    const std::string& t = e.first;
    const bool noto =
        t == "tra" || t == "rot" || t == "ali" || t == "sca" || t == "rob_cil" || t == "rob_car";
    // Any unknown tag, including the empty tag of a cleared entry, ends the walk.
    if (!noto) {
        v.tipo = DispositivoScena::fine;
        return v;
    }
    int n = 0;
    // A slot text that is not a plain decimal gives nessuno.
    if (!leggi_slot(e.second, n)) return v;
    const bool su_piastra = t == "rot" || t == "rob_cil";
    if (!nel_campo(n, su_piastra ? max_piastre : max_cilindri_3d)) return v;
    // The owner slot is the part's valore_1, read from the plate array or the box array as the tag
    // says.
    const int r = su_piastra ? piastre[static_cast<size_t>(n)].get_valore_1()
                             : cilindri_3d[static_cast<size_t>(n)].get_valore_1();
    auto corpo_valido = [](int c) { return nel_campo(c, max_cilindri_3d); };
    v.parte = n;
    v.proprietario = r;
    if (t == "tra") {
        const bool ok = nel_campo(r, max_trasportatori_lineari) &&
                        !trasportatori_lineari[static_cast<size_t>(r)].get_nome().empty() &&
                        corpo_valido(trasportatori_lineari[static_cast<size_t>(r)].get_indice_corpo());
        v.tipo = ok ? DispositivoScena::trasportatore_lineare : DispositivoScena::nessuno;
    } else if (t == "rot") {
        const bool ok =
            nel_campo(r, max_trasportatori_rotativi) &&
            !trasportatori_rotativi[static_cast<size_t>(r)].get_nome().empty() &&
            nel_campo(trasportatori_rotativi[static_cast<size_t>(r)].get_indice_piastra(), max_piastre);
        v.tipo = ok ? DispositivoScena::trasportatore_rotativo : DispositivoScena::nessuno;
    } else if (t == "ali") {
        const bool ok = nel_campo(r, max_alimentatori) &&
                        !alimentatori[static_cast<size_t>(r)].get_nome().empty() &&
                        corpo_valido(alimentatori[static_cast<size_t>(r)].get_indice_corpo());
        v.tipo = ok ? DispositivoScena::alimentatore : DispositivoScena::nessuno;
    } else if (t == "sca") {
        const bool ok = nel_campo(r, max_scaricatori) &&
                        !scaricatori[static_cast<size_t>(r)].get_nome().empty() &&
                        corpo_valido(scaricatori[static_cast<size_t>(r)].get_indice_corpo());
        v.tipo = ok ? DispositivoScena::scaricatore : DispositivoScena::nessuno;
    } else if (t == "rob_cil") {
        // A cylindrical robot's owner only has to lie in range; its name is not checked.
        v.tipo = nel_campo(r, max_robot) ? DispositivoScena::robot_cilindrico : DispositivoScena::nessuno;
    } else {
        const bool ok = nel_campo(r, max_robot) && !elenco_robot[static_cast<size_t>(r)].get_nome().empty();
        v.tipo = ok ? DispositivoScena::robot_cartesiano : DispositivoScena::nessuno;
    }
    // A rejected entry also clears parte and proprietario, so callers see 0 for both.
    if (v.tipo == DispositivoScena::nessuno) v.parte = v.proprietario = 0;
    return v;
}

int robot_scena(int j) {
    if (!nel_campo(j, max_robot)) return 0;
    int r = 0;
    // A row written without a base robot has an empty text and fails here, giving 0.
    if (!leggi_slot(ordine_robot_3d[static_cast<size_t>(j)].second, r)) return 0;
    if (!nel_campo(r, max_robot) || elenco_robot[static_cast<size_t>(r)].get_nome().empty()) return 0;
    return r;
}
