#pragma once
// Fonts of the canvas: a font as painters give it (name, points, style) becomes one QFont of an
// installed family, measured once and kept for the program's life. Each font keeps its texts
// measured and laid out (glyphs chosen and placed) in a bounded cache that drops the texts used
// longest ago, so a sheet drawn again every frame is not shaped again every frame.
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QStaticText>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"

// One text of a font: its width, and its layout once it has been drawn.
struct CanvasText {
    int width = 0;
    std::uint64_t hash = 0; // of the text's bytes: what a display list compares
    std::optional<QStaticText> layout;
    bool plain = true; // false: line breaks or tabs, drawn without the kept layout
    QRect ink;         // with the layout: its glyphs' pixels and a margin, from the cell's top-left
};

// A map of at most `capacity` entries. When it is full, the eighth of its entries used longest
// ago make room; a hit only stamps its entry, so a look-up costs one hash probe.
template <typename Value>
class RecentCache {
public:
    explicit RecentCache(size_t capacity) : capacity_(capacity) {}

    // The entry of `key`, now the most recent; nullptr when absent.
    Value* find(std::string_view key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) return nullptr;
        it->second.used = ++clock_;
        return &it->second.value;
    }
    // Adds `key` (absent) as the most recent entry.
    Value& add(std::string_view key, Value value) {
        if (entries_.size() >= capacity_) drop_oldest();
        auto it = entries_.emplace(std::string(key), Entry{std::move(value), ++clock_}).first;
        return it->second.value;
    }
    size_t size() const { return entries_.size(); }
    // Grows whenever entries are dropped: what was found before may be gone.
    std::uint64_t drops() const { return drops_; }
    size_t capacity() const { return capacity_; }

private:
    struct Entry {
        Value value;
        std::uint64_t used;
    };
    void drop_oldest() {
        ++drops_;
        std::vector<std::uint64_t> stamps;
        stamps.reserve(entries_.size());
        for (const auto& [key, e] : entries_)
            stamps.push_back(e.used);
        const size_t n = std::max<size_t>(1, entries_.size() / 8);
        std::nth_element(stamps.begin(), stamps.begin() + static_cast<std::ptrdiff_t>(n - 1), stamps.end());
        const std::uint64_t newest_dropped = stamps[n - 1];
        for (auto it = entries_.begin(); it != entries_.end();)
            it = it->second.used <= newest_dropped ? entries_.erase(it) : std::next(it);
    }
    // Looked up by a view of the text: no string is made for a hit.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    size_t capacity_;
    std::uint64_t clock_ = 0;
    std::uint64_t drops_ = 0;
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
};

struct CanvasFontEntry {
    QFont font;
    QFontMetrics metrics;
    int ascent = 0;
    int height = 0; // the text cell: ascent + descent
    int widest_byte = 0; // no text is wider than this many pixels per byte of its UTF-8
    // A full sheet has a few thousand distinct texts per font; more than this many are dropped
    // oldest first.
    static constexpr size_t text_capacity = 16384;
    mutable RecentCache<CanvasText> texts{text_capacity};

    explicit CanvasFontEntry(const QFont& f);
    int width_of(std::string_view text) const;
    // The text measured, and laid out for drawing.
    const CanvasText& measure(std::string_view text) const;
    const CanvasText& laid_out(std::string_view text) const;

  private:
    CanvasText& entry(std::string_view text) const;
};

// The sheet is measured at 96 dpi wherever it is shown; printers give their own resolution.
constexpr int screen_dpi = 96;
int font_pixel_size(int points, int dpi);

const CanvasFontEntry& canvas_font_entry(const CanvasFont& font, int dpi);
