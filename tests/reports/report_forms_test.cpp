/*
 * Tests the bill-of-materials form (Report) and the PLC report form (figure) against a temporary
 * data folder that holds a catalogue and a price list. SetUp builds a small document, routes
 * message numbers into messaggi, offers one printer, sends the report printer to a PDF file and
 * accepts only the print dialog; each test then presses the forms' buttons and checks grid cells,
 * written files, message numbers or the recorded printed pages. Report and figure are created once
 * and kept between tests, so SetUp resets their switches and rebuilds the bill, and TearDown
 * restores every global the fixture changed.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "document/containers.h"
#include "model/notify.h"
#include "model/store.h"
#include "platform/forms/modal.h"
#include "platform/text_list.h"
#include "reports/bill_archives.h"
#include "reports/bill_rows.h"
#include "reports/report_forms.h"
#include "reports/report_printer.h"
#include "sheet/globals.h"
#include "sheet/status_panels.h"
#include "test_support.h"

namespace {

// A document with two double-acting cylinders, a single-acting one and a red PLC lamp; a
// catalogue that names 101, 103 and 202 (102 has no name) in a data folder of its own.
class ReportForms : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_store();
        lingua_corrente = "Inglese";
        conserva_lunghezze = 0;
        liste_riporto = {};
        vecchia_cartella = cartella_dati;
        // The trailing slash is needed because file paths below are built by plain concatenation,
        // as cartella + "unitari.txt".
        cartella = make_temp_folder() + "/";
        cartella_dati = cartella;
        // Catalogue lines are a slot number followed at once by its name, with CRLF endings; slot
        // 102 has no line, so its bill row has an empty name.
        write_file(cartella + "ing.exe", "101Double-acting cylinder\r\n103Valve 2/2 lever operated\r\n202Red lamp\r\n");
        // The price file uses a decimal comma: 101 costs 10 and 103 costs 4,5. The bill total of
        // 20 in the first test is 2 double-acting cylinders × 10.
        write_file(cartella + "unitari.txt", "101 10\r\n103 4,5\r\n");
        // Slots 1 and 2 are double-acting and slot 3 is single-acting, which gives a quantity of 2
        // on the double-acting row and 1 on row 102.
        for (int i = 1; i <= 3; ++i) {
            cilindri[static_cast<size_t>(i)].set_nome("A" + std::to_string(i));
            cilindri[static_cast<size_t>(i)].set_tipo(i == 3 ? "semplice" : "doppio");
        }
        lampade[1].set_presente(1);
        lampade[1].set_tipo("plc");
        lampade[1].set_colore("rosso");
        // set_message_sink returns the sink it replaces; TearDown puts that one back.
        sink = set_message_sink([this](int n) { messaggi.push_back(n); });
        // One installed printer keeps the print paths off their no-printer branch unless a test
        // replaces this list.
        imposta_elenco_stampanti([] { return std::vector<std::string> {"Office"}; });
        pdf = cartella + "print.pdf";
        QPrinter& p = stampante_report();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(pdf));
        // Only the form named PrintDialog1 is accepted; the recorder leaves every other modal
        // form's result alone.
        modal.on_form = [](QDialog* d) {
            if (d->objectName() == "PrintDialog1") d->setResult(QDialog::Accepted);
        };
        // The forms are created once and survive across tests, so the two length switches are
        // unchecked and FormActivate rebuilds the grid from this test's document.
        if (!Report) Report = new TReport;
        if (!figure) figure = new Tfigure;
        Report->metti_aria->setChecked(false);
        Report->metti_filo->setChecked(false);
        Report->FormActivate();
    }
    void TearDown() override {
        set_message_sink(sink);
        imposta_elenco_stampanti(nullptr);
        set_pdf_output_available(true);
        cartella_dati = vecchia_cartella;
        reset_store();
        liste_riporto = {};
        conserva_lunghezze = 0;
        lingua_corrente = "Inglese";
    }
    // A missing item and an empty cell both read as "", so checks cannot tell them apart.
    std::string cella(int r, int c) const {
        const QTableWidgetItem* i = Report->elenco_componenti->item(r, c);
        return i ? i->text().toStdString() : "";
    }
    // Whether a panel is shown is judged by where it sits, not by its visibility flag: a top edge
    // above y 427 counts as on view.
    bool pannello_visibile(QWidget* w) const { return w->y() < 427; }

    ModalRecorder modal;
    MessageSink sink;
    std::vector<int> messaggi;
    std::string cartella, vecchia_cartella, pdf;
};

// Row 0 holds the headings. Row 1 is 101 with quantity 2 and total 20, row 2 is 102 (one
// single-acting cylinder), and row 3 is 202.
TEST_F(ReportForms, TheBillShowsTheDocument) {
    EXPECT_EQ(cella(0, 0), " Component");
    EXPECT_EQ(cella(1, 0), "Double-acting cylinder");
    EXPECT_EQ(cella(1, 1), "2");
    EXPECT_EQ(cella(1, 3), "20");
    EXPECT_EQ(cella(2, 0), ""); // slot 102 has no catalogue name but is present
    EXPECT_EQ(cella(2, 1), "1");
    EXPECT_EQ(cella(3, 0), "Red lamp");
    EXPECT_EQ(Report->Edit_totalissimo->text().toStdString(), "20");
    // With _quant unchecked, column 1 shows the unit price instead of the quantity.
    Report->_quant->setChecked(false);
    EXPECT_EQ(cella(0, 1), "Unit Price");
    // FormActivate is called again because changing the language alone does not relabel the form.
    lingua_corrente = "Italiano";
    Report->FormActivate();
    EXPECT_EQ(cella(0, 0), " Componente");
    // The headings stay above the rows while they scroll.
    EXPECT_TRUE(Report->elenco_componenti->isRowHidden(0));
    EXPECT_EQ(Report->elenco_componenti->horizontalHeaderItem(0)->text().toStdString(), " Componente");
    EXPECT_EQ(Report->gestion->text().toStdString(), "Gestisci Archivi");
    // _quant is checked again because Report persists into later tests.
    Report->_quant->setChecked(true);
}

TEST_F(ReportForms, TheArchiveManagerEditsTheSlotOfTheRowShown) {
    // The archive panel has to be open before the list, the price fields and the buttons below are
    // used.
    Report->gestionClick();
    EXPECT_TRUE(pannello_visibile(Report->Box_archivi));
    // All components: 101, 103, 202 (the catalogue skips 102).
    Report->vis_comp_tutti->setChecked(true);
    ASSERT_EQ(Report->lista_comp->count(), 3);
    // Row 1 of the full list 101, 103, 202 is slot 103.
    Report->lista_comp->setCurrentRow(1);
    Report->mostra_voce_archivio();
    EXPECT_EQ(Report->slot_corrente(), 103);
    EXPECT_EQ(Report->old_costo->text().toStdString(), "4,5");
    // The stored price is trimmed and its dot becomes a comma in the field, while the row holds
    // the number 12.5.
    Report->new_costo->setText(" 12.50 ");
    Report->Button12Click();
    EXPECT_EQ(Report->new_costo->text().toStdString(), "12,50");
    EXPECT_DOUBLE_EQ(righe_riporto[103].get_costo_unitario(), 12.5);
    // Editing 103 leaves its neighbouring slot 102 at no price.
    EXPECT_DOUBLE_EQ(righe_riporto[102].get_costo_unitario(), 0);
    // Circuit only: 101, 102, 202.
    Report->vis_comp_cir->setChecked(true);
    // In the circuit list 101, 102, 202, row 2 is slot 202.
    Report->lista_comp->setCurrentRow(2);
    Report->mostra_voce_archivio();
    EXPECT_EQ(Report->slot_corrente(), 202);
    // An empty entry, two separators, letters and a lone comma are each refused with message 49
    // and nothing else.
    for (const char* bad : {"", "1,2.3", "abc", ","}) {
        messaggi.clear();
        Report->new_costo->setText(bad);
        Report->Button12Click();
        EXPECT_EQ(messaggi, std::vector<int> {49}) << bad;
    }
    // The supplier is stored trimmed of its surrounding spaces.
    Report->new_fornitore->setText("  ACME  ");
    Report->Button10Click();
    EXPECT_EQ(righe_riporto[202].get_fornitore(), "ACME");
    // Field 1 is the supplier; annulla_campo clears it on the current slot.
    Report->annulla_campo(1);
    EXPECT_EQ(righe_riporto[202].get_fornitore(), "");
    Report->new_nota->setText("red");
    Report->Button21Click();
    // Confirming writes the price and note files and closes the panel; the note then appears in
    // column 5 of the Red lamp row.
    Report->confirmClick();
    EXPECT_FALSE(pannello_visibile(Report->Box_archivi));
    EXPECT_NE(read_file(cartella + "unitari.txt").find("103 12,5\r\n"), std::string::npos);
    EXPECT_NE(read_file(cartella + "note.txt").find("202 red\r\n"), std::string::npos);
    EXPECT_EQ(cella(3, 5), "red");
}

TEST_F(ReportForms, AFailedConfirmKeepsTheFilesAndThePanel) {
    // The price file is read before editing so the test can show that the failed confirm leaves it
    // byte for byte as it was.
    const std::string prima = read_file(cartella + "unitari.txt");
    Report->gestionClick();
    Report->new_costo->setText("99");
    Report->Button12Click();
    // A full disk.
    const FileWriteFault vecchio = set_file_write_fault([](const std::string&) { return false; });
    Report->confirmClick();
    // The write fault is removed right after the confirm, so the test's later reads and TearDown
    // work on real files.
    set_file_write_fault(vecchio);
    EXPECT_EQ(messaggi, std::vector<int> {910});
    EXPECT_EQ(read_file(cartella + "unitari.txt"), prima);
    EXPECT_TRUE(pannello_visibile(Report->Box_archivi));
    // Cancelling drops the unsaved price 99, and slot 101 keeps the 10 read from the file.
    Report->cancClick();
    EXPECT_DOUBLE_EQ(righe_riporto[101].get_costo_unitario(), 10);
}

TEST_F(ReportForms, AirTubeAndWireLengthsStayApart) {
    Report->metti_aria->setChecked(true);
    Report->metti_filo->setChecked(true);
    // The air length "12,9" is stored on slot 207 as 12.
    Report->testo_aria->setText("12,9");
    Report->ok_aria->click();
    EXPECT_EQ(righe_riporto[207].get_quantita(), 12);
    // A space inside the number is refused with message 49.
    Report->testo_filo->setText("3 0");
    Report->ok_filo->click();
    EXPECT_EQ(messaggi, std::vector<int> {49});
    EXPECT_EQ(righe_riporto[207].get_quantita(), 12); // one bad length resets neither
    Report->testo_filo->setText("30");
    Report->ok_filo->click();
    EXPECT_EQ(righe_riporto[208].get_quantita(), 30);
    EXPECT_EQ(righe_riporto[207].get_quantita(), 12);
}

TEST_F(ReportForms, PrintingTheBill) {
    // The status panel's text heads the printed page, with its run of leading spaces reduced to
    // one.
    imposta_pannello_stato(0, "     File Name: press.pn2");
    Report->StampaClick();
    EXPECT_TRUE(pannello_visibile(Report->box_stampa));
    struct Case {
        const char* dim;
        const char* sin;
        const char* sop;
        int messaggio;
    };
    // Sizes 12 and 14 are refused with 464; a left margin of 51, 100 or a letter gets 564; a top
    // margin that is not a number gets 565.
    for (const Case& c : {Case {"12", "1", "10", 464}, Case {"14", "1", "10", 464}, Case {"8", "51", "10", 564},
                          Case {"8", "100", "10", 564}, Case {"8", "a", "10", 564}, Case {"10", "1", "x", 565}}) {
        messaggi.clear();
        Report->combo_dim->setCurrentText(c.dim);
        Report->mar_sin->setText(c.sin);
        Report->mar_sop->setText(c.sop);
        Report->Button18Click();
        EXPECT_EQ(messaggi, std::vector<int> {c.messaggio}) << c.dim << " " << c.sin << " " << c.sop;
    }
    // No printer, and no PDF output to stand in for one.
    imposta_elenco_stampanti([] { return std::vector<std::string> {}; });
    // With no printer and no PDF output, printing stops with 280. Before that, the empty top
    // margin is filled in as "0" and the padded left margin is accepted.
    set_pdf_output_available(false);
    messaggi.clear();
    Report->combo_dim->setCurrentText("8");
    Report->mar_sin->setText(" 1 ");
    Report->mar_sop->setText("");
    Report->Button18Click();
    EXPECT_EQ(messaggi, std::vector<int> {280});
    EXPECT_EQ(Report->mar_sop->text().toStdString(), "0");

    imposta_elenco_stampanti([] { return std::vector<std::string> {"Office"}; });
    set_pdf_output_available(true);
    messaggi.clear();
    // With a printer and PDF output back, the same settings print without a message, and the
    // output file starts with the PDF signature.
    Report->Button18Click();
    EXPECT_TRUE(messaggi.empty());
    EXPECT_EQ(read_file(pdf).rfind("%PDF", 0), 0u);
    const auto& pagine = pagine_ultima_stampa();
    ASSERT_EQ(pagine.size(), 1u);
    std::vector<std::string> testi;
    for (const TestoPagina& t : pagine[0]) testi.push_back(t.testo);
    EXPECT_EQ(testi.front(), " File Name: press.pn2"); // the status bar's text
    // The row of slot 102 has no name but is printed, and so is the row after it.
    EXPECT_NE(std::find(testi.begin(), testi.end(), "Red lamp"), testi.end());
    // Exactly two texts read "1": the quantities of rows 102 and 202; the single-acting cylinder's
    // row is printed even though it has no name.
    EXPECT_EQ(std::count(testi.begin(), testi.end(), "1"), 2); // the quantities of 102 and 202
    // The total is the second-to-last text on the page.
    EXPECT_EQ(testi[testi.size() - 2], " Total Expenditure   20");
    // The grid's empty last row takes its line: the total comes three lines below the last row.
    auto y_di = [&](const std::string& t) {
        return std::find_if(pagine[0].begin(), pagine[0].end(), [&](const TestoPagina& p) { return p.testo == t; })->y;
    };
    // Double-acting cylinder and Red lamp are two rows apart, so half their distance is one line
    // step.
    const int passo = (y_di("Red lamp") - y_di("Double-acting cylinder")) / 2;
    EXPECT_EQ(y_di(" Total Expenditure   20") - y_di("Red lamp"), 3 * passo);
    // The status text is cleared here because TearDown does not reset it.
    imposta_pannello_stato(0, "");
}

TEST_F(ReportForms, ThePlcReportItsSearchAndItsPrint) {
    // Valve slot 1 with 10 ways and I0.0 on its right command, together with the lamp H1 at Q0.4,
    // feeds both the hardware list and the search further down.
    valvola& c = valvole[1];
    c.set_nome("X");
    c.set_numero_vie(10);
    c.set_numero_posizioni(1);
    c.set_comando_sinistro("CONTATTO");
    c.set_comando_destro("I0.0");
    c.set_tipo("A");
    lampade[1].set_nome("H1");
    lampade[1].set_indirizzo("Q0.4");
    // Forty equality comparisons of family 4 each use operand i and 1; their count is checked both
    // in the ladder rows and in the printed lines.
    for (int i = 1; i <= 40; ++i) { // comparisons at the end of the ladder: empty first cells
        logico& l = logici[static_cast<size_t>(i)];
        l.set_presente(1);
        l.set_tipo("uguale");
        l.set_famiglia(4);
        l.set_primo_operando(i);
        l.set_secondo_operando(1);
    }
    apri_report_plc();
    EXPECT_TRUE(modal.shown("figure"));
    EXPECT_TRUE(figure->Radio_hard->isChecked());
    // The hardware view has three rows, with the red PLC lamp in row 1.
    EXPECT_EQ(figure->rep->rowCount(), 3);
    EXPECT_EQ(figure->rep->item(1, 2)->text().toStdString(), "Red Lamp");
    figure->Radio_ladd->setChecked(true);
    // The ladder view has 43 rows: the 40 comparisons plus three others, with the merker X in row
    // 1.
    EXPECT_EQ(figure->rep->rowCount(), 43);
    EXPECT_EQ(figure->rep->item(1, 2)->text().toStdString(), "merker X");

    // Button22Click opens the text panel; the title field Edit1 appears only once RadioButton4 is
    // chosen.
    figure->Button22Click();
    EXPECT_TRUE(figure->Panel_testo->isVisibleTo(figure));
    EXPECT_FALSE(figure->Edit1->isVisibleTo(figure));
    figure->RadioButton4->setChecked(true);
    EXPECT_TRUE(figure->Edit1->isVisibleTo(figure));
    figure->Edit1->setText("  Exercise 3  ");
    imposta_elenco_stampanti([] { return std::vector<std::string> {}; });
    set_pdf_output_available(false);
    // With no printer and no PDF output, the PLC print also ends with message 280.
    figure->Button2Click();
    EXPECT_EQ(messaggi, std::vector<int> {280});
    set_pdf_output_available(true);
    imposta_elenco_stampanti([] { return std::vector<std::string> {"Office"}; });
    figure->Button2Click();
    int righe = 0;
    for (const PaginaStampa& p : pagine_ultima_stampa())
        for (const TestoPagina& t : p) righe += t.testo.rfind("'Equal'", 0) == 0;
    EXPECT_EQ(righe, 40);
    // The trimmed title is the first text on the first page, and the 40 comparison lines start
    // with 'Equal' across all pages.
    EXPECT_EQ(pagine_ultima_stampa()[0][0].testo, "Exercise 3");

    // After mostra_controllo_plc the report group is hidden, and the search finds names typed into
    // Edit7.
    mostra_controllo_plc();
    EXPECT_FALSE(figure->gruppo_report_plc->isVisibleTo(figure));
    figure->Edit7->setText("H1");
    figure->Button23Click();
    EXPECT_EQ(figure->Panel_indirizzo->text().toStdString(), " Q0.4");
    EXPECT_EQ(figure->Panel_tipo->text().toStdString(), " lamp");
    EXPECT_FALSE(figure->Label_nessuno->isVisibleTo(figure));
    // A name that matches nothing shows Label_nessuno.
    figure->Edit7->setText("nothing");
    figure->Button23Click();
    EXPECT_TRUE(figure->Label_nessuno->isVisibleTo(figure));
}

// A report print whose PDF file cannot be written says why (a full disk, a name too long), and the
// old file stays as it was.
TEST_F(ReportForms, AReportPrintThatCannotBeWrittenSaysSoAndKeepsTheOldFile) {
    // Both print paths, the bill and the PLC report, go through the same two failures below.
    const std::function<void()> prints[] = {
        [] {
            Report->StampaClick();
            Report->combo_dim->setCurrentText("10");
            Report->Button18Click();
        },
        [] {
            apri_report_plc();
            figure->Button2Click();
        },
    };
    // A file name of over 300 characters is refused with message 911.
    const std::string too_long = cartella + std::string(300, 'n') + ".pdf";
    for (const auto& print : prints) {
        // The old file is written again before each path so its survival can be checked.
        write_file(pdf, "%PDF-old");
        messaggi.clear();
        {
            // Writes to print.pdf fail only while this object exists, standing for a full disk;
            // the scope ends it before the next case.
            FailingWrites full("print.pdf", FailingWrites::At::write);
            print();
        }
        EXPECT_EQ(messaggi, std::vector<int> {910});
        // A failed write must leave the previous PDF untouched.
        EXPECT_TRUE(read_file(pdf) == "%PDF-old") << "the old file was replaced";
        messaggi.clear();
        stampante_report().setOutputFileName(QString::fromStdString(too_long));
        print();
        // The output name is reset so that the next path starts from the fixture's file.
        stampante_report().setOutputFileName(QString::fromStdString(pdf));
        EXPECT_EQ(messaggi, std::vector<int> {911});
    }
}

// Where no printer is installed, the PDF file printer takes the bill and the PLC report: its file
// holds the pages and texts a printer would get, on A4 paper.
TEST_F(ReportForms, WithoutAPrinterTheReportsGoToAPdfFile) {
    // An empty printer list with PDF output still available sends both reports through the PDF
    // file dialog.
    imposta_elenco_stampanti([] { return std::vector<std::string> {}; });
    lampade[1].set_nome("H1");
    lampade[1].set_indirizzo("Q0.4");
    struct Case {
        const char* what;
        std::function<void()> print;
    };
    const Case cases[] = {
        {"bill",
         [] {
             Report->StampaClick();
             Report->combo_dim->setCurrentText("10");
             Report->Button18Click();
         }},
        {"PLC report",
         [] {
             apri_report_plc();
             figure->Button2Click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The name has no suffix; the printed file is read back as file + ".pdf".
        const std::string file = cartella + c.what; // the suffix is added
        messaggi.clear();
        modal.clear();
        // choose_pdf_file answers the file dialog with this path, so the print dialog is never
        // used.
        modal.on_form = [&](QDialog* d) { choose_pdf_file(d, file); };
        c.print();
        EXPECT_TRUE(messaggi.empty());
        EXPECT_TRUE(modal.shown("PdfFileDialog"));
        EXPECT_FALSE(modal.shown("PrintDialog1"));
        const std::string text = pdf_text(file + ".pdf");
        const auto& pagine = pagine_ultima_stampa();
        ASSERT_FALSE(pagine.empty());
        // The text taken from the PDF has one form feed per recorded page.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), static_cast<long>(pagine.size()));
        // Whitespace is collapsed on both sides so that line breaks made while extracting the text
        // do not affect the match.
        const QString found = QString::fromStdString(text).simplified();
        for (const PaginaStampa& p : pagine)
            for (const TestoPagina& t : p)
                EXPECT_TRUE(found.contains(QString::fromStdString(t.testo).simplified())) << t.testo;
        // The page size reported for the file must be A4.
        EXPECT_NE(pdf_info(file + ".pdf").find("(A4)"), std::string::npos);
    }
}

} // namespace
