/*
 * A read-only 17×17 colour swatch that never takes focus, built on crea and tinted by a stylesheet
 * background colour.
 */
#include "elements/logic/electric_page_tools.h"

#include <QLineEdit>

#include "elements/form_controls.h"

QLineEdit* campione(QWidget* genitore, const char* nome, int x, int y, const char* colore) {
    auto* e = crea<QLineEdit>(genitore, nome, x, y, 17, 17);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setStyleSheet(QString("background-color: %1").arg(colore));
    return e;
}
