/*
 * Builds the edit-cylinder dialog in code and drives it. FormActivate fills it from the cylinder
 * in slot cilindro_corrente, and click handlers keep enabled fields, name lists and pictures in
 * step with the choices. The OK collects the entries with voci and hands them to
 * applica_modifica_cilindro. cilindro_corrente must be set before the dialog shows, since the
 * activation, presente_dopo, the sensor-name handler and the speed Cancel all read it.
 * FormActivate also sets the directions and type texts that the preview and voci read. Focus is
 * parked on the off-screen prendi_fuoco after most actions.
 */
#include "elements/actuators/edit_cylinder_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <string_view>
#include <utility>
#include <vector>

#include "drawing/cylinder_preview.h"
#include "elements/actuators/cylinder_names.h"
#include "elements/actuators/new_cylinder_form.h"
#include "model/store.h"
#include "platform/forms/modal.h"

// The dialog instance; apri_modifica_cilindro shows it only when it tests true.
FormOnDemand<Tedit_cilindro> edit_cilindro;
// Slot of the cylinder being edited. A slot below 1 or from max_cilindri up makes FormActivate
// return without filling anything.
int cilindro_corrente = 0;

namespace {

// Orientation prefixes; an orientation string is one of these followed by a port suffix. The order
// matches the arrow texts in FormActivate.
const char* const direzioni[4] = {"ori_des", "ori_sin", "ver_sop", "ver_sot"};

// Creates a child of g with its object name and geometry. The text goes to buttons and labels and
// the title to group boxes; other types ignore testo. The Qt parent owns the widget.
template <class T> T* metti(QWidget* g, const char* nome, int x, int y, int w, int h, const char* testo = "") {
    T* t = new T(g);
    t->setObjectName(nome);
    t->setGeometry(x, y, w, h);
    if constexpr (std::is_base_of_v<QAbstractButton, T> || std::is_same_v<T, QLabel>)
        t->setText(QString::fromUtf8(testo));
    else if constexpr (std::is_same_v<T, QGroupBox>)
        t->setTitle(QString::fromUtf8(testo));
    return t;
}
// A read-only field that never takes focus and is painted in the button colour, so it reads as a
// display of the old value.
QLineEdit* sola_lettura(QWidget* g, const char* nome, int x, int y, int w) {
    QLineEdit* e = metti<QLineEdit>(g, nome, x, y, w, 21);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus); // never holds the focus
    e->setStyleSheet("background: palette(button);");
    return e;
}
// The Old/New captions beside the fields; their texts are set by the activation.
struct Didascalia {
    const char *nome, *en, *itn;
};
// Looked up by object name. etichetta puts the English text at construction, and FormActivate
// switches each caption to the current language.
constexpr Didascalia didascalie[] = {
    {"Label_old_plc", "Old", "Prima"}, {"old1", "Old", "Prima"}, {"old4", "Old", "Prima"},
    {"old5", "Old", "Prima"}, {"old6", "Old", "Prima"}, {"old7", "Old", "Prima"},
    {"Label_new_plc", "New", "Dopo"}, {"new1", "New", "Dopo"}, {"new4", "New", "Dopo"},
    {"new5", "New", "Dopo"}, {"new6", "New", "Dopo"}, {"new7", "New", "Dopo"},
    {"old2", "Old Name", "Vecchio Nome"}, {"old3", "Old Name", "Vecchio Nome"},
    {"old_1_label", "Old Name", "Vecchio Nome"}, {"old_2_label", "Old Name", "Vecchio Nome"},
    {"old_3_label", "Old Name", "Vecchio Nome"},
    {"new2", "New Name", "Nuovo Nome"}, {"new3", "New Name", "Nuovo Nome"},
    {"new_1_label", "New Name", "Nuovo Nome"}, {"new_2_label", "New Name", "Nuovo Nome"},
    {"new_3_label", "New Name", "Nuovo Nome"},
    {"Label1", "Old Address", "Vecchio Indirizzo"}, {"Label3", "Old Address", "Vecchio Indirizzo"},
    {"Label5", "Old Address", "Vecchio Indirizzo"}, {"Label7", "Old Address", "Vecchio Indirizzo"},
    {"Label9", "Old Address", "Vecchio Indirizzo"},
    {"Label2", "New Address", "Nuovo Indirizzo"}, {"Label4", "New Address", "Nuovo Indirizzo"},
    {"Label6", "New Address", "Nuovo Indirizzo"}, {"Label8", "New Address", "Nuovo Indirizzo"},
    {"Label10", "New Address", "Nuovo Indirizzo"},
};
// The label sits 3 px below the row and is 16 px high, lining it up with a 21 px field. A name
// missing from the table leaves it blank.
QLabel* etichetta(QWidget* g, const char* nome, int x, int y, int w) {
    QLabel* l = metti<QLabel>(g, nome, x, y + 3, w, 16);
    for (const Didascalia& d : didascalie)
        if (std::string_view(d.nome) == nome) l->setText(QString::fromUtf8(d.en));
    return l;
}
// Editable, so a name not in the offered list can still be typed.
QComboBox* combo(QWidget* g, const char* nome, int x, int y, int w) {
    QComboBox* c = metti<QComboBox>(g, nome, x, y, w, 21);
    c->setEditable(true);
    return c;
}
std::string testo(const QLineEdit* e) {
    return e->text().toStdString();
}
std::string testo(const QComboBox* c) {
    return c->currentText().toStdString();
}
// Replaces the list but keeps what the user typed. No item is selected after the refill and the
// old text is put back, e.g. a typed "FC9" stays even when the new list lacks it.
void riempi(QComboBox* c, const std::vector<std::string>& nomi) {
    const QString resta = c->currentText();
    c->clear();
    for (const std::string& n : nomi)
        c->addItem(QString::fromStdString(n));
    c->setCurrentIndex(-1);
    c->setEditText(resta);
}

} // namespace

