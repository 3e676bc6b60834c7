/*
 * Works out from where the cell's 3D parts stand which device hands pieces to which, and records
 * the links as each conveyor's source and destination and each feeder's and unloading station's
 * conveyor. Boxes are linked when two corners of one side coincide exactly with the facing corners
 * of the next. A rotary table is linked when its centre lies within the tolerance of a box corner
 * or of another table's centre. Each cerca_ function returns the first matching slot in array
 * order, or 0. collega_dispositivi_cella clears every link, then runs the searches in a fixed
 * order, and later passes skip conveyors already linked.
 */
#include "cell/handover_links.h"

#include <cstddef>

#include "model/store.h"

namespace {

constexpr double tolleranza = 4;    // half the cell's grid step
constexpr double passo_tavola = 56; // a rotary module: seven grid steps

// Works for any array with size(); gives null for 0, for a negative index and for one past the
// end.
template <typename A> auto* voce(A& a, int i) {
    return i >= 1 && static_cast<std::size_t>(i) < a.size() ? &a[static_cast<std::size_t>(i)] : nullptr;
}

// A body in use, nullptr for a slot out of range or free.
const cilindro3D* corpo(int i) {
    const cilindro3D* c = voce(cilindri_3d, i);
    // A body counts as in use while its asse is non-empty, and removing a device empties it.
    return c != nullptr && !c->get_asse().empty() ? c : nullptr;
}

// The conveyor's own name is not checked here, only its body.
const cilindro3D* corpo_lineare(int t) {
    const traspo* l = voce(trasportatori_lineari, t);
    return l != nullptr ? corpo(l->get_indice_corpo()) : nullptr;
}

// A rotary conveyor's table in use.
const piastra* tavola(int r) {
    const traspo* t = voce(trasportatori_rotativi, r);
    if (t == nullptr) return nullptr;
    const piastra* p = voce(piastre, t->get_indice_piastra());
    // A non-empty numero_moduli marks the table in use; the rotary table builder stores the
    // conveyor's name there.
    return p != nullptr && !p->get_numero_moduli().empty() ? p : nullptr;
}

bool uguali(punto a, punto b) {
    // Only x and y are compared, and exactly: unlike vicino there is no tolerance, so boxes touch
    // only when their corners coincide.
    return a.get_x() == b.get_x() && a.get_y() == b.get_y();
}

bool vicino(double x, double y, double cx, double cy) {
    // The test is a square of 4 on either side, bounds included. A table centred at (100, 200) is
    // near a corner at (104, 196) but not one at (104.5, 200).
    return x >= cx - tolleranza && x <= cx + tolleranza && y >= cy - tolleranza && y <= cy + tolleranza;
}

// Push directions as the feeder names them, conveyor sides as the conveyor does.
std::string direzione(const std::string& d) {
    if (d == "x_piu") return "destra";
    if (d == "x_meno") return "sinistra";
    // Plus y maps to "sotto", so on the plan y grows downward.
    if (d == "y_piu") return "sotto";
    if (d == "y_meno") return "sopra";
    return ""; // no push direction: the feeder hands to nothing
}

// Downstream box w touches the side of upstream box u that faces `verso` along its whole length.
bool a_contatto(const cilindro3D& u, const cilindro3D& w, const std::string& verso) {
    auto U = [&](int k) { return u.get_vertice(k); };
    auto W = [&](int k) { return w.get_vertice(k); };
    // As these pairs read, corner 9 is least x and greatest y, 10 least x and least y, 11 greatest
    // x and least y, 12 greatest x and greatest y. For example, "destra" needs u's greatest-x edge
    // (11, 12) to equal w's least-x edge (10, 9), so the boxes must also be equally wide there.
    if (verso == "sopra") return uguali(U(10), W(9)) && uguali(U(11), W(12));
    if (verso == "sotto") return uguali(U(9), W(10)) && uguali(U(12), W(11));
    if (verso == "sinistra") return uguali(U(10), W(11)) && uguali(U(9), W(12));
    if (verso == "destra") return uguali(U(11), W(10)) && uguali(U(12), W(9));
    // An empty or unknown direction links nothing.
    return false;
}

// The table whose letter and reference point match a corner of upstream box u in direction `verso`.
int tavola_ad_angolo(const cilindro3D& u, const std::string& verso) {
    const char* prima = nullptr;
    const char* seconda = nullptr;
    int k1 = 0, k2 = 0;
    // Each direction allows two table positions, each tied to one corner of u. For "destra", a
    // table with senso "B" must be centred on corner 12 and one with "D" on corner 11.
    if (verso == "destra") prima = "B", k1 = 12, seconda = "D", k2 = 11;
    if (verso == "sinistra") prima = "A", k1 = 9, seconda = "C", k2 = 10;
    if (verso == "sotto") prima = "D", k1 = 9, seconda = "C", k2 = 12;
    if (verso == "sopra") prima = "A", k1 = 11, seconda = "B", k2 = 10;
    if (prima == nullptr) return 0;
    for (int r = 1; r < max_trasportatori_rotativi; ++r) {
        const piastra* q = tavola(r);
        if (q == nullptr) continue;
        // A table with any other letter is not a candidate for this direction.
        const int k = q->get_senso() == prima ? k1 : q->get_senso() == seconda ? k2 : 0;
        if (k == 0) continue;
        const punto v = u.get_vertice(k);
        if (vicino(q->get_x(), q->get_y(), v.get_x(), v.get_y())) return r;
    }
    return 0;
}

struct angolo_tavola {
    const char* chiave;
    const char* lato;
    int vertice;
};
// Keyed by table letter and rotation: lato is the side a downstream linear conveyor must run
// towards, and vertice is the corner of the downstream box that must sit on the table's centre.
constexpr angolo_tavola angoli_tavola[] = {
    {"A_ora", "destra", 9},        {"A_antiora", "sotto", 11}, {"B_ora", "sotto", 10},
    {"B_antiora", "sinistra", 12}, {"C_ora", "sopra", 12},     {"C_antiora", "destra", 10},
    {"D_ora", "sinistra", 11},     {"D_antiora", "sopra", 9},
};

const angolo_tavola* angolo_di(const std::string& chiave) {
    for (const angolo_tavola& a : angoli_tavola)
        if (chiave == a.chiave) return &a;
    return nullptr;
}

struct vicina {
    const char* senso;
    const char* rotazione;
    int dx, dy; // in table pitches
};
struct vicine_tavola {
    const char* chiave;
    vicina prima, seconda;
};
// Each key has two possible next tables: the first shares this centre under another letter, the
// second sits one pitch away. For example, "A_ora" passes to a "B" table turning "orario" on the
// same centre, or to a "D" one turning "antiorario" 56 pixels towards smaller y.
constexpr vicine_tavola tavole_vicine[] = {
    {"A_ora", {"B", "orario", 0, 0}, {"D", "antiorario", 0, -1}},
    {"A_antiora", {"C", "antiorario", 0, 0}, {"D", "orario", -1, 0}},
    {"B_ora", {"D", "orario", 0, 0}, {"C", "antiorario", 1, 0}},
    {"B_antiora", {"A", "antiorario", 0, 0}, {"C", "orario", 0, -1}},
    {"C_ora", {"A", "orario", 0, 0}, {"B", "antiorario", -1, 0}},
    {"C_antiora", {"D", "antiorario", 0, 0}, {"B", "orario", 0, 1}},
    {"D_ora", {"C", "orario", 0, 0}, {"A", "antiorario", 0, 1}},
    {"D_antiora", {"B", "antiorario", 0, 0}, {"A", "orario", 1, 0}},
};

void provenienza(traspo& t, const char* tipo, int i) {
    t.set_tipo_provenienza(tipo);
    t.set_indice_provenienza(i);
}
void destinazione(traspo& t, const char* tipo, int i) {
    t.set_tipo_destinazione(tipo);
    t.set_indice_destinazione(i);
}
// No range check here: callers pass loop indexes or slots that a search has returned.
traspo& lineare(int t) {
    return trasportatori_lineari[static_cast<std::size_t>(t)];
}
traspo& rotativo(int r) {
    return trasportatori_rotativi[static_cast<std::size_t>(r)];
}

} // namespace

