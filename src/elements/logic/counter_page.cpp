// The counter page of the logic dialog: pneumatic, electric and PLC counters, PLC comparisons and
// PLC arithmetic operations share it; the opener and the set-up show the boxes of the variant.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "drawing/logic_preview.h"
#include "editor/insert_commands.h"
#include "elements/form_controls.h"
#include "elements/logic/counter_apply.h"
#include "elements/logic/logic_form.h"
#include "elements/logic/page_controls.h"
#include "elements/properties/property_widgets.h" // didascalia
#include "model/store.h"
#include "platform/forms/modal.h"
#include "sheet/globals.h"

namespace {

// Chooses the label language for the detail lines and the PLC picture names.
bool italiano() {
    return lingua_corrente == "Italiano";
}

// Each Scelte pairs a radio button with the string written to the element when that button is
// checked.
Scelte tipi_contatore(const Tlogica& f) {
    return {{f.counter_up, "conta_su"}, {f.counter_down, "conta_giu"}, {f.counter_doppio, "conta_doppio"}};
}

Scelte orientamenti_contatore(const Tlogica& f) {
    return {{f.c_des, "des"}, {f.c_sin, "sin"}, {f.c_su, "sop"}, {f.c_giu, "sot"}};
}

Scelte tipi_confronto(const Tlogica& f) {
    return {{f.uguale, "uguale"},   {f.diverso, "diverso"},           {f.maggiore, "maggiore"},
            {f.minore, "minore"},   {f.maggiore_o_uguale, "maggiore_uguale"}, {f.minore_o_uguale, "minore_uguale"}};
}

Scelte tipi_operazione(const Tlogica& f) {
    return {{f.add, "addizione"}, {f.sub, "sottrazione"}, {f.mul, "moltiplicazione"}, {f.div, "divisione"}};
}

// The picture of the element in the preview, named as the dialog names it.
void mostra_figura(Tlogica& f, const std::string& nome, const std::string& tipo, const std::string& o, int famiglia) {
    metti_figura(f.fig_count, nome, figura_logico(tipo, o, f.fig_count->width(), f.fig_count->height(), 0, famiglia));
}

void figura_pneumatica(Tlogica& f, const std::string& tipo, const std::string& o) {
    // Maps each orientation to its picture suffix, so for example "conta_giu" with "sot" shows
    // "cdow_giu". Any other type than "conta_su" takes the "cdow_" prefix, and an unknown
    // orientation shows nothing.
    static const std::pair<const char*, const char*> nomi[] = {{"des", "des"}, {"sin", "sin"}, {"sop", "su"}, {"sot", "giu"}};
    for (const auto& [ori, suffisso] : nomi)
        if (o == ori) mostra_figura(f, std::string(tipo == "conta_su" ? "cup_" : "cdow_") + suffisso, tipo, o, 1);
}

// Suffix of the PLC picture names, e.g. "cont_plc_a_ita" or "cont_plc_a_ing".
std::string lettere() {
    return italiano() ? "ita" : "ing";
}

void metti_pannello(Tlogica& f, int left, int w, int h) {
    // The panel moves only sideways; its y is kept. The picture is 3 px smaller each way: 107
    // gives 104, matching fig_count's size at creation.
    f.Panel4->setGeometry(left, f.Panel4->y(), w, h);
    f.fig_count->resize(w - 3, h - 3);
}

} // namespace

