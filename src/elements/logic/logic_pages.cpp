// The gate, memory and sequencer pages of the logic dialog: their controls, the previews that
// follow the checked kind and orientation, and their OKs.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <optional>
#include <utility>
#include <vector>

#include "drawing/logic_preview.h"
#include "elements/form_controls.h"
#include "elements/logic/logic_apply.h"
#include "elements/logic/logic_form.h"
#include "elements/logic/page_controls.h"
#include "elements/symbols/symbol_chooser.h"
#include "model/store.h"
#include "sheet/globals.h"


// Builds the preview's name from the kind and orientation tags. Only the two pressure valves
// rename the vertical tags: "or_press" with "sop" gives "or_press_su" and with "sot" gives
// "or_press_giu", while "or_press" with "des" gives "or_press_des". Every other pair is joined by
// an underscore, so "or" with "des" gives "or_des".
std::string figura_porta_logica(const std::string& tipo, const std::string& o) {
    if (tipo == "or_press" || tipo == "and_press") {
        if (o == "sop") return tipo + "_su";
        if (o == "sot") return tipo + "_giu";
    }
    return tipo + "_" + o;
}

// Maps the memory tag to a short stem. Any tag other than the first three falls to "U1_ap",
// whether it is "mem_1_ap" or unknown. For example, "mem_1_dp" with "sin" gives "U1_dp_sin".
std::string figura_memoria(const std::string& tipo, const std::string& o) {
    const std::string nome = tipo == "mem_2"      ? "U2"
                             : tipo == "mem_1"    ? "U1"
                             : tipo == "mem_1_dp" ? "U1_dp"
                                                  : "U1_ap";
    return nome + "_" + o;
}

// The stem depends only on the orientation: "sop" gives "seq_or_sop" and "sot" gives "seq_or_sot".
// Any other tag, such as "des", gives "seq_ver_des".
std::string figura_sequenziatore(const std::string& o) {
    return o == "sop" || o == "sot" ? "seq_or_" + o : "seq_ver_" + o;
}

// --- gates and pressure valves ---

void Tlogica::crea_pagina_porte() {
    // Each radio's parent decides which radios exclude one another. The six kinds are siblings in
    // tipo_logic, and the four orientations are siblings in orien_log.
    Group_logic = crea_pagina("Group_logic");
    QGroupBox* g = Group_logic;
    tipo_logic = crea<QGroupBox>(g, "tipo_logic", 8, 12, 185, 197, " Type ");
    // The pressure-valve frame lies behind its two radios, which belong to the kind group.
    press_val = crea<QGroupBox>(tipo_logic, "press_val", 8, 120, 169, 69, " Pressure Valves ");
    yes = crea<QRadioButton>(tipo_logic, "yes", 16, 20, 150, 20, "X = A");
    // The negation's A carries its bar in the caption itself, where it stays over the A at any font.
    not_ = crea<QRadioButton>(tipo_logic, "not", 16, 44, 150, 20, "X = \u0100");
    or_ = crea<QRadioButton>(tipo_logic, "or", 16, 68, 150, 20, "X = A + B ");
    and_ = crea<QRadioButton>(tipo_logic, "and", 16, 92, 150, 20, "X = A * B ");
    or_press = crea<QRadioButton>(tipo_logic, "or_press", 16, 140, 150, 20, "X = A + B");
    and_press = crea<QRadioButton>(tipo_logic, "and_press", 16, 164, 150, 20, "X = A * B");
    orien_log = crea<QGroupBox>(g, "orien_log", 200, 12, 169, 81, " Orientation ");
    // The orientation radios are made with no size; radio_orientamento then places each one beside
    // its arrow. The arrow index is 2 for des, 3 for sin, 0 for sop and 1 for sot.
    des = crea<QRadioButton>(orien_log, "des", 0, 0, 0, 0, ">");
    sin = crea<QRadioButton>(orien_log, "sin", 0, 0, 0, 0, "<");
    sop = crea<QRadioButton>(orien_log, "sop", 0, 0, 0, 0, "/\\");
    sot = crea<QRadioButton>(orien_log, "sot", 0, 0, 0, 0, "\\/");
    radio_orientamento(orien_log, des, 2, 16, 24, "des__");
    radio_orientamento(orien_log, sin, 3, 16, 52, "sin__");
    radio_orientamento(orien_log, sop, 0, 96, 24, "sop__");
    radio_orientamento(orien_log, sot, 1, 96, 52, "sot__");
    // The panel is 63 px square. The 60x60 label sits 1 px inside its sunken border, and previews
    // are rendered at the label's own size.
    Panel1 = pannello(g, "Panel1", 252, 112, 63);
    figura = crea<QLabel>(Panel1, "figura", 1, 1, 60, 60);
    cancel_log = crea<QPushButton>(g, "cancel_log", 200, 220, 81, 25, "Cancel");
    OK = crea<QPushButton>(g, "OK", 288, 220, 81, 25, "OK");
    // A kind click redraws the preview from whatever is checked in both groups.
    for (QRadioButton* r : {yes, not_, or_, and_, or_press, and_press})
        on_click(r, [this] { tipo_logicoClick(); });
    // An orientation click passes its own button, so the preview takes the clicked orientation.
    for (QRadioButton* r : {des, sin, sop, sot})
        on_click(r, [this, r] { orientamento_logicoClick(r); });
    on_click(static_cast<QAbstractButton*>(OK), [this] { OKClick(); });
    on_click(static_cast<QAbstractButton*>(cancel_log), [this] { annulla(); });
}

