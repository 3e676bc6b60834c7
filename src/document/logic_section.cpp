// Section "porte": logic elements, with the optional groups that follow from family and kind;
// the reader beside the writer.
#include "document/reader_common.h"
#include "document/reader_sections.h"
#include "document/text_forms.h"
#include "model/logic_elements.h"
#include "model/store.h"

namespace {
// Four presets are written "a" when 0.
void number_or_a(DocumentLine& riga, int v) {
    if (v == 0)
        riga.text("a");
    else
        riga.number(v);
}

void write_label_group(DocumentLine& riga, const logico& l, const labella& etichetta) {
    riga.text(l.get_nome());
    if (etichetta.get_presente() == 1)
        riga.text("1").number(etichetta.get_x()).number(etichetta.get_y());
    else
        riga.text("0").text("0").text("0");
}

void logic_line(int i, DocumentLine& riga) {
    const size_t s = static_cast<size_t>(i);
    const logico& l = logici[s];
    riga.number(i).number(l.get_x()).number(l.get_y()).text(l.get_tipo()).text(l.get_orientamento());
    number_or_a(riga, l.get_famiglia());
    number_or_a(riga, l.get_valore_preimpostato());
    number_or_a(riga, l.get_ritardo_impostato());
    number_or_a(riga, l.get_secondo_ritardo_impostato());

    // The family tests compare the written text with "1".."5": 0 ("a") and 6 and above never match.
    const int famiglia = l.get_famiglia();
    const bool famiglia_valida = famiglia >= 1 && famiglia <= 5;
    const std::string& tipo = l.get_tipo();
    const bool timer = is_plc_timer_kind(tipo);
    const bool ritardo = is_delay_kind(tipo);
    if (tipo == "sequenziatore" || !(famiglia_valida || timer || ritardo)) return;

    const labella& etichetta = etichette_logici[s];
    riga.flag(l.get_soggetto_snap());
    if ((famiglia >= 1 && famiglia <= 3) || timer) write_label_group(riga, l, etichetta);
    if (timer) write_label_group(riga, l, etichetta);
    if (famiglia == 4 || famiglia == 5) {
        riga.text(l.get_nome_primo_operando()).number(l.get_primo_operando());
        riga.text(l.get_nome_secondo_operando()).number(l.get_secondo_operando());
    }
    if (famiglia == 5) riga.text(l.get_destinazione());
    if (ritardo) write_label_group(riga, l, etichetta);
}
} // namespace

void scrivi_porte(u8 selezione) {
    write_section(
        "porte", selezione, max_logici,
        [](int i) { return logici[static_cast<size_t>(i)].get_presente() == 1; },
        [](int i) { return logici[static_cast<size_t>(i)].get_selezionato(); }, logic_line);
}

namespace {

bool is_timer_kind(std::string_view t) {
    return t == "ton" || t == "tof" || t == "rto" || t == "impulso" || t == "ritardo_ins" ||
           t == "ritardo_dis" || t == "ritardo_ins_uno" || t == "ritardo_dis_uno" || t == "ritardo_doppio";
}
bool is_plc_timer(std::string_view t) {
    return t == "ton" || t == "tof" || t == "rto";
}
bool ritardo(std::string_view t) {
    return is_timer_kind(t) && !is_plc_timer(t);
}

// A field of 5..8: "a" stands for a value that is not set.
struct OptionalValue {
    bool presente = false;
    int valore = 0;
};
OptionalValue optional_field(std::string_view campo) {
    if (campo == "a") return {};
    return {true, parse_integer(campo)};
}

} // namespace

