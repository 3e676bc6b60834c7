/*
 * Helpers that both robot dialogs use to build, fill and read their widgets. The build helpers fix
 * the positions of each group. The captions and colour lists depend on `lingua_corrente`, and the
 * actuator lists are filled from the `cilindri` array. The OK reads the typed texts back through
 * `testo_di` and `attuatori_di`. Each filling keeps the text a list already shows, so it can run
 * again at every showing without wiping an entry.
 */
#include "elements/cell/robot_form_parts.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "drawing/redraw.h"
#include "editor/editor_services.h"
#include "editor/selection_state.h"
#include "elements/actuators/new_cylinder_form.h"
#include "elements/form_controls.h"
#include "elements/properties/property_widgets.h"
#include "model/store.h"
#include "platform/forms/modal.h"

// The selection is cleared before the dialog opens. A null dialog only clears the selection.
void apri_nuovo_dispositivo(Form* dialogo) {
    annulla_selezione();
    if (dialogo) show_modal(dialogo);
}

// The name box spans y 4 to 52 and the preview panel starts at y 56. The picture label is inset 2
// px on every side (356x196 in a 360x200 panel), so it stays inside the sunken frame.
void crea_nome_e_anteprima(Form* f, const char* nome_edit, QGroupBox*& box_nome, QLineEdit*& nome,
                           QFrame*& Panel1, QLabel*& figura) {
    box_nome = crea<QGroupBox>(f, "box_nome", 8, 4, 360, 48, " Robot Name ");
    nome = crea<QLineEdit>(box_nome, nome_edit, 8, 18, 344, 22);
    Panel1 = crea<QFrame>(f, "Panel1", 8, 56, 360, 200);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    figura = crea<QLabel>(Panel1, "figura", 2, 2, 356, 196);
    figura->setAlignment(Qt::AlignCenter);
}

// Only the old value and the two captions are made here. The caller adds the new value with
// `nuova_casella`, `nuova_lista` or `coppia_valore`. The old box runs from x 44 to w - 8, and the
// new value's place uses the same span. The caption texts "Old" and "New" stand until the captions
// are set for a language.
QGroupBox* gruppo_valore(QWidget* padre, const char* nome, int x, int y, int w, int h, QLineEdit*& attuale,
                         const char* nome_attuale, const char* etichetta_attuale, const char* etichetta_nuova,
                         std::vector<QLabel*>& etichette_attuale, std::vector<QLabel*>& etichette_nuova) {
    QGroupBox* g = crea<QGroupBox>(padre, nome, x, y, w, h);
    etichette_attuale.push_back(crea<QLabel>(g, etichetta_attuale, 6, 22, 36, 16, "Old"));
    attuale = casella_vecchia(g, nome_attuale, 44, 20, w - 52, 21);
    etichette_nuova.push_back(crea<QLabel>(g, etichetta_nuova, 6, 48, 36, 16, "New"));
    return g;
}

// The group must already have its width. With x 44 and width `width() - 52`, the entry ends 8 px
// inside the group, lined up with the old value's box.
QLineEdit* nuova_casella(QGroupBox* g, const char* nome) {
    return crea<QLineEdit>(g, nome, 44, 46, g->width() - 52, 22);
}

QComboBox* nuova_lista(QGroupBox* g, const char* nome) {
    return crea<QComboBox>(g, nome, 44, 46, g->width() - 52, 22);
}

// The two radios are 18 px high at y 44 and 62, so the second sits directly under the first.
void coppia_valore(QGroupBox* g, QRadioButton*& primo, const char* nome_1, QRadioButton*& secondo,
                   const char* nome_2) {
    primo = crea<QRadioButton>(g, nome_1, 44, 44, g->width() - 50, 18);
    secondo = crea<QRadioButton>(g, nome_2, 44, 62, g->width() - 50, 18);
}

// Only the exact text "Inglese" picks English. Every other value of `lingua_corrente` gets
// Italian.
QString nella_lingua(const char* italiano, const char* inglese) {
    return QString::fromUtf8(lingua_corrente == "Inglese" ? inglese : italiano);
}

