/*
 * Fills the global store with sheets for the drawing tests: a showcase of two-position valves,
 * contacts, sources, lines, junctions and texts; a sheet with every slot taken; a grid of
 * three-position valves in one orientation; and every slot taken by three-position valves. Helpers
 * in the anonymous namespace each write one store entry. Every public function first calls
 * ripristina_store_iniziale, so a call replaces any earlier sheet instead of adding to it. Slot 0
 * is never written, since every counter and loop starts at 1.
 */
#include "sheet_fixture.h"

#include <string>

#include "sheet/globals.h"
#include "model/store.h"

namespace {

// Writes a two-position valve named V<i> at slot i. Switched means position "SI", otherwise "NO".
// Its name label goes 4 units above it.
void valvola_in(int i, int x, int y, int vie, const std::string& tipo, const std::string& ori,
                const std::string& sin, const std::string& des, bool commutata) {
    valvola& v = valvole[static_cast<size_t>(i)];
    v.set_nome("V" + std::to_string(i));
    v.set_x(x);
    v.set_y(y);
    v.set_numero_vie(vie);
    v.set_numero_posizioni(2);
    v.set_tipo(tipo);
    v.set_orientamento(ori);
    v.set_posizione(commutata ? "SI" : "NO");
    v.set_comando_sinistro(sin);
    v.set_comando_destro(des);
    labella& l = etichette_nome_valvola[static_cast<size_t>(i)];
    l.set_presente(1);
    l.set_x(x);
    l.set_y(y - 4);
}

// In a three-position valve, the left command holds the centre kind and the right command holds
// the actuation pair. No type or name label is set.
void valvola_tre_in(int i, int x, int y, int vie, const std::string& centro, const std::string& azionamento,
                    const std::string& ori, const std::string& posizione) {
    valvola& v = valvole[static_cast<size_t>(i)];
    v.set_nome("V" + std::to_string(i));
    v.set_x(x);
    v.set_y(y);
    v.set_numero_vie(vie);
    v.set_numero_posizioni(3);
    v.set_orientamento(ori);
    v.set_posizione(posizione);
    v.set_comando_sinistro(centro);
    v.set_comando_destro(azionamento);
}

// The text is a fixed Arial 9 in Navy, with 9 recorded as its size at zoom level 3.
void testo_in(int t, int x, int y, const std::string& testo) {
    labella& l = testi[static_cast<size_t>(t)];
    l.set_presente(1);
    l.set_testo(testo);
    l.set_x(x);
    l.set_y(y);
    l.set_carattere("Arial");
    l.set_dimensione(9);
    l.set_dimensione_originale(9);
    l.set_zoom_originale(3);
    l.set_colore("Navy");
    l.set_stile("Normal");
    l.set_visibilita("due");
}

// A contact is stored as a valve with 10 ways and its kind in the left command. Type "A" gets
// terminals 13/14 and any other type 11/12; the label sits 2 units right and below.
void contatto_in(int i, int x, int y, const std::string& kind, const std::string& tipo,
                 const std::string& ori, bool azionato) {
    valvola& v = valvole[static_cast<size_t>(i)];
    v.set_nome("S" + std::to_string(i));
    v.set_x(x);
    v.set_y(y);
    v.set_numero_vie(10);
    v.set_numero_posizioni(2);
    v.set_comando_sinistro(kind);
    v.set_tipo(tipo);
    v.set_orientamento(ori);
    v.set_posizione(azionato ? "SI" : "NO");
    v.set_morsetto_1(tipo == "A" ? "13" : "11");
    v.set_morsetto_2(tipo == "A" ? "14" : "12");
    v.set_colore_iec("GN");
    labella& l = etichette_nome_valvola[static_cast<size_t>(i)];
    l.set_presente(1);
    l.set_x(x + 2);
    l.set_y(y + 2);
}

// Vertices are numbered from 1 in the order given, and the count is set after the last one.
void linea_in(int i, std::initializer_list<std::pair<int, int>> vertici, const std::string& tratto) {
    linee[static_cast<size_t>(i)].set_presente(1);
    linee[static_cast<size_t>(i)].set_tratto(tratto);
    tracciato& t = tracciati[static_cast<size_t>(i)];
    int n = 0;
    for (const auto& [x, y] : vertici) {
        ++n;
        t.set_x(n, x);
        t.set_y(n, y);
    }
    t.set_numero_vertici(n);
}

void sorgente_in(int i, int x, int y, const std::string& polarita, const std::string& forma,
                 const std::string& ori) {
    sorgente& s = sorgenti[static_cast<size_t>(i)];
    s.set_presente(1);
    s.set_x(x);
    s.set_y(y);
    s.set_polarita(polarita);
    s.set_forma(forma);
    s.set_orientamento(ori);
}

} // namespace