void Tlogica::crea_pagina_contatore() {
    group_contatore = crea_pagina("group_contatore");
    QGroupBox* g = group_contatore;
    // The type, kind, comparison and operation boxes all sit at 8,12 and overlap;
    // imposta_contatore shows only the one that fits the variant.
    gruppo_tipo_cont = crea<QGroupBox>(g, "gruppo_tipo_cont", 8, 12, 209, 93, " Type ");
    counter_up = crea<QRadioButton>(gruppo_tipo_cont, "counter_up", 12, 20, 190, 20, "Up Counter");
    counter_down = crea<QRadioButton>(gruppo_tipo_cont, "counter_down", 12, 42, 190, 20, "Down Counter");
    counter_doppio = crea<QRadioButton>(gruppo_tipo_cont, "counter_doppio", 12, 64, 190, 20, "Up and Down Counter");
    GroupBox1 = crea<QGroupBox>(g, "GroupBox1", 8, 12, 209, 50);
    radio_cont_pne = crea<QRadioButton>(GroupBox1, "radio_cont_pne", 12, 20, 90, 20, "Pneumatic");
    radio_cont_elet = crea<QRadioButton>(GroupBox1, "radio_cont_elet", 104, 20, 90, 20, "Electric");
    GroupBox1->hide(); // only tells the pneumatic counter from the others
    gruppo_ori_cont = crea<QGroupBox>(g, "gruppo_ori_cont", 8, 110, 169, 81, " Orientation ");
    // Created with no geometry; radio_orientamento then lays out each one inside the orientation
    // box.
    c_su = crea<QRadioButton>(gruppo_ori_cont, "c_su", 0, 0, 0, 0);
    c_giu = crea<QRadioButton>(gruppo_ori_cont, "c_giu", 0, 0, 0, 0);
    c_sin = crea<QRadioButton>(gruppo_ori_cont, "c_sin", 0, 0, 0, 0);
    c_des = crea<QRadioButton>(gruppo_ori_cont, "c_des", 0, 0, 0, 0);
    radio_orientamento(gruppo_ori_cont, c_des, 2, 16, 24, "Image9");
    radio_orientamento(gruppo_ori_cont, c_sin, 3, 16, 52, "Image10");
    radio_orientamento(gruppo_ori_cont, c_su, 0, 96, 24, "Image11");
    radio_orientamento(gruppo_ori_cont, c_giu, 1, 96, 52, "Image12");
    group_numero = crea<QGroupBox>(g, "group_numero", 8, 196, 185, 50, " Maximum Value ");
    cont = crea<QLineEdit>(group_numero, "cont", 12, 20, 70, 21);
    Label8 = crea<QLabel>(group_numero, "Label8", 90, 22, 90, 17, "(Max 9999)");
    // The name box overlaps the orientation box; it is shown only for PLC counters, where
    // orientation is hidden.
    gruppo_nome_cont = crea<QGroupBox>(g, "gruppo_nome_cont", 16, 116, 185, 50, " Name ");
    nome_contatore = crea<QLineEdit>(gruppo_nome_cont, "nome_contatore", 12, 20, 160, 21);
    // Comparison and arithmetic.
    gruppo_confronti = crea<QGroupBox>(g, "gruppo_confronti", 8, 12, 209, 112, " Type ");
    // The object names and captions of the six comparisons. The loop below stacks them 15 px
    // apart, at y 16, 31, … 91, inside the 112 px box.
    const char* confronti[][2] = {{"uguale", "Equal"},
                                  {"diverso", "Not Equal"},
                                  {"maggiore", "Greater Than"},
                                  {"maggiore_o_uguale", "Greater Than or Equal"},
                                  {"minore", "Less Than"},
                                  {"minore_o_uguale", "Less Than or Equal"}};
    // Addresses of the member pointers, so the loop can fill each field in the same order as the
    // table above.
    QRadioButton** campi_confronto[] = {&uguale, &diverso, &maggiore, &maggiore_o_uguale, &minore, &minore_o_uguale};
    for (int k = 0; k < 6; ++k)
        *campi_confronto[k] =
            crea<QRadioButton>(gruppo_confronti, confronti[k][0], 12, 16 + 15 * k, 190, 15, confronti[k][1]);
    gruppo_operazioni = crea<QGroupBox>(g, "gruppo_operazioni", 8, 12, 209, 112, " Type ");
    add = crea<QRadioButton>(gruppo_operazioni, "add", 12, 18, 190, 20, "Addition");
    sub = crea<QRadioButton>(gruppo_operazioni, "sub", 12, 40, 190, 20, "Subtraction");
    mul = crea<QRadioButton>(gruppo_operazioni, "mul", 12, 62, 190, 20, "Multiplication");
    div = crea<QRadioButton>(gruppo_operazioni, "div", 12, 84, 190, 20, "Division");
    group_primo = crea<QGroupBox>(g, "group_primo", 8, 128, 105, 45, " First Operand ");
    campo_primo = crea<QLineEdit>(group_primo, "campo_primo", 8, 18, 89, 21);
    group_secondo = crea<QGroupBox>(g, "group_secondo", 117, 128, 105, 45, " Second Operand ");
    campo_secondo = crea<QLineEdit>(group_secondo, "campo_secondo", 8, 18, 89, 21);
    group_risultato = crea<QGroupBox>(g, "group_risultato", 8, 176, 105, 45, " Destination ");
    campo_risultato = crea<QLineEdit>(group_risultato, "campo_risultato", 8, 18, 89, 21);
    // The right column: preview, name, snap and label.
    Panel4 = pannello(g, "Panel4", 235, 12, 107);
    fig_count = crea<QLabel>(Panel4, "fig_count", 1, 1, 104, 104);
    box_nome_porta = crea<QGroupBox>(g, "box_nome_porta", 224, 122, 145, 45, " Name ");
    campo_nome_porta = crea<QLineEdit>(box_nome_porta, "campo_nome_porta", 8, 18, 129, 21);
    snap5 = crea<QCheckBox>(g, "snap5", 224, 174, 145, 17, "Subjected to Snap");
    visua_nome = crea<QCheckBox>(g, "visua_nome", 224, 194, 145, 17, "Show Name");
    annulla_cont = crea<QPushButton>(g, "annulla_cont", 200, 220, 81, 25, "Cancel");
    Button5 = crea<QPushButton>(g, "Button5", 288, 220, 81, 25, "OK");
    // Changing the counter type or kind rebuilds the page. An orientation click only redraws the
    // picture, and comparison and operation clicks only redraw theirs.
    for (QRadioButton* r : {counter_up, counter_down, counter_doppio, radio_cont_pne, radio_cont_elet})
        on_click(r, [this] { aggiorna_pagina_contatore(); });
    for (QRadioButton* r : {c_des, c_sin, c_su, c_giu})
        on_click(r, [this, r] { orientamento_contatoreClick(r); });
    for (QRadioButton* r : {uguale, diverso, maggiore, maggiore_o_uguale, minore, minore_o_uguale})
        on_click(r, [this] { aggiorna_figura_confronto(); });
    for (QRadioButton* r : {add, sub, mul, div})
        on_click(r, [this] { aggiorna_figura_operazione(); });
    on_click(static_cast<QAbstractButton*>(Button5), [this] { Button5Click(); });
    on_click(static_cast<QAbstractButton*>(annulla_cont), [this] { annulla(); });
}

