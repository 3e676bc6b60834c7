#pragma once
// The conveyor editor: every setting of one placed conveyor, linear or rotary, shown as it is
// (read-only) beside the entry or choice of its new value (an empty entry keeps the value). OK
// writes the conveyor back with its body or table, or uninstalls it.
#include <vector>

#include "elements/cell/device_edit_entries.h"
#include "elements/cell/sensor_controls.h"
#include "platform/forms/form.h"

class traspo;

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Ttrasp_edit : public Form {
  public:
    explicit Ttrasp_edit(QWidget* parent = nullptr);

    void FormActivate() override;
    void FormClose() override;
    void Button1Click();
    void Button2Click();
    void vai_sensoreClick();
    void aggiorna_figura_lineare();
    void aggiorna_figura_angolare();
    void elenca_sensori_trasportatore();

    // The conveyor the request names: linear or rotary, and its slot (0 with no request).
    bool lineare() const;
    int slot() const;
    VociModificaTrasportatore voci() const;

    QFrame *Panel3 = nullptr, *Panel2 = nullptr;
    QLabel *old_figura = nullptr, *figura = nullptr;
    QGroupBox *box_nome = nullptr, *box_colore = nullptr, *box_attuatori = nullptr;
    QLineEdit *old_nome = nullptr, *campo_nome = nullptr, *old_colore = nullptr, *old_campo_pos = nullptr,
              *old_campo_neg = nullptr, *campo_neg = nullptr;
    QComboBox *combo_colore = nullptr, *campo_pos = nullptr;
    // The labels over the values as they are ("Old") and over the new ones ("New").
    std::vector<QLabel*> etichette_attuale, etichette_nuove;
    QGroupBox *box_corsa_pos = nullptr, *box_corsa_neg = nullptr;
    // Linear.
    QGroupBox *box_lineare = nullptr, *box_lung_lineare = nullptr, *box_oriente = nullptr,
              *box_corsa = nullptr, *box_new_lunghezza = nullptr, *box_nuovo_oriente = nullptr,
              *box_nuova_corsa = nullptr;
    QLineEdit *old_lunghezza = nullptr, *lunghezza = nullptr, *old_orientamento = nullptr,
              *old_fig_verso = nullptr;
    QRadioButton *pul_ori = nullptr, *pul_ver = nullptr, *des_giu = nullptr, *sin_su = nullptr;
    // Rotary.
    QGroupBox *box_angolare = nullptr, *gruppo_posizioni = nullptr, *verso_corsa_ang = nullptr,
              *nuovo_ango_pos = nullptr, *nuova_corsa_ang = nullptr;
    QLineEdit *old_pos_angolo = nullptr, *old_verso_angolo = nullptr;
    QRadioButton *A = nullptr, *B = nullptr, *C = nullptr, *D = nullptr, *orario = nullptr,
                 *antiorario = nullptr;
    // Sensor.
    QGroupBox *box_vai_sensore = nullptr, *box_sensore = nullptr, *box_sensore_attuale = nullptr,
              *GroupBox22 = nullptr, *box_tipo_sensore = nullptr;
    QCheckBox* vai_sensore = nullptr;
    QLineEdit *old_tipo = nullptr, *old_nome_sensore = nullptr, *old_indirizzo = nullptr,
              *old_posizio_sensore = nullptr;
    QRadioButton *pneumatic = nullptr, *electric = nullptr;
    QCheckBox* plc = nullptr;
    QComboBox* nome_sensore_1 = nullptr;
    QLabel *Label20 = nullptr, *testino_sensore = nullptr;
    QLineEdit *indirizzo_sensore_1 = nullptr, *posizio_sensore = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QCheckBox* elimina_trasp = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;

  private:
    ControlliSensore sensore() const;
    void attiva_lineare(const traspo& t);
    void attiva_angolare(const traspo& t);
};

extern FormOnDemand<Ttrasp_edit> trasp_edit;

// Opens the editor of linear (`lineare`) or rotary conveyor slot `j` modally; a free slot opens
// nothing.
void apri_modifica_trasportatore(bool lineare, int j);
// The release of a right press that asked for a conveyor's editor opens it: true when it did.
bool apri_modifica_trasportatore_richiesta();
