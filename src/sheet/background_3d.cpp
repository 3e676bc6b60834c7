/*
 * Holds the table of 3D-view backgrounds and turns a row's colours into QColor through
 * colour_from_tcolor. imposta_sfondo_3d looks a tag up and writes the two shared 3D colours in
 * sheet/globals. sfondo_3d_corrente goes the other way, finding the row whose background matches
 * the current colour.
 */
#include "sheet/background_3d.h"

#include "platform/colours.h"
#include "sheet/globals.h"

const std::array<Sfondo3d, 12> sfondi_3d{{
    {"giallo", "giallo", 0x00FFFF, 0x000080},
    {"verde", "verde", 0x00FF00, 0x008000},
    {"rosso", "rosso", 0x0000FF, 0x000080},
    {"nero", "nero", 0x000000, 0xC0C0C0},
    {"win", "win", 0xFF00000F, 0xFFFFFF},
    {"blu", "blu", 0xFF0000, 0xF0CAA6},
    {"navy", "navy", 0x800000, 0xF0CAA6},
    {"grigio", "grigio", 0x808080, 0xC0C0C0},
    {"argento", "argento", 0xC0C0C0, 0x808080},
    {"aqua", "aqua", 0xFFFF00, 0xFF0000},
    {"bianco", "bianco", 0xFFFFFF, 0xC0C0C0},
    {"azzurro", "sky", 0xF0CAA6, 0xFF0000},
}};

QColor sfondo_di(const Sfondo3d& s) {
    return colour_from_tcolor(s.sfondo);
}

QColor contrasto_di(const Sfondo3d& s) {
    return colour_from_tcolor(s.contrasto);
}

bool imposta_sfondo_3d(const std::string& tag) {
    // The first row in table order whose tag matches wins.
    for (const Sfondo3d& s : sfondi_3d)
        if (tag == s.tag) {
            colore_sfondo_3d = sfondo_di(s);
            colore_contrasto_3d = contrasto_di(s);
            return true;
        }
    return false;
}

const Sfondo3d* sfondo_3d_corrente() {
    for (const Sfondo3d& s : sfondi_3d)
        if (sfondo_di(s).rgb() == colore_sfondo_3d.rgb()) return &s;
    return nullptr;
}
