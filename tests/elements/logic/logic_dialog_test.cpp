// The logic dialog's gate, memory and sequencer pages: the set-up of each showing, the previews,
// OK with its family limits and checks (all before the undo snapshot), the record written into a
// fresh slot, the waiting element placed by a click, and Undo.
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <gtest/gtest.h>

#include "document/undo.h"
#include "editor/logic_placement.h"
#include "editor/valve_placement.h"
#include "elements/logic/logic_apply.h"
#include "elements/logic/logic_form.h"
#include "elements/properties/property_editor_form.h"
#include "model/logic_elements.h"
#include "model/message_recorder.h"
#include "model/store.h"
#include "platform/forms/application.h"
#include "platform/forms/modal.h"
#include "sheet/edit_state.h"
#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"
#include "test_support.h"

namespace {

// Shared set-up for the gate, memory and sequencer pages, with the sheet offsets at zero and no
// undo step or logic element waiting.
class LogicDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_store();
        livello_zoom = 3;
        aggiorna_misure_zoom();
        scostamento_x = scostamento_y = 0;
        lingua_corrente = "Inglese";
        regione = "Europa";
        piazzamento_in_attesa = 0;
        logico_da_posare = 0;
        undo_pending = 0;
        logica = &d;
    }
    void TearDown() override {
        logica = nullptr;
        lingua_corrente = "Inglese";
        regione = "Europa";
        piazzamento_in_attesa = 0;
        logico_da_posare = 0;
    }
    static std::string fig(QLabel* l) { return l->property("figura").toString().toStdString(); }
    // Fills the array with `n` elements of the kind from slot 1.
    static void riempi(const std::string& tipo, int n) {
        for (int i = 1; i <= n; ++i) {
            logici[static_cast<size_t>(i)].set_presente(1);
            logici[static_cast<size_t>(i)].set_tipo(tipo);
        }
    }
    Tlogica d;
    ModalRecorder modal;
    MessageRecorder messages;
};

TEST_F(LogicDialog, PneumaticAndElectricGatePagesByModeAndSymbolSet) {
    // The pneumatic page opens with the "up" orientation and the pressure OR checked, and shows
    // the pressure pages.
    apri_pagina_logica("pneumatica");
    EXPECT_EQ(comando_corrente, "nuova_porta_PN");
    EXPECT_EQ(modo_logica, "logica_pneumatica");
    EXPECT_TRUE(d.sop->isChecked());
    EXPECT_TRUE(d.or_press->isChecked());
    EXPECT_FALSE(d.press_val->isHidden());
    EXPECT_EQ(fig(d.figura), "or_press_su");
    EXPECT_EQ(d.windowTitle().toStdString(), " New Logic Unit ");
    EXPECT_TRUE(modal.shown("logica"));

    // The electric page hides the pressure kinds and opens on a plain OR facing down.
    apri_pagina_logica("elettrica");
    EXPECT_EQ(comando_corrente, "nuova_porta_EL");
    EXPECT_TRUE(d.or_press->isHidden());
    EXPECT_TRUE(d.and_press->isHidden());
    EXPECT_TRUE(d.press_val->isHidden());
    EXPECT_TRUE(d.or_->isChecked());
    EXPECT_EQ(fig(d.figura), "or_sot");

    // With the US set the electric OR faces right, and the captions follow the Italian language.
    regione = "USA";
    lingua_corrente = "Italiano";
    apri_pagina_logica("elettrica");
    EXPECT_EQ(fig(d.figura), "or_des");
    EXPECT_EQ(d.windowTitle().toStdString(), " Nuovo Componente Logico ");
    EXPECT_EQ(d.cancel_log->text().toStdString(), "Annulla");
}

TEST_F(LogicDialog, PreviewFollowsTheCheckedPair) {
    apri_pagina_logica("pneumatica");
    // setChecked alone, with no click, is enough to change the preview.
    d.des->setChecked(true);
    EXPECT_EQ(fig(d.figura), "or_press_des");
    d.and_press->setChecked(true);
    EXPECT_EQ(fig(d.figura), "and_press_des");
    d.not_->setChecked(true);
    d.sot->setChecked(true);
    EXPECT_EQ(fig(d.figura), "not_sot");
    // The name of the picture must match a picture that is really loaded.
    EXPECT_FALSE(d.figura->pixmap().isNull());
}

