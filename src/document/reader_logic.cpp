// Logic elements ("porte"), free texts ("commenti") and pneumatic symbols ("simboli") of the three
// document formats.
#include "document/reader_common.h"
#include "document/reader_sections.h"
#include "model/store.h"

namespace {

bool tipo_temporizzatore(std::string_view t) {
    return t == "ton" || t == "tof" || t == "rto" || t == "impulso" || t == "ritardo_ins" ||
           t == "ritardo_dis" || t == "ritardo_ins_uno" || t == "ritardo_dis_uno" || t == "ritardo_doppio";
}
bool timer_plc(std::string_view t) {
    return t == "ton" || t == "tof" || t == "rto";
}
bool ritardo(std::string_view t) {
    return tipo_temporizzatore(t) && !timer_plc(t);
}

// A field of 5..8: "a" stands for a value that is not set.
struct valore_opzionale {
    bool presente = false;
    int valore = 0;
};
valore_opzionale opzionale(std::string_view campo) {
    if (campo == "a") return {};
    return {true, intero(campo)};
}

} // namespace

void leggi_sezione_porte(const campi_riga& c, formato_documento f) {
    const int slot_file = slot_letto(c, max_logici);
    const int x = posizione_x(c[1]);
    const int y = posizione_y(c[2]);
    const std::string_view tipo = c[3];
    const valore_opzionale famiglia = opzionale(c[5]);
    const valore_opzionale preimpostato = opzionale(c[6]);
    const valore_opzionale ritardo_1 = opzionale(c[7]);
    const valore_opzionale ritardo_2 = opzionale(c[8]);
    const int fam = famiglia.valore;
    const bool sequenziatore = tipo == "sequenziatore";
    // A sequencer's family is its number of steps, which index its step table (steps 1..30).
    if (sequenziatore && (fam < 0 || fam > 30)) throw errore_lettura{};

    bool esteso = false;   // snap flag (and more) read
    bool con_nome = false; // name read from field 10
    bool con_etichetta = false;
    if (f == formato_documento::pn2) {
        esteso = !sequenziatore && ((fam >= 1 && fam <= 5) || tipo_temporizzatore(tipo));
        con_nome = esteso;
        con_etichetta = esteso && ((fam >= 1 && fam <= 3) || tipo_temporizzatore(tipo));
    } else if (f == formato_documento::pn0) {
        esteso = !sequenziatore && ((fam >= 2 && fam <= 5) || timer_plc(tipo));
        con_nome = esteso && ((fam >= 3 && fam <= 5) || timer_plc(tipo));
        con_etichetta = esteso && (fam == 3 || timer_plc(tipo));
    } else {
        esteso = fam >= 2 && fam <= 5;
    }
    const bool operandi = f != formato_documento::pn8 && !sequenziatore && (fam == 4 || fam == 5);
    // Where the name and label group and the operands stand. In a ".pn2" line the groups follow
    // one another as the writer appends them (label A, label B, operands, destination, label C),
    // so a PLC timer or a delay element of family 4 or 5 has its operands after its label groups.
    // The older formats keep them at fixed places.
    int campo_etichetta = 10;
    int campo_operandi = 10;
    int campo_destinazione = 14;
    if (f == formato_documento::pn2 && esteso) {
        const bool gruppo_a = (fam >= 1 && fam <= 3) || timer_plc(tipo);
        int k = 10;
        if (gruppo_a) k += 4;           // label group A
        if (timer_plc(tipo)) k += 4;    // label group B, the same values again
        campo_operandi = k;
        if (operandi) k += 4;
        campo_destinazione = k;
        if (fam == 5) k += 1;
        campo_etichetta = gruppo_a ? 10 : k; // else group C of a delay element
    }
    int etichetta_x = 0, etichetta_y = 0;
    if (con_etichetta && c[campo_etichetta + 1] == "1") {
        etichetta_x = posizione_x(c[campo_etichetta + 2]);
        etichetta_y = posizione_y(c[campo_etichetta + 3]);
    }
    const bool primo_numerico = operandi && !c[campo_operandi + 1].empty();
    const bool secondo_numerico = operandi && !c[campo_operandi + 3].empty();
    const int primo_operando = primo_numerico ? intero(c[campo_operandi + 1]) : 0;
    const int secondo_operando = secondo_numerico ? intero(c[campo_operandi + 3]) : 0;
    if (lettura_solo_verifica) return;

    const int s = slot_finale(slot_file, "porte");
    logico& e = logici[static_cast<size_t>(s)];
    if (famiglia.presente) e.set_famiglia(famiglia.valore);
    if (preimpostato.presente) e.set_valore_preimpostato(preimpostato.valore);
    if (ritardo_1.presente) e.set_ritardo_impostato(ritardo_1.valore);
    if (ritardo_2.presente) e.set_secondo_ritardo_impostato(ritardo_2.valore);
    e.set_x(x);
    e.set_y(y);
    e.set_tipo(std::string(tipo));
    if (f != formato_documento::pn8) {
        e.set_valore_corrente(tipo == "conta_su" ? 0 : preimpostato.valore);
    } else if (tipo == "conta_su") {
        e.set_valore_corrente(0);
    } else if (tipo == "conta_giu" || tipo == "conta_doppio") {
        e.set_valore_corrente(preimpostato.valore);
    }
    if (esteso) {
        e.set_soggetto_snap(flag_uno(c[9]));
        // Without a label group the name is field 10 (a comparison's first operand name).
        if (con_nome) e.set_nome(c.testo(con_etichetta ? campo_etichetta : 10));
        if (con_etichetta) {
            labella& l = etichette_logici[static_cast<size_t>(s)];
            if (c[campo_etichetta + 1] == "0") {
                l.set_presente(0);
            } else if (c[campo_etichetta + 1] == "1") {
                l.set_presente(1);
                l.set_selezionato(0);
                l.set_x(etichetta_x);
                l.set_y(etichetta_y);
            }
        }
        if (f == formato_documento::pn0 && fam == 5) e.set_destinazione(c.testo(12));
    }
    e.set_orientamento(c.testo(4));
    e.set_presente(1);
    if (modo_importa == 1) e.set_selezionato(1);
    const bool prende_numero = f == formato_documento::pn8 ? ritardo(tipo) : tipo_temporizzatore(tipo);
    if (prende_numero) e.set_numero(prendi_numero_timer(tipo == "ritardo_doppio", e.get_numero()));
    if (operandi) {
        e.set_nome_primo_operando(c.testo(campo_operandi));
        if (primo_numerico) e.set_primo_operando(primo_operando);
        e.set_nome_secondo_operando(c.testo(campo_operandi + 2));
        if (secondo_numerico) e.set_secondo_operando(secondo_operando);
        if (fam == 5) e.set_destinazione(c.testo(campo_destinazione));
    }
}

