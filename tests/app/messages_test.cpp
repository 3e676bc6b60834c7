// Numbered messages: the catalogue line shown, past-the-end numbers, the detail line, and the
// catalogue that is missing at start-up.
#include <QLabel>
#include <QPushButton>

#include "sheet/globals.h"
#include "app/la2.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app_fixture.h"
#include "model/store.h"
#include "platform/paths.h"

// Adds nothing to AppTest; the tests below use its modal records, its exit codes and its program
// folder.
class MessagesTest : public AppTest {};

// Each case shows the rule: the first three characters are dropped, the rest is trimmed of blanks,
// tabs and control characters, and one blank is put in front. A line of three characters or fewer
// gives a lone blank, and accented letters pass through unchanged.
TEST(MessageText, ShownFromTheFourthCharacterTrimmedWithOneLeadingBlank) {
    struct Case {
        const char* line;
        const char* shown;
    } cases[] = {
        {"041Comma", " Comma"},
        {"041   Comma   ", " Comma"},
        {"041\tComma, not allowed\x01", " Comma, not allowed"},
        {"041", " "},
        {"04", " "},
        {"", " "},
        {"566Lo schermo è piccolo", " Lo schermo è piccolo"},
    };
    // The line is streamed after the check so a failure names its case.
    for (const Case& c : cases)
        EXPECT_EQ(testo_messaggio(c.line), c.shown) << c.line;
}

TEST_F(MessagesTest, LineNIsShownInTheDialogOfTheLanguage) {
    create_forms();
    ASSERT_TRUE(carica_catalogo());
    mostra_messaggio("Inglese", 2);
    lingua_corrente = "Italiano"; // the dialog captions itself in the current language
    mostra_messaggio("Italiano", 1);
    ASSERT_EQ(modal.records.size(), 2u);
    EXPECT_EQ(modal.records[0].name, "la2");
    EXPECT_EQ(modal.records[0].text, " Two");
    EXPECT_EQ(modal.records[0].number, 2);
    EXPECT_EQ(modal.records[0].caption, "Message");
    EXPECT_EQ(modal.records[1].text, " Uno");
    EXPECT_EQ(modal.records[1].caption, "Messaggio");
    // testo3 stays hidden for a plain catalogue message.
    EXPECT_TRUE(la2->testo3->isHidden());
}

// With a three-line catalogue, 3 and -1 both fall outside it, so both get the fixed box and not
// la2. Here the box's text and caption both follow the language passed, and no exit is requested.
TEST_F(MessagesTest, ANumberPastTheEndShowsTheFixedBoxAndTheCallerGoesOn) {
    create_forms();
    ASSERT_TRUE(carica_catalogo());
    // The catalogue holds three lines, so 3 is the first number past the end.
    mostra_messaggio("Inglese", 3); // the line count
    mostra_messaggio("Italiano", 3);
    mostra_messaggio("Inglese", -1);
    ASSERT_EQ(modal.records.size(), 3u);
    EXPECT_EQ(modal.records[0].kind, ModalRecord::box);
    EXPECT_EQ(modal.records[0].text, "Unable to continue. Install the program again.");
    EXPECT_EQ(modal.records[0].caption, "Message");
    EXPECT_EQ(modal.records[1].text, "Impossibile continuare. Reinstallare il programma.");
    EXPECT_EQ(modal.records[1].caption, "Messaggio");
    EXPECT_EQ(modal.records[2].kind, ModalRecord::box);
    EXPECT_FALSE(modal.shown("la2"));
    EXPECT_FALSE(exits.exited());
}

// Without a loaded catalogue, even number 0 gets the fixed box.
TEST_F(MessagesTest, BeforeTheCataloguesAreLoadedEveryMessageIsTheFixedBox) {
    create_forms();
    mostra_messaggio("Inglese", 0);
    ASSERT_EQ(modal.records.size(), 1u);
    EXPECT_EQ(modal.records[0].kind, ModalRecord::box);
}