void Tlogica::aggiorna_pagina_contatore() {
    // The orientation box follows the pneumatic kind radio, not the variant.
    gruppo_ori_cont->setVisible(radio_cont_pne->isChecked());
    // isHidden reads each widget's own flag, so these tests work while the dialog itself is not
    // yet shown; isVisible would report false then.
    const bool orientabile = !gruppo_ori_cont->isHidden();
    // A PLC counter is recognised by its name box, which only imposta_contatore shows.
    const bool plc = !gruppo_nome_cont->isHidden();
    const std::string o = prima_scelta(orientamenti_contatore(*this)).value_or("");
    if (counter_up->isChecked()) {
        // The value box is shown only while the up-and-down type is hidden, which is the pneumatic
        // and electric case. A PLC up counter therefore has no preset.
        group_numero->setVisible(counter_doppio->isHidden());
        didascalia(group_numero, " Maximum Value ", " Valore Massimo ");
        if (orientabile) {
            metti_pannello(*this, 235, 107, 107);
            if (!o.empty()) figura_pneumatica(*this, "conta_su", o);
        } else if (plc) {
            // PLC pictures use a larger panel, 133 by 142, starting further left.
            metti_pannello(*this, 222, 133, 142);
            mostra_figura(*this, "cont_plc_a_" + lettere(), "conta_su", "des", 3);
        } else {
            metti_pannello(*this, 235, 107, 107);
            mostra_figura(*this, "cont_up_elett", "conta_su", "des", 2);
        }
    } else if (counter_down->isChecked()) {
        // A down counter always shows its value box. Its branch does not resize the panel, so the
        // panel keeps the size it was last given.
        group_numero->show();
        didascalia(group_numero, " Initial Value ", " Valore Iniziale ");
        if (orientabile) {
            if (!o.empty()) figura_pneumatica(*this, "conta_giu", o);
        } else if (plc) {
            mostra_figura(*this, "cont_plc_i_" + lettere(), "conta_giu", "des", 3);
        } else {
            mostra_figura(*this, "cont_dow_elett", "conta_giu", "des", 2);
        }
    } else if (counter_doppio->isChecked()) {
        group_numero->show();
        didascalia(group_numero, " Initial Value ", " Valore Iniziale ");
        mostra_figura(*this, "cont_plc_ai_" + lettere(), "conta_doppio", "des", 3);
    } else {
        // With no type checked nothing changes, and focus is not moved.
        return;
    }
    prendi_fuoco->setFocus();
}

