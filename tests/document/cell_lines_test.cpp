// The cell lines one by one: number forms, the header reader, the readers of part and plate lines,
// and what the writer makes of records the robot builders would not leave.
#include <gtest/gtest.h>

#include <cmath>

#include "document/cell_line_readers.h"
#include "document/cell_lines.h"
#include "document/containers.h"
#include "document/open.h"
#include "document/reader_fields.h"
#include "document/writer.h"
#include "model/store.h"
#include "reader_fixture.h"
#include "test_support.h"

namespace {

TEST(CellNumbers, RealsAreWrittenWithFifteenDigitsAndAPoint) {
    struct Caso {
        double valore;
        const char* testo;
    };
    const Caso casi[] = {{0.0, "0"},
                         {-0.0, "0"},
                         {-300.0, "-300"},
                         {1.5, "1.5"},
                         {99999.0, "99999"},
                         {3.14159265358979 / 2, "1.5707963267949"},
                         {-265.37258300202999, "-265.37258300203"},
                         {0.1 + 0.2, "0.3"},
                         {1.5e-6, "1.5E-6"},
                         {2e20, "2E20"},
                         {123456789012345678.0, "1.23456789012346E17"},
                         {std::nan(""), "NAN"}};
    for (const Caso& k : casi)
        EXPECT_EQ(real_text(k.valore), k.testo) << k.testo;
}

TEST(CellNumbers, RealsAreReadWithEitherSeparatorAndTheExponentForm) {
    struct Caso {
        const char* testo;
        double valore;
    };
    const Caso letti[] = {{"12", 12.0},       {"-3.5", -3.5}, {"12,5", 12.5},    {"+7", 7.0},
                          {"1.5E-6", 1.5e-6}, {"2E5", 2e5},   {"1,5e3", 1500.0}, {".5", 0.5},
                          {"-1E6", -1e6}};
    for (const Caso& k : letti)
        EXPECT_DOUBLE_EQ(parse_real(k.testo), k.valore) << k.testo;
    // Nor is a number past any cell's coordinates and sizes.
    for (const char* rifiutato : {"", "NAN", "nan", "inf", "1,5.2", "1.5x", " 1", "1e", "1e999", "-", "0x10",
                                  "2E20", "1000000.5", "-3E9", "1E308"})
        EXPECT_THROW(parse_real(rifiutato), ReadError) << rifiutato;
    // What the writer writes reads back to the value it stands for.
    for (const double v : {-265.37258300202999, 1.0 / 3, 5e-300, 999999.999999})
        EXPECT_EQ(real_text(parse_real(real_text(v))), real_text(v));
}

TEST(CellHeader, TheSlotIsField1OfARisorseLine) {
    struct Caso {
        const char* riga;
        int indice;
    };
    const Caso casi[] = {
        {"risorse;12;elettrico;;0;", 12}, {"risorse;;5;", 0},    {"risorse", 0},   {"risorse;punti;4;", 0},
        {"risorse;lineare;", 0},          {"generalita;12;", 0}, {"risorse;7", 0}, {"risorse;-4;", -4}};
    for (const Caso& k : casi)
        EXPECT_EQ(leggi_indice_risorse(k.riga), k.indice) << k.riga;
    EXPECT_THROW(leggi_indice_risorse("risorse;1x;"), ReadError);
}

class CellLineReaders : public ::testing::Test {
  protected:
    void SetUp() override { stato_pulito(); }
    // One line into slot `s` of the tables, through the readers the document walk uses.
    static void leggi_parte(const std::string& riga, int s) {
        const auto k = static_cast<std::size_t>(s);
        read_box_line(CellFields(riga), cilindri_3d[k], elenco_stringhe_300_a[k]);
    }
    static void leggi_piastra(const std::string& riga, int s) {
        const auto k = static_cast<std::size_t>(s);
        read_plate_line(CellFields(riga), piastre[k], valori_piastre[k]);
    }
};

TEST_F(CellLineReaders, BoxPartLinesByDriveKind) {
    leggi_parte("risorse;12;pneumatico;;0;", 12);
    leggi_parte("generalita;R1_pinza_1;P1_P4;pneumatico;positivo;assente;", 12);
    const cilindro3D& p = cilindri_3d[12];
    EXPECT_EQ(p.get_effetto(), "pneumatico");
    EXPECT_EQ(p.get_descrizione_2(), "positivo");
    EXPECT_EQ(p.get_stato_stelo(), "positivo");

    // The longer form of an electric part: its settings again, the rod state, a text and a speed
    // the cell has no use for (the circuit's speed table keeps its value).
    velocita_cilindri[5] = 3.0f;
    leggi_parte("risorse;5;elettrico;;0;a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q;r;s;", 5);
    leggi_parte(
        "generalita;R1_base_f;P1_P2;elettrico;negativo;assente;P1_P4;positivo;occupato;B;7;", 5);
    const cilindro3D& e = cilindri_3d[5];
    EXPECT_EQ(e.get_comando(), "P1_P4");
    EXPECT_EQ(e.get_stato_stelo(), "positivo");
    EXPECT_EQ(e.get_occupazione(), "occupato");
    EXPECT_EQ(e.get_descrizione_3(), "B");
    EXPECT_EQ(e.get_effetto(), "");
    EXPECT_EQ(velocita_cilindri[5], 3.0f);
    EXPECT_THROW(leggi_parte("generalita;x;P1_P2;elettrico;n;a;P;p;o;B;7.5;", 5), ReadError);

    // Table values: "NAN" reads as 0 there; as a text it is a text; elsewhere it refuses the line.
    leggi_parte("array;NAN;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;NAN;4,5;", 5);
    EXPECT_EQ(e.get_tabella_testi_1(0), "NAN");
    EXPECT_EQ(e.get_tabella_valori_1(0), 0.0);
    EXPECT_EQ(e.get_tabella_valori_1(1), 4.5);
    EXPECT_THROW(leggi_parte("interfaccia;base;testo;1234;XY;NAN;", 5), ReadError);

    // The points are stored with their last field; a shorter line changes none.
    leggi_parte("punti;1;2;3;;5;6;", 5);
    EXPECT_EQ(e.get_vertice(9).get_x(), 0.0);
    leggi_parte("punti;1;2;3;;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24;", 5);
    EXPECT_EQ(e.get_vertice(10).get_x(), 0.0);
    EXPECT_EQ(e.get_vertice(16).get_z(), 24.0);
}

TEST_F(CellLineReaders, ALineKindIsItsFirstFieldAlone) {
    // A part named like a line word keeps its name; a line word elsewhere is data.
    leggi_parte("generalita;numeri;P1_P4;;;assente;", 3);
    leggi_parte("interfaccia;risorse;elettrico;", 3);
    EXPECT_EQ(cilindri_3d[3].get_asse(), "numeri");
    EXPECT_EQ(cilindri_3d[3].get_coppia_facce(), "risorse");
    EXPECT_EQ(cilindri_3d[3].get_pinza(), "");
    for (const char* riga : {";;risorse;5;", "lineare;x;", "Generalita;x;", "", "generalita"})
        EXPECT_THROW(leggi_parte(riga, 3), ReadError) << riga;
    EXPECT_THROW(leggi_piastra("punti;1;2;3;", 3), ReadError);
}

TEST_F(CellLineReaders, PlateLinesByTheDriveKindOfTheirHeader) {
    piastre[7].set_colore(255);
    leggi_piastra("risorse;7;elettrico;cilindrico;3;orario;", 7);
    leggi_piastra("generalita;base_1;viola;semplice;4;", 7);
    const piastra& p = piastre[7];
    EXPECT_EQ(p.get_nome(), "cilindrico");
    EXPECT_EQ(p.get_valore_1(), 3);
    EXPECT_EQ(p.get_colore(), 255); // a word it does not know keeps the colour
    EXPECT_EQ(valori_piastre[7], 4.0f);
    leggi_piastra("generalita;base_1;grigio;semplice;;", 7);
    EXPECT_EQ(p.get_colore(), 12632256);
    EXPECT_THROW(leggi_piastra("generalita;base_1;grigio;semplice;0.5;", 7), ReadError);
    // The largest whole number, which its float rounds past, is written back as the largest.
    leggi_piastra("generalita;base_1;grigio;semplice;2147483647;", 7);
    archivio2.lineare.clear();
    scrivi_piastra(7);
    EXPECT_NO_THROW(leggi_piastra(archivio2.lineare[1], 7)) << archivio2.lineare[1];

    // A neutral plate: "XX" and the axis points are not read.
    leggi_piastra("risorse;8;neutro;;0;orario;", 8);
    leggi_piastra("numeri;1;2;3;C2;4;5;z;XX;nessuno;6;7;8;9;10;11;12;13;", 8);
    EXPECT_EQ(piastre[8].get_z(), 3.0);
    EXPECT_EQ(piastre[8].get_dimensione_4(), 7.0);
    EXPECT_EQ(piastre[8].get_punto_4().get_x(), 0.0);

    // An empty coordinate of an outline line keeps the point before's value.
    leggi_piastra("punti_Q16;1;2;3;;5;6;", 8);
    EXPECT_EQ(piastre[8].get_contorno_4(8).get_y(), 2.0);
    EXPECT_EQ(piastre[8].get_contorno_4(9).get_x(), 1.0);
    EXPECT_EQ(piastre[8].get_contorno_4(9).get_y(), 5.0);
}

// Records the builders would not leave: plates of the three drive kinds, two parts of one name,
// a plate colour of 0. Written, read back into cleared tables and written again, they give the
// same lines, each part under its own slot.
TEST(CellLineWriter, WrittenReadAndWrittenAgainGiveTheSameLines) {
    stato_pulito();
    ASSERT_TRUE(carica_da_percorso(fixture("robots.pn2")));
    piastre[2].set_sensore_2("neutro"); // its lines carry neither the drive's acting nor the axis
    piastre[2].set_punto_4(punto());
    piastre[2].set_punto_5(punto());
    piastre[3].set_sensore_2("pneumatico");
    piastre[3].set_descrizione_4("testo del cilindro");
    piastre[3].set_colore(0);
    valori_piastre[3] = 5.0f;
    cilindri_3d[6].set_asse(cilindri_3d[5].get_asse());
    cilindri_3d[6].set_pinza("pneumatico");
    cilindri_3d[6].set_testo_interfaccia("libero");
    cilindri_3d[6].set_tabella_valori_2(std::nan(""), 3);

    scrivi_cella_3d();
    const TextList prima = archivio2.lineare;
    // The first line that begins so, after the block's tag.
    const auto riga = [&prima](const std::string& inizio, const std::string& blocco = "lineare") {
        bool dentro = false;
        for (const std::string& r : prima.lines()) {
            if (r == blocco) dentro = true;
            if (dentro && r.rfind(inizio, 0) == 0) return r;
        }
        return std::string();
    };
    EXPECT_EQ(riga("risorse;2;", "rotativo"), "risorse;2;neutro;cilindrico;2;orario;");
    EXPECT_EQ(riga("generalita; R2 _base"), "generalita; R2 _base;grigio;;");
    EXPECT_EQ(riga("numeri;-300;-300;0;C2;28;40;Z;"), "numeri;-300;-300;0;C2;28;40;Z;XX;;0;0;0;0;0;0;0;0;");
    EXPECT_EQ(riga("risorse;3;", "rotativo"), "risorse;3;pneumatico;;0;orario;");
    EXPECT_EQ(riga("generalita; R2 _polso_r"),
              "generalita; R2 _polso_r;grigio;;testo del cilindro;orario;;5;");
    EXPECT_EQ(riga("risorse;5;"), "risorse;5;;;0;");
    EXPECT_EQ(riga("risorse;6;"), "risorse;6;pneumatico;;0;");

    TextList testo = prima;
    testo.add("regione");
    testo.add("Europa,,");
    const std::string path = file_temporaneo(testo.text(), "pn2");
    stato_pulito();
    ASSERT_TRUE(carica_pn2(0, path));
    EXPECT_EQ(cilindri_3d[6].get_tabella_valori_2(3), 0.0);
    EXPECT_EQ(cilindri_3d[6].get_effetto(), "pneumatico");
    EXPECT_EQ(cilindri_3d[5].get_asse(), cilindri_3d[6].get_asse());
    EXPECT_EQ(piastre[3].get_descrizione_4(), "testo del cilindro");
    scrivi_cella_3d();
    EXPECT_EQ(archivio2.lineare.lines(), prima.lines());
}

} // namespace