std::string lato_di_marcia(int trasportatore) {
    const traspo* t = voce(trasportatori_lineari, trasportatore);
    const cilindro3D* c = t != nullptr ? voce(cilindri_3d, t->get_indice_corpo()) : nullptr;
    if (c == nullptr) return "";
    // Only "des_giu" runs towards positive x or y; any other verso runs the other way.
    const bool positivo = t->get_verso() == "des_giu";
    if (c->get_comando() == "P1_P4") return positivo ? "destra" : "sinistra";
    if (c->get_comando() == "P1_P2") return positivo ? "sotto" : "sopra";
    // A command other than the two a conveyor body gets, such as a freed body's empty one, gives
    // an empty side that matches nothing.
    return "";
}

std::string chiave_tavola(int trasportatore) {
    const traspo* t = voce(trasportatori_rotativi, trasportatore);
    const piastra* p = t != nullptr ? voce(piastre, t->get_indice_piastra()) : nullptr;
    if (p == nullptr) return "";
    const std::string& s = p->get_senso();
    if (s != "A" && s != "B" && s != "C" && s != "D") return "";
    // For example, senso "C" with rotation "orario" gives "C_ora"; any rotation other than
    // "orario" counts as anticlockwise.
    return s + (p->get_rotazione() == "orario" ? "_ora" : "_antiora");
}

