// The solenoid, power-pole and lamp pages of the logic dialog, and the set-up of every electric
// page by the mode tag.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "drawing/element_painters.h"
#include "elements/form_controls.h"
#include "elements/logic/electric_apply.h"
#include "elements/logic/electric_choosers.h"
#include "elements/logic/electric_page_tools.h"
#include "elements/logic/electric_pages.h"
#include "elements/logic/logic_form.h"
#include "platform/forms/modal.h"
#include "sheet/edit_state.h"
#include "sheet/globals.h"

namespace {

// Builds a preview box on g: a sunken 73×73 frame at (x, y) holding a 60×60 label inset 6 px on
// each side. Returns the label, which the picture updates draw into; the frame itself is left to
// its parent.
QLabel* anteprima(QWidget* g, const char* pannello, const char* nome, int x, int y) {
    QFrame* p = crea<QFrame>(g, pannello, x, y, 73, 73);
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return crea<QLabel>(p, nome, 6, 6, 60, 60);
}

// Clears the given buttons. Used when the symbol group is hidden, so no choice from an earlier
// showing stays checked behind it.
void deseleziona(std::initializer_list<QRadioButton*> rs) {
    uncheck_all(rs);
}

} // namespace

// The object is parented to the form, so Qt deletes it with the form. The crea_ calls build each
// electric page's controls once into the pages that Tlogica has already created, and they must run
// before imposta or any click handler reads these member pointers.
PagineElettriche::PagineElettriche(Tlogica& form) : QObject(&form), f(form) {
    setObjectName("pagine_elettriche");
    crea_contatti();
    crea_rele();
    crea_solenoidi();
    crea_polo();
    crea_lampada();
}

// The shared way out of every Cancel and of a successful OK. Focus moves to the button behind the
// pages, then the form closes.
void PagineElettriche::chiudi() {
    f.prendi_fuoco->setFocus();
    f.annulla();
}

// Runs on every showing (FormActivate) with the mode tag. Captions shared by several pages are set
// first; then only the branch whose tag matches sets up and shows its page. An empty or unknown
// tag, as for the memory, sequencer and timer pages, sets the captions and nothing else.
void PagineElettriche::imposta(const std::string& modo) {
    // What several pages show alike.
    for (QGroupBox* g : {GroupBox15, GroupBox19})
        didascalia(g, " Type ", " Tipo ");
    // Each lamp button paired with its English and Italian caption, in the order didascalia takes
    // them throughout this file.
    const std::pair<QRadioButton*, std::pair<const char*, const char*>> colori[] = {
        {lamp_white, {"White", "Bianco"}}, {lamp_red, {"Red", "Rosso"}},  {lamp_yellow, {"Yellow", "Giallo"}},
        {lamp_green, {"Green", "Verde"}},  {lamp_blue, {"Blue", "Blu"}}};
    for (const auto& [r, nomi] : colori)
        didascalia(r, nomi.first, nomi.second);
    if (modo == "contatto") imposta_contatto();
    if (modo == "contatto_PLC") imposta_ingresso_plc();
    // One set-up serves both relay kinds: "rele_plc" passes true, "rele" passes false.
    if (modo == "rele_plc" || modo == "rele") imposta_rele(modo == "rele_plc");
    if (modo == "solenoide") imposta_solenoide();
    // Each showing resets the sign to plus and picks the orientation by region, then redraws so
    // the preview matches. The symbol choice (num or let) keeps whatever was checked last, since
    // it is set only in crea_polo.
    if (modo == "polo") {
        f.mostra_pagina(f.gruppo_alimentazione);
        didascalia(&f, " New Power Source ", " Nuova Alimentazione Elettrica ");
        didascalia(annulla_polo, "Cancel", "Annulla");
        didascalia(box_segno, " Pole ", " Polo ");
        didascalia(GroupBox26, " Symbol ", " Simbolo ");
        polo_piu->setChecked(true);
        // The pole is placed with its lead to the right in the European set and downward in any
        // other: the preview shows it so.
        (regione == "Europa" ? polo_oriz : polo_vert)->setChecked(true);
        aggiorna_figura_polo();
    }
    // A new lamp starts unnamed, white and without its label shown. The snap box keeps its last
    // state.
    if (modo == "lampada") {
        f.mostra_pagina(f.gruppo_lampada);
        didascalia(&f, " New Indicator Light ", " Nuova Spia Luminosa ");
        didascalia(box_colore, " Color ", " Colore ");
        didascalia(box_nome_lam, " Name ", " Nome ");
        didascalia(bottone_nome, "Show Label", "Mostra Etichetta");
        didascalia(annulla_lam, "Cancel", "Annulla");
        bottone_nome->setChecked(false);
        nome_lamp->clear();
        lamp_white->setChecked(true);
        aggiorna_figura_lampada();
    }
}

