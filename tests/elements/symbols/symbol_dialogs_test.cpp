// The symbol library, the symbol edit dialog and the coil-contact page: controls filled, OK
// pressed, records, undo steps and messages checked.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <cstdlib>
#include <functional>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"
#include "document/load_services.h"
#include "document/undo.h"
#include "editor/symbol_placement.h"
#include "sheet/placement.h"
#include "elements/symbols/contact_references_form.h"
#include "elements/symbols/symbol_edit_form.h"
#include "elements/symbols/symbol_library_form.h"
#include "model/message_recorder.h"
#include "editor/selection_box.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "platform/forms/modal.h"
#include "test_support.h"

namespace {

// Gives every test an empty store, zoom level 3 with no scroll, English captions and no symbol
// waiting. It installs its own library, edit dialog and contact page as the global forms the code
// under test reaches, and TearDown unhooks them.
class SymbolDialogs : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_store();
        livello_zoom = 3;
        // The zoom measures are recomputed from the level just set, since placement turns window
        // coordinates into sheet cells through them.
        aggiorna_misure_zoom();
        scostamento_x = scostamento_y = 0;
        lingua_corrente = "Inglese";
        simbolo_in_attesa = simbolo_trascinato = 0;
        piazzamento_in_attesa = 0;
        undo_pending = 0;
        simboli_form = &libreria;
        edit_sim_pne = &modifica;
        argo = &pagina;
    }
    void TearDown() override {
        // One test installs a frame display, so it is removed here for the tests that follow.
        imposta_mostra_riquadro(nullptr);
        simboli_form = nullptr;
        edit_sim_pne = nullptr;
        argo = nullptr;
        lingua_corrente = "Inglese";
        piazzamento_in_attesa = 0;
    }
    QRadioButton* radio(Form& f, const char* nome) { return f.findChild<QRadioButton*>(nome); }
    QString figura(Form& f, const char* immagine) {
        return f.findChild<QLabel*>(immagine)->property("figura").toString();
    }
    // Fills a slot as a present "PN" symbol at the given cell. It returns the slot so a caller can
    // go on setting fields.
    simbolo& metti(int slot, const std::string& tipo, const std::string& ori, int x = 5, int y = 5) {
        simbolo& s = simboli[static_cast<size_t>(slot)];
        s.set_presente(1);
        s.set_famiglia("PN");
        s.set_tipo(tipo);
        s.set_orientamento(ori);
        s.set_x(x);
        s.set_y(y);
        return s;
    }

    Tsimboli libreria;
    Tedit_sim_pne modifica;
    Targo pagina;
};

TEST_F(SymbolDialogs, LibraryOpensOnTheCheckValveTurnedRight) {
    libreria.FormActivate();
    EXPECT_EQ(comando_corrente, "nuovo_simbolo_PN");
    EXPECT_TRUE(radio(libreria, "no_rit")->isChecked());
    EXPECT_TRUE(radio(libreria, "T_des")->isChecked());
    // The chosen category's box sits at y 160, and the others are parked at 1000.
    EXPECT_EQ(libreria.findChild<QGroupBox*>("box_reg_flu")->y(), 160);
    EXPECT_EQ(libreria.findChild<QGroupBox*>("box_access")->y(), 1000);
    EXPECT_EQ(figura(libreria, "figura_flussi"), "non_ritorno");
    EXPECT_EQ(figura(libreria, "fig_press"), "valv_sic_des");
    // A non-null pixmap shows that the preview picture was actually drawn.
    EXPECT_FALSE(libreria.findChild<QLabel*>("figura_flussi")->pixmap().isNull());
    // After the accessories were used, the next opening is back on the flow controls.
    radio(libreria, "bot_accessori")->setChecked(true);
    radio(libreria, "raff")->setChecked(true);
    radio(libreria, "F_su")->setChecked(true);
    EXPECT_EQ(libreria.findChild<QGroupBox*>("box_access")->y(), 160);
    EXPECT_EQ(figura(libreria, "fig_accessori"), "raff_vert");
    libreria.FormActivate();
    EXPECT_TRUE(radio(libreria, "bot_reg_flu")->isChecked());
    EXPECT_EQ(libreria.findChild<QGroupBox*>("box_access")->y(), 1000);
    EXPECT_TRUE(radio(libreria, "lubri")->isChecked());
    EXPECT_TRUE(radio(libreria, "F_su")->isChecked()); // the other orientations are kept
    // Sequence valves cannot be chosen.
    EXPECT_FALSE(radio(libreria, "valv_seq_1")->isVisibleTo(&libreria));
    lingua_corrente = "Italiano";
    libreria.FormActivate();
    EXPECT_EQ(radio(libreria, "condensa_aut")->text(), "Separatore di condensa automatico");
    EXPECT_EQ(libreria.windowTitle(), "Simboli Grafici Pneumatici");
}

