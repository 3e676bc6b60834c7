#pragma once
// Relay and PLC circuits drawn as a ladder: rungs of contacts in series and in parallel, each
// ending in a load, between a positive and a negative rail. The European symbol set draws the
// rungs down the sheet between two horizontal rails; the American set and the PLC blocks draw
// them across the sheet between two vertical rails. One description gives either drawing.
#include <string>
#include <vector>

#include "sheet_builder.h"

// One element of a rung.
struct Part {
    enum Kind { contact, coil, solenoid, lamp, plc_coil, motor } kind = contact;
    std::string name;
    // contact: "_contatto", "_pulsante", "_finecorsa", "_sensore", "_ritardo_ap", "_ritardo_ch";
    // coil: its command ("mono", "set", "reset", "timer_on" ...); lamp: its colour.
    std::string what;
    bool na = true;        // a contact: normally open
    bool mono = true;      // a push-button contact: spring return (else a switch)
    int seconds = 0;       // a timer coil
    bool plc = false;      // a PLC input contact
    std::string address;   // PLC contact or coil
    bool show_name = true; // PLC contact or coil: the label shows the name, else the address
};

Part no(const std::string& name, const std::string& kind = "_contatto"); // normally open contact
Part nc(const std::string& name, const std::string& kind = "_contatto"); // normally closed contact
Part push(const std::string& name, bool na = true);                      // push-button contact
Part lever(const std::string& name);                                     // switch contact
Part coil(const std::string& name, const std::string& command = "mono", int seconds = 0);
Part solenoid(const std::string& name);
Part motor(const std::string& name); // a motor contact: the motor of that name runs while it is fed
Part lamp(const std::string& name, const std::string& colour);
Part plc_in(const std::string& name, bool na = true);
Part plc_out(const std::string& name, const std::string& command = "mono");

using Branch = std::vector<Part>;

class Ladder;

// A rung under construction: its cursor is the terminal the next element connects to.
class Rung {
  public:
    Rung& then(const Part& p);
    // The element's first terminal on the cursor itself (a coil on a timer's output).
    Rung& touching(const Part& p);
    Rung& then(const Branch& parts);
    // Two branches side by side, joined before and after.
    Rung& parallel(const Branch& a, const Branch& b);
    // An element the caller places: given the point where it may start, it returns the two
    // terminals (in, out) it connected; the rung wires the cursor to `in` and goes on from `out`.
    // The rung goes on from `out`, on its line.
    template <typename Place> Rung& custom(Place place) {
        const Terminals t = place(next_start());
        wire_to(t.in);
        cursor_ = t.out;
        along_ = along_of(t.out);
        moved_to(across_of(t.out));
        return *this;
    }
    // Leaves `n` more units of wire along the rung before the next element.
    Rung& space(int n) {
        along_ += n;
        return *this;
    }
    // Runs to the negative rail.
    void end();
    // Ends on a port instead of the negative rail.
    void end_at(P p);
    // Ends where it is (on an element with no output to take further).
    void stop();

    struct Terminals {
        P in, out;
    };
    P next_start() const; // where the next element's first terminal goes
    int across() const { return across_; }

  private:
    friend class Ladder;
    Rung(Ladder& l, size_t index, int across);
    Terminals place(const Part& p, int across, int along);
    void wire_to(P p);
    int along_of(P p) const;
    int across_of(P p) const;
    void moved_to(int across);
    P point(int along, int across) const;

    Ladder& ladder_;
    size_t index_;   // the rung's place in the ladder's lists
    int across_ = 0; // the rung's own column (row)
    int along_ = 0;  // the cursor's place along the rung
    P cursor_;
};

class Ladder {
  public:
    // vertical: rungs run down the sheet between horizontal rails (European relay circuits).
    // `start` is where the first rung leaves the positive rail, `length` the distance between the
    // rails, `gap` the distance between rungs; the poles stand before the first rung.
    Ladder(Sheet& f, Net net, bool vertical, P start, int length, int gap = 12, bool poles = true);
    // A new rung after the last one and the room its branches took (the first stands at `start`).
    Rung rung();
    // Draws the two rails through a junction at every rung, with their poles.
    void finish();
    // Rails of a PLC block: its poles are the block's, the rails run from them.
    void finish_from(P piu, P meno);

    Sheet& sheet() { return f_; }
    Net net() const { return net_; }
    bool vertical() const { return vertical_; }
    int length() const { return length_; }
    P start() const { return start_; }
    // How far a parallel branch stands beside its rung: across the sheet the labels stand above
    // the elements, and a branch's labels need room under the rung's elements.
    int branch_offset() const { return vertical_ ? 6 : 8; }

  private:
    friend class Rung;
    Sheet& f_;
    Net net_;
    bool vertical_;
    P start_;
    int length_;
    int gap_;
    bool poles_;
    int next_across_;
    std::vector<int> rungs_;  // where each rung leaves the positive rail (across)
    std::vector<int> ends_;   // where it reaches the negative rail (-1: it ends elsewhere)
    std::vector<int> widths_; // extra across room each rung took for its branches
};
