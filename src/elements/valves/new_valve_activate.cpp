#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editor/editor_services.h"
#include "elements/valves/new_valve_form.h"
#include "elements/valves/valve_controls.h"
#include "model/store.h"
#include "sheet/globals.h"

using valve_controls::tinta;

namespace {

const char* primo(std::initializer_list<std::pair<QRadioButton*, const char*>> scelte) {
    for (const auto& [b, t] : scelte)
        if (b->isChecked()) return t;
    return "";
}

} // namespace

void Tnew_valve::FormActivate() {
    comando_corrente = "nuova_valvola";
    caratteristiche->hide();
    box_NAC->show();
    due_pos->setChecked(true);
    cen_chi->setChecked(true);
    pne_mol->setChecked(true);
    molla_sin->hide();
    molla_des->hide();
    pneumatic_right->setEnabled(true);
    electric_right->setEnabled(true);
    nothing->setEnabled(false);
    spring->setEnabled(true);
    uncheck_all({spring, electric_right, nothing, button_left});
    A->setText("A");
    B->setText("B");
    distribution->setChecked(true);
    rotella->setEnabled(false);
    uncheck_all({rotella});
    pneumatic_left->setChecked(true);
    pneumatic_right->setChecked(true);
    vie_5->setChecked(true);
    A->setChecked(true);
    pneumatic_left->setChecked(true);
    pneumatic_right->setChecked(true);
    ori_nor->setChecked(true);
    eti_nome->setChecked(false);
    eti_primo_sol->setChecked(false);
    nome_primo_sol->setEditText("");
    eti_secondo_sol->setChecked(false);
    nome_secondo_sol->setEditText("");
    // Offered for a limit-switch or sensor valve: every cylinder's limit switches and sensors.
    Name->clear();
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<size_t>(i)];
        if (c.get_nome().empty() || (c.get_tipo() != "semplice" && c.get_tipo() != "doppio")) continue;
        Name->addItem(QString::fromStdString(c.get_primo_finecorsa()));
        Name->addItem(QString::fromStdString(c.get_secondo_finecorsa()));
        if (c.get_sensore_1_presente() == 1) Name->addItem(QString::fromStdString(c.get_nome_sensore_1()));
        if (c.get_sensore_2_presente() == 1) Name->addItem(QString::fromStdString(c.get_nome_sensore_2()));
        if (c.get_sensore_3_presente() == 1) Name->addItem(QString::fromStdString(c.get_nome_sensore_3()));
    }
    Name->setCurrentIndex(-1);
    Name->setEditText("");
    const bool it = lingua_corrente == "Italiano";
    if (it || lingua_corrente == "Inglese") {
        auto t = [it](const char* en, const char* ita) { return QString::fromUtf8(it ? ita : en); };
        setWindowTitle(t(" New Valve", " Nuova Valvola"));
        box_tipo->setTitle(t(" Type ", " Tipo "));
        distribution->setText(t("Distribution", "Distribuzione"));
        limit_switch->setText(t("Limit Switch / Sensor", "Fine Corsa / Sensore"));
        box_vie->setTitle(t(" Ports ", " Vie "));
        box_posizioni->setTitle(t(" Positions ", " Posizioni "));
        box_nome->setTitle(t(" Name ", " Nome "));
        box_NAC->setTitle(t(" Type ", " Tipo "));
        box_controlli->setTitle(t(" Controls ", " Azionamenti "));
        box_left->setTitle(t(" Left ", " Sinistro "));
        box_right->setTitle(t(" Right ", " Destro "));
        lever->setText(t("Lever", "Leva"));
        pneumatic_left->setText(t("Pneumatic", "Pneumatico"));
        pneumatic_right->setText(t("Pneumatic", "Pneumatico"));
        electric_left->setText(t("Electric", "Elettrico"));
        electric_right->setText(t("Electric", "Elettrico"));
        button_left->setText(t("Button", "Pulsante"));
        rotella->setText(t("Roller", "Rotella"));
        spring->setText(t("Spring", "Molla"));
        nothing->setText(t("Lever", "Leva"));
        box_orien->setTitle(t(" Orientation ", " Orientamento "));
        GroupBox2->setTitle(t(" Left Control ", " Azionamento Sinistro "));
        GroupBox5->setTitle(t(" Right Control ", " Azionamento Destro "));
        Nome->setText(t("Name", "Nome"));
        Label2->setText(t("Name", "Nome"));
        Label1->setText(t("PLC Address", "Indirizzo PLC"));
        Label3->setText(t("PLC Address", "Indirizzo PLC"));
        GroupBox6->setTitle(t(" Electric Connections ", " Connessioni Elettriche "));
        button_cab->setText(t("Cabling", "Cablaggi"));
        button_plc->setText("PLC");
        box_label->setTitle(t(" Labels ", " Etichette "));
        eti_nome->setText(t("Valve Name", "Nome Valvola"));
        eti_primo_sol->setText(t("Left Control", "Azionamento Sinistro"));
        eti_secondo_sol->setText(t("Right Control", "Azionamento Destro"));
        nom_sin->setText(t("Name", "Nome"));
        nom_des->setText(t("Name", "Nome"));
        ind_sin->setText(t("Address", "Indirizzo"));
        ind_des->setText(t("Address", "Indirizzo"));
        Cancel->setText(t("Cancel", "Annulla"));
    }
    aggiorna_etichette();
    if (eti_primo_sol->isEnabled()) {
        nom_sin->setEnabled(true);
        if (eti_primo_sol->isChecked()) nom_sin->setChecked(true);
        else uncheck_all({nom_sin});
    }
    if (eti_secondo_sol->isEnabled()) {
        nom_des->setEnabled(true);
        if (eti_secondo_sol->isChecked()) nom_des->setChecked(true);
        else uncheck_all({nom_des});
    }
    nome_sin->clear();
    nome_des->clear();
    aggiorna_cablaggio_plc();
    anteprima_due_posizioni();
    nome_primo_sol->setEnabled(true);
    nome_secondo_sol->setEnabled(true);
    tinta(nome_primo_sol, true);
    tinta(nome_secondo_sol, true);
    carica_nomi_azionamenti();
    centre_on_screen();
}

