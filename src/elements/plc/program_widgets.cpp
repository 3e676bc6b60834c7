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

template <typename W> W* nominato(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

} // namespace

QGroupBox* gruppo(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* g = nominato(new QGroupBox(parent), name);
    g->setGeometry(x, y, w, h);
    return g;
}

QLineEdit* campo(QWidget* parent, const char* name, int x, int y, int w) {
    auto* e = nominato(new QLineEdit(parent), name);
    e->setGeometry(x, y, w, 21);
    return e;
}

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

QComboBox* elenco(QWidget* parent, const char* name, int x, int y, int w) {
    auto* c = nominato(new QComboBox(parent), name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setGeometry(x, y, w, 21);
    return c;
}

QPushButton* bottone(QWidget* parent, const char* name, const char* t, int x, int y) {
    auto* b = nominato(new QPushButton(t, parent), name);
    b->setGeometry(x, y, 75, 25);
    return b;
}

std::string lingua(const char* en, const char* it) {
    return lingua_corrente == "Inglese" ? en : it;
}

void testo(QWidget* w, const char* en, const char* it) {
    const char* t = nullptr;
    if (lingua_corrente == "Inglese")
        t = en;
    else if (lingua_corrente == "Italiano")
        t = it;
    if (t == nullptr) return;
    const QString s = QString::fromUtf8(t);
    if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(s);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(s);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(s);
}

void titolo(QWidget* form, const char* en, const char* it) {
    if (lingua_corrente == "Inglese")
        form->setWindowTitle(QString::fromUtf8(en));
    else if (lingua_corrente == "Italiano")
        form->setWindowTitle(QString::fromUtf8(it));
}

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

QPixmap vuota() {
    QPixmap p(40, 40);
    p.fill(Qt::transparent);
    return p;
}

void mostra(QLabel* immagine, const QPixmap& pixmap, const char* nome) {
    immagine->setPixmap(pixmap);
    immagine->setProperty("figura", QString::fromUtf8(nome));
}

std::string nome_figura(const QLabel* immagine) {
    return immagine->property("figura").toString().toStdString();
}

void dipingi(QLineEdit* campione, const QColor& colore) {
    campione->setProperty("colore", colore);
    campione->setStyleSheet(QString("background: %1;").arg(colore.name()));
}

QColor colore_di(const QLineEdit* campione) {
    return campione->property("colore").value<QColor>();
}

} // namespace plc_widgets
