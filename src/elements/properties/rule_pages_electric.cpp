// The set-up, refreshes and OKs of the relay coil page and of the contact page, and the openers
// of the four pages.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>
#include <utility>
#include <vector>

#include "editor/plc_search_opener.h"
#include "elements/logic/page_controls.h"
#include "elements/properties/property_editor_form.h"
#include "elements/properties/property_widgets.h"
#include "elements/properties/rule_pages_apply.h"
#include "elements/properties/rule_pages_common.h"
#include "elements/properties/rule_pages_form.h"
#include "model/name_checks_circuit.h"
#include "model/name_lists.h"
#include "model/store.h"
#include "platform/forms/modal.h"
#include "sheet/globals.h"


using namespace pagine_regole;

// ---- Relay and PLC output coils ----------------------------------------------------------------

namespace {

// Maps the three PLC output kind radios to their tags. The kind click and the OK both use it, so
// the picture and the stored kind read the radios the same way.
Scelte tipi_uscita_plc(const PagineRegole& p) {
    return {{p.Radio_uscita, "mono"}, {p.Radio_set, "set"}, {p.Radio_reset, "reset"}};
}

// A kind of no radio shows a plain output.
const char* figura_uscita_plc(const std::string& tipo) {
    // For example, "set" shows "set_PLC", while "mono", or a stored kind such as "timer_on", shows
    // "rele_PLC".
    return tipo == "set" ? "set_PLC" : tipo == "reset" ? "reset_PLC" : "rele_PLC";
}

} // namespace

// isVisibleTo(_edit_rele) asks whether the group would show if the page did, so the answer holds
// during set-up, before the dialog is shown.
bool PagineRegole::uscita_plc() const {
    return Group_new_rele->isVisibleTo(_edit_rele);
}

// A PLC output may take the names on the PLC side; a relay coil, those of the contacts it drives.
void PagineRegole::riempi_nomi_rele() {
    // riempi keeps the typed text, so refilling the list on each kind click does not lose a name
    // already entered.
    riempi(nome_rele, uscita_plc() ? nomi_per_elenco("edit_rele", "PLC") : nomi_per_elenco_rele());
}

