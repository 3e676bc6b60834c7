#include "cell/robot_uninstall.h"

#include "model/store.h"

namespace {
void disinstalla(int slot, bool dialogo_modifica_visibile, const char* tipo) {
    if (slot < 1 || slot >= max_robot) return;
    robot& r = elenco_robot[static_cast<std::size_t>(slot)];
    std::string nome_disinstallato = r.get_nome_disinstallato();
    std::string tipo_disinstallato = r.get_tipo_disinstallato();
    if (dialogo_modifica_visibile) {
        nome_disinstallato = r.get_nome();
        tipo_disinstallato = tipo;
    }
    r = robot{};
    // The note outlives the robot, also through later uninstalls that come from elsewhere.
    r.set_nome_disinstallato(nome_disinstallato);
    r.set_tipo_disinstallato(tipo_disinstallato);
}
} // namespace

void disinstalla_robot_cartesiano(int slot, bool dialogo_modifica_visibile) {
    disinstalla(slot, dialogo_modifica_visibile, "carte");
}

void disinstalla_robot_cilindrico(int slot, bool dialogo_modifica_visibile) {
    disinstalla(slot, dialogo_modifica_visibile, "cili");
}
