// The canvas's own (see README.md here): fonts looked up once and kept for the program's life,
// each with its bounded cache of texts measured and laid out (canvas_fonts.h).
#include "platform/canvas_fonts.h"

#include <QString>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string_view>

namespace {

bool same_without_case(std::string_view a, std::string_view lower_case) {
    return a.size() == lower_case.size() &&
           std::equal(a.begin(), a.end(), lower_case.begin(), [](char x, char y) {
               return static_cast<char>(std::tolower(static_cast<unsigned char>(x))) == y;
           });
}

struct FontMapping {
    const char* name; // lower case: font names are compared without regard to case
    const char* family;
};

// Liberation Sans, Serif and Mono have the metrics of the fonts they stand for; the rest get the
// closest look.
constexpr FontMapping font_table[] = {
    {"ms sans serif", "Liberation Sans"},
    {"microsoft sans serif", "Liberation Sans"},
    {"small fonts", "Liberation Sans"},
    {"system", "Liberation Sans"},
    {"arial", "Liberation Sans"},
    {"helvetica", "Liberation Sans"},
    {"segoe ui", "Liberation Sans"},
    {"times new roman", "Liberation Serif"},
    {"times", "Liberation Serif"},
    {"ms serif", "Liberation Serif"},
    {"courier new", "Liberation Mono"},
    {"courier", "Liberation Mono"},
    {"fixedsys", "Liberation Mono"},
    {"terminal", "Liberation Mono"},
    {"tahoma", "DejaVu Sans"},
    {"verdana", "DejaVu Sans"},
};

constexpr const char* fallback_family = "DejaVu Sans";

// The family views a literal of the table: looking a font up allocates nothing.
std::string_view family_for(std::string_view name) {
    for (const FontMapping& m : font_table)
        if (same_without_case(name, m.name)) return m.family;
    return fallback_family;
}

struct FontKey {
    std::string_view family;
    int pixels;
    bool bold, italic, underline;
    bool operator==(const FontKey&) const = default;
};

struct FontKeyHash {
    size_t operator()(const FontKey& k) const {
        size_t h = std::hash<std::string_view>()(k.family);
        return h ^ (static_cast<size_t>(k.pixels) << 3) ^ (k.bold ? 1u : 0u) ^ (k.italic ? 2u : 0u) ^
               (k.underline ? 4u : 0u);
    }
};

} // namespace

std::string installed_font_family(const std::string& name) {
    return std::string(family_for(name));
}

int font_pixel_size(int points, int dpi) {
    // Held to what a screen can show, so that no size converts out of the integer range.
    const double px = std::abs(static_cast<double>(points)) * dpi / 72.0;
    return static_cast<int>(std::lround(std::clamp(px, 1.0, 4096.0)));
}

CanvasFontEntry::CanvasFontEntry(const QFont& f) : font(f), metrics(f) {
    ascent = metrics.ascent();
    height = metrics.height();
    // Characters of fallback fonts may be wider than the font's own widest.
    widest_byte = std::max(metrics.maxWidth(), 2 * height);
}

CanvasText& CanvasFontEntry::entry(std::string_view text) const {
    if (CanvasText* t = texts.find(text)) return *t;
    CanvasText t;
    t.width = metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    t.plain = text.find_first_of("\r\n\t") == std::string_view::npos;
    t.hash = std::hash<std::string_view>()(text);
    return texts.add(text, std::move(t));
}

const CanvasText& CanvasFontEntry::measure(std::string_view text) const {
    return entry(text);
}

int CanvasFontEntry::width_of(std::string_view text) const {
    if (text.empty()) return 0;
    return measure(text).width;
}

const CanvasText& CanvasFontEntry::laid_out(std::string_view text) const {
    CanvasText& t = entry(text);
    if (!t.layout && t.plain) {
        const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        QStaticText layout(s);
        layout.setTextFormat(Qt::PlainText);
        layout.prepare(QTransform(), font);
        t.layout = std::move(layout);
        t.ink = metrics.boundingRect(s).translated(0, ascent).adjusted(-2, -2, 2, 2);
    }
    return t;
}

const CanvasFontEntry& canvas_font_entry(const CanvasFont& font, int dpi) {
    static std::unordered_map<FontKey, std::unique_ptr<CanvasFontEntry>, FontKeyHash> cache;
    FontKey key{family_for(font.name), font_pixel_size(font.size, dpi), font.bold, font.italic,
                font.underline};
    auto it = cache.find(key);
    if (it != cache.end()) return *it->second;
    QFont f(QString::fromUtf8(key.family.data(), static_cast<qsizetype>(key.family.size())));
    f.setPixelSize(key.pixels);
    f.setBold(key.bold);
    f.setItalic(key.italic);
    f.setUnderline(key.underline);
    // Whole-pixel advances without kerning: a text is as wide as the sum of its characters, the
    // same on every platform plugin.
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferFullHinting);
    auto entry = std::make_unique<CanvasFontEntry>(f);
    const CanvasFontEntry& ref = *entry;
    cache.emplace(std::move(key), std::move(entry));
    return ref;
}
