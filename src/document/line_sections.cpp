// Sections "linee", "segmenti", "sorgenti", "giunzioni", "commenti" and "simboli": the reader of
// each section beside its writer.
#include <algorithm>

#include "document/reader_common.h"
#include "document/reader_sections.h"
#include "document/text_forms.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {
// A vertex count past the vertex list's capacity cannot come from the drawing; write only the
// vertices that exist so the line stays readable.
int vertici_scritti(int i) {
    return std::min(tracciati[static_cast<size_t>(i)].get_numero_vertici(), max_vertici);
}

bool linea_in_uso(int i) {
    return linee[static_cast<size_t>(i)].get_presente() == 1 &&
           tracciati[static_cast<size_t>(i)].get_numero_vertici() > 0;
}

u8 linea_selezionata(int i) {
    return linee[static_cast<size_t>(i)].get_selezionato();
}
} // namespace

void scrivi_linee(u8 selezione) {
    scrivi_sezione(
        "linee", selezione, max_linee, linea_in_uso, linea_selezionata, [](int i, RigaDocumento& riga) {
            const linea& l = linee[static_cast<size_t>(i)];
            const tracciato& t = tracciati[static_cast<size_t>(i)];
            const int n = vertici_scritti(i);
            riga.intero(i).intero(t.get_x(1)).intero(t.get_y(1)).intero(t.get_x(n)).intero(t.get_y(n));
            riga.intero(l.get_x_minimo())
                .intero(l.get_y_minimo())
                .intero(l.get_x_massimo())
                .intero(l.get_y_massimo());
            riga.testo(l.get_tratto()).flag(l.get_snap());
        });
}

void scrivi_segmenti(u8 selezione) {
    scrivi_sezione("segmenti", selezione, max_linee, linea_in_uso, linea_selezionata,
                   [](int i, RigaDocumento& riga) {
                       const tracciato& t = tracciati[static_cast<size_t>(i)];
                       const int n = vertici_scritti(i);
                       riga.intero(i).intero(n);
                       for (int v = 1; v <= n; ++v)
                           riga.intero(t.get_x(v)).intero(t.get_y(v));
                   });
}

void scrivi_sorgenti(u8 selezione) {
    scrivi_sezione(
        "sorgenti", selezione, max_sorgenti,
        [](int i) { return sorgenti[static_cast<size_t>(i)].get_presente() == 1; },
        [](int i) { return sorgenti[static_cast<size_t>(i)].get_selezionato(); },
        [](int i, RigaDocumento& riga) {
            const sorgente& s = sorgenti[static_cast<size_t>(i)];
            riga.intero(i)
                .intero(s.get_x())
                .intero(s.get_y())
                .testo(s.get_orientamento())
                .testo(s.get_polarita());
            riga.testo(s.get_forma()).flag(s.get_snap()).intero(s.get_programma_plc());
        });
}

void scrivi_giunzioni(u8 selezione) {
    scrivi_sezione(
        "giunzioni", selezione, max_giunzioni,
        [](int i) { return giunzioni[static_cast<size_t>(i)].get_presente() == 1; },
        [](int i) { return giunzioni[static_cast<size_t>(i)].get_selezionato(); },
        [](int i, RigaDocumento& riga) {
            const giunzione& g = giunzioni[static_cast<size_t>(i)];
            riga.intero(i).intero(g.get_x()).intero(g.get_y()).flag(g.get_snap());
        });
}

void scrivi_commenti(u8 selezione) {
    scrivi_sezione(
        "commenti", selezione, max_testi,
        [](int i) { return testi[static_cast<size_t>(i)].get_presente() == 1; },
        [](int i) { return testi[static_cast<size_t>(i)].get_selezionato(); },
        [](int i, RigaDocumento& riga) {
            const labella& t = testi[static_cast<size_t>(i)];
            riga.intero(i).testo(t.get_testo()).intero(t.get_dimensione()).testo(t.get_colore());
            riga.testo(t.get_carattere_originale()).testo(t.get_stile()).intero(t.get_x()).intero(t.get_y());
            riga.intero(livello_zoom).testo(t.get_visibilita()).testo(t.get_bordato() == 1 ? "si" : "no");
        });
}

void scrivi_simboli(u8 selezione) {
    scrivi_sezione(
        "simboli", selezione, max_simboli,
        [](int i) { return simboli[static_cast<size_t>(i)].get_presente() == 1; },
        [](int i) { return simboli[static_cast<size_t>(i)].get_selezionato(); },
        [](int i, RigaDocumento& riga) {
            const simbolo& s = simboli[static_cast<size_t>(i)];
            riga.intero(i).intero(s.get_x()).intero(s.get_y()).testo(s.get_famiglia()).testo(s.get_tipo());
            riga.testo(s.get_orientamento());
            if (s.get_tipo() == "crox") {
                riga.testo(s.get_contatto_na_1()).testo(s.get_contatto_na_2()).testo(s.get_contatto_na_3());
                riga.testo(s.get_contatto_na_4()).testo(s.get_contatto_nc_1()).testo(s.get_contatto_nc_2());
                riga.testo(s.get_contatto_nc_3()).testo(s.get_contatto_nc_4());
            }
            riga.testo(""); // every field ends with ",", so the last one is empty
        });
}

