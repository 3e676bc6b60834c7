/*
 * Builds and runs the message form: a fixed 624 by 105 layout with the message in testo1, an
 * optional centred detail line in testo2 and an OK button. On activation adatta_al_testo grows the
 * form for wrapped text, the detail line is centred and the form is centred on screen. OK clears
 * and hides the detail, so the next message starts without one, and closing hands focus back to
 * the main window.
 */
#include "app/la2.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "app/main_window.h"
#include "model/store.h"

FormOnDemand<Tla2> la2;

Tla2::Tla2(QWidget* parent) : Form("la2", parent) {
    setFixedSize(624, 105);
    setWindowTitle("Message");

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    Panel1->setGeometry(0, 0, 624, 68);

    testo1 = new QLabel(Panel1);
    testo1->setObjectName("testo1");
    testo1->setGeometry(9, 8, 605, 22);
    testo1->setWordWrap(true); // long messages take more lines; the form grows to hold them
    testo1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont f = testo1->font();
    f.setPointSize(f.pointSize() + 1);
    testo1->setFont(f);

    testo2 = new QLabel(Panel1);
    testo2->setObjectName("testo2");
    testo2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    testo2->setAlignment(Qt::AlignCenter);
    testo2->setGeometry(162, 36, 300, 24);
    testo2->hide();

    testo3 = new QLabel(Panel1);
    testo3->setObjectName("testo3");
    testo3->setGeometry(9, 36, 605, 22);
    testo3->hide();

    OK = new QPushButton("OK", this);
    OK->setObjectName("OK");
    OK->setGeometry(274, 74, 75, 25);
    OK->setDefault(true);
    on_click(OK, [this] { OKClick(); });
}

void Tla2::adatta_al_testo() {
    // The designed form holds one line of 22 pixels; every further line pushes down what is
    // under the message.
    const int altezza = std::max(22, testo1->heightForWidth(testo1->width()));
    // A message that wraps to 66 pixels gives extra 44: the detail lines move to 80, the panel
    // grows to 112, OK moves to 118 and the form becomes 149 high.
    const int extra = altezza - 22;
    testo1->resize(testo1->width(), altezza);
    testo2->move(testo2->x(), 36 + extra);
    testo3->move(testo3->x(), 36 + extra);
    Panel1->resize(Panel1->width(), 68 + extra);
    OK->move(OK->x(), 74 + extra);
    setFixedSize(624, 105 + extra);
}

void Tla2::mostra_dettaglio(const std::optional<std::string>& testo) {
    if (testo) testo2->setText(QString::fromStdString(*testo));
    // A long line (a file's path) takes the message's width rather than being cut.
    const int larghezza = testo2->fontMetrics().horizontalAdvance(testo2->text()) + 16;
    // The width is the text plus 16 pixels, clamped between 300 and testo1's 605: a 500-pixel path
    // gives 516, and a 700-pixel one gives 605.
    testo2->resize(std::clamp(larghezza, 300, testo1->width()), testo2->height());
    testo2->show();
}

void Tla2::FormActivate() {
    adatta_al_testo();
    if (lingua_corrente == "Inglese")
        setWindowTitle("Message");
    else if (lingua_corrente == "Italiano")
        setWindowTitle("Messaggio");
    // Runs after adatta_al_testo and uses the detail's final width; a 300-wide line on the
    // 624-wide panel lands at x 162, where the constructor placed it.
    if (!testo2->isHidden()) testo2->move(Panel1->width() / 2 - testo2->width() / 2, testo2->y());
    centre_on_screen();
}

void Tla2::OKClick() {
    // Clearing as well as hiding means a later mostra_dettaglio with no text shows nothing stale.
    testo2->setText(QString());
    testo2->hide();
    hide();
    close();
}

void Tla2::FormClose() {
    if (Form1) Form1->prendi_fuoco->setFocus();
}

std::string Tla2::recorded_text() const {
    return testo1->text().toStdString();
}
