// Sections "linee", "segmenti", "sorgenti", "giunzioni", "commenti" and "simboli".
#include <algorithm>

#include "sheet/globals.h"
#include "document/text_forms.h"
#include "model/store.h"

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
