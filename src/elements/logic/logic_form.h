#pragma once
// The creation dialog of the logic and electric elements: one form, one page (a group box at the
// same place) per family. An opener sets `comando_corrente` and `modo_logica`, brings its page to
// the front and shows the dialog; FormActivate sets the pages up; each page's OK writes one new
// element (logic_apply.h) and Cancel only hides the dialog. Each page builds its own controls in
// a file of its own; the pages of the families still to come are empty boxes for now.
#include <array>
#include <string>
#include <vector>

#include "platform/forms/form.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class PagineElettriche;

// The mode tag of the dialog, set by the openers: "logica_pneumatica", "logica_elettrica",
// "cont_pneumatico" ... (empty for the memory, sequencer and timer pages).
extern std::string modo_logica;

class Tlogica : public Form {
  public:
    explicit Tlogica(QWidget* parent = nullptr);

    void FormActivate() override;
    void FormClose() override;
    // Brings the page to the front; the others are hidden behind it.
    void mostra_pagina(QGroupBox* pagina);
    // Cancel of every page: hides the dialog.
    void annulla();

    QPushButton* prendi_fuoco = nullptr;

    // Gates and pressure valves.
    QGroupBox* Group_logic = nullptr;
    QGroupBox* tipo_logic = nullptr;
    QGroupBox* press_val = nullptr;
    QGroupBox* orien_log = nullptr;
    QRadioButton *yes = nullptr, *not_ = nullptr, *or_ = nullptr, *and_ = nullptr;
    QRadioButton *or_press = nullptr, *and_press = nullptr;
    QRadioButton *des = nullptr, *sin = nullptr, *sop = nullptr, *sot = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* figura = nullptr; // its property "figura" names the picture shown
    QPushButton* OK = nullptr;
    QPushButton* cancel_log = nullptr;
    void tipo_logicoClick(); // yesClick ... and_pressClick
    void orientamento_logicoClick(QRadioButton* r); // desClick ... sotClick
    void OKClick();

    // Memories.
    QGroupBox* Group_memory = nullptr;
    QGroupBox* tipo_mem = nullptr;
    QGroupBox* orien_mem = nullptr;
    QRadioButton *Uscite_2 = nullptr, *Uscite_1 = nullptr, *Uscite_1_dis = nullptr, *Uscite_1_att = nullptr;
    QRadioButton *_des = nullptr, *_sin = nullptr, *_sop = nullptr, *_sot = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* figurone = nullptr;
    QPushButton* Button2 = nullptr; // OK
    QPushButton* cancel_mem = nullptr;
    void tipo_memoriaClick();
    void orientamento_memoriaClick(QRadioButton* r);
    void Button2Click();

    // Sequencer.
    QGroupBox* group_sequenziatore = nullptr;
    QGroupBox* moduli_seq = nullptr;
    QGroupBox* orien_seq = nullptr;
    QLineEdit* numero = nullptr;
    QLabel* Label7 = nullptr;
    QRadioButton *Ssop = nullptr, *Ssot = nullptr, *Ssin = nullptr, *Sdes = nullptr;
    QFrame* Panel3 = nullptr;
    QLabel* se_fig = nullptr;
    QPushButton* Button4 = nullptr; // OK
    QPushButton* cancel_seq = nullptr;
    void orientamento_sequenziatoreClick(QRadioButton* r);
    void Button4Click();

    // Counters, PLC comparisons and PLC arithmetic operations (counter_page.cpp).
    QGroupBox* group_contatore = nullptr;
    QGroupBox *gruppo_tipo_cont = nullptr, *GroupBox1 = nullptr, *gruppo_ori_cont = nullptr;
    QRadioButton *counter_up = nullptr, *counter_down = nullptr, *counter_doppio = nullptr;
    QRadioButton *radio_cont_pne = nullptr, *radio_cont_elet = nullptr;
    QRadioButton *c_su = nullptr, *c_giu = nullptr, *c_sin = nullptr, *c_des = nullptr;
    QGroupBox* group_numero = nullptr;
    QLineEdit* cont = nullptr;
    QLabel* Label8 = nullptr;
    QGroupBox* box_nome_porta = nullptr;
    QLineEdit* campo_nome_porta = nullptr;
    QGroupBox* gruppo_nome_cont = nullptr;
    QLineEdit* nome_contatore = nullptr;
    QCheckBox *visua_nome = nullptr, *snap5 = nullptr;
    QGroupBox* gruppo_confronti = nullptr;
    QRadioButton *uguale = nullptr, *diverso = nullptr, *maggiore = nullptr, *maggiore_o_uguale = nullptr;
    QRadioButton *minore = nullptr, *minore_o_uguale = nullptr;
    QGroupBox* gruppo_operazioni = nullptr;
    QRadioButton *add = nullptr, *sub = nullptr, *mul = nullptr, *div = nullptr;
    QGroupBox *group_primo = nullptr, *group_secondo = nullptr, *group_risultato = nullptr;
    QLineEdit *campo_primo = nullptr, *campo_secondo = nullptr, *campo_risultato = nullptr;
    QFrame* Panel4 = nullptr;
    QLabel* fig_count = nullptr;
    QPushButton* Button5 = nullptr; // OK
    QPushButton* annulla_cont = nullptr;
    void aggiorna_pagina_contatore();
    void orientamento_contatoreClick(QRadioButton* r); // c_desClick ... c_giuClick
    void aggiorna_figura_confronto();
    void aggiorna_figura_operazione();
    void Button5Click();

