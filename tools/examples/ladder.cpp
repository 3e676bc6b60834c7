/*
 * Draws relay and PLC ladder diagrams on a Sheet. The factory functions build Part descriptions.
 * Ladder lays its rungs out one after another across the sheet, and each Rung places parts along
 * itself, wiring its cursor to each new part. Positions are kept as along (distance from the start
 * along a rung) and across (the rung's coordinate), and at() turns them into x and y according to
 * vertical. Each rung closes with end, end_at or stop; finish or finish_from then draws both
 * rails, with junctions at every rung start and at each rung end still at the end rail.
 */
#include "ladder.h"

#include <algorithm>

namespace {

// Every part must span exactly this many units along the rung; place() throws when its terminals
// are any other distance apart.
constexpr int element_length = 7; // terminal to terminal
// then() leaves this gap between the cursor and a part's in terminal, while touching() leaves
// none.
constexpr int lead = 2;           // the wire before each element

// Fills only kind, name and what; every other Part field keeps its default unless a factory below
// sets it.
Part make(Part::Kind k, const std::string& name, const std::string& what) {
    Part p;
    p.kind = k;
    p.name = name;
    p.what = what;
    return p;
}

} // namespace

Part no(const std::string& name, const std::string& kind) {
    return make(Part::contact, name, kind);
}
Part nc(const std::string& name, const std::string& kind) {
    Part p = make(Part::contact, name, kind);
    p.na = false;
    return p;
}
// push and lever share the "_pulsante" type: push sets na, while lever clears mono instead.
Part push(const std::string& name, bool na) {
    Part p = make(Part::contact, name, "_pulsante");
    p.na = na;
    return p;
}
Part lever(const std::string& name) {
    Part p = make(Part::contact, name, "_pulsante");
    p.mono = false;
    return p;
}
Part coil(const std::string& name, const std::string& command, int seconds) {
    Part p = make(Part::coil, name, command);
    p.seconds = seconds;
    return p;
}
Part solenoid(const std::string& name) {
    return make(Part::solenoid, name, "");
}
Part motor(const std::string& name) {
    return make(Part::motor, name, "");
}
Part lamp(const std::string& name, const std::string& colour) {
    return make(Part::lamp, name, colour);
}
Part plc_in(const std::string& name, bool na) {
    Part p = make(Part::contact, name, "_contatto");
    p.plc = true;
    p.na = na;
    return p;
}
Part plc_out(const std::string& name, const std::string& command) {
    return make(Part::plc_coil, name, command);
}

// The first rung sits at the start point's across coordinate, which is its x when vertical and its
// y otherwise.
Ladder::Ladder(Sheet& f, Net net, bool vertical, P start, int length, int gap, bool poles)
    : f_(f), net_(net), vertical_(vertical), start_(start), length_(length), gap_(gap), poles_(poles),
      next_across_(vertical ? start.x : start.y) {}

// Each later rung lies gap plus the previous rung's width further across, e.g. gap 10 from 30
// gives 40 when the first rung stayed flat; rungs_, ends_ and widths_ all share the rung's index.
Rung Ladder::rung() {
    if (!rungs_.empty()) next_across_ += gap_ + widths_.back();
    rungs_.push_back(next_across_);
    ends_.push_back(next_across_);
    widths_.push_back(0);
    return Rung(*this, rungs_.size() - 1, next_across_);
}

namespace {

// When vertical, along runs down the sheet in y and across is the absolute x; otherwise along runs
// in x and across is the absolute y.
P at(bool vertical, P start, int along, int across) {
    return vertical ? P{across, start.y + along} : P{start.x + along, across};
}

} // namespace

namespace {

// A rail from its pole through a junction at every rung that meets it.
void rail(Sheet& f, Net n, bool vertical, P start, int along, P pole, const std::vector<int>& rungs) {
    // An entry of -1 marks a rung cut off from this rail, so a rail whose rungs are all -1 draws
    // nothing at all.
    int last = -1;
    for (int c : rungs)
        last = std::max(last, c);
    if (last < 0) return;
    // Pole and rungs share one along, so the rail is a single straight line out to the farthest
    // rung.
    f.line(n, {pole, at(vertical, start, along, last)});
    for (int c : rungs)
        if (c >= 0) f.junction(n, at(vertical, start, along, c));
}

} // namespace

