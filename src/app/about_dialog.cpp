/*
 * Builds the about box as a white form holding one frame with a painted logo, seven labels and two
 * buttons, and lays it out again each time it is shown. The constructor creates the widgets and
 * sets only their vertical places; mostra_notizie then sets the texts for English or Italian,
 * resizes each label to its text and centres every widget on the column right of the logo, so the
 * layout is only finished once it has run. Both buttons close the box, and closing hands the focus
 * back to the main window's focus button.
 */
#include "app/about_dialog.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "app/main_window.h"
#include "app/version.h"
#include "model/store.h"
#include "platform/forms/modal.h"

namespace {

// The product's logo: a cylinder driven by a valve, on a round badge.
QPixmap logo() {
    // The pixmap is the same 196-pixel square as Image6's geometry, so changing one means changing
    // the other.
    QPixmap pm(196, 196);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 196, 196);
    g.setColorAt(0, QColor(16, 48, 92));
    g.setColorAt(1, QColor(18, 108, 132));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // The badge keeps a 4-pixel margin on every side (4 + 188 + 4 = 196), so its antialiased edge
    // is not cut off by the pixmap's border.
    p.drawEllipse(QRectF(4, 4, 188, 188));
    const QColor line(225, 240, 255);
    p.setPen(QPen(line, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRoundedRect(QRectF(34, 46, 96, 40), 4, 4);
    p.setBrush(line);
    p.drawRect(QRectF(64, 50, 8, 32));
    p.drawRect(QRectF(72, 63, 92, 6));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(50, 86), QPointF(50, 110));
    p.drawLine(QPointF(114, 86), QPointF(114, 110));
    p.drawRect(QRectF(44, 110, 38, 34));
    p.drawRect(QRectF(82, 110, 38, 34));
    p.drawLine(QPointF(54, 144), QPointF(54, 116));
    p.drawLine(QPointF(72, 116), QPointF(72, 144));
    p.drawLine(QPointF(90, 144), QPointF(112, 116));
    p.drawLine(QPointF(112, 144), QPointF(90, 116));
    p.setBrush(line);
    p.drawEllipse(QPointF(63, 160), 6, 6);
    p.drawLine(QPointF(63, 144), QPointF(63, 154));
    return pm;
}

// adjustSize fits the label's width to its text, and mostra_notizie relies on that width to
// compute each label's centred left edge.
QLabel* label(QWidget* parent, const char* name, const QString& text, const QColor& colour, const QFont& font) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    l->setFont(font);
    l->adjustSize();
    return l;
}

