/*
 * Works out the pixel positions of the ports of logic elements: outputs, command inputs, supply,
 * reset and the modules of a sequencer. Each port is a grid offset from the element's x and y,
 * picked by its kind, family and side. applica adds that offset and turns the sum into pixels with
 * engine::pixel. An offset that is not valid, or an index outside the slots, gives a
 * value-initialised Punto, and the bool forms then return false. porte_ingresso_logico alone picks
 * input ports, and calcola_porte_ingresso_logico writes them onto the element.
 */
#include <algorithm>

#include "sheet/globals.h"
#include "simulation/engine/port_geometry.h"

using namespace std::string_view_literals;

using engine::at;
using engine::Punto;

namespace {

// A port's offset in grid units from the element's position. A default Scarto has valido false and
// stands for a port the element does not have.
struct Scarto {
    int dx = 0, dy = 0;
    bool valido = false;
};
constexpr Scarto S(int dx, int dy) {
    return {dx, dy, true};
}

// Offsets by side: "sop", "sot", "sin", "des".
Scarto per_lato(const std::string& o, Scarto sop, Scarto sot, Scarto sin, Scarto des) {
    if (o == "sop"sv) return sop;
    if (o == "sot"sv) return sot;
    if (o == "sin"sv) return sin;
    if (o == "des"sv) return des;
    return {};
}

bool lato_noto(const std::string& o) {
    return o == "sop"sv || o == "sot"sv || o == "sin"sv || o == "des"sv;
}

// Reads logici only after both checks pass. Example: an element at (10, 20) with S(4, -2) lands at
// engine::pixel(14, 18).
Punto applica(int i, Scarto s) {
    if (!s.valido || !engine::slot(i, max_logici)) return {};
    const logico& l = logici[at(i)];
    return engine::pixel(l.get_x() + s.dx, l.get_y() + s.dy);
}

int coordinata(Punto p, const std::string& coord) {
    if (coord == "x"sv) return p.x;
    if (coord == "y"sv) return p.y;
    return 0;
}

// An index outside the slots gets a shared default element, so callers can read kind and side
// without their own check. applica still refuses that index.
const logico& elemento(int i) {
    static const logico vuoto;
    return engine::slot(i, max_logici) ? logici[at(i)] : vuoto;
}

// The tests run from the most specific kind to the general. A counter or PLC timer of family 1 is
// placed by side before the family 4 and 5 rule is reached.
Scarto scarto_uscita(const logico& l) {
    const std::string& t = l.get_tipo();
    const std::string& o = l.get_orientamento();
    const int f = l.get_famiglia();
    if (t == "or_press"sv || t == "and_press"sv) return per_lato(o, S(4, -2), S(4, 6), S(-2, 4), S(6, 4));
    if (t == "impulso"sv || t == "ritardo_ins"sv || t == "ritardo_dis"sv)
        return per_lato(o, S(1, -2), S(5, 10), S(-2, 5), S(10, 1));
    if (engine::is_contatore(t) || engine::is_timer_plc(t)) {
        if (f == 1) return per_lato(o, S(1, -2), S(5, 10), S(-2, 5), S(10, 1));
        if (f == 2 || f == 3) return S(6, 1);
    }
    // A PLC timer of any family but 1, 2 or 3 ends here at the fixed (6, 1).
    if (engine::is_timer_plc(t)) return S(6, 1);
    if (f == 4 || f == 5) return S(6, 1);
    if (t == "ritardo_ins_uno"sv || t == "ritardo_dis_uno"sv) return S(12, 2);
    if (t == "ritardo_doppio"sv) return S(22, 2);
    // Plain gates: with side "sin", an element at (10, 20) outputs at grid (8, 22).
    return per_lato(o, S(2, -2), S(2, 6), S(-2, 2), S(6, 2));
}

// Sequencer ports with F modules, k the module.
Scarto scarto_sequenziatore(const logico& l, const std::string& porta, int k) {
    // F is the module count and widens the supply, emergency and starter offsets. Example: F = 3
    // on side "sop" puts the supply at (14, 3).
    const int F = l.get_famiglia();
    const std::string& o = l.get_orientamento();
    if (porta == "alimentazione"sv) return per_lato(o, S(4 * F + 2, 3), S(-2, 1), S(3, -2), S(1, 4 * F + 2));
    if (porta == "emergenza"sv) return per_lato(o, S(4 * F + 2, 1), S(-2, 3), S(1, -2), S(3, 4 * F + 2));
    if (porta == "starter"sv) return per_lato(o, S(-2, 3), S(4 * F + 2, 1), S(3, 4 * F + 2), S(1, -2));
    // Module ports step four grid units per module. On "sop", k = 1 gives (2, -1) and k = 3 gives
    // (10, -1); on "sot" with F = 3 the same k give (10, 5) and (2, 5), counting from the far end.
    if (porta == "uscita"sv)
        return per_lato(o, S(4 * k - 2, -1), S(4 * F - 4 * k + 2, 5), S(-1, 4 * F - 4 * k + 2),
                        S(5, 4 * k - 2));
    return per_lato(o, S(4 * k - 2, 5), S(4 * F - 4 * k + 2, -1), S(5, 4 * F - 4 * k + 2), S(-1, 4 * k - 2));
}

} // namespace

