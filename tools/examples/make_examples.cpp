// Draws every example with the program and saves it as a ".pn2" document: the sources under
// examples/, "59.pn2", which ships as it is, in data/D, and the work cells, which ship as they are,
// in data/D3. tools/pn0/convert_pn0 then turns
// each source into the ".pn0" file that ships.
//
//   make_examples <repository> [file ...]
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "examples.h"
#include "platform/forms/modal.h"
#include "platform/process.h"
#include "sheet_builder.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <repository> [file ...]\n", argv[0]);
        return 2;
    }
    set_up_offscreen_process();
    QApplication app(argc, argv);
    ProcessExitRecorder no_exit;
    const std::string repository = argv[1];
    std::set<std::string> chosen(argv + 2, argv + argc);

    start_program_for_examples(repository + "/data");
    int failures = 0;
    for (const Example& e : examples()) {
        if (!chosen.empty() && !chosen.count(e.file)) continue;
        const std::string file = e.file;
        const std::string source = file.substr(0, file.find('.')) + ".pn2";
        const std::string path = e.cell                   ? repository + "/data/D3/" + file
                                 : file.ends_with(".pn2") ? repository + "/data/D/" + file
                                                          : repository + "/examples/" + source;
        try {
            Sheet f(e.regione);
            e.draw(f);
            if (e.cell)
                f.save_as_opened(path);
            else
                f.save(path);
            std::printf("%s\n", path.c_str());
        } catch (const ExampleError& x) {
            std::fprintf(stderr, "%s: %s\n", e.file, x.what());
            ++failures;
        }
    }
    close_program_for_examples();
    return failures == 0 ? 0 : 1;
}
