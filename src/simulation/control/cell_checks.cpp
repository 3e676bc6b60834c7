/*
 * Runs the work cell's pre-run device checks over the arrays of feeders, unloading stations and
 * linear and rotary conveyors, scanning each from slot 1 up to its maximum. The three actuator
 * checks share one template, each passing a lambda that picks which actuator name to look up. The
 * sensor checks for feeders and unloading stations use the binding functions' answer: the index of
 * the first failing slot, or 0. Every failure goes through segnala, and verifica_dispositivi_cella
 * chains all six checks.
 */
#include "simulation/control/cell_checks.h"

#include <cstddef>
#include <string>

#include "model/name_checks_circuit.h"
#include "model/notify.h"
#include "model/store.h"
#include "simulation/control/start_report.h"
#include "simulation/engine/cell_sensors.h"

namespace {

// The device line of each family, Italian and English.
struct Riga {
    const char* italiano;
    const char* inglese;
};
constexpr Riga riga_alimentatore{"Alimentatore: ", "Feeder: "};
constexpr Riga riga_scaricatore{"Scarico: ", "Unloading station: "};
constexpr Riga riga_lineare{"Trasportatore lineare: ", "Linear conveyor: "};
constexpr Riga riga_rotativo{"Trasportatore rotativo: ", "Rotary conveyor: "};

// Always answers 1, so a check can report and return in one expression.
u8 segnala(const Riga& r, const std::string& nome, int messaggio) {
    segnala_errore_avvio(r.italiano, r.inglese, nome, messaggio);
    return 1;
}

// The first device in use whose named actuator the actuator rule does not find (no name passes).
template <typename A, typename Attuatore>
int attuatore_mancante(const A& dispositivi, int limite, Attuatore attuatore) {
    // Starting at slot 1 leaves 0 free as the answer for no failing device.
    for (int i = 1; i < limite; ++i) {
        const auto& d = dispositivi[static_cast<std::size_t>(i)];
        if (d.get_nome().empty()) continue;
        const std::string& a = attuatore(d);
        if (!a.empty() && !attuatore_cella_valido(a)) return i;
    }
    return 0;
}

template <typename A, typename Attuatore>
u8 verifica_attuatori(const A& dispositivi, int limite, Attuatore attuatore, const Riga& r, int messaggio) {
    const int i = attuatore_mancante(dispositivi, limite, attuatore);
    // The index found is used again to fetch the name for the report, so the message names the
    // very slot that failed.
    return i == 0 ? 0 : segnala(r, dispositivi[static_cast<std::size_t>(i)].get_nome(), messaggio);
}

} // namespace

u8 verifica_attuatori_alimentatori() {
    return verifica_attuatori(
        alimentatori, max_alimentatori,
        [](const alimentatore& a) -> const std::string& { return a.get_nome_attuatore(); }, riga_alimentatore,
        744);
}

u8 verifica_attuatori_trasportatori_lineari() {
    return verifica_attuatori(
        trasportatori_lineari, max_trasportatori_lineari,
        [](const traspo& t) -> const std::string& { return t.get_attuatore_pos(); }, riga_lineare, 745);
}

u8 verifica_attuatori_trasportatori_rotativi() {
    return verifica_attuatori(
        trasportatori_rotativi, max_trasportatori_rotativi,
        [](const traspo& t) -> const std::string& { return t.get_attuatore_pos(); }, riga_rotativo, 746);
}

u8 verifica_sensori_alimentatori() {
    // The binding's answer follows the same convention as attuatore_mancante: a slot index, with 0
    // for none.
    const int i = collega_sensori_alimentatori();
    return i == 0 ? 0 : segnala(riga_alimentatore, alimentatori[static_cast<std::size_t>(i)].get_nome(), 741);
}

u8 verifica_sensori_scaricatori() {
    const int i = collega_sensori_scaricatori();
    return i == 0 ? 0 : segnala(riga_scaricatore, scaricatori[static_cast<std::size_t>(i)].get_nome(), 742);
}

u8 verifica_sensori_trasportatori_lineari() {
    int guasto = 0;
    for (int i = 1; i < max_trasportatori_lineari && guasto == 0; ++i) {
        const traspo& t = trasportatori_lineari[static_cast<std::size_t>(i)];
        const std::string& sensore = t.get_nome_sensore();
        // A conveyor fails only if it has a name and a sensor name, tipo_sensore_cella accepts its
        // sensor type, and cerca_sensore_cella finds no match; a rejected type is never searched.
        if (!t.get_nome().empty() && !sensore.empty() && tipo_sensore_cella(t.get_tipo_sensore()) &&
            cerca_sensore_cella(sensore, t.get_tipo_sensore()) == 0) {
            guasto = i;
            break;
        }
        // Slot by slot: a cylinder's sensor of the same name stops the start before a later
        // conveyor's fault.
        if (!sensore.empty() && sensore_cilindro_usato(sensore)) {
            segnala_messaggio(755);
            return 1;
        }
    }
    return guasto == 0 ? 0
                       : segnala(riga_lineare,
                                 trasportatori_lineari[static_cast<std::size_t>(guasto)].get_nome(), 743);
}

u8 verifica_dispositivi_cella() {
    // Actuators are checked before sensors, so the sensor bindings run only after every actuator
    // check has passed.
    for (u8 (*verifica)() : {verifica_attuatori_alimentatori, verifica_attuatori_trasportatori_lineari,
                             verifica_attuatori_trasportatori_rotativi, verifica_sensori_alimentatori,
                             verifica_sensori_scaricatori, verifica_sensori_trasportatori_lineari})
        if (verifica() != 0) return 1;
    return 0;
}
