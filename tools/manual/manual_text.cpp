/*
 * Builds the manual's Markdown from a source text, a message catalogue and an advice file. The
 * catalogue and advice are read first with read_catalogue and read_advice, then handed to
 * assemble_manual. assemble_manual runs its passes in a fixed order: directives are expanded, then
 * figures are numbered, list numbers are carried over, headings are numbered, and references are
 * resolved. Because the messages chapter is expanded first, its headings are numbered and enter
 * the contents like any others. Problems that don't stop the build go into the warnings list; the
 * rest throw ManualError.
 */
#include "manual_text.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <map>

namespace {

// Throws ManualError when the file cannot be opened. A file ending in a newline yields a final
// empty line.
QStringList read_lines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw ManualError("cannot read " + path.toStdString());
    QString text = QString::fromUtf8(f.readAll());
    text.replace("\r\n", "\n");
    return text.split('\n');
}

// A catalogue's text as Markdown shows it: every ASCII punctuation mark escaped, so that an
// asterisk or a bracket in a message stays a character.
QString escaped(const QString& text) {
    QString out;
    for (QChar c : text) {
        if (c.unicode() < 128 && c.isPunct()) out += '\\';
        if (c.unicode() < 128 && c.isSymbol()) out += '\\';
        out += c;
    }
    return out;
}

// The leading mark tags the paragraph's kind, and the blank line keeps it a Markdown paragraph of
// its own.
QString paragraph(char16_t mark, const QString& text) {
    return QString(QChar(mark)) + text + "\n\n";
}

// The chapter of messages: the sections of the advice in their order, each message with its
// number, its text and what to do; messages without advice close the chapter.
QString messages_chapter(bool cell_only, const ManualLanguage& language,
                         const std::vector<CatalogueMessage>& catalogue,
                         const std::vector<AdviceSection>& advice, QStringList& warnings) {
    // An ordered map, so messages without advice come out in ascending number; a duplicated number
    // keeps its last text.
    std::map<int, QString> texts;
    for (const CatalogueMessage& m : catalogue)
        texts[m.number] = m.text;
    // Every advised number is recorded, even those that cell-only mode hides, so they are not
    // reported as lacking advice.
    QSet<int> advised;
    QString md;
    auto message = [&](int number, const QString& text, const QString& what_to_do) {
        // The number is zero-padded to three digits, so 7 shows as "007". The message text is
        // escaped but the advice is not, so advice may carry Markdown.
        md += paragraph(mark_message,
                        QString("**%1**   *%2*").arg(number, 3, 10, QChar('0')).arg(escaped(text)));
        if (!what_to_do.isEmpty()) md += paragraph(mark_advice, what_to_do);
    };
    for (const AdviceSection& s : advice) {
        std::vector<AdviceSection::Entry> shown;
        for (const AdviceSection::Entry& e : s.entries) {
            advised.insert(e.number);
            if (!texts.count(e.number)) {
                warnings << QString("advice for message %1, which the catalogue does not hold").arg(e.number);
                continue;
            }
            // In cell-only mode an entry shows only if its section is marked for the cell or the
            // entry itself is starred.
            if (!cell_only || s.cell || e.cell) shown.push_back(e);
        }
        // A section with nothing to show gets no heading at all.
        if (shown.empty()) continue;
        md += "## " + s.title + "\n\n";
        if (!s.introduction.isEmpty()) md += s.introduction + "\n\n";
        // Within a section, messages appear in number order whatever their order in the advice
        // file.
        std::sort(shown.begin(), shown.end(), [](auto& a, auto& b) { return a.number < b.number; });
        for (const AdviceSection::Entry& e : shown)
            message(e.number, texts[e.number], e.advice);
    }
    bool heading = false;
    // Each unadvised message is warned about even in cell-only mode, but only the full manual
    // lists them. The heading is written once, before the first of them.
    for (const auto& [number, text] : texts) {
        if (advised.contains(number)) continue;
        warnings << QString("message %1 has no advice in the manual").arg(number);
        if (cell_only) continue;
        if (!heading) md += "## " + language.other_messages + "\n\n";
        heading = true;
        message(number, text, {});
    }
    return md;
}

} // namespace

