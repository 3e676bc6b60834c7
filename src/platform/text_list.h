#pragma once
// An ordered list of text lines, loaded from and saved to a file whole. Files are read with CRLF
// or LF line ends; a UTF-8 byte-order mark is skipped, and a line that is not valid UTF-8 is taken
// as Windows-1252. Files are written in UTF-8 with CRLF after every line, through a temporary file
// renamed over the old one.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QFile;

// Whether a write waits until the file is on the disk (documents), or only until the system has
// taken it whole (settings written often; the rename still replaces the old file in one step).
enum class Durability { synced, unsynced };

// Why a write failed, where the user can do something about it: the disk is full (or the user's
// share of it is used up), or the file's name (or its path) is longer than the file system takes.
enum class WriteFailure { none, disk_full, name_too_long, other };

class TextList {
public:
    void clear() { lines_.clear(); }
    void add(const std::string& line) { lines_.push_back(line); }
    int count() const { return static_cast<int>(lines_.size()); }
    bool empty() const { return lines_.empty(); }
    const std::string& operator[](int i) const { return lines_[static_cast<size_t>(i)]; }
    std::string& operator[](int i) { return lines_[static_cast<size_t>(i)]; }
    const std::vector<std::string>& lines() const { return lines_; }
    std::vector<std::string>& lines() { return lines_; }

    // All lines joined, each followed by CR LF (the file image).
    std::string text() const;
    // Replaces the list by the lines of `text` (CR LF or LF separated; a last line without a
    // line end counts).
    void set_text(std::string_view text);

    // Loads the file whole; false (and the list unchanged) when it cannot be read, or when it
    // holds more than `max_bytes` bytes (a file far larger than any of its kind is refused before
    // it is read; -1: no limit).
    bool load_from_file(const std::string& path, long long max_bytes = -1);
    // The same for a file that may be missing: `missing` when there is none, `refused` when it is
    // there but is not a plain file (nor a link to one), cannot be read, holds more than
    // `max_bytes` or is not text (it holds a NUL byte, which no file the program writes does); the
    // list is unchanged then. Nothing waits: what the name leads to is opened without waiting and
    // read only if it is a plain file.
    enum class Load { loaded, missing, refused };
    Load load_if_present(const std::string& path, long long max_bytes);
    // Writes the file whole; false when it cannot be written (the old file is then untouched), and
    // `why` (where given) tells why.
    bool save_to_file(const std::string& path, Durability durability = Durability::synced,
                      WriteFailure* why = nullptr) const;

    bool operator==(const TextList& other) const { return lines_ == other.lines_; }

private:
    // `text_only`: a file that holds a NUL byte is refused.
    bool read_from(QFile& file, long long max_bytes, bool text_only);

    std::vector<std::string> lines_;
};

// Decodes file bytes: a leading UTF-8 byte-order mark is dropped; each line stays as it is when it
// is valid UTF-8, otherwise it is taken as Windows-1252 and converted to UTF-8.
std::string decode_file_bytes(const std::string& bytes);

// Writes the file whole through a temporary file in its folder, renamed over the old one. False,
// with the old file untouched, when any part of it could not be written (a full disk, a folder
// without access, a file the user may not write). A link is written through, to the plain file it
// leads to as the system resolves it; a path that is, or leads to, anything else (a pipe, a device,
// a link that leads nowhere or round in a loop) is not written and nothing is opened through it. A
// new file gets the ordinary permissions of a new file; a replaced one keeps its permissions, its
// group where the writer belongs to it and its owner where the writer may give it away (not its
// other hard links, nor its extended attributes); on a file system that keeps no owners or
// permissions (FAT, some FUSE mounts) it has what that file system gives every file. The temporary
// file has no name while it is written, where the file system allows it; elsewhere it is named
// ".<name>.quorvane-" and six letters or digits, the name shortened to fit. A write removes no file
// but the temporary file it made itself; where an unnamed file cannot be linked in, the file is
// written again under such a name. The folder needs no right to be listed: a write into a folder
// the user may write into but not list goes through. A synced write syncs the file before the
// rename and the folder after it, where the user may open the folder for reading; false when such a
// folder cannot be synced (the new file is then in place, but may not outlast a power cut). `why`,
// where given, receives why a write failed (none when it did not).
bool write_file_whole(const std::string& path, const std::string& bytes,
                      Durability durability = Durability::synced, WriteFailure* why = nullptr);

// Whether what is at `path` is something write_file_whole may replace: nothing (as far as can be
// seen), a plain file, or a link that leads to one. Whether the user may write there is another
// question.
bool is_file_or_free_name(const std::string& path);

// Test seam: called once the bytes of a file are handed to the disk; false makes that write fail as
// a full disk would (and for that reason), after part of the file may already be on the disk.
// Returns the previous one.
using FileWriteFault = std::function<bool(const std::string& path)>;
FileWriteFault set_file_write_fault(FileWriteFault fault);

// Test seam: syncs the written temporary file (its handle) to the disk before it replaces the old
// one; false fails the write. An empty function restores the real sync. Returns the previous one.
using FileSync = std::function<bool(int handle, const std::string& path)>;
FileSync set_file_sync(FileSync sync);

// Test seam: closes the written temporary file (its handle) before it is given its name; false
// fails the write, as a network file system that reports a lost write only at the close. An empty
// function restores the real close. Returns the previous one.
using FileClose = std::function<bool(int handle, const std::string& path)>;
FileClose set_file_close(FileClose close);

// Test seam: false makes every link of a whole unnamed temporary file fail, as a file system or a
// kernel that refuses it would. Returns the previous setting.
bool set_unnamed_file_links(bool allowed);

// Test seam: false makes every write take its folder as one whose file system refuses unnamed
// temporary files, so that it writes a named hidden one instead. Returns the previous setting.
bool set_unnamed_temporary_files(bool allowed);

// Test seam: the errors that fchown and fchmod of every written file fail with, as a file system
// that keeps no owners or permissions would have them (0: the call is made). Returns the previous
// ones.
struct OwnerAndModeErrors {
    int chown = 0, chmod = 0;
};
OwnerAndModeErrors set_owner_and_mode_errors(OwnerAndModeErrors errors);
