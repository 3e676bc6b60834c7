/*
 * Builds the Targo form for coil-to-contact addresses: four N.O. and four N.C. name edits, plus
 * read-only copies of the old names. apri_incroci_nuovi and apri_incroci_modifica lay out the same
 * widgets for creating or editing, each showing its own OK/Cancel pair. Both OK handlers pass the
 * eight names in the order na1–na4, nc1–nc4, and close the form only on success.
 * blocco_in_modifica, set by edit mode, carries the block index to Button3Click.
 */
#include "elements/symbols/contact_references_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "document/load_services.h"
#include "elements/symbols/symbol_apply.h"
#include "model/store.h"
#include "platform/forms/modal.h"

namespace {

// Makes an 89×21 line edit at x 16 and the given y, owned by parent.
QLineEdit* edit(QWidget* parent, const QString& name, int y) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(16, y, 89, 21);
    return e;
}

bool italiano() {
    return lingua_corrente == "Italiano";
}
bool lingua_nota() {
    return italiano() || lingua_corrente == "Inglese";
}

} // namespace

Targo::Targo(QWidget* parent) : Form("argo", parent) {
    resize(322, 257);
    gruppo_incroci = new QGroupBox(this);
    gruppo_incroci->setObjectName("gruppo_incroci");
    gruppo_incroci->setGeometry(0, 0, 297, 257);
    gruppo_nuovo = new QGroupBox(" Contacts ", gruppo_incroci);
    gruppo_nuovo->setObjectName("gruppo_nuovo");
    gruppo_nuovo->setGeometry(28, 8, 257, 170);
    GroupBox1 = new QGroupBox(" N.O. ", gruppo_nuovo);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(8, 18, 120, 144);
    GroupBox2 = new QGroupBox(" N.C. ", gruppo_nuovo);
    GroupBox2->setObjectName("GroupBox2");
    GroupBox2->setGeometry(132, 18, 120, 144);
    // Pointers to the member fields let one loop create both sets. k below 4 goes to an N.O. box,
    // the rest to an N.C. box, at y = 20 + 30·(k%4). For example, k=5 gives "nc2" in GroupBox2 and
    // GroupBox6 at y 50.
    QLineEdit** nuovi[8] = {&na1, &na2, &na3, &na4, &nc1, &nc2, &nc3, &nc4};
    QLineEdit** vecchi[8] = {&old_na1, &old_na2, &old_na3, &old_na4, &old_nc1, &old_nc2, &old_nc3, &old_nc4};
    gruppo_vecchio = new QGroupBox(gruppo_incroci);
    gruppo_vecchio->setObjectName("gruppo_vecchio");
    // At y 400 the old group lies below the 257-high outer box, out of view until edit mode moves
    // it.
    gruppo_vecchio->setGeometry(8, 400, 257, 170);
    GroupBox5 = new QGroupBox(" N.O. ", gruppo_vecchio);
    GroupBox5->setObjectName("GroupBox5");
    GroupBox5->setGeometry(8, 18, 120, 144);
    GroupBox6 = new QGroupBox(" N.C. ", gruppo_vecchio);
    GroupBox6->setObjectName("GroupBox6");
    GroupBox6->setGeometry(132, 18, 120, 144);
    for (int k = 0; k < 8; ++k) {
        const QString n = QString(k < 4 ? "na%1" : "nc%1").arg(k % 4 + 1);
        *nuovi[k] = edit(k < 4 ? GroupBox1 : GroupBox2, n, 20 + 30 * (k % 4));
        *vecchi[k] = edit(k < 4 ? GroupBox5 : GroupBox6, "old_" + n, 20 + 30 * (k % 4));
        (*vecchi[k])->setReadOnly(true);
    }
    CheckBox2 = new QCheckBox("Uninstall", gruppo_incroci);
    CheckBox2->setObjectName("CheckBox2");
    CheckBox2->setGeometry(28, 190, 150, 21);
    Button1 = new QPushButton("Cancel", gruppo_incroci);
    Button1->setObjectName("Button1");
    Button2 = new QPushButton("OK", gruppo_incroci);
    Button2->setObjectName("Button2");
    Button3 = new QPushButton("OK", gruppo_incroci);
    Button3->setObjectName("Button3");
    Button4 = new QPushButton("Cancel", gruppo_incroci);
    Button4->setObjectName("Button4");
    // Both pairs share the same positions; the open functions show only one pair at a time.
    for (QPushButton* b : {Button1, Button4})
        b->setGeometry(120, 222, 75, 25);
    for (QPushButton* b : {Button2, Button3})
        b->setGeometry(205, 222, 75, 25);
    on_click(static_cast<QAbstractButton*>(Button1), [this] { Button1Click(); });
    on_click(static_cast<QAbstractButton*>(Button2), [this] { Button2Click(); });
    on_click(static_cast<QAbstractButton*>(Button3), [this] { Button3Click(); });
    on_click(static_cast<QAbstractButton*>(Button4), [this] { Button4Click(); });
    group_radio_buttons(this);
}

