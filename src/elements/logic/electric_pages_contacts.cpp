// The contact page of the logic dialog: electric contacts, push-buttons, delayed contacts, limit
// switches and sensors, and PLC inputs.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <utility>
#include <vector>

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

std::string testo(const QLineEdit* e) {
    return e->text().toStdString();
}

// The first checked kind radio, by its object name ("" none), in the order the OK reads them.
std::string tipo_contatto(const PagineElettriche& p) {
    // Returns the object name itself, such as "_pulsante". That is the form figura_contatto, the
    // name-list table in aggiorna_figura_contatto and DatiContatto::tipo expect.
    for (QRadioButton* r : {p._contatto, p._pulsante, p._finecorsa, p._sensore, p._ritardo_ap, p._ritardo_ch})
        if (r->isChecked()) return r->objectName().toStdString();
    return "";
}

// The preview tag of the first checked of the kinds given.
std::string tag_anteprima(const PagineElettriche& p, std::initializer_list<QRadioButton*> ordine) {
    // Maps a kind to its preview tag; the push-button maps to "vuoto". The order given decides
    // which radio wins when several are checked.
    for (QRadioButton* r : ordine) {
        if (!r->isChecked()) continue;
        if (r == p._contatto) return "contatto";
        if (r == p._pulsante) return "vuoto";
        if (r == p._finecorsa) return "finecorsa";
        if (r == p._sensore) return "sensore";
        if (r == p._ritardo_ap) return "ritardo_ap";
        if (r == p._ritardo_ch) return "ritardo_ch";
    }
    return "";
}

// The captions both forms of the page share.
void didascalie_comuni(PagineElettriche& p) {
    didascalia(p.mono, "Monostable", "Monostabile");
    didascalia(p.bista, "Bistable", "Bistabile");
    didascalia(p.gruppo_tipo, " Type ", " Tipo ");
    didascalia(p.box_nome_contatto, "Name", "Nome");
    didascalia(p.box_nome_contatto_2, "Name", "Nome");
    didascalia(p.cancel_contatto, "Cancel", "Annulla");
    didascalia(p._contatto, "Contact", "Contatto");
    didascalia(p._pulsante, "Button", "Pulsante");
    didascalia(p._finecorsa, "Limit Switch", "Finecorsa");
    didascalia(p._sensore, "Sensor", "Sensore");
    didascalia(p._ritardo_ch, "Contact with On Delay", "Contatto ritardato alla Eccitazione");
    didascalia(p._ritardo_ap, "Contact with Off Delay", "Contatto ritardato alla Diseccitazione");
    didascalia(p.N_O, "N.O.", "N.A.");
    didascalia(p.gruppo_stabile, " Actings ", " Azionamento ");
}

} // namespace