// The negation reads "X = A" with a bar over the A: its button looks like the YES button but
// above the A, at the program's font and at a larger one, in the new-gate page and in the gate
// page of the property editor.
TEST_F(LogicDialog, NotButtonBarsTheA) {
    // The application font is saved so it can be put back after the loop.
    const QFont before = QApplication::font();
    for (const QFont& font : {dialog_font(), QFont("DejaVu Sans", 9)}) {
        // Forms take the application's font when they are made.
        QApplication::setFont(font);
        // Both forms are built after the font is set, so they take it.
        Tlogica nuova;
        Tedit_linea editor;
        const struct {
            const char* page;
            QRadioButton *yes, *no, *other;
        } pages[] = {{"new gate", nuova.yes, nuova.not_, nuova.or_},
                     {"gate properties", editor.yes, editor.not_, editor.or_}};
        for (const auto& p : pages) {
            SCOPED_TRACE(std::string(p.page) + " at " + font.family().toStdString());
            // A third button is checked so YES and NOT are both unchecked and draw the same
            // indicator.
            p.other->setChecked(true);
            QWidget* box = p.yes->parentWidget();
            const QImage yes = box->grab(p.yes->geometry()).toImage();
            // The NOT button is grabbed at YES's size, so the two images can be compared pixel by
            // pixel.
            const QImage no = box->grab(QRect(p.no->pos(), p.yes->size())).toImage();
            // Where the A of "X = A" stands in the button.
            QStyleOptionButton o;
            // The A's columns are taken from the style's contents rectangle, plus the width of "X
            // = " in the button's font.
            o.initFrom(p.no);
            const QRect text = p.no->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, p.no);
            const QFontMetrics fm = p.no->fontMetrics();
            const int a_left = text.left() + fm.horizontalAdvance("X = "),
                      a_right = a_left + fm.horizontalAdvance("A");
            // The NOT button draws more than the YES button only over the A's columns, and the
            // first of it stands above the top of the A.
            QRect differing;
            // Starts below the image, so any dark pixel (grey under 128) in the A's columns of the
            // YES image raises it to the top of the A.
            int top_of_a = yes.height();
            for (int y = 0; y < yes.height(); ++y)
                for (int x = 0; x < yes.width(); ++x) {
                    if (yes.pixel(x, y) != no.pixel(x, y)) differing |= QRect(x, y, 1, 1);
                    if (x >= a_left && x < a_right && qGray(yes.pixel(x, y)) < 128)
                        top_of_a = std::min(top_of_a, y);
                }
            EXPECT_FALSE(differing.isEmpty());
            // A pixel of slack either side is allowed around the A's columns.
            EXPECT_GE(differing.left(), a_left - 1);
            EXPECT_LE(differing.right(), a_right + 1);
            EXPECT_LT(differing.top(), top_of_a);
        }
    }
    QApplication::setFont(before);
}

TEST_F(LogicDialog, GateOkWritesAFreshRecordTakesOneUndoStepAndWaitsToBePlaced) {
    // A freed slot still holding an old timer's fields: the new gate keeps none of them.
    logici[1].set_presente(1);
    logici[1].set_tipo("and");
    logico& vecchio = logici[2];
    vecchio.set_tipo("ton");
    vecchio.set_nome("T1");
    vecchio.set_numero(7);
    vecchio.set_ritardo_impostato(5);
    vecchio.set_famiglia(3);
    logici[3].set_presente(1);
    logici[3].set_tipo("or");
    apri_pagina_logica("pneumatica");
    d.show();
    d.sin->setChecked(true);
    // The gate page's OK, called straight away.
    d.OKClick();
    EXPECT_TRUE(messages.numbers.empty());
    EXPECT_TRUE(d.isHidden());
    const logico& l = logici[2];
    EXPECT_EQ(l.get_presente(), 1);
    EXPECT_EQ(l.get_tipo(), "or_press");
    EXPECT_EQ(l.get_orientamento(), "sin");
    EXPECT_EQ(l.get_selezionato(), 1);
    EXPECT_EQ(l.get_nome(), "");
    EXPECT_EQ(l.get_numero(), 0);
    EXPECT_EQ(l.get_ritardo_impostato(), 0);
    EXPECT_EQ(l.get_famiglia(), 0);
    // Until it is placed, the new gate sits at -100,-100 and waits as the element to place, with
    // one undo step pending.
    EXPECT_EQ(l.get_x(), -100);
    EXPECT_EQ(l.get_y(), -100);
    EXPECT_EQ(logico_da_posare, 1);
    EXPECT_EQ(indice_logico_da_posare, 2);
    EXPECT_EQ(undo_pending, 1);

    // The click puts it down a step right of the frame's corner.
    EXPECT_TRUE(posa_elementi_nuovi(80, 160, 0, 0));
    EXPECT_EQ(l.get_x(), 11);
    EXPECT_EQ(l.get_y(), 20);
    EXPECT_EQ(logico_da_posare, 0);

    // One Undo takes the new gate away and leaves the others.
    ripristina_undo();
    EXPECT_EQ(logici[2].get_presente(), 0);
    EXPECT_EQ(logici[1].get_tipo(), "and");
    EXPECT_EQ(logici[3].get_tipo(), "or");
}