// Only slots in range, with a name and a type other than these five, can be edited here.
bool cilindro_modificabile(int i) {
    if (i < 1 || i >= max_cilindri) return false;
    const std::string& t = cilindri[static_cast<size_t>(i)].get_tipo();
    for (const char* altro : {"triplo", "quadro", "lampada", "motore", "icona"})
        if (t == altro) return false;
    return !cilindri[static_cast<size_t>(i)].get_nome().empty();
}

// The slot is stored before showing, since FormActivate and the handlers read it.
void apri_modifica_cilindro(int i) {
    cilindro_corrente = i;
    if (edit_cilindro) show_modal(edit_cilindro);
}

// Lays out every widget at fixed positions; the handlers wired at the end use the member pointers
// set above them. prendi_fuoco sits at (-200, -200), outside the window, so it can take the focus
// unseen.
Tedit_cilindro::Tedit_cilindro(QWidget* parent) : Form("edit_cilindro", parent) {
    setFixedSize(790, 682);
    setWindowTitle(" Edit Cylinder");
    prendi_fuoco = metti<QPushButton>(this, "prendi_fuoco", -200, -200, 75, 25);
    QGroupBox* g = metti<QGroupBox>(this, "GroupBox2", 0, 0, 790, 682);
    QGroupBox* box_nome = metti<QGroupBox>(g, "box_nome", 8, 4, 225, 70);
    old_name = sola_lettura(box_nome, "old_name", 50, 18, 165);
    new_name = metti<QLineEdit>(box_nome, "new_name", 50, 42, 85, 21);
    etichetta(box_nome, "old1", 8, 18, 40);
    etichetta(box_nome, "new1", 8, 42, 40);
    QGroupBox* plc = metti<QGroupBox>(g, "GroupBox3", 240, 4, 225, 70);
    prima_plc = sola_lettura(plc, "prima_plc", 50, 18, 60);
    dopo_plc_si = metti<QRadioButton>(plc, "dopo_plc_si", 50, 42, 60, 21, "Yes");
    dopo_plc_no = metti<QRadioButton>(plc, "dopo_plc_no", 120, 42, 60, 21, "No");
    etichetta(plc, "Label_old_plc", 8, 18, 40);
    etichetta(plc, "Label_new_plc", 8, 42, 40);
    QGroupBox* f1 = metti<QGroupBox>(g, "box_1_fin", 8, 78, 225, 136);
    QGroupBox* f2 = metti<QGroupBox>(g, "box_2_fin", 240, 78, 225, 136);
    old_1_fin = sola_lettura(f1, "old_1_fin", 90, 16, 125);
    new_1_fin = combo(f1, "new_1_fin", 90, 40, 125);
    old_1_ind = sola_lettura(f1, "old_1_ind", 90, 64, 125);
    new_1_ind = metti<QLineEdit>(f1, "new_1_ind", 90, 86, 125, 21);
    old_2_fin = sola_lettura(f2, "old_2_fin", 90, 16, 125);
    new_2_fin = combo(f2, "new_2_fin", 90, 40, 125);
    old_2_ind = sola_lettura(f2, "old_2_ind", 90, 64, 125);
    new_2_ind = metti<QLineEdit>(f2, "new_2_ind", 90, 86, 125, 21);
    // Each limit-switch box has four rows: old name, new name, old address and new address. They
    // sit 24 px apart with the last raised 2 px, giving y = 16, 40, 64 and 86, the rows of the
    // fields above.
    const char* nomi_fin[2][4] = {{"old2", "new2", "Label1", "Label2"}, {"old3", "new3", "Label3", "Label4"}};
    for (int k = 0; k < 2; ++k)
        for (int r = 0; r < 4; ++r)
            etichetta(k == 0 ? f1 : f2, nomi_fin[k][r], 6, 16 + 24 * r - (r == 3 ? 2 : 0), 84);
    Panel1 = metti<QFrame>(g, "Panel1", 524, 4, 206, 200);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    figura = metti<QLabel>(Panel1, "cilindro", 0, 0, 206, 200);
    QGroupBox* box_tipo = metti<QGroupBox>(g, "box_tipo", 8, 218, 225, 70);
    old_type = metti<QRadioButton>(box_tipo, "old_type", 50, 18, 170, 21);
    new_type = metti<QRadioButton>(box_tipo, "new_type", 50, 42, 170, 21);
    etichetta(box_tipo, "old4", 8, 18, 40);
    etichetta(box_tipo, "new5", 8, 42, 40);
    QGroupBox* box_orien = metti<QGroupBox>(g, "box_orien", 240, 218, 225, 70);
    const char* nomi_or[] = {"old_or", "new_or_1", "new_or_2", "new_or_3"};
    for (size_t k = 0; k < 4; ++k)
        or_scelta[k] = metti<QRadioButton>(box_orien, nomi_or[k], k == 0 ? 8 : 60 + 52 * static_cast<int>(k - 1), 36, 50, 21);
    etichetta(box_orien, "old5", 8, 14, 48);
    etichetta(box_orien, "new6", 60, 14, 100);
    QGroupBox* box_vie = metti<QGroupBox>(g, "box_vie", 8, 292, 225, 70);
    old_vie = sola_lettura(box_vie, "old_vie", 50, 18, 90);
    new_vie_1 = metti<QRadioButton>(box_vie, "new_vie_1", 50, 42, 80, 21);
    new_vie_2 = metti<QRadioButton>(box_vie, "new_vie_2", 130, 42, 80, 21);
    etichetta(box_vie, "old6", 8, 18, 40);
    etichetta(box_vie, "new7", 8, 42, 40);
    QGroupBox* b = metti<QGroupBox>(g, "b", 472, 208, 310, 40);
    elimina = metti<QCheckBox>(b, "elimina", 8, 12, 190, 21, "Uninstall Cylinder");
    QGroupBox* box_velo = metti<QGroupBox>(g, "box_velo", 240, 292, 225, 70);
    old_vel = sola_lettura(box_velo, "old_vel", 50, 18, 50);
    TrackBar1 = metti<QSlider>(box_velo, "TrackBar1", 50, 42, 110, 21);
    etichetta(box_velo, "old7", 8, 18, 40);
    etichetta(box_velo, "new4", 8, 42, 40);
    TrackBar1->setOrientation(Qt::Horizontal);
    // The range 0 to 10 matches testo_velocita, which writes the ends as min and max.
    TrackBar1->setRange(0, 10);
    TrackBar1->setFocusPolicy(Qt::NoFocus);
    new_vel = sola_lettura(box_velo, "new_vel", 165, 42, 50);
    QGroupBox* box_labe = metti<QGroupBox>(g, "box_labe", 472, 252, 310, 86);
    eti_nome_cil = metti<QCheckBox>(box_labe, "eti_nome_cil", 8, 14, 90, 21, "Name");
    eti_primo_fin = metti<QCheckBox>(box_labe, "eti_primo_fin", 8, 38, 160, 21);
    eti_secondo_fin = metti<QCheckBox>(box_labe, "eti_secondo_fin", 8, 62, 160, 21);
    QGroupBox* pair1 = metti<QGroupBox>(box_labe, "pair1", 170, 36, 136, 24);
    QGroupBox* pair2 = metti<QGroupBox>(box_labe, "pair2", 170, 60, 136, 24);
    RadioButton1 = metti<QRadioButton>(pair1, "RadioButton1", 0, 2, 58, 21, "Name");
    lab_1_plc = metti<QRadioButton>(pair1, "lab_1_plc", 60, 2, 76, 21, "Address");
    RadioButton3 = metti<QRadioButton>(pair2, "RadioButton3", 0, 2, 58, 21, "Name");
    lab_2_plc = metti<QRadioButton>(pair2, "lab_2_plc", 60, 2, 76, 21, "Address");
    QGroupBox* es = metti<QGroupBox>(g, "edit_sensor", 8, 366, 774, 76);
    edit_sensori = metti<QCheckBox>(es, "edit_sensori", 8, 18, 150, 21);
    old_tipo_sen = metti<QLabel>(es, "old_tipo_sen", 160, 20, 100, 16);
    QGroupBox* GroupBox1 = metti<QGroupBox>(es, "GroupBox1", 270, 8, 200, 48);
    PN_sensors = metti<QRadioButton>(GroupBox1, "PN_sensors", 8, 14, 90, 21, "Pneumatic");
    EL_sensors = metti<QRadioButton>(GroupBox1, "EL_sensors", 100, 14, 90, 21, "Electric");
    QFrame* Panel2 = metti<QFrame>(es, "Panel2", 566, 4, 200, 68);
    fig_sensori = metti<QLabel>(Panel2, "fig_sensori", 0, 0, 200, 68);
    gruppo_sensori = metti<QGroupBox>(g, "gruppo_sensori", 8, 446, 774, 190);
    // Same geometry as gruppo_sensori and created after it, so it lies over the sensor boxes until
    // edit_sensori is checked. The fill makes the cover opaque.
    Panel3 = metti<QFrame>(g, "Panel3", 8, 446, 774, 190);
    Panel3->setAutoFillBackground(true);
    const char* n_b[] = {"bottone_uno", "bottone_due", "bottone_tre"};
    const char* n_old[] = {"old_primo", "old_secondo", "old_terzo"};
    const char* n_nome[] = {"nome_primo", "nome_secondo", "nome_terzo"};
    const char* n_oplc[] = {"old_sen_1_plc", "old_sen_2_plc", "old_sen_3_plc"};
    const char* n_plc[] = {"sen_1_plc", "sen_2_plc", "sen_3_plc"};
    const char* n_box[] = {"box_1_sen", "box_2_sen", "box_3_sen"};
    // One box per sensor at x = 8 + 254k, i.e. 8, 262 and 516.
    for (size_t k = 0; k < 3; ++k) {
        QGroupBox* s =
            metti<QGroupBox>(gruppo_sensori, n_box[k], 8 + 254 * static_cast<int>(k), 14, 248, 170);
        bottone[k] = metti<QCheckBox>(s, n_b[k], 8, 14, 150, 21);
        old_sensore[k] = sola_lettura(s, n_old[k], 100, 38, 130);
        nome_sensore[k] = combo(s, n_nome[k], 100, 62, 130);
        old_sen_plc[k] = sola_lettura(s, n_oplc[k], 100, 86, 130);
        sen_plc[k] = metti<QLineEdit>(s, n_plc[k], 100, 110, 130, 21);
        const char* nomi_sen[3][4] = {{"old_1_label", "new_1_label", "Label5", "Label6"},
                                      {"old_2_label", "new_2_label", "Label7", "Label8"},
                                      {"old_3_label", "new_3_label", "Label9", "Label10"}};
        // The old name and old address captions are kept so FormActivate can hide them together
        // with their fields.
        for (int r = 0; r < 4; ++r) {
            QLabel* l = etichetta(s, nomi_sen[k][r], 6, 38 + 24 * r, 92);
            if (r == 0) old_label[k] = l;
            if (r == 2) old_plc_label[k] = l;
        }
    }
    const char* n_cancel[] = {"cancel1", "cancel2", "cancel3", "cancel4", "cancel5", "cancel6", "cancel7", "cancel8"};
    // The dialog's own Cancel beside the OK; each other one in the section whose entries it resets.
    struct Posto {
        QWidget* box;
        int x, y;
    };
    // The order matches the cancel indices the handlers use: 0 is the dialog, 1 to 3 the sensors,
    // 4 the speed, 5 the second limit switch, 6 the first and 7 the name. The sensor boxes are
    // found by the names the loop above gave them.
    const Posto posti[] = {{g, 626, 648},
                           {gruppo_sensori->findChild<QGroupBox*>(n_box[0]), 8, 138},
                           {gruppo_sensori->findChild<QGroupBox*>(n_box[1]), 8, 138},
                           {gruppo_sensori->findChild<QGroupBox*>(n_box[2]), 8, 138},
                           {box_velo, 140, 14},
                           {f2, 140, 110},
                           {f1, 140, 110},
                           {box_nome, 140, 41}};
    for (size_t k = 0; k < 8; ++k) {
        cancel[k] = metti<QPushButton>(posti[k].box, n_cancel[k], posti[k].x, posti[k].y, 78, 22, "Cancel");
        cancel[k]->setAutoDefault(false);
    }
    Button6 = metti<QPushButton>(g, "Button6", 706, 648, 75, 25, "OK");
    Button6->setAutoDefault(false);

    // Moves focus to the hidden button, away from whatever was clicked.
    auto fuoco = [this] { prendi_fuoco->setFocus(); };
    for (QRadioButton* r : {old_type, new_type, new_vie_1, new_vie_2, or_scelta[0], or_scelta[1], or_scelta[2], or_scelta[3]})
        on_click(r, [this] { anteprima_scelta(); });
    // new_vel gets text only here, and voci reads non-empty text as a speed change. The activation
    // clears it after setting the slider, so merely opening the dialog leaves the speed untouched.
    on_change(TrackBar1, [this] {
        new_vel->setText(QString::fromStdString(testo_velocita(TrackBar1->value())));
        prendi_fuoco->setFocus();
    });
    // Checking edit_sensori hides the cover. Both refreshes follow because the sensor name and
    // address fields depend on it.
    on_click(edit_sensori, [this] {
        Panel3->setVisible(!edit_sensori->isChecked());
        abilita_indirizzi_plc_modifica();
        aggiorna_sensori_modifica();
    });
    auto due = [this] {
        abilita_indirizzi_plc_modifica();
        aggiorna_sensori_modifica();
    };
    // Adding or removing a sensor, or switching the sensor kind, changes which names and address
    // fields apply.
    for (QCheckBox* c : bottone)
        on_click(c, due);
    for (QRadioButton* r : {PN_sensors, EL_sensors})
        on_click(r, due);
    // The PLC choice also changes the limit-switch names offered, so those lists are refilled too.
    for (QRadioButton* r : {dopo_plc_si, dopo_plc_no})
        on_click(r, [this] {
            abilita_indirizzi_plc_modifica();
            riempi_finecorsa_modifica();
            aggiorna_sensori_modifica();
        });
    for (QRadioButton* r : {RadioButton1, lab_1_plc, RadioButton3, lab_2_plc})
        on_click(r, [this] { abilita_indirizzi_plc_modifica(); });
    for (QCheckBox* c : {eti_nome_cil, eti_primo_fin, eti_secondo_fin, elimina})
        on_click(c, fuoco);
    // A sensor's name can be typed only while the sensor is there after the edit: a stored one not
    // being removed, or a new one being added.
    for (size_t k = 0; k < 3; ++k)
        on_enter(nome_sensore[k], [this, k] {
            // An empty stored name stands for a sensor that is not installed. Focus is sent away
            // when that matches the button's state, i.e. for a stored sensor being removed or an
            // absent one not being added.
            const cilindro& c = cilindri[static_cast<size_t>(cilindro_corrente)];
            const std::string& nome = k == 0 ? c.get_nome_sensore_1() : k == 1 ? c.get_nome_sensore_2() : c.get_nome_sensore_3();
            if (nome.empty() != bottone[k]->isChecked()) prendi_fuoco->setFocus();
        });
    // Closes without applying anything; the next activation refills every field.
    on_click(static_cast<QAbstractButton*>(cancel[0]), [this] { hide(); });
    for (size_t k = 0; k < 3; ++k)
        on_click(static_cast<QAbstractButton*>(cancel[k + 1]), [this, k] {
            bottone[k]->setChecked(false);
            nome_sensore[k]->setEditText(QString());
            sen_plc[k]->clear();
        });
    // The slider returns to the stored speed, and new_vel is cleared after it. Any text the change
    // handler writes is removed, so voci reports no speed change.
    on_click(static_cast<QAbstractButton*>(cancel[4]), [this] {
        TrackBar1->setValue(cilindri[static_cast<size_t>(cilindro_corrente)].get_velocita());
        new_vel->clear();
    });
    on_click(static_cast<QAbstractButton*>(cancel[5]), [this] {
        new_2_fin->setEditText(QString());
        new_2_ind->clear();
    });
    on_click(static_cast<QAbstractButton*>(cancel[6]), [this] {
        new_1_fin->setEditText(QString());
        new_1_ind->clear();
    });
    on_click(static_cast<QAbstractButton*>(cancel[7]), [this] { new_name->clear(); });
    on_click(static_cast<QAbstractButton*>(Button6), [this] { Button6Click(); });
    group_radio_buttons(this);
}