SceltaNuovaValvola Tnew_valve::scelta() const {
    SceltaNuovaValvola s;
    s.nome = Name->currentText().toStdString();
    s.nome_sinistro = nome_primo_sol->currentText().toStdString();
    s.nome_destro = nome_secondo_sol->currentText().toStdString();
    s.indirizzo_sinistro = nome_sin->text().toStdString();
    s.indirizzo_destro = nome_des->text().toStdString();
    s.nome_sinistro_attivo = nome_primo_sol->isEnabled();
    s.nome_destro_attivo = nome_secondo_sol->isEnabled();
    s.indirizzo_sinistro_attivo = nome_sin->isEnabled();
    s.indirizzo_destro_attivo = nome_des->isEnabled();
    s.eti_nome = eti_nome->isChecked();
    s.eti_sinistra = eti_primo_sol->isChecked();
    s.eti_destra = eti_secondo_sol->isChecked();
    s.eti_sinistra_attiva = eti_primo_sol->isEnabled();
    s.eti_destra_attiva = eti_secondo_sol->isEnabled();
    s.etichetta_sinistra = primo({{nom_sin, "nome"}, {ind_sin, "indirizzo"}});
    s.etichetta_destra = primo({{nom_des, "nome"}, {ind_des, "indirizzo"}});
    s.finecorsa = limit_switch->isChecked();
    s.cablaggio = button_cab->isChecked();
    s.plc = button_plc->isChecked();
    s.cablaggio_attivo = button_cab->isEnabled();
    s.plc_attivo = button_plc->isEnabled();
    s.elettrico_sinistro = electric_left->isChecked();
    s.elettrico_destro = electric_right->isChecked();
    s.pneumatico_sinistro = pneumatic_left->isChecked();
    s.pneumatico_destro = pneumatic_right->isChecked();
    s.tre_posizioni = caratteristiche->isVisibleTo(this);
    s.ele_mol = ele_mol->isChecked();
    s.numero_vie = vie_2->isChecked() ? 2 : vie_3->isChecked() ? 3 : vie_5->isChecked() ? 5 : vie_4->isChecked() ? 4 : 0;
    if (s.tre_posizioni) {
        s.comando_sinistro = primo({{cen_chi, "CHIUSI"}, {cen_ape, "APERTI"}, {cen_blo, "BLOCCATI"}});
        s.comando_destro = primo({{pne_mol, "PNE_MOL"}, {ele_mol, "ELE_MOL"}, {lev_mol, "LEV_MOL"}, {lev_lev, "LEV_LEV"}});
    } else {
        s.comando_sinistro = primo({{lever, "LEVA"}, {pneumatic_left, "PN"}, {electric_left, "ELETTRICO"},
                                    {button_left, "BOTTONE"}, {rotella, "ROTELLA"}});
        s.comando_destro = primo({{spring, "MOLLA"}, {pneumatic_right, "PN"}, {electric_right, "ELETTRICO"},
                                  {nothing, "NIENTE"}});
    }
    s.tipo = primo({{A, "A"}, {B, "B"}});
    s.orientamento = primo({{ori_nor, "ori_nor"}, {ori_cap, "ori_cap"}, {ver_sin, "ver_sin"}, {ver_des, "ver_des"}});
    return s;
}

void Tnew_valve::OKClick() {
    editor_services().passa_a_vista_2d(); // the new valve is placed on the circuit sheet
    // A refusal leaves the dialog as the user filled it.
    if (crea_nuova_valvola(scelta()) == 0) return;
    close();
}
