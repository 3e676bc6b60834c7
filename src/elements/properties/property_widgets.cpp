/*
 * Builds and captions the property editor's controls and shows previews in picture boxes. Pictures
 * come from figura_disegnata, or from a fallback that writes the name. Each box keeps its
 * picture's name in its "figura" property, so copia_figura can redraw that picture in another box
 * at the other box's size. Captions follow lingua_corrente.
 */
#include "elements/properties/property_widgets.h"

#include "elements/properties/property_pictures.h"

#include <QFrame>
#include <QPainter>
#include <QPixmap>
#include <optional>

#include "model/store.h"
#include "sheet/globals.h"

// The page's background is filled, so a shown page hides the pages beneath it at the same place.
QGroupBox* pagina_editor(QWidget* form, const char* nome) {
    QGroupBox* p = gruppo(form, nome, 8, 8, 521, 321);
    p->setAutoFillBackground(true);
    p->hide();
    return p;
}

QLineEdit* casella_vecchia(QWidget* genitore, const char* nome, int x, int y, int w, int h) {
    QLineEdit* e = controllo<QLineEdit>(genitore, nome, x, y, w, h);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setStyleSheet("background: palette(button);");
    return e;
}

QLabel* riquadro_figura(QWidget* genitore, const char* nome, int x, int y, int w, int h) {
    QLabel* l = controllo<QLabel>(genitore, nome, x, y, w, h);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// The name is stored before drawing, even when the fallback is used, so a copy works in either
// case; the size less 4 keeps the picture inside the sunken frame.
void mostra_figura(QLabel* riquadro, const std::string& nome) {
    riquadro->setProperty("figura", QString::fromStdString(nome));
    if (const auto img = figura_disegnata(nome, riquadro->width() - 4, riquadro->height() - 4)) {
        riquadro->setPixmap(QPixmap::fromImage(*img));
        return;
    }
    // The picture's own drawing: its name in a small box, enough to tell the choices apart.
    QPixmap p(riquadro->size());
    p.fill(Qt::white);
    QPainter q(&p);
    QFont f = q.font();
    f.setPixelSize(10);
    q.setFont(f);
    q.drawText(p.rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWrapAnywhere, QString::fromStdString(nome));
    riquadro->setPixmap(p);
}

// Does nothing when the source box has never shown a picture; the picture is redrawn rather than
// copied, so it fits the target box.
void copia_figura(QLabel* da, QLabel* a) {
    const QString nome = da->property("figura").toString();
    if (nome.isEmpty()) return;
    mostra_figura(a, nome.toStdString());
}

void didascalie_annulla(QWidget* form) {
    // Compares the trimmed text, so a button is recaptioned whether it currently reads in English
    // or in Italian.
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
        const QString t = b->text().trimmed();
        if (t == "Cancel" || t == "Annulla") didascalia(b, "Cancel", "Annulla");
    }
}

void didascalia(QWidget* c, const char* inglese, const char* italiano) {
    // Only "Inglese" and "Italiano" change anything. The widget's type decides what is set, with
    // group boxes tested first, then buttons, labels and line edits, and a window title for
    // anything else.
    const char* testo = lingua_corrente == "Inglese" ? inglese : lingua_corrente == "Italiano" ? italiano : nullptr;
    if (!testo) return;
    if (auto* g = qobject_cast<QGroupBox*>(c)) g->setTitle(testo);
    else if (auto* b = qobject_cast<QAbstractButton*>(c)) b->setText(testo);
    else if (auto* l = qobject_cast<QLabel*>(c)) l->setText(testo);
    else if (auto* e = qobject_cast<QLineEdit*>(c)) e->setText(testo);
    else c->setWindowTitle(testo);
}
