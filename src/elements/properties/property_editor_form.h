#pragma once
// The property editor: one modal dialog with a page per kind of element already on the sheet
// (lines, junctions, air sources, poles, free texts, logic units, memories, sequencers,
// solenoids, lamps) and the page of a new free text. An opener stores the kind tag and the
// element's index and shows the dialog; its activation fills the page of the tag; the page's OK
// hands the page's values to its apply (page_apply.h).
#include <memory>
#include <string>

#include "platform/forms/form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class PagineRegole;

class Tedit_linea : public Form {
  public:
    explicit Tedit_linea(QWidget* parent = nullptr);
    ~Tedit_linea() override;

    void FormActivate() override;
    void FormClose() override;
    // Hides the ten pages that the openers hide; the others stay under the page in front.
    void nascondi_pagine();

    // OK and Cancel of the pages.
    void OKClick();
    void OK_3Click();
    void OK_2Click();
    void Button18Click();
    void ok_textClick();
    void OK_nuovoClick();
    void Button8Click();
    void OK_4Click();
    void OK_5Click();
    void OK_solClick();
    void Button20Click();
    void chiudi(); // every Cancel

    // Previews.
    void aggiorna_figura_sorgente();
    void aggiorna_figura_polo();
    void aggiorna_figura_porta();
    void aggiorna_figura_memoria();
    void aggiorna_figura_solenoide();
    void aggiorna_figura_lampada(); // the lamp in the colour OK would keep

    QPushButton* prendi_fuoco = nullptr;
    // The counter, timer, relay coil and contact pages.
    std::unique_ptr<PagineRegole> regole;

    // Line page.
    QGroupBox* gruppo_edita_linea = nullptr;
    QGroupBox *Tipo_linea = nullptr, *GroupBox19 = nullptr, *GroupBox1 = nullptr;
    QRadioButton *Solid = nullptr, *Dash = nullptr;
    QCheckBox *lin_snap = nullptr, *elimina = nullptr;
    QPushButton *OK = nullptr, *Cancel = nullptr;

    // Junction page.
    QGroupBox* gruppo_edita_giunzione = nullptr;
    QGroupBox *GroupBox20 = nullptr, *GroupBox3 = nullptr;
    QCheckBox *giun_snap = nullptr, *elimina_3 = nullptr;
    QPushButton *OK_3 = nullptr, *Cancel_3 = nullptr;

    // Air source page.
    QGroupBox* gruppo_edita_sorgente = nullptr;
    QGroupBox *box_posizione = nullptr, *box_old = nullptr, *box_new = nullptr, *simbolo_pne = nullptr;
    QLabel *old_sorgente = nullptr, *new_sorgente = nullptr;
    QRadioButton *ori_nor = nullptr, *ori_cap = nullptr, *ver_sin = nullptr, *ver_des = nullptr;
    QRadioButton *bottone_palla = nullptr, *bottone_triangolo = nullptr;
    QCheckBox* elimina_sorcio = nullptr;
    QPushButton *OK_2 = nullptr, *Cancel_2 = nullptr;

    // Electric pole page.
    QGroupBox* _edit_electric_sor = nullptr;
    QGroupBox *GroupBox54 = nullptr, *GroupBox61 = nullptr, *box_segno = nullptr, *GroupBox18 = nullptr;
    QLabel *_old_fig_polo = nullptr, *_figura_polo = nullptr;
    QRadioButton *polo_vert = nullptr, *polo_oriz = nullptr, *piu_polo = nullptr, *meno_polo = nullptr;
    QRadioButton *let = nullptr, *num = nullptr;
    QCheckBox *snap_cor = nullptr, *elimina_12 = nullptr;
    QPushButton *Button18 = nullptr, *Button17 = nullptr;