// Fills the coil page from cilindri[indice_rele_in_modifica]; an index with no record returns
// before any widget changes. The kind radios are checked before aggiorna_figura_rele, so the time
// box follows the stored kind. The new picture is drawn before copia_figura copies it to the old
// column.
void PagineRegole::blocco_rele(bool plc) {
    const cilindro* c = in(cilindri, indice_rele_in_modifica);
    if (!c) return;
    elimina_10->setChecked(false);
    tempo_rele->clear();
    nome_rele->setCurrentText("");
    // The form caption and every text on the page are set in the current language on each set-up.
    didascalia(f, plc ? " Edit PLC Output " : " Edit Coil ", plc ? " Modifica Output PLC " : " Modifica Relè ");
    didascalia(GroupBox47, " Old ", " Prima ");
    didascalia(GroupBox49, " New ", " Dopo ");
    didascalia(GroupBox51, "Name ", "Nome ");
    didascalia(Label_nome_rele, "Name", "Nome");
    didascalia(Label_time, "Time (sec)", "Tempo (sec)");
    didascalia(elimina_10, "Uninstall Component", "Disinstalla Componente");
    didascalia(rele_norm, "Coil", "Relè");
    didascalia(rele_off, "Coil with off Delay", "Relè ritardato alla Disattivazione");
    didascalia(rele_on, "Coil with on Delay", "Relè ritardato all'Azionamento");
    didascalia(rele_impulso, "Flashing Coil", "Relè ad impulso");
    didascalia(set, "Coil Latch (Set)", "Set");
    didascalia(reset, "Coil Unlatch (Reset)", "Reset");
    didascalia(blocco_tempi, " Set Time Interval ", " Tempo ");
    didascalia(Button15, "Cancel", "Annulla");
    didascalia(snap2, "Subjected To Snap", "Soggetto Allo Snap");
    // These are the PLC-only controls. GroupBox50 below gets the opposite visibility, so after
    // set-up the coil kinds and the PLC kinds are not shown together.
    for (QWidget* w : {static_cast<QWidget*>(Group_new_rele), static_cast<QWidget*>(Label_indir_rele),
                       static_cast<QWidget*>(old_indirizzo_rele), static_cast<QWidget*>(label_indirizzo_rele),
                       static_cast<QWidget*>(indirizzo_rele), static_cast<QWidget*>(label_rele),
                       static_cast<QWidget*>(gruppo_rele_plc)})
        w->setVisible(plc);
    GroupBox50->setVisible(!plc);
    const std::string& k = c->get_primo_finecorsa();
    // A kind of no radio ("timer_doppio", "bista") keeps its kind at the OK.
    uncheck_all({rele_norm, rele_off, rele_on, rele_impulso, set, reset});
    uncheck_all({Radio_uscita, Radio_set, Radio_reset});
    // Checking a radio runs its click (the radios were just unchecked), so the coil refresh may
    // already run here. The explicit call below covers a stored kind that checks no radio.
    spunta({{rele_norm, "mono"}, {set, "set"}, {reset, "reset"}, {rele_on, "timer_on"}, {rele_off, "timer_off"},
            {rele_impulso, "timer_impulso"}},
           k);
    (c->get_orientamento() == "sotto" ? rele_vert : rele_destra)->setChecked(true);
    snap2->setChecked(c->get_soggetto_snap() == 1);
    // The old time is written as stored even when the kind has no time; in that case
    // aggiorna_figura_rele hides the box.
    old_tempo_rele->setText(QString::number(c->get_tempo_timer()));
    aggiorna_figura_rele();
    if (plc) {
        indirizzo_rele->clear();
        didascalia(Group_new_rele, " Type ", " Tipo ");
        didascalia(Radio_uscita, "Output", "Output");
        didascalia(Radio_set, "Latch (Set)", "Set");
        didascalia(Radio_reset, "Unlatch (Reset)", "Reset");
        didascalia(label_rele, " Label ", " Etichetta ");
        didascalia(eti_indir_rele, "Address", "Indirizzo");
        didascalia(eti_nome_rele, "Name", "Nome");
        didascalia(Label_indir_rele, " Address ", " Indirizzo ");
        didascalia(label_indirizzo_rele, "Address", "Indirizzo");
        // On the PLC page the stored kind also checks one of the three PLC radios. The coil radios
        // checked above stay checked and still drive the time box.
        spunta({{Radio_uscita, "mono"}, {Radio_set, "set"}, {Radio_reset, "reset"}}, k);
        // A name with the internal prefix shows as blank in the old column.
        old_nome_rele->setText(ha_prefisso_interno(c->get_nome()) == 1 ? QString() : q(c->get_nome()));
        old_indirizzo_rele->setText(q(c->get_nome_sensore_2()));
        // The label radio follows what the stored label text equals: the name first, then the
        // address. If neither radio is checked afterwards, Name is checked.
        if (c->get_nome_sensore_3() == c->get_nome()) eti_nome_rele->setChecked(true);
        else if (c->get_nome_sensore_3() == c->get_nome_sensore_2()) eti_indir_rele->setChecked(true);
        if (!eti_indir_rele->isChecked() && !eti_nome_rele->isChecked()) eti_nome_rele->setChecked(true);
        mostra_figura(_figura_rele, figura_uscita_plc(k));
        riempi_nomi_rele();
    } else {
        old_nome_rele->setText(q(c->get_nome()));
    }
    // The new picture just drawn is copied into the old column, so both columns start alike.
    copia_figura(_figura_rele, old_fig_rele);
    _edit_rele->raise();
}

