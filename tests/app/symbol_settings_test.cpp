// The symbol set and labelling commands, and the settings files their writers keep.
#include <QAction>

#include "sheet/globals.h"
#include "app/main_window.h"
#include "app/settings_files.h"
#include "app/symbol_settings.h"
#include "docframe_fixture.h"
#include "document/open.h"
#include "document/save.h"
#include "document/undo.h"
#include "model/store.h"
#include "platform/colours.h"
#include "platform/paths.h"
#include "test_support.h"

namespace {

// Each test starts from a document of three actuators, two contacts, three poles and one PLC
// program; which of them keep their orientation under a set change follows from how these slots
// differ.
class SymbolSettingsTest : public DocframeTest {
  protected:
    void SetUp() override {
        DocframeTest::SetUp();
        // A relay coil, a PLC output coil, a solenoid, a contact, a PLC contact, a pole, an air source,
        // a pole of a PLC block.
        auto attuatore = [](int s, const char* tipo, const char* bobina) {
            cilindri[s].set_nome("K" + std::to_string(s));
            cilindri[s].set_tipo(tipo);
            cilindri[s].set_nome_sensore_1(bobina);
            cilindri[s].set_orientamento("sinistra");
        };
        // Slot 2 differs from slot 1 only by its non-empty third argument, and the USA test
        // expects it to keep "sinistra" while slot 1 turns.
        attuatore(1, "triplo", "");
        attuatore(2, "triplo", "1");
        attuatore(3, "quadro", "");
        auto contatto = [](int s, int posizioni) {
            valvole[s].set_nome("S" + std::to_string(s));
            valvole[s].set_numero_vie(10);
            valvole[s].set_numero_posizioni(posizioni);
            valvole[s].set_orientamento("sinistra");
        };
        // Slot 1 has two positions and slot 2 one; only slot 1 is turned by the set commands.
        contatto(1, 2);
        contatto(2, 1);
        auto polo = [](int s, const char* polarita) {
            sorgenti[s].set_presente(1);
            sorgenti[s].set_polarita(polarita);
            sorgenti[s].set_orientamento("ori_nor");
        };
        polo(1, "piu");
        polo(2, "aria");
        polo(3, "meno");
        // Program 1 names pole 3 as its minus pole, which is why the set commands leave pole 3 at
        // "ori_nor" although pole 1, a plus pole, turns.
        programmi[1].set_presente(1);
        programmi[1].set_indice_polo_meno(3);
    }
    // Looks the menu item up by name and reports its check mark.
    static bool marked(const char* item) { return Form1->item(item)->isChecked(); }
};

TEST_F(SymbolSettingsTest, USAAndBackToTheEuropeanSet) {
    // Starting from "iec" shows that choosing USA unchecks both European labelling items, not only
    // one left unmarked.
    etichettatura_contatti = "iec";
    Form1->USAClick();
    EXPECT_EQ(regione, "USA");
    EXPECT_TRUE(marked("USA"));
    EXPECT_FALSE(marked("Europe"));
    EXPECT_FALSE(marked("letterale"));
    EXPECT_FALSE(marked("iec"));
    EXPECT_EQ(Form1->status(4), "      Electric Symbols:  US");
    EXPECT_EQ(cilindri[1].get_orientamento(), "destra");
    EXPECT_EQ(cilindri[2].get_orientamento(), "sinistra"); // a PLC output coil keeps its own
    EXPECT_EQ(cilindri[3].get_orientamento(), "destra");
    EXPECT_EQ(valvole[1].get_orientamento(), "destra");
    EXPECT_EQ(valvole[2].get_orientamento(), "sinistra"); // a PLC contact keeps its own
    EXPECT_EQ(sorgenti[1].get_orientamento(), "sotto");
    EXPECT_EQ(sorgenti[2].get_orientamento(), "ori_nor"); // an air source keeps its own
    EXPECT_EQ(sorgenti[3].get_orientamento(), "ori_nor"); // so does a block's pole: the block draws it
    // The choice is stored at once with a CRLF ending, and the turn of the elements leaves one
    // undo snapshot pending.
    EXPECT_EQ(read_file(cartella_dati + "rrr.exe"), "USA\r\n");
    EXPECT_EQ(undo_pending, 1);

    // Choosing a labelling brings the European set back by itself: coils and contacts turn to
    // "sotto" and the plus pole to "destra", while the block's pole stays untouched.
    Form1->letteraleClick();
    EXPECT_EQ(regione, "Europa");
    EXPECT_TRUE(marked("letterale"));
    EXPECT_TRUE(marked("Europe"));
    EXPECT_FALSE(marked("USA"));
    EXPECT_EQ(glifo_solenoide, "letterale");
    EXPECT_EQ(Form1->status(4), "      Electric Symbols:  Europe - Literal mode ");
    EXPECT_EQ(cilindri[1].get_orientamento(), "sotto");
    EXPECT_EQ(valvole[1].get_orientamento(), "sotto");
    EXPECT_EQ(sorgenti[1].get_orientamento(), "destra");
    EXPECT_EQ(sorgenti[3].get_orientamento(), "ori_nor");

    Form1->iecClick();
    EXPECT_EQ(glifo_solenoide, "iec");
    // The panel text is built from the language when the panel is updated, so it is updated again
    // after the switch to Italian.
    lingua_corrente = "Italiano";
    aggiorna_simboli_elettrici("Europa");
    EXPECT_EQ(Form1->status(4), "      Simboli Elettrici:  Europa - modo IEC");
}

// The two readers of an empty labelling disagree: the menu marks treat it as literal, the status
// panel as IEC.
TEST_F(SymbolSettingsTest, EmptyLabellingIsMarkedLiteralWhileThePanelReadsIEC) {
    etichettatura_contatti.clear();
    aggiorna_simboli_elettrici("Europa");
    aggiorna_segni_menu();
    EXPECT_TRUE(marked("letterale"));
    EXPECT_EQ(Form1->status(4), "      Electric Symbols:  Europe - IEC mode ");
}

TEST_F(SymbolSettingsTest, OptionCommandsMarkTheirItemsAndOnlySomeTakeASnapshot) {
    struct Case {
        void (TForm1::*command)();
        const char* item;
        bool snapshot;
    } cases[] = {
        {&TForm1::label_siClick, "label_si", false}, {&TForm1::label_noClick, "label_no", false},
        {&TForm1::isoClick, "iso", false},           {&TForm1::convenzionaleClick, "convenzionale", false},
        {&TForm1::con_isoClick, "con_iso", false},   {&TForm1::con_letClick, "con_let", false},
        {&TForm1::NessunoClick, "Nessuno", false},   {&TForm1::iecmorClick, "iecmor", true},
        {&TForm1::nomorClick, "nomor", true},
    };
    for (const Case& c : cases) {
        // Clearing first makes undo_pending count only the snapshot of the command under test; of
        // the nine, only the two terminal-numbering commands take one.
        clear_snapshots();
        (Form1->*c.command)();
        EXPECT_TRUE(marked(c.item)) << c.item;
        EXPECT_EQ(undo_pending, c.snapshot ? 1 : 0) << c.item;
    }
    // These are the values of the last command run in each group of the table, "Nessuno" for the
    // gate norm and "nomor" for terminal numbering.
    EXPECT_EQ(norma_porte, "");
    EXPECT_EQ(numerazione_morsetti, "no");
}

// The caption reads "New" while no grid is set and "Edit" once one is, in the language in force
// when the marks are refreshed.
TEST_F(SymbolSettingsTest, ReferenceGridCaptionFollowsTheGridAndTheLanguage) {
    griglia_riferimento.clear();
    aggiorna_segni_menu();
    EXPECT_EQ(Form1->item("grid_rif")->text().toStdString(), "New Reference Grid");
    griglia_riferimento = "si";
    aggiorna_segni_menu();
    EXPECT_EQ(Form1->item("grid_rif")->text().toStdString(), "Edit Reference Grid");
    lingua_corrente = "Italiano";
    aggiorna_segni_menu();
    EXPECT_EQ(Form1->item("grid_rif")->text().toStdString(), "Modifica Griglia di Riferimento");
}

// A document that names no symbol set (or a set of neither name) opens in the set in force, its
// coils and contacts turned as that set has them, as under a document naming it: saved, it opens
// again as it was. So by every loader, the stored set left as it was. A document naming its set
// opens in it and stores it.
TEST_F(SymbolSettingsTest, ADocumentNamingNoSymbolSetTakesTheOneInForce) {
    // Both elements are stored "sinistra", so their orientation after loading shows which set the
    // loader applied.
    const std::string elementi = "cilindri\r\n1,K1,10,20,triplo,dentro,sinistra,,K1,0\r\n"
                                 "valvole\r\n1,S1,30,20,A,NO,sinistra,CONTATTO,NIENTE,10,2\r\n";
    const std::string cartella = make_temp_folder();
    // Each loader is tried on each format: the command-line path picks its reader from the
    // extension, while Open calls the reader of that format.
    struct Caricatore {
        const char* nome;
        const char* formato;
        bool (*carica)(const std::string&);
    };
    const Caricatore caricatori[] = {
        {"the command line", "pn2", [](const std::string& f) { return carica_da_percorso(f); }},
        {"the command line", "pn0", [](const std::string& f) { return carica_da_percorso(f); }},
        {"the command line", "pn8", [](const std::string& f) { return carica_da_percorso(f); }},
        {"Open", "pn2", [](const std::string& f) { return carica_pn2(0, f); }},
        {"Open", "pn0", [](const std::string& f) { return carica_pn0(0, f); }},
        {"Open", "pn8", [](const std::string& f) { return carica_pn8(0, f); }},
    };
    struct Coda {
        const char* nome;
        const char* righe;
        const char* insieme; // the set it names, null for none
    };
    // "Europa(" names neither set, so it must fall back to the set in force just as a document
    // with no set line does.
    const Coda code[] = {
        {"no set", "", nullptr},
        {"a garbled set", "regione\r\nEuropa(,\r\n", nullptr},
        {"the European set", "regione\r\nEuropa,,\r\n", "Europa"},
        {"the US set", "regione\r\nUSA,,\r\n", "USA"},
    };
    const std::string rrr = cartella_dati + "rrr.exe";
    // Two sets in force, four tails and six loaders give 48 cases.
    for (const char* in_vigore : {"Europa", "USA"})
        for (const Coda& coda : code)
            for (const Caricatore& c : caricatori) {
                SCOPED_TRACE(std::string(in_vigore) + " in force, " + c.nome + ", " + c.formato + ", " +
                             coda.nome);
                applica_regione(in_vigore);
                // Stored as a hand might have written it: any write of the set would end it in CRLF.
                write_file(rrr, std::string(in_vigore) + "\n");
                mark_document_saved();
                const std::string percorso = join_path(cartella, std::string("doc.") + c.formato);
                write_file(percorso, elementi + coda.righe);
                ASSERT_TRUE(c.carica(percorso));
                const std::string atteso = coda.insieme ? coda.insieme : in_vigore;
                EXPECT_EQ(regione, atteso);
                EXPECT_TRUE(Form1->status(4).starts_with(
                    atteso == "Europa" ? "      Electric Symbols:  Europe" : "      Electric Symbols:  US"))
                    << Form1->status(4);
                // The European set turns coil and contact down, the US set to the right, matching
                // the USA test above.
                const std::string verso = atteso == "Europa" ? "sotto" : "destra";
                EXPECT_EQ(cilindri[1].get_orientamento(), verso);
                EXPECT_EQ(valvole[1].get_orientamento(), verso);
                EXPECT_EQ(read_file(rrr), coda.insieme ? atteso + "\r\n" : atteso + "\n");
            }
}

// Each writer is followed by its reader, so a file the program writes on closing is read back
// unchanged on the next start.
TEST_F(SymbolSettingsTest, SettingsFilesAreWrittenAsTheirReadersTakeThem) {
    scrivi_forma_sorgente("triangolo");
    EXPECT_EQ(read_file(cartella_dati + "sss.exe"), "triangolo\r\n");
    forma_sorgente_predefinita.clear();
    leggi_forma_sorgente();
    EXPECT_EQ(forma_sorgente_predefinita, "triangolo");

    scrivi_sfondo_3d("blu");
    leggi_sfondo_3d();
    // The name "blu" gives a pure blue background and a light blue contrast colour.
    EXPECT_EQ(colore_sfondo_3d, QColor(0, 0, 0xFF));
    EXPECT_EQ(colore_contrasto_3d, QColor(0xA6, 0xCA, 0xF0));

    // The six colour names are written comma-separated on one CRLF line.
    scrivi_colori({"clWhite", "clRed", "clNavy", "clGreen", "clAqua", "clMaroon"});
    EXPECT_EQ(read_file(cartella_dati + "ppp.exe"), "clWhite,clRed,clNavy,clGreen,clAqua,clMaroon\r\n");
    leggi_colori();
    // The sixth name of the line becomes the discharge colour.
    EXPECT_EQ(colore_scarica, colour_from_name("clMaroon"));

    std::array<std::string, 4> testo;
    // The reader returns false while the file is missing and true once it has been written.
    EXPECT_FALSE(leggi_testo_predefinito(testo)); // no file yet
    scrivi_testo_predefinito({"Arial", "12", "Blue", "Bold"});
    EXPECT_TRUE(leggi_testo_predefinito(testo));
    EXPECT_EQ(testo, (std::array<std::string, 4>{"Arial", "12", "Blue", "Bold"}));

    // The options file reads back what the closing wrote.
    etichette_riquadrate = "no";
    simbolo_cilindro_iso = 0;
    norma_porte.clear();
    etichettatura_contatti = "letterale";
    numerazione_morsetti = "iec";
    griglia_riferimento = "no";
    colonne_griglia_riferimento = 5;
    righe_griglia_riferimento = 4;
    scrivi_opzioni();
    // The fields go in this order: boxed labels, ISO cylinder symbol, gate norm, contact
    // labelling, terminal numbering, grid, columns, rows; the empty gate norm leaves an empty
    // field between two commas.
    EXPECT_EQ(read_file(cartella_dati + "cof.exe"), "no,0,,letterale,iec,no,5,4\r\n");
    // Clearing before the read makes "iec" come from the file rather than from memory.
    numerazione_morsetti.clear();
    leggi_opzioni();
    EXPECT_EQ(numerazione_morsetti, "iec");
    // An empty field is read back as an empty string, not dropped or shifted.
    EXPECT_EQ(norma_porte, "");
}

} // namespace
