/*
 * Moves the workpieces during a run. When its pusher reaches an end of its stroke, a feeder builds
 * a piece (a `pezzi` record plus a free `cilindri_3d` body) in front of the pusher's mouth.
 * Conveyors move the pieces held in their rows of `celle_trasportatori_*` one step at a time and
 * hand them to the next device. Each sensor change is evaluated at once and passed on to the
 * contacts of the same name. The aggiorna_* entry points take a step only when the drive value
 * changed since their last call.
 */
#include "simulation/engine/cell_transport.h"

#include <algorithm>
#include <cmath>

#include "cell/carried_turns.h"
#include "cell/conveyor_cells.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "simulation/engine/cylinder_evaluator.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/valve_supply.h"

using namespace std::string_view_literals;

using engine::at;
using engine::slot;

namespace {

constexpr int passo_cella = 8;      // the grid step the cell is laid out at
constexpr double mezzo_modulo = 28; // a sensor sits in the middle of its module
constexpr double modulo = 56;       // seven grid steps
constexpr double banda_bocca = 24;  // half the width of a feeder's mouth
// A fourteenth of a half turn, π/14 rad, so seven steps make a quarter turn.
constexpr double angolo_passo = 3.14159265358979 * 0.5 / 7;

// The evaluators called from a step see the cell's own grid step; the user's comes back after.
class passo_della_cella {
  public:
    // The globals are saved here and restored in the destructor, so an early return also gives the
    // user's grid back. Copying is deleted so the restore happens exactly once.
    passo_della_cella() : passo_(passo_griglia), zoom_(livello_zoom) {
        passo_griglia = passo_cella;
        livello_zoom = 3;
    }
    ~passo_della_cella() {
        passo_griglia = passo_;
        livello_zoom = zoom_;
    }
    passo_della_cella(const passo_della_cella&) = delete;
    passo_della_cella& operator=(const passo_della_cella&) = delete;

