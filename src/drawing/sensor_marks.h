#pragma once
// The mark of a sensor beside a cylinder body, and the stand-alone electric mark beside a sensor
// contact. Drawn with the canvas's current pen; pen, brush and font stay as they are.
#include <string>

class Canvas;

// asse "oriz" for a horizontal body (anything else is vertical); verso "des" (horizontal) or
// "sot" (vertical) is the forward sense, anything else backward; (x, y) the anchor in pixels;
// posizione "sinistro", "centro" or "destro"; cilindro the element's slot, or 0 for the
// stand-alone electric mark.
void disegna_segno_sensore(Canvas& c, const std::string& asse, const std::string& verso, int x, int y,
                           const std::string& posizione, int cilindro);

// The same mark with the tags read: a horizontal or vertical body, forward or backward sense, and
// the place of the sensor along the body.
enum class PostoSensore { sinistro, centro, destro };
void disegna_segno_sensore(Canvas& c, bool orizzontale, bool avanti, int x, int y, PostoSensore posto,
                           int cilindro);