TEST_F(LogicDialog, FamilyLimitsRefuseBeforeTheSnapshotAndKeepTheUserChoice) {
    struct Caso {
        std::string tipo;
        int fino_a;   // elements that fit
        int messaggio;
    };
    // The limits per family: 98 gates, 48 memories and 48 sequencers, each refused with its own
    // message.
    const Caso casi[] = {{"and", 98, 470}, {"mem_1", 48, 471}, {"sequenziatore", 48, 472}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        reset_store();
        undo_pending = 0;
        messages.numbers.clear();
        // The family is filled one short of its limit, so the first OK takes the last place that
        // fits.
        riempi(c.tipo, c.fino_a - 1);
        // Opens the family's page, picks a choice that is not the default and presses OK, so the
        // test can show the choice survives a refusal.
        const auto ok = [&] {
            if (c.tipo == "and") {
                apri_pagina_logica("pneumatica");
                d.show();
                d.and_press->setChecked(true);
                d.des->setChecked(true);
                d.OKClick();
            } else if (c.tipo == "mem_1") {
                apri_pagina_memoria();
                d.show();
                d.Uscite_1->setChecked(true);
                d._sot->setChecked(true);
                d.Button2Click();
            } else {
                apri_pagina_sequenziatore();
                d.show();
                d.numero->setText(" 7 ");
                d.Ssin->setChecked(true);
                d.Button4Click();
            }
        };
        ok(); // the last that fits
        EXPECT_TRUE(messages.numbers.empty());
        EXPECT_EQ(logici[static_cast<size_t>(c.fino_a)].get_presente(), 1);
        // The waiting placement and the undo step of the first OK are cleared, so the second OK
        // starts like the first.
        logico_da_posare = 0;
        piazzamento_in_attesa = 0;
        undo_pending = 0;
        ok(); // one too many
        // The refusal shows its message, writes no slot and takes no undo step, so the limit is
        // checked before the snapshot.
        EXPECT_EQ(messages.numbers, std::vector<int>{c.messaggio});
        EXPECT_EQ(logici[static_cast<size_t>(c.fino_a + 1)].get_presente(), 0);
        EXPECT_EQ(undo_pending, 0);
        EXPECT_FALSE(d.isHidden()); // the dialog stays open as the user left it
        if (c.tipo == "and") {
            EXPECT_TRUE(d.and_press->isChecked());
            EXPECT_TRUE(d.des->isChecked());
        } else if (c.tipo == "mem_1") {
            EXPECT_TRUE(d.Uscite_1->isChecked());
            EXPECT_TRUE(d._sot->isChecked());
        } else {
            EXPECT_TRUE(d.Ssin->isChecked());
        }
    }
}

TEST_F(LogicDialog, UncountedGatesDoNotFillTheFamily) {
    // 200 NAND gates do not count towards the gate limit, and the electric OK still writes its
    // default OR facing down into slot 201.
    riempi("nand", 200);
    apri_pagina_logica("elettrica");
    d.OKClick();
    EXPECT_TRUE(messages.numbers.empty());
    EXPECT_EQ(logici[201].get_tipo(), "or");
    EXPECT_EQ(logici[201].get_orientamento(), "sot");
}

TEST_F(LogicDialog, FullArrayBelowTheLimitIsRefusedWithItsOwnMessage) {
    // Every slot from 1 up to the last is taken while staying under each family limit, so all
    // three pages refuse with the full-array message 830 and take no undo step.
    riempi("ton", max_logici - 1);
    for (auto page : {0, 1, 2}) {
        messages.numbers.clear();
        if (page == 0) {
            apri_pagina_logica("pneumatica");
            d.OKClick();
        } else if (page == 1) {
            apri_pagina_memoria();
            d.Button2Click();
        } else {
            apri_pagina_sequenziatore();
            d.Button4Click();
        }
        EXPECT_EQ(messages.numbers, std::vector<int>{830}) << page;
        EXPECT_EQ(undo_pending, 0);
    }
}