int cerca_lineare_dopo_alimentatore(int alimentatore) {
    const auto* a = voce(alimentatori, alimentatore);
    const cilindro3D* f = a != nullptr ? voce(cilindri_3d, a->get_indice_corpo()) : nullptr;
    if (f == nullptr) return 0;
    // The feeder body's command holds its push direction.
    const std::string verso = direzione(f->get_comando());
    for (int t = 1; t < max_trasportatori_lineari; ++t) {
        const cilindro3D* c = corpo_lineare(t);
        if (c != nullptr && a_contatto(*f, *c, verso)) return t;
    }
    return 0;
}

int cerca_lineare_prima_di_scaricatore(int scaricatore) {
    const auto* s = voce(scaricatori, scaricatore);
    const cilindro3D* w = s != nullptr ? voce(cilindri_3d, s->get_indice_corpo()) : nullptr;
    if (w == nullptr) return 0;
    for (int t = 1; t < max_trasportatori_lineari; ++t) {
        if (lineare(t).get_nome().empty()) continue;
        const cilindro3D* c = voce(cilindri_3d, lineare(t).get_indice_corpo());
        // The candidate's own running side picks which side of its box must meet the unloading
        // station.
        if (c != nullptr && a_contatto(*c, *w, lato_di_marcia(t))) return t;
    }
    return 0;
}

int cerca_lineare_prima_di_lineare(int trasportatore) {
    const traspo* l = voce(trasportatori_lineari, trasportatore);
    const cilindro3D* w = l != nullptr ? voce(cilindri_3d, l->get_indice_corpo()) : nullptr;
    if (w == nullptr) return 0;
    for (int t = 1; t < max_trasportatori_lineari; ++t) {
        // A freed slot keeps its old body index; it must not pass for a predecessor.
        if (lineare(t).get_nome().empty()) continue;
        const cilindro3D* c = corpo_lineare(t);
        if (c != nullptr && a_contatto(*c, *w, lato_di_marcia(t))) return t;
    }
    return 0;
}

int cerca_rotativo_dopo_alimentatore(int alimentatore) {
    const auto* a = voce(alimentatori, alimentatore);
    const cilindro3D* f = a != nullptr ? voce(cilindri_3d, a->get_indice_corpo()) : nullptr;
    // The feeder's push direction picks the table corners, just as a conveyor's running side does
    // below.
    return f != nullptr ? tavola_ad_angolo(*f, direzione(f->get_comando())) : 0;
}