// A sensor exists after the edit when exactly one of "installed" and "button checked" holds.
// Installed and checked means removed; absent and checked means added.
bool Tedit_cilindro::presente_dopo(size_t k) const {
    const cilindro& c = cilindri[static_cast<size_t>(cilindro_corrente)];
    const std::array<bool, 3> installato{c.get_sensore_1_presente() == 1, c.get_sensore_2_presente() == 1,
                                        c.get_sensore_3_presente() == 1};
    return installato[k] != bottone[k]->isChecked();
}

// Starts from the current direction and takes a new one if checked. For example, "ver_sop" with
// new_vie_2 gives "ver_sop_vie_sinistra", and "ori_sin" with new_vie_1 gives "ori_sin_vie_sotto".
std::string Tedit_cilindro::orientamento_scelto() const {
    std::string d = direzione_vecchia;
    for (size_t k = 1; k < 4; ++k)
        if (or_scelta[k]->isChecked()) d = direzione_nuova[k - 1];
    const bool orizzontale = d == "ori_des" || d == "ori_sin";
    // new_vie_1 is below a horizontal body and right of a vertical one.
    if (new_vie_1->isChecked()) return d + (orizzontale ? "_vie_sotto" : "_vie_destra");
    return d + (orizzontale ? "_vie_sopra" : "_vie_sinistra");
}

