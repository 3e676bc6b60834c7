#pragma once
// The electric pages of the logic dialog: contacts and PLC inputs, coils and PLC outputs,
// solenoids, power poles and indicator lamps. Their controls live here, under the dialog's page
// boxes; the set-up of each showing goes by `modo_logica`, and each OK hands the page's choices
// to electric_apply.h.
#include <QObject>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class Tlogica;

class PagineElettriche : public QObject {
  public:
    explicit PagineElettriche(Tlogica& f);

    // The set-up of the page of the mode ("contatto", "contatto_PLC", "rele", "rele_plc",
    // "solenoide", "polo", "lampada"); any other mode changes nothing.
    void imposta(const std::string& modo);

    // Contact page.
    QGroupBox *GroupBox15, *gruppo_tipo, *GroupBox17, *gruppo_stabile, *gruppo_morsetti, *gruppo_colore,
        *gruppo_rif, *Box_nome_ind, *etichette_contatto;
    QRadioButton *_contatto, *_pulsante, *_ritardo_ap, *_ritardo_ch, *_finecorsa, *_sensore;
    QRadioButton *N_O, *N_C, *sotto, *destra, *mono, *bista;
    QRadioButton *p_bianco, *p_rosso, *p_giallo, *p_blu, *p_verde, *et_nome, *et_indirizzo;
    QCheckBox *Snap1, *iec_pul, *rele_pul;
    QLineEdit *mo_1, *mo_2, *nu_fo, *co_re, *indirizzo_contatto;
    QLabel *box_nome_contatto, *box_nome_contatto_2, *box_plc, *Label25, *Label26, *Label27, *Label28;
    QLabel *istruzioni_inglese, *istruzioni_italiano, *_figura_contatto;
    QToolButton* show_input_address;
    QPushButton *Button11, *cancel_contatto;
    void Button11Click();
    void aggiorna_figura_contatto(const std::string& tipo);
    void aggiorna_figura_contatto_plc();
    void aggiorna_gruppi_iec_contatto();

    // Relay page.
    QGroupBox *GroupBox19, *tipo_rele, *orien_rele, *blocco_tempi, *box_tipi_rele, *etichette_rele, *rele_nome_ind;
    QRadioButton *rele_norm, *rele_on, *rele_off, *rele_impulso, *set, *reset;
    QRadioButton *rele_monosta, *rele_bista, *rele_vert, *_destra;
    QRadioButton *but_rele, *but_set, *but_reset, *but_ind_rele, *but_nom_rele;
    QCheckBox* snap2;
    QLineEdit *indirizzo_rele, *tempo_rele;
    QLabel *box_nome_rele, *box_nome_rele_2, *box_indir_rele, *istru_ita, *istru_ing, *Label_tempo, *_figura_rele, *fig_tempo;
    QToolButton* mostra_ind;
    QPushButton *Button12, *cancel_rele;
    void Button12Click();
    void aggiorna_figura_rele();
    void mostra_figura_uscita_plc();

    // Solenoid page.
    QGroupBox *box_nome_sol, *gruppo_segno, *orien_sol, *gruppo_tutti, *gruppo_bista;
    QComboBox* nome_solenoide;
    QRadioButton *piu, *meno, *sol_vert, *sol_oriz, *sole_mono, *sole_bista, *destro, *sinistro;
    QCheckBox* snap3;
    QLabel* _figura_sol;
    QPushButton *OK_sol, *annulla_sol;
    void OK_solClick();
    void aggiorna_figura_solenoide();

    // Power-pole page.
    QGroupBox *box_segno, *GroupBox26, *orien_polo;
    QRadioButton *polo_piu, *polo_meno, *polo_vert, *polo_oriz, *num, *let;
    QCheckBox* snap_sor;
    QLabel* _figura_polo;
    QPushButton *Button18, *annulla_polo;
    void Button18Click();
    void aggiorna_figura_polo();

    // Lamp page.
    QGroupBox *box_colore, *box_nome_lam;
    QRadioButton *lamp_white, *lamp_red, *lamp_yellow, *lamp_green, *lamp_blue;
    QLineEdit *nome_lamp, *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;
    QCheckBox *bottone_nome, *snap4;
    QLabel* fig_lamp;
    QPushButton *Button16, *annulla_lam;
    void Button16Click();
    // The colour checked ("white", "red", "yellow", "green", "blue"), and the preview of the lamp
    // placed in it.
    std::string colore_lampada() const;
    void aggiorna_figura_lampada();

  private:
    void crea_contatti();
    void crea_rele();
    void crea_solenoidi();
    void crea_polo();
    void crea_lampada();
    void imposta_contatto();
    // Checks the one orientation a new contact keeps ("|" or "--") and disables the other.
    void orientamento_dal_simbolo(bool verticale);
    void imposta_ingresso_plc();
    void imposta_rele(bool plc);
    void imposta_solenoide();
    void chiudi();
    Tlogica& f;
};

// The list of the solenoid page: the labels of the valve solenoids no PLC address drives, in
// valve order.
std::vector<std::string> nomi_solenoidi_valvole();

// The openers of the electric pages: the insert commands' option panels. Each sets the command
// and mode tags and shows the dialog, whose activation sets the page up. The contact panel takes
// "ele" or "PLC", the coil panel "ele" or "plc"; another family sets no tag.
void pannello_nuovo_contatto(const std::string& famiglia);
void pannello_nuovo_rele(const std::string& famiglia);
void pannello_nuova_lampada();
void pannello_nuovo_solenoide();
void pannello_nuovo_polo();
