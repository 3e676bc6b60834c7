// Lines ("linee"), their vertex lists ("segmenti"), sources and poles ("sorgenti") and junctions
// ("giunzioni"); the same layouts in every document format but the ".pn8" sources.
#include "document/reader_common.h"
#include "document/reader_sections.h"
#include "model/store.h"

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
