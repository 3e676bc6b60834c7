// The set-up block of each page (its captions and old values) and its OK, which reads the page's
// controls into the page's values and hands them to its apply.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "elements/properties/page_apply.h"
#include "elements/properties/property_editor_form.h"
#include "elements/properties/property_widgets.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

// Both overloads turn a control's text into a std::string. The combo version reads currentText, so
// an editable combo gives back whatever was typed.
std::string testo(const QLineEdit* e) {
    return e->text().toStdString();
}
std::string testo(const QComboBox* c) {
    return c->currentText().toStdString();
}

// The tag of the first checked radio, in the order given; unset when none is.
std::optional<std::string> scelto(std::initializer_list<std::pair<QRadioButton*, const char*>> radio) {
    // The first checked radio wins. Within one exclusive group at most one is checked, so the
    // order of the list does not change the result.
    for (const auto& [r, tag] : radio)
        if (r->isChecked()) return tag;
    // Unset tells the apply step that nothing was picked, rather than falling back to some default
    // tag.
    return std::nullopt;
}

// Checks the radio whose tag equals `valore`; false when no radio has that tag.
bool spunta(const std::string& valore, std::initializer_list<std::pair<QRadioButton*, const char*>> radio) {
    // A match checks that radio, and Qt's auto-exclusive radios then uncheck its siblings. With no
    // match every radio is left as it was, which is why callers test the result before drawing.
    for (const auto& [r, tag] : radio)
        if (valore == tag) {
            r->setChecked(true);
            return true;
        }
    return false;
}

// These four tags are the orientation suffixes of the logic, memory and sequencer pictures;
// orientamento_noto accepts only them.
const char* const orientamenti[] = {"des", "sin", "sop", "sot"};

bool orientamento_noto(const std::string& o) {
    for (const char* t : orientamenti)
        if (o == t) return true;
    return false;
}

// The picture of a logic unit: the pressure valves say "su" and "giu" for "sop" and "sot".
std::string figura_porta(const std::string& tipo, const std::string& ori) {
    const bool pressione = tipo == "or_press" || tipo == "and_press";
    // Example: ("or_press", "sop") gives "or_press_su", while ("and", "sop") keeps "sop" and gives
    // "and_sop". A "des" or "sin" pressure valve keeps its tag.
    const std::string o = pressione && ori == "sop" ? "su" : pressione && ori == "sot" ? "giu" : ori;
    return tipo + "_" + o;
}

// Maps a memory type to its picture prefix, e.g. "mem_1_dp" with "sin" gives "U1_dp_sin". An
// unknown type gives an empty prefix, which blocco_memoria treats as nothing to draw.
std::string prefisso_memoria(const std::string& tipo) {
    if (tipo == "mem_2") return "U2_";
    if (tipo == "mem_1") return "U1_";
    if (tipo == "mem_1_dp") return "U1_dp_";
    if (tipo == "mem_1_ap") return "U1_ap_";
    return "";
}

std::string figura_sequenziatore(const std::string& ori) {
    // "des" gives "seq_ver_des" and "sop" gives "seq_or_sop". Any other string falls through to
    // "seq_or_", so callers check orientamento_noto first.
    if (ori == "des" || ori == "sin") return "seq_ver_" + ori;
    return "seq_or_" + ori;
}

} // namespace

// --- Lines and junctions -------------------------------------------------------------------

void Tedit_linea::OKClick() {
    // The values are brace-initialised in field order: index, solid, snap, delete. The page closes
    // whatever applica_linea does.
    applica_linea({indice_linea_in_modifica, Solid->isChecked(), lin_snap->isChecked(), elimina->isChecked()});
    chiudi();
}

void Tedit_linea::OK_3Click() {
    // Fields in order are index, snap, delete; the page then closes as for lines.
    applica_giunzione({indice_giunzione_in_modifica, giun_snap->isChecked(), elimina_3->isChecked()});
    chiudi();
}

// --- Air sources and poles -----------------------------------------------------------------

