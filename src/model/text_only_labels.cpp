#include "model/text_only_labels.h"

#include <functional>

#include "model/store.h"

bool contatto_ingresso_plc(const valvola& v) {
    return v.get_numero_vie() == 10 && v.get_comando_sinistro() == "CONTATTO" &&
           v.get_numero_posizioni() == 1;
}

bool etichetta_solo_testo(const labella& l) {
    // Told by where the record lives: the right actuator labels share the valves' slots.
    const labella* primo = etichette_secondo_solenoide.data();
    const std::less<const labella*> prima;
    if (prima(&l, primo) || !prima(&l, primo + max_valvole)) return false;
    return contatto_ingresso_plc(valvole[static_cast<size_t>(&l - primo)]);
}
