#pragma once
// Pictures the main window draws for itself at start-up: the title pictures, the drag-handle
// image, the aiming image of the 3D view, and the tool-bar glyphs.
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <string>
#include <vector>

enum class TitleLanguage { english, italian };

constexpr int title_picture_width = 560;
constexpr int title_picture_height = 330;
// The circuit drawing of the title pictures begins at this column; their texts stand left of it.
constexpr int title_drawing_left = 384;

// What the title pictures of both languages share, drawn once for the two; the last picture made
// from it may take it over.
QPixmap title_background();
QPixmap title_picture(QPixmap background, TitleLanguage language);
// The lines of text a title picture shows over its background, top to bottom: each painted in its
// font and colour, at the left of its box and centred in the box's height.
struct TitleLine {
    QFont font;
    QColor colour;
    QRect box;
    QString text;
};
std::vector<TitleLine> title_lines(TitleLanguage language);
// The handle image of a component panel: a grip, the layout box (x 13..23) and the close box
// (x 25 and beyond) in the top 12 pixels.
QPixmap handle_picture(int width, int height, bool vertical);
QPixmap aiming_picture(bool front);
// Glyph of a tool button by its name; a plain lettered glyph for names it does not know.
QIcon tool_glyph(const std::string& name);