  private:
    int passo_, zoom_;
};

void valuta_valvola(int v) {
    if (engine::valvola_usata(v)) valuta_alimentazione_valvola(v);
}

// An index outside the valve slots is ignored, and nothing is evaluated here.
void imposta_sensore(int v, const char* posizione) {
    if (!slot(v, max_valvole)) return;
    valvole[at(v)].set_posizione(posizione);
}

// The electric side settled at once, so contacts in series with a sensor follow it this pass.
void assesta_circuito_elettrico() {
    auto valvole_elettriche = [] {
        for (int j = 1; j < max_valvole; ++j)
            if (engine::valvola_usata(j) && valvole[at(j)].get_numero_vie() == 10)
                valuta_alimentazione_valvola(j);
    };
    auto attuatori = [] {
        for (int k = 1; k < max_cilindri; ++k) {
            if (!engine::cilindro_usato(k)) continue;
            const std::string& t = cilindri[at(k)].get_tipo();
            if (t == "triplo"sv || t == "icona"sv || t == "motore"sv) valuta_cilindro(k);
        }
    };
    // The 10-way valves go three times over before the triple, icon and motor actuators, then once
    // more each. Each round evaluates in slot order, so the number of rounds limits how far a
    // change travels in one call.
    for (int n = 0; n < 3; ++n)
        valvole_elettriche();
    attuatori();
    valvole_elettriche();
    attuatori();
}

// The conveyor a destination names: a linear one through the owner its body records, a rotary
// one through its table's.
int lineare_di(int k) {
    // 0 whenever either index names no slot.
    if (!slot(k, max_trasportatori_lineari)) return 0;
    const int b = trasportatori_lineari[at(k)].get_indice_corpo();
    return slot(b, max_cilindri_3d) ? cilindri_3d[at(b)].get_valore_1() : 0;
}
int rotativo_di(int k) {
    if (!slot(k, max_trasportatori_rotativi)) return 0;
    const int q = trasportatori_rotativi[at(k)].get_indice_piastra();
    return slot(q, max_piastre) ? piastre[at(q)].get_valore_1() : 0;
}

// Hands piece n to the destination; false when it has none or its row is full. A receiving
// table is named by the caller: a belt hands to table k itself, a table to the owner k's table
// records.
bool consegna(const std::string& tipo, int k, int n, int tavola_ricevente) {
    // "sca" succeeds whenever the station slot is valid, and the piece is removed there. "tra" and
    // "rot" depend on the receiving row having room.
    if (tipo == "tra"sv && occupa_cella_lineare(lineare_di(k), n)) return true;
    if (tipo == "rot"sv && occupa_cella_rotativa(tavola_ricevente, n)) return true;
    if (tipo == "sca"sv && slot(k, max_scaricatori)) {
        scarica_pezzo(k, n);
        return true;
    }
    return false;
}

struct angoli_scatola {
    // v[0] is P9, so v[2] is P11 and v[3] is P12.
    punto v[8]; // P9..P16
};
angoli_scatola angoli(const cilindro3D& c) {
    angoli_scatola a;
    for (int k = 0; k < 8; ++k)
        a.v[k] = c.get_vertice(9 + k);
    return a;
}
// The piece moves in the plane only; z is kept.
void sposta(angoli_scatola& a, double dx, double dy) {
    for (punto& p : a.v)
        p = punto(p.get_x() + dx, p.get_y() + dy, p.get_z());
}
void scrivi(cilindro3D& c, const angoli_scatola& a) {
    c.set_vertici(a.v[0], a.v[1], a.v[2], a.v[3], a.v[4], a.v[5], a.v[6], a.v[7]);
}

// The piece whose body is `b` in slot `n`, when both are real.
cilindro3D* corpo_pezzo(int n) {
    // Null for an index out of range, a free piece or a body out of range, so callers skip empty
    // cells (0) with a single test.
    if (!slot(n, max_pezzi) || pezzi[at(n)].get_nome().empty()) return nullptr;
    const int b = pezzi[at(n)].get_indice_corpo();
    return slot(b, max_cilindri_3d) ? &cilindri_3d[at(b)] : nullptr;
}

// Whether a piece standing at (w, b) blocks the mouth (d, e) of a feeder pushing `verso`.
bool blocca(const std::string& verso, double d, double e, const pezzo& p, const cilindro3D& c) {
    // The piece's top-face centre (w, b) is truncated to whole numbers. It blocks when its
    // distance from the mouth along the push axis is under its own length on that axis and it lies
    // within banda_bocca to the side. Example: "y_piu", an "orizzo" piece, 40 past the mouth and
    // 10 to the side: 40 < 56 and 10 ≤ 24, so it blocks.
    const punto p9 = c.get_vertice(9), p10 = c.get_vertice(10), p11 = c.get_vertice(11);
    auto mezzo = [](double a, double b) { return std::trunc((a + b) / 2); };
    const bool lungo_y = verso == "y_piu"sv || verso == "y_meno"sv;
    if (!lungo_y && verso != "x_piu"sv && verso != "x_meno"sv) return false;
    // The centre of the top face, whichever way round the corners lie.
    const bool diritto = lungo_y ? p9.get_y() == p10.get_y() : p9.get_x() == p10.get_x();
    const punto px = diritto == lungo_y ? p10 : p11, py = diritto == lungo_y ? p11 : p10;
    const double w = mezzo(p9.get_x(), px.get_x()), b = mezzo(p9.get_y(), py.get_y());
    const bool orizzo = p.get_orientamento() == "orizzo"sv;
    if (lungo_y) {
        const double l = orizzo ? 56 : 112;
        const double lungo = verso == "y_piu"sv ? b - e : e - b;
        return lungo < l && std::abs(w - d) <= banda_bocca;
    }
    const double l = orizzo ? 112 : 56;
    const double lungo = verso == "x_piu"sv ? w - d : d - w;
    return lungo < l && std::abs(e - b) < banda_bocca;
}

int corpo_libero() {
    // A body slot is free while its axis is empty. A piece slot is free while its name is empty.
    // Both searches return 0 when full.
    for (int i = 1; i < max_cilindri_3d; ++i)
        if (cilindri_3d[at(i)].get_asse().empty()) return i;
    return 0;
}
int pezzo_libero() {
    for (int i = 1; i < max_pezzi; ++i)
        if (pezzi[at(i)].get_nome().empty()) return i;
    return 0;
}

// Piece t with body k in front of the mouth of pusher part `a`, coloured and laid as the feeder
// the pusher belongs to says.
void costruisci_pezzo(int spinta, int k, int t, int alimentatore) {
    const cilindro3D& f = cilindri_3d[at(spinta)];
    const std::string& verso = f.get_comando();
    const punto v9 = f.get_vertice(9), v10 = f.get_vertice(10), v12 = f.get_vertice(12);
    // Owner, kind and carry tables of whatever part the slot held before must not come along.
    const int valore_1 = slot(f.get_valore_1(), max_alimentatori) ? f.get_valore_1() : alimentatore;
    const auto& a = alimentatori[at(valore_1)];
    cilindro3D& corpo = cilindri_3d[at(k)];
    corpo = cilindro3D{};
    // The same name goes into the piece and the body's axis, so the body slot stops counting as
    // free to corpo_libero.
    const std::string nome = std::to_string(t) + "_albero";
    pezzo& p = pezzi[at(t)];
    p = pezzo{};
    p.set_indice_corpo(k);
    p.set_nome(nome);
    corpo.set_asse(nome);
    p.set_colore(a.get_colore_pezzo());
    p.set_orientamento(a.get_orientamento_pezzo());
    p.set_passo(0);
    const bool orizzo = p.get_orientamento() == "orizzo"sv;
    const bool vertigo = p.get_orientamento() == "vertigo"sv;
    // A "vertigo" piece lies 8 by 40, any other 40 by 8, and every piece is 8 high.
    const double dx = vertigo ? 8 : 40, dy = vertigo ? 40 : 8, dz = 8;
    double x0 = 0, y0 = 0, z0 = 0;
    // Example: "y_piu", "orizzo", P9 at (100, 200, 0) gives x0 = 108 and y0 = 208, so the box
    // spans x 108..148 and y 200..208.
    if (verso == "y_piu"sv) {
        x0 = v9.get_x() + (orizzo ? 8 : 24), y0 = v9.get_y() + (orizzo ? 8 : 40), z0 = v9.get_z();
    } else if (verso == "y_meno"sv) {
        x0 = v10.get_x() + (orizzo ? 8 : 24), y0 = v10.get_y(), z0 = v10.get_z();
    } else if (verso == "x_piu"sv) {
        x0 = v12.get_x(), y0 = v12.get_y() - (orizzo ? 24 : 8), z0 = v12.get_z();
    } else if (verso == "x_meno"sv) {
        x0 = v9.get_x() - (orizzo ? 40 : 8), y0 = v9.get_y() - (orizzo ? 24 : 8), z0 = v9.get_z();
    }
    // Truncated so the corners sit on whole numbers, as the truncated tests in blocca and copre
    // expect.
    x0 = std::trunc(x0), y0 = std::trunc(y0), z0 = std::trunc(z0);
    // The top face (z0 + dz) comes first, then the bottom, with P9 at (x0, y0) on top.
    corpo.set_vertici({x0, y0, z0 + dz}, {x0, y0 - dy, z0 + dz}, {x0 + dx, y0 - dy, z0 + dz},
                      {x0 + dx, y0, z0 + dz}, {x0, y0, z0}, {x0, y0 - dy, z0}, {x0 + dx, y0 - dy, z0},
                      {x0 + dx, y0, z0});
    corpo.set_x(dx);
    corpo.set_y(dy);
    corpo.set_z(dz);
    corpo.set_punto_riferimento(punto(x0, y0, z0));
    corpo.set_piano_1("5678");
    corpo.set_piano_2("XY");
    corpo.set_coordinata_1(99999.0);
    corpo.set_coordinata_2(99999.0);
    corpo.set_pezzo("P5");
}

} // namespace