// Refreshes the coil page after a coil kind or orientation change. The acting radio is reset to
// monostable each time.
void PagineRegole::aggiorna_figura_rele() {
    rele_monosta->setChecked(true);
    // Also on the PLC output page, whose stored kind (checked here by the set-up) has no time.
    const bool tempo = rele_off->isChecked() || rele_on->isChecked() || rele_impulso->isChecked();
    // For example, rele_on checked shows the time box, the old time and its label; rele_norm hides
    // all three.
    for (QWidget* w : {static_cast<QWidget*>(blocco_tempi), static_cast<QWidget*>(old_tempo_rele), static_cast<QWidget*>(Label_time)})
        w->setVisible(tempo);
    // The PLC output page shows its own picture and names.
    if (!uscita_plc()) {
        riempi_nomi_rele();
        const bool v = rele_vert->isChecked();
        // Vertical orientation uses the _ita or _vert picture names, and the right-pointing one
        // uses the _usa names. A vertical ON delay shows "tempor_ita_on" and a horizontal latch
        // shows "set_usa". With no coil kind checked, the picture stays as it was.
        const char* nome = rele_norm->isChecked()      ? (v ? "rele_vert" : "rele_usa")
                           : set->isChecked()          ? (v ? "set_ita" : "set_usa")
                           : reset->isChecked()        ? (v ? "reset_ita" : "reset_usa")
                           : rele_off->isChecked()     ? (v ? "tempor_ita_off" : "tempor_usa_off")
                           : rele_on->isChecked()      ? (v ? "tempor_ita_on" : "tempor_usa_on")
                           : rele_impulso->isChecked() ? (v ? "impulso_ita" : "impulso_usa")
                                                       : nullptr;
        if (nome) mostra_figura(_figura_rele, nome);
    }
    f->prendi_fuoco->setFocus();
}

// A PLC output's kind click: the picture of the kind in the new column, and the names afresh.
void PagineRegole::aggiorna_figura_uscita_plc() {
    // Resets the acting radio to monostable, as the coil refresh does. With no PLC kind checked,
    // the picture stays as it was.
    rele_monosta->setChecked(true);
    if (const auto tipo = prima_scelta(tipi_uscita_plc(*this)))
        mostra_figura(_figura_rele, figura_uscita_plc(*tipo));
    riempi_nomi_rele();
    f->prendi_fuoco->setFocus();
}

void PagineRegole::gruppo_rele_plcClick() {
    apri_controllo_plc();
}

// Copies the page into VociRele and leaves every check and write to applica_rele. The form closes
// only when that returns true, so a refusal keeps the page open with all input in place.
void PagineRegole::OK_edit_releClick() {
    VociRele v;
    v.indice = indice_rele_in_modifica;
    v.elimina = elimina_10->isChecked();
    v.uscita_plc = uscita_plc();
    v.nome = testo(nome_rele);
    v.nome_vecchio = testo(old_nome_rele);
    v.indirizzo = testo(indirizzo_rele);
    // The PLC page sends its label choice. The coil page instead sends the time together with
    // whether its box was shown.
    if (v.uscita_plc) {
        // The stored latch kinds, checked by the set-up in the coil group, decide who may share.
        v.tipo = prima_scelta(tipi_uscita_plc(*this));
        v.etichetta_nome = eti_nome_rele->isChecked();
    } else {
        v.tipo = prima_scelta({{rele_off, "timer_off"}, {rele_on, "timer_on"}, {rele_impulso, "timer_impulso"}, {rele_norm, "mono"},
                         {set, "set"}, {reset, "reset"}});
        v.tempi_visibili = blocco_tempi->isVisibleTo(_edit_rele);
        v.tempo = testo(tempo_rele);
    }
    v.verticale = rele_vert->isChecked();
    v.snap = snap2->isChecked();
    // A refusal has already shown its message inside applica_rele, so nothing more is done here.
    if (applica_rele(v)) f->chiudi();
}

// ---- Contacts ----------------------------------------------------------------------------------

namespace {

// A contact record counts as a PLC input when its left command is "CONTATTO" and it has exactly
// one position. An index outside valvole gives false.
bool ingresso_plc(int i) {
    const valvola* v = in(valvole, i);
    return v && v->get_comando_sinistro() == "CONTATTO" && v->get_numero_posizioni() == 1;
}

} // namespace

