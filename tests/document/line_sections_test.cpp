// Sections "linee", "segmenti", "sorgenti", "giunzioni", "commenti" and "simboli".
#include <gtest/gtest.h>

#include "document/load_services.h"
#include "document/writer.h"
#include "sheet/globals.h"
#include "model/store.h"
#include "writer_fixture.h"

namespace {
// Sets up slot `slot` in both linee and tracciati, since a line's vertices live in the path of the
// same slot. Vertex indices start at 1. The three points form an L from (10,12) to (30,18), and
// the bounding box set above matches them.
void linea_tre_vertici(int slot) {
    linea& l = linee[static_cast<size_t>(slot)];
    l.set_presente(1);
    l.set_x_minimo(10);
    l.set_y_minimo(12);
    l.set_x_massimo(30);
    l.set_y_massimo(18);
    l.set_tratto("dash");
    tracciato& t = tracciati[static_cast<size_t>(slot)];
    t.set_numero_vertici(3);
    const int xy[3][2] = {{10, 12}, {30, 12}, {30, 18}};
    for (int v = 1; v <= 3; ++v) {
        t.set_x(v, xy[v - 1][0]);
        t.set_y(v, xy[v - 1][1]);
    }
}
} // namespace

// A "linee" record is the slot, the first and last vertex, the bounding box, the dash style and
// one more field. For slot 2 that is 10,12 / 30,18 / 10,12,30,18. Slot 4 has one vertex, so 5,6 is
// both ends, and its box was never set, so it is 0,0,0,0.
TEST(LineSections, LinesAndVertices) {
    prepara_foglio_vuoto();
    linea_tre_vertici(2);
    // A line of one vertex writes that vertex as both ends.
    linee[4].set_presente(1);
    linee[4].set_tratto("solid");
    tracciati[4].set_numero_vertici(1);
    tracciati[4].set_x(1, 5);
    tracciati[4].set_y(1, 6);
    const TextList& doc = scrivi_documento_intero();
    EXPECT_EQ(righe_sezione(doc, "linee"),
              (std::vector<std::string>{"2,10,12,30,18,10,12,30,18,dash,0", "4,5,6,5,6,0,0,0,0,solid,0"}));
    // A "segmenti" record is the slot, the vertex count, then x,y for each vertex in order.
    EXPECT_EQ(righe_sezione(doc, "segmenti"), (std::vector<std::string>{"2,3,10,12,30,12,30,18", "4,1,5,6"}));
}

// A full path writes 2 + 2 × max_vertici fields: slot, count and one pair per vertex.
TEST(LineSections, FullVertexListAndBrokenCount) {
    prepara_foglio_vuoto();
    linee[1].set_presente(1);
    tracciato& t = tracciati[1];
    for (int v = 1; v <= max_vertici; ++v) {
        t.set_x(v, v);
        t.set_y(v, 100 + v);
    }
    t.set_numero_vertici(max_vertici);
    const auto full = righe_sezione(scrivi_documento_intero(), "segmenti");
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(campi(full[0]).size(), static_cast<size_t>(2 + 2 * max_vertici));
    // A count past the list's capacity writes only the vertices that exist.
    t.set_numero_vertici(70);
    // The line is identical to the full one, so the written count field is also held at
    // max_vertici.
    EXPECT_EQ(righe_sezione(scrivi_documento_intero(), "segmenti"), full);
}

// Only slot 3 is selected. Its record appears in both "linee" and "segmenti" of the selection
// list, and slot 2 appears in neither.
TEST(LineSections, SelectedLineGoesIntoBothSections) {
    prepara_foglio_vuoto();
    linea_tre_vertici(2);
    linea_tre_vertici(3);
    linee[3].set_selezionato(1);
    write_all_sections(1);
    const TextList& sel = copia.attrezzatura_selezione;
    EXPECT_EQ(righe_sezione(sel, "linee"), std::vector<std::string>{"3,10,12,30,18,10,12,30,18,dash,0"});
    EXPECT_EQ(righe_sezione(sel, "segmenti"), std::vector<std::string>{"3,3,10,12,30,12,30,18"});
}

TEST(LineSections, SourcesAndJunctions) {
    prepara_foglio_vuoto();
    sorgente& aria = sorgenti[1];
    aria.set_presente(1);
    aria.set_x(4);
    aria.set_y(40);
    aria.set_orientamento("ori_nor");
    aria.set_polarita("aria");
    aria.set_forma("palla");
    aria.set_snap(1);
    sorgente& polo = sorgenti[2];
    polo.set_presente(1);
    polo.set_x(60);
    polo.set_y(10);
    polo.set_orientamento("sotto");
    polo.set_polarita("piu");
    polo.set_forma("num");
    polo.set_programma_plc(1);
    giunzioni[3].set_presente(1);
    giunzioni[3].set_x(18);
    giunzioni[3].set_y(22);
    const TextList& doc = scrivi_documento_intero();
    // A "sorgenti" record is slot, x, y, orientation, polarity, shape, snap flag and PLC-program
    // flag. That is why the two sources end in "1,0" and "0,1".
    EXPECT_EQ(righe_sezione(doc, "sorgenti"),
              (std::vector<std::string>{"1,4,40,ori_nor,aria,palla,1,0", "2,60,10,sotto,piu,num,0,1"}));
    EXPECT_EQ(righe_sezione(doc, "giunzioni"), std::vector<std::string>{"3,18,22,0"});
}

