#pragma once
// Making a control of a form in one line: its parent, object name, geometry and caption.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <type_traits>

template <class T> T* crea(QWidget* genitore, const char* nome, int x, int y, int w, int h, const char* testo = "") {
    T* t = new T(genitore);
    t->setObjectName(nome);
    t->setGeometry(x, y, w, h);
    if constexpr (std::is_base_of_v<QAbstractButton, T> || std::is_same_v<T, QLabel>)
        t->setText(QString::fromUtf8(testo));
    else if constexpr (std::is_same_v<T, QGroupBox>)
        t->setTitle(QString::fromUtf8(testo));
    else if constexpr (std::is_same_v<T, QComboBox>)
        t->setEditable(true);
    return t;
}