void aziona_contatti_sensore(int sensore, const std::string& posizione, const std::string& azionato) {
    if (!slot(sensore, max_valvole)) return;
    const std::string nome = valvole[at(sensore)].get_nome();
    if (nome.empty()) return;
    for (int j = 1; j < max_valvole; ++j) {
        // The sensor itself is skipped; only plain contacts take the position.
        if (j == sensore) continue;
        valvola& c = valvole[at(j)];
        if (c.get_nome() != nome || c.get_numero_vie() != 10 || c.get_numero_posizioni() != 1 ||
            c.get_comando_sinistro() != "CONTATTO"sv)
            continue;
        c.set_posizione(posizione);
        c.set_azionato_da_cella(azionato);
        valuta_alimentazione_valvola(j);
    }
}

void scarica_pezzo(int scaricatore, int pezzo) {
    // A station without a bound sensor still removes the piece.
    const int u = slot(scaricatore, max_scaricatori) ? scaricatori[at(scaricatore)].get_indice_sensore() : 0;
    if (slot(u, max_valvole)) {
        valvole[at(u)].set_posizione("SI");
        valvole[at(u)].set_azionato_da_cella("SI");
        valuta_valvola(u);
        aziona_contatti_sensore(u, "SI", "SI");
    }
    rimuovi_pezzo(pezzo);
}