Punto uscita_logico(int i) {
    return applica(i, scarto_uscita(elemento(i)));
}
int calcola_x_uscita_logico(int i) {
    return uscita_logico(i).x;
}
int calcola_y_uscita_logico(int i) {
    return uscita_logico(i).y;
}

// Each x/y pair repeats the same offset table, so an edit must go into both functions.
int calcola_x_uscita_1_memoria(int i) {
    return applica(i, per_lato(elemento(i).get_orientamento(), S(2, -2), S(6, 10), S(-2, 6), S(10, 2))).x;
}
int calcola_y_uscita_1_memoria(int i) {
    return applica(i, per_lato(elemento(i).get_orientamento(), S(2, -2), S(6, 10), S(-2, 6), S(10, 2))).y;
}
int calcola_x_uscita_2_memoria(int i) {
    return applica(i, per_lato(elemento(i).get_orientamento(), S(6, -2), S(2, 10), S(-2, 2), S(10, 6))).x;
}
int calcola_y_uscita_2_memoria(int i) {
    return applica(i, per_lato(elemento(i).get_orientamento(), S(6, -2), S(2, 10), S(-2, 2), S(10, 6))).y;
}
int calcola_x_alimentazione_memoria(int i) {
    return applica(i, per_lato(elemento(i).get_orientamento(), S(4, 9), S(4, -1), S(9, 4), S(-1, 4))).x;
}
int calcola_y_alimentazione_memoria(int i) {
    return applica(i, per_lato(elemento(i).get_orientamento(), S(4, 9), S(4, -1), S(9, 4), S(-1, 4))).y;
}

// Family 1 places the reset by side. Families 2 and 3 and PLC timers use (-1, 8) on every side.
// Any other element keeps the default Scarto, so it gets a coordinate of a value-initialised
// Punto.
int calcola_porta_reset_logico(int i, const std::string& coord) {
    const logico& l = elemento(i);
    Scarto s;
    if (l.get_famiglia() == 1)
        s = per_lato(l.get_orientamento(), S(5, -2), S(1, 10), S(-2, 1), S(10, 5));
    else if (l.get_famiglia() == 2 || l.get_famiglia() == 3 || engine::is_timer_plc(l.get_tipo()))
        s = S(-1, 8);
    return coordinata(applica(i, s), coord);
}

int calcola_porta_alimentazione_logico(int i, const std::string& coord) {
    const logico& l = elemento(i);
    Scarto s = per_lato(l.get_orientamento(), S(5, 10), S(1, -2), S(10, 1), S(-2, 5));
    // A family 3 double counter drops the side table: its supply sits at (-1, 22), below its
    // second input at (-1, 15).
    if (l.get_famiglia() == 3 && l.get_tipo() == "conta_doppio"sv) s = S(-1, 22);
    return coordinata(applica(i, s), coord);
}