int cerca_rotativo_dopo_lineare(int trasportatore) {
    const traspo* l = voce(trasportatori_lineari, trasportatore);
    const cilindro3D* c = l != nullptr ? voce(cilindri_3d, l->get_indice_corpo()) : nullptr;
    return c != nullptr ? tavola_ad_angolo(*c, lato_di_marcia(trasportatore)) : 0;
}

int cerca_scaricatore_dopo_rotativo(int trasportatore) {
    const piastra* q = voce(trasportatori_rotativi, trasportatore) != nullptr
                           ? voce(piastre, rotativo(trasportatore).get_indice_piastra())
                           : nullptr;
    const angolo_tavola* a = angolo_di(chiave_tavola(trasportatore));
    if (q == nullptr || a == nullptr) return 0;
    for (int s = 1; s < max_scaricatori; ++s) {
        const scaricatore& k = scaricatori[static_cast<std::size_t>(s)];
        // For an unloading station only the key's corner is checked; it has no running side to
        // match.
        if (k.get_nome().empty()) continue;
        const cilindro3D* c = voce(cilindri_3d, k.get_indice_corpo());
        if (c == nullptr) continue;
        const punto v = c->get_vertice(a->vertice);
        if (vicino(v.get_x(), v.get_y(), q->get_x(), q->get_y())) return s;
    }
    return 0;
}

int cerca_lineare_dopo_rotativo(int trasportatore) {
    const piastra* q = voce(trasportatori_rotativi, trasportatore) != nullptr
                           ? voce(piastre, rotativo(trasportatore).get_indice_piastra())
                           : nullptr;
    const angolo_tavola* a = angolo_di(chiave_tavola(trasportatore));
    if (q == nullptr || a == nullptr) return 0;
    for (int t = 1; t < max_trasportatori_lineari; ++t) {
        const cilindro3D* c = corpo_lineare(t);
        // A conveyor must both run towards the key's side and have the key's corner on the table
        // centre. For "A_ora", it runs "destra" with corner 9 within 4 of the centre.
        if (c == nullptr || lato_di_marcia(t) != a->lato) continue;
        const punto v = c->get_vertice(a->vertice);
        if (vicino(v.get_x(), v.get_y(), q->get_x(), q->get_y())) return t;
    }
    return 0;
}

int cerca_rotativo_dopo_rotativo(int trasportatore) {
    const piastra* q = voce(trasportatori_rotativi, trasportatore) != nullptr
                           ? voce(piastre, rotativo(trasportatore).get_indice_piastra())
                           : nullptr;
    const std::string chiave = chiave_tavola(trasportatore);
    if (q == nullptr || chiave.empty()) return 0;
    const vicine_tavola* v = nullptr;
    for (const vicine_tavola& k : tavole_vicine)
        if (chiave == k.chiave) v = &k;
    for (int r = 1; r < max_trasportatori_rotativi; ++r) {
        const piastra* c = tavola(r);
        if (c == nullptr) continue;
        // The candidate's letter picks which neighbour it could be. The table itself never
        // matches, because neither neighbour in a row has the key's own letter.
        const vicina* n = c->get_senso() == v->prima.senso     ? &v->prima
                          : c->get_senso() == v->seconda.senso ? &v->seconda
                                                               : nullptr;
        if (n == nullptr || c->get_rotazione() != n->rotazione) continue;
        // Pitches are turned into pixels: dy -1 looks for a centre whose y is 56 less than this
        // table's.
        if (vicino(c->get_x(), c->get_y(), q->get_x() + n->dx * passo_tavola,
                   q->get_y() + n->dy * passo_tavola))
            return r;
    }
    return 0;
}

