// libFuzzer target of everything that reads a file: the document loaders (command line, open
// dialog in the three formats, Import, Undo), the settings files, the message catalogues and the
// data files of the bill of materials.
//
// The input is the file itself. An optional first line "#mode" chooses what reads the rest:
//   #start (the default: a document named on the command line), #pn2, #pn0, #pn8 (the open
//   dialog), #import, #undo, #settings, #catalogue, #bill.
// so the fixtures and the shipped examples seed it as they stand. Nothing may crash, reach past an
// array or hit undefined behaviour, and a document the program accepted and then wrote must read
// back and write the same text again. Every document accepted is then shown in the 3D view and
// run for 40 ticks: after Stop it must write the same text as before the start.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/forms.h"
#include "app/frame_services.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app/settings_files.h"
#include "document/containers.h"
#include "document/import_renumber.h"
#include "document/load_services.h"
#include "document/open.h"
#include "document/save.h"
#include "document/undo.h"
#include "document/writer.h"
#include "editor/selection_move.h"
#include "model/notify.h"
#include "model/store.h"
#include "platform/clock.h"
#include "platform/forms/modal.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/text_list.h"
#include "reports/report_forms.h"
#include "sheet/globals.h"

namespace {

struct Setup {
    QTemporaryDir folder;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<ModalRecorder> dialogs;
    std::unique_ptr<ProcessExitRecorder> exits;
    std::string root;

