#include "simulation/engine/pilot_actuation.h"

#include <string>

#include "simulation/engine/engine_common.h"

using engine::at;

namespace {

// The signal at one pilot; a source (or a compressor) on the left pilot sets "SI" at once.
u8 segnale(valvola& val, int v, bool sinistro) {
    const std::string& el = sinistro ? val.get_elemento_pilota_sin() : val.get_elemento_pilota_des();
    const int k = sinistro ? val.get_indice_pilota_sin() : val.get_indice_pilota_des();
    if (el == "linea") return engine::slot(k, max_linee) && linee[at(k)].get_attiva() == 1 ? 1 : 0;
    if (el == "sorgente") {
        if (sinistro) val.set_posizione("SI");
        return 1;
    }
    if (el == "porta") return engine::slot(k, max_logici) && logici[at(k)].get_uscita() == 1 ? 1 : 0;
    if (el == "memoria") {
        if (!engine::slot(k, max_logici)) return 0;
        const std::string& estremo = sinistro ? val.get_estremo_pilota_sin() : val.get_estremo_pilota_des();
        const logico& m = logici[at(k)];
        return (estremo == "sin" ? m.get_memoria_sinistra() : m.get_memoria_destra()) == 1 ? 1 : 0;
    }
    if (el != "simbolo" || !engine::slot(k, max_simboli)) return 0;
    const simbolo& s = simboli[at(k)];
    const std::string& t = s.get_tipo();
    const u8 p1 = s.get_pressione_1() == 1 ? 1 : 0;
    const u8 p2 = s.get_pressione_2() == 1 ? 1 : 0;
    if (t == "compress") {
        if (s.get_collegamento_numero_7() != v) return 0;
        if (sinistro && s.get_collegamento_tipo_7() == "sin") {
            val.set_posizione("SI");
            return 1;
        }
        return !sinistro && s.get_collegamento_tipo_7() == "des" ? 1 : 0;
    }
    if (t == "sca_rap") return p2;
    if (t == "lubri" || t == "raff" || t == "risc" || t == "essic" || t == "filtro" || t == "fil_con_man" ||
        t == "fil_con_aut" || t == "stro_bid_no" || t == "stro_uni_no" || t == "stro_bid_reg" ||
        t == "stro_uni_reg" || t == "frml" || t == "valv_reg" || t == "serbat" || t == "far_na" ||
        t == "far_nc")
        return p1 | p2;
    if (t == "non_rit") return p1;
    if (t == "ape_pil") {
        if (sinistro) return p1 | p2;
        if (s.get_collegamento_numero_6() == v) return p1;
        if (s.get_collegamento_numero_7() == v) return p2;
        return 0;
    }
    if (t == "chiu_pil") return sinistro ? p1 : (p1 | p2);
    return 0;
}

} // namespace

void aziona_valvola_pneumatica(int v) {
    if (!engine::valvola_usata(v)) return;
    valvola& val = valvole[at(v)];
    const std::string& sin = val.get_comando_sinistro();
    const std::string& des = val.get_comando_destro();
    if (val.get_numero_posizioni() == 3) {
        if (des != "PNE_MOL") return;
        const std::string prima = val.get_posizione();
        if (prima == "SI" || prima == "DE") val.set_posizione_memorizzata(prima);
        const u8 L = segnale(val, v, true);
        const u8 R = segnale(val, v, false);
        if (L && R)
            val.set_posizione(prima == "DE" ? "DE" : "SI");
        else if (L)
            val.set_posizione("SI");
        else if (R)
            val.set_posizione("DE");
        else
            val.set_posizione("NO");
        return;
    }
    if (sin != "PN" && des != "PN") return;
    const bool era_no = des == "PN" && val.get_posizione() == "NO";
    const u8 L = segnale(val, v, true);
    const u8 R = segnale(val, v, false);
    if (sin == "PN" && des == "PN") {
        if (L && R)
            val.set_posizione(era_no ? "NO" : "SI");
        else if (L)
            val.set_posizione("SI");
        else if (R)
            val.set_posizione("NO");
    } else if (sin == "PN") {
        if (L)
            val.set_posizione("SI");
        else if (des == "MOLLA")
            val.set_posizione("NO");
    } else if (R) {
        val.set_posizione("NO");
    }
}