// Checks the radio and paints the swatch of the stored IEC colour. The radio array follows
// colori_iec's order, so one index serves both: a stored "GN" matches at k 2 and checks GN. A code
// not in the table leaves all five radios unchecked and the swatch blank.
void PagineRegole::colore_da_record() {
    const valvola* v = in(valvole, indice_contatto_in_modifica);
    if (!v) return;
    QRadioButton* radio[] = {WH, YE, GN, RD, BU};
    uncheck_all({WH, YE, GN, RD, BU});
    prima_colore->setStyleSheet("");
    for (size_t k = 0; k < 5; ++k)
        if (v->get_colore_iec() == colori_iec[k].first) {
            prima_colore->setStyleSheet(QString("background:%1").arg(colori_iec[k].second));
            radio[k]->setChecked(true);
            break;
        }
}

// Fills the contact page from valvole[indice_contatto_in_modifica]; with no record nothing
// changes. The form is widened first so the IEC column fits, and edit_iec is cleared before
// aggiorna_iec_contatto so every IEC group starts hidden.
void PagineRegole::blocco_contatto() {
    const int i = indice_contatto_in_modifica;
    const valvola* v = in(valvole, i);
    if (!v) return;
    f->setFixedSize(796, 369);
    gruppo_edit_contatto->resize(774, gruppo_edit_contatto->height());
    elimina_9->setChecked(false);
    edit_iec->setChecked(false);
    aggiorna_iec_contatto();
    for (QLineEdit* e : {prima_pos, prima_neg, dopo_pos, dopo_neg}) e->clear();
    prima_colore->setStyleSheet("");
    didascalia(f, " Edit Electric Component", " Modifica Componente Elettrico");
    didascalia(_contatto, " Contact", " Contatto");
    didascalia(_pulsante, " Button", " Pulsante");
    didascalia(_finecorsa, " Limit Switch", " Finecorsa");
    didascalia(_sensore, " Sensor", " Sensore");
    didascalia(Actings, "Acting", "Azionamento");
    didascalia(Label24, "Name", "Nome");
    didascalia(GroupBox43, " New ", " Dopo ");
    didascalia(GroupBox42, " Old ", " Prima ");
    didascalia(GroupBox46, "Name ", "Nome ");
    didascalia(group_box_no, " Type ", " Tipo ");
    didascalia(group_monosta, " Acting ", " Azionamento ");
    didascalia(N_O, "N.O.", "N.A.");
    didascalia(elimina_9, "Uninstall Component", "Elimina Componente");
    didascalia(Monostable, "Monostable", "Monostabile");
    didascalia(Bistable, "Bistable", "Bistabile");
    didascalia(bottone_indirizzo, "Address", "Indirizzo");
    didascalia(bottone_nome, "Name", "Nome");
    didascalia(label_old_indirizzo, "Address", "Indirizzo");
    didascalia(box_label, " Label ", " Etichetta ");
    didascalia(gruppo_morsetti, " Terminal Numbering ", " Numerazione Morsetti ");
    didascalia(gruppo_colore, " Color ", " Colore ");
    didascalia(gruppo_before, "Old", "Prima");
    didascalia(gruppo_later, "New", "Dopo");
    didascalia(_ritardo_ap, " Contact with On Delay", " Contatto ritardato alla Eccitazione");
    didascalia(_ritardo_ch, " Contact with Off Delay", " Contatto ritardato alla Diseccitazione");
    // Shown only for a stored delayed contact, with these blanks.
    didascalia(old_numero_contatto, " Time (sec) ", " Tempo (sec) ");
    for (QLabel* l : {Label25, Label32}) didascalia(l, "Positive", "Positivo");
    for (QLabel* l : {Label31, Label33}) didascalia(l, "Negative", "Negativo");
    for (QLabel* l : {Label34, Label36}) didascalia(l, "Page Number", "N. Foglio");
    for (QLabel* l : {Label35, Label37}) didascalia(l, "Coordinate", "Coordinata");
    didascalia(rele_pul, "Related Coil", "Relè correlato");
    didascalia(box_prima, " Old ", " Prima ");
    didascalia(box_dopo, " New ", " Dopo ");
    didascalia(GroupBox44, " Orientation ", " Orientamento ");
    didascalia(Snap1, "Subjected To Snap", "Soggetto Allo Snap");
    gruppo_edit_contatto->raise();
    nome_contatto->setCurrentText("");
    nome_indirizzo->clear();
    // The acting and time controls start hidden; below, only a stored push-button or delayed
    // contact shows its pair.
    for (QWidget* w : {static_cast<QWidget*>(group_monosta), static_cast<QWidget*>(old_monosta_campo), static_cast<QWidget*>(Actings),
                       static_cast<QWidget*>(old_numero_campo), static_cast<QWidget*>(old_numero_contatto)})
        w->hide();
    const std::string& k = v->get_comando_sinistro();
    const bool plc = ingresso_plc(i);
    // These are the PLC-only address and label controls. The kind and orientation groups get the
    // opposite visibility, so a PLC input's kind comes from the record, not from a radio.
    for (QWidget* w : {static_cast<QWidget*>(box_indirizzo), static_cast<QWidget*>(nome_indirizzo),
                       static_cast<QWidget*>(label_nome_indirizzo), static_cast<QWidget*>(box_label),
                       static_cast<QWidget*>(old_indirizzo), static_cast<QWidget*>(label_old_indirizzo)})
        w->setVisible(plc);
    GroupBox45->setVisible(!plc);
    GroupBox44->setVisible(!plc);
    if (plc) {
        didascalia(f, " Edit PLC Input", " Modifica Input PLC");
        didascalia(label_nome_indirizzo, "Address", "Indirizzo");
        // For a PLC input the address takes the upper slot and the name moves below it. For any
        // other contact the name returns to the upper slot.
        old_nome_contatto->move(8, 160);
        Label24->move(8, 144);
        old_indirizzo->move(8, 112);
        label_old_indirizzo->move(8, 96);
        // The label radio follows the stored label text: a match with the name checks Name,
        // otherwise a match with the address checks Address. If neither radio is checked
        // afterwards, Name is checked.
        const std::string& eti = etichette_secondo_solenoide[static_cast<size_t>(i)].get_testo();
        if (eti == v->get_nome()) bottone_nome->setChecked(true);
        else if (eti == v->get_comando_destro()) bottone_indirizzo->setChecked(true);
        if (!bottone_nome->isChecked() && !bottone_indirizzo->isChecked()) bottone_nome->setChecked(true);
        old_indirizzo->setText(q(v->get_comando_destro()));
        old_nome_contatto->setText(ha_prefisso_interno(v->get_nome()) == 1 ? QString() : q(v->get_nome()));
    } else {
        old_nome_contatto->move(8, 112);
        Label24->move(8, 96);
        // A kind of no radio keeps its kind at the OK.
        uncheck_all({_contatto, _pulsante, _finecorsa, _sensore, _ritardo_ap, _ritardo_ch});
        // Each stored command checks its kind radio. A push-button's acting is "PULSANTE" for
        // monostable and "LEVA" for bistable, and it is also written in the old column in the
        // current language.
        if (k == "CONTATTO") _contatto->setChecked(true);
        else if (k == "PULSANTE" || k == "LEVA") {
            _pulsante->setChecked(true);
            (k == "PULSANTE" ? Monostable : Bistable)->setChecked(true);
            group_monosta->show();
            old_monosta_campo->show();
            Actings->show();
            old_monosta_campo->setText(k == "PULSANTE" ? (it() ? "Monostabile" : "Monostable") : (it() ? "Bistabile" : "Bistable"));
        } else if (k == "FINECORSA") _finecorsa->setChecked(true);
        else if (k == "SENSORE") _sensore->setChecked(true);
        else if (k == "TIMER_RITAP" || k == "TIMER_RICHIUS") {
            (k == "TIMER_RITAP" ? _ritardo_ap : _ritardo_ch)->setChecked(true);
            // A delayed contact has no time of its own: the box stays empty.
            old_numero_contatto->show();
            old_numero_campo->show();
        }
        prima_pos->setText(q(v->get_morsetto_1()));
        prima_neg->setText(q(v->get_morsetto_2()));
        // Only a push-button's stored colour is loaded here. For a contact the same field holds
        // the related-coil reference, which aggiorna_iec_contatto reads.
        if (k == "PULSANTE" || k == "LEVA") colore_da_record();
        old_nome_contatto->setText(q(v->get_nome()));
        aggiorna_iec_contatto();
    }
    Snap1->setChecked(v->get_soggetto_snap() == 1);
    (v->get_tipo() == "A" ? N_O : N_C)->setChecked(true);
    // The page refresh draws the new picture before copia_figura copies it to the old column.
    aggiorna_pagina_contatto();
    copia_figura(_figura_contatto, old_fig_contatto);
}