void Tlogica::orientamento_contatoreClick(QRadioButton* r) {
    // Finds the orientation string of the clicked button and redraws the pneumatic picture. The
    // up-and-down type has no orientation picture.
    for (const auto& [b, o] : orientamenti_contatore(*this)) {
        if (b != r) continue;
        if (counter_up->isChecked()) figura_pneumatica(*this, "conta_su", o);
        if (counter_down->isChecked()) figura_pneumatica(*this, "conta_giu", o);
    }
    prendi_fuoco->setFocus();
}

void Tlogica::aggiorna_figura_confronto() {
    // A comparison picture is named by its type string, in family 4.
    if (const auto t = prima_scelta(tipi_confronto(*this))) mostra_figura(*this, *t, *t, "des", 4);
}

void Tlogica::aggiorna_figura_operazione() {
    // Operation pictures use short names, e.g. "addizione" shows "add", in family 5.
    static const std::pair<const char*, const char*> nomi[] = {
        {"addizione", "add"}, {"sottrazione", "sub"}, {"moltiplicazione", "mul"}, {"divisione", "div"}};
    const auto t = prima_scelta(tipi_operazione(*this));
    for (const auto& [tipo, nome] : nomi)
        if (t == tipo) mostra_figura(*this, nome, tipo, "des", 5);
}

void Tlogica::Button5Click() {
    dati_contatore d;
    const bool confronto = !gruppo_confronti->isHidden();
    const bool operazione = !gruppo_operazioni->isHidden();
    const bool plc = !gruppo_nome_cont->isHidden();
    // The variant is read from which boxes are shown: comparison, then operation, then PLC name
    // box, and only then the pneumatic radio.
    d.variante = confronto ? "confronto" : operazione ? "operazione" : plc ? "PLC"
                 : radio_cont_pne->isChecked() ? "pneumatica" : "elettrica";
    d.tipo = prima_scelta(confronto ? tipi_confronto(*this) : operazione ? tipi_operazione(*this) : tipi_contatore(*this));
    d.orientamento = prima_scelta(orientamenti_contatore(*this));
    d.preset_visibile = !group_numero->isHidden();
    d.preset = cont->text().toStdString();
    // PLC counters hide box_nome_porta, so their name comes from the PLC name box; every other
    // variant reads box_nome_porta.
    d.nome = (!box_nome_porta->isHidden() ? campo_nome_porta : nome_contatore)->text().toStdString();
    d.snap_visibile = !snap5->isHidden();
    d.snap = snap5->isChecked();
    d.mostra_nome = visua_nome->isChecked();
    d.primo = campo_primo->text().toStdString();
    d.secondo = campo_secondo->text().toStdString();
    d.destinazione = campo_risultato->text().toStdString();
    const int slot = nuovo_contatore(d);
    // Shows the trimmed preset even after a refusal. A hidden, empty preset leaves the field
    // untouched.
    if (d.preset_visibile || !d.preset.empty()) cont->setText(QString::fromStdString(d.preset));
    // On refusal the dialog stays open with the entries as they were.
    if (slot == 0) return;
    hide();
}