    // New text page.
    QGroupBox* gruppo_nuovo_testo = nullptr;
    QGroupBox *GroupBox7 = nullptr, *GroupBox6 = nullptr, *box_save = nullptr, *gruppo_visibilita = nullptr,
              *GroupBox22 = nullptr;
    QLineEdit* nuovo_testo = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QComboBox *ComboBox_stile = nullptr, *ComboBox_dimensioni = nullptr, *ComboBox_colore = nullptr,
              *ComboBox_effetti = nullptr;
    QCheckBox *save_set = nullptr, *bordato = nullptr;
    QRadioButton *due = nullptr, *tre = nullptr, *cinque = nullptr;
    QPushButton *ok_text = nullptr, *cancel_text = nullptr;

    // Text edit page.
    QGroupBox* gruppo_edit_testo = nullptr;
    QGroupBox *GroupBox8 = nullptr, *GroupBox9 = nullptr, *GroupBox10 = nullptr, *GroupBox11 = nullptr,
              *GroupBox12 = nullptr, *edit_scope = nullptr, *edit_bordo = nullptr, *GroupBox13 = nullptr;
    QLineEdit *campo_nome = nullptr, *new_campo_nome = nullptr, *campo_carattere = nullptr,
              *campo_dimensioni = nullptr, *campo_colore = nullptr, *campo_stile = nullptr,
              *campo_edit_visi = nullptr, *campo_bordo_old = nullptr;
    QComboBox *new_campo_carattere = nullptr, *new_campo_dimensioni = nullptr, *new_campo_colore = nullptr,
              *new_campo_stile = nullptr;
    QPushButton *Button7 = nullptr, *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;
    QLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr,
           *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr,
           *old_scope = nullptr, *new_scope = nullptr, *label_bordo_old = nullptr, *label_bordo_new = nullptr;
    QRadioButton *edit_2D = nullptr, *edit_3D = nullptr, *edit_5D = nullptr;
    QCheckBox *pulsante_bordo_new = nullptr, *erase_button = nullptr;
    QPushButton *OK_nuovo = nullptr, *Button5 = nullptr;

    // Logic unit page.
    QGroupBox* gruppo_edit_porta = nullptr;
    QGroupBox *GroupBox14 = nullptr, *GroupBox15 = nullptr, *GroupBox16 = nullptr, *GroupBox17 = nullptr,
              *GroupBox28 = nullptr;
    QLabel *old_figura = nullptr, *figura = nullptr;
    QRadioButton *yes = nullptr, *not_ = nullptr, *or_ = nullptr, *and_ = nullptr, *nand = nullptr, *nor = nullptr,
                 *ori = nullptr, *andi = nullptr, *or_press = nullptr, *and_press = nullptr;
    QRadioButton *Rdes = nullptr, *Rsin = nullptr, *Rsop = nullptr, *Rsot = nullptr;
    QCheckBox* elimina_4 = nullptr;
    QPushButton *Button8 = nullptr, *Button6 = nullptr;

    // Memory page.
    QGroupBox* gruppo_edit_memoria = nullptr;
    QGroupBox *QQQQ = nullptr, *mem_new = nullptr, *mem_tipo = nullptr, *mem_ori = nullptr;
    QLabel *old_figurone = nullptr, *new_figurone = nullptr;
    QRadioButton *Uscite_2 = nullptr, *Uscite_1 = nullptr, *Uscite_1_dis = nullptr, *Uscite_1_att = nullptr;
    QRadioButton *_des = nullptr, *_sin = nullptr, *_sop = nullptr, *_sot = nullptr;
    QCheckBox* elimina_5 = nullptr;
    QPushButton *OK_4 = nullptr, *Cancel_4 = nullptr;

    // Sequencer page.
    QGroupBox* gruppo_edit_sequenziatore = nullptr;
    QGroupBox *seq_prima = nullptr, *seq_poi = nullptr, *seq_ori = nullptr;
    QLineEdit *old_moduli = nullptr, *new_moduli = nullptr;
    QLabel *Label20 = nullptr, *Label21 = nullptr, *old_frasc = nullptr, *new_frasc = nullptr;
    QRadioButton *des_w = nullptr, *sin_w = nullptr, *sop_w = nullptr, *sot_w = nullptr;
    QCheckBox* elimina_6 = nullptr;
    QPushButton *OK_5 = nullptr, *Cancel_5 = nullptr;

