// The settings files read at start-up: field splitting, the rows of accepted values, missing and
// broken files.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QToolButton>
#include <array>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "sheet/globals.h"
#include "app/forms.h"
#include "app/la2.h"
#include "app/main_window.h"
#include "app/settings_files.h"
#include "app/startup.h"
#include "app/symbol_settings.h"
#include "app/messages.h"
#include "document/containers.h"
#include "document/open.h"
#include "document/save.h"
#include "document/writer.h"
#include "platform/forms/application.h"
#include "app_fixture.h"
#include "model/store.h"
#include "platform/colours.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "reports/bill_archives.h"
#include "reports/bill_rows.h"
#include "reports/report_form.h"
#include "reports/report_forms.h"
#include "test_support.h"

namespace {
std::string head_of(const std::string& path, qint64 size);
}

class SettingsTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        create_forms();
    }
    // A catalogue long enough to word the settings and bill archive messages.
    void load_catalogue_with_settings_messages() {
        std::vector<std::string> lines;
        for (int n = 0; n < 1000; ++n)
            lines.push_back("000message " + std::to_string(n));
        write_catalogue("A.exe", lines);
        write_catalogue("B.exe", lines);
        carica_catalogo();
    }
    // The second line of every message shown from now on ("" when it has none).
    std::vector<std::string>& record_details() {
        modal.on_form = [this](QDialog* d) {
            if (d == la2) details.push_back(la2->testo2->isHidden() ? "" : la2->testo2->text().toStdString());
        };
        return details;
    }
    std::vector<std::string> details;
};

TEST(SettingsFields, SplitAtEveryCommaWithoutTrimming) {
    EXPECT_EQ(campo("a, b,,d", 1), "a");
    EXPECT_EQ(campo("a, b,,d", 2), " b");
    EXPECT_EQ(campo("a, b,,d", 3), "");
    EXPECT_EQ(campo("a, b,,d", 4), "d");
    EXPECT_EQ(campo("a, b,,d", 5), "");
    EXPECT_EQ(campo("", 1), "");
}

TEST_F(SettingsTest, OptionsFile) {
    struct Case {
        const char* line;
        const char* boxed;
        u8 iso;
        const char* ports;
        const char* contacts;
        const char* terminals;
        const char* grid;
        int columns, rows;
    } cases[] = {
        {"si,1,X,iec,iec,si,12,8", "si", 1, "", "iec", "iec", "si", 12, 8},
        {"si,1,X,iec,iec,no,12,8", "si", 1, "", "iec", "iec", "no", 3, 4}, // rows and columns not read
        {"no,0,din,letterale,no,si", "no", 0, "din", "letterale", "no", "si", 3, 4}, // six fields: kept
        {"no,yes,iso,,no,si,,9", "no", 1, "iso", "", "no", "si", 3, 9},
    };
    for (const Case& c : cases) {
        colonne_griglia_riferimento = 3;
        righe_griglia_riferimento = 4;
        write_setting("cof.exe", std::string(c.line) + "\r\n");
        leggi_opzioni();
        EXPECT_EQ(etichette_riquadrate, c.boxed) << c.line;
        EXPECT_EQ(simbolo_cilindro_iso, c.iso) << c.line;
        EXPECT_EQ(norma_porte, c.ports) << c.line;
        EXPECT_EQ(etichettatura_contatti, c.contacts) << c.line;
        EXPECT_EQ(numerazione_morsetti, c.terminals) << c.line;
        EXPECT_EQ(griglia_riferimento, c.grid) << c.line;
        EXPECT_EQ(colonne_griglia_riferimento, c.columns) << c.line;
        EXPECT_EQ(righe_griglia_riferimento, c.rows) << c.line;
    }
    EXPECT_TRUE(Form1->item("label_no")->isChecked()); // menu marks follow the options
    EXPECT_TRUE(Form1->item("con_iso")->isChecked());
}

