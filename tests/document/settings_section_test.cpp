// The settings section: fourteen lines, always whole.
#include <gtest/gtest.h>

#include "sheet/globals.h"
#include "writer_fixture.h"

// Each case sets the nine settings globals and gives the whole expected document. After
// prepara_foglio_vuoto, the written document holds just the seven settings tags, each followed by
// one data line.
TEST(SettingsSection, Variants) {
    struct Case {
        const char* what;
        // Under the USA region the labelling is written empty: "iec" there still gives ",," on the
        // europa_come line.
        std::string regione_, etichettatura, riquadrate, porte, morsetti, griglia;
        // Any nonzero value is written as 1 on the bucato_come line: 0 gives "0,,", while 1 and 7
        // both give "1,,".
        u8 iso;
        // The counts reach the griglia_come line only when the grid flag is exactly "si". With
        // "si", 8 and 12 give "si,8,12,"; with "no" or "SI" the line is "no,0,0,".
        int righe, colonne;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"European set, no grid",
         "Europa",
         "letterale",
         "no",
         "iso",
         "no",
         "no",
         0,
         8,
         12,
         {"regione", "Europa,,", "bucato_come", "0,,", "europa_come", "letterale,,", "bordo_etichette",
          "no,,", "connetto_globale", "iso,,", "morsetti_come", "no,,", "griglia_come", "no,0,0,"}},
        {"ISO cylinders, reference grid rows before columns, no labelling under the US set",
         "USA",
         "iec",
         "si",
         "din",
         "iec",
         "si",
         1,
         8,
         12,
         {"regione", "USA,,", "bucato_come", "1,,", "europa_come", ",,", "bordo_etichette", "si,,",
          "connetto_globale", "din,,", "morsetti_come", "iec,,", "griglia_come", "si,8,12,"}},
        {"empty settings and a grid flag that is not exactly si",
         "",
         "",
         "",
         "",
         "",
         "SI",
         7,
         3,
         4,
         {"regione", ",,", "bucato_come", "1,,", "europa_come", ",,", "bordo_etichette", ",,",
          "connetto_globale", ",,", "morsetti_come", ",,", "griglia_come", "no,0,0,"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepara_foglio_vuoto();
        regione = c.regione_;
        etichettatura_contatti = c.etichettatura;
        etichette_riquadrate = c.riquadrate;
        norma_porte = c.porte;
        numerazione_morsetti = c.morsetti;
        griglia_riferimento = c.griglia;
        simbolo_cilindro_iso = c.iso;
        righe_griglia_riferimento = c.righe;
        colonne_griglia_riferimento = c.colonne;
        EXPECT_EQ(scrivi_documento_intero().lines(), c.lines);
    }
}