ManualLanguage manual_language(const QString& code) {
    // Any code other than "it" falls back to English.
    if (code == "it") return {"Figura", "Indice", "Altri messaggi"};
    return {"Figure", "Contents", "Other messages"};
}

std::vector<CatalogueMessage> read_catalogue(const QString& path) {
    const QStringList lines = read_lines(path);
    std::vector<CatalogueMessage> messages;
    QString filler;
    for (int n = 0; n < lines.size(); ++n) {
        const QString text = lines[n].mid(3).trimmed();
        if (n == 0) filler = text;
        if (text.isEmpty() || text == filler) continue;
        messages.push_back({n, text});
    }
    return messages;
}

std::vector<AdviceSection> read_advice(const QString& path) {
    static const QRegularExpression entry(R"(^(\d+)(\*?)\s+(.+)$)");
    std::vector<AdviceSection> sections;
    const QStringList lines = read_lines(path);
    // Blank and '#' lines are ignored. "==" opens a section, and a "[3D]" prefix marks it for the
    // cell. '|' lines extend the section's introduction, joined by spaces. Any other line must be
    // an entry; for example "42* Check the cable" gives number 42, advice "Check the cable",
    // starred. Errors name the path and the one-based line.
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QString where = QString("%1:%2: ").arg(path).arg(n + 1);
        if (line.startsWith("==")) {
            AdviceSection s;
            s.title = line.mid(2).trimmed();
            if (s.title.startsWith("[3D]")) {
                s.cell = true;
                s.title = s.title.mid(4).trimmed();
            }
            sections.push_back(s);
            continue;
        }
        if (sections.empty()) throw ManualError((where + "advice before the first section").toStdString());
        if (line.startsWith('|')) {
            QString& intro = sections.back().introduction;
            intro += (intro.isEmpty() ? "" : " ") + line.mid(1).trimmed();
            continue;
        }
        const QRegularExpressionMatch m = entry.match(line);
        if (!m.hasMatch()) throw ManualError((where + "not a message's advice: " + line).toStdString());
        sections.back().entries.push_back({m.captured(1).toInt(), m.captured(3), !m.captured(2).isEmpty()});
    }
    return sections;
}

