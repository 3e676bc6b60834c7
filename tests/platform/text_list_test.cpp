#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include "platform/paths.h"
#include "platform/text_list.h"
#include "test_support.h"

TEST(TextList, ReadsCrLfAndLfAndWritesCrLf) {
    std::string dir = make_temp_folder();
    std::string path = join_path(dir, "doc.txt");
    write_file(path, "uno\r\ndue\nultima");
    TextList list;
    ASSERT_TRUE(list.load_from_file(path));
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list[0], "uno");
    EXPECT_EQ(list[1], "due");
    EXPECT_EQ(list[2], "ultima");
    ASSERT_TRUE(list.save_to_file(path));
    EXPECT_EQ(read_file(path), "uno\r\ndue\r\nultima\r\n");
}

TEST(TextList, EmptyLinesAreKept) {
    TextList list;
    list.set_text("a\r\n\r\nb\r\n");
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list[1], "");
}

TEST(TextList, Windows1252FileBecomesUtf8) {
    std::string dir = make_temp_folder();
    std::string path = join_path(dir, "old.txt");
    write_file(path, "perch\xe8 \x80\r\n");
    TextList list;
    ASSERT_TRUE(list.load_from_file(path));
    EXPECT_EQ(list[0], "perch\xc3\xa8 \xe2\x82\xac");
}

TEST(TextList, MissingFileLeavesListAsItWas) {
    TextList list;
    list.add("kept");
    EXPECT_FALSE(list.load_from_file("/nonexistent/folder/file.txt"));
    ASSERT_EQ(list.count(), 1);
    EXPECT_FALSE(list.save_to_file("/nonexistent/folder/file.txt"));
}

TEST(TextList, ByteOrderMarkIsNoPartOfTheFirstLine) {
    std::string dir = make_temp_folder();
    std::string path = join_path(dir, "bom.txt");
    write_file(path, "\xEF\xBB\xBFlinee\r\n1,2\r\n");
    TextList list;
    ASSERT_TRUE(list.load_from_file(path));
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list[0], "linee");
    // A mark further on is text, and stays.
    EXPECT_EQ(decode_file_bytes("a\n\xEF\xBB\xBF"), "a\n\xEF\xBB\xBF");
}

TEST(TextList, EachLineIsDecodedOnItsOwn) {
    // A valid UTF-8 line stays as it is beside a Windows-1252 line, both ways round, with LF or
    // CRLF, and a line without an end.
    struct Case {
        std::string bytes, expected;
    } cases[] = {
        {"citt\xc3\xa0\r\nperch\xe8\r\n", "citt\xc3\xa0\r\nperch\xc3\xa8\r\n"},
        {"perch\xe8\ncitt\xc3\xa0", "perch\xc3\xa8\ncitt\xc3\xa0"},
        {"\xEF\xBB\xBF\x80\n\xe2\x82\xac\n", "\xe2\x82\xac\n\xe2\x82\xac\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decode_file_bytes(c.bytes), c.expected) << c.bytes;
}

TEST(TextList, AWriteTheDiskRefusesLeavesTheOldFileWhole) {
    for (const auto at : {FailingWrites::At::write, FailingWrites::At::sync}) {
        SCOPED_TRACE(at == FailingWrites::At::write ? "write" : "sync");
        std::string dir = make_temp_folder();
        std::string path = join_path(dir, "doc.pn2");
        write_file(path, "old\r\n");
        TextList list;
        list.set_text("new\r\n");
        {
            FailingWrites full("doc.pn2", at);
            EXPECT_FALSE(list.save_to_file(path));
        }
        EXPECT_EQ(read_file(path), "old\r\n");
        EXPECT_EQ(QDir(QString::fromStdString(dir)).entryList(QDir::Files).size(), 1)
            << "no temporary file left";
        EXPECT_TRUE(list.save_to_file(path));
        EXPECT_EQ(read_file(path), "new\r\n");
    }
}

// The real thing: a tiny file system filled up. Mounting needs root; elsewhere the seam above
// stands in.
TEST(TextList, ASmallFileOnAFullFileSystemIsRefusedAndTheOldOneKept) {
    const std::string dir = make_temp_folder();
    if (geteuid() != 0 || mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=16k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    const std::string path = join_path(dir, "doc.pn2");
    write_file(path, "old\r\n");
    // Fill what is left.
    {
        QFile filler(QString::fromStdString(join_path(dir, "filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    TextList list;
    list.set_text(std::string(3000, 'n'));
    const bool saved = list.save_to_file(path);
    const std::string after = read_file(path);
    umount(dir.c_str());
    EXPECT_FALSE(saved);
    EXPECT_EQ(after, "old\r\n");
}

// A save killed at the wrong moment leaves its temporary file beside the document. The next save
// of that document removes its leftovers, and nothing else: not another document's, not a name a
// person gave a copy, not a folder.
TEST(TextList, ASaveRemovesWhatKilledSavesOfTheSameFileLeftAndNothingElse) {
    const std::string dir = make_temp_folder();
    const std::string path = join_path(dir, "t.pn2");
    write_file(path, "old\r\n");
    // The save names its temporary file as a temporary file named after the file is named: the
    // name, a dot and six letters drawn at random.
    {
        QTemporaryFile sample(QString::fromStdString(path));
        ASSERT_TRUE(sample.open());
        const QString name = QFileInfo(sample.fileName()).fileName();
        EXPECT_TRUE(QRegularExpression("^t\\.pn2\\.[A-Za-z]{6}$").match(name).hasMatch())
            << name.toStdString();
    }
    QDir folder(QString::fromStdString(dir));
    // Leftovers as killed saves leave them.
    const QStringList leftovers = {"t.pn2.PvRLPI", "t.pn2.abCdef", "t.pn2.ABCDEf", "t.pn2.aBCDEF"};
    for (const QString& name : leftovers)
        write_file(join_path(dir, name.toStdString()), "cilindri\r\n");

    const QStringList kept = {"t.pn2",        "t.pn2.backup",    "t.pn2.BACKUP",  "t.pn2.Backup",
                              "t.pn2.PvRLP1", "t.pn2.PvRLPIx",   "t.pn2.PvRLP",   "t.pn2PvRLPI",
                              "t.pn2.bak",    "u.pn2.PvRLPI",    "at.pn2.PvRLPI", "t.pn0.PvRLPI",
                              "t.pn2.Pv.LPI", "t.pn2.PvRLPI.pn2"};
    for (const QString& name : kept)
        if (name != "t.pn2") write_file(join_path(dir, name.toStdString()), "mine\r\n");
    ASSERT_TRUE(folder.mkdir("t.pn2.AbCdEf"));

    TextList list;
    list.set_text("new\r\n");
    ASSERT_TRUE(list.save_to_file(path));
    QStringList left = folder.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    QStringList expected = kept;
    expected.append("t.pn2.AbCdEf");
    left.sort();
    expected.sort();
    EXPECT_EQ(left.join(' ').toStdString(), expected.join(' ').toStdString());
    EXPECT_EQ(read_file(path), "new\r\n");
    for (const QString& name : kept) {
        if (name == "t.pn2") continue;
        EXPECT_EQ(read_file(join_path(dir, name.toStdString())), "mine\r\n") << name.toStdString();
    }
}
