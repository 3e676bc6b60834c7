#pragma once
// Small builders of the PLC dialog's controls: each makes a named control at a place of its page.
#include <QColor>
#include <QPixmap>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace plc_widgets {

QGroupBox* gruppo(QWidget* parent, const char* name, int x, int y, int w, int h);
QLineEdit* campo(QWidget* parent, const char* name, int x, int y, int w = 150);
// A field that only shows a value: it never takes the focus and cannot be changed.
QLineEdit* campo_fisso(QWidget* parent, const char* name, int x, int y, int w = 150);
QLabel* scritta(QWidget* parent, const char* name, int x, int y, int w = 280);
QLabel* figura(QWidget* parent, const char* name, int x, int y, int w = 48, int h = 48);
QCheckBox* spunta(QWidget* parent, const char* name, int x, int y, int w = 180);
// A check box that only shows a value.
QCheckBox* spunta_fissa(QWidget* parent, const char* name, int x, int y, int w = 180);
QRadioButton* scelta(QWidget* parent, const char* name, int x, int y, int w = 110);
QComboBox* elenco(QWidget* parent, const char* name, int x, int y, int w = 180);
QPushButton* bottone(QWidget* parent, const char* name, const char* testo, int x, int y);

// Sets the caption for the current language: `en` in English, `it` in Italian; any other
// language keeps the designed caption.
void testo(QWidget* w, const char* en, const char* it);
void titolo(QWidget* form, const char* en, const char* it);
// English when the language is English, the Italian text otherwise.
std::string lingua(const char* en, const char* it);

// Pictures of the dialog: a lamp of a colour, a related-lamp patch, a PLC push-button (2D) or a
// related push-button (3D), and the empty picture.
QPixmap figura_lampada(const QColor& colore);
QPixmap figura_pulsante_plc(bool bistabile);
QPixmap figura_pulsante_3d(bool bistabile);
QPixmap vuota();
// The picture a label shows, by the name it was given ("" for none).
void mostra(QLabel* immagine, const QPixmap& pixmap, const char* nome);
std::string nome_figura(const QLabel* immagine);
// The colour a swatch is painted in.
void dipingi(QLineEdit* campione, const QColor& colore);
QColor colore_di(const QLineEdit* campione);

} // namespace plc_widgets
