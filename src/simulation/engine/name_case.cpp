#include "simulation/engine/name_case.h"

std::string inverti_maiuscole_nome(const std::string& nome) {
    std::string r;
    std::size_t i = 0;
    for (; i < nome.size(); ++i) {
        const char ch = nome[i];
        if (ch >= '0' && ch <= '9') break;
        if (ch >= 'a' && ch <= 'z')
            r += static_cast<char>(ch - 'a' + 'A');
        else if (ch >= 'A' && ch <= 'Z')
            r += static_cast<char>(ch - 'A' + 'a');
    }
    r.append(nome, i, std::string::npos);
    return r;
}

bool uguale_invertito(const std::string& nome, const std::string& altro) {
    std::size_t i = 0, j = 0;
    for (; i < nome.size(); ++i) {
        const char ch = nome[i];
        if (ch >= '0' && ch <= '9') break;
        char atteso;
        if (ch >= 'a' && ch <= 'z')
            atteso = static_cast<char>(ch - 'a' + 'A');
        else if (ch >= 'A' && ch <= 'Z')
            atteso = static_cast<char>(ch - 'A' + 'a');
        else
            continue;
        if (j == altro.size() || altro[j] != atteso) return false;
        ++j;
    }
    // The rest, from the first digit on, as it is: names are short, a plain loop beats a compare
    // of the two tails through the library.
    if (altro.size() - j != nome.size() - i) return false;
    for (; i < nome.size(); ++i, ++j)
        if (altro[j] != nome[i]) return false;
    return true;
}
