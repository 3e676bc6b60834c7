#include "simulation/engine/contacts.h"

#include <string>

#include "simulation/engine/engine_common.h"
#include "simulation/engine/name_case.h"

using namespace std::string_view_literals;

using engine::at;

namespace {

bool carico(int c) {
    return engine::slot(c, max_cilindri) && cilindri[at(c)].get_stato_pressione() == "carico"sv;
}

int corsa(int c) {
    return cilindri[at(c)].get_avanzamento_stelo();
}

// A solenoid is recognised while the valve's label still names it.
bool solenoide_riconosciuto(int s, const labella& etichetta) {
    return engine::cilindro_usato(s) && etichetta.get_testo() == cilindri[at(s)].get_secondo_finecorsa();
}

bool is_contatto(const std::string& cmd) {
    return cmd == "CONTATTO"sv || cmd == "TIMER_RITAP"sv || cmd == "TIMER_RICHIUS"sv ||
           cmd == "TIMER_IMPULSO"sv || cmd == "SENSORE"sv || cmd == "FINECORSA"sv;
}

void valvola_tre_posizioni(int vi, valvola& v) {
    const std::string& pos = v.get_posizione();
    if (pos == "SI"sv || pos == "DE"sv) v.set_posizione_memorizzata(pos);
    const int s = v.get_attuatore_sinistro(), d = v.get_attuatore_destro();
    const bool sin = solenoide_riconosciuto(s, etichette_primo_solenoide[at(vi)]) && carico(s);
    const bool des = solenoide_riconosciuto(d, etichette_secondo_solenoide[at(vi)]) && carico(d);
    if (sin && des) {
        // Both on: the valve stays on the side it was last found on; before it has reached a
        // side there is nothing to remember and it keeps its position.
        if (!v.get_posizione_memorizzata().empty()) v.set_posizione(v.get_posizione_memorizzata());
    } else if (sin) {
        v.set_posizione("SI");
    } else if (des) {
        v.set_posizione("DE");
    } else {
        v.set_posizione("NO");
    }
}

void valvola_elettrica(int vi, valvola& v) {
    const int s = v.get_attuatore_sinistro(), d = v.get_attuatore_destro();
    const bool sin_ok = solenoide_riconosciuto(s, etichette_primo_solenoide[at(vi)]);
    const bool sin = sin_ok && carico(s);
    if (v.get_comando_destro() == "MOLLA"sv) {
        if (sin_ok) v.set_posizione(sin ? "SI" : "NO");
    } else if (v.get_comando_destro() == "ELETTRICO"sv) {
        const bool des = solenoide_riconosciuto(d, etichette_secondo_solenoide[at(vi)]) && carico(d);
        if (sin && !des) v.set_posizione("SI");
        if (des && !sin) v.set_posizione("NO");
    }
}

void valvola_a_rotella(valvola& v) {
    const std::string& N = v.get_nome();
    const int c = v.get_attuatore_sinistro(), r = v.get_rotella_collegata();
    auto imposta = [&](bool si) { v.set_posizione(si ? "SI" : "NO"); };
    if (engine::cilindro_usato(c)) {
        const cilindro& a = cilindri[at(c)];
        if (N == a.get_primo_finecorsa()) imposta(corsa(c) == 0);
        if (N == a.get_secondo_finecorsa()) imposta(corsa(c) == 7);
    }
    if (engine::cilindro_usato(r)) {
        const cilindro& a = cilindri[at(r)];
        if (N == a.get_nome_sensore_1()) imposta(corsa(r) == 2);
        if (N == a.get_nome_sensore_2()) imposta(corsa(r) == 4);
        if (N == a.get_nome_sensore_3()) imposta(corsa(r) == 6);
    }
}

void contatto(valvola& v) {
    const std::string& N = v.get_nome();
    // The name with its letters' case swapped, made only when an actuator is there to match.
    std::string N2;
    bool N2_fatto = false;
    auto nomina = [&](const std::string& f) {
        if (N == f) return true;
        if (!N2_fatto) N2 = inverti_maiuscole_nome(N), N2_fatto = true;
        return !N2.empty() && N2 == f;
    };
    const bool rele = v.get_comando_sinistro() == "CONTATTO"sv;
    const bool era_si = v.get_posizione() == "SI"sv;
    const int c = v.get_attuatore_sinistro(), r = v.get_rotella_collegata();
    auto imposta = [&](bool si) { v.set_posizione(si ? "SI" : "NO"); };
    if (engine::cilindro_usato(c)) {
        const cilindro& a = cilindri[at(c)];
        if (nomina(a.get_primo_finecorsa())) imposta(corsa(c) == 0);
        if (nomina(a.get_secondo_finecorsa())) imposta(corsa(c) == 7);
        if (nomina(a.get_secondo_finecorsa()) && a.get_secondo_finecorsa() == a.get_nome()) {
            imposta(a.get_stato_pressione() == "carico"sv);
            // A normally closed relay contact holds for the pass in which its coil dropped out.
            if (rele && era_si && v.get_posizione() == "NO"sv && a.get_stato_impulso() == 1 &&
                v.get_tipo() == "B"sv)
                v.set_posizione("SI");
        }
    }
    if (engine::cilindro_usato(r)) {
        const cilindro& a = cilindri[at(r)];
        if (nomina(a.get_nome_sensore_1())) imposta(corsa(r) == 2);
        if (nomina(a.get_nome_sensore_2())) imposta(corsa(r) == 4);
        if (nomina(a.get_nome_sensore_3())) imposta(corsa(r) == 6);
    }
}

} // namespace

