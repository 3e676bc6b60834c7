// Makes one user manual as a PDF from its Markdown source, the pictures the program drew of
// itself, and the message catalogue with the advice on each message.
//
//   make_manual <en|it> <source.md> <pictures folder> <catalogue> <advice> <output.pdf>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "manual_pdf.h"
#include "manual_text.h"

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
        QFile f(source);
        if (!f.open(QIODevice::ReadOnly)) throw ManualError("cannot read " + source.toStdString());
        const ManualLanguage language = manual_language(lang);
        const ManualText text = assemble_manual(QString::fromUtf8(f.readAll()).replace("\r\n", "\n"), language,
                                                read_catalogue(catalogue), read_advice(advice));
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