void Ladder::finish() {
    if (rungs_.empty()) return;
    // Poles stand 6 units before the first rung, at along 0 and at length_; the end rail takes
    // only the ends still at it.
    const int pole = rungs_.front() - 6;
    for (int along : {0, length_}) {
        const P p = at(vertical_, start_, along, pole);
        if (poles_) f_.pole(along == 0, p);
        rail(f_, net_, vertical_, start_, along, p, along == 0 ? rungs_ : ends_);
    }
}

// The same two rails as finish, but started from the given points and with no poles drawn.
void Ladder::finish_from(P piu, P meno) {
    rail(f_, net_, vertical_, start_, 0, piu, rungs_);
    rail(f_, net_, vertical_, start_, length_, meno, ends_);
}

// The cursor is where the next wire leaves from, and along_ counts the units used so far.
Rung::Rung(Ladder& l, size_t index, int across) : ladder_(l), index_(index), across_(across), along_(0) {
    cursor_ = point(0, across);
}

P Rung::point(int along, int across) const {
    return at(ladder_.vertical_, ladder_.start_, along, across);
}

int Rung::along_of(P p) const {
    return ladder_.vertical_ ? p.y - ladder_.start_.y : p.x - ladder_.start_.x;
}

int Rung::across_of(P p) const {
    return ladder_.vertical_ ? p.x : p.y;
}

// A rung end moved across widens the rung enough to cover the move, and the end rail will meet it
// there.
void Rung::moved_to(int across) {
    int& width = ladder_.widths_[index_];
    width = std::max(width, across - ladder_.rungs_[index_]);
    across_ = across;
    ladder_.ends_[index_] = across;
}

P Rung::next_start() const {
    return point(along_ + lead, across_);
}

// Nothing is drawn when the cursor is already at the point.
void Rung::wire_to(P p) {
    if (p == cursor_) return;
    // Along the rung first, then across to the point.
    const P corner = ladder_.vertical_ ? P{cursor_.x, p.y} : P{p.x, cursor_.y};
    ladder_.f_.line(ladder_.net_, {cursor_, corner, p});
}

// Contacts give their terminals as supply and out1, the other kinds as the two cylinder ports;
// valve picks which pair.
Rung::Terminals Rung::place(const Part& p, int across, int along) {
    Sheet& f = ladder_.f_;
    const bool vertical = ladder_.vertical_;
    const P at_ = point(along, across);
    int slot = 0;
    bool valve = false;
    switch (p.kind) {
    case Part::contact: {
        DatiContatto d;
        d.nome = p.name;
        d.plc = p.plc;
        d.indirizzo = p.address;
        d.tipo = p.what;
        d.na = p.na;
        d.sotto = vertical && !p.plc;
        d.mono = p.mono;
        d.etichetta_nome = p.show_name;
        slot = f.contact(d, at_);
        // Down the sheet a sensor's head reaches out to the left, towards its name: the name goes
        // two steps further out, clear of it.
        if (d.sotto && p.what == "_sensore") {
            const P nome = f.name_label(slot);
            f.move_name_label(slot, {nome.x - 2, nome.y});
        }
        valve = true;
        break;
    }
    case Part::coil:
    case Part::plc_coil: {
        DatiRele d;
        d.plc = p.kind == Part::plc_coil;
        d.nome = p.name;
        d.indirizzo = p.address;
        d.comando = p.what;
        d.verticale = vertical && !d.plc;
        d.etichetta_indirizzo = !p.show_name;
        if (p.seconds > 0) {
            d.temporizzato = true;
            d.tempo = std::to_string(p.seconds);
        }
        slot = f.coil(d, at_);
        // Across the sheet the time label is made far above the coil, over other rungs: it goes
        // beside the coil's name.
        if (p.seconds > 0 && !vertical) f.move_time_label(slot, {at_.x + 7, at_.y - 5});
        break;
    }
    case Part::solenoid: {
        DatiSolenoide d;
        d.nome = p.name;
        d.verticale = vertical;
        slot = f.solenoid(d, at_);
        break;
    }
    case Part::motor: {
        VociNuovoContattoMotore d;
        d.nome = p.name;
        slot = f.motor_contact(d, at_);
        break;
    }
    case Part::lamp: {
        DatiLampada d;
        d.nome = p.name;
        d.colore = p.what;
        d.mostra_nome = true;
        slot = f.lamp(d, at_);
        break;
    }
    }
    const Terminals t = valve ? Terminals{f.supply(slot), f.out1(slot)}
                              : Terminals{f.cylinder_port(slot, true), f.cylinder_port(slot, false)};
    // For example, a part placed at along 2 must have its in terminal at 2 and its out terminal at
    // 9.
    if (!(t.in == at_) || !(t.out == point(along + element_length, across)))
        throw ExampleError(p.name + ": its terminals are not along the rung");
    return t;
}

