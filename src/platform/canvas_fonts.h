#pragma once
// Fonts of the canvas: a font as painters give it (name, points, style) becomes one QFont of an
// installed family, measured once and kept for the program's life. Each font keeps its texts
// measured and laid out (glyphs chosen and placed) in a bounded cache that drops the texts used
// longest ago, so a sheet drawn again every frame is not shaped again every frame.
#include <QFont>
#include <QFontMetrics>
#include <QStaticText>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/canvas.h"

// One text of a font: its width, and its layout once it has been drawn.
struct CanvasText {
    int width = 0;
    std::optional<QStaticText> layout;
    bool plain = true; // false: line breaks or tabs, drawn without the kept layout
};

// A map of at most `capacity` entries that drops the least recently used one to make room.
template <typename Value>
class RecentCache {
public:
    explicit RecentCache(size_t capacity) : capacity_(capacity) {}

    // The entry of `key`, now the most recent; nullptr when absent.
    Value* find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        if (it->second != order_.begin()) order_.splice(order_.begin(), order_, it->second);
        return &it->second->second;
    }
    // Adds `key` (absent) as the most recent entry, dropping the oldest one when full.
    Value& add(const std::string& key, Value value) {
        if (index_.size() >= capacity_ && !order_.empty()) {
            index_.erase(order_.back().first);
            order_.pop_back();
        }
        order_.emplace_front(key, std::move(value));
        index_.emplace(key, order_.begin());
        return order_.front().second;
    }
    size_t size() const { return index_.size(); }
    size_t capacity() const { return capacity_; }

private:
    using Order = std::list<std::pair<std::string, Value>>;
    size_t capacity_;
    Order order_;
    std::unordered_map<std::string, typename Order::iterator> index_;
};

struct CanvasFontEntry {
    QFont font;
    QFontMetrics metrics;
    int ascent = 0;
    int height = 0; // the text cell: ascent + descent
    // A full sheet has a few thousand distinct texts per font; more than this many are dropped
    // oldest first.
    static constexpr size_t text_capacity = 16384;
    mutable RecentCache<CanvasText> texts{text_capacity};

    explicit CanvasFontEntry(const QFont& f);
    int width_of(const std::string& text) const;
    // The text measured, and laid out for drawing.
    const CanvasText& measure(const std::string& text) const;
    const CanvasText& laid_out(const std::string& text) const;

private:
    CanvasText& entry(const std::string& text) const;
};

// The sheet is measured at 96 dpi wherever it is shown; printers give their own resolution.
constexpr int screen_dpi = 96;
int font_pixel_size(int points, int dpi);

const CanvasFontEntry& canvas_font_entry(const CanvasFont& font, int dpi);
