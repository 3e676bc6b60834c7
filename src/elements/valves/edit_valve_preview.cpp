// The valve edit dialog's preview: which named picture each image of Panel1 stands for, its size
// and place, as the choices stand; the symbol itself is drawn by the sheet's painters. Also the
// dialog as its OK reads it.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <array>

#include "drawing/valve_preview.h"
#include "elements/valves/edit_valve_form.h"
#include "elements/valves/valve_preview_layout.h"
#include "model/store.h"

namespace {

// Pairs a button with a pointer to its tag member, so the tag is read as it stands when the pair
// is scanned.
struct Scelta {
    QRadioButton* b;
    const std::string* tag;
};

// Scans in array order and returns the tag of the first checked button, so listing order decides
// when more than one is checked. Returns an empty string when none is checked.
template <size_t N> std::string primo_tag(const std::array<Scelta, N>& scelte) {
    for (const Scelta& s : scelte)
        if (s.b->isChecked()) return *s.tag;
    return {};
}

} // namespace

// Places the images for the chosen orientation, ports and type, then names the control pictures,
// then redraws.
void Tedit_valvola::anteprima_valvola_due_posizioni() {
    const ImmaginiValvola im{Panel1, valv, azio_sin, azio_des, molla_sin, molla_des};
    const std::string o = primo_tag(std::array<Scelta, 4>{{{old_or, &valore_old_or},
                                                           {new_or_1, &valore_new_or_1},
                                                           {new_or_2, &valore_new_or_2},
                                                           {new_or_3, &valore_new_or_3}}});
    // The type tag of whichever type button is checked, old first, or "" when neither is.
    const std::string t = old_tipo_AB->isChecked()   ? valore_old_tipo_AB
                          : new_tipo_AB->isChecked() ? valore_new_tipo_AB
                                                     : "";
    // Gives 0 when no port button is checked.
    const int vie = new_vie_3->isChecked()   ? 3
                    : new_vie_5->isChecked() ? 5
                    : new_vie_2->isChecked() ? 2
                    : new_vie_4->isChecked() ? 4
                                             : 0;
    disponi_due_posizioni(im, o, vie, t);
    // New choices are listed before the old one, so a checked new choice wins.
    const std::string sx = primo_tag(std::array<Scelta, 5>{{{new_azio_sin_1, &valore_new_azio_sin_1},
                                                            {new_azio_sin_2, &valore_new_azio_sin_2},
                                                            {new_azio_sin_3, &valore_new_azio_sin_3},
                                                            {new_azio_sin_4, &valore_new_azio_sin_4},
                                                            {old_azio_sin, &valore_old_azio_sin}}});
    const std::string dx = primo_tag(std::array<Scelta, 4>{{{new_azio_des_1, &valore_new_azio_des_1},
                                                            {new_azio_des_2, &valore_new_azio_des_2},
                                                            {new_azio_des_3, &valore_new_azio_des_3},
                                                            {old_azio_des, &valore_old_azio_des}}});
    // With an empty suffix, the control images keep whatever disponi_due_posizioni set.
    const std::string s = suffisso_orientamento(o);
    if (!s.empty()) {
        // Turned over ("ori_cap", "ver_sin"), the left control lies right of or below the body.
        const bool diritto = o == "ori_nor" || o == "ver_des";
        // Each left control name plus the suffix forms a picture name, for example "PN_" + s +
        // "_LEFT" for "Pneumatic". Anything unlisted, including "", gives "vuota".
        const std::string fs = sx == "Lever"       ? "LEVA_" + s
                               : sx == "Pneumatic" ? "PN_" + s + "_LEFT"
                               : sx == "Electric"  ? "EL_" + s + "_LEFT"
                               : sx == "Button"    ? "PUL_" + s
                               : sx == "Roller"    ? "ROT_" + s
                                                   : "vuota";
        // The stored picture of "ver_sin" carries the other spelling.
        const std::string fd = dx == "Spring"      ? "MOLLA_" + s
                               : dx == "Pneumatic" ? "PN_" + s + "_RIGTH"
                               : dx == "Electric"  ? (s == "SIN" ? "EL_SIN_RIGTH" : "EL_" + s + "_RIGHT")
                                                   : "vuota";
        // For "ori_cap", diritto is false, so the left control's picture goes to azio_des and the
        // right one's to azio_sin.
        mostra_figura(diritto ? azio_sin : azio_des, fs);
        mostra_figura(diritto ? azio_des : azio_sin, fd);
    }
    // Redrawn last, so the symbol reflects the choices just read.
    disegna_anteprima();
}

// "" when none is checked. disegna_anteprima then falls back to the stored orientation.
std::string Tedit_valvola::orientamento_tre() const {
    return ori_nor->isChecked()   ? "ori_nor"
           : ori_cap->isChecked() ? "ori_cap"
           : ver_des->isChecked() ? "ver_des"
           : ver_sin->isChecked() ? "ver_sin"
                                  : "";
}

