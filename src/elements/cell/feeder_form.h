#pragma once
// The new feeder and unloader dialog: two panels side by side, of which the opener brings the one
// wanted into the narrow window. The feeder panel takes the delivery direction, name, colours of
// the feeder and its pieces, the piece's orientation, the pushing actuator and an optional
// sensor; the unloader panel the name, colour and an optional sensor. Each OK builds its device
// and hands it to the frame to be placed.
#include <array>
#include <initializer_list>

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

class Talimentatore_new : public Form {
  public:
    explicit Talimentatore_new(QWidget* parent = nullptr);

    void FormActivate() override;
    void aggiorna_figura_nuovo_alimentatore();
    void aggiorna_figura_nuovo_scaricatore() {}
    void metti_sensoreClick();
    void installa_sensor_scaClick();
    void elenca_sensori_nuovo_alimentatore();
    void elenca_sensori_nuovo_scaricatore();
    void ok_aliClick();
    void ok_scaClick();
    void cancella_aliClick();
    void cancel_scaClick();
    // The entries as the controls hold them.
    VociAlimentatore voci_alimentatore() const;
    VociScaricatore voci_scaricatore() const;

    // Feeder panel.
    QGroupBox* blocco_alimentatore = nullptr;
    QGroupBox* gruppo_ori = nullptr;
    QRadioButton *ali_giu = nullptr, *ali_su = nullptr, *ali_des = nullptr, *ali_sin = nullptr;
    QLabel *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr, *Image5 = nullptr, *Label1 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* figura_ali = nullptr;
    QGroupBox *gruppo_nome = nullptr, *GroupBox2 = nullptr, *gruppo_pezzo = nullptr,
              *gruppo_ori_pezzo = nullptr, *gruppo_attuatore = nullptr;
    QLineEdit* nome = nullptr;
    QComboBox *campo_colore_alim = nullptr, *campo_colore = nullptr, *attu_nome = nullptr;
    QRadioButton *orizzo = nullptr, *vertigo = nullptr;
    QLabel *Image1 = nullptr, *Image10 = nullptr, *gruppo_colore = nullptr;
    QFrame* Panel3 = nullptr;
    QLabel* figura_pezzo = nullptr;
    QCheckBox* metti_sensore = nullptr;
    QGroupBox *box_sensore = nullptr, *box_tipo_sensore = nullptr;
    QRadioButton *pneumatic = nullptr, *electric = nullptr;
    QCheckBox* plc = nullptr;
    QLabel *label_sensore = nullptr, *label_indirizzo = nullptr;
    QComboBox* nome_sensore = nullptr;
    QLineEdit* indirizzo_sensore = nullptr;
    QPushButton *ok_ali = nullptr, *cancella_ali = nullptr;

    // Unloader panel.
    QGroupBox* blocco_scarico = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* figura_sca = nullptr;
    QGroupBox* gruppo_ori_sca = nullptr;
    QRadioButton *sca_su = nullptr, *sca_giu = nullptr, *sca_sin = nullptr, *sca_des = nullptr;
    QGroupBox *gruppo_nome_sca = nullptr, *gruppo_colore_sca = nullptr;
    QLineEdit* nome_scarico = nullptr;
    QComboBox* campo_colore_sca = nullptr;
    QCheckBox* installa_sensor_sca = nullptr;
    QGroupBox *box_sensor_sca = nullptr, *box_tipo_sensore_sca = nullptr;
    QRadioButton *pneumatic_sca = nullptr, *electric_sca = nullptr;
    QCheckBox* plc_sca = nullptr;
    QLabel *label_sensore_sca = nullptr, *label_indirizzo_sca = nullptr;
    QComboBox* nome_sensore_sca = nullptr;
    QLineEdit* indirizzo_sensore_sca = nullptr;
    QPushButton *ok_sca = nullptr, *cancel_sca = nullptr;

  private:
    ControlliSensore sensore_alimentatore() const;
    ControlliSensore sensore_scaricatore() const;
};

extern FormOnDemand<Talimentatore_new> alimentatore_new;

// A feeder's four delivery directions in the order the dialogs test them (front, back, right,
// left): the stored tag, the small arrow beside its choice and the feeder's large picture.
struct DirezioneAlimentatore {
    const char *tag, *freccia, *figura;
};
extern const DirezioneAlimentatore direzioni_alimentatore[4];
// The direction of the first of the four choices (in that order) that is checked; null when none.
const DirezioneAlimentatore* direzione_scelta(const std::array<QRadioButton*, 4>& scelte);
// The four choices "ali_giu", "ali_su", "ali_des", "ali_sin" made in `box` at their places, each
// with its arrow (named as given) just right of it.
struct SceltaDirezione {
    QRadioButton*& radio;
    QLabel*& freccia;
    const char* nome_freccia;
    int x, y;
};
void crea_scelte_direzione(QGroupBox* box, std::initializer_list<SceltaDirezione> scelte);

// The new feeder and new unloading station commands: the selection cleared, the dialog's panel
// for the kind brought into view and shown.
void apri_nuovo_alimentatore();
void apri_nuovo_scaricatore();
