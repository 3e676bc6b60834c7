/*
 * Runs the dialog that edits one placed pneumatic symbol. apri_modifica_simbolo sends coil-contact
 * blocks to their own page and otherwise stores the index in simbolo_in_modifica before showing
 * the form; FormActivate reads that index to fill the Old box and preselect category, kind and
 * orientation in the shared picker. Clicking a category brings its kind box into view, and OK
 * passes the checked kind and orientation, or the removal, to modifica_simbolo.
 */
#include "elements/symbols/symbol_edit_form.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "elements/symbols/contact_references_form.h"
#include "elements/symbols/symbol_apply.h"
#include "model/store.h"
#include "platform/forms/modal.h"

// Set before the form is shown; FormActivate and Button1Click both read it.
int simbolo_in_modifica = 0;

void apri_modifica_simbolo(int i) {
    // A coil-contact block is edited on its own page.
    if (i >= 1 && i < max_simboli && simboli[static_cast<size_t>(i)].get_tipo() == "crox") {
        apri_incroci_modifica(i);
        return;
    }
    simbolo_in_modifica = i;
    // With no form available the index is still stored but nothing opens.
    if (edit_sim_pne) show_modal(edit_sim_pne);
}

Tedit_sim_pne::Tedit_sim_pne(QWidget* parent) : Form("edit_sim_pne", parent) {
    setFixedSize(665, 458);
    setWindowTitle("Edit Pneumatic Graphic Symbol");
    prendi_fuoco = new QPushButton(this);
    prendi_fuoco->setObjectName("prendi_fuoco");
    prendi_fuoco->setGeometry(-200, -200, 97, 25); // only holds the focus
    old_box = new QGroupBox(" Old ", this);
    old_box->setObjectName("old_box");
    old_box->setGeometry(8, 8, 649, 89);
    old_name = new QLineEdit(old_box);
    old_name->setObjectName("old_name");
    old_name->setGeometry(192, 48, 225, 21);
    old_name->setReadOnly(true);
    old_name->setFocusPolicy(Qt::NoFocus); // its text is never edited
    old_name->setStyleSheet("background: palette(button);");
    old_label = new QLabel("Name", old_box);
    old_label->setObjectName("old_label");
    old_label->move(144, 56);
    old_label->hide();
    Panel5 = new QFrame(old_box);
    Panel5->setObjectName("Panel5");
    Panel5->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel5->setGeometry(480, 16, 64, 64);
    old_figura = new QLabel(Panel5);
    old_figura->setObjectName("old_figura");
    old_figura->setGeometry(1, 1, 60, 60);
    new_box = new QGroupBox(" New ", this);
    new_box->setObjectName("new_box");
    new_box->setGeometry(8, 120, 649, 271);
    GroupBox2 = new QGroupBox(new_box);
    GroupBox2->setObjectName("GroupBox2");
    GroupBox2->setGeometry(8, 16, 633, 65);
    // The arrays run in category order: flow, pressure, compression, accessories.
    const DisposizioneScelta d{{QPoint(364, 25), QPoint(8, 24), QPoint(176, 24), QPoint(512, 25)},
                               QSize(633, 169),
                               QPoint(472, 88),
                               QSize(129, 73),
                               QPoint(504, 16),
                               QPoint(474, 16),
                               {"orient_sim", "orient_comp", "orient_sic", "orient_fil"}};
    scelta = std::make_unique<SceltaSimbolo>(GroupBox2, new_box, d);
    // All kind boxes stay out of sight at y 1000; x 8 fits them in the New box instead of the
    // picker's 24.
    for (CategoriaScelta& c : scelta->categorie)
        c.box->move(8, 1000);
    scelta->su_categoria = [this](CategoriaScelta&) { mostra_categoria_modifica(); };
    scelta->su_tipo = [this](CategoriaScelta& c) {
        scelta->aggiorna_anteprima(c);
        // Moving focus to the off-screen button after each click leaves no radio holding the
        // focus.
        prendi_fuoco->setFocus();
    };
    // Orientation clicks share the kind handler, so both refresh the preview.
    scelta->su_orientamento = scelta->su_tipo;
    GroupBox4 = new QGroupBox(this);
    GroupBox4->setObjectName("GroupBox4");
    GroupBox4->setGeometry(8, 400, 497, 49);
    elimina = new QCheckBox("Uninstall Component", GroupBox4);
    elimina->setObjectName("elimina");
    elimina->setGeometry(216, 16, 233, 25);
    Button1 = new QPushButton("OK", this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(592, 424, 65, 25);
    Button1->setAutoDefault(false);
    cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cancel");
    cancel->setGeometry(520, 424, 65, 25);
    cancel->setAutoDefault(false);
    on_click(elimina, [this] { prendi_fuoco->setFocus(); });
    on_click(static_cast<QAbstractButton*>(Button1), [this] { Button1Click(); });
    on_click(static_cast<QAbstractButton*>(cancel), [this] { cancelClick(); });
    group_radio_buttons(this);
}

Tedit_sim_pne::~Tedit_sim_pne() = default;

void Tedit_sim_pne::imposta_didascalie_modifica() {
    const bool it = lingua_corrente == "Italiano";
    // For any other language the captions stay as last set.
    if (!it && lingua_corrente != "Inglese") return;
    setWindowTitle(it ? "Modifica Simbolo Grafico Pneumatico" : "Edit Pneumatic Graphic Symbol");
    old_box->setTitle(it ? " Prima " : " Old ");
    new_box->setTitle(it ? " Dopo " : " New ");
    old_label->setText(it ? "Nome" : "Name");
    elimina->setText(it ? "Disinstalla Componente" : "Uninstall Component");
    cancel->setText(it ? "Annulla" : "Cancel");
    scelta->didascalie(it);
    // Set after didascalie, so these captions replace the table's for compression.
    scelta->di(Categoria::compressione)
        .bottone->setText(it ? "Centrale di compressione" : "Compression station");
    scelta->di(Categoria::compressione)
        .box->setTitle(it ? " Centrale di compressione " : " Compression Station ");
}

void Tedit_sim_pne::FormActivate() {
    const int i = simbolo_in_modifica;
    imposta_didascalie_modifica();
    // The removal box is cleared on every activation, even when the index is out of range and the
    // rest is left as it was.
    elimina->setChecked(false);
    if (i < 1 || i >= max_simboli) return;
    const simbolo& s = simboli[static_cast<size_t>(i)];
    const bool larga = figura_larga(s.get_tipo());
    Panel5->setGeometry(larga ? 456 : 480, 16, larga ? 124 : 64, 64);
    old_figura->resize(larga ? 120 : 60, 60);
    // A kind not in the table leaves the Old name, the Old picture and the checked radios as they
    // were.
    if (const TipoSimbolo* t = cerca_tipo_simbolo(s.get_tipo())) {
        CategoriaScelta& c = scelta->di(t->categoria);
        c.bottone->setChecked(true);
        QRadioButton* r = scelta->radio(t->radio);
        r->setChecked(true);
        old_name->setText(r->text());
        const std::string& o = s.get_orientamento();
        // The preview and orientation radio are set only when that orientation has a picture;
        // otherwise both keep their earlier state.
        if (!nome_figura(t->tipo, o).empty()) {
            metti_figura(c.anteprima, t->tipo, o);
            for (int k = 0; k < 4; ++k)
                if (o == orientamenti[k]) c.ori[static_cast<size_t>(k)]->setChecked(true);
        }
        // The Old picture is copied from the preview, so it shows whatever the preview holds after
        // the step above.
        old_figura->setPixmap(c.anteprima->pixmap());
        old_figura->setProperty("figura", c.anteprima->property("figura"));
    }
    // Only x is reset; which box is in view still depends on y, set by mostra_categoria_modifica.
    for (CategoriaScelta& c : scelta->categorie)
        c.box->move(8, c.box->y());
}

void Tedit_sim_pne::mostra_categoria_modifica() {
    if (CategoriaScelta* scelta_ora = scelta->categoria_scelta()) {
        for (CategoriaScelta& c : scelta->categorie)
            c.box->move(c.box->x(), &c == scelta_ora ? 88 : 1000);
        // Changing category checks its first kind, dropping any earlier kind choice in that
        // category.
        scelta_ora->tipi.front().second->setChecked(true);
    }
    prendi_fuoco->setFocus();
}

void Tedit_sim_pne::Button1Click() {
    // Both stay unset when no category or radio is checked, and modifica_simbolo then keeps the
    // symbol's values.
    std::optional<std::string> tipo, ori;
    if (CategoriaScelta* c = scelta->categoria_scelta()) {
        ori = scelta->orientamento_scelto(*c);
        if (const TipoSimbolo* t = scelta->tipo_scelto(*c)) tipo = t->tipo;
    }
    modifica_simbolo(simbolo_in_modifica, elimina->isChecked(), tipo, ori);
    hide();
}

void Tedit_sim_pne::cancelClick() {
    hide();
}
