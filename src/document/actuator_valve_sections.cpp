// Sections "cilindri" and "valvole": the reader of each section beside its writer.
#include "document/reader_common.h"
#include "document/reader_sections.h"
#include "document/text_forms.h"
#include "model/store.h"
#include "model/text_only_labels.h"

namespace {
bool is_timer_coil_command(const std::string& comando) {
    return comando == "timer_on" || comando == "timer_off" || comando == "timer_impulso";
}

void write_label_group(DocumentLine& riga, std::string_view parola, const labella& etichetta) {
    if (etichetta.get_presente() != 1) return;
    riga.text(parola).number(etichetta.get_x()).number(etichetta.get_y());
}

void cylinder_line(int i, DocumentLine& riga) {
    const size_t s = static_cast<size_t>(i);
    const cilindro& c = cilindri[s];
    riga.number(i)
        .text(c.get_nome())
        .number(c.get_x())
        .number(c.get_y())
        .text(c.get_tipo())
        .text("dentro");
    riga.text(c.get_orientamento()).text(c.get_primo_finecorsa()).text(c.get_secondo_finecorsa());
    riga.number(is_timer_coil_command(c.get_primo_finecorsa()) ? c.get_tempo_timer() : c.get_velocita());
    riga.text(c.get_nome_sensore_1()).text(c.get_nome_sensore_2()).text(c.get_nome_sensore_3());

    const bool senza_sensori =
        c.get_nome_sensore_1().empty() && c.get_nome_sensore_2().empty() && c.get_nome_sensore_3().empty();
    const std::string& tipo_sensori = c.get_tipo_sensori();
    riga.text(senza_sensori || tipo_sensori.empty() ? std::string_view("zavorra")
                                                     : std::string_view(tipo_sensori));

    write_label_group(riga, "nome", etichette_nome_cilindro[s]);
    write_label_group(riga, "primo", etichette_primo_finecorsa[s]);
    write_label_group(riga, "secondo", etichette_secondo_finecorsa[s]);
    if (c.get_tipo() != "semplice" && c.get_tipo() != "doppio")
        riga.text("snap").flag(c.get_soggetto_snap());

    riga.text("separatore_plc_Vostrel");
    riga.text(c.get_indirizzo_primo_finecorsa()).text(c.get_indirizzo_secondo_finecorsa());
    riga.text(c.get_indirizzo_sensore_1())
        .text(c.get_indirizzo_sensore_2())
        .text(c.get_indirizzo_sensore_3());
    riga.text(etichette_primo_finecorsa[s].get_contenuto())
        .text(etichette_secondo_finecorsa[s].get_contenuto());

    if (c.get_tipo() == "quadro") riga.text("separatore_mono").flag(c.get_monostabile()).text(c.get_lato());
}

void gruppo_attuatore(DocumentLine& riga, std::string_view parola, const labella& etichetta) {
    if (etichetta.get_presente() != 1) return;
    riga.text(parola).text(etichetta.get_testo()).number(etichetta.get_x()).number(etichetta.get_y());
}

void valve_line(int i, DocumentLine& riga) {
    const size_t s = static_cast<size_t>(i);
    const valvola& v = valvole[s];
    riga.number(i).text(v.get_nome()).number(v.get_x()).number(v.get_y()).text(v.get_tipo());
    riga.text(v.get_posizione()).text(v.get_orientamento());
    riga.text(v.get_comando_sinistro()).text(v.get_comando_destro());
    riga.number(v.get_numero_vie()).number(v.get_numero_posizioni());
    riga.text(v.get_indirizzo_sinistro()).text(v.get_indirizzo_destro());
    riga.text(v.get_etichetta_sinistra()).text(v.get_etichetta_destra());

    // The name label's text is the valve's name: a fixed word stands in its place.
    const labella& nome = etichette_nome_valvola[s];
    if (nome.get_presente() == 1)
        riga.text("nome").text("zavorra").number(nome.get_x()).number(nome.get_y());
    gruppo_attuatore(riga, "primo", etichette_primo_solenoide[s]);
    gruppo_attuatore(riga, "secondo", etichette_secondo_solenoide[s]);

    if (v.get_numero_vie() == 10)
        riga.flag(v.get_soggetto_snap())
            .text(v.get_morsetto_1())
            .text(v.get_morsetto_2())
            .text(v.get_colore_iec());
}
} // namespace

