/*
 * Moves workpieces between a robot's gripper and the cell's devices. Positions are read from
 * numbered vertices of each 3D body, truncated to integers: vertices 9 and 11 serve as footprint
 * corners, 10 and 12 give the edges, and 13 gives the height. cerca_pezzo_in_pinza finds a piece
 * between the jaws and, at full travel, takes it. componente_sotto_pinza reports the device under
 * the gripper, and deposita_pezzo uses that answer to put the piece into a station, onto a belt or
 * on the floor. Sensors switched along the way have their valve supply re-evaluated, so the
 * circuit sees them.
 */
#include "simulation/engine/cell_gripper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "cell/carried_translation.h"
#include "cell/cell_numbers.h"
#include "cell/conveyor_cells.h"
#include "model/store.h"
#include "simulation/engine/cell_transport.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/valve_supply.h"

using namespace std::string_view_literals;

using engine::at;
using engine::slot;

namespace {

// Cell grid step; every length below is a multiple of it.
constexpr int passo_cella = 8;
// Height of a belt top: 5 steps, 40.
constexpr int livello_nastro = 5 * passo_cella;
// One conveyor cell is 7 steps, 56; mezzo_modulo is half of that, 28.
constexpr int modulo = 7 * passo_cella;
constexpr int mezzo_modulo = 3 * passo_cella + 4;

// Strict at both ends and independent of order: tra(5,10,0) is true, tra(10,10,0) is false.
bool tra(int v, int a, int b) {
    return std::min(a, b) < v && v < std::max(a, b);
}

// Whether plan point (x, y) lies strictly inside the footprint of body b.
bool sopra(int b, int x, int y) {
    if (!slot(b, max_cilindri_3d)) return false;
    const cilindro3D& c = cilindri_3d[at(b)];
    const punto p9 = c.get_vertice(9), p11 = c.get_vertice(11);
    return tra(x, intero_troncato(p9.get_x()), intero_troncato(p11.get_x())) && tra(y, intero_troncato(p9.get_y()), intero_troncato(p11.get_y()));
}

// Linear conveyors are searched before unloading stations, and within each the lowest named slot
// wins; if nothing is found, tipo stays empty and numero stays 0.
void sotto_pinza(int pinza_1, std::string& tipo, int& numero) {
    tipo.clear();
    numero = 0;
    if (!slot(pinza_1, max_cilindri_3d)) return;
    const cilindro3D& g = cilindri_3d[at(pinza_1)];
    // The gripper's centre is the midpoint of vertices 9 and 11.
    const int x = intero_troncato((g.get_vertice(9).get_x() + g.get_vertice(11).get_x()) * 0.5);
    const int y = intero_troncato((g.get_vertice(9).get_y() + g.get_vertice(11).get_y()) * 0.5);
    for (int t = 1; t < max_trasportatori_lineari; ++t) {
        const traspo& c = trasportatori_lineari[at(t)];
        if (!c.get_nome().empty() && sopra(c.get_indice_corpo(), x, y)) {
            tipo = "tra_lin";
            numero = t;
            return;
        }
    }
    for (int s = 1; s < max_scaricatori; ++s) {
        const scaricatore& u = scaricatori[at(s)];
        if (!u.get_nome().empty() && sopra(u.get_indice_corpo(), x, y)) {
            tipo = "scarico";
            numero = s;
            return;
        }
    }
}

// The position is always written, but the supply is re-evaluated only for a valve in use.
void imposta_sensore(int v, const char* posizione) {
    if (!slot(v, max_valvole)) return;
    valvole[at(v)].set_posizione(posizione);
    if (engine::valvola_usata(v)) valuta_alimentazione_valvola(v);
}

// The gripper takes piece n: its body rides on the jaw, whatever cell it held is freed.
void prendi(int pinza_1, int n) {
    const pezzo& p = pezzi[at(n)];
    // The gripper's first text slot takes the piece body's get_asse text; a later deposit looks
    // the piece up by a name.
    cilindri_3d[at(pinza_1)].set_tabella_testi_1(cilindri_3d[at(p.get_indice_corpo())].get_asse(), 0);
    const int c = p.get_indice_trasportatore_lineare();
    if (slot(c, max_trasportatori_lineari)) {
        const int e = trasportatori_lineari[at(c)].get_indice_sensore();
        if (slot(e, max_valvole)) valvole[at(e)].set_posizione("NO");
        aziona_contatti_sensore(e, "NO", "");
    }
    // The piece's conveyor cell is freed after its sensor is reset.
    libera_cella_pezzo(n);
}

// Body k moved up or down by dz, with whatever rides on it.
void abbassa(int k, double dz) {
    // The body is replaced by a translated copy, so whatever the copy carries moves too.
    cilindri_3d[at(k)] = copia_traslata_cilindro_3d(cilindri_3d[at(k)], 0, 0, dz);
}

void su_nastro(int i, int k, int t) {
    // Vertex 13's height is brought to belt level; e.g. z 100 is moved by -60 to 40.
    const int z = intero_troncato(cilindri_3d[at(k)].get_vertice(13).get_z());
    if (z != livello_nastro) abbassa(k, livello_nastro - z);
    const traspo& c = trasportatori_lineari[at(t)];
    const int b = c.get_indice_corpo();
    if (slot(b, max_cilindri_3d)) {
        const cilindro3D& nastro = cilindri_3d[at(b)];
        // "P1_P4" marks a belt running along x; otherwise positions along y are compared, starting
        // from vertex 10.
        const bool lungo_x = nastro.get_comando() == "P1_P4"sv;
        const int inizio = intero_troncato(lungo_x ? nastro.get_vertice(9).get_x() : nastro.get_vertice(10).get_y());
        // The sensor point is the middle of its cell; e.g. start 0, sensor position 3: 0 + 56*2 +
        // 28 = 140.
        const int s = inizio + modulo * (c.get_posizione_sensore() - 1) + mezzo_modulo;
        const cilindro3D& corpo = cilindri_3d[at(k)];
        auto lungo = [&](int q) {
            return intero_troncato(lungo_x ? corpo.get_vertice(q).get_x() : corpo.get_vertice(q).get_y());
        };
        const int e = c.get_indice_sensore();
        // The sensor switches to "SI" only when that point lies strictly inside the piece's extent
        // along the belt.
        if (tra(s, lungo(9), lungo(11)) && slot(e, max_valvole)) {
            imposta_sensore(e, "SI");
            aziona_contatti_sensore(e, "SI", "");
        }
    }
    // The piece takes a cell of the row whether or not it covered the sensor.
    occupa_cella_lineare(t, i);
}

} // namespace