int calcola_porta_alimentazione_sequenziatore(int i, const std::string& coord) {
    return coordinata(applica(i, scarto_sequenziatore(elemento(i), "alimentazione", 0)), coord);
}
int calcola_porta_emergenza_sequenziatore(int i, const std::string& coord) {
    return coordinata(applica(i, scarto_sequenziatore(elemento(i), "emergenza", 0)), coord);
}
int calcola_porta_starter_sequenziatore(int i, const std::string& coord) {
    return coordinata(applica(i, scarto_sequenziatore(elemento(i), "starter", 0)), coord);
}
int calcola_porta_uscita_modulo(int i, int k, const std::string& coord) {
    return coordinata(applica(i, scarto_sequenziatore(elemento(i), "uscita", k)), coord);
}
int calcola_porta_ingresso_modulo(int i, int k, const std::string& coord) {
    return coordinata(applica(i, scarto_sequenziatore(elemento(i), "ingresso", k)), coord);
}

// r comes back as default-constructed for an index out of range, for a sequencer, and for a
// side-placed unit with no known side.
porte_ingresso porte_ingresso_logico(int i) {
    porte_ingresso r;
    if (!engine::slot(i, max_logici)) return r;
    const logico& l = logici[at(i)];
    const std::string& t = l.get_tipo();
    const std::string& o = l.get_orientamento();
    const int f = l.get_famiglia();
    if (t == "sequenziatore"sv) return r;
    // The electric and PLC units have one place for their input whatever their side: the PLC
    // timer page writes no side at all, and its timers must still take their input.
    const bool ovunque = t == "ritardo_doppio"sv || t == "ritardo_ins_uno"sv || t == "ritardo_dis_uno"sv ||
                         (engine::is_contatore(t) && f >= 2) || f == 4 || f == 5 || engine::is_timer_plc(t);
    if (!ovunque && !lato_noto(o)) return r;
    // uno writes port 1 with its valid flag. due calls uno and then writes port 2, so it
    // overwrites port 1 too.
    auto uno = [&](Scarto a) {
        r.p1 = applica(i, a);
        r.ha1 = a.valido;
    };
    auto due = [&](Scarto a, Scarto b) {
        uno(a);
        r.p2 = applica(i, b);
        r.ha2 = b.valido;
    };
    // One command offset shared by the delay units and family 1 counters. comando_ritardo repeats
    // the same table.
    const Scarto comando = per_lato(o, S(1, 10), S(5, -2), S(10, 5), S(-2, 1));
    if (engine::is_memoria(t)) {
        due(per_lato(o, S(2, 10), S(6, -2), S(10, 6), S(-2, 2)),
            per_lato(o, S(6, 10), S(2, -2), S(10, 2), S(-2, 6)));
    } else if (t == "or_press"sv || t == "and_press"sv) {
        // On "sop" or "sot" the two inputs sit left and right, at (-2, 2) and (10, 2). On the two
        // other sides they sit below and above.
        if (o == "sop"sv || o == "sot"sv)
            due(S(-2, 2), S(10, 2));
        else
            due(S(2, 10), S(2, -2));
    } else if (t == "ritardo_doppio"sv || t == "ritardo_ins_uno"sv || t == "ritardo_dis_uno"sv) {
        uno(S(-2, 2));
    } else if (t == "impulso"sv || t == "ritardo_ins"sv || t == "ritardo_dis"sv) {
        uno(comando);
    } else if (engine::is_contatore(t)) {
        if (f == 1)
            uno(comando);
        else if (f == 2)
            uno(S(-1, 1));
        else if (f == 3) {
            uno(S(-1, 1));
            // A double counter keeps input 1 where the line above put it and adds input 2 fourteen
            // grid units lower, at (-1, 15).
            if (t == "conta_doppio"sv) due(S(-1, 1), S(-1, 15));
        }
    } else if (f == 4 || f == 5 || engine::is_timer_plc(t)) {
        uno(S(-1, 1));
    } else {
        due(per_lato(o, S(1, 6), S(3, -2), S(6, 3), S(-2, 1)),
            per_lato(o, S(3, 6), S(1, -2), S(6, 1), S(-2, 3)));
    }
    return r;
}