void aggiorna_sensore_alimentatore(int alimentatore, const std::string& stato) {
    if (!slot(alimentatore, max_alimentatori)) return;
    const auto& a = alimentatori[at(alimentatore)];
    const int s = a.get_indice_sensore();
    if (!slot(s, max_valvole)) return;
    valvola& v = valvole[at(s)];
    // "SI" acts only for a sensor kind, and only a PLC sensor also drives the contacts. Switching
    // off acts for every kind and always drives the contacts.
    if (stato == "SI"sv) {
        const std::string& e = a.get_energia_sensore();
        if (e != "PN"sv && e != "EL"sv && e != "PLC"sv) return;
        v.set_posizione("SI");
        valuta_valvola(s);
        if (e == "PLC"sv) aziona_contatti_sensore(s, "SI", "");
        return;
    }
    const int durata = v.get_durata_azionamento();
    v.set_posizione("NO");
    aziona_contatti_sensore(s, "NO", "");
    // The duration is read before switching off and is cleared only when it exceeds 4.
    if (durata > 4) v.set_durata_azionamento(0);
}

void consegna_pezzo_lineare(int corpo_alimentatore, int trasportatore, int alimentatore) {
    if (!slot(corpo_alimentatore, max_cilindri_3d) || !slot(trasportatore, max_trasportatori_lineari) ||
        !slot(alimentatore, max_alimentatori))
        return;
    const passo_della_cella passo;
    const int s = alimentatori[at(alimentatore)].get_indice_sensore();
    // The sensor is switched off on every call, so the "SI" from the last delivery drops at once.
    imposta_sensore(s, "NO");
    aziona_contatti_sensore(s, "NO", "");
    cilindro3D& f = cilindri_3d[at(corpo_alimentatore)];
    const int ora = f.get_valore_3();
    // Example: valore_4 = 0 and the travel rises 1..7; at 7 the test is true once, the next call
    // sees 7 again and is false, and going back to 0 is true again. So each end of the stroke
    // delivers once.
    const bool estremo = (ora == 7 || ora == 0) && ora != f.get_valore_4();
    // This is recorded before any of the returns below, so a delivery refused at an end is not
    // retried until the travel changes.
    f.set_valore_4(ora);
    if (!estremo) {
        aggiorna_sensore_alimentatore(alimentatore, "NO");
        return;
    }
    const int k = corpo_libero();
    if (k == 0) return;
    const std::string& verso = f.get_comando();
    const punto v9 = f.get_vertice(9), v10 = f.get_vertice(10), v12 = f.get_vertice(12);
    const bool lungo_y = verso == "y_piu"sv || verso == "y_meno"sv;
    // The mouth corner is P10 for "y_meno", P12 for "x_piu" and P9 otherwise. The mouth point lies
    // 28 along x from it for a push along y, and 28 back in y for a push along x.
    const punto bocca = verso == "y_meno"sv ? v10 : verso == "x_piu"sv ? v12 : v9;
    const double d = std::trunc(lungo_y ? bocca.get_x() + mezzo_modulo : bocca.get_x());
    const double e = std::trunc(lungo_y ? bocca.get_y() : bocca.get_y() - mezzo_modulo);
    // Every piece in the cell is tested, not only those on this conveyor.
    for (int i = 1; i < max_pezzi; ++i) {
        const cilindro3D* c = corpo_pezzo(i);
        if (c != nullptr && blocca(verso, d, e, pezzi[at(i)], *c)) return;
    }
    const int t = pezzo_libero();
    if (t == 0) return;
    costruisci_pezzo(corpo_alimentatore, k, t, alimentatore);
    occupa_cella_lineare(trasportatore, t);
    aggiorna_sensore_alimentatore(alimentatore, "SI");
}

void aggiorna_trasportatore_lineare(int corpo, int trasportatore) {
    if (!slot(corpo, max_cilindri_3d) || !slot(trasportatore, max_trasportatori_lineari)) return;
    cilindro3D& c = cilindri_3d[at(corpo)];
    // valore_2 is the drive value and valore_5 the one last stepped.
    if (c.get_valore_2() == c.get_valore_5()) return;
    avanza_trasportatore_lineare(trasportatore, corpo);
    c.set_valore_5(c.get_valore_2());
}

