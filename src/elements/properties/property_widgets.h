#pragma once
// Building the dialogs' controls in one line each: object name, place and caption.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <string>

template <typename W> W* controllo(QWidget* genitore, const char* nome, int x, int y, int w, int h) {
    W* c = new W(genitore);
    c->setObjectName(nome);
    c->setGeometry(x, y, w, h);
    return c;
}

inline QGroupBox* gruppo(QWidget* genitore, const char* nome, int x, int y, int w, int h, const char* titolo = "") {
    QGroupBox* g = controllo<QGroupBox>(genitore, nome, x, y, w, h);
    g->setTitle(titolo);
    return g;
}

template <typename B> B* bottone(QWidget* genitore, const char* nome, int x, int y, int w, int h, const char* testo = "") {
    B* b = controllo<B>(genitore, nome, x, y, w, h);
    b->setText(testo);
    if constexpr (requires { b->setAutoDefault(false); }) b->setAutoDefault(false);
    return b;
}

inline QLabel* etichetta(QWidget* genitore, const char* nome, int x, int y, int w, int h, const char* testo = "") {
    QLabel* l = controllo<QLabel>(genitore, nome, x, y, w, h);
    l->setText(testo);
    return l;
}

// A page of the property editor: hidden, at (8, 8), 521 x 321, covering the pages under it.
QGroupBox* pagina_editor(QWidget* form, const char* nome);

// A grey box showing an old value: it never takes the focus, so it cannot be changed.
QLineEdit* casella_vecchia(QWidget* genitore, const char* nome, int x, int y, int w, int h);

// A picture box of a preview.
QLabel* riquadro_figura(QWidget* genitore, const char* nome, int x, int y, int w, int h);
// Shows the named picture in the box (the name is kept as the box's "figura" property).
void mostra_figura(QLabel* riquadro, const std::string& nome);
// The picture another box shows, copied.
void copia_figura(QLabel* da, QLabel* a);

// Sets a caption by language: the English text, the Italian one, or nothing for another language.
void didascalia(QWidget* c, const char* inglese, const char* italiano);
// Every button of a form that closes it without a change ("Cancel", "Annulla"), on every page,
// captioned in the current language.
void didascalie_annulla(QWidget* form);
