#include "platform/text_list.h"

#include <QByteArrayView>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

FileWriteFault write_fault;

bool sync_to_disk(int handle, const std::string&) {
    int r;
    do
        r = ::fsync(handle);
    while (r != 0 && errno == EINTR);
    // A file system that cannot sync at all (some pipes and special files) has nothing pending.
    return r == 0 || errno == EINVAL || errno == EROFS;
}

FileSync file_sync = sync_to_disk;

bool valid_utf8(std::string_view bytes) {
    return QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())).isValidUtf8();
}

// Windows-1252 bytes as UTF-8, appended to `out`.
void append_cp1252(std::string_view bytes, std::string& out) {
    // Windows-1252: Latin-1 plus the printable characters of 0x80..0x9F.
    static const char16_t cp1252_high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString s;
    s.reserve(static_cast<qsizetype>(bytes.size()));
    for (unsigned char c : bytes) {
        if (c >= 0x80 && c < 0xA0)
            s.append(QChar(cp1252_high[c - 0x80]));
        else
            s.append(QChar(static_cast<char16_t>(c)));
    }
    out += s.toStdString();
}

// The bytes without a leading UTF-8 byte-order mark: left there, it would hide a section tag.
std::string_view without_byte_order_mark(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return bytes;
}

// Decided line by line: a file edited on two platforms mixes both, and a line that is valid UTF-8
// must not be garbled by another line's stray byte.
std::string decode_by_line(std::string_view rest) {
    std::string out;
    out.reserve(rest.size() + rest.size() / 8);
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end == std::string_view::npos ? rest.size() : end + 1);
        if (valid_utf8(line))
            out += line;
        else
            append_cp1252(line, out);
        rest.remove_prefix(line.size());
    }
    return out;
}

} // namespace

std::string TextList::text() const {
    std::string out;
    size_t size = 0;
    for (const auto& l : lines_) size += l.size() + 2;
    out.reserve(size);
    for (const auto& l : lines_) {
        out += l;
        out += "\r\n";
    }
    return out;
}

void TextList::set_text(std::string_view text) {
    lines_.clear();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        size_t stop = end;
        if (stop > start && text[stop - 1] == '\r') --stop;
        lines_.emplace_back(text.substr(start, stop - start));
        start = end + 1;
    }
}

std::string decode_file_bytes(const std::string& bytes) {
    const std::string_view rest = without_byte_order_mark(bytes);
    if (valid_utf8(rest)) return std::string(rest);
    return decode_by_line(rest);
}

bool TextList::load_from_file(const std::string& path, long long max_bytes) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) && read_from(f, max_bytes, false);
}

bool TextList::read_from(QFile& f, long long max_bytes, bool text_only) {
    if (max_bytes >= 0 && f.size() > max_bytes) return false;
    // Read one byte past the limit: a file that grew since its size was asked is refused too.
    const QByteArray data = max_bytes >= 0 ? f.read(max_bytes + 1) : f.readAll();
    if (f.error() != QFileDevice::NoError) return false;
    if (max_bytes >= 0 && data.size() > max_bytes) return false;
    if (text_only && data.contains('\0')) return false;
    // The lines are cut straight from the bytes read; only lines that are not UTF-8 are converted.
    const std::string_view bytes =
        without_byte_order_mark(std::string_view(data.constData(), static_cast<size_t>(data.size())));
    if (valid_utf8(bytes))
        set_text(bytes);
    else
        set_text(decode_by_line(bytes));
    return true;
}

TextList::Load TextList::load_if_present(const std::string& path, long long max_bytes) {
    // Opened without waiting, and what was opened is checked: a check of the name before the open
    // would let a pipe put there in between block the open.
    int handle;
    do
        handle = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (handle < 0 && errno == EINTR);
    if (handle < 0) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? Load::refused : Load::missing;
    }
    struct stat st {};
    QFile f;
    if (::fstat(handle, &st) != 0 || !S_ISREG(st.st_mode) ||
        !f.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return Load::refused;
    }
    return read_from(f, max_bytes, true) ? Load::loaded : Load::refused;
}