void scrivi_cilindri(u8 selezione) {
    write_section(
        "cilindri", selezione, max_cilindri,
        [](int i) { return !cilindri[static_cast<size_t>(i)].get_nome().empty(); },
        [](int i) { return cilindri[static_cast<size_t>(i)].get_selezionato(); }, cylinder_line);
}

void scrivi_valvole(u8 selezione) {
    write_section(
        "valvole", selezione, max_valvole,
        [](int i) { return !valvole[static_cast<size_t>(i)].get_nome().empty(); },
        [](int i) { return valvole[static_cast<size_t>(i)].get_selezionato(); }, valve_line);
}

namespace {

// A label group of a line: used when its tag addresses the label and its x text is not empty.
struct LabelGroup {
    bool usato = false;
    std::string text;
    int x = 0;
    int y = 0;
};

bool tag_accepted(std::string_view tag, int gruppo) {
    // Group 1 may carry any of the three tags, group 2 "primo" or "secondo", group 3 "secondo".
    if (tag == "secondo") return true;
    if (tag == "primo") return gruppo <= 2;
    if (tag == "nome") return gruppo == 1;
    return false;
}

// Reads up to three label groups starting at `inizio`, each `larghezza` fields wide (tag, [text,]
// x, y). The later group with the same tag counts.
void read_label_groups(const LineFields& c, int inizio, int larghezza, LabelGroup& nome,
                  LabelGroup& primo, LabelGroup& secondo) {
    int scelto[3] = {-1, -1, -1}; // field where the group of nome / primo / secondo begins
    for (int g = 1; g <= 3; ++g) {
        const int base = inizio + (g - 1) * larghezza;
        const std::string_view tag = c[base];
        if (!tag_accepted(tag, g)) continue;
        scelto[tag == "nome" ? 0 : tag == "primo" ? 1 : 2] = base;
    }
    LabelGroup* gruppi[3] = {&nome, &primo, &secondo};
    for (int k = 0; k < 3; ++k) {
        const int base = scelto[k];
        if (base < 0) continue;
        const int campo_x = base + larghezza - 2;
        if (c[campo_x].empty()) continue;
        gruppi[k]->usato = true;
        if (larghezza == 4) gruppi[k]->text = c.text(base + 1);
        gruppi[k]->x = field_position_x(c[campo_x]);
        gruppi[k]->y = field_position_y(c[campo_x + 1]);
    }
}

void place_label(labella& l, const LabelGroup& g, bool con_testo) {
    if (!g.usato) return;
    if (con_testo) l.set_testo(g.text);
    l.set_x(g.x);
    l.set_y(g.y);
    l.set_presente(1);
}

bool is_timer_command(std::string_view comando) {
    return comando == "timer_on" || comando == "timer_off" || comando == "timer_impulso" ||
           comando == "timer_doppio";
}

} // namespace

