/*
 * Checks the bill of materials built from the shared component store. conta_componenti adds
 * valves, cylinders, logic blocks, symbols, lamps and push-buttons into numbered righe_riporto
 * rows. leggi_archivi_riporto and leggi_nomi_componenti fill prices, suppliers, notes and names
 * from text lists, and griglia_riporto turns the rows into a table with a total. Every function
 * here reads or writes globals (the store arrays, lingua_corrente, conserva_lunghezze,
 * liste_riporto, cartella_dati), so the fixture resets them around each test. Number parsing and
 * writing with a comma separator, lengths kept through ricalcola_riporto, and archive saving with
 * a failing write are checked too.
 */
#include <gtest/gtest.h>

#include "model/notify.h"
#include "model/store.h"
#include "platform/paths.h"
#include "platform/text_list.h"
#include "reports/bill_archives.h"
#include "reports/bill_rows.h"
#include "sheet/globals.h"
#include "test_support.h"

namespace {

// Builds a TextList from literals in the given order, so archive and name inputs can be written
// inline; an empty list gives an empty TextList.
TextList righe(std::initializer_list<const char*> l) {
    TextList t;
    for (const char* r : l) t.add(r);
    return t;
}

// Resets the store and report rows before and after each test, so quantities counted in one test
// cannot add to the next.
class Bill : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_store();
        // English is set so expected headings and row texts can be compared as English;
        // conserva_lunghezze 0 means a rebuild does not keep stored lengths unless a test turns it
        // on.
        lingua_corrente = "Inglese";
        conserva_lunghezze = 0;
        azzera_righe_riporto();
    }
    void TearDown() override {
        reset_store();
        conserva_lunghezze = 0;
        // liste_riporto is also cleared here because carica_file_riporto fills it in the archive
        // test.
        liste_riporto = {};
    }
    // Gives -1 for a row that is not present, so a test can tell an absent row from a present row
    // with quantity 0, as rows 207 and 208 show after counting.
    static int quantita(int slot) {
        const riporto& r = righe_riporto[static_cast<size_t>(slot)];
        return r.get_presente() ? r.get_quantita() : -1;
    }
    // Fills valve slot `slot` with the name "V<slot>" and the given ways, positions, left and
    // right commands and type, and returns it.
    static valvola& valvola_(int slot, int vie, int pos, const char* sin, const char* des, const char* tipo) {
        valvola& v = valvole[static_cast<size_t>(slot)];
        v.set_nome("V" + std::to_string(slot));
        v.set_numero_vie(vie);
        v.set_numero_posizioni(pos);
        v.set_comando_sinistro(sin);
        v.set_comando_destro(des);
        v.set_tipo(tipo);
        return v;
    }
};

// Each case puts one valve in slot 1 of an empty store and expects exactly its catalogue row to
// hold 1. Types A and B can share a row (5 ways, PN and MOLLA: both 137) or split it (3 ways,
// ROTELLA: A 125, B 126). A combination the counter does not know (4 ways ROTELLA, a TIMER
// command) is counted nowhere.
TEST_F(Bill, ValvesCountIntoTheirCatalogueRows) {
    struct Case {
        int vie, pos;
        const char *sin, *des, *tipo;
        int slot; // 0: not counted
    };
    const Case cases[] = {
        {5, 2, "PN", "MOLLA", "B", 137},       {5, 2, "PN", "MOLLA", "A", 137},
        {3, 2, "PN", "MOLLA", "X", 0},         {2, 2, "LEVA", "MOLLA", "X", 103},
        {4, 2, "BOTTONE", "MOLLA", "X", 128},  {3, 2, "ROTELLA", "MOLLA", "A", 125},
        {3, 2, "ROTELLA", "MOLLA", "B", 126},  {4, 2, "ROTELLA", "MOLLA", "A", 0},
        {2, 2, "ELETTRICO", "PN", "A", 113},   {5, 2, "PN", "ELETTRICO", "A", 141},
        {3, 3, "APERTI", "LEV_LEV", "A", 212}, {3, 3, "xx", "PNE_MOL", "A", 209},
        {4, 3, "BLOCCATI", "ELE_MOL", "A", 222}, {5, 3, "APERTI", "LEV_MOL", "A", 231},
        {2, 3, "CHIUSI", "PNE_MOL", "A", 0},   {10, 2, "PULSANTE", "x", "A", 189},
        {10, 2, "FINECORSA", "x", "B", 192},   {10, 2, "TIMER", "x", "A", 0},
    };
    for (const Case& c : cases) {
        // Both resets are needed per case, because counting adds to what the rows already hold and
        // slot 1 would otherwise keep the last case's settings.
        reset_store();
        azzera_righe_riporto();
        valvola_(1, c.vie, c.pos, c.sin, c.des, c.tipo);
        conta_componenti(false, false);
        int contati = 0;
        // Sums every row up to max_righe_riporto, so a case marked 0 fails if the valve landed on
        // any row at all.
        for (int s = 0; s < max_righe_riporto; ++s) contati += righe_riporto[static_cast<size_t>(s)].get_quantita();
        if (c.slot == 0)
            EXPECT_EQ(contati, 0) << c.sin << " " << c.des << " " << c.vie;
        else
            EXPECT_EQ(quantita(c.slot), 1) << c.sin << " " << c.des << " " << c.vie;
    }
}

