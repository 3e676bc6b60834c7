#pragma once
// Tags of the document's records compared with the literals the painters know.
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// Whether a tag reads exactly as a literal: the length first, then the bytes, compared in line
// (a plain == with a C string measures the literal and calls the library's compare every time).
template <std::size_t N> inline bool tag_is(std::string_view s, const char (&literal)[N]) {
    return s.size() == N - 1 && std::memcmp(s.data(), literal, N - 1) == 0;
}
template <std::size_t N> inline bool tag_is(const std::string& s, const char (&literal)[N]) {
    return tag_is(std::string_view(s), literal);
}
// Anything else (a C string would be copied into a string first) is not a tag.
template <typename T, std::size_t N> bool tag_is(const T&, const char (&)[N]) = delete;
