#include "simulation/engine/engine_common.h"

#include "sheet/globals.h"

namespace engine {

Punto pixel(int gx, int gy) {
    return {gx * passo_griglia, gy * passo_griglia};
}

Punto inizio_linea(int i) {
    return pixel(leggi_x_primo_vertice(i), leggi_y_primo_vertice(i));
}

Punto fine_linea(int i) {
    return pixel(leggi_x_ultimo_vertice(i), leggi_y_ultimo_vertice(i));
}

int in_griglia(int p) {
    return passo_griglia == 0 ? 0 : p / passo_griglia;
}

bool is_memoria(const std::string& t) {
    return t == "mem_2" || t == "mem_1" || t == "mem_1_ap" || t == "mem_1_dp";
}
bool is_porta_base(const std::string& t) {
    return t == "and" || t == "or" || t == "not" || t == "yes";
}
bool is_contatore(const std::string& t) {
    return t == "conta_su" || t == "conta_giu" || t == "conta_doppio";
}
bool is_timer_plc(const std::string& t) {
    return t == "ton" || t == "tof" || t == "rto";
}

} // namespace engine
