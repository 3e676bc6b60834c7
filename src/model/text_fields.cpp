/*
 * Counts the code points of a UTF-8 text and checks a field's text against the document's line
 * format.
 */
#include "model/text_fields.h"

int numero_caratteri(std::string_view testo) {
    int n = 0;
    for (unsigned char c : testo)
        if ((c & 0xC0) != 0x80) ++n; // every byte but the continuation bytes starts a character
    return n;
}

// The first comma or control character decides the result, so "a,\t" gives 41. Length is checked
// only after that.
int esito_caratteri_campo(std::string_view testo) {
    for (unsigned char c : testo) {
        if (c == ',') return msg_virgola;
        if (carattere_di_controllo(c)) return msg_carattere_controllo;
    }
    if (numero_caratteri(testo) > lunghezza_massima_campo) return msg_testo_troppo_lungo;
    return 0;
}
