#pragma once
// The PLC dialog: one page per task, chosen by `modo_programma` (plc_apply.h). It creates and
// edits program blocks and their calls, PLC and wired push-buttons, PLC and related lamps, and the
// counter and timer indicators. Each page's OK reads its controls into a choice and hands it to
// the functions of plc_apply.h; Cancel only hides the dialog.
#include <string>

#include "platform/forms/form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace plc_widgets {
struct PaginaModifica;
}

class TProgram : public Form {
  public:
    explicit TProgram(QWidget* parent = nullptr);

    void FormActivate() override;
    // Parks every page and brings the mode's page to the front, sizing the form; i is the
    // push-button whose kind decides the page in "modifica_pulsante".
    void disponi_dialogo_programma(int i);

    // OK and Cancel of the pages.
    void OKClick();       // Box_new
    void CancelClick();   // every Cancel
    void Button2Click();  // Box_Edit
    void Button4Click();  // Box_new_call
    void Button5Click();  // GroupBox1
    void Button7Click();  // box_nuovo_pulsante
    void Button9Click();  // BoxEditPul
    void Button10Click(); // box_nuova_lampada
    void Button11Click(); // BoxEditLamp
    void Button12Click(); // box_pulsante_cablato
    void Button14Click(); // box_edit_cablato
    void Button15Click(); // group_related_lamp
    void Button17Click(); // box_edit_lamp
    void Button19Click(); // group_counter
    void Button22Click(); // box_edit_cont
    void Button23Click(); // group_timer
    void Button26Click(); // box_edit_temp

    // Previews and the features panels of the pick lists.
    void aggiorna_figura_nuova_lampada();
    void aggiorna_figura_lampada_modificata();
    void aggiorna_figura_nuovo_pulsante();
    void aggiorna_figura_pulsante_modificato();
    void nome_spiaChange();
    void nuovo_nome_spiaChange();
    void nome_pulChange();
    void Combo_nome_newChange();
    void elenco_contChange();
    void new_elenco_contChange();
    void elenco_tempChange();
    void new_elenco_tempChange();
    void elenca_lampade_circuito();
    void elenca_comandi_manuali();
    void filtra_comandi_manuali(const std::string& energia);

    // The page in front (the one at left 8), for tests.
    QGroupBox* pagina_attiva() const;

    // The name, address, labels and snap controls of the edit pages of PLC push-buttons and lamps.
    plc_widgets::PaginaModifica pagina_modifica_pulsante() const;
    plc_widgets::PaginaModifica pagina_modifica_lampada() const;