void Tedit_linea::blocco_sorgente() {
    const int i = indice_sorgente_in_modifica;
    // Index 0 and anything at or past max_sorgenti return before any caption is set or page is
    // shown.
    if (i < 1 || i >= max_sorgenti) return;
    const sorgente& s = sorgenti[static_cast<size_t>(i)];
    // An "aria" polarity opens the pneumatic page; every other polarity is treated as an electric
    // pole.
    if (s.get_polarita() == "aria") {
        // A shape other than the two known ones leaves the shape radios as the last source left
        // them.
        if (s.get_forma() == "palla") bottone_palla->setChecked(true);
        else if (s.get_forma() == "triangolo") bottone_triangolo->setChecked(true);
        didascalia(this, " Edit Pneumatic Source ", " Modifica Sorgente Pneumatica ");
        didascalia(simbolo_pne, " Change Symbol ", " Cambia Simbolo ");
        didascalia(box_posizione, " Orientation ", " Orientamento ");
        didascalia(box_old, " Old ", " Prima ");
        didascalia(box_new, " New ", " Dopo ");
        didascalia(elimina_sorcio, "Uninstall Source", "Disinstalla Sorgente");
        // The page is placed at (8, 8) and raised, and show comes after nascondi_pagine, so it is
        // the page left visible even if that call hides every page.
        gruppo_edita_sorgente->move(8, 8);
        gruppo_edita_sorgente->raise();
        // The uninstall tick is cleared each time, so a tick from an earlier source does not carry
        // over.
        elimina_sorcio->setChecked(false);
        nascondi_pagine();
        gruppo_edita_sorgente->show();
        const bool nota = spunta(s.get_orientamento(),
                                 {{ori_nor, "ori_nor"}, {ori_cap, "ori_cap"}, {ver_sin, "ver_sin"}, {ver_des, "ver_des"}});
        // Without a stored orientation or a default shape there is no picture to show: both
        // previews stay as they were rather than showing the radios left from the last source.
        const std::string& f = forma_sorgente_predefinita;
        if (nota && (f == "palla" || f == "triangolo")) {
            aggiorna_figura_sorgente();
            // The old preview is copied from the freshly drawn new one, so both start identical.
            copia_figura(new_sorgente, old_sorgente);
        }
    } else {
        didascalia(this, " Edit Power Source", " Modifica Polo Elettrico");
        didascalia(box_segno, " Pole ", " Segno ");
        didascalia(GroupBox18, " Symbol ", " Simbolo ");
        didascalia(GroupBox54, " Old ", " Prima ");
        didascalia(GroupBox61, " New ", " Dopo ");
        didascalia(elimina_12, "Uninstall Component", "Disinstalla Componente");
        _edit_electric_sor->move(8, 8);
        _edit_electric_sor->raise();
        elimina_12->setChecked(false);
        nascondi_pagine();
        _edit_electric_sor->show();
        (s.get_orientamento() == "sotto" ? polo_vert : polo_oriz)->setChecked(true);
        (s.get_polarita() == "piu" ? piu_polo : meno_polo)->setChecked(true);
        (s.get_forma() == "let" ? let : num)->setChecked(true);
        // Snap is stored as an int, and only the value 1 ticks the box.
        snap_cor->setChecked(s.get_snap() == 1);
        // The picture is drawn from the radios just set and then copied to the old preview, as on
        // the pneumatic page.
        aggiorna_figura_polo();
        copia_figura(_figura_polo, _old_fig_polo);
    }
}

void Tedit_linea::aggiorna_figura_sorgente() {
    // The picture follows the default shape, not the shape radios. Example: triangolo with ver_des
    // gives "sor_des_tri"; ori_nor maps to "sop" and ori_cap to "sot". With no orientation checked
    // nothing is drawn.
    const std::string& f = forma_sorgente_predefinita;
    if (f == "palla" || f == "triangolo") {
        const std::string fine = f == "triangolo" ? "_tri" : "";
        if (ver_sin->isChecked()) mostra_figura(new_sorgente, "sor_sin" + fine);
        else if (ver_des->isChecked()) mostra_figura(new_sorgente, "sor_des" + fine);
        else if (ori_nor->isChecked()) mostra_figura(new_sorgente, "sor_sop" + fine);
        else if (ori_cap->isChecked()) mostra_figura(new_sorgente, "sor_sot" + fine);
    }
    prendi_fuoco->setFocus();
}

void Tedit_linea::aggiorna_figura_polo() {
    const std::string segno = piu_polo->isChecked() ? "piu" : "meno";
    const std::string verso = polo_vert->isChecked() ? "_vert" : "_oriz";
    // Example: plus, vertical, let gives "_piu_vert"; minus, horizontal, num gives "meno_oriz".
    mostra_figura(_figura_polo, (let->isChecked() ? "_" : "") + segno + verso);
    prendi_fuoco->setFocus();
}