// Redraws the contact picture and refills the name list. Orientation is forced from the region
// each time ("Europa" checks sotto, any other region checks destra), so eu follows the region. The
// figura helper draws only when N.O. or N.C. is checked.
void PagineRegole::aggiorna_pagina_contatto() {
    (regione == "Europa" ? sotto : destra)->setChecked(true);
    const bool eu = sotto->isChecked();
    const bool na = N_O->isChecked();
    const bool nc = N_C->isChecked();
    auto figura = [&](const char* a_eu, const char* a_us, const char* c_eu, const char* c_us) {
        if (na || nc) mostra_figura(_figura_contatto, na ? (eu ? a_eu : a_us) : (eu ? c_eu : c_us));
    };
    // A PLC input on its PLC layout takes the PLC names and a picture that ignores orientation:
    // "contatto_NA_USA" for N.O. and "contatto_NC_PLC" for N.C.
    if (ingresso_plc(indice_contatto_in_modifica) && box_indirizzo->isVisibleTo(gruppo_edit_contatto)) {
        riempi(nome_contatto, nomi_per_elenco("edit", "PLC"));
        figura("contatto_NA_USA", "contatto_NA_USA", "contatto_NC_PLC", "contatto_NC_PLC");
        f->prendi_fuoco->setFocus();
        return;
    }
    group_monosta->setVisible(_pulsante->isChecked());
    if (_contatto->isChecked()) {
        riempi(nome_contatto, nomi_per_elenco("edit", "contatto"));
        figura("contatto_NA", "contatto_NA_USA", "contatto_NC", "contatto_NC_USA");
    } else if (_pulsante->isChecked()) {
        // A push-button has no name list, so the box is emptied, typed text included.
        nome_contatto->clear();
        nome_contatto->setCurrentText("");
        if (Monostable->isChecked()) figura("pulsante_NA", "pulsante_NA_USA", "pulsante_NC", "pulsante_NC_USA");
        else figura("pulsante_NA_bista", "pulsante_NA_USA", "pulsante_NC_bista", "pulsante_NC_USA");
    } else if (_finecorsa->isChecked()) {
        riempi(nome_contatto, nomi_per_elenco("edit", "finecorsa"));
        figura("finecorsa_NA", "finecorsa_NA_USA", "finecorsa_NC", "finecorsa_NC_USA");
    } else if (_ritardo_ap->isChecked()) {
        riempi(nome_contatto, nomi_per_elenco("edit", "rit_ape"));
        // For example, a delayed-opening contact outside Europe with N.O. checked shows
        // "OFF_delay_NO".
        figura("NA_ritardo_ape", "OFF_delay_NO", "NC_ritardo_ape", "ON_delay_NC");
    } else if (_ritardo_ch->isChecked()) {
        riempi(nome_contatto, nomi_per_elenco("edit", "rit_chiu"));
        figura("NA_ritardo_chi", "ON_delay_NO", "NC_ritardo_chi", "OFF_delay_NC");
    } else if (_sensore->isChecked()) {
        riempi(nome_contatto, nomi_per_elenco("edit", "sensore"));
        figura("sensore_NA", "finecorsa_NA_USA", "sensore_NC", "finecorsa_NC_USA");
    }
    f->prendi_fuoco->setFocus();
}