// Eight rows (four way counts times two types) of four orientations give 32 valves in slots 1 to
// 32. For row 1, column 2, k = 6 gives left "PN" and right "ELETTRICO" at (62, 24).
void riempi_foglio_campione(bool commutate) {
    ripristina_store_iniziale();
    norma_porte = "iso";
    numerazione_morsetti = "iec";
    etichettatura_contatti = "letterale";
    int n = 0;
    // Rows of valves: 5/2, 4/2, 3/2, 2/2, each type, four orientations, with different actuators.
    const char* ori[] = {"ori_nor", "ori_cap", "ver_sin", "ver_des"};
    const char* sinistri[] = {"ELETTRICO", "PN", "BOTTONE", "ROTELLA", "LEVA"};
    const char* destri[] = {"MOLLA", "PN", "ELETTRICO", "NIENTE"};
    int riga = 0;
    for (int vie : {5, 4, 3, 2}) {
        for (const char* tipo : {"A", "B"}) {
            for (int o = 0; o < 4; ++o) {
                const int k = riga * 4 + o;
                valvola_in(++n, 6 + o * 28, 8 + riga * 16, vie, tipo, ori[o], sinistri[k % 5], destri[k % 4],
                           commutate);
            }
            ++riga;
        }
    }
    // Contacts: every kind, N.O. and N.C., vertical and horizontal.
    const char* kinds[] = {"CONTATTO", "FINECORSA",   "SENSORE",      "PULSANTE",
                           "LEVA",     "TIMER_RITAP", "TIMER_RICHIUS"};
    // Seven kinds times two types times two placements give 28 contacts in slots 33 to 60. The
    // vertical ones sit on one row 8 apart; the horizontal ones sit in rows of 7, 12 apart, so col
    // 9 lands at (146, 40).
    int col = 0;
    for (const char* k : kinds) {
        for (const char* tipo : {"A", "B"}) {
            contatto_in(++n, 122 + col * 8, 10, k, tipo, "sotto", commutate);
            contatto_in(++n, 122 + (col % 7) * 12, 30 + (col / 7) * 10, k, tipo,
                        std::string(k) == "SENSORE" ? "destra" : "destra", commutate);
            ++col;
        }
    }
    // Sources and poles in every orientation and shape.
    int s = 0;
    // This loop adds 8 air sources in slots 1 to 8; the four electric poles then take slots 9 to
    // 12.
    for (int o = 0; o < 4; ++o) {
        sorgente_in(++s, 126 + o * 8, 60, "aria", "palla", ori[o]);
        sorgente_in(++s, 126 + o * 8, 70, "aria", "triangolo", ori[o]);
    }
    sorgente_in(++s, 170, 60, "piu", "num", "destra");
    sorgente_in(++s, 180, 62, "meno", "num", "sotto");
    sorgente_in(++s, 170, 70, "piu", "let", "destra");
    sorgente_in(++s, 180, 72, "meno", "let", "sotto");
    // Lines, solid and dashed, with junctions.
    linea_in(1, {{126, 80}, {160, 80}, {160, 90}}, "solid");
    linea_in(2, {{126, 84}, {150, 84}}, "dash");
    linee[2].set_selezionato(1);
    for (int j = 1; j <= 3; ++j) {
        giunzioni[static_cast<size_t>(j)].set_presente(1);
        giunzioni[static_cast<size_t>(j)].set_x(130 + j * 8);
        giunzioni[static_cast<size_t>(j)].set_y(80);
    }
    // A free text and a boxed one.
    for (int t = 1; t <= 2; ++t) {
        labella& l = testi[static_cast<size_t>(t)];
        l.set_presente(1);
        l.set_testo(t == 1 ? "Quorvane sheet" : "boxed");
        l.set_x(126);
        l.set_y(92 + t * 4);
        l.set_carattere("Arial");
        l.set_dimensione(12);
        l.set_dimensione_originale(12);
        l.set_zoom_originale(3);
        l.set_colore(t == 1 ? "Navy" : "Red");
        l.set_stile(t == 1 ? "Bold" : "Normal");
        l.set_visibilita("due");
        l.set_bordato(t == 2);
    }
    // Valve 1 is selected too, so the sheet also shows a selected valve.
    valvole[1].set_selezionato(1);
}

