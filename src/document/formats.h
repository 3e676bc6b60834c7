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

// The format a document's name gives by its extension (".pn2", ".pn0", ".pn8", in small or capital
// letters); none for any other name, such as "plan.pn2.bak".
inline std::optional<DocumentFormat> format_of_document_name(const std::string& percorso) {
    const size_t n = percorso.size();
    if (n < 4 || percorso[n - 4] != '.') return std::nullopt;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(percorso[n - 3]) != 'p' || lower(percorso[n - 2]) != 'n') return std::nullopt;
    return format_of_path(percorso);
}

// The extension of a format without its dot, in small and in capital letters.
inline const char* lower_case_extension(DocumentFormat f) {
    return f == DocumentFormat::pn2 ? "pn2" : f == DocumentFormat::pn0 ? "pn0" : "pn8";
}
inline const char* upper_case_extension(DocumentFormat f) {
    return f == DocumentFormat::pn2 ? "PN2" : f == DocumentFormat::pn0 ? "PN0" : "PN8";
}