void avanza_trasportatore_lineare(int trasportatore, int corpo) {
    if (!slot(corpo, max_cilindri_3d) || !slot(trasportatore, max_trasportatori_lineari)) return;
    const passo_della_cella passo;
    const traspo& t = trasportatori_lineari[at(trasportatore)];
    const cilindro3D& c = cilindri_3d[at(corpo)];
    // "des_giu" runs towards higher coordinates. A body command other than "P1_P4" or "P1_P2"
    // leaves direzione false: no piece moves and the sensor reads "NO".
    const bool positivo = t.get_verso() == "des_giu"sv;
    const bool lungo_x = c.get_comando() == "P1_P4"sv;
    const bool lungo_y = c.get_comando() == "P1_P2"sv;
    const bool direzione = lungo_x || lungo_y;
    // The belt end: P12.x or P9.x along x, P9.y or P11.y along y, by direction.
    const double fine = lungo_x ? (positivo ? c.get_vertice(12).get_x() : c.get_vertice(9).get_x())
                                : (positivo ? c.get_vertice(9).get_y() : c.get_vertice(11).get_y());
    const double base = std::trunc(lungo_x ? c.get_vertice(9).get_x() : c.get_vertice(10).get_y());
    // Example: base 100 and sensor position 3 give s = 100 + 112 + 28 = 240.
    const double s = base + modulo * (t.get_posizione_sensore() - 1) + mezzo_modulo;
    const std::string tipo = t.get_tipo_destinazione();
    const int k = t.get_indice_destinazione();
    const bool verso_stazione = tipo == "sca"sv;
    const double dx = lungo_x ? (positivo ? passo_cella : -passo_cella) : 0;
    const double dy = lungo_y ? (positivo ? passo_cella : -passo_cella) : 0;

    // Past the end: towards a station once the whole piece is off the belt, else its centre.
    auto arrivato = [&](const angoli_scatola& a) {
        const punto p9 = a.v[0], p11 = a.v[2], p12 = a.v[3];
        if (lungo_x && positivo)
            return verso_stazione ? p9.get_x() >= fine : (p9.get_x() + p12.get_x()) * 0.5 > fine;
        if (lungo_x) return verso_stazione ? p12.get_x() <= fine : (p9.get_x() + p12.get_x()) * 0.5 < fine;
        if (positivo) return verso_stazione ? p11.get_y() >= fine : (p11.get_y() + p12.get_y()) * 0.5 > fine;
        return verso_stazione ? p12.get_y() <= fine : (p11.get_y() + p12.get_y()) * 0.5 < fine;
    };
    auto copre = [&](const angoli_scatola& a) {
        auto lungo = [&](int q) { return std::trunc(lungo_x ? a.v[q].get_x() : a.v[q].get_y()); };
        const double lo = std::min({lungo(0), lungo(1), lungo(2)});
        const double hi = std::max({lungo(0), lungo(1), lungo(2)});
        // Both bounds are strict, so a piece whose edge lies exactly on s does not cover the
        // sensor.
        return lo < s && hi > s;
    };

    bool coperto = false;
    auto& riga = celle_trasportatori_lineari[at(trasportatore)];
    for (int i = 1; i <= celle_per_trasportatore; ++i) {
        const int n = riga[at(i)];
        cilindro3D* b = corpo_pezzo(n);
        if (b == nullptr || !direzione) continue;
        angoli_scatola a = angoli(*b);
        // A piece waiting at the end for its hand-over stays where it is.
        if (!arrivato(a)) {
            sposta(a, dx, dy);
            scrivi(*b, a);
        }
        if (copre(a)) coperto = true;
        // arrivato is tested again after the move, so a piece that reaches the end in this step is
        // handed over in the same step. A refused piece is tried again on every later step. The
        // table index k is passed as the receiver, so a belt hands to that table itself.
        if (arrivato(a) && consegna(tipo, k, n, k)) {
            pezzi[at(n)].set_passo(0);
            riga[at(i)] = 0;
        }
    }

    const int v = t.get_indice_sensore();
    // An unused or unbound sensor index leaves the pieces moved but switches nothing.
    if (!engine::valvola_usata(v)) return;
    valvole[at(v)].set_posizione(coperto ? "SI" : "NO");
    valuta_valvola(v);
    // Only a newly covered 10-way sensor settles the electric side before its contacts are driven.
    if (coperto && valvole[at(v)].get_numero_vie() == 10) assesta_circuito_elettrico();
    aziona_contatti_sensore(v, coperto ? "SI" : "NO", "");
}

