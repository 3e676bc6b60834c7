// The valve edit dialog's handlers and the refreshes they run: the two-position control refresh,
// the label boxes of three positions, the enabling of the electric connection and the name lists.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "elements/valves/edit_valve_form.h"
#include "elements/valves/valve_controls.h"
#include "model/store.h"

using namespace valve_controls;

namespace {

void togli(QRadioButton* b) {
    if (b->isChecked()) uncheck_all({b});
}

bool uno_di(const std::string& t, std::initializer_list<const char*> tags) {
    for (const char* x : tags)
        if (t == x) return true;
    return false;
}

struct Bottone {
    QRadioButton* b;
    const std::string& tag;
};

} // namespace

void Tedit_valvola::aggiorna_azionamenti_valvola() {
    const std::array<Bottone, 5> sx{{{old_azio_sin, valore_old_azio_sin},
                                     {new_azio_sin_1, valore_new_azio_sin_1},
                                     {new_azio_sin_2, valore_new_azio_sin_2},
                                     {new_azio_sin_3, valore_new_azio_sin_3},
                                     {new_azio_sin_4, valore_new_azio_sin_4}}};
    const std::array<Bottone, 4> dx{{{old_azio_des, valore_old_azio_des},
                                     {new_azio_des_1, valore_new_azio_des_1},
                                     {new_azio_des_2, valore_new_azio_des_2},
                                     {new_azio_des_3, valore_new_azio_des_3}}};
    auto solo_primo = [](auto& lato, const char* tag) {
        const Bottone* scelto = nullptr;
        for (const Bottone& x : lato)
            if (!scelto && x.tag == tag) scelto = &x;
        if (!scelto) return;
        for (const Bottone& x : lato)
            if (&x != scelto) x.b->setEnabled(false);
        scelto->b->setEnabled(true);
        scelto->b->setChecked(true);
    };
    auto etichette_spente = [this] {
        box_label_uno->hide();
        box_label_due->hide();
        box_label->show();
        GroupBox6->hide();
        GroupBox8->hide();
    };

    if (old_type->isChecked())
        tipo_valvola_scelto = valore_old_type;
    else if (new_type->isChecked())
        tipo_valvola_scelto = valore_new_type;

    if (tipo_valvola_scelto == "Switch") {
        abilita({new_vie_2, new_vie_4, new_vie_5}, false);
        new_vie_3->setEnabled(true);
        new_vie_3->setChecked(true);
        solo_primo(sx, "Roller");
        solo_primo(dx, "Spring");
        etichette_spente();
    } else {
        box_label->show();
        GroupBox6->show();
        GroupBox8->show();
        abilita({new_vie_2, new_vie_3, new_vie_4, new_vie_5}, true);
        for (const Bottone& x : sx)
            if (x.b->isChecked()) {
                azionamento_sinistro_scelto = x.tag;
                break;
            }
        for (const Bottone& x : dx)
            if (x.b->isChecked()) {
                azionamento_destro_scelto = x.tag;
                break;
            }
        if (azionamento_sinistro_scelto == "Roller") {
            etichette_spente();
            for (const Bottone& x : sx) {
                const bool rullo = x.tag == "Roller";
                x.b->setEnabled(!rullo);
                if (rullo) togli(x.b);
            }
            if (azionamento_destro_scelto == "Spring") {
                for (const Bottone& x : dx) {
                    if (x.tag == "Spring")
                        togli(x.b);
                    else
                        x.b->setEnabled(true);
                }
            }
        }
        const std::string sin = azionamento_sinistro_scelto;
        if (uno_di(sin, {"Pneumatic", "Electric", "Lever", "Button"}))
            for (const Bottone& x : sx)
                x.b->setEnabled(uno_di(x.tag, {"Pneumatic", "Electric", "Lever", "Button"}));
        if (sin == "Pneumatic" || sin == "Electric") {
            box_label_uno->show();
            box_label->show();
            GroupBox6->show();
            for (const Bottone& x : dx) {
                if (uno_di(x.tag, {"Spring", "Pneumatic", "Electric"})) {
                    x.b->setEnabled(true);
                    if (x.tag == azionamento_destro_scelto) x.b->setChecked(true);
                } else {
                    x.b->setEnabled(false);
                    togli(x.b);
                }
            }
        } else if (sin == "Lever" || sin == "Button") {
            etichette_spente();
            // A lever returns by nothing, a push-button by a spring. A stored valve whose stored
            // controls are both still chosen keeps its right control (a lever valve with spring
            // return): an unchanged OK changes nothing.
            const char* ritorno = sin == "Lever" ? "Nothing" : "Spring";
            const bool conserva = old_azio_sin->isChecked() && old_azio_des->isChecked();
            for (const Bottone& x : dx) {
                const bool ammesso = x.tag == ritorno || (conserva && x.b == old_azio_des);
                x.b->setEnabled(ammesso);
                if (!ammesso) togli(x.b);
            }
            if (!conserva)
                for (const Bottone& x : dx)
                    if (x.tag == ritorno) x.b->setChecked(true);
        }
        const std::string& d = azionamento_destro_scelto;
        const bool due_visibile = d != "Spring" && d != "Nothing";
        box_label_due->setVisible(due_visibile);
        box_label->show();
        GroupBox6->setVisible(d != "Nothing");
        GroupBox8->setVisible(due_visibile);
        if (box_label_uno->isVisibleTo(this)) {
            eti_primo->setEnabled(true);
            new_eti_primo->setEnabled(true);
            tinta(new_eti_primo, true);
        }
        if (box_label_due->isVisibleTo(this)) {
            eti_secondo->setEnabled(true);
            new_eti_secondo->setEnabled(true);
            tinta(new_eti_secondo, true);
        }
        if (azionamento_sinistro_scelto == "Electric" || azionamento_sinistro_scelto == "Pneumatic")
            GroupBox6->show();
        else if (azionamento_sinistro_scelto == "Button")
            GroupBox6->hide();
        bool qualcuno = false;
        for (const Bottone& x : sx)
            qualcuno = qualcuno || x.b->isChecked();
        if (!qualcuno) {
            new_azio_sin_1->setChecked(true);
            new_azio_des_1->setChecked(true);
        }
        if (azionamento_sinistro_scelto == "Roller") {
            box_label->show();
            GroupBox6->hide();
            GroupBox8->hide();
        }
    }
    anteprima_valvola_due_posizioni();
    fuoco();
}