// The centre words here are lowercase and say "pressione", while voci stores "CHIUSI", "APERTI"
// and "BLOCCATI". The two must not be mixed.
void Tedit_valvola::anteprima_valvola_tre_posizioni() {
    const char* centro = cen_chi->isChecked()   ? "chiusi"
                         : cen_ape->isChecked() ? "aperti"
                         : cen_blo->isChecked() ? "pressione"
                                                : "";
    // Two ports are never offered to a three-position valve here.
    const int vie = new_vie_3->isChecked() ? 3 : new_vie_5->isChecked() ? 5 : new_vie_4->isChecked() ? 4 : 0;
    // The spring flag is true for either spring-return actuation, pneumatic or electric.
    disponi_tre_posizioni({Panel1, valv, azio_sin, azio_des, molla_sin, molla_des}, orientamento_tre(),
                          pne_mol->isChecked() || ele_mol->isChecked(), vie, centro);
    // That call ends with disegna_anteprima, so the symbol is redrawn once.
    anteprima_azionamenti_tre_posizioni();
}

void Tedit_valvola::anteprima_azionamenti_tre_posizioni() {
    const char* az = lev_mol->isChecked()   ? "LEV_MOL"
                     : pne_mol->isChecked() ? "PNE_MOL"
                     : ele_mol->isChecked() ? "ELE_MOL"
                     : lev_lev->isChecked() ? "LEV_LEV"
                                            : "";
    azionamenti_tre_posizioni({Panel1, valv, azio_sin, azio_des, molla_sin, molla_des}, orientamento_tre(), az);
    disegna_anteprima();
}

// The symbol as the choices stand, drawn whole into Image1.
void Tedit_valvola::disegna_anteprima() {
    // A slot out of range leaves Image1 as it was.
    const int i = valvola_corrente;
    if (i < 1 || i >= max_valvole) return;
    const valvola& v = valvole[static_cast<size_t>(i)];
    // Each empty or zero choice falls back to the stored value. For example, with no port button
    // checked, numero_vie is 0 and the stored count is drawn.
    const ModificaValvola m = voci();
    const bool tre_pos = tre_posizioni();
    const int vie = m.numero_vie != 0 ? m.numero_vie : v.get_numero_vie();
    const std::string tipo = m.tipo.empty() ? v.get_tipo() : m.tipo;
    const std::string o = m.orientamento.empty() ? v.get_orientamento() : m.orientamento;
    // In three-position mode voci fills comando_sinistro with the centre type and comando_destro
    // with the actuation. Two positions use the "dopo" commands, which already include a kept old
    // control.
    const std::string cs = tre_pos ? (m.comando_sinistro.empty() ? v.get_comando_sinistro() : m.comando_sinistro)
                                   : m.sinistro_dopo;
    const std::string cd = tre_pos ? (m.comando_destro.empty() ? v.get_comando_destro() : m.comando_destro)
                                   : m.destro_dopo;
    Image1->setPixmap(QPixmap::fromImage(
        figura_valvola(vie, tre_pos ? 3 : 2, tipo, cs, cd, o, Image1->width(), Image1->height())));
}

