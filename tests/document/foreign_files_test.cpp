// Files the program did not write itself, or not in one piece: names that are no document's, a
// byte-order mark, files far too large, lines far too long and wild text sizes.
#include <gtest/gtest.h>

#include <QFile>
#include <vector>

#include "../model/message_recorder.h"
#include "document/containers.h"
#include "document/load_services.h"
#include "document/open.h"
#include "model/store.h"
#include "reader_fixture.h"
#include "sheet/globals.h"
#include "test_support.h"

namespace {

// A minimal document, one junction in slot 1 and region "USA". A load can be detected by
// giunzioni[1] being present or regione being "USA".
const std::string junction_document = "giunzioni\r\n1,3,4,1\r\nregione\r\nUSA,,\r\n";

// The extension decides, not the content. A suffix after ".pn2", another extension, or "pn2" with
// no dot is refused with message 793. The junction in slot 7 and the empty document name show that
// nothing of the open document was touched.
TEST(ForeignFiles, ANameThatIsNoDocumentsIsRefusedOnTheCommandLine) {
    stato_pulito();
    giunzioni[7].set_presente(1);
    for (const char* name : {"plan.pn2.bak", "notes.txt", "plan.pnx", "pn2"}) {
        const std::string path = make_temp_folder() + "/" + name;
        write_file(path, junction_document);
        MessageRecorder messaggi;
        EXPECT_FALSE(carica_da_percorso(path)) << name;
        EXPECT_EQ(messaggi.numbers, std::vector<int>{793}) << name;
        EXPECT_TRUE(giunzioni[7].get_presente()) << name; // the open document stays
        EXPECT_TRUE(copia.nome_attrezzatura.empty()) << name;
    }
    // Capital letters name the same formats.
    const std::string path = make_temp_folder() + "/PLAN.PN2";
    write_file(path, junction_document);
    EXPECT_TRUE(carica_da_percorso(path));
    EXPECT_TRUE(giunzioni[1].get_presente());
}

// A UTF-8 byte-order mark before the first tag must not stop that tag from being recognised.
TEST(ForeignFiles, AByteOrderMarkHidesNoSection) {
    stato_pulito();
    ASSERT_TRUE(carica_da_percorso(file_temporaneo("\xEF\xBB\xBF" + junction_document, "pn2")));
    EXPECT_TRUE(giunzioni[1].get_presente());
    EXPECT_EQ(regione, "USA");
}

// The file is resized to 17 MiB. Both loaders refuse it with message 772, one message each, and
// slot 7 of the open document stays.
TEST(ForeignFiles, AFileFarTooLargeIsRefusedAtOnce) {
    stato_pulito();
    giunzioni[7].set_presente(1);
    const std::string path = file_temporaneo(junction_document, "pn2");
    {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.resize(17LL * 1024 * 1024)); // sparse: nothing is really written
    }
    MessageRecorder messaggi;
    EXPECT_FALSE(carica_da_percorso(path));
    EXPECT_FALSE(carica_pn2(0, path));
    EXPECT_EQ(messaggi.numbers, (std::vector<int>{772, 772}));
    EXPECT_TRUE(giunzioni[7].get_presente());
}

// A 20000-character field gives message 762, and testi[1] stays empty, so the refusal comes before
// any record is stored.
TEST(ForeignFiles, ALineLongerThanAnyElementsIsRefused) {
    stato_pulito();
    MessageRecorder messaggi;
    const std::string text = "commenti\r\n1," + std::string(20000, 'x') + ",12,Black,Arial,Normal,5,5,3,due,no\r\n";
    EXPECT_FALSE(carica_da_percorso(file_temporaneo(text, "pn2")));
    EXPECT_EQ(messaggi.numbers, std::vector<int>{762});
    EXPECT_FALSE(testi[1].get_presente());
}

// Text sizes are clamped to 1..1000: INT_MAX gives 1000, while 0, -1000 and INT_MIN each give 1.
TEST(ForeignFiles, TextSizesAreHeldToWhatCanBeDrawn) {
    stato_pulito();
    const std::string text = "commenti\r\n1,big,2147483647,Black,Arial,Normal,5,5,3,due,no\r\n"
                             "2,small,-2147483648,Black,Arial,Normal,5,9,3,due,no\r\n"
                             "3,plain,12,Black,Arial,Normal,5,13,3,due,no\r\n"
                             "4,none,0,Black,Arial,Normal,5,17,3,due,no\r\n"
                             "5,negative,-1000,Black,Arial,Normal,5,21,3,due,no\r\n";
    ASSERT_TRUE(carica_da_percorso(file_temporaneo(text, "pn2")));
    const std::vector<int> attese = {1000, 1, 12, 1, 1};
    for (size_t k = 0; k < attese.size(); ++k)
        EXPECT_EQ(testi[k + 1].get_dimensione(), attese[k]) << testi[k + 1].get_testo();
}

TEST(ForeignFiles, ReadingRefreshesTheMenuMarksOnceNotPerLine) {
    stato_pulito();
    int refreshes = 0;
    // The menu-mark hook is replaced by a counter. With 199 records, fewer than 10 calls shows the
    // refresh is not made per line.
    document_services().update_menu_marks = [&refreshes] { ++refreshes; };
    std::string text = "giunzioni\r\n";
    for (int s = 1; s < 200; ++s) text += std::to_string(s) + ",3,4,1\r\n";
    ASSERT_TRUE(carica_da_percorso(file_temporaneo(text + "regione\r\nUSA,,\r\n", "pn2")));
    EXPECT_LT(refreshes, 10);
}

} // namespace