TEST_F(SymbolDialogs, LibraryOkMakesTheChosenKindInTheFirstFreeSlot) {
    struct Caso {
        const char* categoria;
        const char* tipo_radio;
        const char* ori_radio;
        const char* tipo;
        const char* ori;
        const char* anteprima;
        const char* figura;
    };
    // Radio names and stored kinds do not always match. For example, "stroz_uni" stores
    // "stro_uni_no" and "FRML" stores "frml".
    const Caso casi[] = {
        {"bot_compress", "motor", "C_sin", "motor", "sin", "figura_compress", "motor_des"},
        {"bot_compress", "motor", "C_giu", "motor", "giu", "figura_compress", "motor_sop"},
        {"bot_reg_pre", "valv_sic", "S_giu", "valv_sic", "giu", "fig_press", "valv_sic_sot"},
        {"bot_accessori", "FRML", "F_des", "frml", "des", "fig_accessori", "FRML"},
        {"bot_reg_flu", "stroz_uni", "T_su", "stro_uni_no", "su", "figura_flussi", "stroz_uni_sop"},
    };
    // Slot 1 is taken, so the first free slot is 2. Slot 2 is freed again at the start of each
    // case.
    metti(1, "serbat", "des");
    for (const Caso& c : casi) {
        simboli[2].set_presente(0);
        libreria.FormActivate();
        radio(libreria, c.categoria)->setChecked(true);
        radio(libreria, c.tipo_radio)->setChecked(true);
        radio(libreria, c.ori_radio)->setChecked(true);
        EXPECT_EQ(figura(libreria, c.anteprima), c.figura) << c.tipo_radio;
        piazzamento_in_attesa = 0;
        // Button1Click is OK. The new symbol waits at x -100, selected, until a click places it.
        libreria.Button1Click();
        const simbolo& s = simboli[2];
        EXPECT_EQ(s.get_presente(), 1);
        EXPECT_EQ(s.get_famiglia(), "PN");
        EXPECT_EQ(s.get_tipo(), c.tipo);
        EXPECT_EQ(s.get_orientamento(), c.ori);
        EXPECT_EQ(s.get_x(), -100);
        EXPECT_EQ(s.get_selezionato(), 1);
        EXPECT_EQ(simbolo_in_attesa, 1);
        EXPECT_EQ(indice_simbolo_in_attesa, 2);
    }
}

TEST_F(SymbolDialogs, LibraryRefusesAFullArrayAndReusesAFreedSlot) {
    for (int i = 1; i < max_simboli; ++i)
        metti(i, "lubri", "des");
    MessageRecorder messaggi;
    libreria.FormActivate();
    libreria.Button1Click();
    // A full array gives message 528 and leaves nothing waiting and no undo step.
    EXPECT_EQ(messaggi.numbers, std::vector<int>{528});
    EXPECT_EQ(simbolo_in_attesa, 0);
    EXPECT_EQ(undo_pending, 0);
    // Freeing slot 40 makes it the first free slot. The library's default kind is then written
    // there as "non_rit".
    simboli[40].set_presente(0);
    libreria.Button1Click();
    EXPECT_EQ(simboli[40].get_tipo(), "non_rit");
    EXPECT_EQ(indice_simbolo_in_attesa, 40);
}

