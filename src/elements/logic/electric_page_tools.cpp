#include "elements/logic/electric_page_tools.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>

#include "elements/form_controls.h"

void didascalia(QWidget* w, const char* inglese, const char* italiano) {
    const char* t = lingua_corrente == "Inglese" ? inglese : lingua_corrente == "Italiano" ? italiano : nullptr;
    if (!t) return;
    const QString q = QString::fromUtf8(t);
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(q);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(q);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(q);
    else
        w->setWindowTitle(q);
}

QLineEdit* campione(QWidget* genitore, const char* nome, int x, int y, const char* colore) {
    auto* e = crea<QLineEdit>(genitore, nome, x, y, 17, 17);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setStyleSheet(QString("background-color: %1").arg(colore));
    return e;
}