// Shows the IEC controls for the checked kind. With IEC unchecked or no record, all of them are
// hidden and the related-coil check is cleared. A push-button gets the colour group. A contact
// gets the related-coil check, which starts checked when the record's colour field is non-empty,
// because rele_pulClick reads the reference from that field.
void PagineRegole::aggiorna_iec_contatto() {
    const valvola* v = in(valvole, indice_contatto_in_modifica);
    auto senza_riferimento = [this] {
        for (QWidget* w : {static_cast<QWidget*>(rele_pul), static_cast<QWidget*>(box_prima), static_cast<QWidget*>(box_dopo)}) w->hide();
        rele_pul->setChecked(false);
    };
    if (!edit_iec->isChecked() || !v) {
        gruppo_morsetti->hide();
        gruppo_colore->hide();
        senza_riferimento();
        return;
    }
    gruppo_morsetti->show();
    if (_pulsante->isChecked()) {
        gruppo_colore->show();
        colore_da_record();
        senza_riferimento();
    } else if (_contatto->isChecked()) {
        gruppo_colore->hide();
        rele_pul->show();
        box_prima->hide();
        box_dopo->hide();
        // The reference boxes go back to their fixed spot each time and stay hidden until
        // rele_pulClick shows them.
        box_prima->move(527, 209);
        box_dopo->move(653, 209);
        rele_pul->setChecked(!v->get_colore_iec().empty());
        if (rele_pul->isChecked()) rele_pulClick();
        // The new sheet and coordinate start empty; Button14Click reads them together with the old
        // ones.
        nu_fo_new->clear();
        co_re_new->clear();
    } else {
        gruppo_colore->hide();
        senza_riferimento();
    }
}

