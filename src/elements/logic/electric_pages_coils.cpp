// The coil page of the logic dialog: relay coils (plain, set, reset, timed) and PLC output coils.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <utility>

#include "editor/plc_search_opener.h"
#include "elements/form_controls.h"
#include "elements/logic/electric_apply.h"
#include "elements/logic/electric_choosers.h"
#include "elements/logic/electric_page_tools.h"
#include "elements/logic/electric_pages.h"
#include "elements/logic/logic_form.h"
#include "elements/logic/name_boxes.h"
#include "sheet/globals.h"

namespace {

// The kind radios of a relay circuit with their picture tags and command kinds.
struct TipoRele {
    // A pointer to the member field that holds the radio, not to a button. One static table then
    // serves the object, read as this->*t.radio once crea_rele has created the buttons.
    QRadioButton* PagineElettriche::*radio;
    const char* figura; // the chooser's tag
    // The command kind that Button12Click puts in DatiRele::comando for nuova_bobina. Plain coil
    // is "mono", and the three timed kinds are "timer_…".
    const char* comando;
    const char* tempo; // the picture of a timed kind's timing, nullptr for the others
};
// Button12Click and aggiorna_figura_rele both stop at the first checked radio in this order, so
// the order decides which entry wins if more than one is checked.
constexpr TipoRele tipi_rele[] = {
    {&PagineElettriche::rele_norm, "rele_norm", "mono", nullptr},
    {&PagineElettriche::set, "set", "set", nullptr},
    {&PagineElettriche::reset, "reset", "reset", nullptr},
    {&PagineElettriche::rele_off, "rele_off", "timer_off", "fig_rit_dis"},
    {&PagineElettriche::rele_on, "rele_on", "timer_on", "fig_rit_ins"},
    {&PagineElettriche::rele_impulso, "rele_impulso", "timer_impulso", "fig_impulso"},
};

} // namespace

