#include "platform/text_list.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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
    if (!f.open(QIODevice::ReadOnly)) return false;
    if (max_bytes >= 0 && f.size() > max_bytes) return false;
    // Read one byte past the limit: a file that grew since its size was asked is refused too.
    const QByteArray data = max_bytes >= 0 ? f.read(max_bytes + 1) : f.readAll();
    if (f.error() != QFileDevice::NoError) return false;
    if (max_bytes >= 0 && data.size() > max_bytes) return false;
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
    const QFileInfo info(QString::fromStdString(path));
    if (!info.exists()) return Load::missing;
    if (!info.isFile() || !load_from_file(path, max_bytes)) return Load::refused;
    return Load::loaded;
}

bool TextList::save_to_file(const std::string& path, Durability durability) const {
    return write_file_whole(path, text(), durability);
}

namespace {

// A write's temporary file sits beside the file it replaces, hidden, under a name that marks it as
// the program's own: a dot, the file's name, ".quorvane-" and six random letters or digits. It is
// created anew (never opened over an existing file) and removed or renamed by the write that made
// it. A write killed before its rename leaves it there: nothing ever removes a file by its name
// alone, since a person may have given a copy that name.
const QString temporary_marker = QStringLiteral(".quorvane-");
constexpr int temporary_random_length = 6;

QString temporary_name_for(const QString& file_name) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = QLatin1Char('.') + file_name + temporary_marker;
    for (int i = 0; i < temporary_random_length; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return name;
}

// The file a write replaces: the path itself, or the plain file its chain of links ends at (the
// link stays a link). Nothing when that is anything else: a pipe or a device would block or take
// the bytes unseen, and a link that leads nowhere is not a file of ours to create.
std::optional<QString> write_target(const QString& path) {
    QFileInfo target(path);
    int links = 0;
    for (; target.isSymLink(); ++links) {
        if (links == 40) return std::nullopt; // a loop
        target.setFile(target.symLinkTarget());
    }
    if (!target.exists()) {
        if (links > 0) return std::nullopt;
        return target.absoluteFilePath();
    }
    if (!target.isFile()) return std::nullopt;
    return target.absoluteFilePath();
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

} // namespace

bool write_file_whole(const std::string& path, const std::string& bytes, Durability durability) {
    const std::optional<QString> target = write_target(QString::fromStdString(path));
    if (!target) return false;
    const QByteArray target_name = QFile::encodeName(*target);
    struct stat old {};
    const bool replaces = ::stat(target_name.constData(), &old) == 0;
    // A file the user may not write is not replaced behind their back.
    if (replaces && ::access(target_name.constData(), W_OK) != 0) return false;
    const QFileInfo file(*target);
    QByteArray temporary;
    int handle = -1;
    for (int attempt = 0; attempt < 100 && handle < 0; ++attempt) {
        temporary = QFile::encodeName(file.absolutePath() + QLatin1Char('/') + temporary_name_for(file.fileName()));
        do
            handle = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        while (handle < 0 && errno == EINTR);
        if (handle < 0 && errno != EEXIST) return false;
    }
    if (handle < 0) return false;
    // A new file gets the ordinary permissions of a new file; a replaced one keeps its own.
    bool ok = !replaces || ::fchmod(handle, old.st_mode & 0777) == 0;
    ok = ok && write_all(handle, bytes);
    if (ok && write_fault && !write_fault(path)) ok = false;
    // The sync's result is checked: a file system that reports a lost write only there (a network
    // share, a quota) would otherwise have the old file replaced by a broken one.
    if (ok && durability == Durability::synced) ok = file_sync(handle, path);
    if (::close(handle) != 0) ok = false;
    ok = ok && std::rename(temporary.constData(), target_name.constData()) == 0;
    if (!ok) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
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