TEST_F(SymbolDialogs, TheWaitingSymbolIsPlacedByTheClickAndUndoneInOneStep) {
    // The frame sized round the waiting symbol, as the window lays it: the pointer hangs it by the
    // middle of its top edge.
    imposta_mostra_riquadro(calcola_e_mostra_riquadro);
    // Slot 1 is selected beforehand, to show that OK leaves only the new symbol selected.
    metti(1, "serbat", "des", 7, 8).set_selezionato(1);
    for (const char* ori : {"T_des", "T_su"}) {
        simboli[2].set_presente(0);
        libreria.FormActivate();
        radio(libreria, ori)->setChecked(true);
        libreria.Button1Click();
        EXPECT_EQ(simboli[1].get_selezionato(), 0); // the new symbol is selected alone
        EXPECT_EQ(undo_pending, 1);
        scostamento_x = 16;
        riquadro_selezione_x = 83; // frame corner at (80, 40) on a sheet scrolled 2 steps
        riquadro_selezione_y = 45;
        click_where_the_frame_hangs();
        const bool verticale = std::string(ori) == "T_su";
        // The same frame gives cell 12 for the horizontal check valve and 13 for the vertical one,
        // because the pointer holds each by the middle of its own top edge.
        EXPECT_EQ(simboli[2].get_x(), verticale ? 13 : 12) << ori;
        EXPECT_EQ(simboli[2].get_y(), 5);
        EXPECT_EQ(simboli[2].get_selezionato(), 1); // put down as it waited, selected
        EXPECT_EQ(simbolo_in_attesa, 0);
        EXPECT_EQ(simbolo_trascinato, 0);
        EXPECT_EQ(piazzamento_in_attesa, 0);
        scostamento_x = 0;
    }
    // Undo takes the last new symbol away and leaves the earlier one.
    ripristina_undo();
    EXPECT_EQ(simboli[1].get_presente(), 1);
    EXPECT_EQ(simboli[1].get_tipo(), "serbat");
    int presenti = 0;
    // Counts the present slots, to show that one undo took away exactly one symbol.
    for (const simbolo& s : simboli)
        presenti += s.get_presente();
    EXPECT_EQ(presenti, 1);
}

TEST_F(SymbolDialogs, LibraryCancelChangesNothing) {
    libreria.FormActivate();
    libreria.cancelClick();
    EXPECT_EQ(simboli[1].get_presente(), 0);
    EXPECT_EQ(undo_pending, 0);
    // Cancel leaves the command that FormActivate set.
    EXPECT_EQ(comando_corrente, "nuovo_simbolo_PN");
}

// A dialog that hands a new symbol or block to the sheet, or is closed, gives the keyboard back to
// the main window; one that refuses its OK keeps it.
TEST_F(SymbolDialogs, TheMainWindowGetsTheFocusBackWhenTheDialogEnds) {
    struct Caso {
        const char* nome;
        std::function<void()> agisci;
        int fuoco;
    };
    // Fills every slot, so the library's OK is refused.
    const auto pieno = [this] {
        for (int i = 1; i < max_simboli; ++i)
            metti(i, "lubri", "des");
    };
    const auto blocco = [this] { // a block in slot 1, in the contact page's edit
        metti(1, "crox", "");
        pagina.blocco_in_modifica = 1;
    };
    const Caso casi[] = {
        {"library OK", [this] { libreria.Button1Click(); }, 1},
        {"library Cancel", [this] { libreria.cancelClick(); }, 1},
        {"library close box", [this] { libreria.close(); }, 1},
        {"library OK on a full array", [&] { pieno(), libreria.Button1Click(); }, 0},
        {"contact page OK", [this] { pagina.Button2Click(); }, 1},
        {"contact page OK with a comma",
         [this] {
             pagina.na1->setText("K,1");
             pagina.Button2Click();
         },
         0},
        {"contact page edit OK", [&] { blocco(), pagina.Button3Click(); }, 1},
        {"contact page edit OK with a comma",
         [&] {
             blocco();
             pagina.na1->setText("K,1");
             pagina.Button3Click();
         },
         0},
        {"contact page removal",
         [&] {
             blocco();
             pagina.CheckBox2->setChecked(true);
             pagina.Button3Click();
             pagina.CheckBox2->setChecked(false);
         },
         1},
    };
    // Each case starts from an empty store with nothing waiting. na1 is cleared so that an earlier
    // case's "K,1" does not carry over.
    for (const Caso& c : casi) {
        reset_store();
        piazzamento_in_attesa = 0;
        simbolo_in_attesa = 0;
        pagina.na1->clear();
        int fuoco = 0;
        // Counts the calls that hand the keyboard back to the sheet. Refused OKs must leave the
        // count at 0.
        document_services().focus_sheet = [&fuoco] { ++fuoco; };
        MessageRecorder messaggi;
        // The library is activated in every case, including the contact page cases.
        libreria.FormActivate();
        c.agisci();
        EXPECT_EQ(fuoco, c.fuoco) << c.nome;
    }
    // Puts back the document services whose focus hook was replaced.
    reset_document_services();
}

