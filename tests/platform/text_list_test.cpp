#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <optional>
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

// The failed write says why where the user can act on it: the seam's write fails as a full disk.
TEST(TextList, AWriteTheDiskRefusesLeavesTheOldFileWhole) {
    using At = FailingWrites::At;
    for (const auto at : {At::write, At::sync, At::close}) {
        SCOPED_TRACE(at == At::write ? "write" : at == At::sync ? "sync" : "close");
        std::string dir = make_temp_folder();
        std::string path = join_path(dir, "doc.pn2");
        write_file(path, "old\r\n");
        TextList list;
        list.set_text("new\r\n");
        {
            FailingWrites full("doc.pn2", at);
            WriteFailure why = WriteFailure::none;
            EXPECT_FALSE(list.save_to_file(path, Durability::synced, &why));
            EXPECT_EQ(why, at == At::write ? WriteFailure::disk_full : WriteFailure::other);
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
    WriteFailure why = WriteFailure::none;
    const bool saved = list.save_to_file(path, Durability::synced, &why);
    const std::string after = read_file(path);
    umount(dir.c_str());
    EXPECT_FALSE(saved);
    EXPECT_EQ(why, WriteFailure::disk_full);
    EXPECT_EQ(after, "old\r\n");
}

// A name longer than the file system takes is told apart from other failures.
TEST(TextList, AFailedWriteTellsANameTooLongFromOtherFailures) {
    const std::string dir = make_temp_folder();
    const struct {
        std::string path;
        WriteFailure why;
    } cases[] = {
        {join_path(dir, std::string(252, 'n') + ".pn2"), WriteFailure::name_too_long},
        {join_path(dir, "missing/doc.pn2"), WriteFailure::other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        TextList list;
        list.set_text("new\r\n");
        WriteFailure why = WriteFailure::none;
        EXPECT_FALSE(list.save_to_file(c.path, Durability::synced, &why));
        EXPECT_EQ(why, c.why);
    }
    EXPECT_TRUE(QDir(QString::fromStdString(dir))
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

namespace {

// Everything in a folder, hidden entries too, sorted.
QStringList entries(const std::string& dir) {
    QStringList all = QDir(QString::fromStdString(dir))
                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    all.sort();
    return all;
}

// A process-wide setting given a value for the guard's lifetime; the value before comes back
// however the test ends.
template <typename T, T (*set)(T)> class Setting {
  public:
    explicit Setting(T value) : previous_(set(value)) {}
    ~Setting() { set(previous_); }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

  private:
    T previous_;
};

// The writes of its lifetime take their folder as one that refuses unnamed temporary files (or
// not), as the file systems that do so would have them.
using UnnamedTemporaryFiles = Setting<bool, set_unnamed_temporary_files>;
// The file-creation mask the new files of its lifetime are made under.
using CreationMask = Setting<mode_t, umask>;

// What the folder holds while a save of `path` writes its bytes.
QStringList beside_during_save(const std::string& path, const std::string& text) {
    QStringList during;
    const std::string dir = path.substr(0, path.rfind('/'));
    const FileWriteFault previous = set_file_write_fault([&](const std::string&) {
        during = entries(dir);
        return true;
    });
    TextList list;
    list.set_text(text);
    const bool saved = list.save_to_file(path);
    set_file_write_fault(previous);
    EXPECT_TRUE(saved) << path;
    return during;
}

} // namespace

// A save killed while it writes, or while it closes its file (slow on a network file system),
// leaves the old document and nothing beside it: the new file has no name until it is whole and
// closed, and is renamed over the document as soon as it has one.
TEST(TextListDeathTest, AKilledSaveLeavesNothingBesideTheDocument) {
    for (const bool in_close : {false, true}) {
        SCOPED_TRACE(in_close ? "killed in the close" : "killed in the write");
        const std::string dir = make_temp_folder();
        const std::string path = join_path(dir, "t.pn2");
        write_file(path, "old\r\n");
        EXPECT_EXIT(
            {
                if (in_close)
                    set_file_close([](int, const std::string&) {
                        raise(SIGKILL);
                        return true;
                    });
                else
                    set_file_write_fault([](const std::string&) {
                        raise(SIGKILL);
                        return true;
                    });
                TextList list;
                list.set_text("new\r\n");
                list.save_to_file(path);
                std::_Exit(0);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(entries(dir).join(' ').toStdString(), "t.pn2");
        EXPECT_EQ(read_file(path), "old\r\n");
    }
}

// Where the system refuses to link a whole unnamed file in, the save writes a named hidden file
// instead, which then replaces the document as that file would have: nothing is left beside it.
TEST(TextList, ASaveWhoseUnnamedFileCannotBeLinkedGoesThroughANamedOne) {
    const std::string dir = make_temp_folder();
    const std::string path = join_path(dir, "t.pn2");
    write_file(path, "old\r\n");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    const bool links = set_unnamed_file_links(false);
    // The last write of the save is the named file's.
    QStringList during = beside_during_save(path, "new\r\n");
    set_unnamed_file_links(links);
    during.removeAll("t.pn2");
    ASSERT_EQ(during.size(), 1);
    EXPECT_TRUE(QRegularExpression("^\\.t\\.pn2\\.quorvane-[A-Za-z0-9]{6}$").match(during[0]).hasMatch())
        << during[0].toStdString();
    EXPECT_EQ(read_file(path), "new\r\n");
    EXPECT_EQ(entries(dir).join(' ').toStdString(), "t.pn2");
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// While a save writes, its temporary file has no name where the file system allows it; elsewhere
// it is a hidden file beside the document, marked as the program's own. Either way a save removes
// no file but its own: not even one named exactly like its temporary file, since a person may have
// given a copy that name.
TEST(TextList, ASaveRemovesNoFileButItsOwnTemporaryFile) {
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed temporary file" : "named temporary file");
        const UnnamedTemporaryFiles mode(unnamed);
        const std::string dir = make_temp_folder();
        const std::string path = join_path(dir, "t.pn2");
        write_file(path, "old\r\n");
        QStringList during = beside_during_save(path, "new\r\n");
        during.removeAll("t.pn2");
        QStringList kept = {".t.pn2.quorvane-Fresh1", "t.pn2.MyCopy"};
        if (unnamed) {
            EXPECT_TRUE(during.isEmpty()) << during.join(' ').toStdString();
        } else {
            ASSERT_EQ(during.size(), 1);
            const QString own = during[0];
            EXPECT_TRUE(QRegularExpression("^\\.t\\.pn2\\.quorvane-[A-Za-z0-9]{6}$").match(own).hasMatch())
                << own.toStdString();
            kept << own; // a killed save's leftover, or a person's copy of that name
        }
        for (const QString& name : kept) write_file(join_path(dir, name.toStdString()), "mine\r\n");

        TextList list;
        list.set_text("newer\r\n");
        ASSERT_TRUE(list.save_to_file(path));
        QStringList expected = kept;
        expected << "t.pn2";
        expected.sort();
        EXPECT_EQ(entries(dir).join(' ').toStdString(), expected.join(' ').toStdString());
        for (const QString& name : kept) EXPECT_EQ(read_file(join_path(dir, name.toStdString())), "mine\r\n");
        EXPECT_EQ(read_file(path), "newer\r\n");
    }
}

// Every name the folder takes can be saved and read again, up to its longest (255 bytes), however
// little room that leaves for a temporary name: a named temporary file gets a shortened name, cut
// between two characters.
TEST(TextList, NamesUpToTheLongestTheFolderTakesSaveAndReopen) {
    for (const bool unnamed : {true, false}) {
        const UnnamedTemporaryFiles mode(unnamed);
        for (const size_t length : {size_t(250), size_t(255)}) {
            SCOPED_TRACE(std::to_string(length) + (unnamed ? " bytes, unnamed" : " bytes, named"));
            // Two-byte letters, so that a cut made by counting bytes would split one.
            std::string name = length % 2 ? "x" : "";
            while (name.size() + 4 < length) name += "\xc3\xa8";
            name += ".pn2";
            ASSERT_EQ(name.size(), length);
            const std::string dir = make_temp_folder();
            const std::string path = join_path(dir, name);
            const QStringList during = beside_during_save(path, "new\r\n");
            if (unnamed) {
                EXPECT_TRUE(during.isEmpty()) << during.join(' ').toStdString();
            } else {
                ASSERT_EQ(during.size(), 1);
                const QByteArray own = QFile::encodeName(during[0]);
                EXPECT_LE(own.size(), 255);
                EXPECT_TRUE(own.startsWith('.') && own.contains(".quorvane-")) << own.toStdString();
                EXPECT_TRUE(own.isValidUtf8()) << own.toStdString();
            }
            TextList reopened;
            ASSERT_TRUE(reopened.load_from_file(path));
            EXPECT_EQ(reopened.text(), "new\r\n");
            EXPECT_EQ(entries(dir).join(' ').toStdString(), name);
        }
    }
}

// A link is followed as the system follows it: ".." in a link's target leads out of the folder the
// link really is in, whatever way the path took to it. Here `home/docs` leads to `real/docs`, so
// `home/docs/cur.pn2` is `real/x/f.pn2`, not `home/x/f.pn2`.
TEST(TextList, ALinkLeadsWhereTheSystemSaysItLeads) {
    const std::string dir = make_temp_folder();
    QDir folder(QString::fromStdString(dir));
    for (const char* sub : {"real/docs", "real/x", "home/x"}) ASSERT_TRUE(folder.mkpath(sub));
    ASSERT_EQ(symlink("../real/docs", join_path(dir, "home/docs").c_str()), 0);
    ASSERT_EQ(symlink("../x/f.pn2", join_path(dir, "real/docs/cur.pn2").c_str()), 0);
    write_file(join_path(dir, "real/x/f.pn2"), "opened\r\n");
    write_file(join_path(dir, "home/x/f.pn2"), "another\r\n");
    TextList list;
    list.set_text("saved\r\n");
    ASSERT_TRUE(list.save_to_file(join_path(dir, "home/docs/cur.pn2")));
    EXPECT_EQ(read_file(join_path(dir, "real/x/f.pn2")), "saved\r\n");
    EXPECT_EQ(read_file(join_path(dir, "home/x/f.pn2")), "another\r\n");
    EXPECT_TRUE(QFileInfo(folder.filePath("real/docs/cur.pn2")).isSymLink());
}

// A synced write is on the disk when it returns: the file is synced before it replaces the old one,
// and the folder after, so that the replacement itself survives a power cut. A folder that cannot be
// synced fails the write. An unsynced write syncs neither.
TEST(TextList, ASyncedWriteSyncsTheFileThenItsFolder) {
    for (const Durability durability : {Durability::synced, Durability::unsynced}) {
        SCOPED_TRACE(durability == Durability::synced ? "synced" : "unsynced");
        const std::string dir = make_temp_folder();
        const std::string path = join_path(dir, "doc.pn2");
        write_file(path, "old\r\n");
        std::vector<std::string> synced; // what was synced, and what the file's name held then
        bool folder_fails = false;
        const FileSync previous = set_file_sync([&](int handle, const std::string&) {
            struct stat st {};
            const bool folder = fstat(handle, &st) == 0 && S_ISDIR(st.st_mode);
            synced.push_back((folder ? "folder " : "file ") + read_file(path));
            return !(folder && folder_fails);
        });
        TextList list;
        list.set_text("new");
        EXPECT_TRUE(list.save_to_file(path, durability));
        if (durability == Durability::synced) {
            EXPECT_EQ(synced, (std::vector<std::string>{"file old\r\n", "folder new\r\n"}));
            folder_fails = true;
            EXPECT_FALSE(list.save_to_file(path, durability));
        } else {
            EXPECT_TRUE(synced.empty());
        }
        set_file_sync(previous);
    }
}

// A file read only if it is there reads nothing but a plain file, and never waits: a pipe put in
// its place at any moment is refused, never opened to wait for a writer.
TEST(TextList, AFileReadIfPresentIsNeverAPipeWaitedOn) {
    const std::string dir = make_temp_folder();
    const std::string path = join_path(dir, "cof.exe"), other = join_path(dir, "other");
    write_file(path, "1\r\n");
    ASSERT_EQ(mkfifo(other.c_str(), 0600), 0);
    // The plain file and the pipe swap places (in one step: the name is never missing) all the
    // while the file is read.
    std::atomic<bool> reading {true};
    std::atomic<int> reads {0}, wrong {0};
    std::thread reader([&] {
        for (int i = 0; i < 3000; ++i, ++reads) {
            TextList list;
            const TextList::Load result = list.load_if_present(path, 100);
            if (result == TextList::Load::missing || (result == TextList::Load::loaded && list.text() != "1\r\n"))
                ++wrong;
        }
        reading = false;
    });
    bool waited = false;
    int last = -1;
    auto since = std::chrono::steady_clock::now();
    while (reading) {
        ASSERT_EQ(renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE), 0);
        if (reads != last) {
            last = reads;
            since = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(5)) {
            // No read has ended for seconds: one waits in the open of the pipe for a writer.
            waited = true;
            for (const std::string& name : {path, other}) {
                const int writer = open(name.c_str(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) close(writer);
            }
            since = std::chrono::steady_clock::now();
        }
    }
    reader.join();
    EXPECT_FALSE(waited);
    EXPECT_EQ(wrong, 0);
}

// A save keeps the file's group where the saver belongs to it, and its owner where the saver may
// give it (the administrator), so that a document shared in a class folder stays its owner's and
// its group's. Needs root to make the files of other users.
TEST(TextList, ASaveKeepsTheOwnerAndGroupItMay) {
    if (geteuid() != 0) GTEST_SKIP() << "files of other users can be made by the administrator only";
    const uid_t owner = 4243;   // a student
    const gid_t group = 4242;   // the class
    const std::string dir = make_temp_folder();
    ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
    const std::string path = join_path(dir, "shared.pn2");
    auto owned = [&] {
        struct stat st {};
        return stat(path.c_str(), &st) == 0 ? std::to_string(st.st_uid) + ":" + std::to_string(st.st_gid) + " " +
                                                  std::to_string(st.st_mode & 07777)
                                            : std::string("none");
    };
    struct Case {
        const char* who;
        uid_t uid;
        std::vector<gid_t> groups;
        std::string after;
    } cases[] = {
        {"the administrator", 0, {}, "4243:4242 436"},
        {"a member of the class", AsUser::nobody, {group}, std::to_string(AsUser::nobody) + ":4242 436"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        write_file(path, "old\r\n");
        ASSERT_EQ(chown(path.c_str(), owner, group), 0);
        ASSERT_EQ(chmod(path.c_str(), 0664), 0);
        TextList list;
        list.set_text("new");
        bool saved;
        {
            std::optional<AsUser> as;
            if (c.uid != 0) as.emplace(c.uid, c.uid, c.groups);
            saved = list.save_to_file(path);
        }
        EXPECT_TRUE(saved);
        EXPECT_EQ(owned(), c.after);
        EXPECT_EQ(read_file(path), "new\r\n");
    }
}

// A file system that keeps no owners or permissions (FAT through FUSE, as phones and memory sticks
// are mounted) refuses fchown and fchmod of the new file: the save goes on, and the file has what
// that file system gives every file. Any other failure to set the permissions still fails it. A
// refusal where permissions are kept (EPERM) leaves a private document private: the new file is
// made with the old one's permissions.
TEST(TextList, ASaveGoesOnWhereTheFileSystemKeepsNoOwnerOrMode) {
    struct Case {
        const char* what;
        OwnerAndModeErrors errors;
        bool saved;
    };
    std::vector<Case> cases;
    for (const int error : {ENOSYS, EOPNOTSUPP, EPERM}) {
        cases.push_back({"fchown", {error, 0}, true});
        cases.push_back({"fchmod", {0, error}, true});
        cases.push_back({"both", {error, error}, true});
    }
    cases.push_back({"fchmod failing otherwise", {0, EIO}, false});
    const CreationMask mask(022);
    for (const bool unnamed : {true, false}) {
        const UnnamedTemporaryFiles temporary(unnamed);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " " +
                         strerrorname_np(c.errors.chown ? c.errors.chown : c.errors.chmod) +
                         (unnamed ? ", unnamed temporary file" : ", named temporary file"));
            const std::string dir = make_temp_folder();
            const std::string path = join_path(dir, "t.pn2");
            write_file(path, "old\r\n");
            ASSERT_EQ(chmod(path.c_str(), 0600), 0);
            TextList list;
            list.set_text("new\r\n");
            const OwnerAndModeErrors previous = set_owner_and_mode_errors(c.errors);
            const bool saved = list.save_to_file(path);
            set_owner_and_mode_errors(previous);
            EXPECT_EQ(saved, c.saved);
            EXPECT_EQ(read_file(path), c.saved ? "new\r\n" : "old\r\n");
            EXPECT_EQ(entries(dir).join(' ').toStdString(), "t.pn2");
            struct stat st {};
            ASSERT_EQ(stat(path.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0600u);
        }
    }
}

// A folder the user may write into but not list (a class drop box) takes a save, a new file and
// the same file again, synced or not; a folder they may not write into refuses it. Tried as a user
// other than root, who may do anything.
TEST(TextList, ASaveGoesIntoAFolderThatCanBeWrittenButNotListed) {
    struct Case {
        const char* folder;
        mode_t mode;
        bool saved;
    } cases[] = {{"a drop box", 0733, true}, {"read only", 0555, false}};
    for (const Case& c : cases) {
        for (const Durability durability : {Durability::synced, Durability::unsynced}) {
            SCOPED_TRACE(std::string(c.folder) +
                         (durability == Durability::synced ? " synced" : " unsynced"));
            const std::string dir = make_temp_folder();
            const std::string path = join_path(dir, "drop.pn2");
            // Run by an ordinary user the folder is their own, and the owner's bits say it.
            const bool root = geteuid() == 0;
            ASSERT_EQ(chmod(dir.c_str(), root ? c.mode : (c.mode & 07) * 0111), 0);
            TextList list;
            bool first, second;
            {
                const AsUser as(AsUser::nobody, AsUser::nobody);
                if (root && !as.active()) GTEST_SKIP() << "no other user can be taken on here";
                list.set_text("first");
                first = list.save_to_file(path, durability);
                list.set_text("second");
                second = list.save_to_file(path, durability);
            }
            ASSERT_EQ(chmod(dir.c_str(), 0700), 0);
            EXPECT_EQ(first, c.saved);
            EXPECT_EQ(second, c.saved);
            EXPECT_EQ(entries(dir).join(' ').toStdString(), c.saved ? "drop.pn2" : "");
            if (c.saved) {
                EXPECT_EQ(read_file(path), "second\r\n");
            }
        }
    }
}

// What a write meets at the file's name: a link to a plain file is written through and stays a
// link; anything else is refused before it is opened (the open of a pipe would wait for good) and
// stays as it was. A new file gets the ordinary permissions of a new file, a replaced one keeps its
// own.
TEST(TextList, AWriteGoesOnlyIntoPlainFiles) {
    const CreationMask mask(022);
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
        ASSERT_EQ(symlink("loop", at("loop").c_str()), 0);
        ASSERT_TRUE(folder.mkdir("folder"));
        std::vector<const char*> names = {"pipe", "piped", "dangling", "loop", "folder"};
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
}