QString testo_qt(const std::string& t) {
    return QString::fromStdString(t);
}

// In the 598-wide row, the type group covers x 8 to 94, the positive group 286 to 436 and the
// negative group 440 to 590. This leaves 98 to 282 for the caller's groups. When `n.tipo` is null,
// `*d.tipo` is not written. Each combo box is 134 wide, with an 8 px margin inside its 150-wide
// group.
void crea_riga_asse(QWidget* padre, const NomiRigaAsse& n, int y, const RigaAsse& d) {
    QGroupBox* riga = *d.riga = crea<QGroupBox>(padre, n.riga, 8, y, 598, 80);
    if (n.tipo) *d.tipo = crea<QGroupBox>(riga, n.tipo, 8, 16, 86, 58);
    *d.pos = crea<QGroupBox>(riga, n.pos, 286, 16, 150, 58);
    *d.neg = crea<QGroupBox>(riga, n.neg, 440, 16, 150, 58);
    *d.c_pos = crea<QComboBox>(*d.pos, n.c_pos, 8, 24, 134, 22);
    *d.c_neg = crea<QComboBox>(*d.neg, n.c_neg, 8, 24, 134, 22);
}

// Uses the same y and height as the other groups in the row, so all of them line up.
QGroupBox* crea_gruppo_riga(QGroupBox* riga, const char* nome, int x, int larghezza) {
    return crea<QGroupBox>(riga, nome, x, 16, larghezza, 58);
}

// The radios are 19 px high, at y 16 and 35. Their width leaves 4 px between their right edge and
// the group's edge.
void crea_coppia(QGroupBox* g, QRadioButton*& primo, const char* nome_1, QRadioButton*& secondo,
                 const char* nome_2) {
    const int w = g->width() - 12;
    primo = crea<QRadioButton>(g, nome_1, 8, 16, w, 19);
    secondo = crea<QRadioButton>(g, nome_2, 8, 35, w, 19);
}

void inizia_attivazione(QLineEdit* nome, const std::array<QComboBox*, numero_assi>& pos,
                        const std::array<QComboBox*, numero_assi>& neg) {
    // The zoom factor is set before `show_3d_zoom` and the redraw, so both see 1.0.
    fattore_zoom_3d = 1.0;
    editor_services().show_3d_zoom();
    ridisegna_circuito();
    nome->clear();
    for (const auto* liste : {&pos, &neg})
        for (QComboBox* c : *liste)
            c->setEditText(QString());
}

namespace {

// The two tables have the same length (ten) and the same order. Index 0 is the colour that
// `riempi_colori` shows first.
const char* const colori_italiani[] = {"Grigio", "Grigio Scuro", "Rosso",   "Verde",  "Verde Scuro",
                                       "Blu",    "Blu Scuro",    "Azzurro", "Giallo", "Bianco"};
const char* const colori_inglesi[] = {"Silver", "Gray", "Red",     "Lime",   "Green",
                                      "Blue",   "Navy", "SkyBlue", "Yellow", "White"};

} // namespace

// The shown text is saved first, because `clear` empties it. Setting the index to -1 keeps the
// first item from replacing the restored text. For a language other than "Italiano" or "Inglese",
// the list ends up empty but keeps its text.
void elenca_colori(QComboBox* c) {
    const QString testo = c->currentText();
    c->clear();
    const bool it = lingua_corrente == "Italiano";
    if (it || lingua_corrente == "Inglese")
        for (const char* nome : it ? colori_italiani : colori_inglesi)
            c->addItem(QString::fromUtf8(nome));
    c->setCurrentIndex(-1);
    c->setEditText(testo);
}

void riempi_colori(QComboBox* c) {
    const bool it = lingua_corrente == "Italiano";
    // Unlike `elenca_colori`, an unknown language leaves the list and its text untouched.
    if (!it && lingua_corrente != "Inglese") return;
    elenca_colori(c);
    c->setEditText(QString::fromUtf8(it ? colori_italiani[0] : colori_inglesi[0]));
}