// Both forms are built on f.gruppo_rele. The relay kinds (GroupBox19) and the PLC output kinds
// (box_tipi_rele) start at the same spot, 8,8. tipo_rele, blocco_tempi and etichette_rele all
// start at 240,8. imposta_rele decides which of the overlapping boxes show.
void PagineElettriche::crea_rele() {
    QGroupBox* g = f.gruppo_rele;
    GroupBox19 = crea<QGroupBox>(g, "GroupBox19", 8, 8, 225, 161, " Type ");
    rele_norm = crea<QRadioButton>(GroupBox19, "rele_norm", 8, 18, 210, 20, "Coil");
    rele_off = crea<QRadioButton>(GroupBox19, "rele_off", 8, 41, 210, 20, "Coil with Off Delay");
    rele_on = crea<QRadioButton>(GroupBox19, "rele_on", 8, 64, 210, 20, "Coil with On Delay");
    rele_impulso = crea<QRadioButton>(GroupBox19, "rele_impulso", 8, 87, 210, 20, "Flashing Coil");
    set = crea<QRadioButton>(GroupBox19, "set", 8, 110, 210, 20, "Coil Latch (Set)");
    reset = crea<QRadioButton>(GroupBox19, "reset", 8, 133, 210, 20, "Coil UnLatch (Reset)");
    box_tipi_rele = crea<QGroupBox>(g, "box_tipi_rele", 8, 8, 225, 89, " Type ");
    but_rele = crea<QRadioButton>(box_tipi_rele, "but_rele", 8, 18, 200, 20, "Output");
    but_set = crea<QRadioButton>(box_tipi_rele, "but_set", 8, 41, 200, 20, "Latch");
    but_reset = crea<QRadioButton>(box_tipi_rele, "but_reset", 8, 64, 200, 20, "UnLatch");
    tipo_rele = crea<QGroupBox>(g, "tipo_rele", 240, 8, 129, 46);
    rele_monosta = crea<QRadioButton>(tipo_rele, "rele_monosta", 8, 18, 55, 20, "Mono");
    // "Bist." (bistable) reads alike in both languages.
    rele_bista = crea<QRadioButton>(tipo_rele, "rele_bista", 66, 18, 55, 20, "Bist.");
    orien_rele = crea<QGroupBox>(g, "orien_rele", 240, 58, 129, 46);
    rele_vert = crea<QRadioButton>(orien_rele, "rele_vert", 8, 18, 55, 20, "|");
    _destra = crea<QRadioButton>(orien_rele, "_destra", 66, 18, 55, 20, "--");
    QFrame* panel = crea<QFrame>(g, "Panel_rele", 296, 108, 73, 73);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    _figura_rele = crea<QLabel>(panel, "_figura_rele", 6, 6, 60, 60);
    // A timed coil has no type and no orientation to choose: its time takes their place.
    blocco_tempi = crea<QGroupBox>(g, "blocco_tempi", 240, 8, 129, 96, " Time Interval ");
    tempo_rele = crea<QLineEdit>(blocco_tempi, "tempo_rele", 8, 22, 64, 21);
    // Beside the time, how the contacts follow the coil.
    fig_tempo = crea<QLabel>(blocco_tempi, "fig_tempo", 78, 14, 43, 47);
    fig_tempo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label_tempo = crea<QLabel>(blocco_tempi, "Label_tempo", 8, 68, 113, 17, "(Max 9999 sec)");
    etichette_rele = crea<QGroupBox>(g, "etichette_rele", 240, 8, 129, 64, " Label ");
    but_ind_rele = crea<QRadioButton>(etichette_rele, "but_ind_rele", 8, 18, 110, 20, "Address");
    but_nom_rele = crea<QRadioButton>(etichette_rele, "but_nom_rele", 8, 40, 110, 20, "Name");
    rele_nome_ind = crea<QGroupBox>(g, "rele_nome_ind", 8, 104, 225, 100, " Digit Name or Address ");
    // Lowered so the controls placed over its area stay on top and clickable: f.nome_rele at
    // 79,144 and indirizzo_rele at 79,178 both fall inside its 104–204 band.
    rele_nome_ind->lower();
    istru_ing = crea<QLabel>(g, "istru_ing", 8, 8, 225, 0);
    istru_ita = crea<QLabel>(g, "istru_ita", 8, 8, 225, 0);
    box_nome_rele = crea<QLabel>(rele_nome_ind, "box_nome_rele", 8, 43, 60, 17, "Name");
    box_nome_rele_2 = crea<QLabel>(g, "box_nome_rele_2", 33, 174, 44, 17, "Name");
    box_indir_rele = crea<QLabel>(rele_nome_ind, "box_indir_rele", 8, 76, 60, 17, "Address");
    indirizzo_rele = crea<QLineEdit>(g, "indirizzo_rele", 79, 178, 105, 21);
    mostra_ind = crea<QToolButton>(g, "mostra_ind", 188, 178, 40, 21, "Test");
    // The Test button takes no page state; it only opens the PLC check.
    on_click(static_cast<QAbstractButton*>(mostra_ind), [] { apri_controllo_plc(); });
    snap2 = crea<QCheckBox>(g, "snap2", 16, 222, 150, 20, "Subject To Snap");
    cancel_rele = crea<QPushButton>(g, "cancel_rele", 200, 222, 81, 25, "Cancel");
    Button12 = crea<QPushButton>(g, "Button12", 288, 222, 81, 25, "OK");

    // Whether a kind is timed is worked out once, when the button is connected, and captured by
    // value. Clicking on-delay, off-delay or flashing hides the type and orientation boxes;
    // clicking any of the other three shows them again.
    for (const TipoRele& t : tipi_rele) {
        QRadioButton* r = this->*t.radio;
        const bool temporizzato = r == rele_on || r == rele_off || r == rele_impulso;
        on_click(r, [this, temporizzato] {
            aggiorna_figura_rele();
            tipo_rele->setVisible(!temporizzato);
            orien_rele->setVisible(!temporizzato);
        });
    }
    // Changing the stability or the orientation only redraws the preview; the name list and timer
    // box are refreshed too, inside aggiorna_figura_rele.
    for (QRadioButton* r : {rele_monosta, rele_bista, rele_vert, _destra})
        on_click(r, [this] { aggiorna_figura_rele(); });
    for (QRadioButton* r : {but_rele, but_set, but_reset})
        on_click(r, [this] { mostra_figura_uscita_plc(); });
    on_click(static_cast<QAbstractButton*>(Button12), [this] { Button12Click(); });
    on_click(static_cast<QAbstractButton*>(cancel_rele), [this] { chiudi(); });
}