std::string allineamento_corpo(int corpo) {
    if (!slot(corpo, max_cilindri_3d)) return "";
    const cilindro3D& c = cilindri_3d[at(corpo)];
    int x9 = intero_troncato(c.get_vertice(9).get_x()), y9 = intero_troncato(c.get_vertice(9).get_y());
    const int x10 = intero_troncato(c.get_vertice(10).get_x()), y10 = intero_troncato(c.get_vertice(10).get_y());
    const int x12 = intero_troncato(c.get_vertice(12).get_x()), y12 = intero_troncato(c.get_vertice(12).get_y());
    // Differences under 2 count as equal, absorbing truncation; only x9 and y9 are snapped.
    if (std::abs(x9 - x10) < 2) x9 = x10;
    if (std::abs(y9 - y10) < 2) y9 = y10;
    int dx = 0, dy = 0;
    // When 9 and 10 share x, that edge runs along y, so the x extent comes from vertex 12; e.g.
    // x9=x10=0, y9=0, y10=80, x12=16 gives dx 16 and dy 80, so "verticale".
    if (x9 == x10) {
        dx = std::abs(x9 - x12), dy = std::abs(y9 - y10);
    } else if (y9 == y10) {
        dx = std::abs(x9 - x10), dy = std::abs(y9 - y12);
    } else {
        return "";
    }
    // x is tested first, so a box long both ways is "orizzontale".
    if (dx > 3 * passo_cella) return "orizzontale";
    if (dy > 3 * passo_cella) return "verticale";
    return "";
}

