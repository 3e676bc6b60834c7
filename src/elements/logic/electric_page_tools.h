#pragma once
// Small helpers the electric pages of the logic dialog share.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <string>

#include "drawing/electric_pictures.h"
#include "model/store.h"

// A caption by `lingua_corrente`: English for "Inglese", Italian for "Italiano"; any other
// language leaves it as it is. Buttons and labels take it as their text, group boxes as their
// title, a window as its title.
void didascalia(QWidget* w, const char* inglese, const char* italiano);

inline void mostra(std::initializer_list<QWidget*> ws, bool visibile) {
    for (QWidget* w : ws)
        w->setVisible(visibile);
}

// Puts the named picture of the electric store into the preview; an empty name leaves it.
inline void metti_figura_elettrica(QLabel* immagine, const std::string& nome) {
    if (nome.empty()) return;
    immagine->setPixmap(QPixmap::fromImage(figura_elettrica(nome, immagine->width(), immagine->height())));
    immagine->setProperty("figura", QString::fromStdString(nome));
}

// A colour swatch beside a radio: filled, never takes the focus.
QLineEdit* campione(QWidget* genitore, const char* nome, int x, int y, const char* colore);