// Cylinders 2 and 3 are both "semplice" and give row 102 a quantity of 2, while the one "doppio"
// gives row 101 a quantity of 1. Items marked "not counted" and rows 195 to 198, 200 and 208 must
// stay absent.
TEST_F(Bill, OtherKindsAndWhatIsNotCounted) {
    auto cil = [](int slot, const char* tipo, const char* primo) {
        cilindro& c = cilindri[static_cast<size_t>(slot)];
        c.set_nome("C" + std::to_string(slot));
        c.set_tipo(tipo);
        c.set_primo_finecorsa(primo);
    };
    cil(1, "doppio", "");
    cil(2, "semplice", "");
    cil(3, "semplice", "");
    cil(4, "triplo", "bista"); // not counted
    cil(5, "triplo", "set");
    cil(6, "lampada", "red");
    logici[1].set_presente(1);
    logici[1].set_tipo("sequenziatore");
    logici[1].set_famiglia(4);
    logici[2].set_presente(1);
    logici[2].set_tipo("conta_doppio"); // not counted
    simboli[1].set_presente(1);
    simboli[1].set_tipo("filtro");
    auto lamp = [](int slot, const char* tipo) {
        lampade[static_cast<size_t>(slot)].set_presente(1);
        lampade[static_cast<size_t>(slot)].set_tipo(tipo);
        lampade[static_cast<size_t>(slot)].set_colore("rosso");
    };
    lamp(1, "plc");
    lamp(2, "cablato");        // repeats circuit lamp 6
    lamp(3, "contatore");      // a 3D-view indicator
    lamp(4, "temporizzatore"); // a 3D-view indicator
    auto button = [](int slot, const char* tipo) {
        pulsanti[static_cast<size_t>(slot)].set_presente(1);
        pulsanti[static_cast<size_t>(slot)].set_tipo(tipo);
        pulsanti[static_cast<size_t>(slot)].set_contatto("NA");
    };
    button(1, "plc");
    button(2, "cablato"); // repeats a circuit push-button
    conta_componenti(true, false);
    EXPECT_EQ(quantita(101), 1);
    EXPECT_EQ(quantita(102), 2);
    EXPECT_EQ(quantita(199), 1);
    EXPECT_EQ(quantita(202), 2);
    EXPECT_EQ(quantita(156), 4);
    EXPECT_EQ(quantita(157), 1);
    EXPECT_EQ(quantita(158), 1);
    EXPECT_EQ(quantita(169), 1);
    EXPECT_EQ(quantita(189), 1);
    EXPECT_EQ(quantita(207), 0); // the air tube row with no length yet
    // Row 208 stays absent (-1), while row 207 is present with 0.
    EXPECT_EQ(quantita(208), -1);
    for (int s : {195, 196, 197, 198, 200}) EXPECT_EQ(quantita(s), -1) << s;
}