// The preview is rebuilt from the radios alone. First the orientation is forced by regione. Then
// the first checked kind refills the relay name list, shows or hides the timer box and draws the
// coil. If no kind is checked, only the orientation changes.
void PagineElettriche::aggiorna_figura_rele() {
    // The symbol set decides a coil's orientation: the other one is shown but cannot be chosen.
    const bool europa = regione == "Europa";
    rele_vert->setEnabled(europa);
    _destra->setEnabled(!europa);
    (europa ? rele_vert : _destra)->setChecked(true);
    for (const TipoRele& t : tipi_rele) {
        if (!(this->*t.radio)->isChecked()) continue;
        riempi_elenco_rele();
        // Example: rele_on checked gives t.tempo "fig_rit_ins", so blocco_tempi shows that timing
        // picture. rele_norm has nullptr, so the box is hidden, and Button12Click then reads the
        // coil as untimed.
        blocco_tempi->setVisible(t.tempo != nullptr);
        if (t.tempo) mostra_figura(fig_tempo, t.tempo);
        // The vertical flag is read after being forced above. An empty name from figura_rele
        // leaves the previous preview in place.
        metti_figura_elettrica(_figura_rele, figura_rele(t.figura, rele_vert->isChecked(), rele_monosta->isChecked()));
        break;
    }
    f.prendi_fuoco->setFocus();
}

// The PLC output preview, from the first checked of Output, Latch and UnLatch. If none is checked,
// the picture stays as it was.
void PagineElettriche::mostra_figura_uscita_plc() {
    const std::pair<QRadioButton*, const char*> tipi[] = {{but_rele, "uscita"}, {but_set, "set"}, {but_reset, "reset"}};
    for (const auto& [r, tipo] : tipi)
        if (r->isChecked()) {
            metti_figura_elettrica(_figura_rele, figura_uscita_plc(tipo));
            break;
        }
    f.prendi_fuoco->setFocus();
}