void Tedit_valvola::mostra_etichette_tre_posizioni() {
    box_label->show();
    const bool piloti = pne_mol->isChecked() || ele_mol->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(box_label_uno), static_cast<QWidget*>(box_label_due),
                       static_cast<QWidget*>(GroupBox6), static_cast<QWidget*>(GroupBox8)})
        w->setVisible(piloti);
}

namespace {

template <size_t N> bool lato_con(const std::array<Bottone, N>& lato, const char* tag) {
    for (const Bottone& x : lato)
        if (x.b->isChecked() && x.tag == tag) return true;
    return false;
}

void accendi(QWidget* w, bool on) {
    w->setEnabled(on);
    tinta(w, on);
}

} // namespace

void Tedit_valvola::aggiorna_collegamenti_elettrici() {
    if (tre_posizioni()) {
        const bool el = ele_mol->isChecked();
        abilita({Radio_cab, Radio_plc}, el);
        accendi(new_eti_primo, el || pne_mol->isChecked());
        accendi(new_eti_secondo, el || pne_mol->isChecked());
        const bool plc = Radio_plc->isEnabled() && Radio_plc->isChecked() && el;
        accendi(new_plc_primo, plc);
        accendi(new_plc_secondo, plc);
        abilita({Radio_p1, Radio_p2}, plc);
        return;
    }
    const std::array<Bottone, 5> sx{{{old_azio_sin, valore_old_azio_sin},
                                     {new_azio_sin_1, valore_new_azio_sin_1},
                                     {new_azio_sin_2, valore_new_azio_sin_2},
                                     {new_azio_sin_3, valore_new_azio_sin_3},
                                     {new_azio_sin_4, valore_new_azio_sin_4}}};
    const std::array<Bottone, 4> dx{{{old_azio_des, valore_old_azio_des},
                                     {new_azio_des_1, valore_new_azio_des_1},
                                     {new_azio_des_2, valore_new_azio_des_2},
                                     {new_azio_des_3, valore_new_azio_des_3}}};
    const bool el_s = lato_con(sx, "Electric"), el_d = lato_con(dx, "Electric");
    abilita({Radio_cab, Radio_plc}, el_s || el_d);
    accendi(new_eti_primo, el_s || lato_con(sx, "Pneumatic"));
    accendi(new_eti_secondo, el_d || lato_con(dx, "Pneumatic"));
    const bool plc = Radio_plc->isEnabled() && Radio_plc->isChecked();
    accendi(new_plc_primo, plc && el_s);
    Radio_p1->setEnabled(plc && el_s);
    accendi(new_plc_secondo, plc && el_d);
    Radio_p2->setEnabled(plc && el_d);
}