// Each price line is "<row> <value>", and row numbers outside 101 to 299 or not plain digits (999,
// -12, 0x1, 1a3, 100) are dropped. A line with no value leaves the row unchanged, as "103  " keeps
// 1.25. "abc" leaves 102 at 0, and the later "101 3,5" replaces 2,5. Supplier and note texts are
// trimmed, so "101  ACME srl " gives "ACME srl".
TEST_F(Bill, ArchiveLinesAndCatalogue) {
    leggi_archivi_riporto(righe({"101 2,5", "102 abc", "999 7", "-12 3", "0x1 4", "1a3 5", "10", "103 1.25",
                                 "101 3,5", "299 8", "100 9", "103  ", "1", ""}),
                          righe({"101  ACME srl ", "300 Far", "102 "}), righe({"104 a note", "ab"}));
    EXPECT_DOUBLE_EQ(righe_riporto[101].get_costo_unitario(), 3.5); // a later line wins
    EXPECT_DOUBLE_EQ(righe_riporto[102].get_costo_unitario(), 0);
    EXPECT_DOUBLE_EQ(righe_riporto[103].get_costo_unitario(), 1.25);
    EXPECT_DOUBLE_EQ(righe_riporto[299].get_costo_unitario(), 8);
    EXPECT_DOUBLE_EQ(righe_riporto[100].get_costo_unitario(), 0); // outside 101-299
    EXPECT_EQ(righe_riporto[101].get_fornitore(), "ACME srl");
    EXPECT_EQ(righe_riporto[104].get_note(), "a note");

    // The name follows the row number with no separator. "101Twice" overrides the earlier 101
    // line, and the space in "102 Single" stays in the name.
    leggi_nomi_componenti(righe({"101Double-acting cylinder", "102 Single", "101Twice", "99", "05x", "1x"}));
    EXPECT_EQ(righe_riporto[101].get_componente(), "Twice");
    EXPECT_EQ(righe_riporto[102].get_componente(), " Single");
    EXPECT_EQ(righe_riporto[99].get_componente(), "");
}

// leggi_numero accepts digits with at most one comma or dot and outer spaces. It rejects signs,
// exponents, a second separator, inner spaces, and a text that is empty or only a separator. The
// rewritten text turns a dot into a comma, e.g. "12.50" gives 12.5 and "12,50".
TEST_F(Bill, NumbersUseOneSeparatorWhateverTheLocale) {
    struct Case {
        const char* testo;
        bool valido;
        double valore;
        const char* riscritto;
    };
    const Case cases[] = {
        {"12.50", true, 12.5, "12,50"}, {" 7 ", true, 7, " 7 "},  {"3,", true, 3, "3,"},
        {",5", true, 0.5, ",5"},        {",", false, 0, ""},    {"1.2,3", false, 0, ""},
        {"1. 5", false, 0, ""},         {"-3", false, 0, ""},   {"", false, 0, ""},
        {"1e5", false, 0, ""},
    };
    for (const Case& c : cases) {
        double v = 0;
        std::string r;
        EXPECT_EQ(leggi_numero(c.testo, v, &r), c.valido) << c.testo;
        // Invalid cases stop here, so their value and rewritten text are not compared.
        if (!c.valido) continue;
        EXPECT_DOUBLE_EQ(v, c.valore) << c.testo;
        EXPECT_EQ(r, c.riscritto);
    }
    struct Testo {
        double v;
        const char* t;
    };
    // testo_numero writes a comma decimal with no trailing zeros and rounds to 15 significant
    // digits (2/3 gives 0,666666666666667). It switches to E form at 1E15 and below 0,00001
    // (1E-6).
    for (const Testo& t : {Testo {7.5, "7,5"}, Testo {0, "0"}, Testo {100, "100"}, Testo {0.1, "0,1"},
                           Testo {1e15, "1E15"}, Testo {123456789012345, "123456789012345"},
                           Testo {0.000001, "1E-6"}, Testo {0.00001, "0,00001"}, Testo {2.0 / 3, "0,666666666666667"}})
        EXPECT_EQ(testo_numero(t.v), t.t);
}

