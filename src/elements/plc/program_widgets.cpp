/*
 * Builds named Qt widgets at fixed pixel positions for the PLC form pages, sets their captions in
 * English or Italian from lingua_corrente, and draws the small preview pixmaps those pages show.
 * Each builder creates the widget under a parent, names it and sizes it, and the row and footer
 * builders hand every new widget back to the caller through the w of its Nominato. Two helpers
 * also leave state on the widget for later reads: mostra stores a picture name in the label's
 * "figura" property, which nome_figura returns, and dipingi stores a colour in the "colore"
 * property and shows it as the background.
 */
#include "elements/plc/program_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "model/store.h"

namespace plc_widgets {

namespace {

// Returns the same pointer so creating and naming fit in one expression.
template <typename W> W* nominato(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

} // namespace

// The widget is created with a parent, so Qt's parent deletes it; callers never delete these
// widgets.
QGroupBox* gruppo(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* g = nominato(new QGroupBox(parent), name);
    g->setGeometry(x, y, w, h);
    return g;
}

// One-line field with a fixed height of 21 pixels.
QLineEdit* campo(QWidget* parent, const char* name, int x, int y, int w) {
    auto* e = nominato(new QLineEdit(parent), name);
    e->setGeometry(x, y, w, 21);
    return e;
}

// Read-only and skipped by focus, with the button colour of the palette as background; dipingi
// later replaces this whole style sheet with its own colour.
QLineEdit* campo_fisso(QWidget* parent, const char* name, int x, int y, int w) {
    QLineEdit* e = campo(parent, name, x, y, w);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setStyleSheet("background: palette(button);");
    return e;
}

QLabel* scritta(QWidget* parent, const char* name, int x, int y, int w) {
    auto* l = nominato(new QLabel(parent), name);
    l->setGeometry(x, y, w, 17);
    return l;
}

// Two-line caption: 30 pixels high with word wrap, left aligned and placed vertically as the
// caller asks.
QLabel* scritta_due_righe(QWidget* parent, const char* name, int x, int y, int w, Qt::Alignment verticale) {
    QLabel* l = scritta(parent, name, x, y, w);
    l->resize(w, 30);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | verticale);
    return l;
}

// Frame for the preview pictures that mostra fills, with the picture centred.
QLabel* figura(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* l = nominato(new QLabel(parent), name);
    l->setGeometry(x, y, w, h);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return l;
}

QCheckBox* spunta(QWidget* parent, const char* name, int x, int y, int w) {
    auto* c = nominato(new QCheckBox(parent), name);
    c->setGeometry(x, y, w, 17);
    return c;
}

// Code can still check it with setChecked, but mouse clicks pass through, so the user cannot
// change it.
QCheckBox* spunta_fissa(QWidget* parent, const char* name, int x, int y, int w) {
    QCheckBox* c = spunta(parent, name, x, y, w);
    c->setFocusPolicy(Qt::NoFocus);
    c->setAttribute(Qt::WA_TransparentForMouseEvents); // shows the old value only
    return c;
}

QRadioButton* scelta(QWidget* parent, const char* name, int x, int y, int w) {
    auto* r = nominato(new QRadioButton(parent), name);
    r->setGeometry(x, y, w, 17);
    return r;
}

// Editable, but NoInsert keeps typed text out of the items, so the list holds only what code adds.
QComboBox* elenco(QWidget* parent, const char* name, int x, int y, int w) {
    auto* c = nominato(new QComboBox(parent), name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setGeometry(x, y, w, 21);
    return c;
}

// Every button is 75 by 25 pixels.
QPushButton* bottone(QWidget* parent, const char* name, const char* t, int x, int y) {
    auto* b = nominato(new QPushButton(t, parent), name);
    b->setGeometry(x, y, 75, 25);
    return b;
}

// Any language other than "Inglese" gives the Italian text, unlike testo and titolo.
std::string lingua(const char* en, const char* it) {
    return lingua_corrente == "Inglese" ? en : it;
}

// Only "Inglese" or "Italiano" change the caption; any other value of lingua_corrente leaves the
// widget as it is.
void testo(QWidget* w, const char* en, const char* it) {
    const char* t = nullptr;
    if (lingua_corrente == "Inglese")
        t = en;
    else if (lingua_corrente == "Italiano")
        t = it;
    if (t == nullptr) return;
    const QString s = QString::fromUtf8(t);
    // Group boxes get a title, buttons and checkboxes text, labels text; other widget types, such
    // as line edits, are ignored.
    if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(s);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(s);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(s);
}

// Same language rule as testo, applied to the window title.
void titolo(QWidget* form, const char* en, const char* it) {
    if (lingua_corrente == "Inglese")
        form->setWindowTitle(QString::fromUtf8(en));
    else if (lingua_corrente == "Italiano")
        form->setWindowTitle(QString::fromUtf8(it));
}

// A 40 by 40 transparent image with a circle of diameter 32 inset by 4 pixels and both diagonals
// crossed from 10 to 30.
QPixmap figura_lampada(const QColor& colore) {
    QPixmap p(40, 40);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(colore);
    g.setPen(QPen(Qt::black, 2));
    g.drawEllipse(4, 4, 32, 32);
    g.drawLine(10, 10, 30, 30);
    g.drawLine(10, 30, 30, 10);
    return p;
}

// Bistable buttons show a dark grey square in the frame, the others a red circle.
QPixmap figura_pulsante_plc(bool bistabile) {
    QPixmap p(44, 40);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(QPen(Qt::black, 2));
    g.drawRect(4, 10, 36, 20);
    g.setBrush(bistabile ? Qt::darkGray : Qt::red);
    if (bistabile)
        g.drawRect(10, 14, 16, 12);
    else
        g.drawEllipse(10, 14, 12, 12);
    return p;
}

// A slanted base drawn as four points; bistable gets a lever line with a black knob, the others a
// green dome.
QPixmap figura_pulsante_3d(bool bistabile) {
    QPixmap p(44, 40);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 2));
    g.setBrush(Qt::lightGray);
    g.drawPolygon(QPolygon({QPoint(6, 28), QPoint(30, 28), QPoint(38, 20), QPoint(14, 20)}));
    if (bistabile) {
        g.drawLine(22, 24, 30, 6);
        g.setBrush(Qt::black);
        g.drawEllipse(27, 3, 6, 6);
    } else {
        g.setBrush(Qt::green);
        g.drawEllipse(16, 12, 12, 10);
    }
    return p;
}