// --- solenoids ---

void PagineElettriche::crea_solenoidi() {
    // Controls are placed at fixed pixel positions inside the page, each as (parent, name, x, y,
    // width, height, caption).
    QGroupBox* g = f.gruppo_solenoidi;
    box_nome_sol = crea<QGroupBox>(g, "box_nome_sol", 8, 8, 185, 53, " Name ");
    nome_solenoide = crea<QComboBox>(box_nome_sol, "nome_solenoide", 8, 20, 169, 21);
    gruppo_segno = crea<QGroupBox>(g, "gruppo_segno", 8, 66, 89, 65);
    piu = crea<QRadioButton>(gruppo_segno, "piu", 8, 18, 70, 20, "+");
    meno = crea<QRadioButton>(gruppo_segno, "meno", 8, 40, 70, 20, "--");
    orien_sol = crea<QGroupBox>(g, "orien_sol", 104, 66, 89, 65);
    sol_vert = crea<QRadioButton>(orien_sol, "sol_vert", 8, 18, 70, 20, "|");
    sol_oriz = crea<QRadioButton>(orien_sol, "sol_oriz", 8, 40, 70, 20, "--");
    gruppo_tutti = crea<QGroupBox>(g, "gruppo_tutti", 200, 8, 169, 97, " Symbol ");
    sole_mono = crea<QRadioButton>(gruppo_tutti, "sole_mono", 8, 18, 150, 20, "Monostable");
    sole_bista = crea<QRadioButton>(gruppo_tutti, "sole_bista", 8, 40, 150, 20, "Bistable");
    // gruppo_bista sits inside gruppo_tutti, so hiding the symbol group hides the right/left pair
    // with it.
    gruppo_bista = crea<QGroupBox>(gruppo_tutti, "gruppo_bista", 24, 60, 137, 33);
    destro = crea<QRadioButton>(gruppo_bista, "destro", 4, 10, 64, 20, "Right");
    sinistro = crea<QRadioButton>(gruppo_bista, "sinistro", 68, 10, 64, 20, "Left");
    _figura_sol = anteprima(g, "Panel_sol", "_figura_sol", 296, 112);
    snap3 = crea<QCheckBox>(g, "snap3", 16, 140, 150, 20, "Subject To Snap");
    annulla_sol = crea<QPushButton>(g, "annulla_sol", 200, 222, 81, 25, "Cancel");
    OK_sol = crea<QPushButton>(g, "OK_sol", 288, 222, 81, 25, "OK");
    // The sign does not enter the preview, so these buttons only give back focus.
    for (QRadioButton* r : {piu, meno})
        on_click(r, [this] { f.prendi_fuoco->setFocus(); });
    for (QRadioButton* r : {sol_vert, sol_oriz})
        on_click(r, [this] {
            aggiorna_figura_solenoide();
            f.prendi_fuoco->setFocus();
        });
    on_click(sole_mono, [this] {
        gruppo_bista->hide();
        aggiorna_figura_solenoide();
    });
    on_click(sole_bista, [this] {
        // Choosing bistable with no side checked clicks Right. Its own handler redraws, so a
        // bistable symbol always has a side before the group appears.
        if (!destro->isChecked() && !sinistro->isChecked()) destro->click();
        gruppo_bista->show();
        aggiorna_figura_solenoide();
    });
    for (QRadioButton* r : {destro, sinistro})
        on_click(r, [this] { aggiorna_figura_solenoide(); });
    on_click(static_cast<QAbstractButton*>(OK_sol), [this] { OK_solClick(); });
    on_click(static_cast<QAbstractButton*>(annulla_sol), [this] { chiudi(); });
}

