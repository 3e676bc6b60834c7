#include "simulation/engine/cell_coupling.h"

#include <string>

#include "cell/plate_drive.h"
#include "cell/rod_motion.h"
#include "simulation/engine/actuator_kind.h"
#include "simulation/engine/cell_gripper.h"
#include "simulation/engine/cell_transport.h"
#include "simulation/engine/cylinder_evaluator.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/valve_supply.h"

using namespace std::string_view_literals;

using engine::at;

namespace {

// One step of part j out or in, by the side the actuator is loaded on. A gripper closing to the
// end of its stroke takes the piece between its jaws; one opening lets the piece go, which falls
// onto whatever lies under it.
void muovi_parte(int j, const std::string& stato, int velocita, bool prima_parte, int corsa) {
    cilindro3D& parte = cilindri_3d[at(j)];
    const bool pinza = prima_parte && parte.get_tipo() == "pinza_1"sv;
    if (stato == "carico_sin"sv) {
        estendi_cilindro_3d(j, velocita);
        if (pinza && corsa == 7) cerca_pezzo_in_pinza(j, 7);
    } else if (stato == "carico_des"sv) {
        const std::string tenuto = pinza ? parte.get_tabella_testi_1(0) : std::string();
        if (pinza) parte.set_tabella_testi_1("", 0);
        ritrai_stelo_3d(j, velocita);
        if (tenuto.empty() || corsa == 7) return;
        const std::string tipo = componente_sotto_pinza(j, "componente");
        const std::string numero = tipo.empty() ? "" : componente_sotto_pinza(j, "numero_componente");
        deposita_pezzo(j, tenuto, tipo, numero.empty() ? 0 : std::stoi(numero));
    }
}

// The circuit settled before a belt whose sensor is on moves, so what the sensor switched is seen.
void assesta_circuito() {
    auto valvole_usate = [] {
        for (int v = 1; v < max_valvole; ++v)
            if (engine::valvola_usata(v)) valuta_alimentazione_valvola(v);
    };
    auto attuatori = [] {
        for (int k = 1; k < max_cilindri; ++k)
            if (engine::cilindro_usato(k)) valuta_cilindro(k);
    };
    for (int n = 0; n < 3; ++n)
        valvole_usate();
    attuatori();
    valvole_usate();
    attuatori();
}

// A linear conveyor's belt follows its driving rod.
void muovi_nastro(const cilindro& c, int a, int p) {
    cilindro3D& corpo = cilindri_3d[at(a)];
    const int t = corpo.get_valore_1();
    if (!engine::slot(t, max_trasportatori_lineari)) return;
    const int s = trasportatori_lineari[at(t)].get_indice_sensore();
    if (engine::valvola_usata(s) && valvole[at(s)].get_posizione() == "SI"sv) assesta_circuito();
    if (c.get_stato_pressione().empty()) return;
    corpo.set_valore_2(p);
    aggiorna_trasportatore_lineare(a, t);
}

// A feeder's pusher delivers onto the conveyor it feeds: a linear one first, else a rotary one.
void alimenta(const cilindro& c, int a, int p) {
    cilindro3D& corpo = cilindri_3d[at(a)];
    corpo.set_valore_3(p);
    const int f = corpo.get_valore_1();
    if (!engine::slot(f, max_alimentatori)) return;
    if (c.get_tipo() == "icona"sv && c.get_stato_pressione().empty()) return;
    const int l = alimentatori[at(f)].get_indice_trasportatore_lineare();
    const int r = alimentatori[at(f)].get_indice_trasportatore_rotativo();
    if (l != 0) {
        if (engine::slot(l, max_trasportatori_lineari)) consegna_pezzo_lineare(a, l, f);
    } else if (engine::slot(r, max_trasportatori_rotativi)) {
        alimenta_trasportatore_rotativo(a, r, trasportatori_rotativi[at(r)].get_indice_piastra(), f);
    }
}

// The parts and plate linked to actuator i follow a change of its rod.
void muovi_assi(cilindro& c) {
    const int p = c.get_avanzamento_stelo();
    const bool mosso = p != c.get_avanzamento_precedente();
    const std::string& stato = c.get_stato_pressione();
    const int v = c.get_velocita();
    int a = c.get_parte_3d();
    if (a == 0) a = c.get_parte_alimentatore();
    const int b = c.get_seconda_parte_3d(), t = c.get_piastra_3d();
    if (engine::slot(a, max_cilindri_3d)) {
        const std::string& tipo = cilindri_3d[at(a)].get_tipo();
        if (tipo == "trasportatore"sv)
            muovi_nastro(c, a, p);
        else if (tipo == "alimentatore"sv)
            alimenta(c, a, p);
        else if (mosso)
            muovi_parte(a, stato, v, true, p);
    }
    if (mosso && engine::slot(b, max_cilindri_3d)) muovi_parte(b, stato, v, false, p);
    if (engine::slot(t, max_piastre) && piastre[at(t)].get_nome() == "trasportatore"sv) {
        piastre[at(t)].set_valore_3(p);
        aggiorna_trasportatore_rotativo(t, piastre[at(t)].get_valore_1());
    } else if (mosso && engine::slot(t, max_piastre)) {
        if (stato == "carico_sin"sv) ruota_piastra_carico_sin(t, v);
        if (stato == "carico_des"sv) ruota_piastra_carico_des(t, v);
    }
    if (a != 0 || t != 0) c.set_avanzamento_precedente(p);
}

} // namespace

void aggiorna_cella() {
    using engine::TipoAttuatore;
    const engine::TipiAttuatori& tipi = engine::tipi_attuatori();
    for (const int i : engine::cilindri_usati()) {
        cilindro& c = cilindri[at(i)];
        const TipoAttuatore t = tipi.tipo[at(i)];
        if (t != TipoAttuatore::semplice && t != TipoAttuatore::doppio && t != TipoAttuatore::icona) continue;
        if (t != TipoAttuatore::icona) valuta_cilindro(i); // an icon's evaluation does nothing
        muovi_assi(c);
    }
    for (int v = 1; v < max_valvole; ++v) {
        valvola& val = valvole[at(v)];
        if (!val.get_azionato_da_cella().empty()) val.set_posizione(val.get_azionato_da_cella());
    }
}