// Builds the electric contact form and the PLC input form on the one group box f.gruppo_contatti.
// imposta_contatto and imposta_ingresso_plc then show one set. The IEC column, from x 380 to 581,
// is only in view when the dialog is widened to 615.
void PagineElettriche::crea_contatti() {
    QGroupBox* g = f.gruppo_contatti;
    GroupBox15 = crea<QGroupBox>(g, "GroupBox15", 8, 8, 204, 161, " Type ");
    _contatto = crea<QRadioButton>(GroupBox15, "_contatto", 4, 18, 199, 20, "Contact");
    _pulsante = crea<QRadioButton>(GroupBox15, "_pulsante", 4, 41, 199, 20, "Button");
    _ritardo_ap = crea<QRadioButton>(GroupBox15, "_ritardo_ap", 4, 64, 199, 20, "Contact with Off Delay");
    _ritardo_ch = crea<QRadioButton>(GroupBox15, "_ritardo_ch", 4, 87, 199, 20, "Contact with On Delay");
    _finecorsa = crea<QRadioButton>(GroupBox15, "_finecorsa", 4, 110, 199, 20, "Limit Switch");
    _sensore = crea<QRadioButton>(GroupBox15, "_sensore", 4, 133, 199, 20, "Sensor");
    gruppo_tipo = crea<QGroupBox>(g, "gruppo_tipo", 216, 8, 73, 65, " Type ");
    N_O = crea<QRadioButton>(gruppo_tipo, "N_O", 8, 18, 60, 20, "N.O.");
    N_C = crea<QRadioButton>(gruppo_tipo, "N_C", 8, 40, 60, 20, "N.C.");
    GroupBox17 = crea<QGroupBox>(g, "GroupBox17", 216, 78, 73, 65);
    sotto = crea<QRadioButton>(GroupBox17, "sotto", 8, 18, 60, 20, "|");
    destra = crea<QRadioButton>(GroupBox17, "destra", 8, 40, 60, 20, "--");
    gruppo_stabile = crea<QGroupBox>(g, "gruppo_stabile", 212, 146, 164, 64, " Actings ");
    mono = crea<QRadioButton>(gruppo_stabile, "mono", 8, 18, 150, 20, "Monostable");
    bista = crea<QRadioButton>(gruppo_stabile, "bista", 8, 40, 150, 20, "Bistable");
    box_nome_contatto_2 = crea<QLabel>(g, "box_nome_contatto_2", 33, 177, 44, 17, "Name");
    Snap1 = crea<QCheckBox>(g, "Snap1", 16, 200, 150, 20, "Subject To Snap");
    QFrame* Panel11 = crea<QFrame>(g, "Panel11", 296, 8, 73, 73);
    Panel11->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    _figura_contatto = crea<QLabel>(Panel11, "_figura_contatto", 6, 6, 60, 60);
    iec_pul = crea<QCheckBox>(g, "iec_pul", 380, 8, 60, 20, "IEC");
    gruppo_morsetti = crea<QGroupBox>(g, "gruppo_morsetti", 380, 30, 201, 73, " Terminal Numbering ");
    Label25 = crea<QLabel>(gruppo_morsetti, "Label25", 8, 20, 80, 17, "Positive");
    mo_1 = crea<QLineEdit>(gruppo_morsetti, "mo_1", 100, 18, 89, 21);
    Label26 = crea<QLabel>(gruppo_morsetti, "Label26", 8, 46, 80, 17, "Negative");
    mo_2 = crea<QLineEdit>(gruppo_morsetti, "mo_2", 100, 44, 89, 21);
    gruppo_colore = crea<QGroupBox>(g, "gruppo_colore", 380, 108, 201, 137, " Color ");
    // The five colours are listed in step across four parallel arrays, and index k ties them
    // together. The codes must match those that Button11Click maps back from the radios.
    const std::pair<QRadioButton**, const char*> colori[] = {
        {&p_bianco, "p_bianco"}, {&p_rosso, "p_rosso"}, {&p_giallo, "p_giallo"}, {&p_blu, "p_blu"}, {&p_verde, "p_verde"}};
    const char* nomi_campioni[] = {"Edit9", "Edit10", "Edit11", "Edit12", "Edit13"};
    // CSS colour names for the swatches, so blue is painted "aqua" and green "lime".
    const char* tinte[] = {"white", "red", "yellow", "aqua", "lime"};
    const char* etichette[] = {"WH", "RD", "YE", "BU", "GN"};
    // Rows are 23 px apart, with the swatch 1 px below its radio. For k = 2 (yellow), the radio
    // sits at y 64 and the swatch at y 65.
    for (int k = 0; k < 5; ++k) {
        *colori[k].first = crea<QRadioButton>(gruppo_colore, colori[k].second, 8, 18 + 23 * k, 60, 20, etichette[k]);
        campione(gruppo_colore, nomi_campioni[k], 80, 19 + 23 * k, tinte[k]);
    }
    // Shown only for an IEC plain contact. Clicking it toggles gruppo_rif, the page and coordinate
    // of the related coil.
    rele_pul = crea<QCheckBox>(g, "rele_pul", 432, 110, 150, 20, "Related Coil");
    gruppo_rif = crea<QGroupBox>(g, "gruppo_rif", 418, 132, 163, 73);
    Label27 = crea<QLabel>(gruppo_rif, "Label27", 8, 20, 80, 17, "Page Number");
    nu_fo = crea<QLineEdit>(gruppo_rif, "nu_fo", 96, 18, 57, 21);
    Label28 = crea<QLabel>(gruppo_rif, "Label28", 8, 46, 80, 17, "Coordinate");
    co_re = crea<QLineEdit>(gruppo_rif, "co_re", 96, 44, 57, 21);
    // PLC input form.
    Box_nome_ind = crea<QGroupBox>(g, "Box_nome_ind", 8, 112, 201, 86, " Digit Name or Address ");
    box_nome_contatto = crea<QLabel>(Box_nome_ind, "box_nome_contatto", 8, 34, 60, 17, "Name");
    box_plc = crea<QLabel>(g, "box_plc", 16, 175, 60, 17, "Address");
    indirizzo_contatto = crea<QLineEdit>(g, "indirizzo_contatto", 79, 172, 80, 21);
    show_input_address = crea<QToolButton>(g, "show_input_address", 163, 172, 42, 21, "Test");
    on_click(static_cast<QAbstractButton*>(show_input_address), [] { apri_controllo_plc(); });
    etichette_contatto = crea<QGroupBox>(g, "etichette_contatto", 216, 148, 153, 46, " Label ");
    et_nome = crea<QRadioButton>(etichette_contatto, "et_nome", 8, 18, 70, 20, " Name ");
    et_indirizzo = crea<QRadioButton>(etichette_contatto, "et_indirizzo", 78, 18, 70, 20, " Address ");
    istruzioni_inglese = crea<QLabel>(g, "istruzioni_inglese", 8, 8, 201, 100,
                                      "Type the name or the address: the other is looked up when you press OK.");
    istruzioni_italiano = crea<QLabel>(g, "istruzioni_italiano", 8, 8, 201, 100,
                                       "Digita il nome o l'indirizzo: l'altro viene cercato alla pressione di OK.");
    for (QLabel* l : {istruzioni_inglese, istruzioni_italiano})
        l->setWordWrap(true);
    // Lowered so the address box, the Test button and the name combo over its area stay clickable
    // in the PLC form.
    Box_nome_ind->lower();
    cancel_contatto = crea<QPushButton>(g, "cancel_contatto", 200, 222, 81, 25, "Cancel");
    Button11 = crea<QPushButton>(g, "Button11", 288, 222, 81, 25, "OK");

    // The first four kinds also recompute the IEC groups, since the colour and related-coil boxes
    // depend on the kind.
    on_click(_contatto, [this] {
        aggiorna_figura_contatto("contatto");
        aggiorna_gruppi_iec_contatto();
    });
    on_click(_pulsante, [this] {
        aggiorna_figura_contatto("vuoto");
        aggiorna_gruppi_iec_contatto();
    });
    on_click(_finecorsa, [this] {
        aggiorna_figura_contatto("finecorsa");
        aggiorna_gruppi_iec_contatto();
    });
    on_click(_sensore, [this] {
        aggiorna_figura_contatto("sensore");
        aggiorna_gruppi_iec_contatto();
    });
    on_click(_ritardo_ap, [this] { aggiorna_figura_contatto("ritardo_ap"); });
    on_click(_ritardo_ch, [this] { aggiorna_figura_contatto("ritardo_ch"); });
    // In the electric form (box_plc hidden) the preview is redrawn by kind.
    // aggiorna_figura_contatto_plc returns at once unless box_plc shows, so each form draws its
    // own preview only.
    for (QRadioButton* r : {N_O, N_C})
        on_click(r, [this] {
            if (box_plc->isHidden()) {
                const std::string t =
                    tag_anteprima(*this, {_contatto, _pulsante, _finecorsa, _ritardo_ch, _ritardo_ap, _sensore});
                if (!t.empty()) aggiorna_figura_contatto(t);
            }
            aggiorna_figura_contatto_plc();
        });
    // The sensor picture follows the orientation too, so the preview always shows what is made.
    for (QRadioButton* r : {sotto, destra})
        on_click(r, [this] {
            const std::string t =
                tag_anteprima(*this, {_contatto, _pulsante, _finecorsa, _ritardo_ch, _ritardo_ap, _sensore});
            if (!t.empty()) aggiorna_figura_contatto(t);
        });
    // Stability only applies to the push-button, whose tag is "vuoto".
    for (QRadioButton* r : {mono, bista})
        on_click(r, [this] { aggiorna_figura_contatto("vuoto"); });
    on_click(iec_pul, [this] { aggiorna_gruppi_iec_contatto(); });
    // Visibility follows the box's checked state after the click.
    on_click(rele_pul, [this] { gruppo_rif->setVisible(rele_pul->isChecked()); });
    on_click(static_cast<QAbstractButton*>(Button11), [this] { Button11Click(); });
    on_click(static_cast<QAbstractButton*>(cancel_contatto), [this] { chiudi(); });
}

