/*
 * Holds the fixed table of pneumatic symbol kinds and the lookups over it. A tag is found by
 * linear search. The picture for a tag and an orientation is picked by the orientation's index in
 * `orientamenti`, so that array and every row's `figure` array must stay in the same order. The
 * table is built once, as a function-local static, so the pointers `cerca_tipo_simbolo` returns
 * stay valid for the rest of the run. `nome_figura` and `figura_larga` both go through
 * `cerca_tipo_simbolo`, so an unknown tag gives an empty name or false.
 */
#include "elements/symbols/symbol_kinds.h"

// The index of each name here is the `figure` column it selects in `nome_figura`. Reordering this
// array without reordering every row's pictures would show the wrong picture.
const char* const orientamenti[4] = {"su", "giu", "des", "sin"};

const std::vector<TipoSimbolo>& tipi_simbolo() {
    using C = Categoria;
    // Built on the first call and never changed afterwards, so the addresses of its elements do
    // not move. Kinds that look the same turned upside down or mirrored repeat one picture name in
    // two columns: the filter uses "filtro_vert" for both "su" and "giu", and "filtro" for both
    // "des" and "sin".
    static const std::vector<TipoSimbolo> tipi = {
        {"non_rit", C::flusso, "no_rit", "Check Valve", "Valvola di non ritorno",
         {"non_ritorno_sop", "non_ritorno_sot", "non_ritorno", "non_ritorno_sin"}},
        {"ape_pil", C::flusso, "no_rit_pil_apre", "Pilot-Operated Check Valve Open", "Valvola con apertura pilotata",
         {"pilot_ap_sop", "pilot_ap_sot", "pilot_ap_des", "pilot_ap_sin"}},
        {"chiu_pil", C::flusso, "no_rit_pil_chiude", "Pilot-Operated Check Valve Close",
         "Valvola con chiusura pilotata", {"pilot_chiu_sop", "pilot_chiu_sot", "pilot_chiu_des", "pilot_chiu_sin"}},
        {"stro_bid_no", C::flusso, "stroz", "Fixed Throttle Valve", "Strozzatore",
         {"strozzatore_vert", "strozzatore_vert", "strozzatore", "strozzatore"}},
        {"stro_uni_no", C::flusso, "stroz_uni", "Non Return (NR) Throttle Valve", "Strozzatore unidirezionale",
         {"stroz_uni_sop", "stroz_uni_sot", "stroz_uni_des", "stroz_uni_sin"}},
        {"stro_bid_reg", C::flusso, "stroz_reg", "Variable Throttle Valve", "Strozzatore regolabile",
         {"strozzatore_reg_vert", "strozzatore_reg_vert", "strozzatore_reg", "strozzatore_reg"}},
        {"stro_uni_reg", C::flusso, "stroz_uni_reg", "Variable NR Throttle Valve",
         "Strozzatore regolabile unidirezionale",
         {"stroz_uni_sop_reg", "stroz_uni_sot_reg", "stroz_uni_des_reg", "stroz_uni_sin_reg"}},
        {"far_nc", C::flusso, "farfalla_NC", "Shut-Off Valve NC", "Valvola a farfalla NC",
         {"farfalla_NC_vert", "farfalla_NC_vert", "farfalla_NC", "farfalla_NC"}},
        {"far_na", C::flusso, "farfalla_NA", "Shut-Off Valve NO", "Valvola a farfalla NA",
         {"farfalla_NA_vert", "farfalla_NA_vert", "farfalla_NA", "farfalla_NA"}},
        {"sca_rap", C::flusso, "scarico_rap", "Quick Exhaust Valve", "Valvola di scarico rapido",
         {"scarico_rapido_sop", "scarico_rapido_sot", "scarico_rapido_des", "scarico_rapido_sin"}},
        {"valv_sic", C::pressione, "valv_sic", "Pressure Relief Valve W/O Adjust", "Limitatore di pressione",
         {"valv_sic_sop", "valv_sic_sot", "valv_sic_des", "valv_sic_sin"}},
        {"valv_reg", C::pressione, "valv_reg", "Pressure Regulator", "Regolatore di pressione",
         {"valv_reg_sop", "valv_reg_sot", "valv_reg_des", "valv_reg_sin"}},
        {"valv_seq_1", C::pressione, "valv_seq_1", "Sequence Valve (Internal Control)",
         "Valvola di sequenza (pilotaggio interno)",
         {"valv_seq_1_sop", "valv_seq_1_sot", "valv_seq_1_des", "valv_seq_1_sin"}},
        {"valv_seq_2", C::pressione, "valv_seq_2", "Sequence Valve (External Control)",
         "Valvola di sequenza (pilotaggio esterno)",
         {"valv_seq_2_sop", "valv_seq_2_sot", "valv_seq_2_des", "valv_seq_2_sin"}},
        {"compress", C::compressione, "compressor", "Compressor", "Compressore",
         {"compressor_sop", "compressor_sot", "compressor_des", "compressor_sin"}},
        {"motor", C::compressione, "motor", "Electric Motor", "Motore elettrico",
         {"motor_sop", "motor_sop", "motor_des", "motor_des"}},
        {"serbat", C::compressione, "serbat", "Tank", "Serbatoio",
         {"serbat_sop", "serbat_sot", "serbat_des", "serbat_sin"}},
        {"pressost", C::compressione, "pressost", "Pressure Electric Switch", "Pressostato",
         {"pressost_sop", "pressost_sot", "pressost_des", "pressost_sin"}},
        {"manom", C::compressione, "manom", "Pressure Gauge", "Indicatore di pressione",
         {"manom_sop", "manom_sot", "manom_des", "manom_sin"}},
        {"filtro", C::accessori, "filtro", "Filter", "Filtro", {"filtro_vert", "filtro_vert", "filtro", "filtro"}},
        {"con_man", C::accessori, "condensa_man", "Manual Drain", "Separatore di condensa manuale",
         {"condensa_man_sop", "condensa_man_sot", "condensa_man_des", "condensa_man_sin"}},
        {"con_aut", C::accessori, "condensa_aut", "Automatic Drain", "Separatore di condensa automatico",
         {"condensa_aut_sop", "condensa_aut_sot", "condensa_aut_des", "condensa_aut_sin"}},
        {"fil_con_man", C::accessori, "filtro_e_condensa_man", "Manual Drain Filter",
         "Filtro con separatore di condensa manuale",
         {"filtro_e_condensa_man_vert", "filtro_e_condensa_man_vert", "filtro_e_condensa_man",
          "filtro_e_condensa_man"}},
        {"fil_con_aut", C::accessori, "filtro_e_sep_con_aut", "Automatic Drain Filter",
         "Filtro con separatore di condensa automatico",
         {"filtro_e_sep_con_aut_vert", "filtro_e_sep_con_aut_vert", "filtro_e_sep_con_aut", "filtro_e_sep_con_aut"}},
        {"lubri", C::accessori, "lubri", "Lubricator", "Lubrificatore", {"lubri_vert", "lubri_vert", "lubri", "lubri"}},
        {"raff", C::accessori, "raff", "Cooler", "Raffreddatore", {"raff_vert", "raff_vert", "raff", "raff"}},
        {"risc", C::accessori, "risc", "Heater", "Riscaldatore", {"risc_vert", "risc_vert", "risc", "risc"}},
        {"essic", C::accessori, "essic", "Air Dryer", "Essiccatore", {"essic_vert", "essic_vert", "essic", "essic"}},
        {"frml", C::accessori, "FRML", "Conditioning Unit (FRL)", "Unità di condizionamento (FRL)",
         {"FRML_vert", "FRML_vert", "FRML", "FRML"}},
        {"silenzio", C::accessori, "silenzio", "Silencer", "Silenziatore",
         {"silenzio_sop", "silenzio_sot", "silenzio_des", "silenzio_sin"}},
    };
    return tipi;
}

// Compares the exact tag against each of the 30 rows and returns the first match. A tag that
// matches no row gives nullptr, and callers must check for it.
const TipoSimbolo* cerca_tipo_simbolo(const std::string& tipo) {
    for (const TipoSimbolo& t : tipi_simbolo())
        if (tipo == t.tipo) return &t;
    return nullptr;
}

// An unknown tag returns before any orientation is tried.
std::string nome_figura(const std::string& tipo, const std::string& orientamento) {
    const TipoSimbolo* t = cerca_tipo_simbolo(tipo);
    if (!t) return {};
    // The orientation is matched against `orientamenti` to get a column. For example, tag "serbat"
    // with "des" matches index 2 and returns "serbat_des". An orientation that is none of the four
    // names falls through to the empty string.
    for (int i = 0; i < 4; ++i)
        if (orientamento == orientamenti[i]) return t->figure[i];
    return {};
}

// Only the compression-station category counts as wide. An unknown tag gives false, so it is sized
// like the narrow kinds.
bool figura_larga(const std::string& tipo) {
    const TipoSimbolo* t = cerca_tipo_simbolo(tipo);
    return t && t->categoria == Categoria::compressione;
}