// Dark blue bar with white text on two vertical legs.
QPixmap figura_blocco() {
    QPixmap p(72, 44);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(Qt::darkBlue);
    g.drawRect(4, 6, 63, 12);
    g.drawLine(4, 18, 4, 38);
    g.drawLine(67, 18, 67, 38);
    g.setPen(Qt::white);
    g.drawText(QRect(4, 6, 63, 12), Qt::AlignCenter, "B1");
    return p;
}

// A short lead-in line followed by a dark blue box with white text.
QPixmap figura_chiamata() {
    QPixmap p(72, 44);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(QPen(Qt::black, 1));
    g.drawLine(2, 22, 16, 22);
    g.setBrush(Qt::darkBlue);
    g.drawRect(8, 14, 60, 16);
    g.setPen(Qt::white);
    g.drawText(QRect(8, 14, 60, 16), Qt::AlignCenter, "B1");
    return p;
}

// Blank transparent image, the same size as a lamp picture.
QPixmap vuota() {
    QPixmap p(40, 40);
    p.fill(Qt::transparent);
    return p;
}

// The stored name lets code tell which picture a label shows through nome_figura, without
// comparing pixmaps.
void mostra(QLabel* immagine, const QPixmap& pixmap, const char* nome) {
    immagine->setPixmap(pixmap);
    immagine->setProperty("figura", QString::fromUtf8(nome));
}

std::string nome_figura(const QLabel* immagine) {
    return immagine->property("figura").toString().toStdString();
}

// Keeps the colour in a property for code to read and also shows it, replacing any earlier style
// sheet, including the one campo_fisso set.
void dipingi(QLineEdit* campione, const QColor& colore) {
    campione->setProperty("colore", colore);
    campione->setStyleSheet(QString("background: %1;").arg(colore.name()));
}

// Name and address rows at x 16: captions at y 20 and 64, fields below them at 38 and 82.
void righe_nuovo(QGroupBox* pagina, Nominato<QLabel> label_nome, Nominato<QLineEdit> nome, Nominato<QLabel> label_indirizzo,
                 Nominato<QLineEdit> indirizzo) {
    label_nome.w = scritta(pagina, label_nome.nome, 16, 20, 120);
    nome.w = campo(pagina, nome.nome, 16, 38);
    label_indirizzo.w = scritta(pagina, label_indirizzo.nome, 16, 64, 120);
    indirizzo.w = campo(pagina, indirizzo.nome, 16, 82);
}

// Footer of a new-item page: the labels group at y 182, snap at 240, OK and Cancel at y 272.
void piede_nuovo(QGroupBox* pagina, Nominato<QGroupBox> etichette, Nominato<QCheckBox> eti_nome,
                 Nominato<QCheckBox> eti_indirizzo, Nominato<QCheckBox> snap, Nominato<QPushButton> ok,
                 Nominato<QPushButton> annulla) {
    etichette.w = gruppo(pagina, etichette.nome, 16, 182, 292, 48);
    eti_nome.w = spunta(etichette.w, eti_nome.nome, 8, 20, 120);
    eti_indirizzo.w = spunta(etichette.w, eti_indirizzo.nome, 150, 20, 120);
    snap.w = spunta(pagina, snap.nome, 16, 240);
    ok.w = bottone(pagina, ok.nome, "OK", 150, 272);
    annulla.w = bottone(pagina, annulla.nome, "Cancel", 234, 272);
}