void read_cylinders(const LineFields& c, DocumentFormat f) {
    const int slot_file = slot_read(c, max_cilindri);
    const int x = field_position_x(c[2]);
    const int y = field_position_y(c[3]);
    const int velocita = parse_integer(c[9]);
    // Field 9 holds a timer coil's time, else the speed the dialogs set on their scale of 0 to 10.
    if (!is_timer_command(c[7]) && (velocita < 0 || velocita > 10)) throw ReadError{};
    const std::string_view tipo = c[4];

    // The snap group stands after the label groups; the fixed fields before them are never the
    // keyword, so a name "snap" is not taken for it.
    int campo_snap = -1;
    if (tipo != "semplice" && tipo != "doppio") {
        for (int k = 14; k <= 23; ++k)
            if (c[k] == "snap") {
                campo_snap = k + 1;
                break;
            }
    }
    LabelGroup nome, primo, secondo;
    read_label_groups(c, 14, 3, nome, primo, secondo);
    if (checking_only) return;

    const int s = slot_to_write(slot_file, "cilindri");
    cilindro& e = cilindri[static_cast<size_t>(s)];
    // The slot keeps nothing of the document read before (an empty sensor field would leave the
    // former element's sensor name, turning a relay coil into a PLC output); only the timer
    // number is kept, so that a reread takes the same one again.
    const int numero_timer = e.get_numero_timer();
    e = cilindro{};
    e.set_numero_timer(numero_timer);
    if (campo_snap >= 0) e.set_soggetto_snap(flag_field(c[campo_snap]));
    e.set_nome(c.text(1));
    e.set_x(x);
    e.set_y(y);
    e.set_tipo(c.text(4));
    e.set_stato_stelo("dentro");
    e.set_orientamento(c.text(6));
    e.set_primo_finecorsa(c.text(7));
    e.set_secondo_finecorsa(c.text(8));
    e.set_velocita(velocita);
    if (is_timer_command(c[7])) {
        e.set_tempo_timer(velocita);
        e.set_numero_timer(take_free_timer_number(c[7] == "timer_doppio", e.get_numero_timer()));
    }
    const std::string_view sensori[3] = {c[10], c[11], c[12]};
    for (int k = 0; k < 3; ++k) {
        const bool presente = !sensori[k].empty();
        if (presente) e.set_tipo_sensori(c.text(13));
        const std::string nome_sensore(sensori[k]);
        switch (k) {
        case 0:
            if (presente) e.set_nome_sensore_1(nome_sensore);
            e.set_sensore_1_presente(presente ? 1 : 0);
            break;
        case 1:
            if (presente) e.set_nome_sensore_2(nome_sensore);
            e.set_sensore_2_presente(presente ? 1 : 0);
            break;
        default:
            if (presente) e.set_nome_sensore_3(nome_sensore);
            e.set_sensore_3_presente(presente ? 1 : 0);
            break;
        }
    }
    if (modo_importa == 1) e.set_selezionato(1);

    labella& l_primo = etichette_primo_finecorsa[static_cast<size_t>(s)];
    labella& l_secondo = etichette_secondo_finecorsa[static_cast<size_t>(s)];
    place_label(etichette_nome_cilindro[static_cast<size_t>(s)], nome, false);
    place_label(l_primo, primo, false);
    place_label(l_secondo, secondo, false);

    if (f != DocumentFormat::pn8) {
        const int p = c.after_plc(); // the i-th field after the marker is field p + i - 1
        e.set_indirizzo_primo_finecorsa(c.text(p));
        e.set_indirizzo_secondo_finecorsa(c.text(p + 1));
        e.set_indirizzo_sensore_1(c.text(p + 2));
        e.set_indirizzo_sensore_2(c.text(p + 3));
        e.set_indirizzo_sensore_3(c.text(p + 4));
        l_primo.set_contenuto(c.text(p + 5));
        l_secondo.set_contenuto(c.text(p + 6));
    } else if (tipo == "semplice" || tipo == "doppio") {
        if (l_primo.get_presente()) l_primo.set_contenuto("nome");
        if (l_secondo.get_presente()) l_secondo.set_contenuto("nome");
    }
    if (f == DocumentFormat::pn2 && e.get_tipo() == "quadro") {
        const int m = c.after_mono();
        if (c[m] == "0")
            e.set_monostabile(0);
        else if (c[m] == "1")
            e.set_monostabile(1);
        e.set_lato(c.text(m + 1));
    }
    if (modo_importa == 1) e.set_selezionato(1);
}