TEST_F(SymbolDialogs, EditDialogShowsTheSymbolAsItIs) {
    lingua_corrente = "Italiano";
    metti(3, "con_aut", "sin");
    apri_modifica_simbolo(3);
    EXPECT_EQ(modifica.old_name->text(), "Separatore di condensa automatico");
    EXPECT_EQ(modifica.old_figura->property("figura").toString(), "condensa_aut_sin");
    // The preview panel is 64 wide for an accessory. For the motor it is 124 wide at (456, 16).
    EXPECT_EQ(modifica.Panel5->width(), 64);
    EXPECT_TRUE(radio(modifica, "F_sin")->isChecked());
    EXPECT_EQ(modifica.findChild<QGroupBox*>("box_access")->y(), 88);
    lingua_corrente = "Inglese";
    metti(4, "motor", "giu");
    apri_modifica_simbolo(4);
    EXPECT_EQ(modifica.old_name->text(), "Electric Motor");
    EXPECT_EQ(modifica.old_figura->property("figura").toString(), "motor_sop");
    EXPECT_EQ(modifica.Panel5->geometry(), QRect(456, 16, 124, 64));
    EXPECT_EQ(modifica.findChild<QGroupBox*>("box_access")->y(), 1000);
    EXPECT_EQ(modifica.findChild<QGroupBox*>("box_comp")->y(), 88);
    // A sequence valve has its hidden radio checked; OK keeps the kind.
    metti(5, "valv_seq_2", "su");
    apri_modifica_simbolo(5);
    EXPECT_TRUE(radio(modifica, "valv_seq_2")->isChecked());
    modifica.Button1Click();
    EXPECT_EQ(simboli[5].get_tipo(), "valv_seq_2");
    EXPECT_EQ(simboli[5].get_orientamento(), "su");
}

TEST_F(SymbolDialogs, EditOkChangesOrRemovesWithOneUndoStepAndCancelWritesNothing) {
    metti(2, "filtro", "des").set_selezionato(1);
    metti(3, "non_rit", "su", 9, 9).set_selezionato(1);
    apri_modifica_simbolo(3);
    // Cancel writes nothing and opens no undo step.
    modifica.cancelClick();
    EXPECT_EQ(undo_pending, 0);
    EXPECT_EQ(simboli[3].get_tipo(), "non_rit");

    // Another category: its first kind is checked; OK writes that box's kind and orientation.
    apri_modifica_simbolo(3);
    // Switching category checks that category's first kind. Another kind is chosen before OK.
    radio(modifica, "bot_compress")->setChecked(true);
    EXPECT_TRUE(radio(modifica, "compressor")->isChecked());
    radio(modifica, "pressost")->setChecked(true);
    radio(modifica, "C_giu")->setChecked(true);
    modifica.Button1Click();
    EXPECT_EQ(simboli[3].get_tipo(), "pressost");
    EXPECT_EQ(simboli[3].get_orientamento(), "giu");
    EXPECT_EQ(simboli[3].get_x(), 9);
    // The edit clears the other symbol's selection.
    EXPECT_EQ(simboli[2].get_selezionato(), 0);
    // One undo brings back the kind and orientation together.
    ripristina_undo();
    EXPECT_EQ(simboli[3].get_tipo(), "non_rit");
    EXPECT_EQ(simboli[3].get_orientamento(), "su");

    // Uninstall, whatever the radios show; the next opening has the box unticked.
    apri_modifica_simbolo(3);
    modifica.elimina->setChecked(true);
    modifica.Button1Click();
    EXPECT_EQ(simboli[3].get_presente(), 0);
    // Reopening on another symbol shows elimina unticked again.
    apri_modifica_simbolo(2);
    EXPECT_FALSE(modifica.elimina->isChecked());
    modifica.cancelClick();
    // The deletion is a single undo step that brings the symbol back as it was.
    ripristina_undo();
    EXPECT_EQ(simboli[3].get_presente(), 1);
    EXPECT_EQ(simboli[3].get_tipo(), "non_rit");
}

