// The modal seam, the form base and the control firing rules every form relies on.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <stdexcept>

#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/modal.h"
#include "platform/process.h"

namespace {

// A form that counts how often its activate and close hooks run and reports a fixed text and
// number, so the tests can check what the modal recorder took from it. FormActivate also sets the
// caption to "Activated", which lets a test see whether a record was made before or after
// activation.
class CountingForm : public Form {
  public:
    CountingForm() : Form("counting") {}
    void FormActivate() override {
        ++activations;
        setWindowTitle("Activated");
    }
    void FormClose() override { ++closes; }
    std::string recorded_text() const override { return "body"; }
    int recorded_number() const override { return 41; }
    int activations = 0;
    int closes = 0;
};

} // namespace

TEST(ModalSeam, RecordsFormsAfterTheirActivateAndRunsTheScriptedAction) {
    ModalRecorder rec;
    CountingForm form;
    // The scripted action stands in for the user: it checks that the form shown is this one, then
    // accepts and closes it, so show_modal returns Accepted.
    rec.on_form = [&](QDialog* shown) {
        EXPECT_EQ(shown, &form);
        form.setResult(QDialog::Accepted);
        form.close();
    };
    EXPECT_EQ(show_modal(&form), QDialog::Accepted);
    // A second show of the same form runs the scripted action again, which gives two activations,
    // two closes and two records.
    show_modal(&form);
    EXPECT_EQ(form.activations, 2); // Activate runs on every show
    EXPECT_EQ(form.closes, 2);
    ASSERT_EQ(rec.records.size(), 2u);
    EXPECT_EQ(rec.records[0].kind, ModalRecord::form);
    EXPECT_EQ(rec.records[0].name, "counting");
    // The recorded caption is the one FormActivate set, so the record is taken after Activate
    // runs.
    EXPECT_EQ(rec.records[0].caption, "Activated");
    EXPECT_EQ(rec.records[0].text, "body");
    // Each show contributes the form's recorded_number, 41, once, in order.
    EXPECT_EQ(rec.numbers(), (std::vector<int>{41, 41}));
    EXPECT_TRUE(rec.shown("counting"));
    EXPECT_FALSE(form.isVisible());
}

TEST(ModalSeam, QuestionsTakeScriptedAnswersThenTheFirstButton) {
    ModalRecorder rec;
    // Replies are used in order: the first two questions get no and cancel. Once the list is used
    // up, the third question gets its first button (yes) and the ok_cancel question gets ok.
    rec.replies = {answer_no, answer_cancel};
    EXPECT_EQ(ask("Save?", "Message", Buttons::yes_no_cancel), answer_no);
    EXPECT_EQ(ask("Save?", "Message", Buttons::yes_no_cancel), answer_cancel);
    EXPECT_EQ(ask("Save?", "Message", Buttons::yes_no_cancel), answer_yes);
    EXPECT_EQ(ask("Close?", "Message", Buttons::ok_cancel), answer_ok);
    message_box("Plain", "Messaggio");
    ASSERT_EQ(rec.records.size(), 5u);
    // The fourth record is the ok_cancel question; the plain message_box adds the fifth, of kind
    // box.
    EXPECT_EQ(rec.records[3].buttons, Buttons::ok_cancel);
    EXPECT_EQ(rec.records[4].kind, ModalRecord::box);
    EXPECT_EQ(rec.records[4].text, "Plain");
    EXPECT_EQ(rec.records[4].caption, "Messaggio");
}

TEST(ModalSeam, AnInnerRecorderGivesBackToTheOuterOne) {
    ModalRecorder outer;
    {
        // While the inner recorder lives it takes every box; when it goes out of scope the outer
        // one receives again, so the outer recorder holds only the later "outer" box.
        ModalRecorder inner;
        message_box("inner", "t");
        EXPECT_EQ(inner.records.size(), 1u);
    }
    message_box("outer", "t");
    ASSERT_EQ(outer.records.size(), 1u);
    EXPECT_EQ(outer.records[0].text, "outer");
}

TEST(ProcessSeam, RecordsTheExitCodeInsteadOfEnding) {
    ProcessExitRecorder exits;
    // With a recorder in place, each exit code is kept in call order, whatever the exit mode.
    end_process(48);
    end_process(3, ExitMode::after_loop);
    EXPECT_EQ(exits.codes, (std::vector<int>{48, 3}));
}

TEST(ExceptionBox, AnEscapingExceptionIsShownAndTheProgramGoesOn) {
    ModalRecorder rec;
    // run_guarded returns false when the callable throws and true when it does not. Each throw
    // adds one box record; the thrown int 7 is not a std::exception.
    EXPECT_FALSE(run_guarded([] { throw std::runtime_error("Cannot open file \"x\"."); }));
    EXPECT_FALSE(run_guarded([] { throw 7; }));
    EXPECT_TRUE(run_guarded([] {}));
    ASSERT_EQ(rec.records.size(), 2u);
    EXPECT_EQ(rec.records[0].text, "Cannot open file \"x\".");
    EXPECT_EQ(rec.records[1].text, ""); // anything else: an error with an empty message
}

TEST(FormBase, ClosingHidesTheFormAndRunsFormClose) {
    CountingForm form;
    form.show();
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.closes, 1);
    form.show(); // never destroyed: it can be shown again
    EXPECT_TRUE(form.isVisible());
    form.hide();
}

TEST(ControlSemantics, ChangesMadeByCodeFireAsTheOriginalControlsDid) {
    QWidget parent;
    int check = 0, radio_a = 0, radio_b = 0, edit = 0, slider = 0, combo = 0, list = 0;
    auto* box = new QCheckBox(&parent);
    auto* a = new QRadioButton(&parent);
    auto* b = new QRadioButton(&parent);
    auto* line = new QLineEdit(&parent);
    auto* bar = new QScrollBar(&parent);
    auto* choice = new QComboBox(&parent);
    auto* items = new QListWidget(&parent);
    choice->addItems({"one", "two"});
    items->addItems({"one", "two"});
    // Handlers are attached before any change, so every count below shows whether a change made by
    // code fires them.
    on_click(box, [&] { ++check; });
    on_click(a, [&] { ++radio_a; });
    on_click(b, [&] { ++radio_b; });
    on_change(line, [&] { ++edit; });
    on_change(bar, [&] { ++slider; });
    on_click(choice, [&] { ++combo; });
    on_click(items, [&] { ++list; });

    box->setChecked(true);
    box->setChecked(true); // no change, no Click
    box->setChecked(false);
    a->setChecked(true);
    b->setChecked(true); // a is unchecked by the group: only b's Click runs
    line->setText("x");
    bar->setValue(10);
    choice->setCurrentIndex(1);
    items->setCurrentRow(1);

    // Two of the three setChecked calls change the box, so check is 2. A change of current index
    // or row made by code fires no Click, so combo and list stay at 0.
    EXPECT_EQ(check, 2);
    EXPECT_EQ(radio_a, 1);
    EXPECT_EQ(radio_b, 1);
    EXPECT_EQ(edit, 1);
    EXPECT_EQ(slider, 1);
    EXPECT_EQ(combo, 0);
    EXPECT_EQ(list, 0);

    // uncheck_all clears both buttons even though they are in an exclusive group.
    uncheck_all({a, b});
    EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(radio_a + radio_b, 2); // nothing fired
    a->setChecked(true);             // the group still works afterwards
    b->setChecked(true);
    // Checking b still unchecks a, so the group's exclusivity is back.
    EXPECT_FALSE(a->isChecked());
}
