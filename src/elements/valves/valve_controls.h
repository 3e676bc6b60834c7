#pragma once
// Small helpers the two valve dialogs share to build and dress their controls.
#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QVariant>
#include <QWidget>
#include <initializer_list>
#include <type_traits>

namespace valve_controls {

template <class W>
W* crea(QWidget* genitore, const char* nome, int x, int y, int w, int h, const char* testo = "") {
    W* c = new W(genitore);
    c->setObjectName(nome);
    c->setGeometry(x, y, w, h);
    if constexpr (std::is_same_v<W, QGroupBox>)
        c->setTitle(QString::fromUtf8(testo));
    else if constexpr (std::is_base_of_v<QAbstractButton, W> || std::is_same_v<W, QLabel>)
        c->setText(QString::fromUtf8(testo));
    return c;
}

inline void abilita(std::initializer_list<QWidget*> g, bool on) {
    for (QWidget* w : g)
        w->setEnabled(on);
}

// The style sheet of a field from its two properties, so that neither setting undoes the other.
inline void veste(QWidget* w) {
    const QVariant bianco = w->property("bianco");
    const QString classe = QString::fromLatin1(w->metaObject()->className());
    QString foglio;
    if (bianco.isValid())
        foglio = classe + (bianco.toBool() ? " { background: white; }" : " { background: palette(button); }");
    if (w->property("a_discesa").isValid() && !w->property("a_discesa").toBool())
        foglio += " QComboBox::drop-down { width: 0px; border: none; }";
    w->setStyleSheet(foglio);
}

// A text field in use is white, one that does not apply takes the button face.
inline void tinta(QWidget* w, bool bianco) {
    w->setProperty("bianco", bianco);
    veste(w);
}

// Keeps the list of a simple field out of reach: the arrow keys and the wheel would otherwise
// put its entries into the field one by one, and F4 would open it.
class ElencoNascosto : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o->property("a_discesa").toBool()) return false;
        if (e->type() == QEvent::Wheel) return true;
        if (e->type() != QEvent::KeyPress) return false;
        const int k = static_cast<QKeyEvent*>(e)->key();
        return k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown ||
               k == Qt::Key_F4;
    }
};

// Simple: a text field whose list never opens; drop-down: a field with its list.
inline void stile(QComboBox* c, bool a_discesa) {
    if (!c->property("a_discesa").isValid()) c->installEventFilter(new ElencoNascosto(c));
    c->setProperty("a_discesa", a_discesa);
    veste(c);
}

} // namespace valve_controls