    QGroupBox *Box_new, *Box_Edit, *Box_new_call, *GroupBox1, *box_nuovo_pulsante, *BoxEditPul, *box_edit_cablato,
        *box_nuova_lampada, *BoxEditLamp, *group_related_lamp, *box_edit_lamp, *box_pulsante_cablato, *group_timer,
        *box_edit_temp, *group_counter, *box_edit_cont;
    // Box_new, Box_Edit
    QLineEdit *campo_nome, *campo_larghezza, *Edit1, *Edit2, *Edit4, *Edit5;
    QCheckBox *snap_prog, *CheckBox1, *CheckBox2, *CheckBox3;
    QLabel *Label_nome, *Label_larghezza, *Label1, *Label2, *Label4, *Label5;
    QLabel* Image2; // a block, beside the new block's name
    QGroupBox *GroupBox2, *GroupBox3;
    QPushButton *OK, *Cancel, *Button1, *Button2;
    // Box_new_call, GroupBox1
    QLineEdit *nome_call, *campo_vecchio_blocco, *campo_nuovo_blocco;
    QCheckBox *Check_call, *CheckBox4, *CheckBox5, *CheckBox6;
    QLabel *Label_call, *Label_old_blocco, *Label_new_blocco;
    QLabel* Image1; // a block call, beside the new call's block name
    QGroupBox *GroupBox4, *GroupBox5;
    QPushButton *annulla_call, *Button4, *Button3, *Button5;
    // box_nuovo_pulsante
    QLineEdit *campo_nome_pul, *campo_indirizzo_pul;
    QRadioButton *mono_pul, *bista_pul, *pul_na, *pul_nc;
    QCheckBox *Check_nome_pul, *Check_indi_pul, *snap_pul;
    QLabel *label_nome_pul, *label_indirizzo_pul, *figura_pulsante;
    QGroupBox *box_pul, *box_contatto, *GroupBox6;
    QPushButton *Button6, *Button7;
    // BoxEditPul
    QLineEdit *Campo_prima_nome_pul, *Campo_prima_indirizzo_pul, *Campo_prima_tipo_pul, *Campo_prima_contatto,
        *Campo_dopo_nome_pul, *Campo_dopo_indirizzo_pul;
    QCheckBox *label_old_name, *label_old_address, *Check_old_pul, *Check_label_nome, *Check_label_indirizzo,
        *Check_new_pul, *CheckBox7;
    QRadioButton *new_mono, *new_bista, *new_na, *new_nc;
    QLabel *figura_pulsante_vecchia, *figura_pulsante_nuova, *Label_prima_contatto, *Label_prima_nome_pul,
        *Label_prima_indirizzo_pul, *Label_prima_tipo_pul, *Label_dopo_nome_pul, *Label_dopo_indirizzo_pul;
    QGroupBox *PrimaPul, *DopoPul, *Group_old_label, *Group_new_label, *Group_new_tipo, *Group_nuovo_contatto;
    QPushButton *cancel_pul, *Button9;
    // box_edit_cablato
    QLineEdit *edit_cab_nome, *edit_cab_tipo, *Edit3;
    QCheckBox *old_cab_nome, *old_cab_snap, *eti_nome_cab_dopo, *new_cab_snap, *CheckBox9;
    QComboBox* Combo_nome_new;
    QRadioButton *new_cab_pneu, *new_cab_ele;
    QLabel *Image3, *Image4, *Label7, *Label8, *label_cab_tipo, *label_cab_nome, *Label9, *Label11;
    QLabel* titolo_GroupBox8; // the caption of GroupBox8, above its frame
    QGroupBox *box_cab_prima, *box_cab_dopo, *Tipo_new, *GroupBox8;
    QPushButton *Button13, *Button14;
    // box_pulsante_cablato
    QComboBox* nome_pul;
    QRadioButton *rif_pneu, *rif_elet;
    QCheckBox *eti_nome_cab, *snap_cab;
    QLabel *Label3, *Label6, *Label10, *figura_pulsante_cablato;
    QGroupBox *tipo_cab, *gruppo_scelta, *GroupBox7;
    QPushButton *Button8, *Button12;
    // box_nuova_lampada
    QLineEdit *campo_nome_lamp, *campo_indi_lamp;
    QRadioButton *verde, *giallo, *rosso, *blu, *bianco;
    QLineEdit *Edit7, *Edit8, *Edit9, *Edit10, *Edit11; // swatches of red, blue, green, yellow, white
    QCheckBox *eti_nome_lamp, *eti_indi_lamp, *snap_lamp;
    QLabel *label_nome_lamp, *label_indi_lamp, *figura_nuova_lampada;
    QGroupBox *box_color_lamp, *box_eti_lamp;
    QPushButton *Cancel_lamp, *Button10;
    // BoxEditLamp
    QLineEdit *Campo_prima_nome_lamp, *Campo_prima_indirizzo_lamp, *Campo_prima_colore_lamp, *Campo_dopo_nome_lamp,
        *Campo_dopo_indirizzo_lamp;
    QRadioButton *verde_edit, *giallo_edit, *bianco_edit, *rosso_edit, *blu_edit;
    QLineEdit *campo_verde_edit, *campo_giallo_edit, *campo_bianco_edit, *campo_rosso_edit, *campo_blu_edit;
    QCheckBox *label_old_name_lamp, *label_old_address_lamp, *Check_old_lamp, *label_new_name_lamp,
        *label_new_address_lamp, *Check_new_lamp, *CheckBox8;
    QLabel *old_lampada, *figura_edit_lampada, *Label_prima_nome_lamp, *Label_prima_indirizzo_lamp,
        *Label_prima_colore_lamp, *Label_dopo_nome_lamp, *Label_dopo_indirizzo_lamp;
    QGroupBox *PrimaLamp, *DopoLamp, *Group_edit_colori, *Group_old_label_lamp, *Group_new_label_lamp;
    QPushButton *cancel_edit_lamp, *Button11;
    // group_related_lamp
    QComboBox* nome_spia;
    QLineEdit* patacca;
    QLabel *pata, *Label12, *Label13;
    QCheckBox *CheckBox10, *CheckBox11;
    QGroupBox* GroupBox11;
    QPushButton *Button15, *Button16;
    // box_edit_lamp
    QLineEdit *Edit6, *new_patacca;
    QLabel *Image5, *new_lamp_edit, *Label14, *seleziona_nuovo, *colore_nuovo;
    QCheckBox *eti_eti, *snap_snap, *edit_label_name, *edit_snap, *elimina_rif;
    QComboBox* nuovo_nome_spia;
    QGroupBox *box__prima, *box__dopo, *GroupBox13;
    QPushButton *Button17, *Button18;
    // group_counter, box_edit_cont
    QComboBox *elenco_cont, *new_elenco_cont;
    QLabel *cont_energia, *cont_tipo, *cont_valore, *old_cont_energia, *old_cont_tipo, *old_cont_valore,
        *new_cont_energia, *new_cont_tipo, *new_cont_valore, *Name_old_cont, *Name_new_cont;
    QCheckBox *rife_snap, *old_cont_snap, *new_cont_snap, *CheckBox12;
    QLineEdit* Edit12;
    QGroupBox *coperchio_cont, *coperchio_2, *old_cont_rif, *new_cont_rif, *GroupBox15, *GroupBox9;
    QPushButton *Button19, *Button20, *Button21, *Button22;
    // group_timer, box_edit_temp
    QComboBox *elenco_temp, *new_elenco_temp;
    QLabel *temp_energia, *temp_tipo, *temp_valore, *temp_valore_2, *old_temp_energia, *old_temp_tipo,
        *old_temp_valore, *old_temp_valore_2, *new_temp_energia, *new_temp_tipo, *new_temp_valore,
        *new_temp_valore_2, *Name_old_temp, *Name_new_temp;
    QCheckBox *temp_snap, *old_temp_snap, *new_temp_snap, *CheckBox15;
    QLineEdit* Edit13;
    QGroupBox *coperchio_temp, *coperchio_3, *old_temp_rif, *new_temp_rif, *GroupBox18, *GroupBox19;
    QLabel* titolo_GroupBox18; // the caption of GroupBox18, above its frame
    QPushButton *Button23, *Button24, *Button25, *Button26;

