/*
 * Builds the name lists the cylinder dialogs offer for limit switches and sensors, plus the speed
 * text. scegli walks valvole from slot 1 in order, keeping the named elements a predicate accepts.
 * The predicates sort elements by way count, left command and position count, and some leave out
 * names a cylinder already uses.
 */
#include "elements/actuators/cylinder_names.h"

#include "model/store.h"

namespace {

template <class F> std::vector<std::string> scegli(F accetta) {
    std::vector<std::string> nomi;
    // Slot 0 is skipped, as in the cylinder scans below.
    for (int i = 1; i < max_valvole; ++i) {
        const valvola& v = valvole[static_cast<size_t>(i)];
        if (!v.get_nome().empty() && accetta(v)) nomi.push_back(v.get_nome());
    }
    return nomi;
}

bool elettrico(const valvola& v) {
    return v.get_numero_vie() == 10;
}
bool contatto_plc(const valvola& v) {
    return elettrico(v) && v.get_comando_sinistro() == "CONTATTO" && v.get_numero_posizioni() == 1;
}
bool contatto_comune(const valvola& v) {
    return elettrico(v) && v.get_comando_sinistro() == "CONTATTO" && v.get_numero_posizioni() != 1;
}

bool finecorsa_di_un_cilindro(const std::string& n) {
    for (int j = 1; j < max_cilindri; ++j) {
        const cilindro& c = cilindri[static_cast<size_t>(j)];
        if (c.get_primo_finecorsa() == n || c.get_secondo_finecorsa() == n) return true;
    }
    return false;
}
bool nome_di_un_cilindro(const std::string& n) {
    for (int j = 1; j < max_cilindri; ++j)
        if (cilindri[static_cast<size_t>(j)].get_nome() == n) return true;
    return false;
}

} // namespace

// Clamps at both ends: -2 gives "min", 12 gives "max", 5 gives "5".
std::string testo_velocita(int posizione) {
    if (posizione <= 0) return "min";
    if (posizione >= 10) return "max";
    return std::to_string(posizione);
}

std::vector<std::string> nomi_finecorsa_offerti(bool plc, bool nuovo) {
    return scegli([plc, nuovo](const valvola& v) {
        if (plc) return contatto_plc(v);
        if (v.get_comando_sinistro() == "ROTELLA") return true;
        if (elettrico(v) && v.get_comando_sinistro() == "FINECORSA") return !finecorsa_di_un_cilindro(v.get_nome());
        return contatto_comune(v) && !(nuovo && nome_di_un_cilindro(v.get_nome()));
    });
}

std::vector<std::string> nomi_sensori_offerti(bool elettrici, bool plc, bool nuovo) {
    return scegli([elettrici, plc, nuovo](const valvola& v) {
        // Pneumatic sensors are rollers, which the edit dialog (nuovo false) offers only without
        // PLC wiring.
        if (!elettrici) return (nuovo || !plc) && v.get_comando_sinistro() == "ROTELLA";
        if (plc) return contatto_plc(v);
        return (elettrico(v) && v.get_comando_sinistro() == "SENSORE") || contatto_comune(v);
    });
}
