#include "simulation/engine/pilot_actuation.h"

#include <string>

#include "simulation/engine/engine_common.h"

using namespace std::string_view_literals;

using engine::at;

namespace {

// The signal at one pilot; a source (or a compressor) on the left pilot sets "SI" at once.
u8 segnale(valvola& val, int v, bool sinistro) {
    const std::string& el = sinistro ? val.get_elemento_pilota_sin() : val.get_elemento_pilota_des();
    const int k = sinistro ? val.get_indice_pilota_sin() : val.get_indice_pilota_des();
    if (el == "linea"sv) return engine::slot(k, max_linee) && linee[at(k)].get_attiva() == 1 ? 1 : 0;
    if (el == "sorgente"sv) {
        if (sinistro) val.set_posizione("SI");
        return 1;
    }
    if (el == "porta"sv) return engine::slot(k, max_logici) && logici[at(k)].get_uscita() == 1 ? 1 : 0;
    if (el == "memoria"sv) {
        if (!engine::slot(k, max_logici)) return 0;
        const std::string& estremo = sinistro ? val.get_estremo_pilota_sin() : val.get_estremo_pilota_des();
        const logico& m = logici[at(k)];
        return (estremo == "sin"sv ? m.get_memoria_sinistra() : m.get_memoria_destra()) == 1 ? 1 : 0;
    }
    if (el != "simbolo"sv || !engine::slot(k, max_simboli)) return 0;
    const simbolo& s = simboli[at(k)];
    const std::string& t = s.get_tipo();
    const u8 p1 = s.get_pressione_1() == 1 ? 1 : 0;
    const u8 p2 = s.get_pressione_2() == 1 ? 1 : 0;
    if (t == "compress"sv) {
        if (s.get_collegamento_numero_7() != v) return 0;
        if (sinistro && s.get_collegamento_tipo_7() == "sin"sv) {
            val.set_posizione("SI");
            return 1;
        }
        return !sinistro && s.get_collegamento_tipo_7() == "des"sv ? 1 : 0;
    }
    if (t == "sca_rap"sv) return p2;
    if (t == "lubri"sv || t == "raff"sv || t == "risc"sv || t == "essic"sv || t == "filtro"sv ||
        t == "fil_con_man"sv || t == "fil_con_aut"sv || t == "stro_bid_no"sv || t == "stro_uni_no"sv ||
        t == "stro_bid_reg"sv || t == "stro_uni_reg"sv || t == "frml"sv || t == "valv_reg"sv ||
        t == "serbat"sv || t == "far_na"sv || t == "far_nc"sv)
        return p1 | p2;
    if (t == "non_rit"sv) return p1;
    if (t == "ape_pil"sv) {
        if (sinistro) return p1 | p2;
        if (s.get_collegamento_numero_6() == v) return p1;
        if (s.get_collegamento_numero_7() == v) return p2;
        return 0;
    }
    if (t == "chiu_pil"sv) return sinistro ? p1 : (p1 | p2);
    return 0;
}

} // namespace

void aziona_valvola_pneumatica(int v) {
    if (!engine::valvola_usata(v)) return;
    valvola& val = valvole[at(v)];
    const std::string& sin = val.get_comando_sinistro();
    const std::string& des = val.get_comando_destro();
    if (val.get_numero_posizioni() == 3) {
        if (des != "PNE_MOL"sv) return;
        const std::string prima = val.get_posizione();
        if (prima == "SI"sv || prima == "DE"sv) val.set_posizione_memorizzata(prima);
        const u8 L = segnale(val, v, true);
        const u8 R = segnale(val, v, false);
        if (L && R)
            val.set_posizione(prima == "DE"sv ? "DE" : "SI");
        else if (L)
            val.set_posizione("SI");
        else if (R)
            val.set_posizione("DE");
        else
            val.set_posizione("NO");
        return;
    }
    if (sin != "PN"sv && des != "PN"sv) return;
    const bool era_no = des == "PN"sv && val.get_posizione() == "NO"sv;
    const u8 L = segnale(val, v, true);
    const u8 R = segnale(val, v, false);
    if (sin == "PN"sv && des == "PN"sv) {
        if (L && R)
            val.set_posizione(era_no ? "NO" : "SI");
        else if (L)
            val.set_posizione("SI");
        else if (R)
            val.set_posizione("NO");
    } else if (sin == "PN"sv) {
        if (L)
            val.set_posizione("SI");
        else if (des == "MOLLA"sv)
            val.set_posizione("NO");
    } else if (R) {
        val.set_posizione("NO");
    }
}