TEST_F(SettingsTest, EmptyAndGarbledFilesKeepTheDefaultsLikeMissingOnes) {
    colonne_griglia_riferimento = 3;
    righe_griglia_riferimento = 4;
    write_setting("cof.exe", "si,1,X,iec,iec,si,twelve,8\r\n");
    EXPECT_NO_THROW(leggi_opzioni());
    EXPECT_EQ(colonne_griglia_riferimento, 3); // not a number: kept
    EXPECT_EQ(righe_griglia_riferimento, 8);
    EXPECT_EQ(griglia_riferimento, "si");

    const QColor background = colore_sfondo;
    for (const char* file : {"ppp.exe", "nnn.exe", "xxx.exe", "sss.exe", "rrr.exe", "cof.exe"})
        write_setting(file, "");
    EXPECT_NO_THROW(leggi_colori());
    EXPECT_NO_THROW(leggi_lingua());
    EXPECT_NO_THROW(leggi_sfondo_3d());
    EXPECT_NO_THROW(leggi_forma_sorgente());
    EXPECT_NO_THROW(leggi_regione());
    EXPECT_NO_THROW(leggi_opzioni());
    EXPECT_EQ(colore_sfondo, background);
    EXPECT_EQ(regione, "");

    remove_file(cartella_dati + "ppp.exe");
    remove_file(cartella_dati + "cof.exe");
    EXPECT_NO_THROW(leggi_colori());
    EXPECT_NO_THROW(leggi_opzioni());
    EXPECT_NO_THROW(leggi_lingua());
    EXPECT_NO_THROW(leggi_sfondo_3d());
    EXPECT_EQ(colore_sfondo, background);
    EXPECT_EQ(lingua_corrente, "Inglese");
}

// The look of new texts: read only when the file holds a line; its four fields come back in order.
TEST_F(SettingsTest, NewTextFileWrittenAndReadBack) {
    std::array<std::string, 4> campi{"x", "x", "x", "x"};
    remove_file(cartella_dati + "ttt.exe");
    EXPECT_FALSE(leggi_testo_predefinito(campi));
    write_setting("ttt.exe", "");
    EXPECT_FALSE(leggi_testo_predefinito(campi));
    EXPECT_EQ(campi[0], "x");

    scrivi_testo_predefinito({"Arial", "12", "Red", "Bold"});
    EXPECT_EQ(read_file(cartella_dati + "ttt.exe"), "Arial,12,Red,Bold\r\n");
    ASSERT_TRUE(leggi_testo_predefinito(campi));
    EXPECT_EQ(campi, (std::array<std::string, 4>{"Arial", "12", "Red", "Bold"}));

    write_setting("ttt.exe", "Arial,12\r\n"); // fields missing: empty
    ASSERT_TRUE(leggi_testo_predefinito(campi));
    EXPECT_EQ(campi, (std::array<std::string, 4>{"Arial", "12", "", ""}));
}

TEST_F(SettingsTest, ColoursFileSetsOnlyNamesOfEachRow) {
    write_setting("ppp.exe", "clWhite,clRed,clNavy,clGreen,clAqua,clMaroon\r\n");
    leggi_colori();
    EXPECT_EQ(colore_sfondo, colour_from_name("clWhite"));
    EXPECT_EQ(colore_testo, colour_from_name("clRed"));
    EXPECT_EQ(colore_inattivo, colour_from_name("clNavy"));
    EXPECT_EQ(colore_attivo, colour_from_name("clGreen"));
    EXPECT_EQ(colore_carica, colour_from_name("clAqua"));
    EXPECT_EQ(colore_scarica, colour_from_name("clMaroon"));

    // Names of another row, and numbers, leave the colour as it is.
    write_setting("ppp.exe", "clRed,clGreen,clSilver,clBlack,12632256,clRed\r\n");
    leggi_colori();
    EXPECT_EQ(colore_sfondo, colour_from_name("clWhite"));
    EXPECT_EQ(colore_testo, colour_from_name("clRed"));
    EXPECT_EQ(colore_inattivo, colour_from_name("clNavy"));
    EXPECT_EQ(colore_attivo, colour_from_name("clGreen"));
    EXPECT_EQ(colore_carica, colour_from_name("clAqua"));
    EXPECT_EQ(colore_scarica, colour_from_name("clMaroon"));
}

