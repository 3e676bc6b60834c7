#pragma once
// An ordered list of text lines, loaded from and saved to a file whole. Files are read with CRLF
// or LF line ends; a file that is not valid UTF-8 is taken as Windows-1252. Files are written in
// UTF-8 with CRLF after every line, through a temporary file renamed over the old one.
#include <string>
#include <string_view>
#include <vector>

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

    // Loads the file whole; false (and the list unchanged) when it cannot be read.
    bool load_from_file(const std::string& path);
    // Writes the file whole; false when it cannot be written (the old file is then untouched).
    bool save_to_file(const std::string& path) const;

    bool operator==(const TextList& other) const { return lines_ == other.lines_; }

private:
    std::vector<std::string> lines_;
};

// Decodes file bytes: UTF-8 when valid, otherwise Windows-1252 converted to UTF-8.
std::string decode_file_bytes(const std::string& bytes);
