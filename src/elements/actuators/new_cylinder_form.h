#pragma once
// The new-cylinder dialog: a single- or double-acting cylinder with its limit switches, sensors,
// PLC addresses, orientation, speed and labels. The OK hands the entries to crea_cilindro.
#include <array>

#include "elements/actuators/cylinder_entries.h"
#include "platform/forms/form.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;

// Enabled fields are white, disabled ones take the button face.
void colora_campo(QWidget* campo, bool attivo);

class Tnew_cilindro : public Form {
  public:
    explicit Tnew_cilindro(QWidget* parent = nullptr);

    void FormActivate() override;
    void FormClose() override;
    void OKClick();
    void cancel4Click();
    void aggiorna_sensori_nuovo();
    void abilita_indirizzi_plc_nuovo();
    void riempi_finecorsa_nuovo();
    void anteprima();
    void didascalie_porte();
    void TrackBar1Change();
    VociNuovoCilindro voci() const;
    std::string orientamento_scelto() const;

    QGroupBox* gruppo_totale = nullptr;
    QPushButton* prendi_fuoco = nullptr;
    QGroupBox *nome_cil = nullptr, *tipo = nullptr, *GroupBox2 = nullptr, *nome_fin_1 = nullptr,
              *nome_fin_2 = nullptr, *label = nullptr, *orien = nullptr, *ports_orientation = nullptr,
              *spee = nullptr, *GroupBox11 = nullptr, *GroupBox1 = nullptr, *gruppo_sensori = nullptr;
    QLineEdit* Name = nullptr;
    QRadioButton *doppio = nullptr, *semplice = nullptr;
    QCheckBox* connessioni_PLC = nullptr;
    QComboBox *combo_primo_fin = nullptr, *combo_secondo_fin = nullptr;
    QLineEdit *plc_sin = nullptr, *plc_des = nullptr;
    std::array<QLabel*, 4> etichette_fin{}; // Label4, Label5, Label6, Label7
    QCheckBox *eti_nome = nullptr, *eti_primo_fin = nullptr, *eti_secondo_fin = nullptr;
    QRadioButton *RadioButton3 = nullptr, *RadioButton4 = nullptr, *RadioButton5 = nullptr,
                 *RadioButton6 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* figura = nullptr; // "cilindro": the preview, drawn by the sheet's painter
    QRadioButton *ori_des = nullptr, *ori_sin = nullptr, *ver_sop = nullptr, *ver_sot = nullptr;
    QRadioButton *sop_sin = nullptr, *sot_des = nullptr;
    QSlider* TrackBar1 = nullptr;
    QLineEdit* campo_vel = nullptr;
    QCheckBox* sensori = nullptr;
    QRadioButton *PN_sensors = nullptr, *EL_sensors = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* fig_sensori = nullptr;
    QFrame* Panel3 = nullptr;
    std::array<QGroupBox*, 3> gruppo_sensore{};  // gruppo_primo, gruppo_secondo, gruppo_terzo
    std::array<QCheckBox*, 3> bottone{};         // bottone_uno, bottone_due, bottone_tre
    std::array<QComboBox*, 3> nome_sensore{};    // nome_primo, nome_secondo, nome_terzo
    std::array<QLineEdit*, 3> plc_sensore{};     // plc_uno, plc_due, plc_tre
    std::array<QPushButton*, 3> cancel_sensore{}; // cancel1, cancel2, cancel3
    std::array<QLabel*, 6> etichette_sensore{};   // Label1-Label3, Label8-Label10
    QPushButton *OK = nullptr, *cancel4 = nullptr;
};

extern FormOnDemand<Tnew_cilindro> new_cilindro;
// Opens the dialog (menu, component panel, "Redo Last Command").
void apri_nuovo_cilindro();
