/*
 * Builds the 3D background dialog as a grid of radio buttons, one per entry of sfondi_3d, each
 * beside a disabled line edit painted in that background's colour. The posti table maps a button's
 * object name to its grid cell and to the name of its swatch. On activation the dialog translates
 * its captions and checks the button of the background in use. OK applies the checked background's
 * tag, saves it through the installed salva_sfondo hook when asked, and then calls
 * sfondo_cambiato.
 */
#include "elements/cell/background_3d_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "model/store.h"
#include "sheet/background_3d.h"
#include "sheet/globals.h"

FormOnDemand<Tcolori3> colori3;

namespace {

// Where each row of the background table sits: column, row and its swatch.
struct Posto {
    const char* bottone;
    const char* campione;
    int colonna, riga;
};
constexpr Posto posti[] = {
    {"bianco", "Edit1", 0, 0},  {"win", "Edit4", 1, 0},    {"giallo", "Edit9", 2, 0},
    {"azzurro", "Edit2", 0, 1}, {"blu", "Edit5", 1, 1},    {"verde", "Edit10", 2, 1},
    {"aqua", "Edit3", 0, 2},    {"navy", "Edit6", 1, 2},   {"rosso", "Edit11", 2, 2},
    {"argento", "Edit7", 0, 3}, {"grigio", "Edit8", 1, 3}, {"nero", "Edit12", 2, 3},
};

// Searches by button name; a name that is not in posti falls back to the first entry, so its
// controls land in column 0, row 0.
const Posto& posto_di(const char* bottone) {
    for (const Posto& p : posti)
        if (std::string(p.bottone) == bottone) return p;
    return posti[0];
}

} // namespace

Tcolori3::Tcolori3(QWidget* parent) : Form("colori3", parent) {
    setFixedSize(322, 265);
    setWindowTitle(" Screen Color");
    GroupBox1 = new QGroupBox(" Select Color ", this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(8, 6, 306, 168);
    // Cells are 98 pixels apart across and 34 down, so "rosso" (column 2, row 2) gets its radio
    // button at x 208, y 94 and its swatch at x 230. Both vectors are filled in sfondi_3d order,
    // which lets OK pair bottoni[i] with sfondi_3d[i].
    for (const Sfondo3d& s : sfondi_3d) {
        const Posto& p = posto_di(s.bottone);
        const int x = 12 + p.colonna * 98, y = 26 + p.riga * 34;
        auto* b = new QRadioButton(GroupBox1);
        b->setObjectName(s.bottone);
        b->setGeometry(x, y, 18, 22);
        auto* e = new QLineEdit(GroupBox1);
        e->setObjectName(p.campione);
        e->setEnabled(false);
        e->setGeometry(x + 22, y, 64, 22);
        e->setStyleSheet(
            QString("QLineEdit { background: %1; border: 1px solid #6a6a6a; }").arg(sfondo_di(s).name()));
        bottoni.push_back(b);
        campioni.push_back(e);
    }
    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName("GroupBox2");
    GroupBox2->setGeometry(8, 182, 306, 36);
    salva_colore_3 = new QCheckBox("Save Color", GroupBox2);
    salva_colore_3->setObjectName("salva_colore_3");
    salva_colore_3->setGeometry(12, 8, 200, 22);
    Button2 = new QPushButton("OK", this);
    Button2->setObjectName("Button2");
    Button2->setGeometry(142, 228, 82, 28);
    Button2->setDefault(true);
    on_click(static_cast<QAbstractButton*>(Button2), [this] { Button2Click(); });
    Button1 = new QPushButton("Cancel", this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(232, 228, 82, 28);
    on_click(static_cast<QAbstractButton*>(Button1), [this] { Button1Click(); });
}

// Matches on object name, which the constructor sets to the background's button name; returns
// nullptr when nothing matches.
QRadioButton* Tcolori3::bottone(const std::string& nome) const {
    for (QRadioButton* b : bottoni)
        if (b->objectName().toStdString() == nome) return b;
    return nullptr;
}

void Tcolori3::FormActivate() {
    // Only English and Italian are handled, and any other language keeps the current captions. The
    // OK caption is the same in both languages, so it is not reset.
    const bool en = lingua_corrente == "Inglese";
    if (en || lingua_corrente == "Italiano") {
        setWindowTitle(en ? " Screen Color" : " Colore Sfondo");
        GroupBox1->setTitle(en ? " Select Color " : " Seleziona Colore ");
        salva_colore_3->setText(en ? "Save Color" : "Salva Colore");
        Button1->setText(en ? "Cancel" : "Annulla");
    }
    if (const Sfondo3d* s = sfondo_3d_corrente()) bottone(s->bottone)->setChecked(true);
    centre_on_screen();
}

void Tcolori3::Button2Click() {
    const Sfondo3d* scelto = nullptr;
    // The radio buttons share one group box, so the first checked one is taken as the choice.
    for (size_t i = 0; i < sfondi_3d.size() && !scelto; ++i)
        if (bottoni[i]->isChecked()) scelto = &sfondi_3d[i];
    if (scelto) {
        imposta_sfondo_3d(scelto->tag);
        // A settings file that could not be written was reported: the dialog stays open.
        if (salva_colore_3->isChecked() && salva_sfondo && !salva_sfondo(scelto->tag)) return;
    }
    // Runs even when no button was checked, and after a save that succeeded or was not asked for.
    if (sfondo_cambiato) sfondo_cambiato();
    hide();
}

void Tcolori3::Button1Click() {
    close();
}