    // Pneumatic and PLC timers (timer_page.cpp).
    QGroupBox* Group_timer = nullptr;
    QGroupBox *gruppo_temp = nullptr, *GroupBox8 = nullptr, *gruppo_int_temp = nullptr, *gruppo_ori_temp = nullptr;
    QRadioButton *but_impulso = nullptr, *but_rit_ins = nullptr, *but_rit_dis = nullptr, *but_doppio = nullptr;
    QRadioButton *uno_input = nullptr, *due_input = nullptr;
    QLineEdit *ON_tempo = nullptr, *OFF_tempo = nullptr;
    QLabel *ON_label = nullptr, *OFF_label = nullptr;
    QRadioButton *T_su = nullptr, *T_des = nullptr, *T_giu = nullptr, *T_sin = nullptr;
    QGroupBox* box_timer_x = nullptr;
    QLineEdit* Edit6 = nullptr;
    QFrame* Panel6 = nullptr;
    QLabel* fig_timer = nullptr;
    QGroupBox *Group_temp_plc = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr, *gruppo_plc_temp = nullptr;
    QRadioButton *ton = nullptr, *tof = nullptr, *rto = nullptr;
    QLineEdit *nome_tim_plc = nullptr, *tempo_plc = nullptr;
    QFrame* Panel5 = nullptr;
    QLabel* Image_timer_plc = nullptr;
    QCheckBox *Check_plc = nullptr, *vislab_temp = nullptr;
    QPushButton* Button8 = nullptr; // OK
    QPushButton* cancel_temp = nullptr;
    void aggiorna_pagina_temporizzatore();
    void aggiorna_figura_temporizzatore();
    void aggiorna_figura_timer_plc();
    void Button8Click();

    // The pages of the families still to come.
    QGroupBox* gruppo_contatti = nullptr;
    QGroupBox* gruppo_rele = nullptr;
    QGroupBox* gruppo_solenoidi = nullptr;
    QGroupBox* gruppo_alimentazione = nullptr;
    QGroupBox* gruppo_lampada = nullptr;
    // The name boxes of the contact and relay pages (name_boxes.h fills their lists).
    QComboBox* nome_contatto = nullptr;
    QComboBox* nome_rele = nullptr;
    // The controls of the electric pages (electric_pages.h).
    PagineElettriche* elettriche = nullptr;

  private:
    void crea_pagina_porte();
    void crea_pagina_memorie();
    void crea_pagina_sequenziatore();
    void crea_pagina_contatore();
    void crea_pagina_temporizzatore();
    // The set-up of the counter and timer pages on every showing.
    void imposta_contatore();
    void imposta_temporizzatore();
    QGroupBox* crea_pagina(const char* nome);
    void imposta_porte();
    std::vector<QGroupBox*> pagine_;
};

extern FormOnDemand<Tlogica> logica;

// The insert commands that open the dialog on a page ("pneumatica" or "elettrica" for the gates).
void apri_pagina_logica(const std::string& variante);
void apri_pagina_memoria();
void apri_pagina_sequenziatore();
// Counters, comparisons and operations: "pneumatica", "elettrica", "PLC", "confronto", "operazione".
void apri_pagina_contatore(const std::string& variante);
void apri_temporizzatore_pneumatico();
void apri_temporizzatore_plc();
// The picture of the PLC timer kind checked among the three buttons, for the current language
// (the property editor's PLC timer page shows it too).
void aggiorna_figura_timer_plc_modifica(QLabel* immagine, QRadioButton* ton, QRadioButton* tof, QRadioButton* rto);

// Picture names of the previews, as the dialog names them.
std::string figura_porta_logica(const std::string& tipo, const std::string& orientamento);
std::string figura_memoria(const std::string& tipo, const std::string& orientamento);
std::string figura_sequenziatore(const std::string& orientamento);
