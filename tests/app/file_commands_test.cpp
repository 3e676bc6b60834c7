// New, Exit and closing the window: the questions, the options file and the exit code.
#include "app/file_commands.h"
#include "sheet/globals.h"
#include "app/main_window.h"
#include "app/settings_files.h"
#include "app/startup.h"
#include "docframe_fixture.h"
#include "document/containers.h"
#include "app/document_forms.h"
#include "document/load_services.h"
#include "document/save.h"
#include "model/store.h"
#include "platform/paths.h"
#include "test_support.h"

namespace {

class FileCommandsTest : public DocframeTest {
  protected:
    std::vector<std::string> questions() const {
        std::vector<std::string> out;
        for (const auto& r : modal.records)
            if (r.kind == ModalRecord::question) out.push_back(r.text);
        return out;
    }
};

TEST_F(FileCommandsTest, ExitOnAnUntouchedSheetWritesTheOptionsAndEndsWith48AfterOneQuestion) {
    norma_porte = "din";
    colonne_griglia_riferimento = 12;
    mark_document_saved(); // the document itself is unchanged
    Form1->ExitClick();
    EXPECT_EQ(questions(), std::vector<std::string>{"Close the program?"});
    EXPECT_EQ(modal.records[0].buttons, Buttons::ok_cancel);
    EXPECT_EQ(exits.last_code(), 48);
    // Options changed and then left through Exit are kept, as through the close box.
    const std::string opzioni = read_file(cartella_dati + "cof.exe");
    EXPECT_NE(opzioni.find(",din,"), std::string::npos) << opzioni;
    EXPECT_NE(opzioni.find(",12,"), std::string::npos) << opzioni;
}

TEST_F(FileCommandsTest, AfterStartUpAndAfterNewAnUntouchedSheetAsksNothing) {
    avvia_programma();
    modal.clear();
    Form1->NewClick();
    EXPECT_TRUE(questions().empty());
    Form1->NewClick();
    EXPECT_TRUE(questions().empty());
    EXPECT_EQ(Form1->status(0), "");
}

TEST_F(FileCommandsTest, ExitCancelledKeepsTheProgram) {
    modal.replies = {answer_cancel};
    Form1->ExitClick();
    EXPECT_FALSE(exits.exited());
    EXPECT_EQ(chiusura_in_corso, 0);
    EXPECT_FALSE(file_exists(cartella_dati + "cof.exe"));
}

TEST_F(FileCommandsTest, ExitWithChangesAsksYesOrNoAndACancelledSaveKeepsTheProgramOpen) {
    aggiungi_cilindro(1, "A", 10, 20);
    modal.replies = {answer_ok, answer_yes};
    modal.on_form = [](QDialog*) { save->S_cancelClick(); };
    Form1->ExitClick();
    EXPECT_EQ(questions(), (std::vector<std::string>{"Close the program?", "Save changes to Equipment?"}));
    EXPECT_EQ(modal.records[1].buttons, Buttons::yes_no); // no Cancel while closing
    EXPECT_EQ(modal.records[1].icon, BoxIcon::none);      // a plain box: no question mark
    EXPECT_TRUE(modal.shown("save"));
    EXPECT_FALSE(exits.exited());
    EXPECT_EQ(cilindri[1].get_nome(), "A");

    // No: the changes go and the program ends.
    modal.clear();
    modal.replies = {answer_ok, answer_no};
    Form1->ExitClick();
    EXPECT_EQ(exits.last_code(), 48);
}

TEST_F(FileCommandsTest, ClosingTheWindowWritesTheOptionsAndEndsWith48) {
    etichette_riquadrate = "si";
    simbolo_cilindro_iso = 1;
    norma_porte = "din";
    etichettatura_contatti = "iec";
    numerazione_morsetti = "no";
    griglia_riferimento = "si";
    colonne_griglia_riferimento = 12;
    righe_griglia_riferimento = 8;
    mark_document_saved(); // the document itself is unchanged

    modal.replies = {answer_cancel, answer_cancel};
    EXPECT_FALSE(Form1->close());
    EXPECT_FALSE(Form1->close());
    EXPECT_FALSE(file_exists(cartella_dati + "cof.exe")); // refused twice: nothing written

    modal.replies = {answer_ok};
    Form1->close();
    EXPECT_EQ(read_file(cartella_dati + "cof.exe"), "si,1,din,iec,no,si,12,8\r\n");
    EXPECT_EQ(exits.last_code(), 48);
}

TEST_F(FileCommandsTest, ClosingWithChangesWhoseSaveIsCancelledKeepsTheWindow) {
    aggiungi_cilindro(1, "A", 10, 20);
    modal.replies = {answer_ok, answer_yes};
    modal.on_form = [](QDialog*) { save->S_cancelClick(); };
    EXPECT_FALSE(Form1->close());
    EXPECT_TRUE(file_exists(cartella_dati + "cof.exe")); // written before the question
    EXPECT_FALSE(exits.exited());
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_EQ(cilindri[1].get_nome(), "A");
}

TEST_F(FileCommandsTest, NewWithCancelKeepsTheDrawingAndWithNoClearsIt) {
    aggiungi_cilindro(1, "A", 10, 20);
    modal.replies = {answer_cancel};
    Form1->NewClick();
    EXPECT_EQ(modal.records.back().buttons, Buttons::yes_no_cancel);
    EXPECT_EQ(cilindri[1].get_nome(), "A");
    modal.replies = {answer_no};
    Form1->NewClick();
    EXPECT_EQ(cilindri[1].get_nome(), "");
    EXPECT_FALSE(exits.exited());
}

} // namespace