void Tlogica::imposta_contatore() {
    cont->clear();
    campo_nome_porta->clear();
    didascalia(visua_nome, "Show Name", "Visualizza Nome");
    const std::string& m = modo_logica;
    // Uses the mode that apri_pagina_contatore stored. Any other mode only clears the fields and
    // captions above.
    if (m != "cont_pneumatico" && m != "cont_elettrico" && m != "cont_PLC" && m != "cont_operazione" &&
        m != "cont_confronto")
        return;
    const bool pn = m == "cont_pneumatico", el = m == "cont_elettrico", plc = m == "cont_PLC";
    const bool op = m == "cont_operazione", cf = m == "cont_confronto";
    const bool contatore = pn || el || plc;
    gruppo_tipo_cont->setVisible(contatore);
    gruppo_ori_cont->setVisible(pn);
    group_numero->setVisible(pn || el);
    // Up and down is offered only to PLC counters; comparisons and operations hide the whole type
    // box anyway.
    counter_doppio->setVisible(!(pn || el));
    gruppo_nome_cont->setVisible(plc);
    gruppo_confronti->setVisible(cf);
    gruppo_operazioni->setVisible(op);
    group_primo->setVisible(op || cf);
    group_secondo->setVisible(op || cf);
    group_risultato->setVisible(op);
    // Each counter variant checks its defaults before aggiorna_pagina_contatore, which reads those
    // radios to pick boxes and the picture.
    if (pn) {
        c_des->setChecked(true);
        counter_up->setChecked(true);
        radio_cont_pne->setChecked(true);
        metti_pannello(*this, 235, 107, 107);
        aggiorna_pagina_contatore();
    } else if (el) {
        radio_cont_elet->setChecked(true);
        counter_up->setChecked(true);
        metti_pannello(*this, 235, 107, 107);
        aggiorna_pagina_contatore();
    } else if (plc) {
        // PLC counters default to showing the name. The electric radio keeps the orientation box
        // hidden.
        visua_nome->setChecked(true);
        radio_cont_elet->setChecked(true);
        counter_up->setChecked(true);
        nome_contatore->clear();
        gruppo_nome_cont->move(16, 116);
        aggiorna_pagina_contatore();
    } else {
        // The electric radio hides the orientation box. The panel sits at 236 for these variants,
        // one pixel right of the counters.
        radio_cont_elet->setChecked(true);
        campo_primo->clear();
        campo_secondo->clear();
        metti_pannello(*this, 236, 107, 107);
        if (op) {
            campo_risultato->clear();
            add->setChecked(true);
            // The default type is checked before drawing, so the picture matches it.
            aggiorna_figura_operazione();
            didascalia(group_primo, " First Operand ", " Primo Operando ");
            didascalia(group_secondo, " Second Operand ", " Secondo Operando ");
            didascalia(group_risultato, " Destination ", " Destinazione ");
            didascalia(add, "Addition", "Addizione");
            didascalia(sub, "Subtraction", "Sottrazione");
            didascalia(mul, "Multiplication", "Moltiplicazione");
            didascalia(div, "Division", "Divisione");
            didascalia(gruppo_operazioni, " Type ", " Tipo ");
        } else {
            uguale->setChecked(true);
            aggiorna_figura_confronto();
            didascalia(gruppo_confronti, " Type ", " Tipo ");
            didascalia(uguale, "Equal", "Uguale");
            didascalia(diverso, "Not Equal", "Diverso");
            didascalia(maggiore, "Greater Than", "Maggiore");
            didascalia(maggiore_o_uguale, "Greater Than or Equal", "Maggiore o Uguale");
            didascalia(minore, "Less Than", "Minore");
            didascalia(minore_o_uguale, "Less Than or Equal", "Minore o Uguale");
            didascalia(group_primo, " First Term ", " Primo Termine ");
            didascalia(group_secondo, " Second Term ", " Secondo Termine ");
        }
    }
}