// Readers.

void leggi_sezione_linee(const campi_riga& c) {
    const int slot_file = slot_letto(c, max_linee);
    // The end points (fields 1-4) are the first and last vertex, which the "segmenti" line gives;
    // they are checked here, the vertices themselves are kept in the vertex list.
    posizione_x(c[1]);
    posizione_y(c[2]);
    posizione_x(c[3]);
    posizione_y(c[4]);
    const int x_min = posizione_x(c[5]);
    const int y_min = posizione_y(c[6]);
    const int x_max = posizione_x(c[7]);
    const int y_max = posizione_y(c[8]);
    if (lettura_solo_verifica) return;

    const int s = slot_finale(slot_file, "linee");
    linea& l = linee[static_cast<size_t>(s)];
    l.set_x_minimo(x_min);
    l.set_y_minimo(y_min);
    l.set_x_massimo(x_max);
    l.set_y_massimo(y_max);
    l.set_tratto(c[9].empty() ? std::string("solid") : c.testo(9));
    l.set_snap(flag_uno(c[10]));
    l.set_presente(1);
    if (modo_importa == 1) l.set_selezionato(1);
}

void leggi_sezione_segmenti(const campi_riga& c) {
    const int slot_file = slot_letto(c, max_linee);
    const int n = intero(c[1]);
    if (n < 0 || n > max_vertici) throw errore_lettura{};
    int xs[max_vertici + 1] = {};
    int ys[max_vertici + 1] = {};
    for (int i = 1; i <= n; ++i) {
        xs[i] = posizione_x(c[2 * i]);
        ys[i] = posizione_y(c[2 * i + 1]);
    }
    if (lettura_solo_verifica) return;

    const int s = slot_finale(slot_file, "segmenti");
    tracciato& t = tracciati[static_cast<size_t>(s)];
    t.set_numero_vertici(n);
    for (int i = 1; i <= n; ++i) {
        t.set_x(i, xs[i]);
        t.set_y(i, ys[i]);
    }
}

void leggi_sezione_sorgenti(const campi_riga& c, formato_documento f) {
    const int slot_file = slot_letto(c, max_sorgenti);
    const int x = posizione_x(c[1]);
    const int y = posizione_y(c[2]);
    // The block whose pole this source is: a slot of `programmi`, 0 for none.
    const int blocco = f == formato_documento::pn8 ? 0 : indice_valido(intero(c[7]), max_programmi);
    if (lettura_solo_verifica) return;

    const int s = slot_finale(slot_file, "sorgenti");
    int p = blocco;
    if (f != formato_documento::pn8 && modo_importa == 1 && c[5] != "palla" && c[5] != "triangolo" &&
        blocco > 0) {
        for (int k = 1; k < max_programmi; ++k) {
            if (indici_programmi_importati[static_cast<size_t>(k)] != blocco) continue;
            if (programmi[static_cast<size_t>(blocco)].get_nome().empty()) continue;
            p = k;
            programma& b = programmi[static_cast<size_t>(k)];
            // The block's width comes from a file: its far end is computed without overflow.
            const long long fine = static_cast<long long>(b.get_x()) + 7LL * b.get_larghezza();
            if (b.get_x() == x)
                b.set_indice_polo_piu(s);
            else if (fine == x)
                b.set_indice_polo_meno(s);
            break;
        }
    }
    sorgente& e = sorgenti[static_cast<size_t>(s)];
    e.set_x(x);
    e.set_y(y);
    e.set_orientamento(c.testo(3));
    e.set_polarita(c.testo(4));
    e.set_forma(c.testo(5));
    e.set_snap(flag_uno(c[6]));
    e.set_presente(1);
    if (f != formato_documento::pn8) e.set_programma_plc(p);
    if (modo_importa == 1) e.set_selezionato(1);
}

void leggi_sezione_giunzioni(const campi_riga& c) {
    const int slot_file = slot_letto(c, max_giunzioni);
    const int x = posizione_x(c[1]);
    const int y = posizione_y(c[2]);
    if (lettura_solo_verifica) return;

    const int s = slot_finale(slot_file, "giunzioni");
    giunzione& g = giunzioni[static_cast<size_t>(s)];
    g.set_x(x);
    g.set_y(y);
    g.set_snap(flag_uno(c[3]));
    g.set_presente(1);
    if (modo_importa == 1) g.set_selezionato(1);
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
