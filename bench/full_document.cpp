/*
 * Builds the benchmark documents by writing the store's global element arrays through their
 * setters, then sets the globals that describe how the window shows the sheet. Both fills first
 * call ripristina_store_iniziale and sheet_settings, then use the helpers below; each helper fills
 * one slot and places that element's labels relative to its position. fill_full_document walks
 * every index from 1 up to each max_* minus one and derives position, kind and state from the
 * index by remainders, so one pattern repeats row after row. fill_typical_circuit writes a few
 * fixed indices instead. show_sheet touches only zoom, window geometry, scroll and display
 * globals.
 */
#include "full_document.h"

#include <string>

#include "document/writer.h"
#include "drawing/drawing_state.h"
#include "model/store.h"
#include "sheet/edit_state.h"
#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"

namespace {

// Appends the decimal index to the prefix: numbered("V", 12) gives "V12". Names and addresses are
// built this way.
std::string numbered(const char* prefix, int i) {
    std::string s(prefix);
    s += std::to_string(i);
    return s;
}

// The text is written only when non-empty, so the default leaves the label's current text in
// place; content chooses what the label shows, "nome" unless given.
void show_label(labella& l, int x, int y, const std::string& text = {}, const char* content = "nome") {
    l.set_presente(1);
    l.set_x(x);
    l.set_y(y);
    if (!text.empty()) l.set_testo(text);
    l.set_contenuto(content);
}

// The type is "A" unless i is a multiple of 3, and every fifth valve stands at "SI". Addresses
// wrap every 8 (i = 13 gives "O0.5" and "O1.5"). The name label goes 2 above and the solenoid
// labels Y<i> and Z<i> go at x-3 and x+9, 5 below.
void valve(int i, int x, int y, int ways, int positions, const char* left, const char* right, const char* ori,
           bool selected = false) {
    valvola& v = valvole[static_cast<size_t>(i)];
    v.set_nome(numbered("V", i));
    v.set_x(x);
    v.set_y(y);
    v.set_tipo(i % 3 ? "A" : "B");
    v.set_numero_vie(ways);
    v.set_numero_posizioni(positions);
    v.set_posizione(i % 5 == 0 ? "SI" : "NO");
    v.set_orientamento(ori);
    v.set_comando_sinistro(left);
    v.set_comando_destro(right);
    v.set_etichetta_sinistra(i % 2 ? "nome" : "indirizzo");
    v.set_etichetta_destra("nome");
    v.set_indirizzo_sinistro(numbered("O0.", i % 8));
    v.set_indirizzo_destro(numbered("O1.", i % 8));
    v.set_selezionato(selected ? 1 : 0);
    show_label(etichette_nome_valvola[static_cast<size_t>(i)], x, y - 2);
    show_label(etichette_primo_solenoide[static_cast<size_t>(i)], x - 3, y + 5, numbered("Y", i));
    show_label(etichette_secondo_solenoide[static_cast<size_t>(i)], x + 9, y + 5, numbered("Z", i));
}

// A contact lives in the valve array, marked by 10 ways and two positions, with its kind in the
// left command field. Odd i get terminals 13/14, even i get 11/12.
void contact(int i, int x, int y, const char* kind, const char* ori) {
    valvola& v = valvole[static_cast<size_t>(i)];
    v.set_nome(numbered("S", i));
    v.set_x(x);
    v.set_y(y);
    v.set_numero_vie(10);
    v.set_numero_posizioni(2);
    v.set_comando_sinistro(kind);
    v.set_tipo(i % 2 ? "A" : "B");
    v.set_orientamento(ori);
    v.set_posizione(i % 5 == 0 ? "SI" : "NO");
    v.set_morsetto_1(i % 2 ? "13" : "11");
    v.set_morsetto_2(i % 2 ? "14" : "12");
    v.set_colore_iec("GN");
    show_label(etichette_nome_valvola[static_cast<size_t>(i)], x + 2, y + 2);
}

// The name prefix is Y for "quadro", K for "triplo" and A otherwise, so actuator(9, ..., "triplo")
// is named "K9". The first limit-switch label shows the address on even i.
void actuator(int i, int x, int y, const char* kind, const char* ori) {
    cilindro& c = cilindri[static_cast<size_t>(i)];
    c.set_nome(numbered(std::string(kind) == "quadro" ? "Y" : std::string(kind) == "triplo" ? "K" : "A", i));
    c.set_x(x);
    c.set_y(y);
    c.set_tipo(kind);
    c.set_orientamento(ori);
    c.set_velocita(10);
    c.set_tipo_sensori("elettrico");
    c.set_primo_finecorsa(numbered("a", i));
    c.set_secondo_finecorsa(numbered("b", i));
    c.set_indirizzo_primo_finecorsa(numbered("I0.", i % 8));
    c.set_indirizzo_secondo_finecorsa(numbered("I1.", i % 8));
    c.set_nome_sensore_1(numbered("s", i));
    show_label(etichette_nome_cilindro[static_cast<size_t>(i)], x, y - 2);
    show_label(etichette_primo_finecorsa[static_cast<size_t>(i)], x, y + 4, {}, i % 2 ? "nome" : "indirizzo");
    show_label(etichette_secondo_finecorsa[static_cast<size_t>(i)], x + 6, y + 4);
}

// Line record i and path record i share one index.
void line(int i, int x, int y, int vertices, int dx, int dy, bool dashed = false) {
    linee[static_cast<size_t>(i)].set_presente(1);
    linee[static_cast<size_t>(i)].set_tratto(dashed ? "dash" : "solid");
    tracciato& t = tracciati[static_cast<size_t>(i)];
    t.set_numero_vertici(vertices);
    // A staircase: every segment is horizontal or vertical and none is empty.
    for (int v = 1; v <= vertices; ++v) {
        // Vertices are 1-based; x advances on even v and y on odd v after the first. With 4
        // vertices, dx 3 and dy 6 the path runs (x,y), (x+3,y), (x+3,y+6), (x+6,y+6).
        t.set_x(v, x + (v / 2) * dx);
        t.set_y(v, y + ((v - 1) / 2) * dy);
    }
}

void source(int i, int x, int y, const char* polarity, const char* shape, const char* ori) {
    sorgente& s = sorgenti[static_cast<size_t>(i)];
    s.set_presente(1);
    s.set_x(x);
    s.set_y(y);
    s.set_polarita(polarity);
    s.set_forma(shape);
    s.set_orientamento(ori);
}

void junction(int i, int x, int y) {
    giunzione& g = giunzioni[static_cast<size_t>(i)];
    g.set_presente(1);
    g.set_x(x);
    g.set_y(y);
}

// The font, size and a zoom of 3 are also stored as the originals. The colour is Navy on multiples
// of 3 and the text is bordered on multiples of 7.
void free_text(int i, int x, int y, const std::string& text, const char* style, const char* font, int size) {
    labella& t = testi[static_cast<size_t>(i)];
    show_label(t, x, y, text);
    t.set_carattere(font);
    t.set_carattere_originale(font);
    t.set_dimensione(size);
    t.set_dimensione_originale(size);
    t.set_zoom_originale(3);
    t.set_colore(i % 3 ? "Black" : "Navy");
    t.set_stile(style);
    t.set_visibilita("due");
    t.set_bordato(i % 7 == 0);
}

// Every logic element faces "des" with preset 5; its name T<i> sits on a label 2 above.
void logic(int i, int x, int y, const char* kind, int family) {
    logico& l = logici[static_cast<size_t>(i)];
    l.set_presente(1);
    l.set_x(x);
    l.set_y(y);
    l.set_tipo(kind);
    l.set_famiglia(family);
    l.set_nome(numbered("T", i));
    l.set_orientamento("des");
    l.set_valore_preimpostato(5);
    show_label(etichette_logici[static_cast<size_t>(i)], x, y - 2);
}

// Called by both fills right after the reset, so port standard, terminal numbering and contact
// lettering are the same in each document.
void sheet_settings() {
    norma_porte = "iso";
    numerazione_morsetti = "iec";
    etichettatura_contatti = "letterale";
}

} // namespace