    std::string path(const std::string& name) const { return join_path(root, name); }
};

Setup* setup = nullptr;

void write_bytes(const std::string& path, const std::string& bytes) {
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

// The document as a save writes it, whatever undo or redo step waits (an import leaves one): the
// plain writer would write into that step's list then, over the snapshot, and give an empty text.
std::string saved_text() {
    return document_at_rest().text();
}

// The written document is read back through the command-line loader, whose check pass refuses
// what it cannot read, and must then write the same text again; a refusal or a difference here is
// a writer or reader fault.
void expect_written_document_reads_back() {
    const std::string written = saved_text();
    const std::string path = setup->path("written.pn2");
    write_bytes(path, written);
    std::vector<int> refusals;
    MessageSink previous = set_message_sink([&refusals](int n) { refusals.push_back(n); });
    const bool read = carica_da_percorso(path);
    set_message_sink(previous);
    if (!read || !refusals.empty()) {
        std::fprintf(stderr, "A written document does not read back (message %d):\n%s\n",
                     refusals.empty() ? 0 : refusals.front(), written.c_str());
        std::abort();
    }
    const std::string again = saved_text();
    if (again != written) {
        std::fprintf(stderr, "A written document reads back as another. Written:\n%s\nRead back:\n%s\n",
                     written.c_str(), again.c_str());
        std::abort();
    }
}

// The document in the 3D view, drawn, run for 40 ticks and stopped: the run and its stop change
// nothing of it.
void run_in_the_cell_view() {
    const std::string before = saved_text();
    Form1->Pan_3DClick();
    static double clock = 1000.0;
    auto tick = [] {
        clock += 0.016;
        set_test_clock(clock);
        Form1->Timer1Timer();
    };
    Form1->item("b_sim_menu")->trigger(); // a start its checks refuse leaves the document too
    for (int k = 0; k < 40 && simulazione_in_corso == 1; ++k)
        tick();
    if (simulazione_in_corso == 1) Form1->item("b_sim_menu")->trigger();
    tick(); // the stop puts the records back on the next tick
    const std::string after = saved_text();
    Form1->Pan_2DClick();
    if (after != before) {
        std::fprintf(stderr, "A run changed the document. Before:\n%s\nAfter Stop:\n%s\n", before.c_str(),
                     after.c_str());
        std::abort();
    }
}

void read_document(const std::string& mode, const std::string& body) {
    const bool older = mode == "pn0" || mode == "pn8";
    const std::string path = setup->path("doc." + (older ? mode : std::string("pn2")));
    write_bytes(path, body);
    bool read = false;
    if (mode == "start") {
        read = carica_da_percorso(path);
    } else if (mode == "pn2") {
        read = carica_pn2(0, path);
    } else if (mode == "pn0") {
        read = carica_pn0(0, path);
    } else if (mode == "pn8") {
        read = carica_pn8(0, path);
    } else if (mode == "import") {
        // Into a small document of its own, so the renumbering has slots to move around.
        carica_da_percorso(setup->path("base.pn2"));
        modo_importa = 1;
        read = carica_pn2(1, path);
        // Dropped where the file has it, as the frame's drop does: the loaders park the group 1000
        // grid steps up and left, and a run ends what still waits.
        piazzamento_in_attesa = 0;
        sposta_selezione(1000, 1000);
        end_import();
    } else if (mode == "undo") {
        Azavorra.attrezzatura.set_text(decode_file_bytes(body));
        vista_annulla = vista_3d == 1 ? "3D" : "2D";
        undo_pending = 1;
        ripristina_undo();
        read = true;
    }
    if (!read) return;
    expect_written_document_reads_back();
    run_in_the_cell_view();
}

void read_settings(const std::string& body) {
    for (const char* name : {"ppp.exe", "xxx.exe", "nnn.exe", "sss.exe", "rrr.exe", "cof.exe", "ttt.exe"})
        write_bytes(cartella_dati + name, body);
    leggi_colori();
    leggi_sfondo_3d();
    leggi_lingua();
    leggi_forma_sorgente();
    leggi_regione();
    leggi_opzioni();
    // As the start-up: the program never runs without a symbol set, and a document written
    // without one would read back with the US set.
    ensure_symbol_set();
    std::array<std::string, 4> campi;
    leggi_testo_predefinito(campi);
    lingua_corrente = "Inglese";
    // Whatever the settings, a document written with them reads back.
    expect_written_document_reads_back();
}

void read_catalogue(const std::string& body) {
    const std::string a = join_path(setup->root, "A");
    write_bytes(join_path(a, "A.exe"), body);
    write_bytes(join_path(a, "B.exe"), body);
    if (!carica_catalogo()) return;
    for (const char* lingua : {"Inglese", "Italiano"})
        for (int n : {0, 1, 94, 762, 764, 100000})
            mostra_messaggio(lingua, n);
}

// The same text as every data file of the bill: catalogues and archives. The window rebuilds the
// bill, and the archive manager lists and writes it back.
void read_bill(const std::string& body) {
    for (const char* name : {"ita.exe", "ing.exe", "unitari.txt", "fornitori.txt", "note.txt"})
        write_bytes(cartella_dati + name, body);
    for (const char* lingua : {"Inglese", "Italiano"}) {
        lingua_corrente = lingua;
        Report->FormActivate();
        Report->gestionClick();
        Report->vis_comp_tuttiClick();
        Report->scorri(1);
        Report->confirmClick();
    }
    lingua_corrente = "Inglese";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setup = new Setup;
    setup->root = setup->folder.path().toStdString();
    // The set-up lives as long as the process, which libFuzzer ends with exit(): its folder goes then.
    std::atexit([] { setup->folder.remove(); });
    setenv("XDG_CONFIG_HOME", setup->root.c_str(), 1);
    setup->app = std::make_unique<QApplication>(*argc, *argv);
    setup->dialogs = std::make_unique<ModalRecorder>();
    setup->exits = std::make_unique<ProcessExitRecorder>();
    QDir(QString::fromStdString(setup->root)).mkpath("A");
    QDir(QString::fromStdString(setup->root)).mkpath("C");
    set_program_folder(setup->root);
    install_layer_services();
    crea_forme();
    // A small window keeps the redraws that follow every load cheap.
    Form1->resize(320, 240);
    cartella_dati = setup->root + "/C/";
    ensure_symbol_set();
    std::string catalogue;
    for (int n = 0; n < 800; ++n) catalogue += std::to_string(100 + n % 900) + "message\r\n";
    write_bytes(setup->path("A/A.exe"), catalogue);
    write_bytes(setup->path("A/B.exe"), catalogue);
    carica_catalogo();
    write_bytes(setup->path("base.pn2"), "linee\r\n1,1,1,5,1,1,1,5,1,solid,0\r\nsegmenti\r\n1,2,1,1,5,1\r\n"
                                         "giunzioni\r\n1,3,4,1\r\nregione\r\nEuropa,,\r\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    std::string mode = "start";
    if (input.size() > 1 && input[0] == '#') {
        const size_t end = input.find('\n');
        std::string tag = input.substr(1, end == std::string::npos ? std::string::npos : end - 1);
        if (!tag.empty() && tag.back() == '\r') tag.pop_back();
        for (const char* m : {"start", "pn2", "pn0", "pn8", "import", "undo", "settings", "catalogue", "bill"})
            if (tag == m) mode = m;
        if (mode == tag) input.erase(0, end == std::string::npos ? input.size() : end + 1);
    }
    ripristina_store_iniziale();
    document_services().ask_to_save = [](bool) { return SaveAnswer::no; };
    document_services().ask_to_overwrite = [] { return true; };
    if (mode == "settings")
        read_settings(input);
    else if (mode == "catalogue")
        read_catalogue(input);
    else if (mode == "bill")
        read_bill(input);
    else
        read_document(mode, input);
    setup->dialogs->records.clear();
    setup->exits->codes.clear();
    return 0;
}
