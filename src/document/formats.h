#pragma once
// The three document formats: ".pn2" (also the undo and redo snapshots) and the older ".pn0" and
// ".pn8".
#include <optional>
#include <string>

enum class formato_documento { pn2, pn0, pn8 };

// The format a file's name gives by its last character ('2', '0' or '8'); none for any other.
inline std::optional<formato_documento> formato_per_percorso(const std::string& percorso) {
    if (percorso.empty()) return std::nullopt;
    switch (percorso.back()) {
    case '0':
        return formato_documento::pn0;
    case '8':
        return formato_documento::pn8;
    case '2':
        return formato_documento::pn2;
    default:
        return std::nullopt;
    }
}

// The extension of a format without its dot, in small and in capital letters.
inline const char* estensione_minuscola(formato_documento f) {
    return f == formato_documento::pn2 ? "pn2" : f == formato_documento::pn0 ? "pn0" : "pn8";
}
inline const char* estensione_maiuscola(formato_documento f) {
    return f == formato_documento::pn2 ? "PN2" : f == formato_documento::pn0 ? "PN0" : "PN8";
}