void Tedit_linea::OK_2Click() {
    VociSorgenteAria v;
    v.indice = indice_sorgente_in_modifica;
    v.elimina = elimina_sorcio->isChecked();
    // Shape and orientation are left unset when no radio in their group is checked.
    v.forma = scelto({{bottone_palla, "palla"}, {bottone_triangolo, "triangolo"}});
    v.orientamento = scelto({{ori_nor, "ori_nor"}, {ori_cap, "ori_cap"}, {ver_sin, "ver_sin"}, {ver_des, "ver_des"}});
    applica_sorgente_aria(v);
    chiudi();
}

void Tedit_linea::Button18Click() {
    // Fields in order are index, plus, vertical, let, snap, delete.
    applica_polo({indice_sorgente_in_modifica, piu_polo->isChecked(), polo_vert->isChecked(), let->isChecked(),
                  snap_cor->isChecked(), elimina_12->isChecked()});
    chiudi();
}

// --- Texts ---------------------------------------------------------------------------------

void Tedit_linea::blocco_nuovo_testo() {
    // Only stacking and captions are set here; unlike blocco_sorgente, no page is hidden or shown.
    gruppo_nuovo_testo->raise();
    didascalia(this, " New Text", " Nuovo Testo");
    didascalia(GroupBox7, " Text ", " Testo ");
    didascalia(GroupBox6, " Settings ", " Impostazioni ");
    didascalia(Label1, "Character", "Carattere");
    didascalia(Label2, "Dimensions", "Dimensioni");
    didascalia(Label3, "Color", "Colore");
    didascalia(Label4, "Style", "Stile");
    didascalia(save_set, "Save Settings", "Salva Impostazioni");
    didascalia(cancel_text, "Cancel", "Annulla");
    didascalia(gruppo_visibilita, " Scope ", " Visibilità ");
    didascalia(bordato, " Squared", " Bordato");
}

void Tedit_linea::ok_textClick() {
    VociNuovoTesto v;
    v.testo = testo(nuovo_testo);
    v.carattere = testo(ComboBox_stile);
    v.dimensione = testo(ComboBox_dimensioni);
    v.colore = testo(ComboBox_colore);
    v.stile = testo(ComboBox_effetti);
    // The three scope radios map to the tags "due", "tre" and "cinque"; unset if none is checked.
    v.visibilita = scelto({{due, "due"}, {tre, "tre"}, {cinque, "cinque"}});
    v.bordato = bordato->isChecked();
    v.salva_impostazioni = save_set->isChecked();
    // A zero result keeps the page open with the entries intact for another try.
    if (applica_nuovo_testo(v) != 0) chiudi();
}

void Tedit_linea::blocco_testo() {
    didascalia(this, " Edit Text", " Modifica Testo");
    didascalia(erase_button, "Erase Text", "Cancella Testo");
    // Each Old/New label pair gets the same caption, one loop per side.
    for (QLabel* l : {Label5, Label7, Label9, Label11, Label13, label_bordo_old}) didascalia(l, "Old", "Prima");
    for (QLabel* l : {Label6, Label8, Label10, Label12, Label14, label_bordo_new}) didascalia(l, "New", "Dopo");
    didascalia(GroupBox8, " Text ", " Testo ");
    didascalia(GroupBox9, " Character ", " Carattere ");
    didascalia(GroupBox10, " Dimensions ", " Dimensioni ");
    didascalia(GroupBox11, " Color ", " Colore ");
    didascalia(GroupBox12, " Style ", " Stile ");
    didascalia(edit_scope, " Scope ", " Visibilità ");
    didascalia(old_scope, " Old ", " Prima ");
    didascalia(new_scope, " New ", " Dopo ");
    didascalia(edit_bordo, " Squared ", " Bordato ");
}

void Tedit_linea::OK_nuovoClick() {
    VociModificaTesto v;
    v.indice = indice_testo_in_modifica;
    v.elimina = erase_button->isChecked();
    v.testo = testo(new_campo_nome);
    v.carattere = testo(new_campo_carattere);
    v.dimensione = testo(new_campo_dimensioni);
    v.colore = testo(new_campo_colore);
    v.stile = testo(new_campo_stile);
    v.visibilita = scelto({{edit_2D, "due"}, {edit_3D, "tre"}, {edit_5D, "cinque"}});
    v.bordato = pulsante_bordo_new->isChecked();
    // The page closes only when applica_modifica_testo reports success.
    if (applica_modifica_testo(v)) chiudi();
}

// --- Logic units, memories, sequencers -----------------------------------------------------