int cerca_pezzo_in_pinza(int pinza_1, int corsa) {
    if (!slot(pinza_1, max_cilindri_3d)) return 0;
    const cilindro3D& g1 = cilindri_3d[at(pinza_1)];
    // The jaw's number names the robot, and the robot names the second jaw.
    const int r = g1.get_numero();
    if (!slot(r, max_robot)) return 0;
    const int pinza_2 = elenco_robot[at(r)].get_parte_pinza_2();
    if (!slot(pinza_2, max_cilindri_3d)) return 0;
    const cilindro3D& g2 = cilindri_3d[at(pinza_2)];
    const std::string verso = allineamento_corpo(pinza_1);
    const int x1 = intero_troncato(g1.get_vertice(9).get_x()), y1 = intero_troncato(g1.get_vertice(9).get_y());
    const int x2 = intero_troncato(g2.get_vertice(11).get_x()), y2 = intero_troncato(g2.get_vertice(11).get_y());
    // The jaws reach four grid steps down, in every view.
    const int h = intero_troncato(g1.get_vertice(9).get_z()) - 4 * passo_cella;
    for (int i = 1; i < max_pezzi; ++i) {
        const pezzo& p = pezzi[at(i)];
        const int b = p.get_indice_corpo();
        if (p.get_nome().empty() || !slot(b, max_cilindri_3d)) continue;
        const cilindro3D& c = cilindri_3d[at(b)];
        // Only pieces aligned as jaw 1 qualify; two unaligned bodies match each other, since both
        // give empty text.
        if (allineamento_corpo(b) != verso) continue;
        const punto p9 = c.get_vertice(9), p11 = c.get_vertice(11);
        const int cx = (intero_troncato(p9.get_x()) + intero_troncato(p11.get_x())) / 2;
        const int cy = (intero_troncato(p9.get_y()) + intero_troncato(p11.get_y())) / 2;
        // The centre must lie strictly between jaw 1's vertex 9 and jaw 2's vertex 11 in plan, and
        // vertex 11's height must exceed h.
        if (!tra(cx, x1, x2) || !tra(cy, y1, y2) || intero_troncato(p11.get_z()) <= h) continue;
        // The first match, the lowest slot, is returned whatever the travel.
        if (corsa == 7) prendi(pinza_1, i);
        return i;
    }
    return 0;
}

std::string componente_sotto_pinza(int pinza_1, const std::string& domanda) {
    std::string tipo;
    int numero = 0;
    // Any other question returns empty before searching.
    if (domanda != "componente"sv && domanda != "numero_componente"sv) return "";
    sotto_pinza(pinza_1, tipo, numero);
    if (domanda == "componente"sv) return tipo;
    // The slot number is given only when a device was found.
    return tipo.empty() ? "" : std::to_string(numero);
}

void deposita_pezzo(int, const std::string& nome, const std::string& tipo, int numero) {
    int i = 0;
    // An empty name matches no piece, so nothing is laid; otherwise the first piece with that name
    // is used.
    for (int n = 1; n < max_pezzi && i == 0; ++n)
        if (!nome.empty() && pezzi[at(n)].get_nome() == nome) i = n;
    if (i == 0) return;
    if (tipo == "scarico"sv) {
        // For a station with a bad slot, the piece stays where it is.
        if (slot(numero, max_scaricatori)) scarica_pezzo(numero, i);
        return;
    }
    const int k = pezzi[at(i)].get_indice_corpo();
    if (!slot(k, max_cilindri_3d)) return;
    if (tipo == "tra_lin"sv && slot(numero, max_trasportatori_lineari)) {
        su_nastro(i, k, numero);
        return;
    }
    // On the floor the body drops by its height; e.g. vertex 13 at z 40 moves by -40 to 0.
    abbassa(k, -std::abs(intero_troncato(cilindri_3d[at(k)].get_vertice(13).get_z())));
}