// Works from the radios: tipo_contatto gives the checked kind. It clears the typed name, fills the
// name list for that kind and shows the actings box only for a push-button. It then draws the
// preview with sotto as the vertical flag. With no kind checked, only the name and focus change.
void PagineElettriche::aggiorna_figura_contatto(const std::string&) {
    QComboBox* nome = f.nome_contatto;
    nome->setEditText({});
    const std::string tipo = tipo_contatto(*this);
    const bool pulsante = tipo == "_pulsante";
    if (!tipo.empty()) {
        // A push-button has no entry, so its name combo is cleared and left without a list. The
        // delayed contacts fill the "rit_ape" and "rit_chiu" lists.
        static const std::pair<const char*, const char*> elenchi[] = {
            {"_finecorsa", "finecorsa"}, {"_sensore", "sensore"},   {"_contatto", "contatto"},
            {"_ritardo_ap", "rit_ape"},  {"_ritardo_ch", "rit_chiu"}};
        if (pulsante) nome->clear();
        for (const auto& [radio, elenco] : elenchi)
            if (tipo == radio) riempi_elenco_nomi("new", elenco);
        gruppo_stabile->setVisible(pulsante);
        metti_figura_elettrica(_figura_contatto, figura_contatto(tipo, N_O->isChecked(), N_C->isChecked(),
                                                                 sotto->isChecked(), mono->isChecked(),
                                                                 bista->isChecked()));
    }
    // The name list of a limit switch or sensor offers only names of cylinders that exist.
    if (tipo == "_finecorsa" || tipo == "_sensore") {
        // Scans cylinders 1 to max_cilindri − 1, skipping index 0, and stops at the first with a
        // name. If none is named, the combo stays empty, replacing the list filled just above.
        bool cilindri_con_nome = false;
        for (int i = 1; i < max_cilindri && !cilindri_con_nome; ++i)
            cilindri_con_nome = !cilindri[static_cast<size_t>(i)].get_nome().empty();
        nome->clear();
        if (cilindri_con_nome) riempi_elenco_nomi("new", tipo == "_finecorsa" ? "finecorsa" : "sensore");
        nome->setEditText({});
    }
    f.prendi_fuoco->setFocus();
}