void Tedit_linea::blocco_porta() {
    didascalia(this, " Edit Logic Unit ", " Modifica Porta Logica ");
    didascalia(GroupBox14, " Old ", " Prima ");
    didascalia(GroupBox15, " New ", " Dopo ");
    didascalia(GroupBox28, " Pressure Valves ", " Valvole di Pressione ");
    didascalia(elimina_4, " Uninstall Component ", " Elimina Componente ");
    didascalia(GroupBox16, " Orientation ", " Orientamento ");
    didascalia(Button6, " Cancel ", " Annulla ");
    didascalia(GroupBox17, " Type ", " Tipo ");
    // The captions are set before the bounds check, so an invalid index still relabels the page
    // but touches no radio or picture.
    const int i = indice_porta_in_modifica;
    if (i < 1 || i >= max_logici) return;
    const logico& e = logici[static_cast<size_t>(i)];
    // A kind of no radio shows no picture, whatever radio the last unit left checked.
    const bool noto =
        spunta(e.get_tipo(), {{yes, "yes"}, {not_, "not"}, {or_, "or"}, {and_, "and"}, {nand, "nand"}, {nor, "nor"},
                              {ori, "ori"}, {andi, "andi"}, {or_press, "or_press"}, {and_press, "and_press"}});
    // This result is not kept; orientamento_noto below checks the same string again before
    // drawing.
    spunta(e.get_orientamento(), {{Rdes, "des"}, {Rsin, "sin"}, {Rsop, "sop"}, {Rsot, "sot"}});
    if (noto && orientamento_noto(e.get_orientamento())) {
        // Both pictures come from the stored values, e.g. "and_press" facing "sot" gives
        // "and_press_giu".
        mostra_figura(figura, figura_porta(e.get_tipo(), e.get_orientamento()));
        mostra_figura(old_figura, figura_porta(e.get_tipo(), e.get_orientamento()));
    }
}

void Tedit_linea::aggiorna_figura_porta() {
    const auto tipo = scelto({{yes, "yes"}, {not_, "not"}, {or_, "or"}, {and_, "and"}, {nand, "nand"}, {nor, "nor"},
                              {ori, "ori"}, {andi, "andi"}, {or_press, "or_press"}, {and_press, "and_press"}});
    const auto ori = scelto({{Rdes, "des"}, {Rsin, "sin"}, {Rsop, "sop"}, {Rsot, "sot"}});
    // Only the New picture is redrawn, and only when both groups have a checked radio.
    if (tipo && ori) mostra_figura(figura, figura_porta(*tipo, *ori));
    prendi_fuoco->setFocus();
}

void Tedit_linea::Button8Click() {
    VociLogico v;
    v.indice = indice_porta_in_modifica;
    v.elimina = elimina_4->isChecked();
    // The type and orientation lists are in a different order from aggiorna_figura_porta; with one
    // exclusive group each, the picked tag is the same.
    v.tipo = scelto({{yes, "yes"}, {not_, "not"}, {and_, "and"}, {or_, "or"}, {nand, "nand"}, {nor, "nor"},
                     {ori, "ori"}, {andi, "andi"}, {and_press, "and_press"}, {or_press, "or_press"}});
    v.orientamento = scelto({{Rdes, "des"}, {Rsin, "sin"}, {Rsot, "sot"}, {Rsop, "sop"}});
    applica_porta(v);
    chiudi();
}

void Tedit_linea::blocco_memoria() {
    const int i = indice_memoria_in_modifica;
    didascalia(Uscite_2, "2 Outputs", "2 Uscite");
    didascalia(Uscite_1, "1 Output", "1 Uscita");
    didascalia(Uscite_1_dis, "1 Output (Reset Prevalent)", "1 Uscita (Dis. Prevalente)");
    didascalia(Uscite_1_att, "1 Output (Set Prevalent)", "1 Uscita (Att. Prevalente)");
    didascalia(this, " Edit Memory ", " Modifica Memoria ");
    didascalia(QQQQ, " Old ", " Prima ");
    didascalia(mem_new, " New ", " Dopo ");
    didascalia(mem_tipo, " Type ", " Tipo ");
    didascalia(mem_ori, " Orientation ", " Orientamento ");
    didascalia(elimina_5, "Uninstall Memory", "Elimina Memoria");
    // As on the logic page, the captions are already set when an out-of-range index returns here.
    if (i < 1 || i >= max_logici) return;
    const logico& e = logici[static_cast<size_t>(i)];
    spunta(e.get_tipo(),
           {{Uscite_2, "mem_2"}, {Uscite_1, "mem_1"}, {Uscite_1_dis, "mem_1_dp"}, {Uscite_1_att, "mem_1_ap"}});
    spunta(e.get_orientamento(), {{_des, "des"}, {_sin, "sin"}, {_sop, "sop"}, {_sot, "sot"}});
    // Example: "mem_2" facing "des" gives "U2_des". An unknown type yields an empty prefix, and
    // neither picture is drawn.
    const std::string p = prefisso_memoria(e.get_tipo());
    if (!p.empty() && orientamento_noto(e.get_orientamento())) {
        mostra_figura(new_figurone, p + e.get_orientamento());
        mostra_figura(old_figurone, p + e.get_orientamento());
    }
}

