#pragma once
// The new-valve dialog: kind, ports, positions, type, orientation, actuators, names, PLC
// addresses and labels of a new valve, with a preview of its symbol. OK checks the choices and
// hands the valve to the selection frame.
#include <string>

#include "elements/valves/new_valve_apply.h"
#include "platform/forms/form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Tnew_valve : public Form {
  public:
    explicit Tnew_valve(QWidget* parent = nullptr);

    void FormActivate() override;
    void FormClose() override;
    void OKClick();
    void CancelClick();

    // Refresh routines.
    void aggiorna_centri();
    void aggiorna_connessioni();
    void aggiorna_cablaggio_plc();
    void carica_nomi_azionamenti();
    void aggiorna_etichette();
    // Preview routines: which picture each image of Panel1 shows, and where.
    void anteprima_due_posizioni();
    void anteprima_azionamenti();
    void anteprima_tre_posizioni();
    void anteprima_azionamenti_tre_posizioni();
    // The choices as the OK reads them.
    SceltaNuovaValvola scelta() const;
    // The orientation checked ("" for none).
    std::string orientamento_scelto() const;
    // The picture name an image of the preview shows ("" for none yet).
    static std::string figura(const QLabel* immagine);

    QGroupBox *GroupBox1, *box_tipo, *box_vie, *box_posizioni, *box_NAC, *box_nome, *box_controlli, *box_left,
        *box_right, *caratteristiche, *GroupBox3, *GroupBox4, *box_orien, *GroupBox2, *GroupBox5, *GroupBox6,
        *box_label;
    QRadioButton *distribution, *limit_switch, *vie_2, *vie_3, *vie_4, *vie_5, *due_pos, *tre_pos, *A, *B;
    QRadioButton *lever, *pneumatic_left, *electric_left, *button_left, *rotella;
    QRadioButton *spring, *pneumatic_right, *electric_right, *nothing;
    QRadioButton *cen_chi, *cen_ape, *cen_blo, *pne_mol, *ele_mol, *lev_mol, *lev_lev;
    QRadioButton *ori_nor, *ori_cap, *ver_sin, *ver_des;
    QRadioButton *button_cab, *button_plc, *nom_sin, *ind_sin, *nom_des, *ind_des;
    QCheckBox *eti_nome, *eti_primo_sol, *eti_secondo_sol;
    QComboBox *Name, *nome_primo_sol, *nome_secondo_sol;
    QLineEdit *nome_sin, *nome_des;
    QLabel *Nome, *Label1, *Label2, *Label3;
    QLabel *Panel1, *Image1, *valv, *azio_sin, *azio_des, *molla_sin, *molla_des;
    QPushButton *OK, *Cancel, *prendi_fuoco;

  private:
    void collega();
    void fuoco();
    void riga_sinistra(bool on);
    void riga_destra(bool on);
    void nomi_seguono_etichette();
    void tre_aggiornamenti();
    void anteprima();
    void didascalie_caratteristiche();
    void disegna_anteprima(); // the symbol itself, drawn by the sheet's painters
};

extern FormOnDemand<Tnew_valve> new_valve;
