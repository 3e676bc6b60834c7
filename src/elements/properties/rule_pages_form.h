/*
 * Declares PagineRegole, which holds raw pointers to the widgets of four editor pages and the
 * methods that fill, refresh and submit them. imposta picks a page by tag and runs its private
 * set-up, which reads the element at the matching global index declared below. The aggiorna_
 * methods redraw a page when its radios change. The click handlers gather the page into a record
 * for the apply functions and close the form when the apply step succeeds. Every widget pointer
 * starts null, and the counter and timer code uses them without checks, so the ones a page uses
 * must be assigned before imposta or any handler runs.
 */
#pragma once
// The pages of the property editor for the elements with the most rules: counters with PLC
// comparisons and operations, timers, relay and PLC output coils, contacts. They live on the
// property editor's form; their OKs hand the page's values to rule_pages_apply.h.
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Tedit_linea;

class PagineRegole {
  public:
    explicit PagineRegole(Tedit_linea* form);

    // The set-up of the page of the tag ("contatore", "temporizzatore", "rele", "rele_PLC",
    // "contatto"); false for another tag.
    bool imposta(const std::string& tag);
    void nascondi();

    void Button10Click(); // counter, comparison, operation
    void Button12Click(); // timer
    void OK_edit_releClick();
    void Button14Click(); // contact
    void box_indirizzoClick();
    void gruppo_rele_plcClick();

    // These refresh a page from its radios as they stand. aggiorna_tipo_contatore and
    // aggiorna_tipo_temporizzatore also read the element at the matching global index and return
    // early when there is none.
    void aggiorna_tipo_contatore();
    void aggiorna_tipo_temporizzatore();
    void aggiorna_figura_temporizzatore();
    void aggiorna_figura_rele();
    void aggiorna_figura_uscita_plc();
    void aggiorna_pagina_contatto();
    void aggiorna_iec_contatto();
    void rele_pulClick();

    // Counter page.
    QGroupBox *gruppo_edit_contatore = nullptr, *vecchio_cont = nullptr, *nuovo_cont = nullptr, *tipo_cont = nullptr,
              *GroupBox26 = nullptr, *new_co_ori = nullptr, *new_nu = nullptr, *Group_new_nome = nullptr,
              *GroupBox33 = nullptr, *Group_old_termini = nullptr, *Group_new_termini = nullptr,
              *Group_new_tipo = nullptr, *Group_new_operazione = nullptr;
    // old_cont and new_cont hold the previews of the element as stored and as edited. old_nu
    // captions the stored preset value and is hidden along with it for a PLC up counter.
    QLabel *old_cont = nullptr, *new_cont = nullptr, *old_nu = nullptr, *Label_nome_3 = nullptr;
    // Captions of the terms of a comparison or operation; the third one, Destination, shows only
    // for an operation.
    QLabel *et_old_1 = nullptr, *et_old_2 = nullptr, *et_old_3 = nullptr, *et_new_1 = nullptr, *et_new_2 = nullptr,
           *et_new_3 = nullptr;
    // The old_ boxes show the stored preset value and name. The new_ ones are cleared at each
    // open, and new_impostato is trimmed in place on OK.
    QLineEdit *old_impostato = nullptr, *Testo_old_3 = nullptr, *new_impostato = nullptr, *Testo_new_3 = nullptr;
    // The old operand boxes show each operand by its name, or by its number when the name is
    // empty; the new ones are cleared at each open.
    QLineEdit *old_term_1 = nullptr, *old_term_2 = nullptr, *old_term_3 = nullptr, *new_term_1 = nullptr,
              *new_term_2 = nullptr, *new_term_3 = nullptr;
    // RadioButton1 is the up-and-down kind and shows only for a PLC counter. radio_cont_pne and
    // radio_cont_elet are set from the family; c_des, c_sin, c_sop and c_sot pair with the stored
    // orientations "des", "sin", "sop" and "sot".
    QRadioButton *up_counter = nullptr, *down_counter = nullptr, *RadioButton1 = nullptr, *radio_cont_pne = nullptr,
                 *radio_cont_elet = nullptr, *c_des = nullptr, *c_sin = nullptr, *c_sop = nullptr, *c_sot = nullptr;
    // Each radio is paired in the set-up and OK with the kind string stored on the element, such
    // as "maggiore_uguale" or "addizione".
    QRadioButton *uguale = nullptr, *diverso = nullptr, *maggiore = nullptr, *maggiore_o_uguale = nullptr,
                 *minore = nullptr, *minore_o_uguale = nullptr, *add = nullptr, *sub = nullptr, *mul = nullptr,
                 *div = nullptr;
    // snap5 is hidden for a pneumatic counter, and the OK passes that visibility on. elimina_7 is
    // unchecked at each open, so a removal is never carried over from one element to the next.
    QCheckBox *snap5 = nullptr, *edit_visua_nome = nullptr, *elimina_7 = nullptr;
    QPushButton *annulla_cont = nullptr, *Button10 = nullptr;

