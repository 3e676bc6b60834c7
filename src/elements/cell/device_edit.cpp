// The OK of the feeder and unloading station editors: the checks of what was typed against the
// stored device, the record and its body's tags written back, or the device uninstalled.
#include <array>
#include <cstddef>

#include "cell/device_removal.h"
#include "elements/actuators/cylinder_entries.h"
#include "elements/cell/cell_text_checks.h"
#include "elements/cell/device_edit_entries.h"
#include "elements/cell/robot_entries.h"
#include "model/name_checks_cell.h"
#include "model/name_checks_chain.h"
#include "model/store.h"
#include "simulation/engine/cell_sensors.h"

namespace {

template <typename R, std::size_t N> R* in_uso(std::array<R, N>& elenco, int i) {
    if (i < 1 || static_cast<std::size_t>(i) >= N) return nullptr;
    R& r = elenco[static_cast<std::size_t>(i)];
    return r.get_nome().empty() ? nullptr : &r;
}

// The stored address the editor shows, which an empty new one keeps: a PLC sensor's alone.
template <typename R> std::string indirizzo_mostrato(const R& r) {
    return r.get_energia_sensore() == "PLC" ? r.get_indirizzo_sensore() : std::string();
}

int esito_colore_in_modifica(const std::string& testo) {
    const std::string c = ripulito(testo);
    return c.empty() ? 0 : esito_colore(c);
}

// The sensor of a feeder or a station after the edit: none when uninstalled; else the name typed
// or kept, the address only for a PLC contact, and the element the sensor rule binds.
template <typename R> void scrivi_sensore_in_modifica(R& r, const VociSensoreCella& s) {
    if (!s.installato) {
        r.set_nome_sensore("");
        r.set_indirizzo_sensore("");
        r.set_energia_sensore("");
        r.set_indice_sensore(0);
        return;
    }
    if (const std::string n = ripulito(s.nome); !n.empty()) r.set_nome_sensore(n);
    const std::string energia = energia_sensore(s);
    if (energia == "PLC") {
        if (const std::string a = ripulito(s.indirizzo); !a.empty()) r.set_indirizzo_sensore(a);
    } else {
        r.set_indirizzo_sensore("");
    }
    r.set_energia_sensore(energia);
    // An index left from another name would bind the wrong element.
    r.set_indice_sensore(cerca_sensore_cella(r.get_nome_sensore(), energia));
}

} // namespace

int esito_modifica_alimentatore(int i, const VociModificaAlimentatore& v) {
    const alimentatore* a = in_uso(alimentatori, i);
    if (!a) return 0;
    if (const int m = esito_nome_in_modifica(v.nome, a->get_nome())) return m;
    const std::string att = ripulito(v.attuatore);
    if (const int m = esito_caratteri_cella(att)) return m;
    if (!att.empty() && att != ripulito(a->get_nome_attuatore()))
        if (const int m = verifica_attuatore_cella(att)) return m;
    if (const int m = esito_sensore_in_modifica(v.sensore, a->get_nome_sensore(), indirizzo_mostrato(*a)))
        return m;
    if (const int m = esito_colore_in_modifica(v.colore)) return m;
    return esito_colore_in_modifica(v.colore_pezzo);
}

int esito_modifica_scaricatore(int i, const VociModificaScaricatore& v) {
    const scaricatore* s = in_uso(scaricatori, i);
    if (!s) return 0;
    if (const int m = esito_nome_in_modifica(v.nome, s->get_nome())) return m;
    if (const int m = esito_sensore_in_modifica(v.sensore, s->get_nome_sensore(), indirizzo_mostrato(*s)))
        return m;
    return esito_colore_in_modifica(v.colore);
}

void registra_modifica_alimentatore(int i, const VociModificaAlimentatore& v) {
    alimentatore* a = in_uso(alimentatori, i);
    if (!a) return;
    cilindro3D* corpo = parte_3d_slot(a->get_indice_corpo());
    if (const std::string n = ripulito(v.nome); !n.empty()) {
        a->set_nome(n);
        if (corpo) corpo->set_asse(n);
    }
    struct Direzione {
        const char *orientamento, *comando;
    };
    static constexpr Direzione direzioni[] = {
        {"giu", "y_piu"}, {"su", "y_meno"}, {"destra", "x_piu"}, {"sinistra", "x_meno"}};
    for (const Direzione& d : direzioni)
        if (v.orientamento == d.orientamento) {
            a->set_orientamento(d.orientamento);
            if (corpo) corpo->set_comando(d.comando);
        }
    scrivi_sensore_in_modifica(*a, v.sensore);
    if (const std::string att = ripulito(v.attuatore); !att.empty()) {
        a->set_nome_attuatore(att);
        if (corpo) corpo->set_faccia_base(att);
    }
    if (const std::string c = ripulito(v.colore); !c.empty()) a->set_colore(colore_italiano(c));
    if (const std::string c = ripulito(v.colore_pezzo); !c.empty()) a->set_colore_pezzo(colore_italiano(c));
    a->set_orientamento_pezzo(v.pezzo_orizzo ? "orizzo" : "vertigo");
}

void registra_modifica_scaricatore(int i, const VociModificaScaricatore& v) {
    scaricatore* s = in_uso(scaricatori, i);
    if (!s) return;
    if (const std::string n = ripulito(v.nome); !n.empty()) {
        s->set_nome(n);
        // The body bears the station's name, as a feeder's does.
        if (cilindro3D* corpo = parte_3d_slot(s->get_indice_corpo())) corpo->set_asse(n);
    }
    scrivi_sensore_in_modifica(*s, v.sensore);
    if (const std::string c = ripulito(v.colore); !c.empty()) s->set_colore(colore_italiano(c));
}

bool conferma_modifica_alimentatore(int i, const VociModificaAlimentatore& v) {
    if (!in_uso(alimentatori, i)) return false;
    return conferma_modifica_cella(
        v.elimina, [i] { cancella_alimentatore(i); }, [&] { return esito_modifica_alimentatore(i, v); },
        [&] { registra_modifica_alimentatore(i, v); });
}

bool conferma_modifica_scaricatore(int i, const VociModificaScaricatore& v) {
    if (!in_uso(scaricatori, i)) return false;
    return conferma_modifica_cella(
        v.elimina, [i] { cancella_scaricatore(i); }, [&] { return esito_modifica_scaricatore(i, v); },
        [&] { registra_modifica_scaricatore(i, v); });
}
