#pragma once
// The feeder and unloading station editors: each setting of one placed device shown as it is
// (read-only) beside the entry or choice of its new value (an empty entry keeps the value), an
// optional sensor installed, changed or uninstalled. OK writes the device back, or uninstalls it.
#include "elements/cell/device_edit_entries.h"
#include "elements/cell/sensor_controls.h"
#include "platform/forms/form.h"

class QCheckBox;
class QComboBox;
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
    QGroupBox *gruppo = nullptr, *prima = nullptr, *dopo = nullptr;
    QLineEdit *old_tipo = nullptr, *old_nome = nullptr, *old_indirizzo = nullptr;
    QRadioButton *pneumatic = nullptr, *electric = nullptr;
    QCheckBox* plc = nullptr;
    QComboBox* nome = nullptr;
    QLabel* label_indirizzo = nullptr;
    QLineEdit* indirizzo = nullptr;

    ControlliSensore controlli() const {
        return {pneumatic, electric, plc, nome, label_indirizzo, indirizzo};
    }
    // The stored sensor shown, the new one preset to its kind, the group shown when there is one.
    void mostra(const std::string& nome_sensore, const std::string& energia, const std::string& indirizzo);
    // The install or uninstall box pressed.
    void gestisciClick();
    VociSensoreCella voci() const;
};

class Talimentatore_edit : public Form {
  public:
    explicit Talimentatore_edit(QWidget* parent = nullptr);
    void FormActivate() override;
    void FormClose() override;
    void Button1Click();
    void Button2Click();
    int slot() const;
    VociModificaAlimentatore voci() const;

    QGroupBox *box_nome = nullptr, *box_attuatore = nullptr, *box_orientamento = nullptr,
              *gruppo_colore = nullptr, *gruppo_pezzo = nullptr;
    QLineEdit *old_nome = nullptr, *nome = nullptr, *old_attu_nome = nullptr, *old_orientamento_ali = nullptr,
              *old_colore = nullptr, *old_colore_pezzo = nullptr, *old_orientamento_pezzo = nullptr;
    QComboBox *attu_nome = nullptr, *colore = nullptr, *colore_pezzo = nullptr;
    QRadioButton *ali_giu = nullptr, *ali_su = nullptr, *ali_des = nullptr, *ali_sin = nullptr,
                 *orizzo = nullptr, *vertigo = nullptr;
    SensoreInModifica sensore;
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

    QGroupBox *box_nome_sca = nullptr, *box_colore_sca = nullptr;
    QLineEdit *old_nome = nullptr, *nome_scarico = nullptr, *old_colore = nullptr;
    QComboBox* colore = nullptr;
    SensoreInModifica sensore;
    QCheckBox* elimina_sca = nullptr;
    QPushButton *annulla = nullptr, *Button2 = nullptr;
};

extern Talimentatore_edit* alimentatore_edit;
extern Tedit_scarico* edit_scarico;

// Open the editor of feeder or station slot `i` modally; a free slot opens nothing.
void apri_modifica_alimentatore(int i);
void apri_modifica_scaricatore(int i);
// The release of a right press that asked for a feeder's or a station's editor opens it: true
// when it did.
bool apri_modifica_dispositivo_richiesta();
