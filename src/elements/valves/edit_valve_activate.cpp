// The valve edit dialog's activation: captions, the stored values in the "Old" controls, the
// alternatives the "New" buttons offer with the tags behind them, the saved label positions, and
// the fills of two- and three-position valves.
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
#include "elements/valves/valve_controls.h"
#include "model/store.h"
#include "sheet/globals.h"

using namespace valve_controls;

namespace {

// A picture shrunk, keeping its proportions, to show whole in a smaller box.
QPixmap intera(const QPixmap& figura, const QSize& box) {
    // A null picture, or one that already fits, is returned unchanged, so pictures are never
    // enlarged. For example, a 120 x 60 picture in a 60 x 60 box becomes 60 x 30.
    if (figura.isNull() || (figura.width() <= box.width() && figura.height() <= box.height())) return figura;
    return figura.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Reads the global `valvola_corrente` as an index into `valvole`. It must name the valve being
// edited before the dialog activates.
const valvola& corrente() {
    return valvole[static_cast<size_t>(valvola_corrente)];
}

size_t k_corrente() {
    return static_cast<size_t>(valvola_corrente);
}

bool italiano() {
    return lingua_corrente == "Italiano";
}

// The caption of a control button for its tag; "Nothing" reads as a lever.
QString didascalia_comando(const std::string& tag) {
    // Each row holds the tag, the English caption and the Italian caption. A tag missing from the
    // table gives an empty caption.
    static const std::array<std::array<const char*, 3>, 7> tabella{{{"Lever", "Lever", "Leva"},
                                                                      {"Button", "Button", "Pulsante"},
                                                                      {"Pneumatic", "Pneumatic", "Pneumatico"},
                                                                      {"Electric", "Electric", "Elettrico"},
                                                                      {"Roller", "Roller", "Rotella"},
                                                                      {"Spring", "Spring", "Molla"},
                                                                      {"Nothing", "Lever", "Leva"}}};
    for (const auto& r : tabella)
        if (tag == r[0]) return QString::fromUtf8(italiano() ? r[2] : r[1]);
    return {};
}

QString finecorsa_testo() {
    return italiano() ? "Finecorsa / Sensore" : "Limit Switch / Sensor";
}
QString distribuzione_testo() {
    return italiano() ? "Distribuzione" : "Distribution";
}

// In an exclusive group, calling setChecked(false) on the checked radio leaves it checked, so a
// checked radio is cleared through `uncheck_all`. An unchecked radio is left alone.
void spunta(QAbstractButton* b, bool on) {
    if (on) {
        b->setChecked(true);
    } else if (auto* r = qobject_cast<QRadioButton*>(b)) {
        if (r->isChecked()) uncheck_all({r});
    } else {
        b->setChecked(false);
    }
}

// The symbol drawn at the smallest zoom, cut to what was drawn and shrunk to fit the picture.
QPixmap figura_orientamento(const valvola& v, const std::string& o, QSize misura) {
    // Draws the valve at scale 1 on a 160 x 160 canvas, then takes the bounding box of every pixel
    // that is not pure white.
    const QImage img = figura_valvola(v.get_numero_vie(), v.get_numero_posizioni(), v.get_tipo(),
                                      v.get_comando_sinistro(), v.get_comando_destro(), o, 160, 160, 1);
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) r |= QRect(x, y, 1, 1);
    // A drawing with no non-white pixel gives a null rectangle. The canvas's top-left corner, at
    // the label's size, is shown instead.
    if (r.isNull()) return QPixmap::fromImage(img.copy(0, 0, misura.width(), misura.height()));
    // One pixel of margin on each side keeps strokes on the edge from being cut off.
    QImage parte = img.copy(r.adjusted(-1, -1, 1, 1));
    if (parte.width() > misura.width() || parte.height() > misura.height())
        parte = parte.scaled(misura, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(parte);
}

} // namespace

// Draws the current valve in all four orientations into the labels sop, sot, des and sin, and
// stores each orientation tag in the label's "figura" property. `riempi_due_posizioni` and
// `riempi_tre_posizioni` copy both the picture and the tag from these labels, so this must run
// before them, as `FormActivate` does.
void Tedit_valvola::disegna_orientamenti() {
    const valvola& v = corrente();
    const std::pair<QLabel*, const char*> porta[] = {{sop, "ori_nor"}, {sot, "ori_cap"}, {des, "ver_des"}, {sin, "ver_sin"}};
    for (const auto& [l, o] : porta) {
        l->setProperty("figura", o);
        l->setPixmap(figura_orientamento(v, o, l->size()));
    }
}

// Lists names only from slot 1 onward, and only for named single- or double-acting cylinders. Each
// such cylinder adds its two limit switches, then each sensor whose present flag is exactly 1.
void Tedit_valvola::riempi_nomi_finecorsa() {
    new_name->clear();
    for (int j = 1; j < max_cilindri; ++j) {
        const cilindro& c = cilindri[static_cast<size_t>(j)];
        if (c.get_nome().empty() || (c.get_tipo() != "semplice" && c.get_tipo() != "doppio")) continue;
        new_name->addItem(QString::fromStdString(c.get_primo_finecorsa()));
        new_name->addItem(QString::fromStdString(c.get_secondo_finecorsa()));
        const std::pair<u8, const std::string*> sensori[] = {{c.get_sensore_1_presente(), &c.get_nome_sensore_1()},
                                                             {c.get_sensore_2_presente(), &c.get_nome_sensore_2()},
                                                             {c.get_sensore_3_presente(), &c.get_nome_sensore_3()}};
        for (const auto& [presente, nome] : sensori)
            if (presente == 1) new_name->addItem(QString::fromStdString(*nome));
    }
    // Nothing is selected and the edit text is blank, so the combo opens empty while its list
    // holds the names.
    new_name->setCurrentIndex(-1);
    new_name->setEditText("");
}

// Steps 11 and 12 of the two-position fill for one control label.
void Tedit_valvola::etichette_salvate_due(bool destra) {
    const valvola& v = corrente();
    // `destra` picks the second solenoid's record, controls, saved position and the right-side
    // fields. Otherwise the first solenoid and the left side are used.
    const labella& e = (destra ? etichette_secondo_solenoide : etichette_primo_solenoide)[k_corrente()];
    QCheckBox* eti = destra ? eti_secondo : eti_primo;
    QLineEdit* vecchio = destra ? old_eti_secondo : old_eti_primo;
    QComboBox* nuovo = destra ? new_eti_secondo : new_eti_primo;
    QRadioButton* nome = destra ? RadioButton5 : RadioButton3;
    QRadioButton* indirizzo = destra ? Radio_p2 : Radio_p1;
    int& x = destra ? x_etichetta_secondo_salvata : x_etichetta_primo_salvata;
    int& y = destra ? y_etichetta_secondo_salvata : y_etichetta_primo_salvata;
    const std::string& contenuto = destra ? v.get_etichetta_destra() : v.get_etichetta_sinistra();
    // Checks the radio that matches the stored content, and enables the address radio before
    // checking it. Content other than "nome" or "indirizzo" checks neither radio.
    auto contenuti = [&] {
        if (contenuto == "nome") nome->setChecked(true);
        if (contenuto == "indirizzo") {
            indirizzo->setEnabled(true);
            indirizzo->setChecked(true);
        }
    };
    // A saved label brings back its Old text, its position and its content radio. A missing label
    // clears both content radios and sets the position to 0, 0.
    if (e.get_presente() == 1) {
        eti->setChecked(true);
        vecchio->setText(QString::fromStdString(e.get_testo()));
        nuovo->setEditText("");
        x = e.get_x();
        y = e.get_y();
        contenuti();
    } else {
        eti->setChecked(false);
        vecchio->clear();
        nuovo->setEditText("");
        spunta(nome, false);
        spunta(indirizzo, false);
        x = y = 0;
    }
    // A stored PLC address for this side ticks the label and selects the PLC wiring even when no
    // label was saved. The position is then read from the label record whatever its present flag.
    if (!(destra ? v.get_indirizzo_destro() : v.get_indirizzo_sinistro()).empty()) {
        eti->setChecked(true);
        x = e.get_x();
        y = e.get_y();
        contenuti();
        Radio_plc->setChecked(true);
    }
}

void Tedit_valvola::riempi_due_posizioni() {
    const valvola& v = corrente();
    const size_t k = k_corrente();
    // 1
    box_NAC->show();
    box_tipo->show();
    box_orien->show();
    box_cont_3->hide();
    box_orien_3->hide();
    molla_sin->hide();
    molla_des->hide();
    new_vie_2->setEnabled(true);
    // 2
    const bool a = v.get_tipo() == "A";
    const QString no = italiano() ? "NA" : "NO";
    if (v.get_numero_vie() == 4 || v.get_numero_vie() == 5) {
        old_tipo_AB->setText(a ? "A" : "B");
        new_tipo_AB->setText(a ? "B" : "A");
    } else {
        old_tipo_AB->setText(a ? "NC" : no);
        new_tipo_AB->setText(a ? no : "NC");
    }
    valore_old_tipo_AB = a ? "A" : "B";
    valore_new_tipo_AB = a ? "B" : "A";
    old_tipo_AB->setChecked(true);
    // 3
    old_type->setChecked(true);
    // A roller on the left marks a limit switch. New then offers only 3 ways, already checked, and
    // hides GroupBox6.
    if (v.get_comando_sinistro() == "ROTELLA") {
        old_type->setText(finecorsa_testo());
        new_type->setText(distribuzione_testo());
        abilita({new_vie_2, new_vie_4, new_vie_5}, false);
        new_vie_3->setEnabled(true);
        new_vie_3->setChecked(true);
        valore_old_type = "Switch";
        valore_new_type = "Distrib";
        GroupBox6->hide();
    } else {
        old_type->setText(distribuzione_testo());
        new_type->setText(finecorsa_testo());
        abilita({new_vie_2, new_vie_4, new_vie_5}, true);
        valore_old_type = "Distrib";
        valore_new_type = "Switch";
    }
    // 4
    const int vie = v.get_numero_vie();
    // A way count outside 2 to 5 leaves the way controls untouched. Otherwise the count minus 2
    // indexes the buttons: 4 ways checks `new_vie_4` at index 2.
    if (vie >= 2 && vie <= 5) {
        old_vie->setText(QString::number(vie));
        const std::array<QRadioButton*, 4> porte{new_vie_2, new_vie_3, new_vie_4, new_vie_5};
        porte[static_cast<size_t>(vie - 2)]->setChecked(true);
    }
    // 5
    for (QLabel* l : {sop, sot, des, sin})
        l->hide();
    old_or->setChecked(true);
    // Each row starts with a stored orientation, followed by the three others. The first goes to
    // Old and the rest to the three New choices. For example, stored "ver_des" gives Old ver_des
    // and New ori_nor, ori_cap and ver_sin. A stored orientation that matches no row leaves the
    // tags and pictures as they were.
    static const std::array<std::array<const char*, 4>, 4> orientamenti{{{"ori_nor", "ori_cap", "ver_des", "ver_sin"},
                                                                          {"ori_cap", "ori_nor", "ver_des", "ver_sin"},
                                                                          {"ver_des", "ori_nor", "ori_cap", "ver_sin"},
                                                                          {"ver_sin", "ori_nor", "ori_cap", "ver_des"}}};
    for (const auto& riga : orientamenti) {
        if (v.get_orientamento() != riga[0]) continue;
        std::string* tag[] = {&valore_old_or, &valore_new_or_1, &valore_new_or_2, &valore_new_or_3};
        QLabel* fig[] = {fig_old_or, fig_new_or_1, fig_new_or_2, fig_new_or_3};
        for (size_t j = 0; j < 4; ++j) {
            *tag[j] = riga[j];
            const std::string o = riga[j];
            // The picture and its tag are copied from the labels that `disegna_orientamenti` drew.
            QLabel* porta = o == "ori_nor" ? sop : o == "ori_cap" ? sot : o == "ver_des" ? des : sin;
            fig[j]->setProperty("figura", porta->property("figura"));
            fig[j]->setPixmap(porta->pixmap());
        }
    }
    // 6
    old_azio_sin->setChecked(true);
    struct RigaSin {
        const char* comando;
        std::array<const char*, 5> tag;
    };
    // Uses the same scheme for the left control: the stored control first for Old, then four New
    // alternatives, each with its caption. A left control that matches no row leaves these tags
    // and captions unchanged.
    static const RigaSin sinistri[] = {{"LEVA", {"Lever", "Button", "Pneumatic", "Electric", "Roller"}},
                                       {"PN", {"Pneumatic", "Button", "Lever", "Electric", "Roller"}},
                                       {"ELETTRICO", {"Electric", "Button", "Lever", "Pneumatic", "Roller"}},
                                       {"BOTTONE", {"Button", "Lever", "Pneumatic", "Electric", "Roller"}},
                                       {"ROTELLA", {"Roller", "Button", "Lever", "Pneumatic", "Electric"}}};
    const std::array<QRadioButton*, 5> bs{old_azio_sin, new_azio_sin_1, new_azio_sin_2, new_azio_sin_3, new_azio_sin_4};
    const std::array<std::string*, 5> ts{&valore_old_azio_sin, &valore_new_azio_sin_1, &valore_new_azio_sin_2,
                                         &valore_new_azio_sin_3, &valore_new_azio_sin_4};
    const std::string& cs = v.get_comando_sinistro();
    for (const RigaSin& r : sinistri) {
        if (cs != r.comando) continue;
        for (size_t j = 0; j < 5; ++j) {
            *ts[j] = r.tag[j];
            bs[j]->setText(didascalia_comando(r.tag[j]));
        }
        // The left control decides which New choices stay usable. Lever or button disable all
        // three right-side choices. Pneumatic or electric disable the third right-side choice and
        // the fourth left-side one, which is Roller. A roller disables every New control choice on
        // both sides and hides GroupBox6.
        if (cs == "LEVA" || cs == "BOTTONE") {
            abilita({new_azio_des_1, new_azio_des_2, new_azio_des_3}, false);
        } else if (cs == "PN" || cs == "ELETTRICO") {
            abilita({new_azio_des_3, new_azio_sin_4}, false);
        } else {
            abilita({new_azio_des_1, new_azio_des_2, new_azio_des_3, new_azio_sin_1, new_azio_sin_2, new_azio_sin_3,
                     new_azio_sin_4},
                    false);
            GroupBox6->hide();
        }
    }
    // 7
    old_azio_des->setChecked(true);
    struct RigaDes {
        const char* comando;
        std::array<const char*, 4> tag;
    };
    // A right control that matches no row leaves the right-side tags and captions as they were.
    static const RigaDes destri[] = {{"MOLLA", {"Spring", "Pneumatic", "Electric", "Nothing"}},
                                     {"PN", {"Pneumatic", "Spring", "Electric", "Nothing"}},
                                     {"ELETTRICO", {"Electric", "Pneumatic", "Spring", "Nothing"}},
                                     {"NIENTE", {"Nothing", "Pneumatic", "Spring", "Electric"}}};
    const std::array<QRadioButton*, 4> bd{old_azio_des, new_azio_des_1, new_azio_des_2, new_azio_des_3};
    const std::array<std::string*, 4> td{&valore_old_azio_des, &valore_new_azio_des_1, &valore_new_azio_des_2,
                                         &valore_new_azio_des_3};
    for (const RigaDes& r : destri) {
        if (v.get_comando_destro() != r.comando) continue;
        for (size_t j = 0; j < 4; ++j) {
            *td[j] = r.tag[j];
            bd[j]->setText(didascalia_comando(r.tag[j]));
        }
    }
    // 8
    azionamento_destro_scelto = valore_old_azio_des;
    // 9
    const labella& nome = etichette_nome_valvola[k];
    // The saved position of the name label is kept to be restored later. It is 0, 0 when no label
    // was saved.
    if (nome.get_presente() == 1) {
        eti_nome->setChecked(true);
        x_etichetta_nome_salvata = nome.get_x();
        y_etichetta_nome_salvata = nome.get_y();
    } else {
        eti_nome->setChecked(false);
        x_etichetta_nome_salvata = y_etichetta_nome_salvata = 0;
    }
    // 10
    spunta(Radio_plc, false);
    // 11 to 13
    etichette_salvate_due(false);
    // The left side runs first. Either call checks `Radio_plc` again when its side has a stored
    // address, which is why the line just before clears it.
    etichette_salvate_due(true);
    // 14
    const bool ritorno = v.get_comando_destro() == "NIENTE" || v.get_comando_destro() == "MOLLA";
    // With a spring or nothing on the right, both label ticks are cleared and all four label
    // controls are disabled, but only the second label's text is cleared.
    if (ritorno) {
        eti_primo->setChecked(false);
        eti_secondo->setChecked(false);
        old_eti_secondo->clear();
        new_eti_secondo->setEditText("");
    }
    abilita({eti_primo, eti_secondo, new_eti_primo, new_eti_secondo}, !ritorno);
    // 15
    aggiorna_azionamenti_valvola();
    // 16
    if (box_label_uno->isVisibleTo(this)) {
        eti_primo->setEnabled(true);
        if (!old_eti_primo->text().isEmpty()) eti_primo->setChecked(true);
    }
    if (box_label_due->isVisibleTo(this)) {
        eti_secondo->setEnabled(true);
        if (!old_eti_secondo->text().isEmpty()) eti_secondo->setChecked(true);
    }
    // 17
    if (cs == "ROTELLA") {
        stile(new_name, true);
        GroupBox6->hide();
    } else {
        stile(new_name, false);
    }
    // 18
    old_azio_sin->setChecked(true);
    old_azio_des->setChecked(true);
    // 19
    riempi_nomi_finecorsa();
}

void Tedit_valvola::riempi_tre_posizioni() {
    const valvola& v = corrente();
    const size_t k = k_corrente();
    const bool it = italiano();
    // 1
    box_NAC->hide();
    box_tipo->hide();
    box_orien->hide();
    box_cont_3->show();
    box_cont_3->raise();
    box_orien_3->show();
    molla_sin->show();
    molla_des->show();
    new_vie_2->setEnabled(false);
    // 2, 3
    struct Riga {
        const char* valore;
        QRadioButton* b;
        const char* en;
        const char* ita;
    };
    // For three positions, the left control field stores the centre type and the right field
    // stores the actuation. A known value checks its radio and writes its Old caption. An unknown
    // value checks nothing and leaves the caption as it was.
    const Riga centri[] = {{"CHIUSI", cen_chi, "Closed ports", "A centri chiusi"},
                           {"APERTI", cen_ape, "Opened ports", "A centri aperti"},
                           {"BLOCCATI", cen_blo, "Under pressure ports", "A centri in pressione"}};
    for (const Riga& r : centri)
        if (v.get_comando_sinistro() == r.valore) {
            r.b->setChecked(true);
            vecchio_tipo->setText(QString::fromUtf8(it ? r.ita : r.en));
        }
    const Riga azionamenti[] = {{"PNE_MOL", pne_mol, "Pneumatic with springs", "Pneumatico con ritorno a molla"},
                                {"ELE_MOL", ele_mol, "Electric with springs", "Elettrico con ritorno a molla"},
                                {"LEV_MOL", lev_mol, "Lever with springs", "A leva con ritorno a molla"},
                                {"LEV_LEV", lev_lev, "Lever", "A leva"}};
    for (const Riga& r : azionamenti)
        if (v.get_comando_destro() == r.valore) {
            r.b->setChecked(true);
            vecchio_az->setText(QString::fromUtf8(it ? r.ita : r.en));
        }
    // 4
    abilita({new_vie_3, new_vie_4, new_vie_5}, true);
    const int vie = v.get_numero_vie();
    if (vie >= 3 && vie <= 5) {
        old_vie->setText(QString::number(vie));
        (vie == 3 ? new_vie_3 : vie == 4 ? new_vie_4 : new_vie_5)->setChecked(true);
    }
    // 5
    for (QLabel* l : {sop, sot, des, sin})
        l->hide();
    // The double-underscore labels receive copies of the four drawn orientations, shrunk to fit
    // with `intera`.
    const std::pair<QLabel*, QLabel*> copie[] = {{sop__, sop}, {sot__, sot}, {des__, des}, {sin__, sin}};
    for (const auto& [a, da] : copie) {
        a->setProperty("figura", da->property("figura"));
        a->setPixmap(intera(da->pixmap(), a->size()));
    }
    const std::tuple<const char*, QLabel*, QRadioButton*> or3[] = {
        {"ori_nor", sop, ori_nor}, {"ori_cap", sot, ori_cap}, {"ver_des", des, ver_des}, {"ver_sin", sin, ver_sin}};
    // The stored orientation picks both the Old picture and the New radio that starts checked.
    // With no match, both stay as before.
    for (const auto& [o, porta, b] : or3)
        if (v.get_orientamento() == o) {
            old_pos->setProperty("figura", porta->property("figura"));
            old_pos->setPixmap(intera(porta->pixmap(), old_pos->size()));
            b->setChecked(true);
        }
    // 6, 7
    old_azio_sin->setChecked(true);
    old_azio_des->setChecked(true);
    azionamento_destro_scelto = valore_old_azio_des;
    // 8
    const labella& nome = etichette_nome_valvola[k];
    eti_nome->setChecked(nome.get_presente() == 1);
    x_etichetta_nome_salvata = nome.get_presente() == 1 ? nome.get_x() : 0;
    y_etichetta_nome_salvata = nome.get_presente() == 1 ? nome.get_y() : 0;
    // 9
    const std::tuple<const labella*, QCheckBox*, QLineEdit*, QComboBox*, int*, int*> lati[] = {
        {&etichette_primo_solenoide[k], eti_primo, old_eti_primo, new_eti_primo, &x_etichetta_primo_salvata,
         &y_etichetta_primo_salvata},
        {&etichette_secondo_solenoide[k], eti_secondo, old_eti_secondo, new_eti_secondo,
         &x_etichetta_secondo_salvata, &y_etichetta_secondo_salvata}};
    // Each side depends only on its saved label's present flag. An absent label gives an unticked
    // box, an empty Old text and position 0, 0. A stored address does not tick the label here,
    // unlike with two positions.
    for (const auto& [e, eti, vecchio, nuovo, x, y] : lati) {
        const bool presente = e->get_presente() == 1;
        eti->setChecked(presente);
        vecchio->setText(presente ? QString::fromStdString(e->get_testo()) : QString());
        nuovo->setEditText("");
        *x = presente ? e->get_x() : 0;
        *y = presente ? e->get_y() : 0;
    }
    // 10, 11, 12
    abilita({eti_primo, eti_secondo, new_eti_primo, new_eti_secondo}, true);
    stile(new_name, false);
    riempi_nomi_finecorsa();
    // 13 to 16
    const bool piloti = pne_mol->isChecked() || ele_mol->isChecked();
    box_label_uno->setVisible(piloti);
    box_label_due->setVisible(piloti);
    anteprima_valvola_tre_posizioni();
    new_vie_2->setEnabled(false);
    mostra_etichette_tre_posizioni();
}

void Tedit_valvola::FormActivate() {
    const valvola& v = corrente();
    const size_t k = k_corrente();
    // 1, 2, 3
    for (QLineEdit* e : {new_plc_primo, new_plc_secondo, Edit1, Edit3})
        e->clear();
    box_cont_3->move(8, box_cont_3->y());
    didascalie();
    // 4, 5
    const bool due_pos = v.get_numero_posizioni() == 2;
    old_posizioni->setText(due_pos ? "2" : "3");
    (due_pos ? due : tre)->setChecked(true);
    old_name->setText(QString::fromStdString(v.get_nome()));
    new_name->setEditText("");
    disegna_orientamenti();
    // 6, 7
    if (v.get_numero_posizioni() == 2) riempi_due_posizioni();
    if (v.get_numero_posizioni() == 3) riempi_tre_posizioni();
    // 8, 9
    const bool elettrico = v.get_numero_posizioni() == 2
                               ? v.get_comando_sinistro() == "ELETTRICO" || v.get_comando_destro() == "ELETTRICO"
                               : ele_mol->isChecked();
    abilita({Radio_cab, Radio_plc}, elettrico);
    // The PLC radio is checked when either side has an address; otherwise the cable radio is.
    if (Radio_plc->isEnabled()) {
        const bool plc = !v.get_indirizzo_sinistro().empty() || !v.get_indirizzo_destro().empty();
        (plc ? Radio_plc : Radio_cab)->setChecked(true);
    }
    // 10, 11
    old_eti_primo->setText(QString::fromStdString(etichette_primo_solenoide[k].get_testo()));
    old_eti_secondo->setText(QString::fromStdString(etichette_secondo_solenoide[k].get_testo()));
    // Both addresses are shown only for two- or three-position valves.
    if (v.get_numero_posizioni() == 2 || v.get_numero_posizioni() == 3) {
        Edit1->setText(QString::fromStdString(v.get_indirizzo_sinistro()));
        Edit3->setText(QString::fromStdString(v.get_indirizzo_destro()));
    }
    // 12
    if (v.get_etichetta_sinistra() == "nome") RadioButton3->setChecked(true);
    if (v.get_etichetta_sinistra() == "indirizzo") Radio_p1->setChecked(true);
    if (v.get_etichetta_destra() == "nome") RadioButton5->setChecked(true);
    if (v.get_etichetta_destra() == "indirizzo") Radio_p2->setChecked(true);
    // 13
    aggiorna_collegamenti_elettrici();
    // 14
    if (etichette_primo_solenoide[k].get_presente() == 1) {
        eti_primo->setChecked(true);
    } else {
        eti_primo->setChecked(false);
        spunta(Radio_p1, false);
        spunta(RadioButton3, false);
    }
    if (etichette_secondo_solenoide[k].get_presente() == 1) {
        eti_secondo->setChecked(true);
    } else {
        eti_secondo->setChecked(false);
        spunta(Radio_p2, false);
        spunta(RadioButton5, false);
    }
    // The handlers run above may have moved the content of a shown label to its name (a label
    // ticked again checks "Name"): a shown label keeps the content it has, so that an unchanged
    // OK changes nothing.
    if (etichette_primo_solenoide[k].get_presente() == 1) {
        if (v.get_etichetta_sinistra() == "nome") RadioButton3->setChecked(true);
        if (v.get_etichetta_sinistra() == "indirizzo") Radio_p1->setChecked(true);
    }
    if (etichette_secondo_solenoide[k].get_presente() == 1) {
        if (v.get_etichetta_destra() == "nome") RadioButton5->setChecked(true);
        if (v.get_etichetta_destra() == "indirizzo") Radio_p2->setChecked(true);
    }
    // 15
    new_name->setEditText("");
    elimina->setChecked(false);
    centre_on_screen();
}