// Any type but "doppio" is drawn as single acting. The figura property records the type and
// orientation drawn.
void Tedit_cilindro::disegna_anteprima_modifica(const std::string& tipo, const std::string& orientamento) {
    FiguraCilindro f;
    f.tipo = tipo == "doppio" ? "doppio" : "semplice";
    f.orientamento = orientamento;
    figura->setPixmap(QPixmap::fromImage(figura_cilindro(f, figura->width(), figura->height())));
    figura->setProperty("figura", QString::fromStdString(f.tipo + " " + orientamento));
    prendi_fuoco->setFocus();
}

// Uses the same direction choice as orientamento_scelto. It renames the port buttons for that
// direction, in Italian or English only: under/over for a horizontal body, right/left for a
// vertical one. It then redraws with the chosen type.
void Tedit_cilindro::anteprima_scelta() {
    std::string d = direzione_vecchia;
    for (size_t k = 1; k < 4; ++k)
        if (or_scelta[k]->isChecked()) d = direzione_nuova[k - 1];
    const bool orizzontale = d == "ori_des" || d == "ori_sin";
    const bool it = lingua_corrente == "Italiano";
    if (it || lingua_corrente == "Inglese") {
        new_vie_1->setText(orizzontale ? (it ? "Sotto" : "Under") : (it ? "Destra" : "Right"));
        new_vie_2->setText(orizzontale ? (it ? "Sopra" : "Over") : (it ? "Sinistra" : "Left"));
    }
    disegna_anteprima_modifica(new_type->isChecked() ? tipo_nuovo : tipo_vecchio, orientamento_scelto());
}