ManualText assemble_manual(const QString& source, const ManualLanguage& language,
                           const std::vector<CatalogueMessage>& catalogue,
                           const std::vector<AdviceSection>& advice) {
    static const QRegularExpression figure_line(R"(^!\[(.*)\]\(([^)\s]+)\)\s*$)");
    static const QRegularExpression reference(R"(\{fig:([A-Za-z0-9_\-]+)\})");
    ManualText t;
    QStringList cover;

    // Directives first: the cover's lines and the chapter of messages.
    QStringList lines;
    for (const QString& line : source.split('\n')) {
        // Cover lines are kept in order: the first is the title and the second the subtitle.
        // "picture:" names the cover picture instead.
        if (line.startsWith("% ")) {
            const QString v = line.mid(2).trimmed();
            if (v.startsWith("picture:"))
                t.cover = v.mid(8).trimmed();
            else
                cover << v;
        } else if (line.startsWith("@@messages")) {
            // Takes the text after the ten characters of "@@messages". Only nothing or "cell" is
            // accepted, so "@@messagesx" is rejected.
            const QString kind = line.mid(10).trimmed();
            if (!kind.isEmpty() && kind != "cell") throw ManualError(("unknown directive: " + line).toStdString());
            lines << messages_chapter(kind == "cell", language, catalogue, advice, t.warnings).split('\n');
        } else if (line.startsWith("@@")) {
            throw ManualError(("unknown directive: " + line).toStdString());
        } else {
            lines << line;
        }
    }
    // Missing cover lines give empty titles.
    t.title = cover.value(0);
    t.subtitle = cover.value(1);

    // Figures, numbered in their order, and their names for the references.
    QHash<QString, int> numbers;
    for (QString& line : lines) {
        const QRegularExpressionMatch m = figure_line.match(line);
        if (!m.hasMatch()) continue;
        const int n = static_cast<int>(t.figures.size()) + 1;
        QStringList shown;
        std::vector<int> rows;
        // Rows are separated by ';' and pictures by ','. For example "a,b;c" shows a, b and c in
        // rows of 2 and 1.
        for (const QString& row : m.captured(2).split(';')) {
            shown << row.split(',');
            rows.push_back(static_cast<int>(row.split(',').size()));
        }
        t.figures.push_back(
            {shown, rows, QString("%1 %2. %3").arg(language.figure).arg(n).arg(m.captured(1))});
        // A picture shown in several figures is referred to by the first.
        for (const QString& picture : shown)
            if (!numbers.contains(picture)) numbers[picture] = n;
        // The figure line becomes its mark followed by the zero-based index into t.figures.
        line = QString(QChar(mark_figure)) + QString::number(n - 1);
    }

    // A numbered list that goes on after a figure or a paragraph starts at its own number in the
    // source; the layout numbers every list from 1, so its first item carries the number.
    static const QRegularExpression item(R"(^(\d+)\.\s+)");
    bool in_list = false;
    for (QString& line : lines) {
        // Blank lines are skipped, so a blank line between items does not end a list. For example
        // "3. Do x" after a paragraph becomes "3. ", the mark, "3|Do x".
        if (line.trimmed().isEmpty()) continue;
        const QRegularExpressionMatch m = item.match(line);
        if (m.hasMatch() && !in_list && m.captured(1).toInt() > 1)
            line.insert(m.capturedEnd(), QString(QChar(mark_list_goes_on)) + m.captured(1) + "|");
        in_list = m.hasMatch();
    }

    // Chapter and section numbers, and the contents made of them.
    int chapter = 0, section = 0;
    QStringList contents;
    // The section count resets at each chapter. A "## " before any chapter is numbered 0.n. Each
    // contents entry holds the mark, its level, '|', the numbered title, a tab and 0.
    for (QString& line : lines) {
        if (line.startsWith("# ")) {
            section = 0;
            line = QString("# %1  %2").arg(++chapter).arg(line.mid(2).trimmed());
            contents << QString(QChar(mark_contents)) + "1|" + line.mid(2) + "\t0";
        } else if (line.startsWith("## ")) {
            line = QString("## %1.%2  %3").arg(chapter).arg(++section).arg(line.mid(3).trimmed());
            contents << QString(QChar(mark_contents)) + "2|" + line.mid(3) + "\t0";
        }
    }

    const QString body = lines.join('\n');
    QString resolved;
    qsizetype last = 0;
    // Each {fig:name} becomes, for example, "Figure 3". It uses the number of the first figure
    // showing that picture, and an unknown name throws.
    for (auto it = reference.globalMatch(body); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1);
        if (!numbers.contains(name)) throw ManualError(("reference to no figure: " + name).toStdString());
        resolved += body.mid(last, m.capturedStart() - last);
        resolved += language.figure + " " + QString::number(numbers[name]);
        last = m.capturedEnd();
    }
    resolved += body.mid(last);

    const QString cover_mark = QChar(mark_cover);
    // The cover paragraphs carry marks 0 to 3, and 3 appears only when a cover picture is given.
    // The contents heading is added after numbering, so it carries no number.
    t.markdown = cover_mark + "0Quorvane\n\n" + cover_mark + "1" + t.title + "\n\n" + cover_mark + "2" +
                 t.subtitle + "\n\n" + (t.cover.isEmpty() ? QString() : cover_mark + "3\n\n") + "# " +
                 language.contents + "\n\n" + contents.join("\n\n") + "\n\n" + resolved;
    return t;
}
