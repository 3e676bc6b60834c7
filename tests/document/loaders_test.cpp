// The loaders around the readers: the start-up document, the examples, a vanished file, the zoom
// and the view.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <fstream>
#include <functional>
#include <set>

#include "../model/message_recorder.h"
#include "sheet/globals.h"
#include "document/containers.h"
#include "document/import_renumber.h"
#include "document/load_services.h"
#include "document/open.h"
#include "document/save.h"
#include "document/clear.h"
#include "cell/scene_order.h"
#include "document/undo.h"
#include "document/unsaved_check.h"
#include "model/store.h"
#include "reader_fixture.h"
#include "test_support.h"

namespace {

// Nothing of the name is there (95), or something is that cannot be read (905): either way the
// open document stays.
TEST(StartupDocument, MissingAndUnreadableFilesAreToldApartAndNothingChanges) {
    const std::string dir = make_temp_folder();
    const std::string locked = dir + "/locked.pn2";
    write_file(locked, read_file(fixture("circuit.pn2")));
    QFile::setPermissions(QString::fromStdString(locked), QFileDevice::WriteOwner);
    QDir(QString::fromStdString(dir)).mkdir("folder.pn2");
    ASSERT_EQ(mkfifo((dir + "/pipe.pn2").c_str(), 0600), 0);
    QFile::link(QString::fromStdString(dir + "/loop.pn2"), QString::fromStdString(dir + "/loop.pn2"));
    QFile::link(QString::fromStdString(dir + "/nowhere"), QString::fromStdString(dir + "/dangling.pn2"));
    struct Case {
        const char* name;
        int message;
    } cases[] = {{"missing.pn2", 95}, {"folder.pn2", 905},   {"pipe.pn2", 905},
                 {"loop.pn2", 905},   {"dangling.pn2", 905}, {"locked.pn2", 905}};
    // Root reads a file whatever its permissions.
    const bool root = geteuid() == 0;
    for (const Case& c : cases) {
        if (root && std::string(c.name) == "locked.pn2") continue;
        SCOPED_TRACE(c.name);
        stato_pulito();
        ASSERT_TRUE(carica_pn2(0, fixture("plc.pn2")));
        MessageRecorder messaggi;
        EXPECT_FALSE(carica_da_percorso(dir + "/" + c.name));
        EXPECT_EQ(messaggi.numbers, std::vector<int>{c.message});
        EXPECT_EQ(programmi[1].get_nome(), "Main");
    }
}

// File names are bytes. One that is not text (Latin-1 "é") is refused as a file that cannot be
// read, from the command line and from the Open dialog alike, and never taken for the file whose
// name holds the replacement character in its place; a name in UTF-8 opens.
TEST(StartupDocument, ANameThatIsNotTextIsRefusedAndNeverTakenForAnother) {
    const std::string dir = make_temp_folder();
    const std::string latin1 = dir + "/lat\xe9in.pn2", twin = dir + "/lat\xef\xbf\xbdin.pn2";
    const std::string utf8 = dir + "/lat\xc3\xa9in.pn2";
    // Written by their bytes: the test's own helpers take names as text.
    auto write_named = [](const std::string& path, const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    };
    const std::function<bool(const std::string&)> opens[] = {
        [](const std::string& path) { return carica_da_percorso(path); },
        [](const std::string& path) { return carica_pn2(0, path); },
    };
    for (const bool with_twin : {false, true}) {
        for (const auto& open : opens) {
            SCOPED_TRACE(with_twin ? "beside its twin" : "alone");
            ::unlink(twin.c_str());
            write_named(latin1, read_file(fixture("circuit.pn2")));
            if (with_twin) write_named(twin, read_file(fixture("plc.pn2")));
            stato_pulito();
            MessageRecorder messaggi;
            EXPECT_FALSE(open(latin1));
            EXPECT_EQ(messaggi.numbers, std::vector<int>{905});
            EXPECT_EQ(programmi[1].get_nome(), "");
            EXPECT_EQ(cilindri[1].get_nome(), "");
            EXPECT_EQ(copia.nome_attrezzatura, "");
        }
    }
    write_file(utf8, read_file(fixture("circuit.pn2")));
    stato_pulito();
    EXPECT_TRUE(carica_da_percorso(utf8));
    EXPECT_EQ(cilindri[1].get_nome(), "A");
    EXPECT_EQ(copia.nome_attrezzatura, utf8);
    for (const std::string& path : {latin1, twin}) ::unlink(path.c_str());
}

TEST(StartupDocument, EmptyFileIsSurvived) {
    stato_pulito();
    MessageRecorder messaggi;
    EXPECT_TRUE(carica_da_percorso(file_temporaneo("", "pn2")));
    EXPECT_TRUE(messaggi.numbers.empty());
    EXPECT_EQ(regione, "Europa");
}

TEST(StartupDocument, ReaderFollowsTheLastCharacter) {
    stato_pulito();
    EXPECT_TRUE(carica_da_percorso(fixture("older.pn8")));
    EXPECT_EQ(valvole[3].get_soggetto_snap(), 1);
    EXPECT_EQ(regione, "USA");
    EXPECT_EQ(modo_importa, 0);
    stato_pulito();
    EXPECT_TRUE(carica_da_percorso(fixture("circuit.pn2")));
    EXPECT_EQ(valvole[4].get_colore_iec(), "RD");
    EXPECT_EQ(copia.nome_attrezzatura, fixture("circuit.pn2"));
}

TEST(Examples, TwoDimensionalExampleEndsAtItsSymbolSet) {
    stato_pulito();
    const std::string testo = "giunzioni\r\n1,3,4,1\r\nregione\r\nUSA,,\r\ngiunzioni\r\n2,5,5,1\r\n";
    EXPECT_TRUE(carica_esempio_2d(file_temporaneo(testo, "pn0")));
    EXPECT_TRUE(giunzioni[1].get_presente());
    EXPECT_FALSE(giunzioni[2].get_presente());
    EXPECT_EQ(regione, "USA");
    // What follows the symbol set is the program's: the example counts as unchanged as it reads.
    EXPECT_EQ(copia.attrezzatura2, document_text());
}

TEST(Examples, ThreeDimensionalExampleReadsTheCell) {
    stato_pulito();
    vista_3d = 1;
    EXPECT_TRUE(carica_esempio_3d(fixture("cell.pn2")));
    EXPECT_EQ(trasportatori_rotativi[1].get_nome(), "R1");
    EXPECT_EQ(vista_3d, 1);
}

// Every device of the cell fixture reaches the scene that the 3D view draws.
TEST(Open, EveryDeviceOfTheCellFixtureIsInTheScene) {
    stato_pulito();
    ASSERT_TRUE(carica_pn2(0, fixture("cell.pn2")));
    std::set<DispositivoScena> scena;
    for (int i = 1; i < max_ordine_disegno_3d && voce_scena(i).tipo != DispositivoScena::fine; ++i)
        scena.insert(voce_scena(i).tipo);
    for (DispositivoScena d : {DispositivoScena::trasportatore_lineare, DispositivoScena::trasportatore_rotativo,
                               DispositivoScena::alimentatore, DispositivoScena::scaricatore})
        EXPECT_TRUE(scena.contains(d)) << static_cast<int>(d);
}

TEST(Open, VanishedFileLeavesTheOpenDocument) {
    stato_pulito();
    ASSERT_TRUE(carica_pn2(0, fixture("plc.pn2")));
    giunzioni[9].set_presente(1); // a change: the unsaved check would ask
    int domande = 0;
    document_services().ask_to_save = [&](bool) {
        ++domande;
        return SaveAnswer::no;
    };
    MessageRecorder messaggi;
    EXPECT_FALSE(carica_pn2(0, make_temp_folder() + "/gone.pn2"));
    EXPECT_EQ(messaggi.numbers, std::vector<int>{95});
    EXPECT_EQ(domande, 0);
    EXPECT_TRUE(giunzioni[9].get_presente());
}

TEST(Open, BringsTheZoomToLevelThreeAndTheViewTo2D) {
    stato_pulito();
    imposta_livello_zoom(6);
    vista_3d = 1;
    scostamento_x = 80;
    ASSERT_TRUE(carica_pn2(0, fixture("circuit.pn2")));
    EXPECT_EQ(livello_zoom, 3);
    EXPECT_EQ(scostamento_x, 0);
    EXPECT_EQ(vista_3d, 0);
    EXPECT_EQ(cilindri[1].get_x(), 10);
}

// A slot read from a document text keeps nothing of what it held: Undo of a relay coil turned
// into a PLC output coil (first sensor name "1") gives the relay coil back, though its sensor
// field is empty.
TEST(Open, ASlotReadFromATextKeepsNothingOfWhatItHeld) {
    stato_pulito();
    ASSERT_TRUE(carica_pn2(0, fixture("circuit.pn2")));
    ASSERT_EQ(cilindri[2].get_nome(), "K1");
    ASSERT_EQ(cilindri[2].get_nome_sensore_1(), "");
    vista_3d = 0;
    salva_attrezzatura("uso_undo");
    cilindri[2].set_nome_sensore_1("1");
    ripristina_undo();
    ASSERT_EQ(cilindri[2].get_nome(), "K1");
    EXPECT_EQ(cilindri[2].get_nome_sensore_1(), "");
}

// A document just opened is not a change: closing it asks nothing, whatever its cell holds. A
// cylindrical robot's names are padded and its parts renamed after them on reading, so a document
// written before that asks once; saved and opened again it must be stable, or every reopening would
// ask (and the names grow).
TEST(Open, AJustOpenedDocumentAsksNothingOnClosing) {
    const std::string copia_salvata = make_temp_folder() + "/saved.pn2";
    for (const char* nome : {"circuit.pn2", "plc.pn2", "cell.pn2", "robots.pn2", "sim_robot_cartesian.pn2",
                             "sim_robot_cylindrical.pn2"}) {
        SCOPED_TRACE(nome);
        stato_pulito();
        ASSERT_TRUE(carica_pn2(0, fixture(nome)));
        ASSERT_TRUE(write_to_file(copia_salvata, 0));
        stato_pulito();
        ASSERT_TRUE(carica_pn2(0, copia_salvata));
        int domande = 0;
        document_services().ask_to_save = [&](bool) {
            ++domande;
            return SaveAnswer::cancel;
        };
        verifica_modifiche();
        EXPECT_EQ(domande, 0);
    }
}

TEST(Open, ImportAddsTheScrollOffset) {
    stato_pulito();
    scostamento_x = 80; // 10 grid steps at step 8
    modo_importa = 1;
    ASSERT_TRUE(carica_pn2(1, file_temporaneo("giunzioni\r\n1,3,4,1\r\n", "pn2")));
    EXPECT_EQ(giunzioni[1].get_x(), 3 + 10 - 1000);
}

TEST(Loads, ThePlatesForgetWhatCarriedThemAtNewOpenImportUndoAndRedo) {
    stato_pulito();
    // What a run left of a plate carried about a line would choose the next run's turning sense.
    auto ricorda = [] {
        piastra_trascinata[4] = true;
        punti_1[4] = punto(1, 2, 3);
        punti_2[4] = punto(1, 2, 4);
    };
    auto dimenticato = [] {
        return !piastra_trascinata[4] && punti_1[4].get_z() == 0 && punti_2[4].get_z() == 0;
    };
    ricorda();
    ASSERT_TRUE(carica_pn2(0, fixture("circuit.pn2")));
    EXPECT_TRUE(dimenticato()) << "open";
    ricorda();
    modo_importa = 1;
    ASSERT_TRUE(carica_pn2(1, file_temporaneo("giunzioni\r\n1,3,4,1\r\n", "pn2")));
    EXPECT_TRUE(dimenticato()) << "import";
    modo_importa = 0;
    take_undo_snapshot();
    ricorda();
    ripristina_undo();
    EXPECT_TRUE(dimenticato()) << "undo";
    ricorda();
    ripristina_redo();
    EXPECT_TRUE(dimenticato()) << "redo";
    ricorda();
    cancella_documento();
    EXPECT_TRUE(dimenticato()) << "new";
}

} // namespace