void Tedit_valvola::aggiorna_nomi_azionamenti() {
    if (tre_posizioni()) {
        if (ele_mol->isChecked()) {
            stile(new_eti_primo, true);
            stile(new_eti_secondo, true);
        } else if (pne_mol->isChecked()) {
            stile(new_eti_primo, false);
            stile(new_eti_secondo, false);
        }
    } else {
        auto per_tag = [](QComboBox* c, const std::string& tag) {
            if (tag == "Electric") stile(c, true);
            else if (tag == "Pneumatic") stile(c, false);
        };
        per_tag(new_eti_primo, azionamento_sinistro_scelto);
        per_tag(new_eti_secondo, azionamento_destro_scelto);
    }
    if (!Radio_cab->isChecked() && !Radio_plc->isChecked()) return;
    QStringList nomi;
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<size_t>(i)];
        if (c.get_nome().empty()) continue;
        const bool voluto = Radio_cab->isChecked() ? c.get_tipo() == "quadro"
                                                   : c.get_tipo() == "triplo" && c.get_nome_sensore_1() == "1";
        if (voluto) nomi << QString::fromStdString(c.get_nome());
    }
    // The texts typed stay as they are.
    for (QComboBox* c : {new_eti_primo, new_eti_secondo}) {
        const QString testo = c->currentText();
        c->clear();
        c->addItems(nomi);
        c->setCurrentIndex(-1);
        c->setEditText(testo);
    }
}

void Tedit_valvola::per_modo() {
    if (tre_posizioni())
        anteprima_valvola_tre_posizioni();
    else
        aggiorna_azionamenti_valvola();
}