void collega_dispositivi_cella() {
    // Every link is cleared first, so a link survives only while its geometry still holds.
    for (int i = 1; i < max_alimentatori; ++i) {
        alimentatori[static_cast<std::size_t>(i)].set_indice_trasportatore_lineare(0);
        alimentatori[static_cast<std::size_t>(i)].set_indice_trasportatore_rotativo(0);
    }
    for (int i = 1; i < max_scaricatori; ++i) {
        scaricatori[static_cast<std::size_t>(i)].set_indice_trasportatore_lineare(0);
        scaricatori[static_cast<std::size_t>(i)].set_indice_trasportatore_rotativo(0);
    }
    // Both conveyor arrays share one type, as an initializer list of their addresses requires.
    for (auto* elenco : {&trasportatori_lineari, &trasportatori_rotativi})
        for (int i = 1; i < static_cast<int>(elenco->size()); ++i) {
            provenienza((*elenco)[static_cast<std::size_t>(i)], "", 0);
            destinazione((*elenco)[static_cast<std::size_t>(i)], "", 0);
        }
    for (int i = 1; i < max_alimentatori; ++i) {
        alimentatore& a = alimentatori[static_cast<std::size_t>(i)];
        if (a.get_nome().empty()) continue;
        // A linear conveyor is preferred; a rotary one is tried only when no linear conveyor
        // touches the feeder.
        if (const int t = cerca_lineare_dopo_alimentatore(i); t != 0) {
            a.set_indice_trasportatore_lineare(t);
            provenienza(lineare(t), "ali", i);
        } else if (const int r = cerca_rotativo_dopo_alimentatore(i); r != 0) {
            a.set_indice_trasportatore_rotativo(r);
            provenienza(rotativo(r), "ali", i);
        }
    }
    for (int i = 1; i < max_trasportatori_rotativi; ++i) {
        // Rotary passes skip a table that already has a destination, so an earlier pass wins:
        // rotary first, then linear, then unloading station.
        if (rotativo(i).get_indice_destinazione() != 0 || rotativo(i).get_nome().empty()) continue;
        if (const int r = cerca_rotativo_dopo_rotativo(i); r != 0) {
            destinazione(rotativo(i), "rot", r);
            provenienza(rotativo(r), "rot", i);
        }
    }
    for (int i = 1; i < max_trasportatori_rotativi; ++i) {
        if (rotativo(i).get_indice_destinazione() != 0 || rotativo(i).get_nome().empty()) continue;
        if (const int t = cerca_lineare_dopo_rotativo(i); t != 0) {
            destinazione(rotativo(i), "tra", t);
            provenienza(lineare(t), "rot", i);
        }
    }
    for (int i = 1; i < max_trasportatori_lineari; ++i) {
        // A conveyor already fed by a feeder or a rotary table keeps that source.
        if (lineare(i).get_indice_provenienza() != 0 || lineare(i).get_nome().empty()) continue;
        if (const int t = cerca_lineare_prima_di_lineare(i); t != 0) {
            provenienza(lineare(i), "tra", t);
            destinazione(lineare(t), "tra", i);
        }
    }
    for (int i = 1; i < max_trasportatori_lineari; ++i) {
        if (lineare(i).get_indice_destinazione() != 0 || lineare(i).get_nome().empty()) continue;
        if (const int r = cerca_rotativo_dopo_lineare(i); r != 0) {
            destinazione(lineare(i), "rot", r);
            provenienza(rotativo(r), "tra", i);
        }
    }
    for (int i = 1; i < max_scaricatori; ++i) {
        scaricatore& s = scaricatori[static_cast<std::size_t>(i)];
        if (s.get_nome().empty()) continue;
        if (const int t = cerca_lineare_prima_di_scaricatore(i); t != 0) {
            s.set_indice_trasportatore_lineare(t);
            // The station takes its pieces from one conveyor, so its rotary link is cleared.
            s.set_indice_trasportatore_rotativo(0);
            destinazione(lineare(t), "sca", i);
        }
    }
    for (int i = 1; i < max_trasportatori_rotativi; ++i) {
        // Only tables still without a destination, after every other pass, can feed an unloading
        // station.
        if (rotativo(i).get_indice_destinazione() != 0 || rotativo(i).get_nome().empty()) continue;
        if (const int s = cerca_scaricatore_dopo_rotativo(i); s != 0) {
            destinazione(rotativo(i), "sca", s);
            scaricatori[static_cast<std::size_t>(s)].set_indice_trasportatore_rotativo(i);
            scaricatori[static_cast<std::size_t>(s)].set_indice_trasportatore_lineare(0);
        }
    }
}
