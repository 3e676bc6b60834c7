#pragma once
// Small builders of the PLC dialog's controls: each makes a named control at a place of its page.
#include <QColor>
#include <QPixmap>
#include <string>
#include <type_traits>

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
// A label with room for two lines, for a caption that is wider than its place in one language; a
// caption of one line stands at the top or the bottom of that room, as `verticale` says.
QLabel* scritta_due_righe(QWidget* parent, const char* name, int x, int y, int w, Qt::Alignment verticale);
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
// The new-block and new-call pages' pictures: a block with its title bar, a call with its bar.
QPixmap figura_blocco();
QPixmap figura_chiamata();
// The picture a label shows, by the name it was given ("" for none).
void mostra(QLabel* immagine, const QPixmap& pixmap, const char* nome);
std::string nome_figura(const QLabel* immagine);
// Paints a swatch in the colour, which it keeps as its property "colore".
void dipingi(QLineEdit* campione, const QColor& colore);

// What the pages of PLC push-buttons and lamps build alike. A control is a member of the form,
// handed over with the name it is created under: NOMINATO(Campo_prima_nome_pul).
template <typename W> struct Nominato {
    W*& w;
    const char* nome;
};
#define NOMINATO(membro) plc_widgets::Nominato<std::remove_pointer_t<decltype(membro)>>{membro, #membro}

// The new-element page: the name and address rows (a caption above its field) at the top left of
// `pagina`; and, lower down, the " Labels " group with its name and address checks, the snap
// check, OK and Cancel.
void righe_nuovo(QGroupBox* pagina, Nominato<QLabel> label_nome, Nominato<QLineEdit> nome, Nominato<QLabel> label_indirizzo,
                 Nominato<QLineEdit> indirizzo);
void piede_nuovo(QGroupBox* pagina, Nominato<QGroupBox> etichette, Nominato<QCheckBox> eti_nome,
                 Nominato<QCheckBox> eti_indirizzo, Nominato<QCheckBox> snap, Nominato<QPushButton> ok,
                 Nominato<QPushButton> annulla);

// An edit page's " Old " or " New " group: the name and address rows at its top, fixed in the
// " Old " group, which only shows values; and, lower down, its " Labels " group with the name and
// address checks and its snap check.
void righe_modifica(QGroupBox* gruppo, bool fisse, Nominato<QLabel> label_nome, Nominato<QLineEdit> nome,
                    Nominato<QLabel> label_indirizzo, Nominato<QLineEdit> indirizzo);
void etichette_modifica(QGroupBox* gruppo, bool fisse, Nominato<QGroupBox> etichette, Nominato<QCheckBox> eti_nome,
                        Nominato<QCheckBox> eti_indirizzo, Nominato<QCheckBox> snap);
// An edit page's foot: the uninstall check, OK and Cancel.
void piede_modifica(QGroupBox* pagina, Nominato<QCheckBox> elimina, Nominato<QPushButton> ok,
                    Nominato<QPushButton> annulla, int larghezza_elimina = 180);

// The controls an edit page of a PLC push-button or lamp shows its element in, and what the user
// changes: the name, the address, the two labels and the snap, before and after.
struct PaginaModifica {
    QGroupBox *prima, *dopo, *etichette_prima, *etichette_dopo;
    QLabel *label_prima_nome, *label_prima_indirizzo, *label_dopo_nome, *label_dopo_indirizzo;
    QLineEdit *prima_nome, *prima_indirizzo, *dopo_nome, *dopo_indirizzo;
    QCheckBox *prima_eti_nome, *prima_eti_indirizzo, *prima_snap, *dopo_eti_nome, *dopo_eti_indirizzo, *dopo_snap;
    QCheckBox* elimina;
    QPushButton* annulla;
};
// Shows the element's values in both groups, with the new name and address empty and the
// uninstall check off.
void riempi_modifica(const PaginaModifica& p, const std::string& nome, const std::string& indirizzo,
                     bool mostra_nome, bool mostra_indirizzo, bool snap);
// The captions the edit pages share, in the current language.
void didascalie_modifica(const PaginaModifica& p);

} // namespace plc_widgets
