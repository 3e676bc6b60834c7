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
    QLabel* Label1 = nullptr; // the bar over A of the negation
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

    // The pages of the families still to come.
    QGroupBox* group_contatore = nullptr;
    QGroupBox* Group_timer = nullptr;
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
    QGroupBox* crea_pagina(const char* nome);
    void imposta_porte();
    std::vector<QGroupBox*> pagine_;
};

extern Tlogica* logica;

// The insert commands that open the dialog on a page ("pneumatica" or "elettrica" for the gates).
void apri_pagina_logica(const std::string& variante);
void apri_pagina_memoria();
void apri_pagina_sequenziatore();

// Picture names of the previews, as the dialog names them.
std::string figura_porta_logica(const std::string& tipo, const std::string& orientamento);
std::string figura_memoria(const std::string& tipo, const std::string& orientamento);
std::string figura_sequenziatore(const std::string& orientamento);
