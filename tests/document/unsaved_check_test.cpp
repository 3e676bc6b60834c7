// The unsaved-changes check: what each answer does, and that a save that did not happen stops the
// caller (and keeps a closing program open).
#include <gtest/gtest.h>

#include <QFileInfo>

#include "../model/message_recorder.h"
#include "document/containers.h"
#include "document/load_services.h"
#include "document/open.h"
#include "document/unsaved_check.h"
#include "model/store.h"
#include "reader_fixture.h"
#include "test_support.h"

namespace {

// Records what the stubbed document services see. domande counts the questions, solo_si_no keeps
// the flag of the last one, and risposta is what every question answers. uscita holds the code
// handed to end_program and stays -1 when the program is not ended.
struct Check : ::testing::Test {
    int domande = 0;
    int uscita = -1;
    SaveAnswer risposta = SaveAnswer::cancel;
    bool solo_si_no = false;

    // A document opened from a copy of the circuit fixture, then changed.
    std::string apri_e_cambia() {
        stato_pulito();
        // Writing goes through a temporary copy, so a Yes answer overwrites the copy rather than
        // the fixture.
        const std::string path = file_temporaneo(read_file(fixture("circuit.pn2")), "pn2");
        EXPECT_TRUE(carica_pn2(0, path));
        document_services().ask_to_save = [this](bool si_no) {
            ++domande;
            solo_si_no = si_no;
            return risposta;
        };
        document_services().end_program = [this](int codice) { uscita = codice; };
        // Marking junction 5 present is the change; a saved file then carries a line starting "5,"
        // after junctions 1 and 2.
        giunzioni[5].set_presente(1);
        return path;
    }
};

TEST_F(Check, UnchangedDocumentIsEmptiedWithoutAQuestion) {
    stato_pulito();
    ASSERT_TRUE(carica_pn2(0, fixture("circuit.pn2")));
    document_services().ask_to_save = [this](bool) {
        ++domande;
        return SaveAnswer::cancel;
    };
    // 0 lets the caller go on and 1 stops it. With no change no question is asked, yet the
    // document is still emptied.
    EXPECT_EQ(verifica_modifiche(), 0);
    EXPECT_EQ(domande, 0);
    EXPECT_EQ(cilindri[1].get_nome(), "");
    EXPECT_EQ(copia.nome_attrezzatura, "");
}

TEST_F(Check, CancelLeavesEverything) {
    const std::string path = apri_e_cambia();
    EXPECT_EQ(verifica_modifiche(), 1);
    EXPECT_EQ(domande, 1);
    EXPECT_EQ(cilindri[1].get_nome(), "A");
    EXPECT_EQ(copia.nome_attrezzatura, path);
}

TEST_F(Check, NoDropsTheDocument) {
    apri_e_cambia();
    risposta = SaveAnswer::no;
    EXPECT_EQ(verifica_modifiche(), 0);
    EXPECT_EQ(cilindri[1].get_nome(), "");
    EXPECT_EQ(uscita, -1);
}

TEST_F(Check, YesWritesTheNamedFile) {
    const std::string path = apri_e_cambia();
    risposta = SaveAnswer::yes;
    EXPECT_EQ(verifica_modifiche(), 0);
    EXPECT_NE(read_file(path).find("giunzioni\r\n1,10,27,1\r\n2,18,22,0\r\n5,"), std::string::npos);
    // After the save, the reference copy attrezzatura2 holds exactly the file's text.
    EXPECT_EQ(copia.attrezzatura2.text(), read_file(path));
}

TEST_F(Check, YesOnAVanishedFileStopsWithMessage94) {
    apri_e_cambia();
    // The document now names a file that does not exist. Saving to it is expected to fail with
    // message 94, return 1 and clear chiusura_in_corso without ending the program.
    copia.nome_attrezzatura = make_temp_folder() + "/gone.pn2";
    risposta = SaveAnswer::yes;
    chiusura_in_corso = 1; // a failed save keeps a closing program open
    MessageRecorder messaggi;
    EXPECT_EQ(verifica_modifiche(), 1);
    EXPECT_EQ(messaggi.numbers, std::vector<int>{94});
    EXPECT_EQ(uscita, -1);
    EXPECT_EQ(chiusura_in_corso, 0);
    EXPECT_EQ(cilindri[1].get_nome(), "A");
}

TEST_F(Check, CancelledSaveDialogCountsAsCancelAndKeepsAClosingProgramOpen) {
    apri_e_cambia();
    // With no file name, Yes goes through show_save_dialog. The stub reports a cancel through
    // salvataggio_annullato, which verifica_modifiche resets to 0 after treating it as Cancel.
    copia.nome_attrezzatura.clear();
    risposta = SaveAnswer::yes;
    chiusura_in_corso = 1;
    document_services().show_save_dialog = [] { salvataggio_annullato = 1; };
    EXPECT_EQ(verifica_modifiche(), 1);
    EXPECT_TRUE(solo_si_no);
    EXPECT_EQ(uscita, -1);
    EXPECT_EQ(chiusura_in_corso, 0);
    EXPECT_EQ(salvataggio_annullato, 0);
    EXPECT_EQ(cilindri[1].get_nome(), "A");
}

TEST_F(Check, StaleCancelDoesNotCountForALaterSave) {
    apri_e_cambia();
    copia.nome_attrezzatura.clear();
    risposta = SaveAnswer::yes;
    salvataggio_annullato = 1; // left from an earlier Save As that was cancelled
    const std::string dove = make_temp_folder() + "/nuovo.pn2";
    // This dialog really saves: it writes the file, records its name and makes the reference copy
    // equal. So the check returns 0 and, as the program was closing, ends it with code 0.
    document_services().show_save_dialog = [&] {
        copia.attrezzatura.save_to_file(dove);
        copia.nome_attrezzatura = dove;
        copia.attrezzatura2 = copia.attrezzatura;
    };
    chiusura_in_corso = 1;
    EXPECT_EQ(verifica_modifiche(), 0);
    EXPECT_EQ(uscita, 0); // the ordinary end
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(dove)));
}

TEST_F(Check, DocumentFromAnOlderFormatIsSavedInTheCurrentOne) {
    stato_pulito();
    const std::string vecchio = file_temporaneo(read_file(fixture("older.pn0")), "pn0");
    ASSERT_TRUE(carica_pn0(0, vecchio));
    cilindri[2].set_x(cilindri[2].get_x() + 1); // a change: the question comes
    document_services().ask_to_save = [](bool) { return SaveAnswer::yes; };
    EXPECT_EQ(verifica_modifiche(), 0);
    // The path of the written file: "dir/x.pn0" loses its last character and gains "2", giving
    // "dir/x.pn2".
    const std::string nuovo = vecchio.substr(0, vecchio.size() - 1) + "2";
    // Written as Save writes it: the ".pn2" beside the older file, which goes once it is written.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(vecchio)));
    // Any question raised while the new file loads is answered No.
    document_services().ask_to_save = [](bool) { return SaveAnswer::no; };
    EXPECT_TRUE(carica_pn2(0, nuovo));
    // The cylinder's name survives the round trip from the older format.
    EXPECT_EQ(cilindri[2].get_nome(), "K1");
}

} // namespace