    // Solenoid page.
    QGroupBox* _edit_sole = nullptr;
    QGroupBox *GroupBox55 = nullptr, *GroupBox56 = nullptr, *GroupBox60 = nullptr, *gruppo_tutti = nullptr,
              *gruppo_bista = nullptr, *Group_segno_sole = nullptr;
    QLineEdit *old_nome_sol = nullptr, *mono_vecchio = nullptr;
    QLabel *Label26 = nullptr, *mono_vecchio_label = nullptr, *old_fig_sol = nullptr, *_figura_sol = nullptr;
    QComboBox* nome_solenoide = nullptr;
    QRadioButton *sol_vert = nullptr, *sol_oriz = nullptr, *sole_mono = nullptr, *sole_bista = nullptr,
                 *destro = nullptr, *sinistro = nullptr;
    QCheckBox *snap3 = nullptr, *elimina_11 = nullptr;
    QPushButton *OK_sol = nullptr, *Button16 = nullptr;

    // Lamp page.
    QGroupBox* _edit_lampada = nullptr;
    QGroupBox *GroupBox58 = nullptr, *GroupBox64 = nullptr, *box_nome_lam = nullptr, *GroupBox66 = nullptr,
              *GroupBox40 = nullptr;
    QLineEdit *old_colore_lampada = nullptr, *old_nome_lampada = nullptr, *old_label_lampada = nullptr,
              *nome_lampada = nullptr;
    QLabel *Label29 = nullptr, *Label27 = nullptr, *Label30 = nullptr, *_figura_lampada = nullptr;
    QRadioButton *lamp_white = nullptr, *lamp_red = nullptr, *lamp_yellow = nullptr, *lamp_green = nullptr,
                 *lamp_blue = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
    QCheckBox *Check_visible = nullptr, *snap4 = nullptr, *elimina_13 = nullptr;
    QPushButton *Button19 = nullptr, *Button20 = nullptr;

  private:
    void crea_pagine_linea();
    void crea_pagine_sorgente();
    void crea_pagine_testo();
    void crea_pagine_logiche();
    void crea_pagine_elettriche();
    void blocco_sorgente();
    void blocco_nuovo_testo();
    void blocco_testo();
    void blocco_porta();
    void blocco_memoria();
    void blocco_sequenziatore();
    void blocco_solenoide();
    void blocco_lampada();
    // The colour tag of the checked colour radio of the lamp page; empty when none is checked.
    std::string colore_lampada_scelto() const;
};

extern FormOnDemand<Tedit_linea> edit_linea;

// The kind tag of the element being edited, and one index per kind.
extern std::string elemento_in_modifica;
extern int indice_linea_in_modifica;
extern int indice_giunzione_in_modifica;
extern int indice_sorgente_in_modifica;
extern int indice_testo_in_modifica;
extern int indice_porta_in_modifica;
extern int indice_memoria_in_modifica;
extern int indice_sequenziatore_in_modifica;
extern int indice_sole_in_modifica;
extern int indice_lampada_in_modifica; // shared with the PLC dialog's lamp pages, which define it

// The openers: each stores the tag and the index and shows the dialog, returning when it closes.
void pagina_linea_aperta(int i);
void pagina_giunzione_aperta(int i);
void pagina_sorgente_aperta(int i);
void pagina_nuovo_testo_aperta();
void pagina_testo_aperta(int i);
void pagina_porta_aperta(int i);
void pagina_memoria_aperta(int i);
void pagina_sequenziatore_aperta(int i);
void pagina_sole_aperta(int i);
void pagina_lampada_aperta(int i);
