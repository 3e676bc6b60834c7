/*
 * Binds each air pilot of a valve to whatever lies exactly on its port. Lines are tried first,
 * then present sources, present logic outputs and memory outputs, and a later match overwrites an
 * earlier one through the same setters. A line bound this way also records the valve in its
 * stato_38 (start end) or stato_39 (end end). A pilot nothing matched still counts as fed when its
 * record already names a symbol linked on that side; otherwise its point is marked on the sheet.
 */
#include "simulation/engine/pilot_links.h"

#include <string>

#include "simulation/engine/engine_common.h"
#include "sheet/marked_points.h"
#include "simulation/engine/port_geometry.h"

using engine::at;
using engine::Punto;

namespace {

// False for an index out of range; otherwise true when any of links 6, 7 or 8 carries the given
// side tag.
bool simbolo_serve(int s, const std::string& lato) {
    if (!engine::slot(s, max_simboli)) return false;
    const simbolo& sim = simboli[at(s)];
    return sim.get_collegamento_tipo_6() == lato || sim.get_collegamento_tipo_7() == lato ||
           sim.get_collegamento_tipo_8() == lato;
}

} // namespace

void collega_piloti_valvola(int v) {
    if (!engine::valvola_usata(v)) return;
    valvola& val = valvole[at(v)];
    const bool sin_pn = val.get_comando_sinistro() == "PN";
    const std::string& des = val.get_comando_destro();
    // Only a left "PN" or a right "PN" or "PNE_MOL" goes on; any other valve keeps its pilot
    // fields untouched.
    if (!sin_pn && des != "PN" && des != "PNE_MOL") return;

    // The ports are recomputed and stored first, so L and R come from the current geometry.
    calcola_porte_pilota_valvola(v);
    const Punto L{val.get_x_pilota_sin(), val.get_y_pilota_sin()};
    const Punto R{val.get_x_pilota_des(), val.get_y_pilota_des()};
    bool fL = false, fR = false;
    auto sinistro = [&](const char* el, int k) {
        val.set_elemento_pilota_sin(el);
        val.set_indice_pilota_sin(k);
        fL = true;
    };
    auto destro = [&](const char* el, int k) {
        val.set_elemento_pilota_des(el);
        val.set_indice_pilota_des(k);
        fR = true;
    };

    // Points are compared for exact equality; when both ends of one line sit on the port, the
    // start end is recorded.
    for (int q = 1; q < max_linee; ++q) {
        const Punto S = engine::inizio_linea(q), E = engine::fine_linea(q);
        if (S == R || E == R) {
            destro("linea", q);
            if (S == R) {
                val.set_estremo_pilota_des("start");
                linee[at(q)].set_stato_38(v);
            } else {
                val.set_estremo_pilota_des("end");
                linee[at(q)].set_stato_39(v);
            }
        }
        if (S == L || E == L) {
            sinistro("linea", q);
            if (S == L) {
                val.set_estremo_pilota_sin("start");
                linee[at(q)].set_stato_38(v);
            } else {
                val.set_estremo_pilota_sin("end");
                linee[at(q)].set_stato_39(v);
            }
        }
    }
    for (int s = 1; s < max_sorgenti; ++s) {
        if (!engine::sorgente_presente(s)) continue; // a removed source keeps its place
        const Punto q = engine::pixel(sorgenti[at(s)].get_x(), sorgenti[at(s)].get_y());
        if (q == R) destro("sorgente", s);
        if (q == L) sinistro("sorgente", s);
    }
    for (int q = 1; q < max_logici; ++q) {
        if (!engine::logico_presente(q)) continue;
        const Punto o = uscita_logico(q);
        if (o == R) destro("porta", q);
        if (o == L) sinistro("porta", q);
    }
    for (int q = 1; q < max_logici; ++q) {
        // Output 1 of a memory is tagged "sin" and output 2 "des"; pilot_actuation reads "sin" as
        // the memory's left bit and anything else as its right bit.
        if (!engine::logico_presente(q) || !engine::is_memoria(logici[at(q)].get_tipo())) continue;
        const Punto A{calcola_x_uscita_1_memoria(q), calcola_y_uscita_1_memoria(q)};
        const Punto B{calcola_x_uscita_2_memoria(q), calcola_y_uscita_2_memoria(q)};
        if (A == R) {
            destro("memoria", q);
            val.set_estremo_pilota_des("sin");
        }
        if (A == L) {
            sinistro("memoria", q);
            val.set_estremo_pilota_sin("sin");
        }
        if (B == R) {
            destro("memoria", q);
            val.set_estremo_pilota_des("des");
        }
        if (B == L) {
            sinistro("memoria", q);
            val.set_estremo_pilota_sin("des");
        }
    }

    // A three-position valve ("PNE_MOL" on the right) has both pilots, and a contact (10 ways)
    // never has its right pilot checked. With left "PN" and right "MOLLA", only the left pilot can
    // be marked.
    const bool pilota_sin = sin_pn || des == "PNE_MOL";
    const bool pilota_des = val.get_numero_vie() != 10 && (des == "PN" || des == "PNE_MOL");
    // With no geometric match the element field still holds an earlier binding, and a symbol
    // linked on the matching side counts as a feed.
    if (pilota_sin && !fL && val.get_elemento_pilota_sin() == "simbolo" &&
        simbolo_serve(val.get_indice_pilota_sin(), "sin"))
        fL = true;
    if (pilota_des && !fR && val.get_elemento_pilota_des() == "simbolo" &&
        simbolo_serve(val.get_indice_pilota_des(), "des"))
        fR = true;
    if (pilota_sin && !fL) marca_punto(L.x, L.y);
    if (pilota_des && !fR) marca_punto(R.x, R.y);
}