// Reads widgets only, with no side effects. The OK and every preview redraw call it.
ModificaValvola Tedit_valvola::voci() const {
    ModificaValvola m;
    m.indice = valvola_corrente;
    m.elimina = elimina->isChecked();
    m.tre_posizioni = tre_posizioni();
    // Generic so it serves QLineEdit and any widget with text().
    auto testo = [](const auto* w) { return w->text().toStdString(); };
    m.nuovo_nome = new_name->currentText().toStdString();
    m.vecchio_nome = testo(old_name);
    m.nuovo_sinistro = new_eti_primo->currentText().toStdString();
    m.vecchio_sinistro = testo(old_eti_primo);
    m.nuovo_destro = new_eti_secondo->currentText().toStdString();
    m.vecchio_destro = testo(old_eti_secondo);
    m.nuovo_plc_sinistro = testo(new_plc_primo);
    m.vecchio_plc_sinistro = testo(Edit1);
    m.nuovo_plc_destro = testo(new_plc_secondo);
    m.vecchio_plc_destro = testo(Edit3);
    if (m.tre_posizioni) {
        // Gives 0 when no port button is checked, and 2 is never offered in this mode.
        m.numero_vie = new_vie_3->isChecked() ? 3 : new_vie_4->isChecked() ? 4 : new_vie_5->isChecked() ? 5 : 0;
        m.orientamento = orientamento_tre();
        m.comando_sinistro = cen_chi->isChecked()   ? "CHIUSI"
                             : cen_ape->isChecked() ? "APERTI"
                             : cen_blo->isChecked() ? "BLOCCATI"
                                                    : "";
        m.comando_destro = pne_mol->isChecked()   ? "PNE_MOL"
                           : ele_mol->isChecked() ? "ELE_MOL"
                           : lev_mol->isChecked() ? "LEV_MOL"
                           : lev_lev->isChecked() ? "LEV_LEV"
                                                  : "";
    } else {
        m.numero_vie = new_vie_2->isChecked()   ? 2
                       : new_vie_3->isChecked() ? 3
                       : new_vie_4->isChecked() ? 4
                       : new_vie_5->isChecked() ? 5
                                                : 0;
        // Left empty unless the new type is checked, meaning the stored type is kept.
        if (new_tipo_AB->isChecked()) m.tipo = valore_new_tipo_AB;
        // A checked old_or gives "", which means the stored orientation.
        m.orientamento = new_or_1->isChecked()   ? valore_new_or_1
                         : new_or_2->isChecked() ? valore_new_or_2
                         : new_or_3->isChecked() ? valore_new_or_3
                                                 : "";
        const std::array<Scelta, 4> sx{{{new_azio_sin_1, &valore_new_azio_sin_1},
                                        {new_azio_sin_2, &valore_new_azio_sin_2},
                                        {new_azio_sin_3, &valore_new_azio_sin_3},
                                        {new_azio_sin_4, &valore_new_azio_sin_4}}};
        const std::array<Scelta, 3> dx{{{new_azio_des_1, &valore_new_azio_des_1},
                                        {new_azio_des_2, &valore_new_azio_des_2},
                                        {new_azio_des_3, &valore_new_azio_des_3}}};
        m.comando_sinistro = comando_da_chiave_sinistra(primo_tag(sx));
        m.comando_destro = comando_da_chiave_destra(primo_tag(dx));
        // Uses the new command when it is non-empty. Otherwise it uses the checked old control
        // converted the same way, or else "".
        m.sinistro_dopo = !m.comando_sinistro.empty() ? m.comando_sinistro
                          : old_azio_sin->isChecked() ? comando_da_chiave_sinistra(valore_old_azio_sin)
                                                      : "";
        m.destro_dopo = !m.comando_destro.empty()   ? m.comando_destro
                        : old_azio_des->isChecked() ? comando_da_chiave_destra(valore_old_azio_des)
                                                    : "";
        const int i = valvola_corrente;
        // True when the slot is valid and its stored left command is "ROTELLA".
        const bool rullo = i >= 1 && i < max_valvole && valvole[static_cast<size_t>(i)].get_comando_sinistro() == "ROTELLA";
        const QString nuovo = new_type->text();
        // Compares the button's caption, so it holds for either language's limit-switch text.
        m.finecorsa_dopo = (old_type->isChecked() && rullo) ||
                           (new_type->isChecked() && (nuovo == "Limit Switch / Sensor" || nuovo == "Finecorsa / Sensore"));
    }
    {
        const int i = valvola_corrente;
        const valvola* v = i >= 1 && i < max_valvole ? &valvole[static_cast<size_t>(i)] : nullptr;
        // False for a slot out of range. With three positions, it compares only the actuation to
        // the stored right command. With two, it needs the old type and both old controls checked.
        m.comandi_invariati = v && (m.tre_posizioni ? m.comando_destro == v->get_comando_destro()
                                                    : old_type->isChecked() && old_azio_sin->isChecked() &&
                                                          old_azio_des->isChecked());
    }
    m.ele_mol = ele_mol->isChecked();
    m.pne_mol = pne_mol->isChecked();
    m.cablaggio = Radio_cab->isChecked();
    m.plc = Radio_plc->isChecked();
    // The enabled states tell applica_modifica_valvola which fields the user could change.
    m.cablaggio_attivo = Radio_cab->isEnabled();
    m.plc_attivo = Radio_plc->isEnabled();
    m.nome_sinistro_attivo = new_eti_primo->isEnabled();
    m.nome_destro_attivo = new_eti_secondo->isEnabled();
    m.plc_sinistro_attivo = new_plc_primo->isEnabled();
    m.plc_destro_attivo = new_plc_secondo->isEnabled();
    // isVisibleTo keeps this answer right before the dialog is shown.
    m.lato_sinistro = box_label_uno->isVisibleTo(this);
    m.lato_destro = box_label_due->isVisibleTo(this);
    m.eti_nome = eti_nome->isChecked();
    m.eti_primo = eti_primo->isChecked();
    m.eti_secondo = eti_secondo->isChecked();
    m.primo_mostra_nome = RadioButton3->isChecked();
    m.secondo_mostra_nome = RadioButton5->isChecked();
    // Positions saved at activation, passed on unchanged.
    m.x_nome = x_etichetta_nome_salvata;
    m.y_nome = y_etichetta_nome_salvata;
    m.x_primo = x_etichetta_primo_salvata;
    m.y_primo = y_etichetta_primo_salvata;
    m.x_secondo = x_etichetta_secondo_salvata;
    m.y_secondo = y_etichetta_secondo_salvata;
    return m;
}