TEST_F(SymbolDialogs, ContactPageMakesBlocksOfTrimmedNames) {
    ModalRecorder modal;
    MessageRecorder messaggi;
    modal.on_form = [&](QDialog*) {
        pagina.na1->setText("  K1 ");
        pagina.na3->setText("K3");
        pagina.nc2->setText("   ");
        pagina.nc4->setText("K,4");
        pagina.Button2Click();
    };
    apri_incroci_nuovi();
    // "K,4" is refused with message 41, and no block is made.
    EXPECT_EQ(messaggi.numbers, std::vector<int>{41});
    EXPECT_EQ(simboli[1].get_presente(), 0);
    EXPECT_EQ(undo_pending, 0);
    EXPECT_EQ(pagina.nc4->text(), "K,4"); // what the user typed stays

    modal.on_form = [&](QDialog*) {
        EXPECT_TRUE(pagina.na1->text().isEmpty()); // a new block starts empty
        EXPECT_TRUE(pagina.Button2->isVisibleTo(&pagina));
        EXPECT_FALSE(pagina.CheckBox2->isVisibleTo(&pagina));
        pagina.na1->setText("  K1 ");
        pagina.na3->setText("K3");
        pagina.nc2->setText("   ");
        pagina.Button2Click();
    };
    apri_incroci_nuovi();
    const simbolo& s = simboli[1];
    EXPECT_EQ(s.get_tipo(), "crox");
    EXPECT_EQ(s.get_famiglia(), "PN");
    EXPECT_EQ(s.get_contatto_na_1(), "K1");
    EXPECT_EQ(s.get_contatto_na_3(), "K3");
    // A name of spaces only is stored empty.
    EXPECT_EQ(s.get_contatto_nc_2(), "");
    EXPECT_EQ(s.get_x(), -100);
    EXPECT_EQ(simbolo_in_attesa, 1);
    EXPECT_EQ(undo_pending, 1);
    EXPECT_EQ(pagina.windowTitle(), "Coil-Contacts Addresses");

    // With every slot filled, a new block is refused with message 528.
    for (int i = 2; i < max_simboli; ++i)
        metti(i, "crox", "");
    messaggi.numbers.clear();
    apri_incroci_nuovi();
    EXPECT_EQ(messaggi.numbers, std::vector<int>{528});
}

