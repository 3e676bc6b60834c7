#pragma once
// The valve edit dialog: each stored value of a distribution valve beside the choices it can be
// changed to ("Old" and "New"), a preview of the symbol as the choices stand, and a box that
// uninstalls the valve. The "New" buttons offer what the stored value is not; the tag behind each
// button says what it stands for. OK hands the dialog to applica_modifica_valvola.
#include <string>

#include "elements/valves/valve_edit_apply.h"
#include "platform/forms/form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class Tedit_valvola : public Form {
  public:
    explicit Tedit_valvola(QWidget* parent = nullptr);

    void FormActivate() override;
    void OKClick();
    void cancel_4Click();

    // Fills of the activation, by the number of positions.
    void riempi_due_posizioni();
    void riempi_tre_posizioni();
    // Refreshes run by the activation and the handlers.
    void aggiorna_azionamenti_valvola();
    void mostra_etichette_tre_posizioni();
    void aggiorna_collegamenti_elettrici();
    void aggiorna_nomi_azionamenti();
    // Previews.
    void anteprima_valvola_due_posizioni();
    void anteprima_valvola_tre_posizioni();
    void anteprima_azionamenti_tre_posizioni();

    // The dialog as the OK reads it.
    ModificaValvola voci() const;
    // The picture an image of the preview stands for ("" for none yet).
    static std::string figura(const QWidget* immagine);
    // Three-position mode: the features group is on show.
    bool tre_posizioni() const;
    // The three-position orientation checked ("" for none).
    std::string orientamento_tre() const;

    // Tags behind the option buttons.
    std::string valore_old_type, valore_new_type;
    std::string valore_old_azio_sin, valore_new_azio_sin_1, valore_new_azio_sin_2, valore_new_azio_sin_3,
        valore_new_azio_sin_4;
    std::string valore_old_azio_des, valore_new_azio_des_1, valore_new_azio_des_2, valore_new_azio_des_3;
    std::string valore_old_or, valore_new_or_1, valore_new_or_2, valore_new_or_3;
    std::string valore_old_tipo_AB, valore_new_tipo_AB;
    std::string tipo_valvola_scelto, azionamento_sinistro_scelto, azionamento_destro_scelto;
    // Label positions when the dialog was activated; 0, 0 for a label not shown.
    int x_etichetta_nome_salvata = 0, y_etichetta_nome_salvata = 0;
    int x_etichetta_primo_salvata = 0, y_etichetta_primo_salvata = 0;
    int x_etichetta_secondo_salvata = 0, y_etichetta_secondo_salvata = 0;

    QPushButton* prendi_fuoco;
    QGroupBox *GroupBox2, *box_nome, *box_tipo, *box_vie, *GroupBox3, *GroupBox7, *box_NAC, *box_cont, *box_sin,
        *box_des, *box_orien, *box_orien_3, *box_cont_3, *GroupBox4, *GroupBox5, *box_label, *GroupBox6, *GroupBox8,
        *box_label_uno, *Box_nome_sin, *Box_ind_sin, *box_label_due, *Box_nome_des, *Box_ind_des, *GroupBox1;
    QLabel *old_1, *old_2, *old_3, *old_4, *old_5, *old_6, *old_7, *old_8, *old_9;
    QLabel *new_1, *new_2, *new_3, *new_4, *new_5, *new_6, *new_7, *new_8, *new_9;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12;
    QLineEdit *old_name, *old_vie, *old_posizioni, *vecchio_tipo, *vecchio_az;
    QLineEdit *old_eti_primo, *old_eti_secondo, *Edit1, *Edit3, *new_plc_primo, *new_plc_secondo;
    QComboBox *new_name, *new_eti_primo, *new_eti_secondo;
    QPushButton *cancel_1, *cancel_2, *cancel_3, *cancel_4, *Button1, *Button2, *OK;
    QRadioButton *old_type, *new_type, *new_vie_2, *new_vie_3, *new_vie_4, *new_vie_5, *due, *tre;
    QRadioButton *Radio_cab, *Radio_plc, *old_tipo_AB, *new_tipo_AB;
    QRadioButton *old_azio_sin, *new_azio_sin_1, *new_azio_sin_2, *new_azio_sin_3, *new_azio_sin_4;
    QRadioButton *old_azio_des, *new_azio_des_1, *new_azio_des_2, *new_azio_des_3;
    QRadioButton *old_or, *new_or_1, *new_or_2, *new_or_3;
    QRadioButton *ori_nor, *ori_cap, *ver_sin, *ver_des;
    QRadioButton *cen_chi, *cen_ape, *cen_blo, *pne_mol, *ele_mol, *lev_mol, *lev_lev;
    QRadioButton *RadioButton3, *Radio_p1, *RadioButton5, *Radio_p2;
    QCheckBox *eti_nome, *eti_primo, *eti_secondo, *elimina;
    QLabel *Panel1, *Image1, *valv, *azio_sin, *azio_des, *molla_sin, *molla_des, *sop, *sot, *sin, *des;
    QLabel *fig_old_or, *fig_new_or_1, *fig_new_or_2, *fig_new_or_3, *old_pos, *sop__, *sot__, *sin__, *des__;

  private:
    void collega();
    void didascalie();
    void fuoco();
    void per_modo();
    void disegna_anteprima();
    void disegna_orientamenti();
    void riempi_nomi_finecorsa();
    void etichette_salvate_due(bool destra);
};

extern FormOnDemand<Tedit_valvola> edit_valvola;
// The slot of `valvole` being edited.
extern int valvola_corrente;

// Opens the edit dialog on valve i (not a contact: numero_vie 10 has its own editor) and returns
// when it has closed.
void apri_modifica_valvola(int i);
// True for a slot holding a distribution valve, the elements this dialog edits.
bool valvola_modificabile(int i);