TEST_F(SettingsTest, BackgroundOfThe3DViewByExactName) {
    colore_sfondo_3d = colore_contrasto_3d = Qt::black;
    write_setting("xxx.exe", "Giallo\r\n");
    leggi_sfondo_3d();
    EXPECT_EQ(colore_sfondo_3d, QColor(Qt::black));
    write_setting("xxx.exe", "giallo\r\n");
    leggi_sfondo_3d();
    EXPECT_EQ(colore_sfondo_3d, QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(colore_contrasto_3d, QColor(0x80, 0x00, 0x00));
}

TEST_F(SettingsTest, LanguageFileAcceptsOnlyTheTwoLanguages) {
    write_setting("nnn.exe", "Deutsch\r\n");
    leggi_lingua();
    EXPECT_EQ(lingua_corrente, "Inglese");
    EXPECT_EQ(Form1->item("Exit")->text(), "Exit");
    write_setting("nnn.exe", "Italiano\n");
    leggi_lingua();
    EXPECT_EQ(lingua_corrente, "Italiano");
    EXPECT_EQ(Form1->item("Exit")->text(), "Esci");
    EXPECT_EQ(Form1->item("lampone")->text(), "Spia Luminosa");
    EXPECT_EQ(Form1->tool_button("b_undo")->toolTip(), "Annulla");
}

TEST_F(SettingsTest, SourceShapeAndSymbolSetAtStartUp) {
    write_setting("sss.exe", "quadrato\r\n");
    write_setting("rrr.exe", "Europa\r\n");
    avvia_programma();
    EXPECT_EQ(forma_sorgente_predefinita, "palla");
    EXPECT_EQ(regione, "Europa");
    // No marking stored: literal, as the status says (an empty marking drew coils without names).
    EXPECT_EQ(etichettatura_contatti, "letterale");
    EXPECT_EQ(Form1->status(4), "      Electric Symbols:  Europe - Literal mode ");
    EXPECT_EQ(read_file(cartella_dati + "rrr.exe"), "Europa\r\n"); // written again
    EXPECT_TRUE(Form1->item("Europe")->isChecked());
}

TEST_F(SettingsTest, ASymbolSetTurnsTheElectricSymbols) {
    cilindri[1].set_nome("K1");
    cilindri[1].set_tipo("triplo");
    cilindri[2].set_nome("Q1");
    cilindri[2].set_tipo("triplo");
    cilindri[2].set_nome_sensore_1("1"); // a PLC output coil keeps its orientation
    cilindri[2].set_orientamento("sotto");
    valvole[1].set_nome("S1");
    valvole[1].set_numero_vie(10);
    valvole[1].set_numero_posizioni(2);
    valvole[2].set_nome("I0.0");
    valvole[2].set_numero_vie(10);
    valvole[2].set_numero_posizioni(1); // a PLC contact keeps it too
    sorgenti[1].set_presente(1);
    sorgenti[1].set_polarita("piu");
    sorgenti[2].set_presente(1);
    sorgenti[2].set_polarita("aria");
    sorgenti[2].set_orientamento("ori_nor");

    write_setting("rrr.exe", "USA\r\n");
    leggi_regione();
    EXPECT_EQ(cilindri[1].get_orientamento(), "destra");
    EXPECT_EQ(cilindri[2].get_orientamento(), "sotto");
    EXPECT_EQ(valvole[1].get_orientamento(), "destra");
    EXPECT_EQ(valvole[2].get_orientamento(), "");
    EXPECT_EQ(sorgenti[1].get_orientamento(), "sotto");
    EXPECT_EQ(sorgenti[2].get_orientamento(), "ori_nor");
    EXPECT_EQ(Form1->status(4), "      Electric Symbols:  US");

    applica_regione("Europa");
    EXPECT_EQ(cilindri[1].get_orientamento(), "sotto");
    EXPECT_EQ(valvole[1].get_orientamento(), "sotto");
    EXPECT_EQ(sorgenti[1].get_orientamento(), "destra");
}


TEST_F(SettingsTest, OptionsThatWouldMakeDocumentsUnreadableKeepTheirValues) {
    struct Case {
        const char* line;
    } cases[] = {
        {"si;x,1,a;b,iec,x;y,si,-5,150"},  // separators, negative and too large sizes
        {"risorse;x,1,risorse;1,iec,risorse;,si,12,8"}, // read back as work-cell lines
        {"no,0,din,letterale,no,si,100,-1"},
        {"no,0,din,letterale,no,si;,2147483647,99999999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        etichette_riquadrate = "no";
        norma_porte = "iso";
        numerazione_morsetti = "no";
        griglia_riferimento = "si";
        colonne_griglia_riferimento = 3;
        righe_griglia_riferimento = 4;
        write_setting("cof.exe", std::string(c.line) + "\r\n");
        leggi_opzioni();
        EXPECT_EQ(etichette_riquadrate.find(';'), std::string::npos);
        EXPECT_EQ(norma_porte.find(';'), std::string::npos);
        EXPECT_EQ(numerazione_morsetti.find(';'), std::string::npos);
        EXPECT_GE(colonne_griglia_riferimento, 0);
        EXPECT_LE(colonne_griglia_riferimento, 99);
        EXPECT_GE(righe_griglia_riferimento, 0);
        EXPECT_LE(righe_griglia_riferimento, 99);
        // Whatever the options, a document saved with them reads back.
        copia.attrezzatura.clear();
        write_all_sections(0);
        const std::string path = join_path(make_temp_folder(), "saved.pn2");
        ASSERT_TRUE(copia.attrezzatura.save_to_file(path));
        modal.clear();
        EXPECT_TRUE(carica_da_percorso(path));
        EXPECT_TRUE(modal.numbers().empty());
    }
}

TEST_F(SettingsTest, AByteOrderMarkDoesNotHideASetting) {
    write_setting("nnn.exe", "\xEF\xBB\xBFItaliano\r\n");
    leggi_lingua();
    EXPECT_EQ(lingua_corrente, "Italiano");
}

// A settings file that is there but cannot be read keeps its default and is told once, naming the
// file: a folder, or a file far larger than any settings file (read whole, one of some hundred
// megabytes held the start-up for most of a minute). Each such file is named, each only once.
TEST_F(SettingsTest, AFileThatCannotBeReadIsToldOnceWithItsName) {
    load_catalogue_with_settings_messages();
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    const Case cases[] = {
        {"a folder", [](const std::string& path) { QDir().mkpath(QString::fromStdString(path)); }},
        {"far too large",
         [](const std::string& path) {
             write_file(path, "Italiano\r\n");
             QFile f(QString::fromStdString(path));
             ASSERT_TRUE(f.resize(64 << 20)); // sparse: no time or disk spent on it
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string language = cartella_dati + "nnn.exe", colours = cartella_dati + "ppp.exe";
        for (const std::string& path : {language, colours}) {
            QDir(QString::fromStdString(path)).removeRecursively();
            QFile::remove(QString::fromStdString(path));
            c.make(path);
        }
        forget_settings_reports();
        modal.clear();
        details.clear();
        record_details();
        lingua_corrente = "Inglese";
        for (int round = 0; round < 2; ++round) {
            leggi_lingua();
            leggi_colori();
        }
        EXPECT_EQ(lingua_corrente, "Inglese");
        EXPECT_EQ(modal.numbers(), (std::vector<int>{771, 771}));
        EXPECT_EQ(details, (std::vector<std::string>{"File: " + language, "File: " + colours}));
    }
}

// A settings file refused when read (far larger than any the program writes: another file saved
// under its name) is never replaced: a new value holds in memory, and the store that was not made
// names the file, once.
TEST_F(SettingsTest, AFileRefusedWhenReadIsNeverReplaced) {
    load_catalogue_with_settings_messages();
    struct Case {
        const char* file;
        std::function<void()> read;
        std::function<void()> store; // changes the setting and stores it
        std::function<bool()> kept_in_memory;
    };
    const Case cases[] = {
        {"cof.exe", [] { leggi_opzioni(); },
         [] {
             norma_porte = "din";
             scrivi_opzioni();
         },
         [] { return norma_porte == "din"; }},
        {"nnn.exe", [] { leggi_lingua(); }, [] { Form1->item("Italian")->trigger(); },
         [] { return lingua_corrente == "Italiano"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = cartella_dati + c.file;
        write_file(path, "someone else's file\r\n");
        ASSERT_TRUE(QFile::resize(QString::fromStdString(path), 20 << 20)); // sparse
        forget_settings_reports();
        modal.clear();
        details.clear();
        record_details();
        lingua_corrente = "Inglese";
        c.read();
        for (int round = 0; round < 2; ++round) c.store();
        EXPECT_TRUE(c.kept_in_memory());
        EXPECT_EQ(QFileInfo(QString::fromStdString(path)).size(), 20 << 20);
        EXPECT_EQ(head_of(path, 21), "someone else's file\r\n");
        EXPECT_EQ(modal.numbers(), (std::vector<int>{771, 770}));
        EXPECT_EQ(details, (std::vector<std::string>{"File: " + path, "File: " + path}));
        remove_file(path);
    }
}

// A settings folder that is gone (or cannot be written): every symbol-set change rewrites
// "rrr.exe", also inside the loaders. The document is read whole, the trouble told once.
TEST_F(SettingsTest, ASettingsFolderThatCannotBeWrittenInterruptsNoLoad) {
    load_catalogue_with_settings_messages();
    QDir(QString::fromStdString(join_path(folder, "C"))).removeRecursively();
    const std::string document = read_file(std::string(QUORVANE_FIXTURES) + "/circuit.pn2");
    const std::string path = join_path(make_temp_folder(), "circuit.pn2");
    write_file(path, document);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        modal.clear();
        EXPECT_TRUE(run_guarded([&] { EXPECT_TRUE(carica_da_percorso(path)); }));
        EXPECT_EQ(modal.numbers(), round == 0 ? std::vector<int>{770} : std::vector<int>{});
        EXPECT_EQ(cilindri[1].get_nome(), "A");
        EXPECT_EQ(valvole[4].get_nome(), "K1");
        EXPECT_EQ(copia.nome_attrezzatura, path);
    }
    // Saving it gives the whole document back.
    EXPECT_TRUE(salva_attrezzatura(""));
    EXPECT_EQ(read_file(path), document);
    // Another settings writer names its own file, once, and throws nothing.
    modal.clear();
    EXPECT_TRUE(run_guarded([] { scrivi_opzioni(); }));
    EXPECT_TRUE(run_guarded([] { scrivi_opzioni(); }));
    EXPECT_EQ(modal.numbers(), std::vector<int>{770});
}

// A setting does not wait for the disk: a sync that would fail is never asked for. A write that
// fails keeps the old file whole, leaves no temporary file beside it, and says so.
TEST_F(SettingsTest, ASettingIsWrittenWithoutASyncAndAFailedWriteKeepsTheOldFile) {
    load_catalogue_with_settings_messages();
    write_setting("nnn.exe", "Inglese\r\n");
    forget_settings_reports();
    modal.clear();
    {
        FailingWrites lost("nnn.exe", FailingWrites::At::sync);
        EXPECT_TRUE(scrivi_impostazione("nnn.exe", "Italiano"));
    }
    EXPECT_EQ(read_file(cartella_dati + "nnn.exe"), "Italiano\r\n");
    record_details();
    {
        FailingWrites full("nnn.exe", FailingWrites::At::write);
        EXPECT_FALSE(scrivi_impostazione("nnn.exe", "Inglese"));
    }
    EXPECT_EQ(modal.numbers(), std::vector<int>{910}); // a full disk
    EXPECT_EQ(details, std::vector<std::string>{"File: " + cartella_dati + "nnn.exe"});
    EXPECT_EQ(read_file(cartella_dati + "nnn.exe"), "Italiano\r\n");
    EXPECT_EQ(QDir(QString::fromStdString(cartella_dati)).entryList({".nnn.exe.*"}, QDir::Files | QDir::Hidden), QStringList{});
}

// Storing what the file already holds writes nothing: it succeeds where a write would fail.
TEST_F(SettingsTest, ASettingThatHoldsTheSameBytesIsNotWrittenAgain) {
    load_catalogue_with_settings_messages();
    ASSERT_TRUE(scrivi_impostazione("nnn.exe", "Italiano"));
    const std::string stored = read_file(cartella_dati + "nnn.exe");
    forget_settings_reports();
    modal.clear();
    {
        FailingWrites full("nnn.exe", FailingWrites::At::write);
        EXPECT_TRUE(scrivi_impostazione("nnn.exe", "Italiano"));
        EXPECT_FALSE(scrivi_impostazione("nnn.exe", "Italian"));
    }
    EXPECT_EQ(modal.numbers(), std::vector<int>{910}); // a full disk
    EXPECT_EQ(read_file(cartella_dati + "nnn.exe"), stored);
}

TEST_F(SettingsTest, ACopyWhoseFolderCannotBeWrittenKeepsItsSettingsInTheUsersFolder) {
    const std::string shipped = make_temp_folder();
    if (geteuid() == 0) {
        // Root writes anywhere: only a read-only file system says no.
        if (mount("tmpfs", shipped.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "cannot mount";
    }
    write_file(join_path(shipped, "rrr.exe"), "Europa\r\n");
    write_file(join_path(shipped, "nnn.exe"), "Italiano\r\n");
    if (geteuid() == 0)
        ASSERT_EQ(mount("tmpfs", shipped.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0);
    else
        QFile::setPermissions(QString::fromStdString(shipped), QFile::ReadOwner | QFile::ExeOwner);
    const std::string own = qgetenv("XDG_CONFIG_HOME").toStdString() + "/quorvane/C/";
    QDir(QString::fromStdString(own)).removeRecursively();
    QDir().mkpath(QString::fromStdString(own));
    write_file(own + "nnn.exe", "Inglese\r\n"); // the user's own choice stays

    const std::string chosen = settings_folder(shipped + "/", false);
    if (geteuid() == 0) umount(shipped.c_str());
    else QFile::setPermissions(QString::fromStdString(shipped), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(chosen, own);
    EXPECT_EQ(read_file(own + "rrr.exe"), "Europa\r\n");  // seeded
    EXPECT_EQ(read_file(own + "nnn.exe"), "Inglese\r\n"); // not replaced

    // A folder that can be written stays where it is.
    const std::string writable = make_temp_folder() + "/";
    EXPECT_EQ(settings_folder(writable, false), writable);
}

// An installed copy keeps its settings in the user's configuration folder even where it could
// write its own (started by the administrator, or installed in the user's home); a copy run from
// its build folder keeps them beside the program.
TEST_F(SettingsTest, AnInstalledCopyNeverWritesItsOwnFolder) {
    const std::string own = qgetenv("XDG_CONFIG_HOME").toStdString() + "/quorvane/C/";
    const std::string shipped = join_path(folder, "C") + "/";
    for (const bool installed : {true, false}) {
        SCOPED_TRACE(installed ? "installed" : "build folder");
        QDir(QString::fromStdString(own)).removeRecursively();
        write_setting("nnn.exe", "Inglese\r\n");
        write_setting("rrr.exe", "Europa\r\n");
        const std::string mark = join_path(folder, install_mark);
        if (installed)
            write_file(mark, "");
        else
            remove_file(mark);
        create_forms();
        EXPECT_EQ(cartella_dati, installed ? own : shipped);
        if (installed) {
            EXPECT_EQ(read_file(own + "rrr.exe"), "Europa\r\n") << "seeded from the shipped defaults";
        }
        Form1->item("Italian")->trigger();
        EXPECT_EQ(read_file(cartella_dati + "nnn.exe"), "Italiano\r\n");
        if (installed) {
            EXPECT_EQ(read_file(shipped + "nnn.exe"), "Inglese\r\n") << "the shipped default is kept";
            EXPECT_EQ(read_file(shipped + "rrr.exe"), "Europa\r\n");
        } else {
            EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(own)));
        }
    }
}

namespace {

// Releases an open that waits on the pipe at `path` (the open of a pipe for reading waits for a
// writer) after a few seconds, so that a writer that opens it fails the test instead of hanging it.
class PipeWatch {
  public:
    explicit PipeWatch(std::string path)
        : thread_([this, path] {
              for (int i = 0; i < 50 && !done_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
              struct stat st {};
              const bool pipe = stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
              const int handle = done_ || !pipe ? -1 : ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
              if (handle >= 0) {
                  released = true;
                  ::close(handle);
              }
          }) {}
    ~PipeWatch() {
        done_ = true;
        thread_.join();
    }
    std::atomic<bool> released{false};

  private:
    std::atomic<bool> done_{false};
    std::thread thread_;
};

// The first bytes of a file, without reading a large one whole.
std::string head_of(const std::string& path, qint64 size) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.read(size).toStdString() : std::string();
}

mode_t kind_of(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 ? st.st_mode & S_IFMT : mode_t(0);
}

} // namespace

// A settings file that is neither a plain file nor a link to one is never opened (a pipe's open
// would wait for good) nor replaced: the setting holds in memory and the trouble is told once,
// naming the file.
TEST_F(SettingsTest, ASettingsFileThatIsNoPlainFileIsToldOnceAndLeftAsItIs) {
    load_catalogue_with_settings_messages();
    const std::string path = cartella_dati + "nnn.exe";
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        // A link to a special file of the test's own folder: a faulty writer run by an
        // administrator must not replace one of the system's devices.
        {"a link to a pipe",
         [&] {
             ASSERT_EQ(mkfifo((cartella_dati + "pipe").c_str(), 0644), 0);
             ASSERT_EQ(symlink("pipe", path.c_str()), 0);
         }},
        {"a link that leads nowhere", [&] { ASSERT_EQ(symlink("nowhere", path.c_str()), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        remove_file(path);
        c.make();
        const mode_t kind = kind_of(path);
        forget_settings_reports();
        modal.clear();
        details.clear();
        record_details();
        PipeWatch watch(path);
        Form1->item("Italian")->trigger();
        EXPECT_EQ(lingua_corrente, "Italiano");
        EXPECT_EQ(Form1->item("Exit")->text(), "Esci");
        Form1->item("English")->trigger();
        EXPECT_EQ(lingua_corrente, "Inglese");
        EXPECT_FALSE(watch.released) << "the file was opened";
        EXPECT_EQ(modal.numbers(), std::vector<int>{770});
        EXPECT_EQ(details, std::vector<std::string>{"File: " + path});
        EXPECT_EQ(kind_of(path), kind);
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(cartella_dati + "nowhere")));
        EXPECT_EQ(QDir(QString::fromStdString(cartella_dati)).entryList({".nnn.exe.*"}, QDir::Files | QDir::Hidden),
                  QStringList{});
        remove_file(cartella_dati + "pipe");
    }
    remove_file(path);
}

// The freedesktop rule: a relative XDG_CONFIG_HOME is ignored (it would follow the folder the
// program starts in), and so is an empty one; ~/.config is used then.
TEST_F(SettingsTest, AnInstalledCopyIgnoresARelativeConfigurationHome) {
    const std::string shipped = join_path(folder, "C") + "/";
    const std::string home = make_temp_folder(), start = make_temp_folder(), absolute = make_temp_folder();
    const QByteArray old_home = qgetenv("HOME"), old_config = qgetenv("XDG_CONFIG_HOME");
    const QString old_current = QDir::currentPath();
    qputenv("HOME", QByteArray::fromStdString(home));
    QDir::setCurrent(QString::fromStdString(start));
    struct Case {
        std::string value, expected;
    } cases[] = {
        {"relconf", home + "/.config"},
        {"", home + "/.config"},
        {absolute, absolute},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(c.value));
        EXPECT_EQ(settings_folder(shipped, true), c.expected + "/quorvane/C/");
        EXPECT_EQ(read_file(c.expected + "/quorvane/C/rrr.exe"), read_file(shipped + "rrr.exe")) << "seeded";
    }
    EXPECT_EQ(QDir(QString::fromStdString(start)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
    QDir::setCurrent(old_current);
    qputenv("HOME", old_home);
    qputenv("XDG_CONFIG_HOME", old_config);
}

// The bill of materials' files are read as the settings files are: one that cannot be read (a
// folder, a pipe or a link to one, far larger than any the program writes) is told once a run
// with its name, and never opened when it is not a plain file.
TEST_F(SettingsTest, ABillFileThatCannotBeReadIsToldOnceWithItsName) {
    load_catalogue_with_settings_messages();
    avvia_programma();
    struct Case {
        const char* file;
        std::function<void(const std::string&)> make;
    };
    const Case cases[] = {
        {"ita.exe",
         [](const std::string& path) {
             write_file(path, "101Cilindro\r\n");
             QFile f(QString::fromStdString(path));
             ASSERT_TRUE(f.resize(64 << 20)); // sparse: no time or disk spent on it
         }},
        {"ing.exe",
         [](const std::string& path) {
             ASSERT_EQ(mkfifo((cartella_dati + "pipe").c_str(), 0644), 0);
             ASSERT_EQ(symlink("pipe", path.c_str()), 0);
         }},
        {"unitari.txt", [](const std::string& path) { QDir().mkpath(QString::fromStdString(path)); }},
        {"fornitori.txt", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = cartella_dati + c.file;
        remove_file(path);
        c.make(path);
        forget_settings_reports();
        modal.clear();
        details.clear();
        record_details();
        PipeWatch watch(path);
        Form1->item("Report1")->trigger();
        Form1->item("Report1")->trigger();
        EXPECT_FALSE(watch.released) << "the file was opened";
        EXPECT_EQ(modal.numbers(), std::vector<int>{771});
        EXPECT_EQ(details, std::vector<std::string>{"File: " + path});
        QDir(QString::fromStdString(path)).removeRecursively();
        remove_file(path);
        remove_file(cartella_dati + "pipe");
    }

    // What the archive manager writes is never too large to read back: a long note on every row.
    carica_file_riporto(); // the files, gone, are no longer ones refused when read
    for (size_t slot = prima_riga_archivio; slot < righe_riporto.size(); ++slot)
        righe_riporto[slot].set_note(std::string(300, 'n'));
    ASSERT_TRUE(salva_archivi_riporto());
    liste_riporto = {};
    modal.clear();
    Form1->item("Report1")->trigger();
    EXPECT_EQ(modal.numbers(), std::vector<int>{});
    EXPECT_EQ(righe_riporto[150].get_note(), std::string(300, 'n'));
}

// A bill archive refused when read (far larger than any the archive manager writes) is not
// replaced by the archive manager's Confirm: the other archives are written, the refused one keeps
// its content, and the refusal names it. Each refused file is named, whether a settings file was
// refused before or not. Once the file can be read again, Confirm writes it.
TEST_F(SettingsTest, ABillArchiveRefusedWhenReadIsNotReplacedByConfirm) {
    load_catalogue_with_settings_messages();
    avvia_programma();
    const std::string options = cartella_dati + "cof.exe", notes = cartella_dati + "note.txt";
    for (const std::string& path : {options, notes}) {
        write_file(path, "101 someone else's file\r\n");
        ASSERT_TRUE(QFile::resize(QString::fromStdString(path), 33 << 20)); // sparse
    }
    write_file(cartella_dati + "unitari.txt", "101 2,5\r\n");
    forget_settings_reports();
    modal.clear();
    details.clear();
    record_details();
    leggi_opzioni();
    Form1->item("Report1")->trigger();
    Report->gestionClick();
    righe_riporto[101].set_costo_unitario(4);
    Report->confirmClick();
    EXPECT_EQ(modal.numbers(), (std::vector<int>{771, 771, 875}));
    EXPECT_EQ(details, (std::vector<std::string>{"File: " + options, "File: " + notes, "File: " + notes}));
    EXPECT_EQ(QFileInfo(QString::fromStdString(notes)).size(), 33 << 20);
    EXPECT_EQ(head_of(notes, 25), "101 someone else's file\r\n");
    EXPECT_EQ(head_of(cartella_dati + "unitari.txt", 7), "101 4\r\n");
    EXPECT_EQ(head_of(cartella_dati + "fornitori.txt", 6), "101 \r\n");

    // The file made readable again is read, and then written.
    write_file(notes, "101 red\r\n");
    modal.clear();
    Form1->item("Report1")->trigger();
    Report->gestionClick();
    Report->confirmClick();
    EXPECT_EQ(modal.numbers(), std::vector<int>{});
    EXPECT_EQ(head_of(notes, 9), "101 red\r\n");
}

// A settings or bill file that holds a NUL byte is not text (no file the program writes holds one):
// random bytes well within the size limits are refused as an oversized file is. Each is named once
// when read, and neither is written over: not by the archive manager's Confirm, a stored 3D
// background, nor Exit.
TEST_F(SettingsTest, AFileThatIsNotTextIsRefusedAndNeverWrittenOver) {
    load_catalogue_with_settings_messages();
    std::mt19937 random(7);
    auto random_bytes = [&random](size_t size) {
        std::string bytes(size, '\0');
        for (char& c : bytes) c = static_cast<char>(random());
        return bytes;
    };
    const std::string background = cartella_dati + "xxx.exe", notes = cartella_dati + "note.txt";
    const std::string background_bytes = random_bytes(3000), notes_bytes = random_bytes(4000);
    for (const std::string* bytes : {&background_bytes, &notes_bytes})
        ASSERT_NE(bytes->find('\0'), std::string::npos);
    write_file(background, background_bytes);
    write_file(notes, notes_bytes);
    modal.clear();
    details.clear();
    record_details();
    avvia_programma();
    Form1->item("Report1")->trigger();
    Report->gestionClick();
    righe_riporto[101].set_costo_unitario(4);
    Report->confirmClick();
    EXPECT_FALSE(scrivi_sfondo_3d("verde"));
    Form1->ExitClick();
    EXPECT_EQ(exits.last_code(), 0);
    EXPECT_EQ(modal.numbers(), (std::vector<int>{771, 771, 875, 770}));
    EXPECT_EQ(details,
              (std::vector<std::string>{"File: " + background, "File: " + notes, "File: " + notes, "File: " + background}));
    EXPECT_TRUE(read_file(background) == background_bytes);
    EXPECT_TRUE(read_file(notes) == notes_bytes);
    EXPECT_EQ(head_of(cartella_dati + "unitari.txt", 7), "101 4\r\n") << "the other archives are written";
}

// The bill's catalogues name the components: where the user's copy is missing (an installed copy
// whose settings folder cannot be made) or cannot be read, the shipped one does; the user's own
// readable copy still comes first.
TEST_F(SettingsTest, TheBillNamesComponentsFromTheShippedCatalogueWhereTheUsersCopyFails) {
    copy_shipped({"C"});
    write_file(join_path(folder, install_mark), "");
    const QByteArray old_config = qgetenv("XDG_CONFIG_HOME");
    const std::string config = make_temp_folder();
    const std::string plain_file = join_path(config, "a file");
    write_file(plain_file, "");
    struct Case {
        const char* what;
        std::string config_home;
        std::function<void(const std::string& own)> make; // the user's copy of ing.exe
        const char* name;
    };
    const Case cases[] = {
        {"no settings folder", join_path(plain_file, "below"), [](const std::string&) {}, "Double-acting cylinder"},
        {"the user's copy far too large", config,
         [](const std::string& own) {
             write_file(own, "101Mine\r\n");
             ASSERT_TRUE(QFile::resize(QString::fromStdString(own), 64 << 20)); // sparse
         },
         "Double-acting cylinder"},
        {"the user's own copy", config, [](const std::string& own) { write_file(own, "101Mine\r\n"); }, "Mine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(c.config_home));
        create_forms();
        load_catalogue_with_settings_messages();
        avvia_programma();
        c.make(cartella_dati + "ing.exe");
        cilindri[1].set_nome("A");
        cilindri[1].set_tipo("doppio");
        liste_riporto = {};
        Form1->item("Report1")->trigger();
        EXPECT_EQ(righe_riporto[101].get_quantita(), 1);
        EXPECT_EQ(righe_riporto[101].get_componente(), c.name);
        distruggi_forme();
    }
    qputenv("XDG_CONFIG_HOME", old_config);
}
