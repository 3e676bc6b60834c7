// The frame of the logic dialog: the form, its pages, the set-up on every showing, the openers.
#include "elements/logic/logic_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "document/load_services.h"
#include "elements/form_controls.h"
#include "elements/logic/electric_pages.h"
#include "elements/properties/property_widgets.h" // didascalia
#include "model/store.h"
#include "platform/forms/modal.h"
#include "sheet/globals.h"

// The electric openers and apri_pagina_logica set the mode tag; the memory and sequencer openers
// clear it, so PagineElettriche::imposta sets up no electric page for them.
std::string modo_logica;

namespace {

// The match is exact; any other language value selects English.
bool italiano() {
    return lingua_corrente == "Italiano";
}

// The opener's captions: English before the slash, Italian after it.
QString testo(const char* inglese, const char* italiano_) {
    return QString::fromUtf8(italiano() ? italiano_ : inglese);
}

} // namespace

// prendi_fuoco is created first, so every page created later stacks above it. The empty electric
// pages must exist before PagineElettriche, whose constructor fills them. group_radio_buttons runs
// last, after every page has built its buttons.
Tlogica::Tlogica(QWidget* parent) : Form("logica", parent) {
    setFixedSize(400, 305);
    prendi_fuoco = crea<QPushButton>(this, "prendi_fuoco", 16, 16, 25, 25); // behind the pages
    // The pages of the families still to come are created empty, at their place.
    gruppo_contatti = crea_pagina("gruppo_contatti");
    gruppo_rele = crea_pagina("gruppo_rele");
    gruppo_solenoidi = crea_pagina("gruppo_solenoidi");
    gruppo_alimentazione = crea_pagina("gruppo_alimentazione");
    gruppo_lampada = crea_pagina("gruppo_lampada");
    nome_contatto = crea<QComboBox>(gruppo_contatti, "nome_contatto", 16, 32, 125, 21);
    nome_rele = crea<QComboBox>(gruppo_rele, "nome_rele", 16, 32, 145, 21);
    crea_pagina_porte();
    crea_pagina_memorie();
    crea_pagina_sequenziatore();
    elettriche = new PagineElettriche(*this);
    crea_pagina_contatore();
    crea_pagina_temporizzatore();
    group_radio_buttons(this);
}

// Every page takes the same rectangle. Registering it in pagine_ is what lets mostra_pagina hide
// it.
QGroupBox* Tlogica::crea_pagina(const char* nome) {
    QGroupBox* pagina = crea<QGroupBox>(this, nome, 8, 8, 377, 257);
    pagina->setAutoFillBackground(true); // the page in front covers the others
    pagine_.push_back(pagina);
    return pagina;
}

// Only pages in pagine_ are hidden. raise() puts the chosen page above its siblings.
void Tlogica::mostra_pagina(QGroupBox* pagina) {
    for (QGroupBox* p : pagine_)
        p->setVisible(p == pagina);
    pagina->raise();
}

void Tlogica::annulla() {
    close();
}

// The height a timer command left is kept; any other command gets 305. The defaults shared by
// several pages are applied before the electric set-up, which reads the mode tag.
void Tlogica::FormActivate() {
    setFixedSize(400, comando_corrente == "nuovo_temporizzatore" ? height() : 305);
    // The snap box of every page, whichever page is shown.
    for (QCheckBox* c : {elettriche->Snap1, elettriche->snap2, elettriche->snap3, elettriche->snap4, snap5,
                         elettriche->snap_sor})
        didascalia(c, "Subjected To Snap", "Soggetto Allo Snap");
    imposta_temporizzatore();
    imposta_contatore();
    imposta_porte();
    // Memory and sequencer pages: the same defaults whatever the mode.
    Uscite_2->setChecked(true);
    _des->setChecked(true);
    numero->setText("5");
    Ssop->setChecked(true);
    elettriche->imposta(modo_logica);
    prendi_fuoco->setFocus();
}

// Restores the width to 400 while keeping the height, and sets the contacts page back to width
// 377, before focus returns to the sheet.
void Tlogica::FormClose() {
    setFixedSize(400, height());
    gruppo_contatti->resize(377, gruppo_contatti->height());
    document_services().focus_sheet();
}

// Any variant other than "pneumatica" opens the electric gates.
void apri_pagina_logica(const std::string& variante) {
    if (!logica) return;
    Tlogica& f = *logica;
    f.mostra_pagina(f.Group_logic);
    f.setWindowTitle(testo(" New Logic Unit ", " Nuovo Componente Logico "));
    f.tipo_logic->setTitle(testo(" Type ", " Tipo "));
    f.press_val->setTitle(testo(" Pneumatic Valves ", " Valvole Pneumatiche "));
    f.orien_log->setTitle(testo(" Orientation ", " Orientamento "));
    f.cancel_log->setText(testo("Cancel", "Annulla"));
    const bool pneumatica = variante == "pneumatica";
    modo_logica = pneumatica ? "logica_pneumatica" : "logica_elettrica";
    comando_corrente = pneumatica ? "nuova_porta_PN" : "nuova_porta_EL";
    show_modal(logica);
}

// The memory opener clears the mode tag, so FormActivate sets up no electric page.
void apri_pagina_memoria() {
    if (!logica) return;
    Tlogica& f = *logica;
    comando_corrente = "nuova_memoria";
    f.mostra_pagina(f.Group_memory);
    f.setWindowTitle(testo(" New Memory", " Nuova Memoria"));
    f.tipo_mem->setTitle(testo(" Type ", " Tipo "));
    f.orien_mem->setTitle(testo(" Orientation ", " Orientamento "));
    f.Uscite_2->setText(testo(" Two Outputs ", " Due Uscite "));
    f.Uscite_1->setText(testo(" One Output ", " Una Uscita "));
    f.Uscite_1_dis->setText(testo(" One Output (Reset Prevalent) ", " Una Uscita (Reset Prevalente) "));
    f.Uscite_1_att->setText(testo(" One Output (Set Prevalent) ", " Una Uscita (Set Prevalente) "));
    f.cancel_mem->setText(testo("Cancel", "Annulla"));
    modo_logica.clear();
    show_modal(logica);
}

void apri_pagina_sequenziatore() {
    if (!logica) return;
    Tlogica& f = *logica;
    f.mostra_pagina(f.group_sequenziatore);
    comando_corrente = "nuovo_sequenziatore";
    f.setWindowTitle(testo(" New Sequencer", " Nuovo Sequenziatore"));
    f.orien_seq->setTitle(testo(" Orientation ", " Orientamento "));
    f.moduli_seq->setTitle(testo(" N. Modules ", " N. Moduli "));
    f.cancel_seq->setText(testo("Cancel", "Annulla"));
    modo_logica.clear();
    show_modal(logica);
}