void Tedit_linea::aggiorna_figura_memoria() {
    const auto tipo =
        scelto({{Uscite_2, "mem_2"}, {Uscite_1, "mem_1"}, {Uscite_1_dis, "mem_1_dp"}, {Uscite_1_att, "mem_1_ap"}});
    const auto ori = scelto({{_des, "des"}, {_sin, "sin"}, {_sop, "sop"}, {_sot, "sot"}});
    // Only the New picture changes; the Old one keeps the stored memory's look.
    if (tipo && ori) mostra_figura(new_figurone, prefisso_memoria(*tipo) + *ori);
    prendi_fuoco->setFocus();
}

void Tedit_linea::OK_4Click() {
    VociLogico v;
    // A memory is sent as the same VociLogico as a logic unit, but through applica_memoria.
    v.indice = indice_memoria_in_modifica;
    v.elimina = elimina_5->isChecked();
    v.tipo = scelto({{Uscite_2, "mem_2"}, {Uscite_1, "mem_1"}, {Uscite_1_dis, "mem_1_dp"}, {Uscite_1_att, "mem_1_ap"}});
    v.orientamento = scelto({{_des, "des"}, {_sin, "sin"}, {_sot, "sot"}, {_sop, "sop"}});
    applica_memoria(v);
    chiudi();
}

void Tedit_linea::blocco_sequenziatore() {
    gruppo_edit_sequenziatore->raise();
    const int i = indice_sequenziatore_in_modifica;
    // Out-of-range indices skip the stored values; the captions below and the clearing of
    // new_moduli still run.
    if (i >= 1 && i < max_logici) {
        const logico& e = logici[static_cast<size_t>(i)];
        if (orientamento_noto(e.get_orientamento())) {
            mostra_figura(old_frasc, figura_sequenziatore(e.get_orientamento()));
            mostra_figura(new_frasc, figura_sequenziatore(e.get_orientamento()));
        }
        spunta(e.get_orientamento(), {{des_w, "des"}, {sin_w, "sin"}, {sop_w, "sop"}, {sot_w, "sot"}});
        // The stored module count comes from get_famiglia and is shown as plain text in the Old
        // box.
        old_moduli->setText(QString::number(e.get_famiglia()));
    }
    didascalia(this, " Edit Sequencer ", " Modifica Sequenziatore ");
    didascalia(elimina_6, " Uninstall Sequencer ", " Elimina Sequenziatore ");
    didascalia(seq_prima, " Old ", " Prima ");
    didascalia(seq_poi, " New ", " Dopo ");
    didascalia(seq_ori, " Orientation ", " Orientamento ");
    didascalia(Label20, "Modules", "N. Moduli");
    didascalia(Label21, "Modules (Max 30)", "N. Moduli (Max 30)");
    // The new count starts empty on every opening, so a value typed for an earlier sequencer does
    // not remain.
    new_moduli->clear();
}

void Tedit_linea::OK_5Click() {
    VociSequenziatore v;
    v.indice = indice_sequenziatore_in_modifica;
    v.elimina = elimina_6->isChecked();
    v.moduli = testo(new_moduli);
    v.orientamento = scelto({{des_w, "des"}, {sin_w, "sin"}, {sot_w, "sot"}, {sop_w, "sop"}});
    // pulito starts as the typed text and is handed to applica_sequenziatore by pointer. Unless
    // deleting, whatever it holds afterwards is written back into new_moduli.
    std::string pulito = v.moduli;
    const bool fatto = applica_sequenziatore(v, &pulito);
    if (!v.elimina) new_moduli->setText(QString::fromStdString(pulito));
    // When the apply fails the page stays open, now showing the text left in pulito.
    if (fatto) chiudi();
}