    // Timer page.
    QGroupBox *gruppo_edit_temporizzatore = nullptr, *old_timer = nullptr, *edit_temp = nullptr, *temp_tipo = nullptr,
              *GroupBox4 = nullptr, *inter = nullptr, *gruppo_ori_temp = nullptr, *box_name_3 = nullptr,
              *box_name_4 = nullptr, *GroupBox35 = nullptr, *Gruppo_timer_plc = nullptr, *prima = nullptr,
              *dopo = nullptr, *GroupBox_tipo = nullptr, *Group_dopo_nome = nullptr, *Group_dopo_tempo = nullptr;
    // fig_timer and Image_timer_plc hold the edited previews of the non-PLC and PLC layouts; the
    // set-up copies them into old_temp and figura_prima_plc.
    QLabel *old_temp = nullptr, *fig_timer = nullptr, *old_tamarro = nullptr, *label_old_due = nullptr,
           *ON_label = nullptr, *OFF_label = nullptr, *figura_prima_plc = nullptr, *Image_timer_plc = nullptr,
           *Label_prima_nome = nullptr, *Label_prima_tempo = nullptr;
    // ON_tempo alone takes a single delay; with the ON/OFF kind it holds the first delay and
    // OFF_tempo the second. Edit7 and Edit8 give the new and old names of a non-PLC timer.
    QLineEdit *old_impostato_timer = nullptr, *old_impostato_timer_due = nullptr, *ON_tempo = nullptr,
              *OFF_tempo = nullptr, *Edit8 = nullptr, *Edit7 = nullptr, *Edit_prima_nome = nullptr,
              *Edit_prima_tempo = nullptr, *Edit_dopo_nome = nullptr, *Edit_dopo_tempo = nullptr;
    // uno_input and due_input decide which kind radios are offered: but_impulso only with two
    // inputs, but_doppio only with one.
    QRadioButton *but_impulso = nullptr, *but_rit_ins = nullptr, *but_rit_dis = nullptr, *but_doppio = nullptr,
                 *uno_input = nullptr, *due_input = nullptr, *T_su = nullptr, *T_giu = nullptr, *T_des = nullptr,
                 *T_sin = nullptr, *ton = nullptr, *tof = nullptr, *rto = nullptr;
    // visua_PN is the show-name box of a non-PLC timer and editlab_temp that of a PLC timer.
    // Check_snap is read only on the PLC path.
    QCheckBox *visua_PN = nullptr, *elimina_8 = nullptr, *Check_snap = nullptr, *editlab_temp = nullptr;
    QPushButton *Button11 = nullptr, *Button12 = nullptr;

    // Relay coil page.
    QGroupBox *_edit_rele = nullptr, *GroupBox47 = nullptr, *GroupBox49 = nullptr, *GroupBox50 = nullptr,
              *Group_new_rele = nullptr, *GroupBox52 = nullptr, *GroupBox53 = nullptr, *blocco_tempi = nullptr,
              *label_rele = nullptr, *GroupBox48 = nullptr;
    QLabel *old_fig_rele = nullptr, *_figura_rele = nullptr, *Label_indir_rele = nullptr, *Label_nome_rele = nullptr,
           *Label_time = nullptr, *GroupBox51 = nullptr, *label_indirizzo_rele = nullptr, *Label28 = nullptr;
    QLineEdit *old_indirizzo_rele = nullptr, *old_nome_rele = nullptr, *old_tempo_rele = nullptr,
              *indirizzo_rele = nullptr, *tempo_rele = nullptr;
    QComboBox* nome_rele = nullptr;
    QRadioButton *rele_norm = nullptr, *rele_off = nullptr, *rele_on = nullptr, *rele_impulso = nullptr, *set = nullptr,
                 *reset = nullptr, *Radio_uscita = nullptr, *Radio_set = nullptr, *Radio_reset = nullptr,
                 *rele_monosta = nullptr, *rele_bista = nullptr, *rele_vert = nullptr, *rele_destra = nullptr,
                 *eti_indir_rele = nullptr, *eti_nome_rele = nullptr;
    QCheckBox *snap2 = nullptr, *elimina_10 = nullptr;
    QPushButton *gruppo_rele_plc = nullptr, *Button15 = nullptr, *OK_edit_rele = nullptr;

