#pragma once
// The one check of every text a dialog takes into a record (names, addresses, labels, terminal
// numbers, free texts): what would break the document's line format, or make a line longer than
// the reader takes back.
#include <string>
#include <string_view>

constexpr int msg_virgola = 41;              // a "," would split the field
constexpr int msg_carattere_controllo = 845; // a tab, line break or other control character
constexpr int msg_testo_troppo_lungo = 907;  // longer than lunghezza_massima_campo

// The most characters a text field takes. The widest document line holds fewer than twenty
// texts: at this length each, in the widest characters, it stays well within the reader's limit.
constexpr int lunghezza_massima_campo = 200;

// A tab, a line break, a NUL or another control character: no text field takes one.
inline bool carattere_di_controllo(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

// Characters (code points) of a UTF-8 text.
int numero_caratteri(std::string_view testo);

// 41 for a ",", 845 for a control character, 907 for a text longer than lunghezza_massima_campo;
// else 0.
int esito_caratteri_campo(std::string_view testo);