// One "semplice" and three "doppio" cylinders give row 101 a quantity of 3 and row 102 a quantity
// of 1. Only row 101 has a price of 2,5, so the total is 3 × 2,5 = 7,5.
TEST_F(Bill, GridColumnsRowsAndTotal) {
    cilindri[1].set_nome("A");
    cilindri[1].set_tipo("semplice");
    for (int i = 2; i <= 4; ++i) {
        cilindri[static_cast<size_t>(i)].set_nome("B" + std::to_string(i));
        cilindri[static_cast<size_t>(i)].set_tipo("doppio");
    }
    leggi_archivi_riporto(righe({"101 2,5"}), righe({"101 ACME"}), righe({}));
    leggi_nomi_componenti(righe({"101Double", "102Single"}));
    conta_componenti(false, false);

    ColonneRiporto tutte;
    // Setting data adds the Date column, giving the seven headings below.
    tutte.data = true;
    GrigliaRiporto g = griglia_riporto(tutte);
    ASSERT_EQ(g.righe.size(), 3u);
    EXPECT_EQ(g.righe[0], (std::vector<std::string> {" Component", "Amount", "Unit Price", "Total Price", "Supplier",
                                                     "Date", "Note"}));
    EXPECT_EQ(g.righe[1], (std::vector<std::string> {"Double", "3", "2,5", "7,5", "ACME", "", ""}));
    // slot 0 marks the heading row, and the counted rows follow in row order.
    EXPECT_EQ(g.slot, (std::vector<int> {0, 101, 102}));
    EXPECT_DOUBLE_EQ(g.totale, 7.5);

    ColonneRiporto senza_quantita;
    // Without the Amount column, Unit Price becomes column 1 and row 102 keeps five cells, with a
    // total of 0 because no price was read.
    senza_quantita.quantita = false;
    lingua_corrente = "Italiano";
    g = griglia_riporto(senza_quantita);
    EXPECT_EQ(g.righe[0][1], "Costo Unitario");
    EXPECT_EQ(g.righe[2], (std::vector<std::string> {"Single", "0", "0", "", ""}));
    lingua_corrente = "Inglese";
}

// Rows 207 and 208 hold lengths set by hand. With conserva_lunghezze 1 the rebuild keeps 12 and
// 30, and with 0 row 207 returns to 0.
TEST_F(Bill, LengthsAreKeptApartAndThroughTheRebuild) {
    righe_riporto[207].set_quantita(12);
    righe_riporto[208].set_quantita(30);
    conserva_lunghezze = 1;
    ricalcola_riporto(true, true);
    EXPECT_EQ(quantita(207), 12);
    EXPECT_EQ(quantita(208), 30);
    conserva_lunghezze = 0;
    ricalcola_riporto(true, true);
    EXPECT_EQ(quantita(207), 0);
}

// Saving writes one "row value" line for each row from 101 to 299 (199 lines) with CRLF line ends,
// including rows with no supplier ("101 ").
TEST_F(Bill, ArchivesAreWrittenWholeOrKeptWhole) {
    const std::string cartella = make_temp_folder() + "/";
    const std::string vecchia = cartella_dati;
    cartella_dati = cartella;
    righe_riporto[101].set_costo_unitario(2.5);
    righe_riporto[150].set_fornitore("ACME");
    std::vector<int> mostrati;
    // set_message_sink returns the previous sink, which is put back at the end so later tests see
    // messages as before.
    const MessageSink prima = set_message_sink([&](int n) { mostrati.push_back(n); });
    ASSERT_TRUE(salva_archivi_riporto());
    const std::string costi = read_file(cartella + "unitari.txt");
    TextList letti;
    letti.set_text(costi);
    ASSERT_EQ(letti.count(), 199);
    EXPECT_EQ(letti[0], "101 2,5");
    EXPECT_EQ(letti[198], "299 0");
    EXPECT_EQ(read_file(cartella + "fornitori.txt").substr(0, 8), "101 \r\n10");

    // The suppliers' file fails (its write is lost when synced, a cause the writer cannot name): it
    // keeps its old content, the others are written, 875 is shown.
    const std::string fornitori = read_file(cartella + "fornitori.txt");
    righe_riporto[101].set_costo_unitario(9);
    righe_riporto[150].set_fornitore("Other");
    {
        // Writes to the suppliers' file fail only while `lost` lives, and the braces end it before
        // the files are read back.
        FailingWrites lost("fornitori", FailingWrites::At::sync);
        EXPECT_FALSE(salva_archivi_riporto());
    }
    EXPECT_EQ(read_file(cartella + "fornitori.txt"), fornitori);
    EXPECT_EQ(read_file(cartella + "unitari.txt").substr(0, 7), "101 9\r\n");
    EXPECT_EQ(mostrati, std::vector<int> {875});

    // Read back: the loaded archives give the values again.
    liste_riporto = {};
    carica_file_riporto();
    ricalcola_riporto(false, false);
    EXPECT_DOUBLE_EQ(righe_riporto[101].get_costo_unitario(), 9);
    EXPECT_EQ(righe_riporto[150].get_fornitore(), "ACME");
    // Restores the sink and data folder, which are globals shared with other tests.
    set_message_sink(prima);
    cartella_dati = vecchia;
}

} // namespace