void read_valves(const LineFields& c, DocumentFormat f) {
    const int slot_file = slot_read(c, max_valvole);
    const int x = field_position_x(c[2]);
    const int y = field_position_y(c[3]);
    const int vie = parse_integer(c[9]);
    const int posizioni = parse_integer(c[10]);
    const bool contatto = vie == 10;
    // A valve has the two or three positions the new-valve dialog gives it: with any other count it
    // would be drawn with no ports and its lever would act on nothing. (A contact's count only
    // tells a PLC contact, 1, from a relay one.)
    if (!contatto && posizioni != 2 && posizioni != 3) throw ReadError{};
    // The switching position is one of the three a valve or contact can stand in; a run would
    // bring any other text back as the rest position.
    if (c[5] != "NO" && c[5] != "SI" && c[5] != "DE") throw ReadError{};

    // Where the label groups begin, and the contact's snap field.
    const int inizio_gruppi = f == DocumentFormat::pn8 ? 11 : 15;
    int campo_snap = f == DocumentFormat::pn8 ? 15 : 19;
    if (f == DocumentFormat::pn2) {
        // The writer puts a contact's snap flag, terminals and colour after whichever label groups
        // it wrote; find them there.
        campo_snap = 15;
        if (c[campo_snap] == "nome") campo_snap += 4;
        if (c[campo_snap] == "primo") campo_snap += 4;
        if (c[campo_snap] == "secondo") campo_snap += 4;
    }
    LabelGroup nome, primo, secondo;
    read_label_groups(c, inizio_gruppi, 4, nome, primo, secondo);
    if (checking_only) return;

    const int s = slot_to_write(slot_file, "valvole");
    valvola& e = valvole[static_cast<size_t>(s)];
    if (contatto) {
        e.set_soggetto_snap(flag_field(c[campo_snap]));
        if (f == DocumentFormat::pn2) {
            if (!c[campo_snap + 1].empty()) e.set_morsetto_1(c.text(campo_snap + 1));
            if (!c[campo_snap + 2].empty()) e.set_morsetto_2(c.text(campo_snap + 2));
            if (!c[campo_snap + 3].empty()) e.set_colore_iec(c.text(campo_snap + 3));
        }
    }
    e.set_nome(c.text(1));
    e.set_x(x);
    e.set_y(y);
    e.set_tipo(c.text(4));
    e.set_posizione(c.text(5));
    e.set_orientamento(c.text(6));
    e.set_comando_sinistro(c.text(7));
    e.set_comando_destro(c.text(8));
    e.set_numero_vie(vie);
    e.set_numero_posizioni(posizioni);
    if (f != DocumentFormat::pn8) {
        e.set_indirizzo_sinistro(c.text(11));
        e.set_indirizzo_destro(c.text(12));
        e.set_etichetta_sinistra(c.text(13));
        e.set_etichetta_destra(c.text(14));
    }
    if (modo_importa == 1) e.set_selezionato(1);

    place_label(etichette_nome_valvola[static_cast<size_t>(s)], nome, false);
    place_label(etichette_primo_solenoide[static_cast<size_t>(s)], primo, true);
    labella& l_secondo = etichette_secondo_solenoide[static_cast<size_t>(s)];
    place_label(l_secondo, secondo, true);
    // A text-only label keeps the numbers it was written with: an import into a scrolled sheet
    // gives it no place in view.
    if (secondo.usato && etichetta_solo_testo(l_secondo)) {
        l_secondo.set_x(secondo.x - with_scroll_x(0));
        l_secondo.set_y(secondo.y - with_scroll_y(0));
    }
    if (f == DocumentFormat::pn8) {
        if (primo.usato) e.set_etichetta_sinistra("nome");
        if (secondo.usato) e.set_etichetta_destra("nome");
    }
    if (modo_importa == 1) e.set_selezionato(1);
}
