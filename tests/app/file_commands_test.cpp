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
#include "document/open.h"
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

TEST_F(FileCommandsTest, ExitOnAnUntouchedSheetWritesTheOptionsAndEndsWith0AfterOneQuestion) {
    norma_porte = "din";
    colonne_griglia_riferimento = 12;
    mark_document_saved(); // the document itself is unchanged
    Form1->ExitClick();
    EXPECT_EQ(questions(), std::vector<std::string>{"Close the program?"});
    EXPECT_EQ(modal.records[0].buttons, Buttons::ok_cancel);
    EXPECT_EQ(exits.last_code(), 0);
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
    EXPECT_EQ(exits.last_code(), 0);
}

TEST_F(FileCommandsTest, ClosingTheWindowWritesTheOptionsAndEndsWith0) {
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
    EXPECT_EQ(exits.last_code(), 0);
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

// An ordinary end is a success to whatever started the program (a shell's "&&", the desktop's
// opener): status 0, by Exit or by the close box, however the document was left. Only the ends
// that are failures (a missing message catalogue, the installation warning's OK) give 48.
TEST_F(FileCommandsTest, EachOrdinaryEndEndsTheProcessWith0) {
    const std::string document = make_temp_folder() + "/plant.pn2";
    struct Case {
        const char* what;
        bool close_box; // else File > Exit
        bool changed;
        int answer; // to "Save changes?"
    };
    const Case cases[] = {
        {"Exit, untouched", false, false, 0},       {"Exit, changes saved", false, true, answer_yes},
        {"Exit, changes dropped", false, true, answer_no}, {"close box, untouched", true, false, 0},
        {"close box, changes saved", true, true, answer_yes}, {"close box, changes dropped", true, true, answer_no},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_file(document, "");
        mark_document_saved();
        if (c.changed) {
            aggiungi_cilindro(1, "A", 10, 20);
            copia.nome_attrezzatura = document;
        }
        modal.clear();
        modal.replies = {answer_ok, c.answer};
        exits.codes.clear();
        Form1->show(); // a close accepted before hid it
        if (c.close_box)
            Form1->close();
        else
            Form1->ExitClick();
        ASSERT_FALSE(exits.codes.empty());
        EXPECT_EQ(exits.codes, std::vector<int>(exits.codes.size(), 0));
        EXPECT_EQ(read_file(document).empty(), c.answer != answer_yes);
    }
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

// The sheet of the writer's worked example: one cylinder, one lever valve, one line, one junction.
const char* const worked_example_circuit =
    "cilindri\r\n"
    "1,A,10,20,doppio,dentro,ori_des_vie_sopra,a0,a1,10,,,,zavorra,nome,12,18,primo,8,24,secondo,14,24,"
    "separatore_plc_Vostrel,,,,,,nome,nome\r\n"
    "valvole\r\n"
    "1,V1,10,30,A,NO,ori_nor,LEVA,MOLLA,3,2,,,nome,nome,nome,zavorra,6,31\r\n"
    "linee\r\n"
    "1,10,24,10,29,10,24,10,29,solid,1\r\n"
    "segmenti\r\n"
    "1,2,10,24,10,29\r\n"
    "giunzioni\r\n"
    "1,10,27,1\r\n";
const char* const worked_example_settings =
    "regione\r\nEuropa,,\r\nbucato_come\r\n0,,\r\neuropa_come\r\nletterale,,\r\n"
    "bordo_etichette\r\nno,,\r\nconnetto_globale\r\niso,,\r\n"
    "morsetti_come\r\nno,,\r\ngriglia_come\r\nno,0,0,\r\n";

// A document read from an older format is written as ".pn2": closing it asks although nothing was
// edited, Cancel keeps it, and Save (or Yes) writes it beside the older file, which goes.
TEST_F(FileCommandsTest, AnOlderDocumentAsksToBeSavedAsPn2AndSaveReplacesItsFile) {
    struct Case {
        const char* extension;
        std::string text;
        int reply; // to the question of New: Cancel and then File > Save, or Yes
        std::string saved;
    };
    const std::string pn8_circuit =
        "cilindri\r\n"
        "1,A,10,20,doppio,dentro,ori_des_vie_sopra,a0,a1,10,,,,zavorra,nome,12,18,primo,"
        "8,24,secondo,14,24\r\n"
        "valvole\r\n"
        "1,V1,10,30,A,NO,ori_nor,LEVA,MOLLA,3,2,nome,zavorra,6,31\r\n"
        "linee\r\n1,10,24,10,29,10,24,10,29,solid,1\r\n"
        "segmenti\r\n1,2,10,24,10,29\r\n"
        "giunzioni\r\n1,10,27,1\r\n";
    const std::string region = "regione\r\nEuropa,,\r\n";
    const std::string worked_example = std::string(worked_example_circuit) + worked_example_settings;
    // What the valve's actuator labels show is not in the ".pn8" format.
    std::string pn8_saved = worked_example;
    const std::string shown = ",,nome,nome,nome,zavorra";
    pn8_saved.replace(pn8_saved.find(shown), shown.size(), ",,,,nome,zavorra");
    const Case cases[] = {
        {"pn0", worked_example_circuit + region, answer_cancel, worked_example},
        {"pn0", worked_example_circuit + region, answer_yes, worked_example},
        {"pn8", pn8_circuit + region, answer_cancel, pn8_saved},
        {"pn8", pn8_circuit + region, answer_yes, pn8_saved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.extension) + (c.reply == answer_yes ? " Yes" : " Cancel, Save"));
        norma_porte = "iso";
        etichette_riquadrate = "no";
        numerazione_morsetti = "no";
        simbolo_cilindro_iso = 0;
        mark_document_saved();
        const std::string documents = make_temp_folder();
        const std::string older = documents + "/demo." + c.extension;
        write_file(older, c.text);
        for (int k = 0; k < 3; ++k)
            Form1->b_zoom_piuClick();
        ASSERT_TRUE(c.extension == std::string("pn0") ? carica_pn0(0, older) : carica_pn8(0, older));

        modal.clear();
        modal.replies = {c.reply};
        Form1->NewClick();
        ASSERT_EQ(questions(), std::vector<std::string>{"Save changes to Equipment?"});
        EXPECT_EQ(modal.records[0].buttons, Buttons::yes_no_cancel);
        if (c.reply == answer_cancel) {
            EXPECT_EQ(cilindri[1].get_nome(), "A");
            EXPECT_EQ(copia.nome_attrezzatura, older);
            modal.clear();
            Form1->SaveClick();
            EXPECT_TRUE(modal.records.empty()); // no dialog, no question
            EXPECT_EQ(copia.nome_attrezzatura, documents + "/demo.pn2");
        } else {
            EXPECT_EQ(cilindri[1].get_nome(), ""); // saved, then dropped
        }
        EXPECT_EQ(read_file(documents + "/demo.pn2"), c.saved);
        EXPECT_FALSE(file_exists(older));
    }
}

} // namespace