// Loops start at 1, so slot 0 of each array is never written.
void fill_full_document() {
    ripristina_store_iniziale();
    sheet_settings();
    // The sheet is about 530 x 330 grid steps; element rows fill it.
    const char* orientations[] = {"ori_nor", "ori_cap", "ver_sin", "ver_des"};
    const char* left[] = {"ELETTRICO", "PN", "BOTTONE", "ROTELLA", "LEVA"};
    const char* right[] = {"MOLLA", "PN", "ELETTRICO", "NIENTE"};
    const char* centres[] = {"CHIUSI", "APERTI", "BLOCCATI"};
    const char* actuations[] = {"ELE_MOL", "PNE_MOL", "LEV_MOL", "LEV_LEV"};
    const char* contacts[] = {"CONTATTO", "FINECORSA", "SENSORE", "PULSANTE", "LEVA", "TIMER_RITAP", "TIMER_RICHIUS"};
    for (int i = 1; i < max_valvole; ++i) {
        // 37 slots per row, 14 apart, rows 12 apart: i = 40 gives x = 2 + 3*14 = 44, y = 3 + 12 =
        // 15.
        const int x = 2 + (i % 37) * 14, y = 3 + (i / 37) * 12;
        // The multiple-of-3 test comes first, so i = 12 becomes a contact even though 12 % 5 == 2;
        // i = 7 becomes a three-position valve and i = 4 a two-position one.
        if (i % 3 == 0) {
            contact(i, x, y, contacts[i % 7], i % 2 ? "sotto" : "destra");
        } else if (i % 5 == 2) {
            // Three positions: the centre pattern and the actuation take the two command fields.
            valve(i, x, y, 3 + i % 3, 3, centres[i % 3], actuations[(i / 5) % 4], orientations[(i / 5) % 4]);
            // Multiples of 8 get "DE", other multiples of 4 "SI", the rest "NO": i = 32 gives
            // "DE", i = 52 gives "SI", i = 22 gives "NO".
            valvole[static_cast<size_t>(i)].set_posizione(i % 4 ? "NO" : i % 8 ? "SI" : "DE");
        } else {
            // Multiples of 50 that reach this branch, such as 50 and 100, start selected.
            valve(i, x, y, 2 + i % 4, 2, left[i % 5], right[i % 4], orientations[i % 4], i % 50 == 0);
        }
    }
    const char* kinds[] = {"doppio", "semplice", "quadro", "triplo", "lampada", "motore", "icona"};
    const char* cylinder_orientations[] = {"ori_des_vie_sopra",    "ori_des_vie_sotto",    "ori_sin_vie_sopra",
                                           "ori_sin_vie_sotto",    "ver_sop_vie_sinistra", "ver_sop_vie_destra",
                                           "ver_sot_vie_sinistra", "ver_sot_vie_destra"};
    const char* commands[] = {"mono", "set", "reset", "timer_on", "timer_off", "timer_impulso", "bista"};
    const char* colours[] = {"white", "red", "yellow", "green", "blue"};
    for (int i = 1; i < max_cilindri; ++i) {
        const std::string kind = kinds[i % 7];
        const bool cylinder = kind == "doppio" || kind == "semplice";
        // Only "doppio" and "semplice" take the eight cylinder orientations. Icons always face
        // "ori_des_vie_sotto", and other kinds face "destra" on multiples of 4 and "sotto"
        // otherwise.
        const char* ori = cylinder ? cylinder_orientations[i % 8] : kind == "icona" ? "ori_des_vie_sotto"
                                                                  : i % 4       ? "sotto"
                                                                                : "destra";
        // Same 37-per-row grid as the valves, shifted by 7 across and 6 down.
        actuator(i, 9 + (i % 37) * 14, 9 + (i / 37) * 12, kind.c_str(), ori);
        cilindro& c = cilindri[static_cast<size_t>(i)];
        c.set_avanzamento_stelo(i % 8);
        c.set_stato_stelo(i % 3 ? "dentro" : "fuori");
        if (cylinder) {
            c.set_tipo_sensori(i % 2 ? "elettrico" : "pneumatico");
            c.set_sensore_1_presente(1);
            c.set_sensore_2_presente(1);
            c.set_sensore_3_presente(i % 3 == 0);
        } else if (kind == "triplo") {
            // A "triplo" keeps its command name from the list in the first limit-switch field,
            // with timer time 5.
            c.set_primo_finecorsa(commands[i % 7]);
            c.set_tempo_timer(5);
        } else if (kind == "lampada") {
            // A lamp keeps its colour in the first limit-switch field.
            c.set_primo_finecorsa(colours[i % 5]);
        } else if (kind == "quadro") {
            c.set_monostabile(i % 2);
            // Odd i leave the side empty; even i get "sinistro", or "destro" on multiples of 4.
            c.set_lato(i % 2 ? "" : i % 4 ? "sinistro" : "destro");
            c.set_primo_finecorsa(i % 3 ? "piu" : "meno");
        }
    }
    for (int i = 1; i < max_linee; ++i)
        line(i, 1 + (i % 20) * 26, 1 + (i / 20) * 21, max_vertici, 1, 1, i % 4 == 0);
    for (int i = 1; i < max_sorgenti; ++i)
        source(i, 5 + (i % 10) * 52, 6 + (i / 10) * 32, i % 2 ? "aria" : i % 4 ? "piu" : "meno",
               i % 2 ? (i % 3 ? "palla" : "triangolo") : (i % 3 ? "num" : "let"),
               i % 2 ? orientations[i % 4] : (i % 4 == 2 ? "destra" : "sotto"));
    for (int i = 1; i < max_giunzioni; ++i)
        junction(i, 4 + (i % 40) * 13, 5 + (i / 40) * 13);
    const char* styles[] = {"Normal", "Bold", "Underline"};
    const char* fonts[] = {"Arial", "Times New Roman", "Courier New"};
    for (int i = 1; i < max_testi; ++i)
        free_text(i, 3 + (i % 20) * 26, 2 + (i / 20) * 16, numbered("Free text number ", i), styles[i % 3],
                  fonts[i % 3], 8 + 2 * (i % 4));
    const char* logic_kinds[] = {"ton", "conta_su", "impulso", "and", "tof", "conta_giu"};
    for (int i = 1; i < max_logici; ++i)
        logic(i, 6 + (i % 20) * 26, 10 + (i / 20) * 16, logic_kinds[i % 6], i % 6 == 1 ? 1 : i % 6 == 5 ? 2 : 0);
    for (int i = 1; i < max_simboli; ++i) {
        simbolo& s = simboli[static_cast<size_t>(i)];
        s.set_presente(1);
        s.set_x(8 + (i % 10) * 52);
        s.set_y(20 + (i / 10) * 32);
        s.set_famiglia("PN");
        s.set_tipo(i % 2 ? "filtro" : "crox");
        s.set_orientamento("des");
    }
    for (int i = 1; i < max_programmi; ++i) {
        programma& p = programmi[static_cast<size_t>(i)];
        p.set_presente(1);
        p.set_nome(numbered("B", i));
        p.set_x(12 + (i % 10) * 52);
        p.set_y(24 + (i / 10) * 64);
        p.set_larghezza(4);
    }
    for (int i = 1; i < max_chiamate; ++i) {
        chiamata& k = chiamate[static_cast<size_t>(i)];
        k.set_presente(1);
        // 1 + i % (max_programmi - 1) stays within 1 .. max_programmi - 1, so each call names a
        // block built by the loop above; i = 1 calls "B2".
        k.set_nome_blocco(numbered("B", 1 + i % (max_programmi - 1)));
        k.set_x(14 + (i % 20) * 26);
        k.set_y(14 + (i / 20) * 32);
    }
    for (int i = 1; i < max_pulsanti; ++i) {
        pulsante& b = pulsanti[static_cast<size_t>(i)];
        const int x = 16 + (i % 20) * 26, y = 18 + (i / 20) * 32;
        b.set_presente(1);
        b.set_nome(numbered("P", i));
        b.set_indirizzo(numbered("I2.", i % 8));
        b.set_tipo("plc");
        b.set_modo("mono");
        b.set_contatto(i % 2 ? "NA" : "NC");
        b.set_x(x);
        b.set_y(y);
        b.set_mostra_nome(1);
        b.set_mostra_indirizzo(1);
        // The labels copy the push-button's own name and address as their text.
        show_label(etichette_nome_pulsanti[static_cast<size_t>(i)], x, y - 2, b.get_nome());
        show_label(etichette_indirizzo_pulsanti[static_cast<size_t>(i)], x, y + 3, b.get_indirizzo());
    }
    for (int i = 1; i < max_lampade; ++i) {
        lampada& l = lampade[static_cast<size_t>(i)];
        const int x = 20 + (i % 20) * 26, y = 22 + (i / 20) * 32;
        l.set_presente(1);
        l.set_nome(numbered("H", i));
        l.set_indirizzo(numbered("O2.", i % 8));
        l.set_tipo("plc");
        l.set_colore(i % 2 ? "verde" : "rosso");
        l.set_x(x);
        l.set_y(y);
        l.set_mostra_nome(1);
        l.set_mostra_indirizzo(1);
        show_label(etichette_nome_lampade[static_cast<size_t>(i)], x, y - 2, l.get_nome());
        show_label(etichette_indirizzo_lampade[static_cast<size_t>(i)], x, y + 3, l.get_indirizzo());
    }
}

