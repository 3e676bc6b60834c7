// The message catalogues ship as data beside the program, so nothing but these checks stops a
// missing line, a shifted number or a broken accent from reaching the user.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <set>
#include <string>

#include "platform/text_list.h"
#include "test_support.h"

namespace {

// A shipped catalogue: its file under data/A and the text that fills every line whose message
// number the program never shows.
struct Catalogue {
    const char* file;
    const char* unused_text; // the one text of the lines of numbers the program never shows
};

// English first, Italian second; BothLanguagesWordTheSameNumbers reads them by index 0 and 1.
const Catalogue kCatalogues[] = {
    {"A.exe", "Operation not available."},
    {"B.exe", "Operazione non disponibile."},
};

// Lines 0 to the highest message number the program uses.
constexpr int kLineCount = 1000; // messages 0 to 999
// Every line starts with its number in three digits, as in "042".
constexpr size_t kPrefixLength = 3;

std::string catalogue_path(const Catalogue& c) {
    return std::string(QUORVANE_DATA) + "/A/" + c.file;
}

// EXPECT rather than ASSERT: a failed load is recorded and an empty list comes back, which the
// count checks then fail on.
TextList load_catalogue(const Catalogue& c) {
    TextList list;
    EXPECT_TRUE(list.load_from_file(catalogue_path(c))) << c.file;
    return list;
}

std::string text_of(const std::string& line) {
    // A line of three characters or fewer gives an empty text, which the text check reports.
    return line.size() > kPrefixLength ? line.substr(kPrefixLength) : std::string();
}

bool is_unused_line(const Catalogue& c, const std::string& line) {
    return text_of(line) == c.unused_text;
}

// The literal message numbers of a source text: passed to mostra_messaggio or to the model's
// segnala_messaggio, or given a name of their own (constexpr int messaggio_... = N).
std::set<int> message_numbers_in(const QString& source) {
    // Group 1 captures the digits after any of the three forms, so a variable argument or a
    // declaration ("const std::string& lingua, int n") does not match;
    // "mostra_messaggio(lingua_corrente, 41)" yields 41.
    static const QRegularExpression call(
        R"((?:mostra_messaggio\s*\(\s*[^,]+,|segnala_messaggio\s*\()"
        R"(|constexpr\s+int\s+messaggio_\w+\s*=)\s*(\d+))");
    std::set<int> numbers;
    for (auto it = call.globalMatch(source); it.hasNext();)
        numbers.insert(it.next().captured(1).toInt());
    return numbers;
}

std::set<int> message_numbers_in_sources() {
    std::set<int> numbers;
    QDirIterator it(QStringLiteral(QUORVANE_SOURCE), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << f.fileName().toStdString();
            continue;
        }
        // merge moves each file's numbers into the set; a number used in several files is kept
        // once.
        numbers.merge(message_numbers_in(QString::fromUtf8(f.readAll())));
    }
    return numbers;
}

} // namespace

TEST(MessageCatalogue, FilesAreUtf8WithCrLfLineEnds) {
    for (const auto& c : kCatalogues) {
        SCOPED_TRACE(c.file);
        const std::string bytes = read_file(catalogue_path(c));
        // An empty file stops here, before the check on its last two bytes.
        ASSERT_FALSE(bytes.empty());
        // Invalid UTF-8 would be read as Windows-1252 and every accent would come out garbled.
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString decoded = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        EXPECT_FALSE(utf8.hasError());
        EXPECT_FALSE(decoded.startsWith(QChar(0xFEFF))) << "a byte-order mark would hide line 0's prefix";
        // Every LF must follow a CR and every CR must precede an LF.
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n') {
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
            } else if (bytes[i] == '\r') {
                ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
            }
        }
        // The last line must end in CR LF too.
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    }
}

TEST(MessageCatalogue, EveryLineCarriesItsNumberAndAText) {
    for (const auto& c : kCatalogues) {
        SCOPED_TRACE(c.file);
        TextList list = load_catalogue(c);
        // Exactly 1000 lines, messages 0 to 999.
        ASSERT_EQ(list.count(), kLineCount);
        for (int n = 0; n < list.count(); ++n) {
            const std::string& line = list[n];
            // The expected prefix is n padded to three digits: 7 gives "007".
            const std::string prefix = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')).toStdString();
            EXPECT_EQ(line.substr(0, kPrefixLength), prefix) << "line " << n;
            const QString text = QString::fromStdString(text_of(line));
            EXPECT_FALSE(text.trimmed().isEmpty()) << "line " << n << " has no text";
            // Any character below 0x20 fails, a tab or a stray CR among them.
            for (QChar ch : text)
                EXPECT_GE(ch.unicode(), 0x20) << "control character on line " << n;
        }
    }
}

TEST(MessageCatalogue, BothLanguagesWordTheSameNumbers) {
    TextList english = load_catalogue(kCatalogues[0]);
    TextList italian = load_catalogue(kCatalogues[1]);
    ASSERT_EQ(english.count(), italian.count());
    // A line that holds the unused text in one language but real wording in the other fails.
    for (int n = 0; n < english.count(); ++n)
        EXPECT_EQ(is_unused_line(kCatalogues[0], english[n]), is_unused_line(kCatalogues[1], italian[n]))
            << "message " << n << " is worded in one language only";
}

TEST(MessageCatalogue, SourceScanFindsLiteralMessageNumbers) {
    struct Case {
        const char* source;
        std::set<int> numbers;
    };
    const Case cases[] = {
        {"mostra_messaggio(lingua_corrente, 41);", {41}},
        {"if (x) mostra_messaggio (lingua_corrente,\n        567); mostra_messaggio(lingua, 0);", {567, 0}},
        {"void mostra_messaggio(const std::string& lingua, int n);", {}},
        {"mostra_messaggio(lingua_corrente, numero);", {}},
        {"segnala_messaggio(474); segnala_messaggio(n);", {474}},
        {"constexpr int messaggio_esempio_mancante = 567; constexpr int max_x = 9;", {567}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(message_numbers_in(QString::fromUtf8(c.source)), c.numbers) << c.source;
}

TEST(MessageCatalogue, EveryMessageTheProgramShowsIsWorded) {
    // Every literal number in the sources must lie inside each catalogue and must not hold the
    // unused text.
    const std::set<int> shown = message_numbers_in_sources();
    for (const auto& c : kCatalogues) {
        SCOPED_TRACE(c.file);
        TextList list = load_catalogue(c);
        for (int n : shown) {
            // ASSERT ends this catalogue's check before list[n] would read past the end.
            ASSERT_LT(n, list.count()) << "message " << n << " is past the end of the catalogue";
            EXPECT_FALSE(is_unused_line(c, list[n])) << "message " << n << " has no wording";
        }
    }
}
