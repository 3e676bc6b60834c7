// The layers of src/: model, sheet, cell, document, drawing and the simulation include no file of a
// layer above them and no Qt Widgets header (the model no Qt at all). The build already refuses
// such an include; this test names the rule and every file that breaks it.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

struct Layer {
    const char* folder;                   // under src/, subfolders included
    std::vector<std::string> may_include; // folders whose headers it may include
    bool qt_allowed;                      // any Qt header at all
};

// Lowest first; each layer may include its own folder and the ones listed.
const std::vector<Layer> layers = {
    {"model", {"model"}, false},
    {"sheet", {"platform", "model", "sheet"}, true},
    {"cell", {"platform", "model", "sheet", "cell"}, true},
    {"document", {"platform", "model", "sheet", "cell", "document"}, true},
    {"drawing", {"platform", "model", "sheet", "cell", "document", "drawing"}, true},
    {"simulation/engine",
     {"platform", "model", "sheet", "cell", "document", "drawing", "simulation/engine"}, true},
    {"simulation/control",
     {"platform", "model", "sheet", "cell", "document", "drawing", "simulation/engine",
      "simulation/control"},
     true},
};

// The names of the Qt Widgets headers, from the installed Qt.
std::set<std::string> widget_headers() {
    std::set<std::string> names{"QtWidgets"};
    for (const QString& n : QDir(QStringLiteral(QUORVANE_QTWIDGETS_DIR)).entryList(QDir::Files))
        names.insert(n.toStdString());
    return names;
}

bool starts_with(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// What is wrong with one include of a file of `layer`; empty when nothing.
std::string fault(const Layer& layer, const std::string& target, bool angled,
                  const std::set<std::string>& widgets) {
    if (angled) {
        const bool qt = target.size() > 1 && target[0] == 'Q';
        std::string name = target;
        if (starts_with(name, "QtWidgets/")) return "a Qt Widgets header";
        if (widgets.count(name)) return "a Qt Widgets header";
        if (qt && !layer.qt_allowed) return "a Qt header";
        return {};
    }
    if (starts_with(target, "platform/forms/")) return "the forms of the platform";
    const size_t slash = target.find('/');
    if (slash == std::string::npos) return {};
    for (const std::string& allowed : layer.may_include)
        if (starts_with(target, allowed + "/")) return {};
    return "a higher layer";
}

} // namespace

TEST(Layers, NoLowerLayerIncludesAHigherOneOrQtWidgets) {
    const std::set<std::string> widgets = widget_headers();
    ASSERT_GT(widgets.size(), 10u) << "no Qt Widgets headers found in " << QUORVANE_QTWIDGETS_DIR;
    const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
    std::vector<std::string> faults;
    for (const Layer& layer : layers) {
        const QString root = QStringLiteral(QUORVANE_SOURCE) + "/" + layer.folder;
        ASSERT_TRUE(QDir(root).exists()) << root.toStdString();
        QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
            QTextStream in(&file);
            for (int line = 1; !in.atEnd(); ++line) {
                const auto m = include.match(in.readLine());
                if (!m.hasMatch()) continue;
                const std::string target = m.captured(2).toStdString();
                const std::string why = fault(layer, target, m.captured(1) == "<", widgets);
                if (!why.empty())
                    faults.push_back(
                        QDir(QStringLiteral(QUORVANE_SOURCE)).relativeFilePath(path).toStdString() + ":" +
                        std::to_string(line) + ": includes " + why + " (" + target + ")");
            }
        }
    }
    std::string list;
    for (const std::string& f : faults)
        list += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << "includes against the layers:" << list;
}
