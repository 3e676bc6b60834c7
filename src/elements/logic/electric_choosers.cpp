/*
 * Turns the choices on the electric pages into figure names for poles, solenoids, contacts, relay
 * coils and PLC outputs. Names come from fixed tables or from joining fixed parts. An empty answer
 * means no figure fits the combination, such as no N.O./N.C. chosen, an unknown kind or a
 * horizontal bistable coil.
 */
#include "elements/logic/electric_choosers.h"

#include <array>

namespace {

// Per coil kind: the vertical figure, and the figure used when horizontal. Timed kinds have the
// same figure whether monostable or not.
struct ScelteRele {
    const char* tipo;
    const char* verticale; // monostable, vertical
    const char* americana;
    bool temporizzato;
};

constexpr std::array<ScelteRele, 6> rele{{
    {"rele_norm", "rele_vert", "rele_usa", false},
    {"set", "set_ita", "set_usa", false},
    {"reset", "reset_ita", "reset_usa", false},
    {"rele_off", "tempor_ita_off", "tempor_usa_off", true},
    {"rele_on", "tempor_ita_on", "tempor_usa_on", true},
    {"rele_impulso", "impulso_ita", "impulso_usa", true},
}};

// Gives nullptr for an unknown kind, which makes `figura_rele` answer "".
const ScelteRele* trova_rele(const std::string& tipo) {
    for (const ScelteRele& r : rele)
        if (tipo == r.tipo) return &r;
    return nullptr;
}

} // namespace

std::string figura_polo(bool piu, bool verticale, bool numeri) {
    // For example, plus, vertical, letters gives "_piu_vert"; numbers drop the underscore.
    std::string nome = numeri ? "" : "_";
    nome += piu ? "piu" : "meno";
    nome += verticale ? "_vert" : "_oriz";
    return nome;
}

std::string figura_solenoide(bool verticale, bool iec, bool monostabile, bool sinistro) {
    // Horizontal always gives "sole_usa", whatever the IEC choice.
    if (!verticale) return "sole_usa";
    if (!iec) return "sol_vert_pulito";
    if (monostabile) return "sol_vert_pulito_val_mono";
    return sinistro ? "sol_vert_pulito_val_sini" : "sol_vert_pulito_val";
}

std::string figura_contatto(const std::string& tipo, bool na, bool nc, bool europeo, bool mono, bool bista) {
    // With both boxes set, N.O. wins.
    if (!na && !nc) return {};
    struct Scelta {
        const char* tipo;
        const char* na_eu;
        const char* na_us;
        const char* nc_eu;
        const char* nc_us;
    };
    static constexpr std::array<Scelta, 5> scelte{{
        {"_finecorsa", "finecorsa_NA", "finecorsa_NA_USA", "finecorsa_NC", "finecorsa_NC_USA"},
        {"_sensore", "sensore_NA", "finecorsa_NA_USA", "sensore_NC", "finecorsa_NC_USA"},
        {"_contatto", "contatto_NA", "contatto_NA_USA", "contatto_NC", "contatto_NC_USA"},
        {"_ritardo_ap", "NA_ritardo_ape", "OFF_delay_NO", "NC_ritardo_ape", "ON_delay_NC"},
        {"_ritardo_ch", "NA_ritardo_chi", "ON_delay_NO", "NC_ritardo_chi", "OFF_delay_NC"},
    }};
    // US push-buttons ignore mono and bistable. A European one needs one of them, with mono
    // winning, so N.O. bistable gives "pulsante_NA_bista".
    if (tipo == "_pulsante") {
        if (!europeo) return na ? "pulsante_NA_USA" : "pulsante_NC_USA";
        if (!mono && !bista) return {};
        std::string nome = na ? "pulsante_NA" : "pulsante_NC";
        return mono ? nome : nome + "_bista";
    }
    for (const Scelta& s : scelte)
        if (tipo == s.tipo) return na ? (europeo ? s.na_eu : s.na_us) : (europeo ? s.nc_eu : s.nc_us);
    return {};
}

std::string figura_rele(const std::string& tipo, bool verticale, bool monostabile) {
    const ScelteRele* r = trova_rele(tipo);
    if (!r) return {};
    // An untimed bistable horizontal coil has no figure.
    if (!verticale) return r->temporizzato || monostabile ? r->americana : "";
    if (r->temporizzato || monostabile) return r->verticale;
    // Untimed bistable vertical coils of every kind share one figure, so "set" non-monostable
    // gives "rele_vert_bista".
    return "rele_vert_bista";
}

std::string figura_uscita_plc(const std::string& tipo) {
    // The monostable output kind is asked for as "uscita".
    if (tipo == "uscita") return "rele_PLC";
    if (tipo == "set") return "set_PLC";
    if (tipo == "reset") return "reset_PLC";
    return {};
}