namespace {

// Copies the eight edits, in the given order, into the same slots of NomiContatti.
NomiContatti nomi_da(const std::array<QLineEdit*, 8>& edits) {
    NomiContatti n;
    for (size_t k = 0; k < 8; ++k)
        n[k] = edits[k]->text().toStdString();
    return n;
}

} // namespace

void Targo::Button1Click() {
    hide();
}

void Targo::Button2Click() {
    // A result of 0 keeps the form open with the names as typed.
    if (crea_riferimenti_contatti(nomi_da({na1, na2, na3, na4, nc1, nc2, nc3, nc4})) == 0) return;
    document_services().focus_sheet(); // the main window's hidden button takes the focus back
    hide();
}

void Targo::Button3Click() {
    // The Uninstall box is read here, alongside the block index set when edit mode opened.
    if (!modifica_riferimenti(blocco_in_modifica, CheckBox2->isChecked(),
                              nomi_da({na1, na2, na3, na4, nc1, nc2, nc3, nc4})))
        return;
    document_services().focus_sheet();
    hide();
}

void Targo::Button4Click() {
    hide();
}

void apri_incroci_nuovi() {
    Targo* f = argo;
    if (!f) return;
    f->gruppo_incroci->raise();
    // With an unknown language, the titles and texts from the previous opening are left as they
    // were.
    if (lingua_nota()) {
        const bool it = italiano();
        f->setWindowTitle(it ? "Riferimenti Relè-Contatti" : "Coil-Contacts Addresses");
        f->GroupBox1->setTitle(it ? " N.A. " : " N.O. ");
        // GroupBox2 reads the same in both languages.
        f->GroupBox2->setTitle(" N.C. ");
        f->Button1->setText(it ? "Annulla" : "Cancel");
        f->gruppo_nuovo->setTitle(it ? " Contatti " : " Contacts ");
    }
    f->resize(322, f->height());
    f->gruppo_incroci->resize(297, f->gruppo_incroci->height());
    f->gruppo_nuovo->move(28, f->gruppo_nuovo->y());
    // Moves the old group back out of view, undoing the layout of edit mode.
    f->gruppo_vecchio->move(f->gruppo_vecchio->x(), 400);
    f->gruppo_vecchio->setTitle("");
    f->CheckBox2->hide();
    // Only the new-name edits are cleared; the old copies are hidden anyway.
    for (QLineEdit* e : {f->na1, f->na2, f->na3, f->na4, f->nc1, f->nc2, f->nc3, f->nc4})
        e->clear();
    f->Button1->show();
    f->Button2->show();
    f->Button3->hide();
    f->Button4->hide();
    show_modal(f);
}

// Widens the form to 556 with the old names on the left and the new group at x 274. Both sets are
// filled from nomi_riferimenti(i), so OK with no changes resubmits the same names.
void apri_incroci_modifica(int i) {
    Targo* f = argo;
    if (!f) return;
    f->blocco_in_modifica = i;
    f->gruppo_incroci->raise();
    const bool it = italiano();
    if (lingua_nota()) {
        f->setWindowTitle(it ? "Modifica Riferimenti Relè-Contatti" : "Edit Coil-Contacts Addresses");
        f->gruppo_vecchio->setTitle(it ? " Vecchi Contatti " : " Old Contacts ");
        f->gruppo_nuovo->setTitle(it ? " Nuovi Contatti " : " New Contacts ");
        f->CheckBox2->setText(it ? "Elimina" : "Uninstall");
        f->Button4->setText(it ? "Annulla" : "Cancel");
        for (QGroupBox* g : {f->GroupBox1, f->GroupBox5})
            g->setTitle(it ? " N.A. " : " N.O. ");
    }
    // The old names beside the new ones.
    f->resize(556, f->height());
    f->gruppo_incroci->resize(532, f->gruppo_incroci->height());
    f->gruppo_vecchio->move(16, 10);
    f->gruppo_nuovo->move(274, f->gruppo_nuovo->y());
    const NomiContatti n = nomi_riferimenti(i);
    const std::array<QLineEdit*, 8> vecchi{f->old_na1, f->old_na2, f->old_na3, f->old_na4,
                                           f->old_nc1, f->old_nc2, f->old_nc3, f->old_nc4};
    const std::array<QLineEdit*, 8> nuovi{f->na1, f->na2, f->na3, f->na4, f->nc1, f->nc2, f->nc3, f->nc4};
    for (size_t k = 0; k < 8; ++k) {
        vecchi[k]->setText(QString::fromStdString(n[k]));
        nuovi[k]->setText(QString::fromStdString(n[k]));
    }
    // The box is unchecked on every opening, so an earlier Uninstall choice never carries over.
    f->CheckBox2->setChecked(false);
    f->CheckBox2->show();
    f->Button1->hide();
    f->Button2->hide();
    f->Button3->show();
    f->Button4->show();
    show_modal(f);
}