QFont arial(int pixels, bool bold) {
    QFont f("Arial");
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace

Thelpo::Thelpo(QWidget* parent) : Form("helpo", parent) {
    setWindowTitle(" About Quorvane");
    resize(593, 308);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    pannello_about = new QFrame(this);
    pannello_about->setObjectName("pannello_about");
    pannello_about->setFrameShape(QFrame::NoFrame);
    pannello_about->setPalette(white);
    pannello_about->setAutoFillBackground(true);

    Image6 = new QLabel(pannello_about);
    Image6->setObjectName("Image6");
    Image6->setPixmap(logo());
    Image6->setGeometry(16, 16, 196, 196);

    const QColor navy(0, 0, 128), red(255, 0, 0);
    QFont small("MS Sans Serif");
    small.setPointSize(8);
    Label1 = label(pannello_about, "Label1", QString::fromStdString("Quorvane " + versione_programma()), navy,
                   arial(27, true));
    Label2 = label(pannello_about, "Label2", "Software", red, arial(19, true));
    Label3 = label(pannello_about, "Label3", "for Industrial Automation", red, arial(19, true));
    Label4 = label(pannello_about, "Label4", "A Software of the package Belmorix 2008", navy, small);
    Label4->hide();
    Label5 = label(pannello_about, "Label5", "www.quorvane.example", navy, small);
    Label6 = label(pannello_about, "Label6", "Pneumatics, electropneumatics, PLC and 3D work cells", navy, small);
    QFont small_bold = small;
    small_bold.setBold(true);
    Label7 = label(pannello_about, "Label7", "Made for teachers and students", navy, small_bold);
    // Only the tops are set here; every label stays at x 0 until mostra_notizie centres it. Label4
    // is kept out of the loop because it is hidden and has its own top of 156.
    const int tops[] = {40, 86, 116, 180, 204, 224};
    QLabel* labels[] = {Label1, Label2, Label3, Label5, Label6, Label7};
    for (int i = 0; i < 6; ++i) labels[i]->move(labels[i]->x(), tops[i]);
    Label4->move(Label4->x(), 156);

    Button2 = new QPushButton("OK", pannello_about);
    Button2->setObjectName("Button2");
    Button2->setGeometry(0, 252, 89, 33);
    // A flat, textless button placed inside the OK button's area (41 by 17 at y 260, against 89 by
    // 33 at y 252) and stacked under it, so it is covered from view but can still take the focus.
    prendi_fuoco = new QPushButton("", pannello_about);
    prendi_fuoco->setObjectName("prendi_fuoco");
    prendi_fuoco->setGeometry(0, 260, 41, 17);
    prendi_fuoco->stackUnder(Button2);
    prendi_fuoco->setFlat(true);

    on_click(static_cast<QAbstractButton*>(Button2), [this] { Button2Click(); });
    on_click(static_cast<QAbstractButton*>(prendi_fuoco), [this] { prendi_fuocoClick(); });
}

void Thelpo::FormActivate() {
    // Enter or Space on the focus button closes the box.
    prendi_fuoco->setFocus();
}

void Thelpo::FormClose() {
    if (Form1) Form1->prendi_fuoco->setFocus();
}

void Thelpo::Button2Click() { close(); }
void Thelpo::prendi_fuocoClick() { close(); }

// Only English and Italian rewrite the texts; any other language keeps the texts already there,
// the constructor's English or the last ones set. Label1 and Label5 are never changed here.
void mostra_notizie() {
    Thelpo* h = helpo;
    const bool en = lingua_corrente == "Inglese";
    if (en || lingua_corrente == "Italiano") {
        h->setWindowTitle(en ? " About Quorvane" : " Quorvane - Notizie");
        h->Label4->setText(en ? "A Software of the package Belmorix 2008" : "Un Software del pacchetto Belmorix 2008");
        h->Label2->setText("Software");
        h->Label3->setText(en ? "for Industrial Automation" : "per l'Automazione Industriale");
        // The credit lines speak the box's language too.
        h->Label6->setText(en ? "Pneumatics, electropneumatics, PLC and 3D work cells"
                              : "Pneumatica, elettropneumatica, PLC e celle di lavoro 3D");
        h->Label7->setText(en ? "Made for teachers and students" : "Pensato per docenti e studenti");
    }
    // 600 is also the width the centring below divides, so the two numbers must change together.
    h->setFixedSize(600, 313);
    h->pannello_about->show();
    h->pannello_about->raise();
    h->pannello_about->setGeometry(8, 8, 577, 315);
    // The labels centre on the column right of the logo.
    const int a = h->Image6->x() + h->Image6->width();
    const int c = a + (600 - a) / 2;
    for (QWidget* w : std::initializer_list<QWidget*> {h->Label1, h->Label2, h->Label3, h->Label5, h->Label6, h->Label7,
                                                       h->Label4, h->Button2}) {
        // Labels are resized to the text just set before they are centred; the button keeps its
        // size.
        if (auto* l = qobject_cast<QLabel*>(w)) l->adjustSize();
        w->move(c - w->width() / 2, w->y());
    }
    // Centres the focus button on the OK button so it stays under it: with widths 89 and 41 it
    // sits (89 - 41) / 2 = 24 pixels right of the OK button's left edge.
    h->prendi_fuoco->move(h->Button2->x() + (h->Button2->width() - h->prendi_fuoco->width()) / 2,
                          h->prendi_fuoco->y());
    // The flag is set before showing because in Qt changing a window flag on a visible widget
    // hides it.
    h->setWindowFlag(Qt::Tool, true);
    show_modal(h);
}