void read_logic_elements(const LineFields& c, DocumentFormat f) {
    const int slot_file = slot_read(c, max_logici);
    const int x = field_position_x(c[1]);
    const int y = field_position_y(c[2]);
    const std::string_view tipo = c[3];
    const OptionalValue famiglia = optional_field(c[5]);
    const OptionalValue preimpostato = optional_field(c[6]);
    const OptionalValue ritardo_1 = optional_field(c[7]);
    const OptionalValue ritardo_2 = optional_field(c[8]);
    const int fam = famiglia.valore;
    const bool sequenziatore = tipo == "sequenziatore";
    // A sequencer's family is its number of steps, which index its step table (steps 1..30).
    if (sequenziatore && (fam < 0 || fam > 30)) throw ReadError{};

    bool esteso = false;   // snap flag (and more) read
    bool con_nome = false; // name read from field 10
    bool con_etichetta = false;
    if (f == DocumentFormat::pn2) {
        esteso = !sequenziatore && ((fam >= 1 && fam <= 5) || is_timer_kind(tipo));
        con_nome = esteso;
        con_etichetta = esteso && ((fam >= 1 && fam <= 3) || is_timer_kind(tipo));
    } else if (f == DocumentFormat::pn0) {
        esteso = !sequenziatore && ((fam >= 2 && fam <= 5) || is_plc_timer(tipo));
        con_nome = esteso && ((fam >= 3 && fam <= 5) || is_plc_timer(tipo));
        con_etichetta = esteso && (fam == 3 || is_plc_timer(tipo));
    } else {
        esteso = fam >= 2 && fam <= 5;
    }
    const bool operandi = f != DocumentFormat::pn8 && !sequenziatore && (fam == 4 || fam == 5);
    // Where the name and label group and the operands stand. In a ".pn2" line the groups follow
    // one another as the writer appends them (label A, label B, operands, destination, label C),
    // so a PLC timer or a delay element of family 4 or 5 has its operands after its label groups.
    // The older formats keep them at fixed places.
    int campo_etichetta = 10;
    int campo_operandi = 10;
    int campo_destinazione = 14;
    if (f == DocumentFormat::pn2 && esteso) {
        const bool gruppo_a = (fam >= 1 && fam <= 3) || is_plc_timer(tipo);
        int k = 10;
        if (gruppo_a) k += 4;           // label group A
        if (is_plc_timer(tipo)) k += 4;    // label group B, the same values again
        campo_operandi = k;
        if (operandi) k += 4;
        campo_destinazione = k;
        if (fam == 5) k += 1;
        campo_etichetta = gruppo_a ? 10 : k; // else group C of a delay element
    }
    int etichetta_x = 0, etichetta_y = 0;
    if (con_etichetta && c[campo_etichetta + 1] == "1") {
        etichetta_x = field_position_x(c[campo_etichetta + 2]);
        etichetta_y = field_position_y(c[campo_etichetta + 3]);
    }
    const bool primo_numerico = operandi && !c[campo_operandi + 1].empty();
    const bool secondo_numerico = operandi && !c[campo_operandi + 3].empty();
    const int primo_operando = primo_numerico ? parse_integer(c[campo_operandi + 1]) : 0;
    const int secondo_operando = secondo_numerico ? parse_integer(c[campo_operandi + 3]) : 0;
    if (checking_only) return;

    const int s = slot_to_write(slot_file, "porte");
    logico& e = logici[static_cast<size_t>(s)];
    if (famiglia.presente) e.set_famiglia(famiglia.valore);
    if (preimpostato.presente) e.set_valore_preimpostato(preimpostato.valore);
    if (ritardo_1.presente) e.set_ritardo_impostato(ritardo_1.valore);
    if (ritardo_2.presente) e.set_secondo_ritardo_impostato(ritardo_2.valore);
    e.set_x(x);
    e.set_y(y);
    e.set_tipo(std::string(tipo));
    if (f != DocumentFormat::pn8) {
        e.set_valore_corrente(tipo == "conta_su" ? 0 : preimpostato.valore);
    } else if (tipo == "conta_su") {
        e.set_valore_corrente(0);
    } else if (tipo == "conta_giu" || tipo == "conta_doppio") {
        e.set_valore_corrente(preimpostato.valore);
    }
    if (esteso) {
        e.set_soggetto_snap(flag_field(c[9]));
        // Without a label group the name is field 10 (a comparison's first operand name).
        if (con_nome) e.set_nome(c.text(con_etichetta ? campo_etichetta : 10));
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
        if (f == DocumentFormat::pn0 && fam == 5) e.set_destinazione(c.text(12));
    }
    e.set_orientamento(c.text(4));
    e.set_presente(1);
    if (modo_importa == 1) e.set_selezionato(1);
    const bool prende_numero = f == DocumentFormat::pn8 ? ritardo(tipo) : is_timer_kind(tipo);
    if (prende_numero) e.set_numero(take_free_timer_number(tipo == "ritardo_doppio", e.get_numero()));
    if (operandi) {
        e.set_nome_primo_operando(c.text(campo_operandi));
        if (primo_numerico) e.set_primo_operando(primo_operando);
        e.set_nome_secondo_operando(c.text(campo_operandi + 2));
        if (secondo_numerico) e.set_secondo_operando(secondo_operando);
        if (fam == 5) e.set_destinazione(c.text(campo_destinazione));
    }
}