// Shows or hides the reference boxes according to the check box, and fills the old ones from the
// stored reference. "12-C4" gives sheet "12" and coordinate "C4"; a text with no "-" leaves both
// boxes empty.
void PagineRegole::rele_pulClick() {
    const valvola* v = in(valvole, indice_contatto_in_modifica);
    if (!rele_pul->isChecked() || !v) {
        box_prima->hide();
        box_dopo->hide();
        return;
    }
    box_prima->show();
    box_dopo->show();
    nu_fo_old->setText(q(parte_riferimento_rele(v->get_colore_iec(), 1)));
    co_re_old->setText(q(parte_riferimento_rele(v->get_colore_iec(), 2)));
}

void PagineRegole::box_indirizzoClick() {
    // Opens the PLC search, as the coil page's Test button does.
    apri_controllo_plc();
    // The search window leaves the page as the user left it, address box included.
    elemento_in_modifica = "contatto";
}

// Collects the page into VociContatto for applica_contatto and closes only on success. The
// visibility flags tell it which IEC sections were shown. tipo has no value when neither N.O. nor
// N.C. is checked, and comando is "" when no kind radio is checked.
void PagineRegole::Button14Click() {
    VociContatto v;
    v.indice = indice_contatto_in_modifica;
    v.elimina = elimina_9->isChecked();
    v.nome = testo(nome_contatto);
    v.nome_vecchio = testo(old_nome_contatto);
    v.indirizzo = testo(nome_indirizzo);
    if (N_O->isChecked()) v.tipo = "A";
    else if (N_C->isChecked()) v.tipo = "B";
    v.orientamento = prima_scelta({{sotto, "sotto"}, {destra, "destra"}});
    v.comando = prima_scelta({{_contatto, "CONTATTO"},
                        {_pulsante, Monostable->isChecked() ? "PULSANTE" : "LEVA"},
                        {_finecorsa, "FINECORSA"},
                        {_ritardo_ap, "TIMER_RITAP"},
                        {_ritardo_ch, "TIMER_RICHIUS"},
                        {_sensore, "SENSORE"}})
                    .value_or("");
    v.etichetta_indirizzo = bottone_indirizzo->isChecked();
    v.morsetti_visibili = gruppo_morsetti->isVisibleTo(gruppo_edit_contatto);
    v.prima_pos = testo(prima_pos);
    v.prima_neg = testo(prima_neg);
    v.dopo_pos = testo(dopo_pos);
    v.dopo_neg = testo(dopo_neg);
    v.colore_visibile = gruppo_colore->isVisibleTo(gruppo_edit_contatto);
    v.colore = prima_scelta({{WH, "WH"}, {YE, "YE"}, {GN, "GN"}, {RD, "RD"}, {BU, "BU"}}).value_or("");
    v.riferimento_visibile = box_prima->isVisibleTo(gruppo_edit_contatto);
    v.nu_fo_old = testo(nu_fo_old);
    v.co_re_old = testo(co_re_old);
    v.nu_fo_new = testo(nu_fo_new);
    v.co_re_new = testo(co_re_new);
    v.snap = Snap1->isChecked();
    if (applica_contatto(v)) f->chiudi();
}