// The new limit-switch address fields and the Address choices follow PLC Yes; sensor address
// fields also need electric sensors. The handlers call aggiorna_sensori_modifica after this, and
// its stricter rule for the sensor fields is the one that stays.
void Tedit_cilindro::abilita_indirizzi_plc_modifica() {
    const bool si = dopo_plc_si->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(new_1_ind), static_cast<QWidget*>(new_2_ind)})
        colora_campo(w, si);
    lab_1_plc->setEnabled(si);
    lab_2_plc->setEnabled(si);
    for (QLineEdit* e : sen_plc)
        colora_campo(e, si && EL_sensors->isChecked());
}

// The picture's property is the kind prefix plus one digit per slot, e.g. pneumatic with sensors 1
// and 3 present gives "s_101". A sensor absent after the edit has its name cleared.
void Tedit_cilindro::aggiorna_sensori_modifica() {
    FiguraCilindro f;
    std::string cifre;
    for (size_t k = 0; k < 3; ++k) {
        const bool p = presente_dopo(k);
        colora_campo(nome_sensore[k], p);
        if (!p) nome_sensore[k]->setEditText(QString());
        f.sensori[k] = p;
        cifre += p ? '1' : '0';
    }
    f.sensori_elettrici = EL_sensors->isChecked();
    f.orientamento = "ori_des_vie_sotto";
    fig_sensori->setPixmap(QPixmap::fromImage(figura_cilindro(f, fig_sensori->width(), fig_sensori->height())));
    fig_sensori->setProperty("figura", QString::fromStdString((PN_sensors->isChecked() ? "s_" : "sensore_") + cifre));
    // The names offered depend on sensor kind and PLC choice; riempi keeps what was typed.
    const std::vector<std::string> nomi =
        nomi_sensori_offerti(EL_sensors->isChecked(), dopo_plc_si->isChecked(), false);
    for (QComboBox* c : nome_sensore)
        riempi(c, nomi);
    // A sensor address can be entered only while the boxes are uncovered, the sensors are
    // electric, PLC wiring is chosen and that sensor exists after the edit.
    const bool aperti = edit_sensori->isChecked() && EL_sensors->isChecked() && dopo_plc_si->isChecked();
    for (size_t k = 0; k < 3; ++k)
        colora_campo(sen_plc[k], aperti && presente_dopo(k));
    prendi_fuoco->setFocus();
}

