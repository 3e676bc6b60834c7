/*
 * Binds each feeder, unloading station and linear conveyor to the `valvole` slot its sensor name
 * and kind point to. cerca_sensore_cella walks the slots from 1 and returns the first one with
 * that name whose ways, left command and positions fit the kind. collega applies it to feeders and
 * stations and stops at the first device of a known kind that stays unbound. Linear conveyors are
 * cleared in one pass and bound in a second. Slot 0 stands for no binding.
 */
#include "simulation/engine/cell_sensors.h"

#include <cstddef>

#include "model/store.h"

using namespace std::string_view_literals;

namespace {

bool comando_elettrico(const std::string& c) {
    return c == "CONTATTO"sv || c == "PULSANTE"sv || c == "LEVA"sv || c == "SENSORE"sv || c == "FINECORSA"sv;
}

// A PLC contact has exactly one position and an "EL" sensor any other count, so no element fits
// both kinds; an unknown kind fits nothing.
bool adatto(const valvola& v, const std::string& tipo) {
    if (tipo == "PN"sv) return v.get_numero_vie() == 3 && v.get_comando_sinistro() == "ROTELLA"sv;
    if (tipo == "EL"sv)
        return v.get_numero_vie() == 10 && comando_elettrico(v.get_comando_sinistro()) &&
               v.get_numero_posizioni() != 1;
    if (tipo == "PLC"sv)
        return v.get_numero_vie() == 10 && v.get_comando_sinistro() == "CONTATTO"sv &&
               v.get_numero_posizioni() == 1;
    return false;
}

// The binding is cleared to 0 before the search, so an unbound device reads 0. A device whose kind
// is none of PN, EL or PLC stays 0 and the walk goes on. Example: feeder 3 of kind "EL" naming
// only a PLC contact returns 3, and feeders 4 and up keep their old binding.
template <typename A> int collega(A& dispositivi, int limite) {
    for (int i = 1; i < limite; ++i) {
        auto& d = dispositivi[static_cast<std::size_t>(i)];
        if (d.get_nome().empty() || d.get_nome_sensore().empty()) continue;
        d.set_indice_sensore(0);
        const std::string& tipo = d.get_energia_sensore();
        const int s = cerca_sensore_cella(d.get_nome_sensore(), tipo);
        if (s != 0)
            d.set_indice_sensore(s);
        else if (tipo_sensore_cella(tipo))
            return i;
    }
    return 0;
}

} // namespace

bool attuatore_cella_valido(const std::string& nome) {
    for (int c = 1; c < max_cilindri; ++c) {
        const cilindro& k = cilindri[static_cast<std::size_t>(c)];
        const std::string& tipo = k.get_tipo();
        if (!k.get_nome().empty() && k.get_nome() == nome &&
            (tipo == "semplice"sv || tipo == "doppio"sv || tipo == "icona"sv))
            return true;
    }
    return false;
}

bool tipo_sensore_cella(const std::string& tipo) {
    return tipo == "PN"sv || tipo == "EL"sv || tipo == "PLC"sv;
}

int cerca_sensore_cella(const std::string& nome, const std::string& tipo) {
    if (!tipo_sensore_cella(tipo)) return 0;
    for (int j = 1; j < max_valvole; ++j) {
        const valvola& v = valvole[static_cast<std::size_t>(j)];
        if (!v.get_nome().empty() && v.get_nome() == nome && adatto(v, tipo)) return j;
    }
    return 0;
}

void collega_sensori_trasportatori_lineari() {
    // Every slot is cleared first, so a conveyor that is skipped or refused below reads 0 and "".
    for (int i = 1; i < max_trasportatori_lineari; ++i) {
        traspo& t = trasportatori_lineari[static_cast<std::size_t>(i)];
        t.set_indice_sensore(0);
        t.set_tipo_sensore_collegato("");
    }
    for (int i = 1; i < max_trasportatori_lineari; ++i) {
        traspo& t = trasportatori_lineari[static_cast<std::size_t>(i)];
        if (t.get_nome().empty() || t.get_nome_sensore().empty()) continue;
        // The lowest element of the kind chosen, as the feeders and stations bind theirs: a
        // contact of another kind bearing the same name cannot capture the sensor.
        const int j = cerca_sensore_cella(t.get_nome_sensore(), t.get_tipo_sensore());
        if (j == 0) continue;
        bool presa = false;
        // Only the lower slots have been bound at this point. Example: conveyors 2 and 5 name the
        // same sensor; 2 takes it and 5 stays 0.
        for (int k = 1; k < i && !presa; ++k)
            presa = trasportatori_lineari[static_cast<std::size_t>(k)].get_indice_sensore() == j;
        if (presa) continue;
        t.set_indice_sensore(j);
        t.set_tipo_sensore_collegato(t.get_tipo_sensore());
    }
}

int collega_sensori_alimentatori() {
    return collega(alimentatori, max_alimentatori);
}

int collega_sensori_scaricatori() {
    return collega(scaricatori, max_scaricatori);
}
