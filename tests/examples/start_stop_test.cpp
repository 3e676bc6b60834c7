// Start and Stop give the document back exactly: every shipped example and every fixture document,
// opened through File > Open, runs 2000 ticks while its push-buttons, levers and flow regulators
// are operated in turn, and after Stop writes the same text as before the Start.
#include <QAction>
#include <QDir>

#include <algorithm>

#include "app/main_window.h"
#include "document/open.h"
#include "document/save.h"
#include "examples_fixture.h"
#include "model/store.h"
#include "platform/paths.h"
#include "sheet/globals.h"

namespace {

bool open_file(const std::string& path) {
    if (path.ends_with(".pn0")) return carica_pn0(0, path);
    if (path.ends_with(".pn8")) return carica_pn8(0, path);
    return carica_pn2(0, path);
}

std::vector<std::string> documents_in(const std::string& folder) {
    std::vector<std::string> paths;
    const QDir d(QString::fromStdString(folder));
    for (const QString& f : d.entryList({"*.pn0", "*.pn2", "*.pn8"}, QDir::Files, QDir::Name))
        paths.push_back(join_path(folder, f.toStdString()));
    return paths;
}

// The names Play::press takes for every device of the open document that the mouse operates in
// a run: push-button, lever and push-button valves and contacts, PLC push-buttons, and the kind
// of each flow regulator.
std::vector<std::string> operable_devices() {
    std::vector<std::string> names;
    auto add = [&names](const std::string& n) {
        if (!n.empty() && std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    };
    for (const valvola& v : valvole) {
        const std::string& c = v.get_comando_sinistro();
        if (c == "BOTTONE" || c == "LEVA" || c == "PULSANTE") add(v.get_nome());
    }
    for (const pulsante& b : pulsanti)
        if (b.get_presente() == 1) add(b.get_nome());
    for (const simbolo& s : simboli)
        if (s.get_presente() == 1 && (s.get_tipo() == "far_na" || s.get_tipo() == "far_nc")) add(s.get_tipo());
    return names;
}

// Each device pressed for 20 ticks and let go for 20, one after the other, until the ticks are
// spent; levers and two-state push-buttons stay where each press leaves them.
void operate_devices(Play& p, int ticks) {
    const std::vector<std::string> devices = operable_devices();
    int spent = 0;
    for (size_t k = 0; spent < ticks; ++k) {
        if (!devices.empty()) p.press(devices[k % devices.size()]);
        p.tick(20);
        if (!devices.empty()) p.release();
        p.tick(20);
        spent += 40;
    }
}

} // namespace

TEST_F(ExamplesTest, StartAndStopGiveEveryDocumentBackExactly) {
    std::vector<std::string> paths = documents_in(examples_folder());
    for (const std::string& folder : {cells_folder(), std::string(QUORVANE_FIXTURES)})
        for (const std::string& p : documents_in(folder))
            paths.push_back(p);
    ASSERT_GE(paths.size(), 57u + 30u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        modal.clear();
        modal.replies = {answer_no};
        ASSERT_TRUE(open_file(path));
        const std::string before = document_text().text();
        Play p;
        Form1->item("b_sim_menu")->trigger();
        if (simulazione_in_corso == 1) {
            operate_devices(p, 2000);
            Form1->item("b_sim_menu")->trigger();
        }
        p.tick(2); // Stop puts the records back on the next tick
        EXPECT_EQ(simulazione_in_corso, 0);
        EXPECT_EQ(document_text().text(), before);
    }
}
