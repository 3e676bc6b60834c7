#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <vector>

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
        EXPECT_EQ(QDir(QString::fromStdString(dir)).entryList(QDir::Files | QDir::Hidden).size(), 1)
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

// A save writes a hidden temporary file beside the file, marked as the program's own, and renames
// it over the file; one killed before the rename leaves it there. A later save removes no file of
// any name, not even one of exactly that form: a person may have given a copy that name.
TEST(TextList, ASaveRemovesNoFileButItsOwnTemporaryFile) {
    const std::string dir = make_temp_folder();
    const std::string path = join_path(dir, "t.pn2");
    write_file(path, "old\r\n");
    QDir folder(QString::fromStdString(dir));
    // The name the writer itself gives its temporary file, seen while it is there.
    QStringList during;
    {
        const FileWriteFault previous = set_file_write_fault([&](const std::string&) {
            during = folder.entryList(QDir::Files | QDir::Hidden);
            return true;
        });
        TextList list;
        list.set_text("new\r\n");
        ASSERT_TRUE(list.save_to_file(path));
        set_file_write_fault(previous);
    }
    during.removeAll("t.pn2");
    ASSERT_EQ(during.size(), 1);
    const QString own = during[0];
    EXPECT_TRUE(QRegularExpression("^\\.t\\.pn2\\.quorvane-[A-Za-z0-9]{6}$").match(own).hasMatch())
        << own.toStdString();

    const QDateTime two_days_ago = QDateTime::currentDateTime().addDays(-2);
    const QStringList kept = {
        own,                            // a killed save's leftover, or a person's copy of that name
        ".t.pn2.quorvane-Fresh1",       // a save under way in another copy of the program
        "t.pn2.PvRLPI",                 // the temporary name of earlier versions: a person may use it
        "t.pn2.MyCopy",
    };
    for (const QString& name : kept) {
        write_file(join_path(dir, name.toStdString()), "mine\r\n");
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(two_days_ago, QFileDevice::FileModificationTime));
    }

    TextList list;
    list.set_text("newer\r\n");
    ASSERT_TRUE(list.save_to_file(path));
    QStringList left = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QStringList expected = kept;
    expected << "t.pn2";
    left.sort();
    expected.sort();
    EXPECT_EQ(left.join(' ').toStdString(), expected.join(' ').toStdString());
    EXPECT_EQ(read_file(path), "newer\r\n");
}

// What a write meets at the file's name: a link to a plain file is written through and stays a
// link; anything else is refused before it is opened (the open of a pipe would wait for good) and
// stays as it was. A new file gets the ordinary permissions of a new file, a replaced one keeps its
// own.
TEST(TextList, AWriteGoesOnlyIntoPlainFiles) {
    const mode_t mask = umask(022);
    for (const Durability durability : {Durability::synced, Durability::unsynced}) {
        SCOPED_TRACE(durability == Durability::synced ? "synced" : "unsynced");
        const std::string dir = make_temp_folder();
        const QDir folder(QString::fromStdString(dir));
        auto at = [&](const char* name) { return join_path(dir, name); };
        auto mode = [](const std::string& path) {
            struct stat st {};
            return lstat(path.c_str(), &st) == 0 ? st.st_mode : mode_t(0);
        };
        TextList list;
        list.set_text("new");

        ASSERT_TRUE(list.save_to_file(at("fresh"), durability));
        EXPECT_EQ(mode(at("fresh")), S_IFREG | 0644);
        write_file(at("own"), "old");
        ASSERT_EQ(chmod(at("own").c_str(), 0640), 0);
        ASSERT_TRUE(list.save_to_file(at("own"), durability));
        EXPECT_EQ(mode(at("own")), S_IFREG | 0640);

        write_file(at("real"), "old");
        ASSERT_EQ(symlink("real", at("link").c_str()), 0);
        ASSERT_TRUE(list.save_to_file(at("link"), durability));
        EXPECT_TRUE(S_ISLNK(mode(at("link"))));
        EXPECT_EQ(read_file(at("real")), "new\r\n");

        // Links lead to special files of this folder only: a faulty writer run by an administrator
        // must not replace one of the system's devices.
        ASSERT_EQ(mkfifo(at("pipe").c_str(), 0644), 0);
        ASSERT_EQ(symlink("pipe", at("piped").c_str()), 0);
        ASSERT_EQ(symlink("nowhere", at("dangling").c_str()), 0);
        ASSERT_TRUE(folder.mkdir("folder"));
        std::vector<const char*> names = {"pipe", "piped", "dangling", "folder"};
        // A device like /dev/zero can be made here by an administrator only.
        if (mknod(at("zero").c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0 &&
            symlink("zero", at("to-device").c_str()) == 0)
            names.insert(names.end(), {"zero", "to-device"});
        for (const char* name : names) {
            const mode_t before = mode(at(name));
            EXPECT_FALSE(list.save_to_file(at(name), durability)) << name;
            EXPECT_EQ(mode(at(name)), before) << name;
        }
        EXPECT_FALSE(QFileInfo::exists(folder.filePath("nowhere")));
        const QStringList all = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        EXPECT_EQ(all.filter("quorvane").size(), 0) << "no temporary file left";
    }
    umask(mask);
}