// Absent ports are stored as 0, 0. A sequencer's stored ports are left as they are.
void calcola_porte_ingresso_logico(int i) {
    if (!engine::slot(i, max_logici)) return;
    logico& l = logici[at(i)];
    if (l.get_tipo() == "sequenziatore"sv) return;
    const porte_ingresso p = porte_ingresso_logico(i);
    l.set_x_porta_1(p.ha1 ? p.p1.x : 0);
    l.set_y_porta_1(p.ha1 ? p.p1.y : 0);
    l.set_x_porta_2(p.ha2 ? p.p2.x : 0);
    l.set_y_porta_2(p.ha2 ? p.p2.y : 0);
}

int calcola_x_ingresso_1_logico(int i) {
    const porte_ingresso p = porte_ingresso_logico(i);
    return p.ha1 ? p.p1.x : 0;
}
int calcola_y_ingresso_1_logico(int i) {
    const porte_ingresso p = porte_ingresso_logico(i);
    return p.ha1 ? p.p1.y : 0;
}
int calcola_x_ingresso_2_logico(int i) {
    const porte_ingresso p = porte_ingresso_logico(i);
    return p.ha2 ? p.p2.x : 0;
}
int calcola_y_ingresso_2_logico(int i) {
    const porte_ingresso p = porte_ingresso_logico(i);
    return p.ha2 ? p.p2.y : 0;
}

// lato "sin" is input 1 and "des" is input 2 of a plain gate. p is written even when the result is
// false, which happens for another lato, an unknown side or an index outside the slots.
bool ingresso_porta_logica(int i, const std::string& lato, Punto& p) {
    const std::string& o = elemento(i).get_orientamento();
    const Scarto s = lato == "sin"sv   ? per_lato(o, S(1, 6), S(1, -2), S(6, 3), S(-2, 1))
                     : lato == "des"sv ? per_lato(o, S(3, 6), S(3, -2), S(6, 1), S(-2, 3))
                                       : Scarto{};
    p = applica(i, s);
    return s.valido && engine::slot(i, max_logici);
}

// Unlike porte_ingresso_logico, the units with a fixed input here need a known side before their
// port counts.
bool comando_ritardo(int i, Punto& p) {
    const logico& l = elemento(i);
    const std::string& t = l.get_tipo();
    Scarto s;
    if (t == "impulso"sv || t == "ritardo_ins"sv || t == "ritardo_dis"sv)
        s = per_lato(l.get_orientamento(), S(1, 10), S(5, -2), S(10, 5), S(-2, 1));
    else if (t == "ritardo_ins_uno"sv || t == "ritardo_dis_uno"sv || t == "ritardo_doppio"sv)
        s = lato_noto(l.get_orientamento()) ? S(-2, 2) : Scarto{};
    p = applica(i, s);
    return s.valido && engine::slot(i, max_logici);
}

bool comando_memoria(int i, const std::string& lato, Punto& p) {
    const std::string& o = elemento(i).get_orientamento();
    const Scarto s = lato == "sin"sv   ? per_lato(o, S(2, 10), S(6, -2), S(10, 6), S(-2, 2))
                     : lato == "des"sv ? per_lato(o, S(6, 10), S(2, -2), S(10, 2), S(-2, 6))
                                       : Scarto{};
    p = applica(i, s);
    return s.valido && engine::slot(i, max_logici);
}

// For an unknown side, a and b are left untouched. For a known side with a bad index, both get a
// value-initialised Punto and the result is false.
bool ingressi_pressione(int i, Punto& a, Punto& b) {
    const std::string& o = elemento(i).get_orientamento();
    if (o == "sop"sv || o == "sot"sv) {
        a = applica(i, S(-2, 2));
        b = applica(i, S(10, 2));
    } else if (o == "des"sv || o == "sin"sv) {
        a = applica(i, S(2, 10));
        b = applica(i, S(2, -2));
    } else {
        return false;
    }
    return engine::slot(i, max_logici);
}
