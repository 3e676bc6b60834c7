// Makes one user manual as a PDF from its Markdown source, the pictures the program drew of
// itself, and the message catalogue with the advice on each message.
//
//   make_manual <en|it> <source.md> <pictures folder> <catalogue> <advice> <output.pdf>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>

#include "manual_pdf.h"
#include "manual_text.h"

namespace {

QString read_text(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw ManualError("cannot read " + path.toStdString());
    return QString::fromUtf8(f.readAll()).replace("\r\n", "\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s <en|it> <source.md> <pictures> <catalogue> <advice> <output.pdf>\n", argv[0]);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    const QString lang = argv[1], source = argv[2], pictures = argv[3], catalogue = argv[4], advice = argv[5],
                  output = argv[6];
    try {
        const ManualLanguage language = manual_language(lang);
        // The glossary is one file for every manual, so that the manuals of both languages carry
        // the same one.
        const QString glossary = read_text(QFileInfo(source).dir().filePath("../glossary.md"));
        const QString markdown = read_text(source).replace(
            QRegularExpression("^@@glossary$", QRegularExpression::MultilineOption), glossary.trimmed());
        const ManualText text =
            assemble_manual(markdown, language, read_catalogue(catalogue), read_advice(advice));
        for (const QString& w : text.warnings)
            std::fprintf(stderr, "%s: warning: %s\n", qPrintable(source), qPrintable(w));
        const int pages = write_manual_pdf(text, language, pictures, output);
        std::printf("%s: %d pages, %d figures\n", qPrintable(output), pages, static_cast<int>(text.figures.size()));
    } catch (const ManualError& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(source), e.what());
        return 1;
    }
    return 0;
}
