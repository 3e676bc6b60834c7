#pragma once
// The painters of the cell's bodies in the 3D view: a box part (its visible faces, filled in
// colore_parte_3d and outlined in black) and a plate (its nearer cap and four side faces). Every
// device and robot painter draws its bodies through them.
#include <QColor>
#include <optional>
#include <string>

#include "model/cilindro3d.h"
#include "model/piastra.h"
#include "model/record.h"

// The fill colour of the part being drawn; the caller sets it, the painters leave it as it was.
extern QColor colore_parte_3d;
// The colour of a device's Italian colour name ("Grigio", "Rosso" ...); nothing for another name.
std::optional<QColor> colore_cella(const std::string& nome);
// Sets colore_parte_3d from a device's Italian colour name; another name leaves it as it was.
void imposta_colore_parte_3d(const std::string& nome);

// While the linear conveyor painter draws a conveyor's body: 1, with the conveyor's slot and its
// body's slot; face "A" of that body then gets the belt marks at zoom factor 1.
extern u8 trasportatore_in_disegno;
extern int indice_trasportatore_in_disegno;
extern int indice_corpo_in_disegno;

// Draws the part's visible faces, back face first. The mode tag ("disegna" or "cancella") draws
// the same.
void disegna_cilindro_3d(const cilindro3D& parte, const std::string& modo);
// One face ("A" to "F") of the box projected last; leaves the brush in colore_parte_3d and the pen
// black.
void disegna_faccia_cilindro_3d(const cilindro3D& parte, const std::string& faccia, const std::string& modo);

// Draws the plate's nearer cap and its four nearer side faces. "cancella" draws the sides in the
// sheet's background pen.
void disegna_piastra(const piastra& p, const std::string& modo);