// Sets up one showing of the page. plc selects the PLC output form, and false selects the relay
// form. Visibility and captions come first, then the defaults, and last the name list and preview
// that depend on those defaults.
void PagineElettriche::imposta_rele(bool plc) {
    f.setFixedSize(400, f.height());
    mostra({box_tipi_rele, etichette_rele, istru_ita, istru_ing, mostra_ind, indirizzo_rele, rele_nome_ind,
            box_indir_rele, box_nome_rele},
           plc);
    mostra({box_nome_rele_2, GroupBox19, tipo_rele, orien_rele}, !plc);
    if (plc) {
        indirizzo_rele->clear();
        but_ind_rele->setChecked(true);
        // In the PLC form the name combo sits inside rele_nome_ind, level with box_nome_rele. That
        // label is at 8,43 inside a box at 8,104, so at y 147 on the page.
        f.nome_rele->move(79, 144);
        didascalia(&f, " New PLC Output", " Nuovo Output PLC");
        didascalia(rele_nome_ind, " Digit Name or Address ", " Digita Nome o Indirizzo ");
        didascalia(box_indir_rele, "Address", "Indirizzo");
        didascalia(box_tipi_rele, " Type ", " Tipo ");
        didascalia(etichette_rele, " Label ", " Etichetta ");
        didascalia(but_ind_rele, "Address", "Indirizzo");
        didascalia(but_nom_rele, "Name", "Nome");
        didascalia(but_rele, "Output", "Output");
        didascalia(but_set, "Latch", "Set");
        didascalia(but_reset, "UnLatch", "Reset");
        mostra_ind->setText("Test");
    } else {
        box_nome_rele_2->move(33, 174);
        f.nome_rele->move(79, 171);
        didascalia(&f, " New Coil ", " Nuovo Relè ");
        didascalia(box_nome_rele_2, "Name", "Nome");
    }
    // Shown only after the form's widgets are switched, so the page never appears with the other
    // form's boxes.
    f.mostra_pagina(f.gruppo_rele);
    didascalia(box_nome_rele, "Name", "Nome");
    didascalia(blocco_tempi, " Time Interval ", " Intervallo  ");
    didascalia(cancel_rele, "Cancel", "Annulla");
    didascalia(rele_norm, "Coil", "Relè");
    didascalia(rele_off, "Coil with Off Delay", "Relè ritardato alla Disattivazione");
    didascalia(rele_on, "Coil with On Delay", "Relè ritardato all'Azionamento");
    didascalia(rele_impulso, "Flashing Coil", "Relè ad Impulso");
    didascalia(set, "Coil Latch (Set)", "Set");
    didascalia(reset, "Coil UnLatch (Reset)", "Reset");
    // Every showing starts from a plain, monostable, vertical coil with empty name and time and
    // the timer box hidden.
    rele_norm->setChecked(true);
    rele_monosta->setChecked(true);
    rele_vert->setChecked(true);
    f.nome_rele->setEditText({});
    tempo_rele->clear();
    blocco_tempi->hide();
    if (plc) {
        riempi_elenco_nomi("new_rele", "PLC");
        mostra({tipo_rele, orien_rele}, false); // checking the plain coil above showed them
        but_rele->setChecked(true);
        mostra_figura_uscita_plc();
    } else {
        mostra({tipo_rele, orien_rele}, true);
        riempi_elenco_rele();
        aggiorna_figura_rele();
    }
}

// Collects the page into DatiRele for nuova_bobina. The PLC form is recognised by mostra_ind being
// shown, which only imposta_rele(true) does. A timed coil is recognised by blocco_tempi being
// shown, which aggiorna_figura_rele ties to the timed kinds.
void PagineElettriche::Button12Click() {
    DatiRele d;
    d.plc = !mostra_ind->isHidden();
    d.nome = f.nome_rele->currentText().toStdString();
    d.indirizzo = indirizzo_rele->text().toStdString();
    d.tempo = tempo_rele->text().toStdString();
    d.temporizzato = !blocco_tempi->isHidden();
    d.verticale = rele_vert->isChecked();
    d.snap = snap2->isChecked();
    d.etichetta_indirizzo = but_ind_rele->isChecked();
    if (d.plc) {
        // A PLC "Output" sends the same command, "mono", as a plain relay coil.
        const std::pair<QRadioButton*, const char*> tipi[] = {{but_rele, "mono"}, {but_set, "set"}, {but_reset, "reset"}};
        for (const auto& [r, comando] : tipi)
            if (d.comando.empty() && r->isChecked()) d.comando = comando;
    } else {
        for (const TipoRele& t : tipi_rele)
            if (d.comando.empty() && (this->*t.radio)->isChecked()) d.comando = t.comando;
    }
    const int esito = nuova_bobina(d);
    // In the PLC form the name and address boxes are refilled from whatever d holds after the
    // call.
    if (d.plc) {
        f.nome_rele->setEditText(QString::fromStdString(d.nome));
        indirizzo_rele->setText(QString::fromStdString(d.indirizzo));
    }
    // Any nonzero result closes the page. Zero keeps it open with its inputs.
    if (esito != 0) chiudi();
}