// Whether the group shows is read with isHidden, which reflects an explicit hide even before the
// dialog is on screen. For example, with the group shown, Bistable and Left checked, mono is false
// and the last argument is true. With the group hidden, both mono and the last argument are false.
void PagineElettriche::aggiorna_figura_solenoide() {
    // What OK places: the orientation checked, the labelling in force and, where the page offers
    // it, the symbol chosen (without that choice the solenoid draws as a bistable one on the right).
    const bool simbolo = !gruppo_tutti->isHidden();
    const bool mono = simbolo && sole_mono->isChecked();
    metti_figura_elettrica(_figura_sol,
                           figura_solenoide(sol_vert->isChecked(), etichettatura_contatti == "iec", mono,
                                            simbolo && !mono && !destro->isChecked()));
}

// Walks valve slots 1 to max_valvole−1, skipping slot 0 and unnamed valves. A side's solenoid
// label is offered only while that side has no address. For example, with left "ELETTRICO" and no
// address, and right "ELETTRICO" with an address, only the first label is offered. A right command
// of "ELE_MOL" offers either side that still lacks an address.
std::vector<std::string> nomi_solenoidi_valvole() {
    std::vector<std::string> nomi;
    for (int i = 1; i < max_valvole; ++i) {
        const size_t s = static_cast<size_t>(i);
        const valvola& v = valvole[s];
        if (v.get_nome().empty()) continue;
        const std::string& primo = etichette_primo_solenoide[s].get_testo();
        const std::string& secondo = etichette_secondo_solenoide[s].get_testo();
        if (v.get_comando_sinistro() == "ELETTRICO" && v.get_indirizzo_sinistro().empty()) nomi.push_back(primo);
        if (v.get_comando_destro() == "ELETTRICO" && v.get_indirizzo_destro().empty()) nomi.push_back(secondo);
        if (v.get_comando_destro() == "ELE_MOL") {
            if (v.get_indirizzo_sinistro().empty()) nomi.push_back(primo);
            if (v.get_indirizzo_destro().empty()) nomi.push_back(secondo);
        }
    }
    return nomi;
}

void PagineElettriche::imposta_solenoide() {
    f.mostra_pagina(f.gruppo_solenoidi);
    didascalia(&f, " New Solenoid ", " Nuovo Solenoide ");
    didascalia(box_nome_sol, " Name ", " Nome ");
    didascalia(annulla_sol, "Cancel", "Annulla");
    didascalia(gruppo_tutti, " Symbol ", " Simbolo ");
    didascalia(sole_mono, "Monostable", "Monostabile");
    didascalia(sole_bista, "Bistable", "Bistabile");
    didascalia(destro, "Right", "Destro");
    didascalia(sinistro, "Left", "Sinistro");
    piu->setChecked(true);
    // A new solenoid stands vertical in the European set, horizontal in any other.
    (regione == "Europa" ? sol_vert : sol_oriz)->setChecked(true);
    // Adding items to an empty combo box makes the first one current. Index −1 and the empty edit
    // text that follow leave the name blank, so the user picks or types one.
    nome_solenoide->setEditText({});
    nome_solenoide->clear();
    for (const std::string& n : nomi_solenoidi_valvole())
        nome_solenoide->addItem(QString::fromStdString(n));
    nome_solenoide->setCurrentIndex(-1);
    nome_solenoide->setEditText({});
    // The symbol (monostable or bistable) belongs to the IEC labelling, which only the European
    // set has: IEC labelling left over from a European document offers no choice in the US set.
    if (regione != "Europa" || etichettatura_contatti == "letterale") {
        gruppo_tutti->hide();
        deseleziona({sole_mono, sole_bista, destro, sinistro});
    } else if (etichettatura_contatti == "iec") {
        gruppo_tutti->show();
    }
    // This runs even when the group was just hidden. Bistable, and Right if no side is checked,
    // end up checked again, but the preview ignores them because simbolo is false.
    if (!sole_bista->isChecked()) sole_bista->click();
    aggiorna_figura_solenoide();
}

// Reads the buttons as they stand; the sign buttons are not read. The page stays open when
// nuovo_solenoide returns 0 or less.
void PagineElettriche::OK_solClick() {
    DatiSolenoide d;
    d.nome = nome_solenoide->currentText().toStdString();
    d.verticale = sol_vert->isChecked();
    d.snap = snap3->isChecked();
    d.simbolo_visibile = !gruppo_tutti->isHidden();
    d.mono = sole_mono->isChecked();
    d.destro = destro->isChecked();
    if (nuovo_solenoide(d) > 0) chiudi();
}

// --- power poles ---