// PLC input preview: N.O. shows "contatto_NA_USA", and anything else "contatto_NC_PLC". It does
// nothing while box_plc is hidden, which is the electric form.
void PagineElettriche::aggiorna_figura_contatto_plc() {
    if (box_plc->isHidden()) return;
    metti_figura_elettrica(_figura_contatto, N_O->isChecked() ? "contatto_NA_USA" : "contatto_NC_PLC");
    f.prendi_fuoco->setFocus();
}

// IEC shows the terminal numbering. Under IEC, a push-button also shows colours, and a plain
// contact shows the related-coil check. Example: IEC with _contatto gives colore false and rif
// true, so rele_pul shows unchecked. gruppo_rif is hidden on every call and only rele_pul brings
// it back, which keeps the two in step.
void PagineElettriche::aggiorna_gruppi_iec_contatto() {
    const bool iec = iec_pul->isChecked();
    gruppo_morsetti->setVisible(iec);
    const bool colore = iec && _pulsante->isChecked();
    const bool rif = iec && !colore && _contatto->isChecked();
    gruppo_colore->setVisible(colore);
    gruppo_rif->hide();
    if (rif) {
        // Only x is reset; y keeps the position set in crea_contatti.
        gruppo_rif->move(418, gruppo_rif->y());
        rele_pul->move(432, rele_pul->y());
    }
    rele_pul->setVisible(rif);
    rele_pul->setChecked(false);
}

