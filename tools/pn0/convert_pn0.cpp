// Turns a ".pn2" document into the older ".pn0" format, which the program reads (the circuit
// examples ship in it) but never writes. Written from the ".pn0" reader's description, not from
// the program's code, so that reading the result back through the program checks both.
//
//   convert_pn0 <source.pn2> <target.pn0>
//
// A ".pn0" document holds the circuit sections only, each line cut to the fields that format has;
// the symbol set ("regione") comes last, because the example loader stops reading at its value.
// Settings, work-cell lines and any section the format does not know are left out.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

Fields split(const std::string& line) {
    Fields f;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        if (comma == std::string::npos) {
            f.push_back(line.substr(start));
            return f;
        }
        f.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

std::string join(const Fields& f, size_t count) {
    std::string s;
    for (size_t k = 0; k < count && k < f.size(); ++k) {
        if (k > 0) s += ',';
        s += f[k];
    }
    return s;
}

std::string field(const Fields& f, size_t k) {
    return k < f.size() ? f[k] : std::string();
}

// Actuators: the same fields, but no solenoid part ("separatore_mono" and its two fields).
std::string actuator(const Fields& f) {
    Fields out;
    for (size_t k = 0; k < f.size(); ++k) {
        if (f[k] == "separatore_mono") {
            k += 2;
            continue;
        }
        out.push_back(f[k]);
    }
    return join(out, out.size());
}

// Valves and contacts. An electric element (10 ways) has its snap flag at field 19, the place of
// a second label group: a ".pn2" line carries the flag after whichever label groups it has, and
// the terminal labels and colour after it, which have no place in the format. A contact whose
// second group (a PLC contact's address label) is needed keeps the group and loses the flag.
std::string valve(const Fields& f) {
    if (field(f, 9) != "10") return join(f, f.size());
    size_t end = 15;
    while (field(f, end) == "nome" || field(f, end) == "primo" || field(f, end) == "secondo")
        end += 4;
    if (end > 19) return join(f, end);
    Fields out(f.begin(), f.begin() + static_cast<std::ptrdiff_t>(std::min(end, f.size())));
    out.resize(19);
    out.push_back(field(f, end));
    return join(out, out.size());
}

// Logic elements: up to fifteen fields. Fields 9 to 13 hold the snap flag and the name and label
// (or the two operands); field 14 only the destination of an arithmetic operation (family 5).
std::string logic(const Fields& f) {
    if (f.size() <= 9) return join(f, f.size());
    return join(f, field(f, 5) == "5" ? 15 : 14);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source.pn2> <target.pn0>\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read\n", argv[1]);
        return 1;
    }
    // Fields kept per section, where the format has fewer than ".pn2".
    const std::set<std::string> kept_as_they_are = {"linee",     "segmenti", "sorgenti",
                                                    "giunzioni", "chiamate", "programmi"};
    std::string tag, body, symbol_set;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find(',') == std::string::npos) { // a section tag
            tag = line;
            if (tag != "regione" &&
                (kept_as_they_are.count(tag) || tag == "cilindri" || tag == "valvole" || tag == "porte" ||
                 tag == "commenti" || tag == "simboli" || tag == "lampade" || tag == "pulsanti"))
                body += tag + "\r\n";
            continue;
        }
        const Fields f = split(line);
        std::string out;
        if (tag == "regione")
            symbol_set = line;
        else if (kept_as_they_are.count(tag))
            out = line;
        else if (tag == "cilindri")
            out = actuator(f);
        else if (tag == "valvole")
            out = valve(f);
        else if (tag == "porte")
            out = logic(f);
        else if (tag == "commenti")
            out = join(f, 9); // no view and no border
        else if (tag == "simboli")
            out = join(f, 6); // no contact names
        else if (tag == "lampade")
            out = join(f, 11); // no kind and no indicator text: a lamp with an address is a PLC lamp
        else if (tag == "pulsanti")
            out = join(f, 12); // no kind: every push-button is a PLC push-button
        if (!out.empty()) body += out + "\r\n";
    }
    if (!symbol_set.empty()) body += "regione\r\n" + symbol_set + "\r\n";
    std::ofstream o(argv[2], std::ios::binary | std::ios::trunc);
    o << body;
    o.close();
    if (!o) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}