// Unlike the full document, indices here are fixed and small, so most slots stay as the reset left
// them.
void fill_typical_circuit() {
    ripristina_store_iniziale();
    sheet_settings();
    // Four cylinders, each with its 5/2 valve, limit switches, solenoid and supply.
    for (int k = 1; k <= 4; ++k) {
        // Columns 30 apart: k = 1..4 gives x = 10, 40, 70, 100.
        const int x = 10 + (k - 1) * 30;
        actuator(k, x, 10, "doppio", "ori_des_vie_sopra");
        // Valve 1 starts selected; odd k return by spring and even k have a solenoid on both
        // sides.
        valve(k, x, 24, 5, 2, "ELETTRICO", k % 2 ? "MOLLA" : "ELETTRICO", "ori_nor", k == 1);
        source(k, x + 4, 36, "aria", "triangolo", "ori_nor");
        actuator(4 + k, x, 60, "quadro", "sotto");
        contact(4 + k, x + 8, 50, "FINECORSA", "sotto");
        contact(8 + k, x + 16, 50, k % 2 ? "PULSANTE" : "CONTATTO", "sotto");
        line(2 * k - 1, x + 2, 16, 4, 3, 6);
        line(2 * k, x + 8, 16, 5, 2, 4, k == 4);
        junction(k, x + 4, 46);
    }
    // The electric side: supply poles, a coil, a lamp, a motor and their contacts.
    source(5, 4, 46, "piu", "num", "destra");
    source(6, 4, 76, "meno", "num", "destra");
    actuator(9, 130, 60, "triplo", "sotto");
    actuator(10, 140, 60, "lampada", "sotto");
    actuator(11, 150, 60, "motore", "sotto");
    for (int k = 13; k <= 16; ++k)
        contact(k, 130 + (k - 13) * 10, 50, k % 2 ? "SENSORE" : "TIMER_RITAP", "sotto");
    for (int k = 9; k <= 14; ++k)
        line(k, 4, 46 + (k - 9) * 5, 6, 20, 1);
    for (int k = 5; k <= 8; ++k)
        junction(k, 20 + k * 10, 46);
    logic(1, 170, 20, "ton", 0);
    logic(2, 170, 34, "conta_su", 1);
    free_text(1, 10, 2, "Two-cylinder sequence A+ B+ A- B-", "Bold", "Arial", 12);
    free_text(2, 130, 80, "Electric circuit", "Normal", "Times New Roman", 10);
}

void show_sheet(int zoom, int width, int height, int horizontal_position, int vertical_position) {
    // The zoom measures are recomputed right after the level changes. The stored geometry is
    // cleared first, so fields not set here keep their defaults.
    livello_zoom = zoom;
    aggiorna_misure_zoom();
    stored_window_geometry = {};
    stored_window_geometry.width = width;
    stored_window_geometry.height = height;
    stored_window_geometry.horizontal_bar_position = horizontal_position;
    stored_window_geometry.vertical_bar_position = vertical_position;
    // The scroll positions go both into the stored geometry and into the live scroll globals.
    posizione_scorrimento_or = horizontal_position;
    posizione_scorrimento_ve = vertical_position;
    scostamento_x = scostamento_y = 0;
    righelli_visibili = 1;
    griglia_visibile = 1;
    tipo_griglia = "PUNTI";
    vista_3d = 0;
    // The simulation flag is cleared here, so a run started before show_sheet stops being marked
    // as running.
    simulazione_in_corso = 0;
    annulla_disponibile = 0;
    nascondi_punti_marcati = 1;
}
