#pragma once
// What the tests of the cell's dialogs read off their controls.
#include <QComboBox>
#include <QLabel>
#include <QStringList>
#include <string>

// The choices a list offers, in order.
inline QStringList voci_lista(const QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// The name of the picture a box shows.
inline std::string figura(const QLabel* l) {
    return l->property("figura").toString().toStdString();
}
