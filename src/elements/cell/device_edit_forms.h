#pragma once
// The feeder and unloading station editors: each setting of one placed device shown as it is
// (read-only, under "Old") beside the entry or choice of its new value (under "New"; an empty
// entry keeps the value), an optional sensor installed, changed or uninstalled. OK writes the
// device back, or uninstalls it.
#include "elements/cell/device_edit_entries.h"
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

// A current value of an editor: shown, never typed into.
QLineEdit* campo_attuale(QWidget* padre, const char* nome, int x, int y, int w);
// The install or uninstall box of an editor's sensor pressed, the device with a sensor stored
// (`ha_sensore`) or not: a new sensor opens the group without the stored one, the roller valves
// offered; an uninstall hides the group; unticking again shows what was there.
void commuta_sensore(bool spuntato, bool ha_sensore, QGroupBox* gruppo, QGroupBox* prima,
                     const ControlliSensore& c);

// The sensor of an editor: the install or uninstall box, the stored sensor and the new one.
struct SensoreInModifica {
    QCheckBox* gestisci = nullptr;
    QGroupBox *gruppo = nullptr, *prima = nullptr, *dopo = nullptr, *tipo = nullptr;
    QLabel *label_tipo = nullptr, *label_nome = nullptr, *label_vecchio_indirizzo = nullptr;
    QLineEdit *old_tipo = nullptr, *old_nome = nullptr, *old_indirizzo = nullptr;
    QRadioButton *pneumatic = nullptr, *electric = nullptr;
    QCheckBox* plc = nullptr;
    QLabel* label_nuovo_nome = nullptr;
    QComboBox* nome = nullptr;
    QLabel* label_indirizzo = nullptr;
    QLineEdit* indirizzo = nullptr;

    ControlliSensore controlli() const {
        return {pneumatic, electric, plc, nome, label_indirizzo, indirizzo};
    }
    // The stored sensor shown, the new one preset to its kind, the group shown when there is one;
    // with `ignoto_pneumatico`, a stored sensor of no known kind is offered as a roller valve.
    void mostra(const std::string& nome_sensore, const std::string& energia, const std::string& indirizzo,
                bool ignoto_pneumatico = false);
    // Every caption of the sensor's controls in the current language.
    void didascalie();
    // The install or uninstall box pressed.
    void gestisciClick();
    VociSensoreCella voci() const;
};

class Talimentatore_edit : public Form {
  public:
    explicit Talimentatore_edit(QWidget* parent = nullptr);
    void FormActivate() override;
    void FormClose() override;
    void aggiorna_figura_alimentatore();
    void Button1Click();
    void Button2Click();
    int slot() const;
    VociModificaAlimentatore voci() const;

    QGroupBox* GroupBox1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QFrame *_old_figura_ali = nullptr, *_figura_ali = nullptr;
    QLabel *old_figura_ali = nullptr, *figura_ali = nullptr;
    QGroupBox *box_nome = nullptr, *box_attuatore = nullptr, *box_orientamento = nullptr,
              *gruppo_colore = nullptr, *gruppo_pezzo = nullptr, *pezzo_prima = nullptr, *pezzo_dopo = nullptr;
    QLabel *Label3 = nullptr, *dopo = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr,
           *Label8 = nullptr, *Label14 = nullptr, *Label15 = nullptr;
    QLineEdit *old_nome = nullptr, *nome = nullptr, *old_attu_nome = nullptr, *old_colore = nullptr,
              *old_colore_pezzo = nullptr;
    QComboBox *attu_nome = nullptr, *colore = nullptr, *colore_pezzo = nullptr;
    // The stored direction's arrow, and an arrow beside each choice.
    QLabel *old_fig = nullptr, *ali_giu_fig = nullptr, *ali_su_fig = nullptr, *ali_des_fig = nullptr,
           *ali_sin_fig = nullptr;
    QRadioButton *ali_giu = nullptr, *ali_su = nullptr, *ali_des = nullptr, *ali_sin = nullptr;
    // The delivered piece before and after.
    QLabel *old_orientamento = nullptr, *old_label_colore = nullptr, *new_orientamento = nullptr,
           *new_label_colore = nullptr;
    QFrame *Panel3 = nullptr, *Panel4 = nullptr;
    QLabel *old_figura_pezzo = nullptr, *figura_pezzo = nullptr, *Image7 = nullptr, *Image10 = nullptr;
    QRadioButton *orizzo = nullptr, *vertigo = nullptr;
    SensoreInModifica sensore;
    QGroupBox *GroupBox5 = nullptr, *GroupBox6 = nullptr;
    QCheckBox* elimina_alim = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
};

class Tedit_scarico : public Form {
  public:
    explicit Tedit_scarico(QWidget* parent = nullptr);
    void FormActivate() override;
    void FormClose() override;
    void Button2Click();
    void annullaClick();
    int slot() const;
    VociModificaScaricatore voci() const;

    QGroupBox* GroupBox1 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* figura_sca = nullptr;
    QGroupBox *box_nome_sca = nullptr, *box_colore_sca = nullptr, *GroupBox3 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    QLineEdit *old_nome = nullptr, *nome_scarico = nullptr, *old_colore = nullptr;
    QComboBox* colore = nullptr;
    SensoreInModifica sensore;
    QCheckBox* elimina_sca = nullptr;
    QPushButton *annulla = nullptr, *Button2 = nullptr;
};

extern FormOnDemand<Talimentatore_edit> alimentatore_edit;
extern FormOnDemand<Tedit_scarico> edit_scarico;

// Open the editor of feeder or station slot `i` modally; a free slot opens nothing.
void apri_modifica_alimentatore(int i);
void apri_modifica_scaricatore(int i);
// The release of a right press that asked for a feeder's or a station's editor opens it: true
// when it did.
bool apri_modifica_dispositivo_richiesta();
