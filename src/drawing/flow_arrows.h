#pragma once
// The filled arrow head that marks the flow direction of a path inside a valve box or a
// pneumatic symbol.
#include <QColor>
#include <cstdint>
#include <string_view>

class Canvas;

// The shapes of the head, one per direction tag ("SU", "GIU_DESTRA_52", ...); nessuna for a tag
// the painters do not use.
enum class Punta : std::uint8_t {
    su,
    destra,
    sinistra,
    giu,
    su_destra,
    giu_destra_52,
    sinistra_sali_52,
    sinistra_scendi_52,
    destra_sali_52,
    destra_scendi_52,
    giu_sinistra_52,
    giu_destra,
    su_destra_44,
    su_sinistra,
    giu_sinistra_44,
    su_sinistra_52,
    su_destra_32,
    su_sinistra_32,
    giu_sinistra_32,
    giu_destra_32,
    nessuna,
};

Punta punta_freccia(std::string_view direzione);

// Fills the head with its tip at (x, y), shaped by the direction, with `colore`, then leaves
// the brush in colore_sfondo. A tag the painters do not use draws nothing.
void disegna_punta_freccia(Canvas& c, int x, int y, Punta punta, const QColor& colore);
void disegna_punta_freccia(Canvas& c, int x, int y, std::string_view direzione, const QColor& colore);
