#pragma once
// Lays a manual out on A4 pages and writes it with Qt's PDF writer: a cover, the contents with
// the page of each chapter and section, numbered headings, figures with their captions, and a
// running head and page number on every page after the cover.
#include <QString>

#include "manual_text.h"

// Writes the PDF; the pictures are "<pictures>/<name>.png". Returns the number of pages.
int write_manual_pdf(const ManualText& text, const ManualLanguage& language, const QString& pictures,
                     const QString& output);
