#pragma once
// What the press on the sheet asks of parts of the program that live elsewhere: the window (the
// frame on the plan, the cursor, the property editor's pages) and the hit tests that the work
// cell's editors and the source and symbol painters own. Each entry starts with the least the
// press needs (a miss for the hit tests); the owner installs its own.
#include <functional>
#include <string>

#include "model/punto.h"
#include "model/record.h"

struct servizi_puntamento_t {
    // Lays the selection frame around a footprint on the plan (corner, width, height) and sets
    // the drag reference from it and the press point (paint-box pixels). Default: the reference
    // only.
    std::function<void(punto, int, int, int, int)> mostra_cornice_piano;
    // Corner of a cartesian robot's footprint on the plan.
    std::function<punto(int)> ingombro_robot_cartesiano;
    // Brings a page of the property editor to the front ("gruppo_edit_sequenziatore" ...).
    std::function<void(const std::string&)> porta_in_primo_piano;
    // The screen cursor: "freccia" or "mano".
    std::function<void(const std::string&)> imposta_cursore;
    // Hit tests owned elsewhere: (slot, sheet x, sheet y) -> 1 on a hit.
    std::function<u8(int, int, int)> clic_su_robot_cartesiano;
    std::function<u8(int, int, int)> clic_su_robot_cilindrico;
    std::function<u8(int, int, int)> clic_su_alimentatore;
    std::function<u8(int, int, int)> clic_su_scaricatore;
    std::function<u8(int, int, int)> clic_su_trasportatore_lineare;
    std::function<u8(int, int, int)> clic_su_trasportatore_rotativo;
    std::function<u8(int, int, int)> clic_su_sorgente;
    std::function<u8(int, int, int)> clic_su_simbolo;
};

servizi_puntamento_t& servizi_puntamento();
void ripristina_servizi_puntamento();