// Fills every slot from 1 to the maximum minus one for valves, lines, sources, junctions and
// texts. Odd slots take valves and even slots take contacts, on a grid of 40 per row with a
// 14-unit step. For i = 45: x 74, y 18, 3 ways, type "B", ori_cap, switched.
void riempi_foglio_pieno() {
    ripristina_store_iniziale();
    norma_porte = "iso";
    numerazione_morsetti = "iec";
    etichettatura_contatti = "letterale";
    const char* ori[] = {"ori_nor", "ori_cap", "ver_sin", "ver_des"};
    const char* kinds[] = {"CONTATTO", "FINECORSA",   "SENSORE",      "PULSANTE",
                           "LEVA",     "TIMER_RITAP", "TIMER_RICHIUS"};
    for (int i = 1; i < max_valvole; ++i) {
        const int x = 4 + (i % 40) * 14, y = 4 + (i / 40) * 14;
        if (i % 2)
            valvola_in(i, x, y, 2 + i % 4, i % 3 ? "A" : "B", ori[i % 4], "ELETTRICO", "MOLLA", i % 5 == 0);
        else
            contatto_in(i, x, y, kinds[i % 7], i % 3 ? "A" : "B", i % 4 ? "sotto" : "destra", i % 5 == 0);
    }
    // Each line is an L of three vertices in its own 10-unit cell, 50 cells per row.
    for (int i = 1; i < max_linee; ++i)
        linea_in(
            i,
            {{i % 50 * 10, i / 50 * 10}, {i % 50 * 10 + 7, i / 50 * 10}, {i % 50 * 10 + 7, i / 50 * 10 + 7}},
            i % 2 ? "solid" : "dash");
    for (int i = 1; i < max_sorgenti; ++i)
        sorgente_in(i, i % 20 * 20, i / 20 * 20, i % 2 ? "aria" : "piu", i % 2 ? "palla" : "let",
                    i % 2 ? "ori_nor" : "destra");
    for (int i = 1; i < max_giunzioni; ++i) {
        giunzioni[static_cast<size_t>(i)].set_presente(1);
        giunzioni[static_cast<size_t>(i)].set_x(i % 50 * 7);
        giunzioni[static_cast<size_t>(i)].set_y(i / 50 * 7);
    }
    for (int i = 1; i < max_testi; ++i) {
        labella& l = testi[static_cast<size_t>(i)];
        l.set_presente(1);
        l.set_testo("text " + std::to_string(i));
        l.set_x(i % 20 * 25);
        l.set_y(i / 20 * 5);
        l.set_carattere("Arial");
        l.set_dimensione(10);
        l.set_colore("Black");
        l.set_stile("Normal");
        l.set_visibilita("due");
    }
}

// Twelve rows (four actuations times three centres) and nine columns (three way counts times three
// positions) give 108 valves. The column headings are written only with the first row, at y 1. A
// horizontal valve in row 2, column 4 lands at (154, 42).
void riempi_foglio_tre_posizioni(const std::string& orientamento) {
    ripristina_store_iniziale();
    norma_porte = "iso";
    const bool oriz = orientamento == "ori_nor" || orientamento == "ori_cap";
    // Room for the pilot lines, springs and labels around each box.
    const int larghezza = oriz ? 34 : 17;
    const int altezza = oriz ? 16 : 34;
    const int x0 = oriz ? 18 : 12, y0 = oriz ? 10 : 18;
    int n = 0, t = 0;
    int riga = 0;
    for (const char* azionamento : {"ELE_MOL", "PNE_MOL", "LEV_MOL", "LEV_LEV"}) {
        for (const char* centro : {"CHIUSI", "APERTI", "BLOCCATI"}) {
            const int y = y0 + riga * altezza;
            // Row headings after the last column, where they overlap nothing at any zoom level.
            testo_in(++t, x0 + 9 * larghezza - (oriz ? 8 : 4), y + (oriz ? 0 : 8),
                     std::string(centro) + " " + azionamento);
            int colonna = 0;
            for (int vie : {5, 4, 3}) {
                for (const char* posizione : {"NO", "SI", "DE"}) {
                    const int x = x0 + colonna * larghezza;
                    if (riga == 0) testo_in(++t, x, 1, std::to_string(vie) + " " + posizione);
                    valvola_tre_in(++n, x, y, vie, centro, azionamento, orientamento, posizione);
                    ++colonna;
                }
            }
            ++riga;
        }
    }
    valvole[1].set_selezionato(1);
}

// The centre cycles with i % 3, the actuation with (i / 3) % 4, the orientation with (i / 12) % 4
// and the position with (i / 48) % 3. Any 144 consecutive slots therefore hold each combination
// once.
void riempi_foglio_pieno_tre_posizioni() {
    ripristina_store_iniziale();
    norma_porte = "iso";
    const char* ori[] = {"ori_nor", "ori_cap", "ver_sin", "ver_des"};
    const char* centri[] = {"CHIUSI", "APERTI", "BLOCCATI"};
    const char* azionamenti[] = {"ELE_MOL", "PNE_MOL", "LEV_MOL", "LEV_LEV"};
    const char* posizioni[] = {"NO", "SI", "DE"};
    for (int i = 1; i < max_valvole; ++i) {
        const int x = 4 + (i % 40) * 14, y = 4 + (i / 40) * 14;
        valvola_tre_in(i, x, y, 3 + i % 3, centri[i % 3], azionamenti[(i / 3) % 4], ori[(i / 12) % 4],
                       posizioni[(i / 48) % 3]);
    }
}