// With fisse set, the fields are read-only; both builders share one signature, so either can be
// chosen into riga.
void righe_modifica(QGroupBox* gruppo, bool fisse, Nominato<QLabel> label_nome, Nominato<QLineEdit> nome,
                    Nominato<QLabel> label_indirizzo, Nominato<QLineEdit> indirizzo) {
    const auto riga = fisse ? campo_fisso : campo;
    label_nome.w = scritta(gruppo, label_nome.nome, 8, 18, 190);
    nome.w = riga(gruppo, nome.nome, 8, 36, 190);
    label_indirizzo.w = scritta(gruppo, label_indirizzo.nome, 8, 60, 190);
    indirizzo.w = riga(gruppo, indirizzo.nome, 8, 78, 190);
}

// Same choice for the checkboxes; the read-only group is 194 pixels wide, the editable one 198.
void etichette_modifica(QGroupBox* gruppo_pagina, bool fisse, Nominato<QGroupBox> etichette, Nominato<QCheckBox> eti_nome,
                        Nominato<QCheckBox> eti_indirizzo, Nominato<QCheckBox> snap) {
    const auto check = fisse ? spunta_fissa : spunta;
    etichette.w = gruppo(gruppo_pagina, etichette.nome, 8, 190, fisse ? 194 : 198, 48);
    eti_nome.w = check(etichette.w, eti_nome.nome, 8, 20, 85);
    eti_indirizzo.w = check(etichette.w, eti_indirizzo.nome, 96, 20, 95);
    snap.w = check(gruppo_pagina, snap.nome, 8, 244, 180);
}

// The uninstall checkbox sits at y 346 and the OK and Cancel buttons at 280 and 364 on y 360.
void piede_modifica(QGroupBox* pagina, Nominato<QCheckBox> elimina, Nominato<QPushButton> ok,
                    Nominato<QPushButton> annulla, int larghezza_elimina) {
    elimina.w = spunta(pagina, elimina.nome, 16, 346, larghezza_elimina);
    ok.w = bottone(pagina, ok.nome, "OK", 280, 360);
    annulla.w = bottone(pagina, annulla.nome, "Cancel", 364, 360);
}

// The old side shows the stored name and address, the new name and address start empty, uninstall
// starts unchecked, and each old checkbox and its new twin share the stored state, so the new side
// starts unchanged.
void riempi_modifica(const PaginaModifica& p, const std::string& nome, const std::string& indirizzo,
                     bool mostra_nome, bool mostra_indirizzo, bool snap) {
    p.prima_nome->setText(QString::fromStdString(nome));
    p.prima_indirizzo->setText(QString::fromStdString(indirizzo));
    p.dopo_nome->clear();
    p.dopo_indirizzo->clear();
    p.elimina->setChecked(false);
    for (QCheckBox* c : {p.prima_eti_nome, p.dopo_eti_nome}) c->setChecked(mostra_nome);
    for (QCheckBox* c : {p.prima_eti_indirizzo, p.dopo_eti_indirizzo}) c->setChecked(mostra_indirizzo);
    for (QCheckBox* c : {p.prima_snap, p.dopo_snap}) c->setChecked(snap);
}

// Sets every caption of an edit page; the Name and Address captions of both sides go through one
// loop each.
void didascalie_modifica(const PaginaModifica& p) {
    testo(p.annulla, "Cancel", "Annulla");
    testo(p.prima, " Old ", " Prima ");
    testo(p.dopo, " New ", " Dopo ");
    for (QWidget* w : {static_cast<QWidget*>(p.label_prima_nome), static_cast<QWidget*>(p.label_dopo_nome),
                       static_cast<QWidget*>(p.prima_eti_nome), static_cast<QWidget*>(p.dopo_eti_nome)})
        testo(w, "Name", "Nome");
    for (QWidget* w : {static_cast<QWidget*>(p.label_prima_indirizzo), static_cast<QWidget*>(p.label_dopo_indirizzo),
                       static_cast<QWidget*>(p.prima_eti_indirizzo), static_cast<QWidget*>(p.dopo_eti_indirizzo)})
        testo(w, "Address", "Indirizzo");
    testo(p.etichette_prima, " Labels ", " Etichette ");
    testo(p.etichette_dopo, " Labels ", " Etichette ");
    testo(p.prima_snap, "Subjected To Snap", "Soggetto Allo Snap");
    testo(p.dopo_snap, "Subjected To Snap", "Soggetto allo Snap");
}

} // namespace plc_widgets