// Both combos get the same list for the current PLC choice, with nuovo false.
void Tedit_cilindro::riempi_finecorsa_modifica() {
    const std::vector<std::string> nomi = nomi_finecorsa_offerti(dopo_plc_si->isChecked(), false);
    riempi(new_1_fin, nomi);
    riempi(new_2_fin, nomi);
}

// Resets every field from the stored record so nothing typed in an earlier opening survives. The
// PLC, sensor and label choices are set before the final refreshes, which read them.
void Tedit_cilindro::FormActivate() {
    const int i = cilindro_corrente;
    if (i < 1 || i >= max_cilindri) return;
    const cilindro& c = cilindri[static_cast<size_t>(i)];
    const bool it = lingua_corrente == "Italiano";
    const bool lingua = it || lingua_corrente == "Inglese";
    auto t = [it](const char* en, const char* itn) { return QString::fromUtf8(it ? itn : en); };
    centre_on_screen();
    Panel3->show();
    old_name->setText(QString::fromStdString(c.get_nome()));
    old_1_fin->setText(QString::fromStdString(c.get_primo_finecorsa()));
    old_2_fin->setText(QString::fromStdString(c.get_secondo_finecorsa()));
    new_name->clear();
    new_1_fin->setEditText(QString());
    new_2_fin->setEditText(QString());
    old_type->setChecked(true);
    // Anything but "semplice" counts as double acting, and the new type is always the other one.
    const bool semplice = c.get_tipo() == "semplice";
    tipo_vecchio = semplice ? "semplice" : "doppio";
    tipo_nuovo = semplice ? "doppio" : "semplice";
    if (lingua) {
        old_type->setText(semplice ? t("Single Acting", "Semplice Effetto") : t("Double Acting", "Doppio Effetto"));
        new_type->setText(semplice ? t("Double Acting", "Doppio Effetto") : t("Single Acting", "Semplice Effetto"));
    }
    const std::string& o = c.get_orientamento();
    static const char* const frecce[4] = {">", "<", "^", "v"};
    // Prefix test. For example, "ver_sop_vie_destra" matches d = 2, so the old button shows "^".
    // The others get ori_des ">", ori_sin "<" and ver_sot "v" in table order.
    for (size_t d = 0; d < 4; ++d)
        if (o.rfind(direzioni[d], 0) == 0) {
            direzione_vecchia = direzioni[d];
            or_scelta[0]->setText(frecce[d]);
            size_t n = 0;
            for (size_t e = 0; e < 4; ++e)
                if (e != d) {
                    direzione_nuova[n] = direzioni[e];
                    or_scelta[n + 1]->setText(frecce[e]);
                    ++n;
                }
        }
    or_scelta[0]->setChecked(true);
    struct Lato {
        const char* coda;
        const char *en, *itn;
        bool primo;
    };
    // primo marks the suffixes new_vie_1 stands for, matching orientamento_scelto.
    static constexpr Lato lati[] = {{"_vie_sopra", "Over", "Sopra", false},
                                    {"_vie_sotto", "Under", "Sotto", true},
                                    {"_vie_sinistra", "Left", "Sinistra", false},
                                    {"_vie_destra", "Right", "Destra", true}};
    for (const Lato& l : lati) {
        const std::string coda = l.coda;
        // Suffix test that needs at least one character before the suffix. The matching entry
        // checks the port button for the current side.
        if (o.size() > coda.size() && o.compare(o.size() - coda.size(), coda.size(), coda) == 0) {
            if (lingua) old_vie->setText(t(l.en, l.itn));
            (l.primo ? new_vie_1 : new_vie_2)->setChecked(true);
        }
    }
    // anteprima_scelta sets the port-button texts for the old direction. The redraw after it shows
    // the stored type and orientation as they are.
    anteprima_scelta();
    disegna_anteprima_modifica(c.get_tipo(), o);
    eti_nome_cil->setChecked(etichette_nome_cilindro[static_cast<size_t>(i)].get_presente() == 1);
    eti_primo_fin->setChecked(etichette_primo_finecorsa[static_cast<size_t>(i)].get_presente() == 1);
    eti_secondo_fin->setChecked(etichette_secondo_finecorsa[static_cast<size_t>(i)].get_presente() == 1);
    // Filled here with the PLC choice left from the last opening, and again once that choice is
    // set from the record.
    riempi_finecorsa_modifica();
    TrackBar1->setValue(c.get_velocita());
    new_vel->clear();
    old_vel->setText(QString::fromStdString(testo_velocita(c.get_velocita())));
    const std::array<bool, 3> installato{c.get_sensore_1_presente() == 1, c.get_sensore_2_presente() == 1,
                                        c.get_sensore_3_presente() == 1};
    const std::array<std::string, 3> nomi{c.get_nome_sensore_1(), c.get_nome_sensore_2(), c.get_nome_sensore_3()};
    const std::array<std::string, 3> ind{c.get_indirizzo_sensore_1(), c.get_indirizzo_sensore_2(),
                                        c.get_indirizzo_sensore_3()};
    // Records whether any sensor is installed. It decides the Edit/Install wording and whether the
    // old sensor kind is shown.
    bool qualcuno = false;
    for (size_t k = 0; k < 3; ++k) {
        bottone[k]->setChecked(false);
        if (lingua) bottone[k]->setText(installato[k] ? t("Uninstall", "Disinstalla") : t("Add", "Installa"));
        old_sensore[k]->setText(installato[k] ? QString::fromStdString(nomi[k]) : QString());
        // The old name and old address rows, caption and field, are there for an installed sensor.
        for (QWidget* w : {static_cast<QWidget*>(old_sensore[k]), static_cast<QWidget*>(old_label[k]),
                           static_cast<QWidget*>(old_sen_plc[k]), static_cast<QWidget*>(old_plc_label[k])})
            w->setVisible(installato[k]);
        nome_sensore[k]->setEditText(QString());
        qualcuno = qualcuno || installato[k];
    }
    edit_sensori->setChecked(false);
    Panel3->show();
    old_tipo_sen->setVisible(qualcuno);
    if (lingua) edit_sensori->setText(qualcuno ? t("Edit Sensors", "Modifica Sensori") : t("Install Sensors", "Installa Sensori"));
    // The kind radio follows the stored kind only when a sensor is installed. Otherwise the
    // previous choice stays, and pneumatic is picked when neither is checked.
    if (qualcuno && c.get_tipo_sensori() == "pneumatico") {
        old_tipo_sen->setText(t("[Pneumatic]", "[Pneumatici]"));
        PN_sensors->setChecked(true);
    } else if (qualcuno && c.get_tipo_sensori() == "elettrico") {
        old_tipo_sen->setText(t("[Electric]", "[Elettrici]"));
        EL_sensors->setChecked(true);
    }
    if (lingua) {
        setWindowTitle(t(" Edit Cylinder", " Modifica Cilindro"));
        struct Titolo {
            const char *box, *en, *itn;
        };
        static constexpr Titolo titoli[] = {
            {"box_nome", " Name ", " Nome "},
            {"GroupBox3", " PLC Connections ", " Connessioni PLC "},
            {"box_1_fin", " First Limit Switch ", " Primo Finecorsa "},
            {"box_2_fin", " Second Limit Switch ", " Secondo Finecorsa "},
            {"box_velo", " Speed ", " Velocità "},
            {"box_labe", " Labels ", " Etichette "},
            {"box_tipo", " Type ", " Tipo "},
            {"box_orien", " Orientation ", " Orientamento "},
            {"box_vie", " Ports Orientation ", " Posizione Vie "},
            {"box_1_sen", " 1st Sensor ", " Primo Sensore "},
            {"box_2_sen", " 2nd Sensor ", " Secondo Sensore "},
            {"box_3_sen", " 3rd Sensor ", " Terzo Sensore "},
        };
        // Boxes are found by object name; a name with no match is passed over.
        for (const Titolo& b : titoli)
            if (QGroupBox* box = findChild<QGroupBox*>(b.box)) box->setTitle(t(b.en, b.itn));
        for (const Didascalia& d : didascalie)
            if (QLabel* l = findChild<QLabel*>(d.nome)) l->setText(t(d.en, d.itn));
        elimina->setText(t("Uninstall Cylinder", "Disinstalla Cilindro"));
        eti_nome_cil->setText(t("Name", "Nome"));
        eti_primo_fin->setText(t("First Limit Switch", "Primo Finecorsa"));
        eti_secondo_fin->setText(t("Second Limit Switch", "Secondo Finecorsa"));
        dopo_plc_si->setText(t("Yes", "Sì"));
        for (QRadioButton* r : {RadioButton1, RadioButton3})
            r->setText(t("Name", "Nome"));
        for (QRadioButton* r : {lab_1_plc, lab_2_plc})
            r->setText(t("Address", "Indirizzo"));
        PN_sensors->setText(t("Pneumatic", "Pneumatici"));
        EL_sensors->setText(t("Electric", "Elettrici"));
        for (QPushButton* b : cancel)
            b->setText(t("Cancel", "Annulla"));
    }
    elimina->setChecked(false);
    if (!PN_sensors->isChecked() && !EL_sensors->isChecked()) PN_sensors->setChecked(true);
    // Address fields are emptied before the stored ones are written, so no address from a previous
    // opening remains.
    for (QLineEdit* e : {old_1_ind, old_2_ind, new_1_ind, new_2_ind, sen_plc[0], sen_plc[1], sen_plc[2],
                         old_sen_plc[0], old_sen_plc[1], old_sen_plc[2]})
        e->clear();
    // Wired when any of its five addresses is set, so an unchanged OK keeps every address.
    era_cablato = cilindro_cablato(i);
    // Old limit-switch addresses are shown only for a wired cylinder, which then starts on PLC
    // Yes.
    if (era_cablato) {
        prima_plc->setText(t("Yes", "Sì"));
        dopo_plc_si->setChecked(true);
        old_1_ind->setText(QString::fromStdString(c.get_indirizzo_primo_finecorsa()));
        old_2_ind->setText(QString::fromStdString(c.get_indirizzo_secondo_finecorsa()));
    } else {
        prima_plc->setText("No");
        dopo_plc_no->setChecked(true);
    }
    riempi_finecorsa_modifica();
    for (size_t k = 0; k < 3; ++k)
        if (!ind[k].empty()) old_sen_plc[k]->setText(QString::fromStdString(ind[k]));
    (etichette_primo_finecorsa[static_cast<size_t>(i)].get_contenuto() == "nome" ? RadioButton1 : lab_1_plc)
        ->setChecked(true);
    (etichette_secondo_finecorsa[static_cast<size_t>(i)].get_contenuto() == "nome" ? RadioButton3 : lab_2_plc)
        ->setChecked(true);
    // Run last, after the PLC, kind and sensor buttons are set, because both read them.
    abilita_indirizzi_plc_modifica();
    aggiorna_sensori_modifica();
}

