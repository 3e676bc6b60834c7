#include "platform/text_list.h"

#include <QFile>
#include <QSaveFile>
#include <QByteArrayView>
#include <QString>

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

namespace {
// Windows-1252 bytes as UTF-8.
std::string from_windows_1252(std::string_view bytes) {
    // Windows-1252: Latin-1 plus the printable characters of 0x80..0x9F.
    static const char16_t cp1252_high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (unsigned char c : bytes) {
        if (c >= 0x80 && c < 0xA0)
            out.append(QChar(cp1252_high[c - 0x80]));
        else
            out.append(QChar(static_cast<char16_t>(c)));
    }
    return out.toStdString();
}
} // namespace

std::string decode_file_bytes(const std::string& bytes) {
    if (QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())).isValidUtf8()) return bytes;
    return from_windows_1252(bytes);
}

bool TextList::load_from_file(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError) return false;
    // The lines are cut straight from the bytes read; only a file that is not UTF-8 is converted.
    if (QByteArrayView(data).isValidUtf8())
        set_text(std::string_view(data.constData(), static_cast<size_t>(data.size())));
    else
        set_text(from_windows_1252(std::string_view(data.constData(), static_cast<size_t>(data.size()))));
    return true;
}

bool TextList::save_to_file(const std::string& path) const {
    QSaveFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::WriteOnly)) return false;
    std::string t = text();
    if (f.write(t.data(), static_cast<qint64>(t.size())) != static_cast<qint64>(t.size())) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}