// Used by both forms. The orientation passed is the only one the user can pick.
void PagineElettriche::orientamento_dal_simbolo(bool verticale) {
    sotto->setEnabled(verticale);
    destra->setEnabled(!verticale);
    (verticale ? sotto : destra)->setChecked(true);
}

// Every showing starts without IEC: its groups are hidden, the terminal, page and coordinate
// fields are emptied, and no colour is checked. The dialog is widened to 615, with the page at
// 593, so the IEC column fits.
void PagineElettriche::imposta_contatto() {
    mostra({gruppo_morsetti, gruppo_colore, gruppo_rif, rele_pul}, false);
    iec_pul->setChecked(false);
    for (QLineEdit* e : {mo_1, mo_2, nu_fo, co_re})
        e->clear();
    uncheck_all({p_bianco, p_giallo, p_verde, p_rosso, p_blu});
    f.setFixedSize(615, f.height());
    f.gruppo_contatti->resize(593, f.gruppo_contatti->height());
    f.mostra_pagina(f.gruppo_contatti);
    box_nome_contatto_2->show();
    f.nome_contatto->move(79, 174);
    // Resets the kind box to the top, keeping its x.
    GroupBox15->move(GroupBox15->x(), 8);
    mostra({Box_nome_ind, show_input_address, istruzioni_inglese, istruzioni_italiano, indirizzo_contatto}, false);
    didascalia(&f, " New Electric Contact ", " Nuovo Contatto Elettrico ");
    didascalie_comuni(*this);
    didascalia(gruppo_morsetti, " Terminal Numbering ", " Numerazione Morsetti ");
    didascalia(Label25, "Positive", "Positivo");
    didascalia(Label26, "Negative", "Negativo");
    didascalia(gruppo_colore, " Color ", " Colore ");
    didascalia(rele_pul, "Related Coil", "Relè Correlato");
    didascalia(Label27, "Page Number", "N. Foglio");
    didascalia(Label28, "Coordinate", "Coordinata");
    _contatto->setChecked(true);
    N_O->setChecked(true);
    // The symbol set turns every contact its own way when a document is read: only that way is
    // offered.
    orientamento_dal_simbolo(regione == "Europa");
    mono->setChecked(true);
    f.nome_contatto->setEditText({});
    mostra({GroupBox15, gruppo_stabile, GroupBox17, Snap1, iec_pul}, true);
    mostra({box_plc, etichette_contatto}, false);
    // Called last, so the name list and preview reflect the defaults just checked.
    aggiorna_figura_contatto("contatto");
}

