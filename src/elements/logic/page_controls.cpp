/*
 * Holds the helpers the logic dialog's pages share. They read the tag of a radio group, show a
 * named preview, place orientation radios beside their arrows, and make the sunken square frames
 * that hold previews.
 */
#include "elements/logic/page_controls.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>

#include "elements/form_controls.h"
#include "elements/symbols/symbol_chooser.h"

// Returns a copy of the tag of the first checked button in list order. Returns nullopt when none
// is checked or the list is empty.
std::optional<std::string> prima_scelta(const Scelte& scelte) {
    for (const auto& [r, tag] : scelte)
        if (r->isChecked()) return std::string(tag);
    return std::nullopt;
}

void metti_figura(QLabel* immagine, const std::string& nome, const QImage& img) {
    immagine->setPixmap(QPixmap::fromImage(img));
    // The name is kept as the dynamic property "figura", so other code can read back which picture
    // the label shows.
    immagine->setProperty("figura", QString::fromStdString(nome));
}

void radio_orientamento(QGroupBox* box, QRadioButton* r, int i, int x, int y, const char* freccia_nome) {
    // The 17x17 arrow sits 22 px right of the radio's x. For example, a radio at x 16 has its
    // arrow at x 38.
    QLabel* a = crea<QLabel>(box, freccia_nome, x + 22, y, 17, 17);
    a->setPixmap(freccia(i));
    r->setGeometry(x, y, 20, 17);
}

// Makes a square frame of lato by lato px, sunken, at (x, y) inside g.
QFrame* pannello(QWidget* g, const char* nome, int x, int y, int lato) {
    QFrame* p = crea<QFrame>(g, nome, x, y, lato, lato);
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return p;
}