    QPushButton* prendi_fuoco;

  private:
    void crea_pagine_blocchi();
    void crea_pagine_pulsanti();
    void crea_pagine_lampade();
    void crea_pagine_indicatori();
    void prepara_blocchi();
    void prepara_pulsanti();
    void prepara_lampade();
    void prepara_indicatori();
    void porta_avanti(QGroupBox* pagina, int larghezza, int altezza);
    // A pick list's change refreshes its page's panel, typed or picked; a pick from the list then
    // hands the keyboard focus to prendi_fuoco when `cede_fuoco`, while typing keeps it.
    void collega_elenco(QComboBox* elenco, void (TProgram::*cambio)(), bool cede_fuoco);
    void chiudi();
};

// Openers: each writes the mode (and the index), arranges the dialog and shows it modally.
void apri_programma(const std::string& modo);
void apri_modifica_programma(int i);
void apri_modifica_chiamata(int i);
void apri_modifica_pulsante(int i);
void pagina_lampada_plc_aperta(int i);
void pagina_lampada_cablata_aperta(int i);
void pagina_indicatore_timer_aperta(int i);
void pagina_indicatore_contatore_aperta(int i);
// The editor of lamp i by its kind ("plc", "cablato", "contatore", "temporizzatore").
void apri_modifica_lampada(int i);