// With the base on X, the column flag picks "sin" or "des" and the arm flag picks "dav" or "die".
// On the other axis the two word sets swap. For example, base_X, monte_sin_dav, not
// braccio_ava_sin, pinze_A and a fixed base give "ori_sin_die_A_2".
std::string figura_robot_cartesiano(const opzioni_robot_cartesiano& o) {
    std::string nome = o.base_X ? std::string("ori_") + (o.monte_sin_dav ? "sin" : "des") + "_" +
                                      (o.braccio_ava_sin ? "dav" : "die")
                                : std::string("inc_") + (o.monte_sin_dav ? "dav" : "die") + "_" +
                                      (o.braccio_ava_sin ? "sin" : "des");
    nome += o.pinze_A ? "_A" : "_B";
    if (!o.base_mobile) nome += "_2";
    return nome;
}

// Each bit of k sets one flag. For example, k 13 (binary 01101) sets base_X, braccio_ava_sin and
// pinze_A. Each of the 32 combinations appears once, and the other options keep their defaults.
// The names from `figura_robot_cartesiano` differ for every combination, which lets a name be
// looked up back to its layout.
std::array<opzioni_robot_cartesiano, 32> layout_cartesiani() {
    std::array<opzioni_robot_cartesiano, 32> l;
    for (int k = 0; k < 32; ++k) {
        opzioni_robot_cartesiano& o = l[static_cast<std::size_t>(k)];
        o.base_X = k & 1;
        o.monte_sin_dav = k & 2;
        o.braccio_ava_sin = k & 4;
        o.pinze_A = k & 8;
        o.base_mobile = k & 16;
    }
    return l;
}

namespace {

QStringList nomi_attuatori() {
    QStringList nomi;
    // Slot 0 is skipped. Only cylinders that have a name and one of the three listed types are
    // offered, in the order of the array.
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<std::size_t>(i)];
        const std::string& t = c.get_tipo();
        if (!c.get_nome().empty() && (t == "semplice" || t == "doppio" || t == "icona"))
            nomi << QString::fromStdString(c.get_nome());
    }
    return nomi;
}

// The list's text is kept in the same way as in `elenca_colori`.
void metti_nomi(QComboBox* l, const QStringList& nomi) {
    const QString testo = l->currentText();
    l->clear();
    l->addItems(nomi);
    l->setCurrentIndex(-1);
    l->setEditText(testo);
}

} // namespace

void riempi_attuatori(const std::array<QComboBox*, numero_assi>& liste) {
    // The names are gathered once and shared by all five lists.
    const QStringList nomi = nomi_attuatori();
    for (QComboBox* l : liste)
        metti_nomi(l, nomi);
}

void riempi_attuatori(QComboBox* lista) {
    metti_nomi(lista, nomi_attuatori());
}

void abilita_campi(std::initializer_list<QWidget*> campi, bool attivo) {
    for (QWidget* w : campi)
        colora_campo(w, attivo);
}

// The lists are coloured through `colora_campo`, while the rotation radios are only enabled or
// disabled.
void abilita_polso(QComboBox* pos, QComboBox* neg, QRadioButton* ora, QRadioButton* anti, bool attivo) {
    abilita_campi({pos, neg}, attivo);
    ora->setEnabled(attivo);
    anti->setEnabled(attivo);
}

void metti_didascalie(std::initializer_list<Didascalia> didascalie) {
    for (const Didascalia& d : didascalie)
        didascalia(d.controllo, d.inglese, d.italiano);
}

// `currentText` of an editable list is whatever has been typed, whether or not it is one of the
// choices.
std::string testo_di(const QComboBox* c) {
    return c->currentText().toStdString();
}

std::string testo_di(const QLineEdit* e) {
    return e->text().toStdString();
}

// `pos[k]` and `neg[k]` fill the same axis k. Both arrays must therefore follow the order of
// `asse_robot`.
AttuatoriRobot attuatori_di(const std::array<QComboBox*, numero_assi>& pos,
                            const std::array<QComboBox*, numero_assi>& neg) {
    AttuatoriRobot a;
    for (std::size_t k = 0; k < numero_assi; ++k) {
        a.pos[k] = testo_di(pos[k]);
        a.neg[k] = testo_di(neg[k]);
    }
    return a;
}
