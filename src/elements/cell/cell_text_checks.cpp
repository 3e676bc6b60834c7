/*
 * Answers the number of the message that refuses a cell text, or 0 when it passes. Names go
 * through the name check and then the text-field check. Addresses and actuator names go through a
 * scan for separators. Device names are also checked against the elements already named, and digit
 * texts are read into a capped count.
 */
#include "elements/cell/cell_text_checks.h"

#include "model/name_checks_cell.h"
#include "model/name_checks_chain.h"
#include "model/text_fields.h"

int esito_caratteri_cella(const std::string& testo) {
    if (const int m = esito_caratteri_nome(testo)) return m;
    return esito_caratteri_campo(testo);
}

namespace {

// "," 41, ";" 675 and, when `asterisco`, "*" 676: the first one decides; then what every text
// field refuses.
int esito_separatori(const std::string& testo, bool asterisco) {
    for (char c : testo) {
        if (c == ',') return 41;
        if (c == ';') return 675;
        if (asterisco && c == '*') return 676;
    }
    return esito_caratteri_campo(testo);
}

} // namespace

int esito_caratteri_indirizzo(const std::string& testo) {
    return esito_separatori(testo, true);
}

int esito_caratteri_attuatore(const std::string& testo) {
    return esito_separatori(testo, false);
}

int esito_nome_dispositivo(const std::string& nome) {
    if (nome.empty()) return 487;
    if (const int m = esito_caratteri_cella(nome)) return m;
    return verifica_nome_cella(nome);
}

int numero_cifre(const std::string& cifre) {
    int v = 0;
    for (char c : cifre) {
        if (c < '0' || c > '9') return 0;
        v = v * 10 + (c - '0');
        // The cap also keeps v from overflowing on a long run of digits: "123456" reaches 12345
        // after five digits and answers 9999. An empty text answers 0, as the loop never runs.
        if (v > 9999) return 9999;
    }
    return v;
}