void PagineElettriche::crea_polo() {
    // The horizontal orientation and the numeric symbol are checked once here. imposta later
    // resets the sign and the orientation, but not the symbol.
    QGroupBox* g = f.gruppo_alimentazione;
    box_segno = crea<QGroupBox>(g, "box_segno", 8, 8, 97, 65, " Pole ");
    polo_piu = crea<QRadioButton>(box_segno, "polo_piu", 8, 18, 80, 20, "+");
    polo_meno = crea<QRadioButton>(box_segno, "polo_meno", 8, 40, 80, 20, "--");
    orien_polo = crea<QGroupBox>(g, "orien_polo", 112, 8, 97, 65);
    polo_oriz = crea<QRadioButton>(orien_polo, "polo_oriz", 8, 18, 80, 20, "--");
    polo_vert = crea<QRadioButton>(orien_polo, "polo_vert", 8, 40, 80, 20, "|");
    GroupBox26 = crea<QGroupBox>(g, "GroupBox26", 8, 80, 201, 65, " Symbol ");
    num = crea<QRadioButton>(GroupBox26, "num", 8, 18, 180, 20, "24V / 0V");
    let = crea<QRadioButton>(GroupBox26, "let", 8, 40, 180, 20, "+ / --");
    _figura_polo = anteprima(g, "Panel_polo", "_figura_polo", 296, 8);
    snap_sor = crea<QCheckBox>(g, "snap_sor", 16, 160, 150, 20, "Subject To Snap");
    // New air sources take the box too, as it stands, the page left with OK or not.
    QObject::connect(snap_sor, &QCheckBox::toggled, snap_sor, [](bool marcata) { snap_box_checked = marcata; });
    annulla_polo = crea<QPushButton>(g, "annulla_polo", 200, 222, 81, 25, "Cancel");
    Button18 = crea<QPushButton>(g, "Button18", 288, 222, 81, 25, "OK");
    polo_oriz->setChecked(true);
    num->setChecked(true);
    // Every button of the page redraws the preview, which also gives back focus.
    for (QRadioButton* r : {polo_piu, polo_meno, polo_vert, polo_oriz, num, let})
        on_click(r, [this] { aggiorna_figura_polo(); });
    on_click(static_cast<QAbstractButton*>(Button18), [this] { Button18Click(); });
    on_click(static_cast<QAbstractButton*>(annulla_polo), [this] { chiudi(); });
}

void PagineElettriche::aggiorna_figura_polo() {
    metti_figura_elettrica(_figura_polo, figura_polo(polo_piu->isChecked(), polo_vert->isChecked(), num->isChecked()));
    f.prendi_fuoco->setFocus();
}

// Passes the sign, the symbol and the snap box. The dialog closes whatever nuovo_polo returns.
void PagineElettriche::Button18Click() {
    nuovo_polo(polo_piu->isChecked(), num->isChecked(), snap_sor->isChecked());
    chiudi();
}

// --- lamps ---