// For a part that butts straight onto the cursor, with no lead wire between them.
Rung& Rung::touching(const Part& p) {
    const Terminals t = place(p, across_, along_);
    if (!(t.in == cursor_)) throw ExampleError(p.name + ": does not touch the cursor");
    cursor_ = t.out;
    along_ += element_length;
    return *this;
}

// For example, from along_ 0 the part spans 2 to 9, a wire runs from the cursor to 2, and along_
// becomes 9.
Rung& Rung::then(const Part& p) {
    const Terminals t = place(p, across_, along_ + lead);
    wire_to(t.in);
    cursor_ = t.out;
    along_ += lead + element_length;
    return *this;
}

Rung& Rung::then(const Branch& parts) {
    for (const Part& p : parts)
        then(p);
    return *this;
}

// For example, from along_ 9 with one part per branch: the split is at 11, the parts span 13 to
// 20, and the join and along_ are at 22. An empty branch is a bare wire between the two junctions.
Rung& Rung::parallel(const Branch& a, const Branch& b) {
    Sheet& f = ladder_.f_;
    const Net n = ladder_.net_;
    // The branches part at a junction a lead after the cursor...
    const int split = along_ + lead;
    const P j1 = point(split, across_);
    wire_to(j1);
    f.junction(n, j1);
    // ...run side by side...
    const int side = across_ + ladder_.branch_offset();
    int along_a = split, along_b = split;
    std::vector<P> wire_a{j1}, wire_b{j1, point(split, side)};
    for (const Part& p : a) {
        const Terminals t = place(p, across_, along_a + lead);
        wire_a.push_back(t.in);
        f.line(n, wire_a);
        wire_a = {t.out};
        along_a += lead + element_length;
    }
    for (const Part& p : b) {
        const Terminals t = place(p, side, along_b + lead);
        wire_b.push_back(t.in);
        f.line(n, wire_b);
        wire_b = {t.out};
        along_b += lead + element_length;
    }
    // ...and meet again at a second junction.
    const int join = std::max(along_a, along_b) + lead;
    const P j2 = point(join, across_);
    wire_a.push_back(j2);
    f.line(n, wire_a);
    wire_b.push_back(point(join, side));
    wire_b.push_back(j2);
    f.line(n, wire_b);
    f.junction(n, j2);
    cursor_ = j2;
    along_ = join;
    // The width lets the next rung clear the offset branch.
    int& width = ladder_.widths_[index_];
    width = std::max(width, ladder_.branch_offset());
    return *this;
}

void Rung::end() {
    // A rung already at or past the end rail throws rather than wiring backwards.
    if (along_ >= ladder_.length_) throw ExampleError("a rung is longer than the ladder");
    wire_to(point(ladder_.length_, across_));
}

// Leaves the rung unwired past its cursor and keeps the end rail from reaching it.
void Rung::stop() {
    ladder_.ends_[index_] = -1;
}

// The rung closes on a point of its own, and the end rail then neither meets nor extends to it.
void Rung::end_at(P p) {
    wire_to(p);
    ladder_.ends_[index_] = -1;
}