namespace {

// The list order decides which tag prima_scelta reports. Within one exclusive group at most one
// button is checked, so the order only matters if that ever fails.
Scelte tipi_porte(const Tlogica& f) {
    return {{f.yes, "yes"}, {f.not_, "not"}, {f.or_, "or"}, {f.and_, "and"}, {f.or_press, "or_press"},
            {f.and_press, "and_press"}};
}

Scelte orientamenti_porte(const Tlogica& f) {
    return {{f.des, "des"}, {f.sin, "sin"}, {f.sop, "sop"}, {f.sot, "sot"}};
}

// Renders the picture at the label's current width and height. It names the picture by
// figura_porta_logica, so the label's "figura" property tells which image is shown.
void figura_porta(QLabel* immagine, const std::string& tipo, const std::string& o) {
    metti_figura(immagine, figura_porta_logica(tipo, o), figura_logico(tipo, o, immagine->width(), immagine->height()));
}

} // namespace

// Sets the page's starting choices by mode. Pneumatic logic shows the pressure valves and starts
// on or_press pointing up. Electric logic hides them and starts on or, pointing down for "Europa"
// and right for "USA". Any other mode or region changes no check.
void Tlogica::imposta_porte() {
    if (modo_logica == "logica_pneumatica") {
        sop->setChecked(true);
        for (QWidget* w : {static_cast<QWidget*>(press_val), static_cast<QWidget*>(or_press),
                           static_cast<QWidget*>(and_press)})
            w->show();
        or_press->setChecked(true);
    } else if (modo_logica == "logica_elettrica") {
        // With two regions, exactly one orientation is checked; any other region leaves the
        // previous one checked.
        if (regione == "Europa") sot->setChecked(true);
        if (regione == "USA") des->setChecked(true);
        for (QWidget* w : {static_cast<QWidget*>(press_val), static_cast<QWidget*>(or_press),
                           static_cast<QWidget*>(and_press)})
            w->hide();
        or_->setChecked(true);
    }
}

// Reads both groups, not just the clicked button.
void Tlogica::tipo_logicoClick() {
    // The clicked kind is the checked one; the orientation in the order des, sin, sop, sot.
    const auto tipo = prima_scelta(tipi_porte(*this));
    const auto o = prima_scelta(orientamenti_porte(*this));
    // If no orientation is checked yet, no preview is drawn.
    if (tipo && o) figura_porta(figura, *tipo, *o);
    prendi_fuoco->setFocus();
}

// The kind comes from whichever kind radio is checked, but the orientation is taken from r itself.
void Tlogica::orientamento_logicoClick(QRadioButton* r) {
    const Scelte tipi{{yes, "yes"}, {not_, "not"}, {or_, "or"}, {and_, "and"}, {and_press, "and_press"},
                      {or_press, "or_press"}};
    const auto tipo = prima_scelta(tipi);
    // Only the pair whose button is r draws. If r is not among the four buttons, nothing is drawn.
    for (const auto& [b, o] : orientamenti_porte(*this))
        if (b == r && tipo) figura_porta(figura, *tipo, o);
    prendi_fuoco->setFocus();
}

