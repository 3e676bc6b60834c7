#pragma once
// The three document formats: ".pn2" (also the undo and redo snapshots) and the older ".pn0" and
// ".pn8".
#include <optional>
#include <string>

enum class DocumentFormat { pn2, pn0, pn8 };

// The format a file's name gives by its last character ('2', '0' or '8'); none for any other.
inline std::optional<DocumentFormat> format_of_path(const std::string& percorso) {
    if (percorso.empty()) return std::nullopt;
    switch (percorso.back()) {
    case '0':
        return DocumentFormat::pn0;
    case '8':
        return DocumentFormat::pn8;
    case '2':
        return DocumentFormat::pn2;
    default:
        return std::nullopt;
    }
}

// The extension of a format without its dot, in small and in capital letters.
inline const char* lower_case_extension(DocumentFormat f) {
    return f == DocumentFormat::pn2 ? "pn2" : f == DocumentFormat::pn0 ? "pn0" : "pn8";
}
inline const char* upper_case_extension(DocumentFormat f) {
    return f == DocumentFormat::pn2 ? "PN2" : f == DocumentFormat::pn0 ? "PN0" : "PN8";
}