void PagineElettriche::crea_lampada() {
    // Builds five rows 23 px apart from parallel arrays indexed by k. The arrays must keep the
    // order of colore_lampada's table. For example, k = 2 gives the Yellow button at y 64 and its
    // swatch at y 65. The pointer arrays let the loop store each new widget into its member field.
    QGroupBox* g = f.gruppo_lampada;
    box_colore = crea<QGroupBox>(g, "box_colore", 8, 8, 153, 137, " Color ");
    const std::pair<QRadioButton**, const char*> radio[] = {{&lamp_white, "lamp_white"},   {&lamp_red, "lamp_red"},
                                                           {&lamp_yellow, "lamp_yellow"}, {&lamp_green, "lamp_green"},
                                                           {&lamp_blue, "lamp_blue"}};
    QLineEdit** campioni[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5};
    const char* nomi_campioni[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
    // Swatch tints only: the green and blue rows show "lime" and "aqua", while colore_lampada
    // reports "green" and "blue".
    const char* tinte[] = {"white", "red", "yellow", "lime", "aqua"};
    const char* testi[] = {"White", "Red", "Yellow", "Green", "Blue"};
    for (int k = 0; k < 5; ++k) {
        *radio[k].first = crea<QRadioButton>(box_colore, radio[k].second, 8, 18 + 23 * k, 100, 20, testi[k]);
        *campioni[k] = campione(box_colore, nomi_campioni[k], 120, 19 + 23 * k, tinte[k]);
        on_click(*radio[k].first, [this] {
            aggiorna_figura_lampada();
            f.prendi_fuoco->setFocus();
        });
    }
    box_nome_lam = crea<QGroupBox>(g, "box_nome_lam", 168, 8, 121, 53, " Name ");
    nome_lamp = crea<QLineEdit>(box_nome_lam, "nome_lamp", 8, 20, 105, 21);
    bottone_nome = crea<QCheckBox>(g, "bottone_nome", 168, 68, 121, 20, "Show Label");
    snap4 = crea<QCheckBox>(g, "snap4", 168, 92, 121, 20, "Subject To Snap");
    fig_lamp = anteprima(g, "Panel_lamp", "fig_lamp", 296, 8);
    annulla_lam = crea<QPushButton>(g, "annulla_lam", 200, 222, 81, 25, "Cancel");
    Button16 = crea<QPushButton>(g, "Button16", 288, 222, 81, 25, "OK");
    on_click(bottone_nome, [this] { f.prendi_fuoco->setFocus(); });
    on_click(static_cast<QAbstractButton*>(Button16), [this] { Button16Click(); });
    on_click(static_cast<QAbstractButton*>(annulla_lam), [this] { chiudi(); });
}

// Returns the first checked button in table order, or an empty string when none is checked.
std::string PagineElettriche::colore_lampada() const {
    const std::pair<QRadioButton*, const char*> colori[] = {
        {lamp_white, "white"}, {lamp_red, "red"}, {lamp_yellow, "yellow"}, {lamp_green, "green"}, {lamp_blue, "blue"}};
    for (const auto& [r, colore] : colori)
        if (r->isChecked()) return colore;
    return {};
}

// The picture name depends on the region. It is also stored in the label's "figura" property so
// other code can tell which picture is shown.
void PagineElettriche::aggiorna_figura_lampada() {
    const std::string nome = regione == "Europa" ? "lampada_ITA" : "lampada_USA";
    fig_lamp->setPixmap(
        QPixmap::fromImage(figura_lampada(nome, colore_lampada(), fig_lamp->width(), fig_lamp->height())));
    fig_lamp->setProperty("figura", QString::fromStdString(nome));
}

// The page stays open when nuova_lampada_circuito returns 0 or less.
void PagineElettriche::Button16Click() {
    DatiLampada d;
    d.nome = nome_lamp->text().toStdString();
    d.colore = colore_lampada();
    d.mostra_nome = bottone_nome->isChecked();
    d.snap = snap4->isChecked();
    if (nuova_lampada_circuito(d) > 0) chiudi();
}

// --- openers ---

namespace {

// A null command leaves comando_corrente and modo_logica as the last opener set them, so the
// dialog shows that opener's page again. The dialog opens only when logica tests true.
void apri_pagina_elettrica(const char* comando, const char* modo) {
    if (modo_snap_comandi == 1) modo_snap = 1;
    if (comando) {
        comando_corrente = comando;
        modo_logica = modo;
    }
    if (logica) show_modal(logica);
}

} // namespace

// The contact family is matched as "PLC" in capitals. For example, "PLC" gives command
// "nuovo_contatto_PLC" and mode "contatto_PLC"; any family other than "ele" or "PLC" gives a null
// command, so neither global changes.
void pannello_nuovo_contatto(const std::string& famiglia) {
    const bool ele = famiglia == "ele", plc = famiglia == "PLC";
    apri_pagina_elettrica(ele ? "nuovo_contatto" : plc ? "nuovo_contatto_PLC" : nullptr, plc ? "contatto_PLC" : "contatto");
}

// The relay family is matched as lowercase "plc", unlike the contact opener.
void pannello_nuovo_rele(const std::string& famiglia) {
    const bool ele = famiglia == "ele", plc = famiglia == "plc";
    apri_pagina_elettrica(ele ? "nuovo_rele" : plc ? "nuovo_rele_plc" : nullptr, plc ? "rele_plc" : "rele");
}

void pannello_nuova_lampada() {
    apri_pagina_elettrica("nuova_lampada", "lampada");
}

void pannello_nuovo_solenoide() {
    apri_pagina_elettrica("nuovo_solenoide", "solenoide");
}

void pannello_nuovo_polo() {
    apri_pagina_elettrica("nuovo_polo", "polo");
}