// A free text is written as level 3 gives it, the level every document is read at, whatever the
// view: the size the zoom steps give it there and zoom 3, also while the 3D view holds level 3.
TEST(LineSections, FreeTextsAreWrittenAsLevel3GivesThem) {
    // dimensione is the size as currently shown, originale the size as entered, zoom_originale the
    // level it was entered at, and livello_2d the level the 2D view reports.
    struct Caso {
        const char* quale;
        int dimensione, originale, zoom_originale; // as shown, as entered and where
        int livello_2d;
        bool vista_3d;
        const char* riga;
    };
    // The expected line always ends with zoom 3, whatever zoom_originale or the current level is.
    // Its font field is the original font.
    const Caso casi[] = {
        {"entered at 3, shown at 5", 18, 12, 3, 5, false, "1,Pressa,12,Black,Arial,Normal,5,5,3,due,si"},
        {"72 at 3, still 72 at 5", 72, 72, 3, 5, false, "1,Pressa,72,Black,Arial,Normal,5,5,3,due,si"},
        {"8 at 3, still 8 at 1", 8, 8, 3, 1, false, "1,Pressa,8,Black,Arial,Normal,5,5,3,due,si"},
        {"10 entered at 3 shows 8 at 1", 8, 10, 3, 1, false, "1,Pressa,10,Black,Arial,Normal,5,5,3,due,si"},
        {"8 entered at 5 is 8 at 3 too", 8, 8, 5, 5, false, "1,Pressa,8,Black,Arial,Normal,5,5,3,due,si"},
        {"3D view, the 2D view at 5", 18, 12, 3, 5, true, "1,Pressa,12,Black,Arial,Normal,5,5,3,due,si"},
        {"off the ladder", 11, 11, 3, 6, false, "1,Pressa,11,Black,Arial,Normal,5,5,3,due,si"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.quale);
        prepara_foglio_vuoto();
        labella& t = testi[1];
        t.set_presente(1);
        t.set_testo("Pressa");
        t.set_dimensione(c.dimensione);
        t.set_dimensione_originale(c.originale);
        t.set_zoom_originale(c.zoom_originale);
        t.set_colore("Black");
        t.set_carattere_originale("Arial");
        t.set_carattere("Tahoma"); // the drawing font is not saved
        t.set_stile("Normal");
        t.set_x(5);
        t.set_y(5);
        t.set_visibilita("due");
        t.set_bordato(1);
        // In the 3D case livello_zoom is 3 while the 2D view reports 5. The expected line equals
        // the 2D case at level 5.
        livello_zoom = c.vista_3d ? 3 : c.livello_2d;
        document_services().zoom_level_2d = [&c] { return c.livello_2d; };
        EXPECT_EQ(righe_sezione(scrivi_documento_intero(), "commenti"), std::vector<std::string>{c.riga});
        EXPECT_EQ(t.get_dimensione(), c.dimensione); // writing changes nothing
        // Restores the default services, so the zoom hook set above does not leak into later
        // cases.
        reset_document_services();
    }
    // Puts the global zoom back to 3 for the tests that follow.
    livello_zoom = 3;
}

TEST(LineSections, TextsAreWrittenUnchanged) {
    // No escaping: a comma typed into a text past the dialogs' check splits the field.
    prepara_foglio_vuoto();
    testi[1].set_presente(1);
    testi[1].set_testo("a,b");
    const auto righe = righe_sezione(scrivi_documento_intero(), "commenti");
    ASSERT_EQ(righe.size(), 1u);
    // Unset fields show the defaults: size 0, empty colour, font and style, zoom still 3, and "no"
    // for an unbordered text. The comma in the text adds a twelfth field.
    EXPECT_EQ(righe[0], "1,a,b,0,,,,0,0,3,,no");
    EXPECT_EQ(campi(righe[0]).size(), 12u);
}

// A symbol line ends with an empty field after a trailing comma. A "crox" block also writes its
// four normally-open and four normally-closed contact names.
TEST(LineSections, SymbolsEndEveryFieldWithAComma) {
    prepara_foglio_vuoto();
    simbolo& f = simboli[1];
    f.set_presente(1);
    f.set_x(20);
    f.set_y(44);
    f.set_famiglia("PN");
    f.set_tipo("filtro");
    f.set_orientamento("sin");
    f.set_contatto_na_1("ignored"); // contact names belong to "crox" blocks only
    simbolo& c = simboli[2];
    c.set_presente(1);
    c.set_x(70);
    c.set_y(20);
    c.set_tipo("crox");
    c.set_contatto_na_1("K1");
    c.set_contatto_nc_1("K2");
    const auto righe = righe_sezione(scrivi_documento_intero(), "simboli");
    // For the block, the contact fields are na1..na4 then nc1..nc4: K1 and K2 land in the first
    // field of each group of four, and the trailing comma makes 15 fields.
    EXPECT_EQ(righe, (std::vector<std::string>{"1,20,44,PN,filtro,sin,", "2,70,20,,crox,,K1,,,,K2,,,,"}));
    EXPECT_EQ(campi(righe[0]).size(), 7u);
    EXPECT_EQ(campi(righe[1]).size(), 15u);
}
