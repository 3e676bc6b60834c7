#pragma once
// The twelve backgrounds of the 3D view, each with the contrast colour its reference grid is drawn
// in, in the order the background dialog and the settings file "xxx.exe" test them.
#include <QColor>
#include <array>
#include <cstdint>
#include <string>

struct Sfondo3d {
    const char* bottone;             // the dialog's radio button
    const char* tag;                 // the word "xxx.exe" stores
    std::uint32_t sfondo, contrasto; // 0x00BBGGRR (the button face is a system colour)
};
extern const std::array<Sfondo3d, 12> sfondi_3d;

QColor sfondo_di(const Sfondo3d& s);
QColor contrasto_di(const Sfondo3d& s);

// Sets colore_sfondo_3d and colore_contrasto_3d from the row whose tag is exactly `tag`; false
// (colours unchanged) when no row has it.
bool imposta_sfondo_3d(const std::string& tag);
// The row of the current background; nullptr when it is none of the twelve.
const Sfondo3d* sfondo_3d_corrente();
