#pragma once
// The reference grid page of the symbol form `argo`: how many columns and rows the grid has, and
// whether it is drawn. The grid shows up or goes away at the next redraw of the sheet.
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Targo;

struct PaginaGriglia {
    QGroupBox* gruppo_griglia;
    QLabel *Label1, *Label2;
    QLineEdit *Edit1, *Edit2; // columns, rows
    QCheckBox* CheckBox1;     // hide the grid
    QPushButton *OK, *Cancel;
};

// The page of the form, made the first time it is asked for.
PaginaGriglia& pagina_griglia(Targo& f);

// Brings the page up with the grid's numbers and captions and shows the form.
void apri_griglia_riferimento();

// The OK on the typed texts: 0 when the settings were stored and the page may close, else the
// number of the message shown (477) with the page left open.
int applica_griglia_riferimento(const std::string& colonne, const std::string& righe, bool nascondi);