// Set up for a PLC input. At width 400, with the page at 377, the IEC column (x ≥ 380) is out of
// view, and iec_pul is hidden and unchecked too. The kind box is hidden, but _contatto is still
// checked, so Button11Click sends "_contatto" as the kind.
void PagineElettriche::imposta_ingresso_plc() {
    f.setFixedSize(400, f.height());
    f.gruppo_contatti->resize(377, f.gruppo_contatti->height());
    f.mostra_pagina(f.gruppo_contatti);
    box_nome_contatto_2->hide();
    // Puts the name combo inside Box_nome_ind, level with box_nome_contatto. That label is at 8,34
    // inside a box at 8,112, so at y 146 on the page.
    f.nome_contatto->move(79, 143);
    mostra({Box_nome_ind, show_input_address, indirizzo_contatto}, true);
    mostra({gruppo_morsetti, gruppo_colore, gruppo_rif, rele_pul, iec_pul}, false);
    iec_pul->setChecked(false);
    // Only the instructions in the current language show; any language but "Italiano" gets the
    // English text.
    istruzioni_inglese->setVisible(lingua_corrente != "Italiano");
    istruzioni_italiano->setVisible(lingua_corrente == "Italiano");
    didascalia(&f, " New PLC Input ", " Nuovo Input PLC");
    didascalie_comuni(*this);
    didascalia(Box_nome_ind, " Digit Name or Address ", " Digita Nome o Indirizzo ");
    didascalia(show_input_address, "Test", "Test");
    didascalia(box_plc, "Address", "Indirizzo");
    didascalia(et_indirizzo, " Address ", " Indirizzo ");
    didascalia(et_nome, " Name ", " Nome ");
    didascalia(etichette_contatto, " Label ", " Etichetta ");
    N_O->setChecked(true);
    orientamento_dal_simbolo(false); // a PLC input is always drawn "--"
    et_indirizzo->setChecked(true);
    _contatto->setChecked(true);
    f.nome_contatto->setEditText({});
    indirizzo_contatto->clear();
    mostra({GroupBox15, gruppo_stabile}, false);
    mostra({box_plc, etichette_contatto}, true);
    riempi_elenco_nomi("new", "PLC");
    f.prendi_fuoco->setFocus();
    // Must follow showing box_plc above, since the PLC preview returns while box_plc is hidden.
    aggiorna_figura_contatto_plc();
}

// Collects the page into DatiContatto for nuovo_contatto. Here the PLC form is recognised by
// modo_logica, not by a widget. Colour and related-coil data count only when IEC is checked and
// their group is shown.
void PagineElettriche::Button11Click() {
    DatiContatto d;
    d.plc = modo_logica == "contatto_PLC";
    d.nome = f.nome_contatto->currentText().toStdString();
    d.indirizzo = testo(indirizzo_contatto);
    d.tipo = tipo_contatto(*this);
    d.na = N_O->isChecked();
    d.sotto = sotto->isChecked();
    d.mono = mono->isChecked();
    d.snap = Snap1->isChecked();
    d.iec = iec_pul->isChecked();
    d.colore_visibile = d.iec && !gruppo_colore->isHidden();
    d.rif_visibile = d.iec && !gruppo_rif->isHidden();
    const std::pair<QRadioButton*, const char*> colori[] = {
        {p_bianco, "WH"}, {p_giallo, "YE"}, {p_verde, "GN"}, {p_rosso, "RD"}, {p_blu, "BU"}};
    for (const auto& [r, codice] : colori)
        if (d.colore.empty() && r->isChecked()) d.colore = codice;
    d.nu_fo = testo(nu_fo);
    d.co_re = testo(co_re);
    d.mo_1 = testo(mo_1);
    d.mo_2 = testo(mo_2);
    d.etichetta_nome = et_nome->isChecked();
    const int esito = nuovo_contatto(d);
    if (d.plc) {
        // The boxes show what the OK looked up, even when a later check refused.
        f.nome_contatto->setEditText(QString::fromStdString(d.nome));
        indirizzo_contatto->setText(QString::fromStdString(d.indirizzo));
    }
    // Only a positive result closes the page. Zero or negative keeps it open, with the PLC boxes
    // already refilled above.
    if (esito > 0) chiudi();
}