// Passes the tags as optionals, which are empty when nothing in a group is checked.
// nuova_porta_logica returns 0 on a refusal.
void Tlogica::OKClick() {
    if (nuova_porta_logica(prima_scelta(tipi_porte(*this)), prima_scelta(orientamenti_porte(*this))) == 0)
        return; // refused: the dialog stays open as the user left it
    hide();
}

// --- memories ---

void Tlogica::crea_pagina_memorie() {
    // Builds the memory page the same way as the gate page. Its orientation radios have no
    // caption; the arrow beside each one stands for it.
    Group_memory = crea_pagina("Group_memory");
    QGroupBox* g = Group_memory;
    tipo_mem = crea<QGroupBox>(g, "tipo_mem", 8, 12, 257, 121, " Type ");
    Uscite_2 = crea<QRadioButton>(tipo_mem, "Uscite_2", 12, 20, 237, 20, "2 Uscite");
    Uscite_1 = crea<QRadioButton>(tipo_mem, "Uscite_1", 12, 44, 237, 20, "1 Uscita");
    Uscite_1_dis = crea<QRadioButton>(tipo_mem, "Uscite_1_dis", 12, 68, 237, 20, "1 Uscita Dis P.");
    Uscite_1_att = crea<QRadioButton>(tipo_mem, "Uscite_1_att", 12, 92, 237, 20, "1 Uscita Att P.");
    orien_mem = crea<QGroupBox>(g, "orien_mem", 8, 140, 169, 81, " Orientation ");
    _des = crea<QRadioButton>(orien_mem, "_des", 0, 0, 0, 0);
    _sin = crea<QRadioButton>(orien_mem, "_sin", 0, 0, 0, 0);
    _sop = crea<QRadioButton>(orien_mem, "_sop", 0, 0, 0, 0);
    _sot = crea<QRadioButton>(orien_mem, "_sot", 0, 0, 0, 0);
    radio_orientamento(orien_mem, _des, 2, 16, 24, "Image5");
    radio_orientamento(orien_mem, _sin, 3, 16, 52, "Image4");
    radio_orientamento(orien_mem, _sop, 0, 96, 24, "Image2");
    radio_orientamento(orien_mem, _sot, 1, 96, 52, "Image3");
    // The panel is 79 px square and holds a 76x76 preview label, larger than the gate preview.
    Panel2 = pannello(g, "Panel2", 280, 20, 79);
    figurone = crea<QLabel>(Panel2, "figurone", 1, 1, 76, 76);
    cancel_mem = crea<QPushButton>(g, "cancel_mem", 200, 220, 81, 25, "Cancel");
    Button2 = crea<QPushButton>(g, "Button2", 288, 220, 81, 25, "OK");
    for (QRadioButton* r : {Uscite_2, Uscite_1, Uscite_1_dis, Uscite_1_att})
        on_click(r, [this] { tipo_memoriaClick(); });
    for (QRadioButton* r : {_des, _sin, _sop, _sot})
        on_click(r, [this, r] { orientamento_memoriaClick(r); });
    on_click(static_cast<QAbstractButton*>(Button2), [this] { Button2Click(); });
    on_click(static_cast<QAbstractButton*>(cancel_mem), [this] { annulla(); });
}

namespace {

// These tags are the ones figura_memoria maps to the U2/U1 stems, and the ones nuova_memoria
// receives.
Scelte tipi_memoria(const Tlogica& f) {
    return {{f.Uscite_2, "mem_2"}, {f.Uscite_1, "mem_1"}, {f.Uscite_1_dis, "mem_1_dp"}, {f.Uscite_1_att, "mem_1_ap"}};
}

Scelte orientamenti_memoria(const Tlogica& f) {
    return {{f._des, "des"}, {f._sin, "sin"}, {f._sop, "sop"}, {f._sot, "sot"}};
}

void figura_mem(QLabel* immagine, const std::string& tipo, const std::string& o) {
    metti_figura(immagine, figura_memoria(tipo, o), figura_logico(tipo, o, immagine->width(), immagine->height()));
}

} // namespace

void Tlogica::tipo_memoriaClick() {
    const auto tipo = prima_scelta(tipi_memoria(*this));
    const auto o = prima_scelta(orientamenti_memoria(*this));
    // A kind click with no orientation checked leaves the old picture.
    if (tipo && o) figura_mem(figurone, *tipo, *o);
    prendi_fuoco->setFocus();
}

