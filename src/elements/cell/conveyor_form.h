#pragma once
// The new conveyor dialog, for a linear conveyor (length, axis, positive direction and an
// optional sensor) or a rotary one (position of its quarter and turning direction): name, colour,
// actuator and a preview. The OK builds the conveyor and hands it to the frame to be placed.
#include <string>

#include "elements/cell/device_entries.h"
#include "elements/cell/sensor_controls.h"
#include "platform/forms/form.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The kind the conveyor commands open the dialog for: "lineare" or "rotativo".
extern std::string tipo_nuovo_trasportatore;

class Ttrasportatore_new : public Form {
  public:
    explicit Ttrasportatore_new(QWidget* parent = nullptr);

    void FormCreate();
    void FormActivate() override;
    void lineaClick();
    void angoloClick();
    void mostra_figura_lineare();
    void mostra_figura_angolare();
    void metti_sensoreClick();
    void metti_sensore_2Click();
    void riempi_elenco_sensori();
    void okClick();
    void cancelClick();
    // The entries as the controls hold them.
    VociTrasportatore voci() const;

    QGroupBox *box_nome = nullptr, *box_colore = nullptr, *box_tipo = nullptr;
    QLineEdit* campo_nome = nullptr;
    QComboBox* combo_colore = nullptr;
    QRadioButton *linea = nullptr, *angolo = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* figura = nullptr;
    // Linear module.
    QGroupBox *gruppo_lineare = nullptr, *box_lunghezza = nullptr, *box_orientamento = nullptr,
              *box_verso = nullptr;
    QLineEdit* lunghezza = nullptr;
    QLabel* max_moduli = nullptr;
    QRadioButton *pul_ori = nullptr, *pul_ver = nullptr, *des_giu = nullptr, *sin_su = nullptr;
    QLabel *figura_des_giu = nullptr, *figura_sin_su = nullptr;
    // Rotary module.
    QGroupBox *gruppo_angolare = nullptr, *box_moduli_angolo = nullptr, *gruppo_posizioni = nullptr,
              *box_verso_angolo = nullptr;
    QRadioButton *mod_uno = nullptr, *mod_due = nullptr, *mod_quattro = nullptr;
    QRadioButton *A = nullptr, *B = nullptr, *C = nullptr, *D = nullptr;
    QRadioButton *orario = nullptr, *antiorario = nullptr;
    // Actuators: the negative stroke's edit lies below the box's visible height.
    QGroupBox* box_attuatori = nullptr;
    QComboBox* campo_pos = nullptr;
    QComboBox* campo_neg = nullptr;
    QLabel *corsa_positiva = nullptr, *corsa_negativa = nullptr;
    // Sensor.
    QGroupBox* contenitore_sensore = nullptr;
    QCheckBox *metti_sensore = nullptr, *metti_sensore_2 = nullptr;
    QGroupBox *box_sensore = nullptr, *box_tipo_sensore = nullptr;
    QRadioButton *pneumatic = nullptr, *electric = nullptr;
    QCheckBox* plc = nullptr;
    QLabel *Label4 = nullptr, *Label11 = nullptr, *Label7 = nullptr, *testino_sensore = nullptr;
    QComboBox* nome_sensore_1 = nullptr;
    QLineEdit *indirizzo_sensore_1 = nullptr, *posizio_sensore = nullptr;
    // The second sensor, which the dialog never offers.
    QGroupBox* box_sensore_2 = nullptr;
    QComboBox* nome_sensore_2 = nullptr;
    QLineEdit* posizio_sensore_2 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton *ok = nullptr, *cancel = nullptr;

  private:
    ControlliSensore sensore() const;
    void metti_suggerimento();
};

extern FormOnDemand<Ttrasportatore_new> trasportatore_new;

// The new linear and rotary conveyor commands: the selection cleared, the dialog set up for the
// kind and shown.
void nuovo_trasportatore_lineare();
void nuovo_trasportatore_rotativo();
