// The user manuals the build writes beside the program: four whole PDFs, read back by an
// independent reader (poppler's pdfinfo and pdftotext); every command of the main window's menus
// named by its caption in the manual of its language; every message of the catalogues explained;
// every picture the manuals show made and showing something.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "app/menu_table.h"

namespace {

struct Manual {
    const char* file;
    const char* lang;
    bool cell; // the manual of the work cell
};
const Manual manuals[] = {
    {"User Manual.pdf", "en", false},
    {"Manuale d'uso.pdf", "it", false},
    {"User Manual - 3D.pdf", "en", true},
    {"Manuale d'uso - Simulatore 3D.pdf", "it", true},
};

QString path_of(const Manual& m) {
    return QString(QUORVANE_MANUALS) + "/" + m.file;
}

QString run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed on " << arguments.join(' ').toStdString() << ": "
                      << p.readAllStandardError().toStdString() << " (poppler-utils must be installed)";
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a manual as a reader finds it, its blanks and line breaks made single spaces and
// its ligatures undone, so that a phrase matches wherever the page broke its lines.
const QString& text_of(const Manual& m) {
    static std::map<std::string, QString> texts;
    QString& t = texts[m.file];
    if (t.isEmpty())
        t = run("pdftotext", {"-enc", "UTF-8", path_of(m), "-"})
                .normalized(QString::NormalizationForm_KC)
                .simplified();
    return t;
}

QString plain(const char* caption) {
    return QString::fromUtf8(caption).remove('&');
}

// The shown messages of a catalogue: number and text (the filler of unused lines left out).
std::map<int, QString> catalogue(const char* file) {
    QFile f(QString(QUORVANE_DATA) + "/A/" + file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    std::map<int, QString> messages;
    const QString filler = lines.value(0).mid(3).trimmed();
    for (int n = 0; n < lines.size(); ++n) {
        const QString text = lines[n].mid(3).trimmed();
        if (!text.isEmpty() && text != filler) messages[n] = text.simplified();
    }
    return messages;
}

// The message numbers of the sections of the advice that also go into the cell's manual.
std::set<int> cell_messages(const char* lang) {
    QFile f(QString(QUORVANE_MANUAL_SOURCES) + "/" + lang + "/messages.txt");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    std::set<int> numbers;
    bool cell_section = false;
    static const QRegularExpression entry(R"(^(\d+)(\*?)\s)");
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
        if (line.startsWith("==")) cell_section = line.mid(2).trimmed().startsWith("[3D]");
        const QRegularExpressionMatch m = entry.match(line);
        if (m.hasMatch() && (cell_section || !m.captured(2).isEmpty())) numbers.insert(m.captured(1).toInt());
    }
    return numbers;
}

QString source_of(const Manual& m) {
    QFile f(
        QString("%1/%2/%3").arg(QUORVANE_MANUAL_SOURCES, m.lang, m.cell ? "manual-3d.md" : "manual-2d.md"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return QString::fromUtf8(f.readAll());
}

// What the manuals of a language write themselves: both manuals and the advice on the messages
// (the glossary, which lists both languages, and the program's own messages left out).
QString prose_in(const char* lang) {
    QString prose;
    for (const Manual& m : manuals)
        if (std::string(m.lang) == lang) prose += source_of(m) + '\n';
    QFile f(QString(QUORVANE_MANUAL_SOURCES) + "/" + lang + "/messages.txt");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return prose + QString::fromUtf8(f.readAll());
}

// A caption as a reader names it: without its access-key marks, its colon, its ellipsis and its
// spare blanks.
QString caption_text(QString t) {
    t = t.remove('&').simplified();
    while (t.endsWith(':') || t.endsWith('.') || t.endsWith(QChar(0x2026)))
        t.chop(1);
    return t.trimmed();
}

// Every caption of the program in a language: the menu bar's from the menus' table, the items' and
// the forms' as the program showed them while the manual's pictures were made (an item may show
// another caption than its table's from the start, as the 3D menu's scroll item does).
std::set<QString> captions_in(const char* lang) {
    const bool italian = std::string(lang) == "it";
    std::set<QString> captions;
    for (int i = 0; i < menu_entry_count; ++i)
        if (!*menu_entries[i].parent)
            captions.insert(
                caption_text(QString::fromUtf8(italian ? menu_entries[i].italian : menu_entries[i].english)));
    QFile f(QString("%1/%2/captions.txt").arg(QUORVANE_MANUAL_PICTURES, lang));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << "the pictures' run wrote no captions";
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
        captions.insert(caption_text(line));
        // A caption with a hint in brackets is named without it: "Width (N. components per Line)".
        if (line.indexOf(" (") > 0) captions.insert(caption_text(line.left(line.indexOf(" ("))));
    }
    captions.erase(QString());
    return captions;
}

} // namespace

TEST(Manuals, AreWholePdfsOfA4Pages) {
    for (const Manual& m : manuals) {
        SCOPED_TRACE(m.file);
        QFile f(path_of(m));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the build did not write it";
        EXPECT_TRUE(f.read(5) == "%PDF-");
        const QString info = run("pdfinfo", {path_of(m)});
        const QRegularExpressionMatch pages = QRegularExpression(R"(Pages:\s+(\d+))").match(info);
        ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
        // A cover, the contents and the chapters: a manual of a few pages is a broken one.
        EXPECT_GE(pages.captured(1).toInt(), m.cell ? 15 : 30);
        EXPECT_TRUE(info.contains("595 x 842 pts (A4)")) << info.toStdString();
        // Every page holds text a reader can find: the running head and the page number at least.
        const QString text = run("pdftotext", {"-enc", "UTF-8", path_of(m), "-"});
        EXPECT_EQ(text.count('\f'), pages.captured(1).toInt());
        EXPECT_TRUE(text_of(m).contains("Quorvane"));
    }
}

TEST(Manuals, NameEveryMenuCommandByItsCaption) {
    // An item is a command when it has no items of its own; the work cell's menus (3D and Demo 3D)
    // are the cell manual's, the others the circuits'.
    std::set<std::string> parents;
    for (int i = 0; i < menu_entry_count; ++i)
        parents.insert(menu_entries[i].parent);
    std::map<std::string, std::string> parent_of;
    for (int i = 0; i < menu_entry_count; ++i)
        parent_of[menu_entries[i].name] = menu_entries[i].parent;
    auto top = [&](std::string name) {
        while (!parent_of[name].empty())
            name = parent_of[name];
        return name;
    };
    for (const Manual& m : manuals) {
        SCOPED_TRACE(m.file);
        const bool italian = std::string(m.lang) == "it";
        for (int i = 0; i < menu_entry_count; ++i) {
            const MenuEntry& e = menu_entries[i];
            if (parents.count(e.name) || (e.flags & menu_hidden)) continue;
            const std::string t = top(e.name);
            if ((t == "ambiente3" || t == "Demo2") != m.cell) continue;
            const QString caption = plain(italian ? e.italian : e.english);
            EXPECT_TRUE(text_of(m).contains(caption)) << e.name << ": \"" << caption.toStdString() << "\"";
        }
    }
}

TEST(Manuals, ExplainEveryMessageOfTheCatalogue) {
    for (const Manual& m : manuals) {
        SCOPED_TRACE(m.file);
        const bool italian = std::string(m.lang) == "it";
        const std::set<int> cell = cell_messages(m.lang);
        for (const auto& [number, text] : catalogue(italian ? "B.exe" : "A.exe")) {
            if (m.cell && !cell.count(number)) continue;
            const QString entry = QString("%1 %2").arg(number, 3, 10, QChar('0')).arg(text);
            EXPECT_TRUE(text_of(m).contains(entry)) << entry.toStdString();
        }
        // Messages without advice would stand together in a last section of their own.
        EXPECT_FALSE(text_of(m).contains(italian ? "Altri messaggi" : "Other messages"));
    }
}

TEST(Manuals, ShowPicturesThatWereMadeAndAreNotBlank) {
    static const QRegularExpression picture(R"(^!\[.*\]\(([^)\s]+)\)\s*$|^% picture:\s*(\S+))");
    int seen = 0;
    for (const Manual& m : manuals) {
        QFile source(QString("%1/%2/%3").arg(QUORVANE_MANUAL_SOURCES, m.lang, m.cell ? "manual-3d.md" : "manual-2d.md"));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        for (const QString& line : QString::fromUtf8(source.readAll()).split('\n')) {
            const QRegularExpressionMatch p = picture.match(line.trimmed());
            if (!p.hasMatch()) continue;
            // A figure may show several pictures side by side.
            for (const QString& name : (p.captured(1).isEmpty() ? p.captured(2) : p.captured(1))
                                           .split(QRegularExpression("[,;]"))) {
                SCOPED_TRACE(QString("%1: %2").arg(m.file, name).toStdString());
                const QImage image(QString("%1/%2/%3.png").arg(QUORVANE_MANUAL_PICTURES, m.lang, name));
                ASSERT_FALSE(image.isNull()) << "the picture was not made";
                // Not one plain colour: the most common colour leaves at least 1% of the picture.
                std::map<QRgb, int> colours;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        ++colours[image.pixel(x, y)];
                int most = 0;
                for (const auto& [c, n] : colours)
                    most = std::max(most, n);
                EXPECT_LT(most, image.width() * image.height() * 99 / 100);
                ++seen;
            }
        }
    }
    EXPECT_GT(seen, 0);
}

TEST(Manuals, NameInBoldOnlyControlsThatTheProgramShowsInTheirLanguage) {
    // Bold marks a name the program shows: a control or a menu path, whose items each must be one.
    static const QRegularExpression bold(R"(\*\*(.+?)\*\*)");
    static const QRegularExpression escape(R"(\\(.))");
    for (const char* lang : {"en", "it"}) {
        SCOPED_TRACE(lang);
        const std::set<QString> captions = captions_in(lang);
        for (const Manual& m : manuals) {
            if (std::string(m.lang) != lang) continue;
            int named = 0;
            for (auto it = bold.globalMatch(source_of(m)); it.hasNext();) {
                const QString name = it.next().captured(1);
                for (const QString& part : QString(name).replace(escape, "\\1").split(" > "))
                    if (!captions.count(caption_text(part)))
                        ADD_FAILURE() << m.file << ": **" << name.toStdString() << "**: no caption \""
                                      << caption_text(part).toStdString() << "\"";
                    else
                        ++named;
            }
            // Every manual names controls in bold: none found means nothing was checked.
            EXPECT_GT(named, 0) << m.file << ": no name in bold found among the program's captions";
        }
    }
}

TEST(Manuals, ShowEveryPictureLargeEnoughToReadItsText) {
    // A picture is grabbed at 96 pixels an inch, its smallest captions about 8 points high on the
    // screen: at more than 134 pixels an inch on the page they would come out smaller than 6 points.
    constexpr double most_pixels_an_inch = 134;
    for (const Manual& m : manuals) {
        SCOPED_TRACE(m.file);
        const QStringList lines = run("pdfimages", {"-list", path_of(m)}).split('\n');
        int images = 0;
        // Two lines of heading; then page, number, type, width, height, ..., x-ppi, y-ppi, ...
        for (const QString& line : lines.mid(2)) {
            const QStringList f = line.split(' ', Qt::SkipEmptyParts);
            if (f.size() < 14 || f[2] != "image") continue;
            ++images;
            EXPECT_LE(f[12].toDouble(), most_pixels_an_inch)
                << "page " << f[0].toStdString() << ": a picture of " << f[3].toStdString() << " x "
                << f[4].toStdString() << " pixels shown at " << f[12].toStdString() << " pixels an inch";
        }
        EXPECT_GT(images, 0);
    }
}

TEST(Manuals, NameNoCaptionOfTheOtherLanguageOutsideBold) {
    // Bold names are checked above; a menu path written plainly (the advice on the messages writes
    // them so) must name the captions of its own language too.
    for (const auto& [lang, other] : {std::pair{"it", "en"}, std::pair{"en", "it"}}) {
        SCOPED_TRACE(lang);
        const std::set<QString> own = captions_in(lang);
        const QString prose = prose_in(lang);
        for (const QString& caption : captions_in(other)) {
            // A caption both languages share, or one inside a caption of this language, is no slip.
            if (own.count(caption)) continue;
            if (std::any_of(own.begin(), own.end(), [&](const QString& c) { return c.contains(caption); }))
                continue;
            const QRegularExpression word(R"((?<!\w))" + QRegularExpression::escape(caption) + R"((?!\w))",
                                          QRegularExpression::UseUnicodePropertiesOption);
            const QRegularExpressionMatch found = word.match(prose);
            if (found.hasMatch())
                ADD_FAILURE() << "\"" << caption.toStdString() << "\" is a caption of the other language: ..."
                              << prose.mid(std::max<qsizetype>(0, found.capturedStart() - 40), 80).toStdString();
        }
    }
}

TEST(Manuals, NameEachThingByOneTermInItalian) {
    // The glossary's term, not a synonym a reader would take for another thing.
    const struct {
        const char* other;
        const char* term;
    } terms[] = {
        {R"(\btavol[ae] girevol[ei]\b)", "tavola rotante"},
        {R"(\bbobin[ae] di (aggancio|sgancio)\b)", "bobina di set, bobina di reset"},
        {R"(\bvi[ae] di lavoro\b)", "via di utilizzo"},
    };
    const QString prose = prose_in("it");
    for (const auto& t : terms) {
        const QRegularExpressionMatch found =
            QRegularExpression(t.other, QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::UseUnicodePropertiesOption)
                .match(prose);
        EXPECT_FALSE(found.hasMatch()) << "\"" << found.captured().toStdString() << "\" where the manuals say \""
                                       << t.term << "\"";
    }
}

// A numbered list that goes on after a figure or a paragraph keeps its numbers in the PDF: the
// step the text calls 3 is printed as 3, not as the first item of a new list.
TEST(Manuals, NumberAListThatGoesOnAfterAFigureFromWhereItStopped) {
    static const QRegularExpression item(R"(^(\d+)\.\s+(.*)$)");
    int checked = 0;
    for (const Manual& m : manuals) {
        bool in_list = false;
        for (const QString& line : source_of(m).split('\n')) {
            if (line.trimmed().isEmpty()) continue;
            const QRegularExpressionMatch i = item.match(line);
            if (i.hasMatch() && !in_list && i.captured(1).toInt() > 1) {
                const QStringList words = i.captured(2).remove('*').simplified().split(' ').mid(0, 4);
                const QString printed = i.captured(1) + ". " + words.join(' ');
                EXPECT_TRUE(text_of(m).contains(printed)) << m.file << ": " << printed.toStdString();
                ++checked;
            }
            in_list = i.hasMatch();
        }
    }
    EXPECT_GT(checked, 0) << "no list in the manuals goes on after a figure";
}