    // Contact page.
    QGroupBox *gruppo_edit_contatto = nullptr, *GroupBox42 = nullptr, *GroupBox43 = nullptr, *GroupBox45 = nullptr,
              *GroupBox44 = nullptr, *group_box_no = nullptr, *group_monosta = nullptr, *box_label = nullptr,
              *GroupBox41 = nullptr, *gruppo_morsetti = nullptr, *gruppo_before = nullptr, *gruppo_later = nullptr,
              *gruppo_colore = nullptr, *box_prima = nullptr, *box_dopo = nullptr;
    QLabel *old_fig_contatto = nullptr, *_figura_contatto = nullptr, *Label24 = nullptr, *Actings = nullptr,
           *old_numero_contatto = nullptr, *label_old_indirizzo = nullptr, *GroupBox46 = nullptr,
           *label_nome_indirizzo = nullptr, *Label25 = nullptr, *Label31 = nullptr, *Label32 = nullptr,
           *Label33 = nullptr, *Label34 = nullptr, *Label35 = nullptr, *Label36 = nullptr, *Label37 = nullptr;
    QLineEdit *old_nome_contatto = nullptr, *old_monosta_campo = nullptr, *old_indirizzo = nullptr,
              *nome_indirizzo = nullptr, *prima_pos = nullptr, *prima_neg = nullptr, *dopo_pos = nullptr,
              *dopo_neg = nullptr, *prima_colore = nullptr, *nu_fo_old = nullptr, *co_re_old = nullptr,
              *nu_fo_new = nullptr, *co_re_new = nullptr, *old_numero_campo = nullptr;
    // The fixed swatches beside the colour radios.
    QLineEdit *Edit14 = nullptr, *Edit15 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr, *Edit18 = nullptr;
    QComboBox* nome_contatto = nullptr;
    QRadioButton *_contatto = nullptr, *_pulsante = nullptr, *_finecorsa = nullptr, *_sensore = nullptr,
                 *_ritardo_ap = nullptr, *_ritardo_ch = nullptr, *sotto = nullptr, *destra = nullptr, *N_O = nullptr,
                 *N_C = nullptr, *Monostable = nullptr, *Bistable = nullptr, *bottone_indirizzo = nullptr,
                 *bottone_nome = nullptr, *WH = nullptr, *RD = nullptr, *YE = nullptr, *BU = nullptr, *GN = nullptr;
    QCheckBox *Snap1 = nullptr, *elimina_9 = nullptr, *edit_iec = nullptr, *rele_pul = nullptr;
    QPushButton *box_indirizzo = nullptr, *Button13 = nullptr, *Button14 = nullptr;

  private:
    void crea_contatore();
    void crea_temporizzatore();
    void crea_rele();
    void crea_contatto();
    // Each blocco_ set-up is reached through imposta and fills its page from the element at the
    // matching global index.
    void blocco_contatore();
    void blocco_temporizzatore();
    // plc is true when imposta received the tag "rele_PLC" and false for "rele".
    void blocco_rele(bool plc);
    bool uscita_plc() const;
    void riempi_nomi_rele();
    void blocco_contatto();
    void colore_da_record();
    // The form the pages sit on. The set-ups set its caption and, for timers, its fixed size; the
    // counter refresh moves focus to its prendi_fuoco; a successful OK calls its chiudi.
    Tedit_linea* f;
};

// The counter and timer indices select the entries of logici and etichette_logici that their pages
// edit. They must be set before imposta and stay unchanged until the OK, because the set-up,
// refresh and OK read them independently.
extern int indice_contatore_in_modifica;
extern int indice_temporizzatore_in_modifica;
extern int indice_rele_in_modifica;
extern int indice_contatto_in_modifica;

void pagina_contatore_aperta(int i);
void pagina_temporizzatore_aperta(int i);
void pagina_rele_aperta(int i);
void pagina_contatto_aperta(int i);