void aggiorna_trasportatore_rotativo(int tavola, int trasportatore) {
    if (!slot(tavola, max_piastre) || !slot(trasportatore, max_trasportatori_rotativi)) return;
    piastra& p = piastre[at(tavola)];
    if (p.get_valore_3() == p.get_valore_4()) return;
    avanza_trasportatore_rotativo(trasportatore, tavola);
    p.set_valore_4(p.get_valore_3());
}

void avanza_trasportatore_rotativo(int trasportatore, int tavola) {
    if (!slot(tavola, max_piastre) || !slot(trasportatore, max_trasportatori_rotativi)) return;
    const passo_della_cella passo;
    const piastra& q = piastre[at(tavola)];
    const traspo& t = trasportatori_rotativi[at(trasportatore)];
    // Points 4 and 5 of the table are the axis every piece turns round.
    const punto a = q.get_punto_4(), b = q.get_punto_5();
    const double angolo = t.get_verso() == "orario"sv ? angolo_passo : -angolo_passo;
    const std::string tipo = t.get_tipo_destinazione();
    const int k = t.get_indice_destinazione();
    // There is a receiving conveyor only for "rot": the owner of table k.
    const int ricevente = tipo == "rot"sv ? rotativo_di(k) : 0;
    const bool stesso_senso = slot(ricevente, max_trasportatori_rotativi) &&
                              t.get_verso() == trasportatori_rotativi[at(ricevente)].get_verso();
    // Trace: with "sca" (limit 7), step 6 turns and n = 7 hands the piece over at once. With "tra"
    // (limit 8), step 7 does not turn and n = 8 hands over one step later. With "rot" turning the
    // same way, step 6 jumps to 7 and n = 8 hands over with the seventh turn.
    const int limite = tipo == "sca"sv ? 7 : 8;
    auto& riga = celle_trasportatori_rotativi[at(trasportatore)];
    for (int c = 1; c <= celle_per_trasportatore; ++c) {
        const int m = riga[at(c)];
        if (corpo_pezzo(m) == nullptr) continue;
        pezzo& p = pezzi[at(m)];
        const int s = p.get_passo();
        // At 7 a piece waits at the hand-over point: it turned its quarter already.
        if (s != 7) ruota_cilindro_3d(p.get_indice_corpo(), angolo, a, b);
        if (s == 6 && stesso_senso) p.set_passo(7);
        int n = p.get_passo() + 1;
        const bool dovuto = n == limite;
        if (dovuto) n = 0;
        p.set_passo(n);
        if (!dovuto) continue;
        if (consegna(tipo, k, m, ricevente)) {
            // The piece is checked again because a station has already removed it.
            if (slot(m, max_pezzi) && !pezzi[at(m)].get_nome().empty()) pezzi[at(m)].set_passo(0);
            riga[at(c)] = 0;
        } else {
            // With a limit of 8, n reaches 8 again on the next step, so the hand-over is retried
            // without a turn.
            p.set_passo(7); // halted until the next device can take it
        }
    }
}

void alimenta_trasportatore_rotativo(int corpo_alimentatore, int trasportatore, int, int alimentatore) {
    if (!slot(corpo_alimentatore, max_cilindri_3d) || !slot(trasportatore, max_trasportatori_rotativi) ||
        !slot(alimentatore, max_alimentatori))
        return;
    // A table is fed only while it is wholly empty; the arrival waits until then.
    for (int c : celle_trasportatori_rotativi[at(trasportatore)])
        if (c != 0) return;
    const passo_della_cella passo;
    cilindro3D& f = cilindri_3d[at(corpo_alimentatore)];
    const int ora = f.get_valore_3();
    // The same end-of-stroke test as for a linear conveyor. No blocking check is made here because
    // the table row is empty.
    const bool estremo = (ora == 7 || ora == 0) && ora != f.get_valore_4();
    f.set_valore_4(ora);
    // A body is looked for only at an end, and a piece only when a body was found, so t = 0 covers
    // all three failures.
    const int k = estremo ? corpo_libero() : 0;
    const int t = k != 0 ? pezzo_libero() : 0;
    if (t == 0) {
        // No piece made, none reported: the circuit must not count a piece that does not exist.
        aggiorna_sensore_alimentatore(alimentatore, "NO");
        return;
    }
    costruisci_pezzo(corpo_alimentatore, k, t, alimentatore);
    occupa_cella_rotativa(trasportatore, t);
    aggiorna_sensore_alimentatore(alimentatore, "SI");
}