// A block's editor is its contact page, whichever way it is asked for (right click or Modify).
TEST_F(SymbolDialogs, ContactPageEditsAndRemovesABlockInOneUndoStep) {
    lingua_corrente = "Italiano";
    simbolo& s = metti(4, "crox", "");
    s.set_contatto_na_3("A3");
    s.set_contatto_nc_1("C1");
    ModalRecorder modal;
    MessageRecorder messaggi;
    modal.on_form = [&](QDialog*) {
        EXPECT_EQ(pagina.old_na3->text(), "A3");
        EXPECT_EQ(pagina.na3->text(), "A3");
        // Old and new entries under their N.O. and N.C. headings, side by side.
        EXPECT_EQ(pagina.old_na3->parentWidget(), pagina.GroupBox5);
        EXPECT_EQ(pagina.old_nc1->parentWidget(), pagina.GroupBox6);
        EXPECT_EQ(pagina.GroupBox1->title(), " N.A. ");
        EXPECT_EQ(pagina.GroupBox5->title(), " N.A. ");
        EXPECT_EQ(pagina.GroupBox6->title(), " N.C. ");
        EXPECT_EQ(pagina.width(), 556);
        EXPECT_EQ(pagina.gruppo_vecchio->pos(), QPoint(16, 10));
        EXPECT_EQ(pagina.gruppo_nuovo->x(), 274);
        EXPECT_TRUE(pagina.CheckBox2->isVisibleTo(&pagina));
        EXPECT_EQ(pagina.CheckBox2->text(), "Elimina");
        // A comma is refused with message 41. The second attempt, trimmed to "B2", is the one that
        // is written.
        pagina.na2->setText("B,2");
        pagina.Button3Click(); // refused
        pagina.na2->setText(" B2 ");
        pagina.Button3Click();
    };
    apri_modifica_simbolo(4);
    EXPECT_EQ(messaggi.numbers, std::vector<int>{41});
    EXPECT_EQ(s.get_contatto_na_2(), "B2");
    EXPECT_EQ(undo_pending, 1);
    ripristina_undo();
    // Undo clears the added contact again.
    EXPECT_EQ(simboli[4].get_contatto_na_2(), "");

    modal.on_form = [&](QDialog*) {
        pagina.CheckBox2->setChecked(true);
        pagina.Button3Click();
    };
    apri_modifica_simbolo(4);
    EXPECT_EQ(simboli[4].get_presente(), 0);
    EXPECT_EQ(simboli[4].get_contatto_na_3(), "");
    ripristina_undo(); // a deleted block comes back
    EXPECT_EQ(simboli[4].get_presente(), 1);
    EXPECT_EQ(simboli[4].get_contatto_na_3(), "A3");
}

TEST_F(SymbolDialogs, PicturesOfTheDialogsInBothLanguages) {
    const char* cartella = std::getenv("QV_SCREENSHOTS");
    // Without the variable, no pictures are written.
    if (!cartella) GTEST_SKIP() << "set QV_SCREENSHOTS to a folder to write the pictures";
    const QString dir = QString::fromLocal8Bit(cartella);
    QDir().mkpath(dir);
    // The program's dialog font.
    const QFont prima = QApplication::font();
    QApplication::setFont(QFont(QString::fromStdString(installed_font_family("MS Sans Serif")), 8));
    // The font is set on every window and child directly, not left to the application default
    // alone.
    for (QWidget* w : std::initializer_list<QWidget*>{&libreria, &modifica, &pagina}) {
        w->setFont(QApplication::font());
        for (QWidget* c : w->findChildren<QWidget*>())
            c->setFont(QApplication::font());
    }
    metti(1, "pressost", "giu");
    simbolo& b = metti(2, "crox", "");
    b.set_contatto_na_1("K1");
    b.set_contatto_nc_2("K2");
    for (const char* lingua : {"Inglese", "Italiano"}) {
        lingua_corrente = lingua;
        ModalRecorder modal;
        // Every modal dialog is saved under its object name and the language.
        modal.on_form = [&](QDialog* d) {
            d->grab().save(QString("%1/%2_%3.png").arg(dir, d->objectName(), lingua));
        };
        libreria.FormActivate();
        libreria.grab().save(QString("%1/simboli_%2.png").arg(dir, lingua));
        radio(libreria, "bot_compress")->setChecked(true);
        radio(libreria, "serbat")->setChecked(true);
        libreria.grab().save(QString("%1/simboli_compress_%2.png").arg(dir, lingua));
        apri_modifica_simbolo(1);
        apri_incroci_nuovi();
        // The block's edit page shares its object name with the new-block page, so a distinct file
        // name keeps the first picture from being overwritten.
        modal.on_form = [&](QDialog* d) {
            d->grab().save(QString("%1/%2_modifica_%3.png").arg(dir, d->objectName(), lingua));
        };
        apri_modifica_simbolo(2);
    }
    // The font is restored so later tests lay out with the usual font.
    QApplication::setFont(prima);
}

} // namespace