// ---- Openers -----------------------------------------------------------------------------------

namespace {

// Records the tag and index first, so they change even when no form exists. The chosen page is
// then moved to 8,8 and raised, the other pages are hidden, and the page is shown with the form
// run modally. A null title leaves the window title unchanged.
void apri(const char* tag, int& indice, int i, QGroupBox* PagineRegole::*pagina, const char* titolo) {
    elemento_in_modifica = tag;
    indice = i;
    if (!edit_linea || !edit_linea->regole) return;
    if (titolo) edit_linea->setWindowTitle(titolo);
    QGroupBox* p = (*edit_linea->regole).*pagina;
    p->move(8, 8);
    p->raise();
    edit_linea->nascondi_pagine();
    p->show();
    show_modal(edit_linea);
}

} // namespace

// Only indexes 1 to max_logici - 1 open. The uninstall box is cleared before the page shows.
void pagina_contatore_aperta(int i) {
    if (i < 1 || i >= max_logici) return;
    if (edit_linea && edit_linea->regole) edit_linea->regole->elimina_7->setChecked(false);
    apri("contatore", indice_contatore_in_modifica, i, &PagineRegole::gruppo_edit_contatore, " Edit Counter");
}

void pagina_temporizzatore_aperta(int i) {
    if (i < 1 || i >= max_logici) return;
    indice_temporizzatore_in_modifica = i;
    if (edit_linea && edit_linea->regole) {
        PagineRegole& r = *edit_linea->regole;
        r.elimina_8->setChecked(false);
        // Any timer type other than ton, tof and rto counts as pneumatic or electric here.
        const bool pneumatico = !timer_plc(logici[static_cast<size_t>(i)].get_tipo());
        // The tall layout of the pneumatic and electric timers shows the name boxes.
        r.box_name_3->setVisible(pneumatico);
        r.box_name_4->setVisible(pneumatico);
        r.visua_PN->setVisible(pneumatico);
        // The name groups sit at y 274 in the tall layout and are parked at y 500, below the page,
        // for a PLC timer.
        r.box_name_3->move(172, pneumatico ? 274 : 500);
        r.box_name_4->move(16, pneumatico ? 274 : 500);
        r.Edit7->clear();
        r.Edit8->setText(q(logici[static_cast<size_t>(i)].get_nome()));
        // The label check box is checked only when the timer's name label is present (1).
        r.visua_PN->setChecked(etichette_logici[static_cast<size_t>(i)].get_presente() == 1);
        didascalia(r.box_name_3, " New Name ", " Nuovo Nome ");
        didascalia(r.box_name_4, " Old Name ", " Vecchio Nome ");
        didascalia(r.visua_PN, "Label Name", "Etichetta Nome");
    }
    apri("temporizzatore", indice_temporizzatore_in_modifica, i, &PagineRegole::gruppo_edit_temporizzatore, " Edit Timer");
}

void pagina_rele_aperta(int i) {
    if (i < 1 || i >= max_cilindri) return;
    // A coil record whose get_nome_sensore_1() is "1" opens as a PLC output, tagged "rele_PLC";
    // any other record opens as a relay coil, tagged "rele".
    const bool plc = cilindri[static_cast<size_t>(i)].get_nome_sensore_1() == "1";
    apri(plc ? "rele_PLC" : "rele", indice_rele_in_modifica, i, &PagineRegole::_edit_rele, nullptr);
}

void pagina_contatto_aperta(int i) {
    // Indexes outside 1 to max_valvole - 1 are ignored.
    if (i < 1 || i >= max_valvole) return;
    apri("contatto", indice_contatto_in_modifica, i, &PagineRegole::gruppo_edit_contatto, nullptr);
}