// The detail line testo2 is shown while the dialog is up, and OK is what hides and empties it.
TEST_F(MessagesTest, TheDetailLineStaysUntilOK) {
    create_forms();
    ASSERT_TRUE(carica_catalogo());
    la2->testo2->setText("Name: A1");
    la2->testo2->show();
    mostra_messaggio("Inglese", 9); // past the end: the detail line is left as it was
    EXPECT_FALSE(la2->testo2->isHidden());

    bool detail_shown = false;
    // This runs while the dialog is up; it records what testo2 shows then and presses OK itself.
    modal.on_form = [&](QDialog*) {
        detail_shown = !la2->testo2->isHidden() && la2->testo2->text() == "Name: A1";
        // testo2 is centred across Panel1: a panel 600 wide and a label 200 wide put it at x 200.
        EXPECT_EQ(la2->testo2->x(), la2->Panel1->width() / 2 - la2->testo2->width() / 2);
        la2->OK->click();
    };
    mostra_messaggio("Inglese", 1);
    EXPECT_TRUE(detail_shown);
    EXPECT_TRUE(la2->testo2->isHidden());
    EXPECT_EQ(la2->testo2->text(), "");
}

// With the Italian file gone, loading fails with the Italian text even though English is current,
// exits with code 48, and leaves the English list empty.
TEST_F(MessagesTest, AMissingItalianCatalogueEndsWithTheItalianTextEvenInEnglish) {
    remove_file(join_path(join_path(folder, "A"), "B.exe"));
    create_forms();
    lingua_corrente = "Inglese";
    EXPECT_FALSE(carica_catalogo());
    ASSERT_EQ(modal.records.size(), 1u);
    EXPECT_EQ(modal.records[0].text,
              "Impossibile aprire un file. Si consiglia di reinstallare il programma.");
    EXPECT_EQ(modal.records[0].caption, "Messaggio");
    EXPECT_EQ(exits.codes, (std::vector<int>{48}));
    EXPECT_EQ(la2->testo_inglese.count(), 0);
}

// The English text goes with the caption Messaggio, and the exit code is again 48.
TEST_F(MessagesTest, AMissingEnglishCatalogueEndsWithTheEnglishText) {
    remove_file(join_path(join_path(folder, "A"), "A.exe"));
    create_forms();
    EXPECT_FALSE(carica_catalogo());
    ASSERT_EQ(modal.records.size(), 1u);
    EXPECT_EQ(modal.records[0].text, "Unable to open a file. Install the program again.");
    EXPECT_EQ(modal.records[0].caption, "Messaggio");
    EXPECT_EQ(exits.codes, (std::vector<int>{48}));
}

// English and Italian map to A.exe and B.exe under folder A; any other language gives the folder
// alone. percorso_catalogo_programma builds the same path from cartella_programma.
TEST_F(MessagesTest, CataloguePathsUnderTheProgramFolder) {
    create_forms();
    EXPECT_EQ(percorso_catalogo_corrente("Inglese"), folder + "/A/A.exe");
    EXPECT_EQ(percorso_catalogo_corrente("Italiano"), folder + "/A/B.exe");
    EXPECT_EQ(percorso_catalogo_corrente("Deutsch"), folder + "/A");
    cartella_programma = "/opt/quorvane";
    EXPECT_EQ(percorso_catalogo_programma("Italiano"), "/opt/quorvane/A/B.exe");
}

// OK hides la2 and moves the focus to prendi_fuoco on Form1.
TEST_F(MessagesTest, ClosingTheDialogGivesTheFocusBack) {
    create_forms();
    Form1->show();
    la2->show();
    la2->OK->click();
    EXPECT_FALSE(la2->isVisible());
    EXPECT_EQ(Form1->focusWidget(), Form1->prendi_fuoco);
    // Hidden again so Form1's visibility does not carry into later tests.
    Form1->hide();
}

// A wrapped message grows the label to its full height for its width, keeps it inside Panel1, and
// moves OK below the panel but inside the form.
TEST_F(MessagesTest, ALongMessageWrapsAndTheFormGrowsToShowItAll) {
    create_forms();
    la2->testo1->setText(QString(" The document is damaged and cannot be read: a line holds a value that is "
                                 "missing, not a number or out of range. The open document was left as it was.")
                             .repeated(2));
    la2->FormActivate();
    const QLabel* t = la2->testo1;
    EXPECT_GE(t->height(), t->heightForWidth(t->width()));
    EXPECT_GT(t->height(), 22);
    EXPECT_LE(t->geometry().bottom(), la2->Panel1->height());
    EXPECT_GE(la2->OK->y(), la2->Panel1->height());
    EXPECT_LE(la2->OK->geometry().bottom(), la2->height());

    la2->testo1->setText(" Short.");
    la2->FormActivate();
    // Once FormActivate runs again, a single line returns the form to 624 by 105 with OK at y 74.
    EXPECT_EQ(la2->size(), QSize(624, 105)); // one line: the designed size
    EXPECT_EQ(la2->OK->y(), 74);
}
