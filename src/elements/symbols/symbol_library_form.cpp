/*
 * Builds the symbol library dialog around a `SceltaSimbolo` chooser, which owns the category, kind
 * and orientation controls. The form answers the chooser's three callbacks: it moves the chosen
 * category box into view, refreshes the preview and hands the focus back to an off-screen button.
 * Each activation checks a fixed set of radios again and sets the captions for the current
 * language. OK reads the checked category's kind and orientation and passes them to
 * `nuovo_simbolo`. The dialog closes only when that call returns non-zero. Closing gives the focus
 * back to the sheet.
 */
#include "elements/symbols/symbol_library_form.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "sheet/globals.h"
#include "document/load_services.h"
#include "elements/symbols/symbol_apply.h"
#include "model/store.h"

Tsimboli::Tsimboli(QWidget* parent) : Form("simboli", parent) {
    setFixedSize(666, 401);
    setWindowTitle("Pneumatic Graphic Symbols");
    prendi_fuoco = new QPushButton(this);
    prendi_fuoco->setObjectName("prendi_fuoco");
    prendi_fuoco->setGeometry(-200, -200, 65, 17); // only holds the focus
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(8, 8, 649, 385);
    cancel = new QPushButton("Cancel", GroupBox1);
    cancel->setObjectName("cancel");
    cancel->setGeometry(472, 344, 73, 33);
    Button1 = new QPushButton("OK", GroupBox1);
    Button1->setObjectName("Button1");
    Button1->setGeometry(552, 344, 73, 33);
    GroupBox2 = new QGroupBox(GroupBox1);
    GroupBox2->setObjectName("GroupBox2");
    GroupBox2->setGeometry(112, 32, 425, 97);
    const DisposizioneScelta d{{QPoint(32, 24), QPoint(32, 56), QPoint(240, 56), QPoint(240, 24)},
                               QSize(601, 169),
                               QPoint(448, 88),
                               QSize(137, 73),
                               QPoint(488, 16),
                               QPoint(454, 16),
                               {"orient_sim", "orient_sic", "orient_comp", "orient_fil"}};
    scelta = std::make_unique<SceltaSimbolo>(GroupBox2, GroupBox1, d);
    // Every category box starts at the same place; `FormActivate` and `mostra_categoria` move them
    // later.
    for (CategoriaScelta& c : scelta->categorie)
        c.box->move(24, 158);
    // As designed: "des" in every orientation box but the flow controls', no category or kind.
    const auto& t = scelta->di(Categoria::flusso).ori;
    uncheck_all({t[0], t[1], t[2], t[3]});
    // The chooser calls these back after each change. The kind and orientation handlers end by
    // giving the focus to the hidden button.
    scelta->su_categoria = [this](CategoriaScelta&) { mostra_categoria(); };
    scelta->su_tipo = [this](CategoriaScelta& c) {
        // For flow controls, the kind also decides whether the orientation box is shown, so they
        // go through `aggiorna_regolatori_flusso`. Other categories only refresh their preview.
        if (c.categoria == Categoria::flusso)
            aggiorna_regolatori_flusso();
        else
            scelta->aggiorna_anteprima(c);
        prendi_fuoco->setFocus();
    };
    scelta->su_orientamento = [this](CategoriaScelta& c) {
        scelta->aggiorna_anteprima(c);
        prendi_fuoco->setFocus();
    };
    on_click(static_cast<QAbstractButton*>(Button1), [this] { Button1Click(); });
    on_click(static_cast<QAbstractButton*>(cancel), [this] { cancelClick(); });
    group_radio_buttons(this);
}

Tsimboli::~Tsimboli() = default;

void Tsimboli::FormActivate() {
    comando_corrente = "nuovo_simbolo_PN";
    // Each opening checks the same radios again, so the dialog never starts from the previous
    // choice.
    scelta->di(Categoria::flusso).box->raise();
    for (const char* r : {"bot_reg_flu", "valv_sic", "compressor", "lubri", "no_rit"})
        scelta->radio(r)->setChecked(true);
    // Moves each box back to x 24 but keeps its y. A box that `mostra_categoria` put at y 1000
    // therefore stays out of view.
    for (CategoriaScelta& c : scelta->categorie)
        c.box->move(24, c.box->y());
    scelta->radio("T_des")->setChecked(true);
    const bool it = lingua_corrente == "Italiano";
    // With any other language, the title and captions stay as they were.
    if (it || lingua_corrente == "Inglese") {
        setWindowTitle(it ? "Simboli Grafici Pneumatici" : "Pneumatic Graphic Symbols");
        cancel->setText(it ? "Annulla" : "Cancel");
        scelta->didascalie(it);
    }
}

void Tsimboli::FormClose() {
    document_services().focus_sheet(); // the main window's hidden button takes the focus back
}

void Tsimboli::mostra_categoria() {
    CategoriaScelta* scelta_ora = scelta->categoria_scelta();
    // With no category checked, nothing moves. Otherwise the chosen box goes to y 160 and every
    // other box to y 1000. That is beyond the dialog's fixed height of 401, so those boxes are out
    // of sight without being hidden as widgets.
    if (scelta_ora) {
        for (CategoriaScelta& c : scelta->categorie)
            c.box->move(c.box->x(), &c == scelta_ora ? 160 : 1000);
    }
    prendi_fuoco->setFocus();
}

void Tsimboli::aggiorna_regolatori_flusso() {
    CategoriaScelta& c = scelta->di(Categoria::flusso);
    // The flow-control orientation box appears only once one of its kinds is checked.
    c.orient->setVisible(scelta->tipo_scelto(c) != nullptr);
    scelta->aggiorna_anteprima(c);
    prendi_fuoco->setFocus();
}

void Tsimboli::Button1Click() {
    // Both stay empty when no category button is checked. `tipo` also stays empty when the checked
    // category has no kind checked. `nuovo_simbolo` receives them as they are.
    std::optional<std::string> tipo, ori;
    // Tested in the order flow controls, accessories, pressure controls, compression station.
    for (Categoria k :
         {Categoria::flusso, Categoria::accessori, Categoria::pressione, Categoria::compressione}) {
        CategoriaScelta& c = scelta->di(k);
        if (!c.bottone->isChecked()) continue;
        if (const TipoSimbolo* t = scelta->tipo_scelto(c)) tipo = t->tipo;
        ori = scelta->orientamento_scelto(c);
        break;
    }
    if (nuovo_simbolo(tipo, ori) == 0) return; // every slot in use: the dialog stays open
    hide();
    close();
}

void Tsimboli::cancelClick() {
    close();
}
