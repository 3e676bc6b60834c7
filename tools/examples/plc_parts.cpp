#include "plc_parts.h"

#include <cctype>

#include "model/store.h"
#include "pneumatic_parts.h"

namespace plc_parts {

// A PLC push-button at the left of the program, on the row of rung k; `switch_` latches.
void button(Sheet& f, const std::string& nome, const std::string& indirizzo, int row, bool switch_) {
    SceltaPulsante s;
    s.nome = nome;
    s.indirizzo = indirizzo;
    s.mono = !switch_;
    s.bista = switch_;
    s.snap = false;
    f.plc_button(s, {27, row});
}

// A PLC lamp at the right of the program.
void lamp(Sheet& f, const std::string& nome, const std::string& indirizzo, const std::string& colore, int row,
          int x) {
    SceltaLampada s;
    s.nome = nome;
    s.indirizzo = indirizzo;
    s.colore = colore;
    s.snap = false;
    f.plc_lamp(s, {x, row});
}

Part in(const std::string& name, bool na) {
    return plc_in(name, na);
}
Part out(const std::string& name, const std::string& command) {
    return plc_out(name, command);
}
// A merker: an internal bit known by its address.
Part merker_in(const std::string& address, bool na) {
    Part p = plc_in("", na);
    p.address = address;
    p.show_name = false;
    return p;
}
Part merker_out(const std::string& address, const std::string& command) {
    Part p = plc_out("", command);
    p.address = address;
    p.show_name = false;
    return p;
}

// What to do and what to watch, in English and in Italian, under the drawing.
void texts(Sheet& f, const std::string& english, const std::string& italiano) {
    const int y = f.lowest_row() + 6;
    f.text(english, {30, y});
    f.text(italiano, {30, y + 3});
}

// A PLC logic element placed in a rung: its input on the point given, its output after it.
Rung::Terminals logic(Sheet& f, const dati_contatore& d, P p) {
    const int k = f.counter(d, {p.x + 1, p.y - 1});
    return {f.logic_in(k, 1), f.logic_out(k)};
}

dati_contatore plc_counter(const std::string& nome, const std::string& tipo, int preset) {
    dati_contatore d;
    d.variante = "PLC";
    d.tipo = tipo;
    d.orientamento = "des";
    d.nome = nome;
    d.mostra_nome = true;
    if (preset > 0) {
        d.preset_visibile = true;
        d.preset = std::to_string(preset);
    }
    return d;
}

dati_contatore comparison(const std::string& tipo, const std::string& a, const std::string& b) {
    dati_contatore d;
    d.variante = "confronto";
    d.tipo = tipo;
    d.orientamento = "des";
    d.primo = a;
    d.secondo = b;
    return d;
}

namespace {

// Bit n of the PLC's inputs or outputs from byte 1 on: "I1.0" ... "I1.7", "I2.0" ...
std::string bit(char area, int n) {
    return std::string(1, area) + std::to_string(1 + n / 8) + "." + std::to_string(n % 8);
}

} // namespace

void plc_cylinder(Sheet& f, int k) {
    plc_cylinder(f, std::string(1, static_cast<char>('A' + k)), k, {102 + 28 * k, 8});
}

void plc_cylinder(Sheet& f, const std::string& n, int k, P at) {
    const std::string l(1, static_cast<char>(std::tolower(n[0])));
    VociNuovoCilindro c;
    c.nome = n;
    c.primo_fin = l + "0";
    c.secondo_fin = l + "1";
    c.velocita = 5;
    c.plc = true;
    c.indirizzo_fin = {bit('I', 2 * k), bit('I', 2 * k + 1)};
    c.indirizzo_fin_attivo = {true, true};
    const int a = f.cylinder(c, at);
    SceltaNuovaValvola v;
    v.nome = "V" + std::to_string(k + 1);
    v.numero_vie = 5;
    v.tipo = "A";
    v.orientamento = "ori_nor";
    v.eti_nome = true;
    v.plc = v.plc_attivo = true;
    for (int lato = 0; lato < 2; ++lato) {
        const std::string y = "Y" + std::to_string(2 * k + 1 + lato);
        const std::string q = bit('Q', 2 * k + lato);
        (lato == 0 ? v.comando_sinistro : v.comando_destro) = "ELETTRICO";
        (lato == 0 ? v.nome_sinistro : v.nome_destro) = y;
        (lato == 0 ? v.indirizzo_sinistro : v.indirizzo_destro) = q;
        (lato == 0 ? v.indirizzo_sinistro_attivo : v.indirizzo_destro_attivo) = true;
        (lato == 0 ? v.elettrico_sinistro : v.elettrico_destro) = true;
        (lato == 0 ? v.eti_sinistra : v.eti_destra) = true;
        (lato == 0 ? v.etichetta_sinistra : v.etichetta_destra) = "nome";
    }
    pipe_to_cylinder(f, f.valve(v, {at.x + 2, at.y + 18}), a);
}

} // namespace plc_parts