// Takes the entries as the controls hold them, untrimmed. The type is empty when the old type
// stays, and the speed counts as changed only when new_vel shows text.
VociModificaCilindro Tedit_cilindro::voci() const {
    VociModificaCilindro v;
    v.indice = cilindro_corrente;
    v.elimina = elimina->isChecked();
    v.nuovo_nome = testo(new_name);
    v.nuovo_primo_fin = testo(new_1_fin);
    v.nuovo_secondo_fin = testo(new_2_fin);
    v.plc = dopo_plc_si->isChecked();
    v.era_cablato = era_cablato;
    v.nuovo_indirizzo_fin = {testo(new_1_ind), testo(new_2_ind)};
    // The enabled state of each address field tells the checks whether to consider it.
    v.indirizzo_fin_attivo = {new_1_ind->isEnabled(), new_2_ind->isEnabled()};
    v.modifica_sensori = edit_sensori->isChecked();
    v.elettrici = EL_sensors->isChecked();
    for (size_t k = 0; k < 3; ++k) {
        v.bottone[k] = bottone[k]->isChecked();
        v.nome_sensore[k] = testo(nome_sensore[k]);
        v.nuovo_indirizzo_sensore[k] = testo(sen_plc[k]);
        v.indirizzo_sensore_attivo[k] = sen_plc[k]->isEnabled();
    }
    v.tipo = new_type->isChecked() ? tipo_nuovo : std::string();
    v.orientamento = orientamento_scelto();
    v.velocita_cambiata = !new_vel->text().isEmpty();
    v.velocita = TrackBar1->value();
    v.etichetta = {eti_nome_cil->isChecked(), eti_primo_fin->isChecked(), eti_secondo_fin->isChecked()};
    v.etichetta_nome = {RadioButton1->isChecked(), RadioButton3->isChecked()};
    return v;
}

// The dialog closes only when the edit is accepted. On refusal it stays open with the entries as
// typed.
void Tedit_cilindro::Button6Click() {
    if (!applica_modifica_cilindro(voci())) return;
    hide();
}