TEST_F(LogicDialog, MemoryPageStartsOnTwoOutputsFacingRight) {
    // The memory page sets no logic mode, and it opens on two outputs facing right.
    apri_pagina_memoria();
    EXPECT_EQ(comando_corrente, "nuova_memoria");
    EXPECT_EQ(modo_logica, "");
    EXPECT_TRUE(d.Uscite_2->isChecked());
    EXPECT_TRUE(d._des->isChecked());
    EXPECT_EQ(fig(d.figurone), "U2_des");
    // One reset-dominant output gives the "_dp" picture and the "mem_1_dp" kind; one set-dominant
    // output gives "mem_1_ap".
    d.Uscite_1_dis->setChecked(true);
    EXPECT_EQ(fig(d.figurone), "U1_dp_des");
    d._sop->setChecked(true);
    EXPECT_EQ(fig(d.figurone), "U1_dp_sop");
    d.Button2Click();
    EXPECT_EQ(logici[1].get_tipo(), "mem_1_dp");
    EXPECT_EQ(logici[1].get_orientamento(), "sop");
    // The next showing starts again from the defaults.
    d.Uscite_1_att->setChecked(true);
    apri_pagina_memoria();
    EXPECT_TRUE(d.Uscite_2->isChecked());
    d.Uscite_1_att->setChecked(true);
    d.Button2Click();
    EXPECT_EQ(logici[2].get_tipo(), "mem_1_ap");
    lingua_corrente = "Italiano";
    apri_pagina_memoria();
    EXPECT_EQ(d.Uscite_1_dis->text().toStdString(), " Una Uscita (Reset Prevalente) ");
}

TEST_F(LogicDialog, SequencerModuleCount) {
    struct Caso {
        std::string testo;
        int moduli;     // 0 when refused
        int messaggio;
        std::string campo; // what the field shows afterwards
    };
    // Each row gives the typed text, the modules stored (0 when refused), the message and what the
    // field shows after OK: spaces are trimmed, "1" is stored as 2 modules, anything over 30, even
    // a number too big for an int, gets 481, and a count under 1 or no number at all gets 482.
    const Caso casi[] = {
        {" 12 ", 12, 0, "12"},  {"1", 2, 0, "1"},       {"30", 30, 0, "30"},    {"31", 0, 481, "31"},
        {"0", 0, 482, "0"},     {"", 0, 482, ""},       {"-3", 0, 482, "-3"},   {"a", 0, 482, "a"},
        {"99999999999999999999", 0, 481, "99999999999999999999"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        reset_store();
        undo_pending = 0;
        messages.numbers.clear();
        apri_pagina_sequenziatore();
        // Each showing puts the field back to 5 and the orientation back to "sop".
        EXPECT_EQ(d.numero->text().toStdString(), "5");
        EXPECT_TRUE(d.Ssop->isChecked());
        EXPECT_EQ(fig(d.se_fig), "seq_or_sop");
        d.numero->setText(QString::fromStdString(c.testo));
        d.Button4Click();
        // On a refusal the field keeps the text as typed.
        EXPECT_EQ(d.numero->text().toStdString(), c.campo);
        if (c.moduli == 0) {
            EXPECT_EQ(messages.numbers, std::vector<int>{c.messaggio});
            EXPECT_EQ(logici[1].get_presente(), 0);
            EXPECT_EQ(undo_pending, 0);
        } else {
            EXPECT_TRUE(messages.numbers.empty());
            EXPECT_EQ(logici[1].get_tipo(), "sequenziatore");
            EXPECT_EQ(logici[1].get_famiglia(), c.moduli);
            EXPECT_EQ(logici[1].get_orientamento(), "sop");
            EXPECT_EQ(undo_pending, 1);
        }
    }
    // Choosing the other orientation changes the preview without an OK.
    d.Sdes->setChecked(true);
    EXPECT_EQ(fig(d.se_fig), "seq_ver_des");
}

TEST_F(LogicDialog, SequencersDoNotCountAsCounters) {
    // Thirty sequencers of 3 to 5 modules and thirty AND gates: none of them count as counters,
    // and only the sequencers count in their own family.
    for (int i = 1; i <= 60; ++i) {
        logici[static_cast<size_t>(i)].set_presente(1);
        logici[static_cast<size_t>(i)].set_tipo(i <= 30 ? "sequenziatore" : "and");
        logici[static_cast<size_t>(i)].set_famiglia(3 + i % 3); // 3, 4 or 5 modules
    }
    EXPECT_EQ(count_family(LogicFamily::counters), 0);
    EXPECT_EQ(count_family(LogicFamily::sequencer), 30);
}

TEST_F(LogicDialog, CancelWritesNothing) {
    // Cancel hides the memory page without writing a slot or taking an undo step.
    apri_pagina_memoria();
    d.show();
    d.cancel_mem->click();
    EXPECT_TRUE(d.isHidden());
    EXPECT_EQ(logici[1].get_presente(), 0);
    EXPECT_EQ(undo_pending, 0);
}

} // namespace