void Tedit_valvola::collega() {
    auto comando_salvato = [] {
        const int i = valvola_corrente;
        return i >= 1 && i < max_valvole ? valvole[static_cast<size_t>(i)].get_comando_sinistro() : std::string();
    };
    for (QRadioButton* b : {old_azio_sin, new_azio_sin_1, new_azio_sin_2, new_azio_sin_3, new_azio_sin_4, old_azio_des,
                            new_azio_des_1, new_azio_des_2, new_azio_des_3})
        on_click(b, [this] {
            aggiorna_azionamenti_valvola();
            aggiorna_collegamenti_elettrici();
            aggiorna_nomi_azionamenti();
        });
    on_click(old_type, [this, comando_salvato] {
        aggiorna_azionamenti_valvola();
        if (comando_salvato() == "ROTELLA") {
            stile(new_name, true);
            box_label->show();
            GroupBox6->hide();
            GroupBox8->hide();
        } else {
            stile(new_name, false);
        }
    });
    on_click(new_type, [this, comando_salvato] {
        aggiorna_azionamenti_valvola();
        stile(new_name, comando_salvato() != "ROTELLA");
        if (!box_label_uno->isVisibleTo(this) && !box_label_due->isVisibleTo(this)) {
            box_label->show();
            GroupBox6->hide();
            GroupBox8->hide();
        }
    });
    on_click(new_vie_2, [this] {
        aggiorna_azionamenti_valvola();
        aggiorna_collegamenti_elettrici();
    });
    on_click(new_vie_3, [this] {
        const bool tre_pos = tre_posizioni();
        per_modo();
        if (tre_pos) {
            abilita({cen_ape, cen_blo, new_vie_2}, false);
            cen_chi->setChecked(true);
        } else {
            cen_chi->setChecked(true);
            new_vie_2->setEnabled(true);
        }
        aggiorna_collegamenti_elettrici();
    });
    for (QRadioButton* b : {new_vie_4, new_vie_5})
        on_click(b, [this] {
            per_modo();
            if (tre_posizioni()) {
                abilita({cen_ape, cen_blo}, true);
                new_vie_2->setEnabled(false);
            } else {
                new_vie_2->setEnabled(true);
            }
            aggiorna_collegamenti_elettrici();
        });
    for (QRadioButton* b : {ori_nor, ori_cap, ver_sin, ver_des, cen_chi, cen_ape, cen_blo})
        on_click(b, [this] { per_modo(); });
    auto azionamento = [this](bool nomi) {
        if (tre_posizioni()) {
            anteprima_valvola_tre_posizioni();
            mostra_etichette_tre_posizioni();
        } else {
            aggiorna_azionamenti_valvola();
        }
        aggiorna_collegamenti_elettrici();
        if (nomi) aggiorna_nomi_azionamenti();
    };
    for (QRadioButton* b : {pne_mol, ele_mol})
        on_click(b, [azionamento] { azionamento(true); });
    for (QRadioButton* b : {lev_mol, lev_lev})
        on_click(b, [azionamento] { azionamento(false); });
    for (QRadioButton* b : {old_tipo_AB, new_tipo_AB, old_or, new_or_1, new_or_2, new_or_3})
        on_click(b, [this] { aggiorna_azionamenti_valvola(); });
    for (QRadioButton* b : {Radio_cab, Radio_plc})
        on_click(b, [this] {
            aggiorna_collegamenti_elettrici();
            aggiorna_nomi_azionamenti();
        });
    for (QRadioButton* b : {due, tre})
        on_click(b, [this] { aggiorna_collegamenti_elettrici(); });
    auto etichetta = [this](QCheckBox* eti, QRadioButton* nome) {
        if (eti->isChecked())
            nome->setChecked(true);
        else
            togli(nome);
        fuoco();
    };
    on_click(eti_primo, [this, etichetta] { etichetta(eti_primo, RadioButton3); });
    on_click(eti_secondo, [this, etichetta] { etichetta(eti_secondo, RadioButton5); });
    on_click(eti_nome, [this] { fuoco(); });
    on_click(static_cast<QAbstractButton*>(cancel_1), [this] {
        new_name->setEditText("");
        fuoco();
    });
    on_click(static_cast<QAbstractButton*>(cancel_2), [this] {
        new_eti_primo->setEditText("");
        fuoco();
    });
    on_click(static_cast<QAbstractButton*>(cancel_3), [this] {
        new_eti_secondo->setEditText("");
        fuoco();
    });
    on_click(static_cast<QAbstractButton*>(Button2), [this] {
        new_plc_primo->clear();
        fuoco();
    });
    on_click(static_cast<QAbstractButton*>(Button1), [this] {
        new_plc_secondo->clear();
        fuoco();
    });
    on_click(static_cast<QAbstractButton*>(OK), [this] { OKClick(); });
    on_click(static_cast<QAbstractButton*>(cancel_4), [this] { cancel_4Click(); });
}
