/*
 * Trims every byte at or below space from both ends; all-blank text gives an empty string.
 */
#include "reports/report_text.h"

std::string testo_ripulito(const std::string& t) {
    size_t a = 0, b = t.size();
    while (a < b && static_cast<unsigned char>(t[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(t[b - 1]) <= ' ') --b;
    return t.substr(a, b - a);
}
