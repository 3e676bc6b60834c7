/*
 * A single table built on first call, its thirteen entries starting as do-nothing lambdas in
 * member order.
 */
#include "simulation/control/simulation_services.h"

SimulationServices& simulation_services() {
    static SimulationServices services{
        [] {}, [] {}, [] {}, [] {}, [](bool) {}, [] {}, [] {}, [] {}, [](const char*, bool) {}, [] {},
        [] {}, [] {}, [](const std::optional<std::string>&) {}};
    return services;
}