#include <QComboBox>

#include "elements/logic/name_boxes.h"

TEST(LogicNameBoxes, FillReplacesTheListAndLeavesNothingChosen) {
    reset_store();
    Tlogica f;
    logica = &f;
    // Two ten-way valves with a contact command and two positions, K1 and K2, give the names for
    // both boxes.
    for (int i = 1; i <= 2; ++i) {
        valvola& v = valvole[static_cast<size_t>(i)];
        v.set_nome(i == 1 ? "K1" : "K2");
        v.set_numero_vie(10);
        v.set_comando_sinistro("CONTATTO");
        v.set_numero_posizioni(2);
    }
    // An old entry and typed text must both go when the list is filled.
    f.nome_contatto->addItem("old");
    f.nome_contatto->setEditText("typed");
    riempi_elenco_nomi("new", "contatto");
    ASSERT_EQ(f.nome_contatto->count(), 2);
    EXPECT_EQ(f.nome_contatto->itemText(1).toStdString(), "K2");
    // After filling, no name is chosen and the edit text is empty.
    EXPECT_EQ(f.nome_contatto->currentIndex(), -1);
    EXPECT_EQ(f.nome_contatto->currentText().toStdString(), "");
    riempi_elenco_rele();
    ASSERT_EQ(f.nome_rele->count(), 2);
    EXPECT_EQ(f.nome_rele->itemText(0).toStdString(), "K1");
    // An unknown command fills no box, while "new_rele" empties the relay box even when asked for
    // contacts.
    riempi_elenco_nomi("unknown", "contatto"); // no box changes
    EXPECT_EQ(f.nome_contatto->count(), 2);
    riempi_elenco_nomi("new_rele", "contatto");
    EXPECT_EQ(f.nome_rele->count(), 0);
    // logica is cleared because the dialog it points at is local to this test.
    logica = nullptr;
}

TEST(LogicTables, TheLastSlotHasItsLabelStepTableAndShownTime) {
    reset_store();
    // Slots 1 up to the one before the last are taken, so the only free slot is the last,
    // max_logici - 1.
    for (int i = 1; i < max_logici - 1; ++i) {
        logici[static_cast<size_t>(i)].set_presente(1);
        logici[static_cast<size_t>(i)].set_tipo("nand");
    }
    // The label and step table of that slot hold old values, which a new sequencer must clear.
    etichette_logici[max_logici - 1].set_testo("old");
    tabelle_seq[max_logici - 1].set_indice_ingresso(3, 9);
    std::string numero = "30";
    const int slot = nuovo_sequenziatore(numero, std::string("des"));
    ASSERT_EQ(slot, max_logici - 1);
    // The tables are indexed by the slot, up to the last one, and start empty for the new element.
    EXPECT_EQ(etichette_logici[static_cast<size_t>(slot)].get_testo(), "");
    EXPECT_EQ(tabelle_seq[static_cast<size_t>(slot)].get_indice_ingresso(3), 0);
    // The step table reaches index 30, the largest module count.
    tabelle_seq[static_cast<size_t>(slot)].set_indice_ingresso(30, 5);
    EXPECT_EQ(tabelle_seq[static_cast<size_t>(slot)].get_indice_ingresso(30), 5);
    fasi_temporizzatori[static_cast<size_t>(slot)] = "1.5";
    EXPECT_EQ(fasi_temporizzatori[static_cast<size_t>(slot)], "1.5");
    // This test has no fixture, so the waiting placement it leaves is cleared here.
    logico_da_posare = 0;
    piazzamento_in_attesa = 0;
}
