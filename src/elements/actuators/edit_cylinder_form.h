#pragma once
// The edit-cylinder dialog: the cylinder's current values beside the new choices; an empty or
// unchanged choice keeps the old value. The OK hands the entries to applica_modifica_cilindro.
#include <array>
#include <string>

#include "elements/actuators/cylinder_entries.h"
#include "platform/forms/form.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

class Tedit_cilindro : public Form {
  public:
    explicit Tedit_cilindro(QWidget* parent = nullptr);

    void FormActivate() override;
    void Button6Click();
    void abilita_indirizzi_plc_modifica();
    void aggiorna_sensori_modifica();
    void riempi_finecorsa_modifica();
    void disegna_anteprima_modifica(const std::string& tipo, const std::string& orientamento);
    void anteprima_scelta();
    std::string orientamento_scelto() const;
    VociModificaCilindro voci() const;
    // Sensor k is there after the edit: installed and kept, or added.
    bool presente_dopo(size_t k) const;

    // Behind the choices: the type and the body directions they stand for.
    std::string tipo_vecchio, tipo_nuovo, direzione_vecchia;
    std::array<std::string, 3> direzione_nuova;
    bool era_cablato = false;

    QPushButton* prendi_fuoco = nullptr;
    QLineEdit *old_name = nullptr, *new_name = nullptr, *prima_plc = nullptr;
    QRadioButton *dopo_plc_si = nullptr, *dopo_plc_no = nullptr;
    QLineEdit *old_1_fin = nullptr, *old_2_fin = nullptr, *old_1_ind = nullptr, *old_2_ind = nullptr;
    QComboBox *new_1_fin = nullptr, *new_2_fin = nullptr;
    QLineEdit *new_1_ind = nullptr, *new_2_ind = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* figura = nullptr; // "cilindro": the preview, drawn by the sheet's painter
    QRadioButton *old_type = nullptr, *new_type = nullptr;
    std::array<QRadioButton*, 4> or_scelta{}; // old_or, new_or_1, new_or_2, new_or_3
    QLineEdit* old_vie = nullptr;
    QRadioButton *new_vie_1 = nullptr, *new_vie_2 = nullptr;
    QCheckBox* elimina = nullptr;
    QLineEdit *old_vel = nullptr, *new_vel = nullptr;
    QSlider* TrackBar1 = nullptr;
    QCheckBox *eti_nome_cil = nullptr, *eti_primo_fin = nullptr, *eti_secondo_fin = nullptr;
    QRadioButton *RadioButton1 = nullptr, *lab_1_plc = nullptr, *RadioButton3 = nullptr, *lab_2_plc = nullptr;
    QCheckBox* edit_sensori = nullptr;
    QLabel* old_tipo_sen = nullptr;
    QRadioButton *PN_sensors = nullptr, *EL_sensors = nullptr;
    QLabel* fig_sensori = nullptr;
    QGroupBox* gruppo_sensori = nullptr;
    QFrame* Panel3 = nullptr;
    std::array<QCheckBox*, 3> bottone{};
    std::array<QLineEdit*, 3> old_sensore{};     // old_primo, old_secondo, old_terzo
    std::array<QComboBox*, 3> nome_sensore{};    // nome_primo, nome_secondo, nome_terzo
    std::array<QLineEdit*, 3> old_sen_plc{};     // old_sen_1_plc ...
    std::array<QLabel*, 3> old_label{};          // old_1_label ...: captions of old_sensore
    std::array<QLabel*, 3> old_plc_label{};      // Label5, Label7, Label9: captions of old_sen_plc
    std::array<QLineEdit*, 3> sen_plc{};         // sen_1_plc ...
    std::array<QPushButton*, 8> cancel{};        // cancel1 .. cancel8
    QPushButton* Button6 = nullptr;              // OK
};

extern FormOnDemand<Tedit_cilindro> edit_cilindro;
// The slot of `cilindri` being edited.
extern int cilindro_corrente;

// Opens the edit dialog on cylinder i and returns when it has closed.
void apri_modifica_cilindro(int i);
// True for the kinds this dialog edits (anything but coils, solenoids, lamps, motors and icons).
bool cilindro_modificabile(int i);