void Tlogica::orientamento_memoriaClick(QRadioButton* r) {
    const auto tipo = prima_scelta(tipi_memoria(*this));
    // The preview follows the clicked orientation r, combined with the checked kind.
    for (const auto& [b, o] : orientamenti_memoria(*this))
        if (b == r && tipo) figura_mem(figurone, *tipo, o);
    prendi_fuoco->setFocus();
}

// A return of 0 means the memory was refused and the dialog stays as the user left it. Otherwise
// the dialog hides.
void Tlogica::Button2Click() {
    if (nuova_memoria(prima_scelta(tipi_memoria(*this)), prima_scelta(orientamenti_memoria(*this))) == 0) return;
    hide();
}

// --- sequencer ---

void Tlogica::crea_pagina_sequenziatore() {
    // The sequencer page has no kind group, only a module count and an orientation. The count
    // starts at "5", and the "(Max 30)" label is only text.
    group_sequenziatore = crea_pagina("group_sequenziatore");
    QGroupBox* g = group_sequenziatore;
    moduli_seq = crea<QGroupBox>(g, "moduli_seq", 8, 12, 169, 57, " N. Modules ");
    numero = crea<QLineEdit>(moduli_seq, "numero", 12, 24, 57, 21);
    numero->setText("5");
    Label7 = crea<QLabel>(moduli_seq, "Label7", 80, 26, 80, 17, "(Max 30)");
    orien_seq = crea<QGroupBox>(g, "orien_seq", 8, 80, 169, 81, " Orientation ");
    // The creation order here (sop, sot, sin, des) differs from the tag list below; only the list
    // order affects prima_scelta.
    Ssop = crea<QRadioButton>(orien_seq, "Ssop", 0, 0, 0, 0);
    Ssot = crea<QRadioButton>(orien_seq, "Ssot", 0, 0, 0, 0);
    Ssin = crea<QRadioButton>(orien_seq, "Ssin", 0, 0, 0, 0);
    Sdes = crea<QRadioButton>(orien_seq, "Sdes", 0, 0, 0, 0);
    radio_orientamento(orien_seq, Ssop, 0, 96, 24, "Image1");
    radio_orientamento(orien_seq, Ssot, 1, 96, 52, "Image6");
    radio_orientamento(orien_seq, Ssin, 3, 16, 52, "Image7");
    radio_orientamento(orien_seq, Sdes, 2, 16, 24, "Image8");
    Panel3 = pannello(g, "Panel3", 200, 20, 153);
    se_fig = crea<QLabel>(Panel3, "se_fig", 1, 1, 150, 150);
    cancel_seq = crea<QPushButton>(g, "cancel_seq", 200, 220, 81, 25, "Cancel");
    Button4 = crea<QPushButton>(g, "Button4", 288, 220, 81, 25, "OK");
    // An orientation click alone redraws the sequencer preview.
    for (QRadioButton* r : {Sdes, Ssin, Ssop, Ssot})
        on_click(r, [this, r] { orientamento_sequenziatoreClick(r); });
    on_click(static_cast<QAbstractButton*>(Button4), [this] { Button4Click(); });
    on_click(static_cast<QAbstractButton*>(cancel_seq), [this] { annulla(); });
}

namespace {

Scelte orientamenti_sequenziatore(const Tlogica& f) {
    return {{f.Sdes, "des"}, {f.Ssin, "sin"}, {f.Ssop, "sop"}, {f.Ssot, "sot"}};
}

} // namespace

// Draws only for the pair matching r, with the fixed kind "sequenziatore" and the two extra
// arguments 0 and 3 that the other previews here do not pass.
void Tlogica::orientamento_sequenziatoreClick(QRadioButton* r) {
    for (const auto& [b, o] : orientamenti_sequenziatore(*this))
        if (b == r)
            metti_figura(se_fig, figura_sequenziatore(o),
                         figura_logico("sequenziatore", o, se_fig->width(), se_fig->height(), 0, 3));
    prendi_fuoco->setFocus();
}

void Tlogica::Button4Click() {
    // testo is passed by reference so that nuovo_sequenziatore can trim it in place.
    std::string testo = numero->text().toStdString();
    const int slot = nuovo_sequenziatore(testo, prima_scelta(orientamenti_sequenziatore(*this)));
    numero->setText(QString::fromStdString(testo)); // the trimmed text, also after a refusal
    // A slot of 0 means refused; the dialog then stays open.
    if (slot == 0) return;
    hide();
}