void aggiorna_lampade_uscite() {
    for (int c = 1; c < max_cilindri; ++c) {
        if (!engine::cilindro_usato(c)) continue;
        const cilindro& b = cilindri[at(c)];
        const std::string& cmd = b.get_primo_finecorsa();
        const int l = b.get_lampada_comandata();
        if (b.get_tipo() != "triplo"sv || (cmd != "mono"sv && cmd != "set"sv && cmd != "reset"sv) || l == 0)
            continue;
        if (!engine::slot(l, max_lampade)) continue;
        lampada& lamp = lampade[at(l)];
        lamp.set_accesa(b.get_stato_pressione() == "carico"sv && lamp.get_indice_uscita_plc() != 0 ? 1 : 0);
    }
}

void valuta_contatti() {
    for (int vi = 1; vi < max_valvole; ++vi) {
        if (!engine::valvola_usata(vi)) continue;
        valvola& v = valvole[at(vi)];
        if (v.get_numero_vie() != 10 || v.get_comando_sinistro() != "CONTATTO"sv) continue;
        const bool era_si = v.get_posizione() == "SI"sv;
        const bool plc = v.get_numero_posizioni() == 1;
        const int b1 = v.get_primo_rele(), b2 = v.get_secondo_rele();
        const bool bobine = engine::slot(b1, max_cilindri);
        if (plc && bobine && b2 == 0) v.set_posizione(carico(b1) ? "SI" : "NO");
        if (plc && bobine && b2 != 0) v.set_posizione(carico(b1) && carico(b2) ? "SI" : "NO");
        const int p = v.get_pulsante_contatto();
        if (plc && engine::slot(p, max_pulsanti)) {
            const pulsante& pb = pulsanti[at(p)];
            if (pb.get_contatto() == "NA"sv) v.set_posizione(pb.get_premuto() == 1 ? "SI" : "NO");
            if (pb.get_contatto() == "NC"sv) v.set_posizione(pb.get_premuto() == 1 ? "NO" : "SI");
        }
        const int cont = v.get_contatore_contatto();
        if (engine::slot(cont, max_logici)) v.set_posizione(logici[at(cont)].get_uscita() == 1 ? "SI" : "NO");
        const int t = v.get_timer_contatto();
        const bool timer = engine::slot(t, max_logici);
        if (timer) v.set_posizione(logici[at(t)].get_uscita() == 1 ? "SI" : "NO");
        // Normally closed: the pass in which the coil or timer dropped out keeps the contact operated.
        if (era_si && v.get_posizione() == "NO"sv && v.get_tipo() == "B"sv &&
            ((bobine && cilindri[at(b1)].get_stato_impulso() == 1) ||
             (timer && logici[at(t)].get_stato_impulso() == 1)))
            v.set_posizione("SI");
    }
}

void valuta_comando_valvola(int vi) {
    if (!engine::valvola_usata(vi)) return;
    valvola& v = valvole[at(vi)];
    if (v.get_comando_destro() == "ELE_MOL"sv) {
        valvola_tre_posizioni(vi, v);
        return;
    }
    const std::string& sin = v.get_comando_sinistro();
    if (sin == "ELETTRICO"sv)
        valvola_elettrica(vi, v);
    else if (sin == "ROTELLA"sv)
        valvola_a_rotella(v);
    else if (is_contatto(sin))
        contatto(v);
}
