#pragma once
// Where the three labels of an element of `cilindri` go (its name, and the first and second
// limit switch, or a motor icon's driving element and address), in grid units beside the
// element, by the orientation the caller gives. Only the labels' x and y are written; a lamp's or
// motor's name label and orientations outside the eight cylinder tags keep their place.
#include <string>

class Canvas;

void posiziona_etichetta_cilindro(int indice, int h, const std::string& orientamento);
void posiziona_etichetta_primo_finecorsa(int indice, int h, const std::string& orientamento);
void posiziona_etichetta_secondo_finecorsa(int indice, int h, const std::string& orientamento);

// Half the character height of the canvas's font, in pixels: the h the placements take.
int meta_altezza_carattere(const Canvas& foglio);

// Re-places the present labels of the element from its stored orientation and the font of the
// sheet canvas.
void riposiziona_etichette_cilindro(const Canvas& foglio, int indice);