void apri_pagina_contatore(const std::string& variante) {
    // Does nothing when the logic dialog has not been made.
    if (!logica) return;
    Tlogica& f = *logica;
    f.mostra_pagina(f.group_contatore);
    // One row per variant: its window caption in both languages, the logic mode, the current
    // command, and whether the snap box, name box and Show Name box are shown.
    static const struct {
        const char* variante;
        const char* inglese;
        const char* italiano;
        const char* modo;
        const char* comando;
        bool snap5, nome_porta, visua;
    } varianti[] = {
        {"pneumatica", " New Pneumatic Counter", " Nuovo Contatore Pneumatico", "cont_pneumatico", "nuovo_contatore_PN",
         false, true, true},
        {"elettrica", " New Electric Counter", " Nuovo Contatore Elettrico", "cont_elettrico", "nuovo_contatore_EL", true,
         true, true},
        {"PLC", " New PLC Counter ", " Nuovo Contatore PLC", "cont_PLC", "nuovo_contatore_PLC", true, false, true},
        {"confronto", " New PLC Comparison ", " Nuovo Confronto PLC ", "cont_confronto", "nuovo_confronto", true, false,
         false},
        {"operazione", " New PLC Mathematical Operations", " Nuova Operazione Matematica PLC", "cont_operazione",
         "nuova_operazione", true, false, false},
    };
    for (const auto& v : varianti)
        if (variante == v.variante) didascalia(&f, v.inglese, v.italiano);
    didascalia(f.gruppo_tipo_cont, " Type ", " Tipo ");
    // PLC captions the value box as initial value; aggiorna_pagina_contatore later recaptions it
    // for the checked type.
    if (variante == "PLC")
        didascalia(f.group_numero, " Initial Value ", " Valore Iniziale ");
    else
        didascalia(f.group_numero, " Maximum Value ", " Valore Massimo ");
    didascalia(f.gruppo_ori_cont, " Orientation ", " Orientamento ");
    didascalia(f.counter_up, "Up Counter", "Conta Avanti");
    didascalia(f.counter_down, "Down Counter", "Conta Indietro");
    didascalia(f.annulla_cont, "Cancel", "Annulla");
    didascalia(f.counter_doppio, "Up and Down Counter", "Conta Avanti e Indietro");
    didascalia(f.radio_cont_pne, "Pneumatic", "Pneumatico");
    didascalia(f.radio_cont_elet, "Electric", "Elettrico");
    didascalia(f.gruppo_nome_cont, " Name ", " Nome ");
    didascalia(f.box_nome_porta, " Name ", " Nome ");
    // An unknown variant matches no row, so mode, command and box visibility stay as they were
    // before the dialog opens.
    for (const auto& v : varianti) {
        if (variante != v.variante) continue;
        modo_logica = v.modo;
        comando_corrente = v.comando;
        // The snap setting is fetched only for variants that show the snap box.
        if (v.snap5) snap_dei_comandi_elettrici();
        f.snap5->setVisible(v.snap5);
        f.box_nome_porta->setVisible(v.nome_porta);
        f.visua_nome->setVisible(v.visua);
    }
    show_modal(logica);
}