void leggi_sezione_commenti(const campi_riga& c, formato_documento f) {
    const int slot_file = slot_letto(c, max_testi);
    const int dimensione = intero(c[2]);
    const int x = posizione_x(c[6]);
    const int y = posizione_y(c[7]);
    const int zoom = c[8].empty() ? 3 : intero(c[8]);
    if (lettura_solo_verifica) return;

    const int s = slot_finale(slot_file, "commenti");
    labella& t = testi[static_cast<size_t>(s)];
    t.set_testo(c.testo(1));
    t.set_dimensione(dimensione);
    t.set_colore(c.testo(3));
    t.set_carattere_originale(c.testo(4));
    t.set_carattere(c.testo(4));
    t.set_stile(c.testo(5));
    t.set_x(x);
    t.set_y(y);
    if (f == formato_documento::pn2) t.set_visibilita(c[9].empty() ? std::string("due") : c.testo(9));
    // The older formats have no view field; their texts are 2D texts, not invisible ones.
    else if (t.get_visibilita().empty())
        t.set_visibilita("due");
    t.set_presente(1);
    if (f == formato_documento::pn2) t.set_bordato(c[10] == "si" ? 1 : 0);
    adatta_testo_allo_zoom(s, zoom);
    if (modo_importa == 1) t.set_selezionato(1);
}

void leggi_sezione_simboli(const campi_riga& c, formato_documento f) {
    const int slot_file = slot_letto(c, max_simboli);
    const int x = posizione_x(c[1]);
    const int y = posizione_y(c[2]);
    if (lettura_solo_verifica) return;

    const int s = slot_finale(slot_file, "simboli");
    simbolo& e = simboli[static_cast<size_t>(s)];
    e.set_x(x);
    e.set_y(y);
    e.set_famiglia(c.testo(3));
    e.set_tipo(c.testo(4));
    e.set_orientamento(c.testo(5));
    e.set_presente(1);
    if (f == formato_documento::pn2 && c[4] == "crox") {
        e.set_contatto_na_1(c.testo(6));
        e.set_contatto_na_2(c.testo(7));
        e.set_contatto_na_3(c.testo(8));
        e.set_contatto_na_4(c.testo(9));
        e.set_contatto_nc_1(c.testo(10));
        e.set_contatto_nc_2(c.testo(11));
        e.set_contatto_nc_3(c.testo(12));
        e.set_contatto_nc_4(c.testo(13));
    }
    if (modo_importa == 1) e.set_selezionato(1);
}
