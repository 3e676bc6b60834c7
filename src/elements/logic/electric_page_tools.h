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
#include "elements/properties/property_widgets.h"
#include "model/store.h"

// Captions by language: didascalia() of the property editor serves these pages too.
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