bool TextList::save_to_file(const std::string& path, Durability durability, WriteFailure* why) const {
    return write_file_whole(path, text(), durability, why);
}

namespace {

// While it is written, a write's temporary file has no name (an unnamed file in the folder of the
// file it replaces): a write killed then leaves nothing. Once whole it is linked in beside that file
// under a fresh hidden name and at once renamed over it. Where the file system refuses unnamed
// files, the temporary file is created under such a name at the start; where it refuses to link
// one in, the file is written again under such a name. The name marks it as the program's own: a
// dot, the file's name (shortened to fit the folder's longest name), ".quorvane-" and six random
// letters or digits. A write removes or renames only the file it made; nothing ever removes a file
// by its name alone, since a person may have given a copy that name.
bool unnamed_temporary_files = true;
bool unnamed_file_links = true;
constexpr std::string_view temporary_marker = ".quorvane-";
constexpr size_t temporary_random_length = 6;

std::string temporary_name_for(const std::string& file_name, long name_max) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const long room = name_max - 1 - long(temporary_marker.size() + temporary_random_length);
    size_t kept = file_name.size();
    if (name_max > 0 && long(kept) > room) {
        kept = room > 0 ? size_t(room) : 0;
        // Cut between two characters, not inside one.
        while (kept > 0 && (static_cast<unsigned char>(file_name[kept]) & 0xC0) == 0x80) --kept;
    }
    std::string name = "." + file_name.substr(0, kept) + std::string(temporary_marker);
    for (size_t i = 0; i < temporary_random_length; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return name;
}

int open_retrying(int folder, const char* name, int flags, mode_t mode = 0) {
    int handle;
    do
        handle = ::openat(folder, name, flags, mode);
    while (handle < 0 && errno == EINTR);
    return handle;
}

// An open file, closed when it goes.
class Handle {
  public:
    explicit Handle(int handle = -1) : handle_(handle) {}
    ~Handle() { reset(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    int get() const { return handle_; }
    // Leaves errno as it was: it may still tell why a write failed.
    void reset(int handle = -1) {
        const int error = errno;
        if (handle_ >= 0) ::close(handle_);
        handle_ = handle;
        errno = error;
    }
    int release() { return std::exchange(handle_, -1); }

  private:
    int handle_;
};

bool close_file(int handle, const std::string&) {
    return ::close(handle) == 0;
}

FileClose file_close = close_file;

// An unnamed file is given its name through its entry in /proc, which a system without it lacks.
bool unnamed_files_can_be_linked() { return ::access("/proc/self/fd", X_OK) == 0; }
std::string proc_entry(int handle) {
    return "/proc/self/fd/" + std::to_string(handle);
}

// The errors of a file system, or of a system, that makes no unnamed files.
bool refuses_unnamed_files(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

// Makes the temporary file in the folder with the permissions `mode` (less the umask): unnamed
// where `unnamed` and the folder allow it, else named; `name` receives the name of a named one. -1
// when none can be made.
int make_temporary_file(int folder, const std::string& file_name, bool unnamed, mode_t mode,
                        std::string& name) {
    name.clear();
    if (unnamed && unnamed_temporary_files && unnamed_files_can_be_linked()) {
        const int handle = open_retrying(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (handle >= 0 || !refuses_unnamed_files(errno)) return handle;
    }
    const long name_max = ::fpathconf(folder, _PC_NAME_MAX);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = temporary_name_for(file_name, name_max);
        // Created anew, never opened over a file that is there.
        const int handle = open_retrying(folder, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (handle >= 0) name = candidate;
        if (handle >= 0 || errno != EEXIST) return handle;
    }
    return -1;
}

// Gives the whole unnamed file, held by `handle`, a fresh name in the folder.
bool link_in(int handle, int folder, const std::string& file_name, std::string& name) {
    if (!unnamed_file_links || handle < 0) return false;
    const std::string entry = proc_entry(handle);
    const long name_max = ::fpathconf(folder, _PC_NAME_MAX);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = temporary_name_for(file_name, name_max);
        if (::linkat(AT_FDCWD, entry.c_str(), folder, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            name = candidate;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

OwnerAndModeErrors owner_and_mode_errors;

int change_owner(int handle, uid_t owner, gid_t group) {
    if (owner_and_mode_errors.chown == 0) return ::fchown(handle, owner, group);
    errno = owner_and_mode_errors.chown;
    return -1;
}

int change_mode(int handle, mode_t mode) {
    if (owner_and_mode_errors.chmod == 0) return ::fchmod(handle, mode);
    errno = owner_and_mode_errors.chmod;
    return -1;
}

// The errors of a file system that keeps no owner or mode of its own (FAT, some FUSE mounts): it
// gives every file the same ones. The writer's own new file can have its mode refused by nothing
// else.
bool keeps_no_owner_or_mode(int error) {
    return error == ENOSYS || error == EOPNOTSUPP || error == EPERM;
}

// A replaced file keeps its permissions, its group where the writer belongs to that group, and its
// owner where the writer may give it away (the administrator): a document in a shared class folder
// stays its owner's, who can save it again. A new file is the writer's, with the ordinary
// permissions of a new file. On a file system that keeps no owners or modes, the file has what
// that file system gives every file.
bool keep_owner_and_mode(int handle, const struct stat& old) {
    // Where neither is allowed the file stays the writer's, as a new file would be.
    if (change_owner(handle, old.st_uid, old.st_gid) != 0) (void)change_owner(handle, uid_t(-1), old.st_gid);
    // After the owner: a change of owner may clear mode bits.
    return change_mode(handle, old.st_mode & 0777) == 0 || keeps_no_owner_or_mode(errno);
}

// Where a write goes: the folder the file is in, and its name there.
struct WriteTarget {
    std::string folder, name;
};

// The file a write replaces: the path itself, or the plain file its chain of links ends at, as the
// system resolves them (the link stays a link; ".." after a link leads out of the folder the link
// leads to). Nothing when that is anything else: a pipe or a device would block or take the bytes
// unseen, and a link that leads nowhere (or round in a loop) is not a file of ours to create.
std::optional<WriteTarget> write_target(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) return std::nullopt;
        // A new file: the system finds its folder when the folder is opened.
        const size_t slash = path.rfind('/');
        if (slash == std::string::npos) return WriteTarget {".", path};
        if (slash + 1 == path.size()) return std::nullopt;
        return WriteTarget {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
    }
    char* const resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) return std::nullopt;
    const std::string real(resolved);
    std::free(resolved);
    if (::stat(real.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    const size_t slash = real.rfind('/');
    return WriteTarget {slash == 0 ? "/" : real.substr(0, slash), real.substr(slash + 1)};
}

bool write_all(int handle, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(handle, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes the temporary file (unnamed when `unnamed` and the folder allow it), writes the bytes into
// it, syncs it when asked and closes it: true when it is whole. A named one's name is in `name`
// (the caller removes it when the write fails); an unnamed one lives on in `held`, a handle that
// has nothing left to write when it closes (none when the system would not give one). The close
// comes before the file has a name: a network file system may report a lost write only there, and
// may be slow at it, and a kill before the rename must find nothing named to leave.
bool write_temporary(int folder, const std::string& path, const std::string& file_name,
                     const std::string& bytes, const struct stat* old, Durability durability, bool unnamed,
                     std::string& name, Handle& held) {
    // Born with the replaced file's permissions: where the file system refuses to set them
    // afterwards, a private document must not become readable by others.
    const mode_t mode = old ? old->st_mode & 0777 : 0666;
    Handle file(make_temporary_file(folder, file_name, unnamed, mode, name));
    if (file.get() < 0) return false;
    bool ok = !old || keep_owner_and_mode(file.get(), *old);
    ok = ok && write_all(file.get(), bytes);
    if (ok && write_fault && !write_fault(path)) {
        errno = ENOSPC;
        ok = false;
    }
    // The sync's result is checked: a file system that reports a lost write only there (a network
    // share, a quota) would otherwise have the old file replaced by a broken one.
    if (ok && durability == Durability::synced) ok = file_sync(file.get(), path);
    if (ok && name.empty())
        held.reset(open_retrying(AT_FDCWD, proc_entry(file.get()).c_str(), O_PATH | O_CLOEXEC));
    if (!file_close(file.release(), path)) ok = false;
    return ok;
}

// The folder is synced where the user may open it for reading. A folder they may write into but
// not list (a class drop box) cannot be opened so: its new entry is left to the system.
bool sync_folder(int folder, const std::string& path) {
    const Handle readable(open_retrying(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (readable.get() < 0) return errno == EACCES;
    return file_sync(readable.get(), path);
}

} // namespace

bool is_file_or_free_name(const std::string& path) {
    // What cannot be looked at is no pipe: whether it can be written there is asked later.
    struct stat st {};
    return ::lstat(path.c_str(), &st) != 0 || write_target(path).has_value();
}

namespace {

// The write itself: false with errno telling why, where a call of the system failed.
bool write_whole(const std::string& path, const std::string& bytes, Durability durability) {
    const std::optional<WriteTarget> target = write_target(path);
    if (!target) return false;
    // Everything happens in this folder, even if it is moved meanwhile. The handle needs no right
    // to list the folder, only to pass through it.
    const Handle folder(open_retrying(AT_FDCWD, target->folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) return false;
    const char* const name = target->name.c_str();
    struct stat old {};
    const bool replaces = ::fstatat(folder.get(), name, &old, AT_SYMLINK_NOFOLLOW) == 0;
    // Only a plain file is replaced, even one put there since the path was looked at; and a file the
    // user may not write is not replaced behind their back.
    if (replaces && (!S_ISREG(old.st_mode) || ::faccessat(folder.get(), name, W_OK, 0) != 0)) return false;
    const struct stat* const kept = replaces ? &old : nullptr;
    std::string temporary; // the temporary file's name, once it has one
    Handle held;           // the whole unnamed file, until it has a name
    bool ok =
        write_temporary(folder.get(), path, target->name, bytes, kept, durability, true, temporary, held);
    // Where the system refuses to hold or link an unnamed file, the file is written again under a name.
    if (ok && temporary.empty() && !link_in(held.get(), folder.get(), target->name, temporary)) {
        held.reset();
        ok = write_temporary(folder.get(), path, target->name, bytes, kept, durability, false, temporary,
                             held);
    }
    // Straight after the link: a kill in between leaves the hidden copy beside the file.
    ok = ok && ::renameat(folder.get(), temporary.c_str(), folder.get(), name) == 0;
    if (!ok) {
        const int error = errno;
        if (!temporary.empty()) ::unlinkat(folder.get(), temporary.c_str(), 0);
        errno = error;
        return false;
    }
    // The replacement is an entry of the folder: it is on the disk once the folder is synced.
    return durability == Durability::unsynced || sync_folder(folder.get(), target->folder);
}

WriteFailure failure_of(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: // the user's share of the disk
        return WriteFailure::disk_full;
    case ENAMETOOLONG:
        return WriteFailure::name_too_long;
    default:
        return WriteFailure::other;
    }
}

} // namespace

bool write_file_whole(const std::string& path, const std::string& bytes, Durability durability,
                      WriteFailure* why) {
    errno = 0; // what errno holds after a failure is this write's own
    const bool ok = write_whole(path, bytes, durability);
    if (why) *why = ok ? WriteFailure::none : failure_of(errno);
    return ok;
}

FileSync set_file_sync(FileSync sync) {
    FileSync previous = std::move(file_sync);
    file_sync = sync ? std::move(sync) : FileSync(sync_to_disk);
    return previous;
}

FileWriteFault set_file_write_fault(FileWriteFault fault) {
    FileWriteFault previous = std::move(write_fault);
    write_fault = std::move(fault);
    return previous;
}

bool set_unnamed_temporary_files(bool allowed) {
    return std::exchange(unnamed_temporary_files, allowed);
}

FileClose set_file_close(FileClose close) {
    FileClose previous = std::move(file_close);
    file_close = close ? std::move(close) : FileClose(close_file);
    return previous;
}

bool set_unnamed_file_links(bool allowed) {
    return std::exchange(unnamed_file_links, allowed);
}

OwnerAndModeErrors set_owner_and_mode_errors(OwnerAndModeErrors errors) {
    return std::exchange(owner_and_mode_errors, errors);
}
