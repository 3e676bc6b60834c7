#include "platform/text_list.h"

#include <QByteArrayView>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QTemporaryFile>
#include <cstdio>
#include <cerrno>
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

bool TextList::save_to_file(const std::string& path, Durability durability) const {
    return write_file_whole(path, text(), durability);
}

namespace {

// The same without waiting for the disk, for small files written often (the settings): a temporary
// file beside the old one, checked to its close, renamed over it. A failure at any step removes
// the temporary file and leaves the old one as it was.
bool write_file_whole_unsynced(const std::string& path, const std::string& bytes) {
    const QString target = QString::fromStdString(path);
    QTemporaryFile f(target + QStringLiteral(".XXXXXX"));
    if (!f.open()) return false;
    const qint64 size = static_cast<qint64>(bytes.size());
    bool ok = f.write(bytes.data(), size) == size;
    if (ok && write_fault && !write_fault(path)) ok = false;
    ok = ok && f.flush() && f.error() == QFileDevice::NoError;
    if (ok && QFile::exists(target)) ok = f.setPermissions(QFile::permissions(target));
    if (!ok) return false;
    f.close();
    if (f.error() != QFileDevice::NoError) return false;
    if (std::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    f.setAutoRemove(false); // renamed: nothing left to remove
    return true;
}

// The save file's temporary name: the file's own name, a dot and six letters drawn at random from
// both cases. A suffix a person gives a copy (".backup", ".BACKUP", ".Backup") is one word in one
// case and is never taken for one; a leftover whose draw came out that way stays, which costs
// nothing.
bool is_temporary_name_of(const QString& name, const QString& file_name) {
    if (name.size() != file_name.size() + 7 || !name.startsWith(file_name) || name[file_name.size()] != u'.')
        return false;
    int upper = 0, lower = 0;
    for (const QChar c : QStringView(name).sliced(file_name.size() + 1)) {
        if (c >= u'A' && c <= u'Z')
            ++upper;
        else if (c >= u'a' && c <= u'z')
            ++lower;
        else
            return false;
    }
    const bool capitalised = upper == 1 && name[file_name.size() + 1].isUpper();
    return upper > 0 && lower > 0 && !capitalised;
}

// A save killed before its rename leaves its temporary file beside the file for good. Once the
// file has been written whole again, the plain files of its own temporary pattern go; nothing else
// is touched. The save file writes beside the file a link leads to, so the leftovers are there.
void remove_leftover_temporary_files(const QString& path) {
    QFileInfo target(path);
    for (int depth = 0; depth < 128 && target.isSymLink(); ++depth)
        target.setFile(target.symLinkTarget());
    const QString file_name = target.fileName();
    // Every name is compared as it stands: a name filter would take brackets in the file's name
    // for a pattern.
    QDirIterator it(target.absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        const QFileInfo leftover = it.nextFileInfo();
        if (is_temporary_name_of(leftover.fileName(), file_name) && !leftover.isSymLink())
            QFile::remove(leftover.filePath());
    }
}

} // namespace

bool write_file_whole(const std::string& path, const std::string& bytes, Durability durability) {
    if (durability == Durability::unsynced) return write_file_whole_unsynced(path, bytes);
    QSaveFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::WriteOnly)) return false;
    const qint64 size = static_cast<qint64>(bytes.size());
    // The file's buffer takes small writes whole and reaches the disk only later: flush and check
    // before the commit, or a full disk leaves an empty file in place of the old one while every
    // call reports success. The commit's own error is checked as well.
    bool ok = f.write(bytes.data(), size) == size;
    if (ok && write_fault && !write_fault(path)) ok = false;
    ok = ok && f.flush() && f.error() == QFileDevice::NoError;
    // The commit syncs too but ignores the result: a file system that reports a lost write only
    // at the sync (a network share, a quota) would have the old file replaced by a broken one.
    ok = ok && file_sync(f.handle(), path);
    if (!ok) {
        f.cancelWriting();
        return false;
    }
    if (!f.commit() || f.error() != QFileDevice::NoError) return false;
    remove_leftover_temporary_files(QString::fromStdString(path));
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
