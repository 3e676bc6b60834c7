/*
 * Drives the report window. The constructor builds every child widget at fixed positions and wires
 * each click to a handler, and FormActivate loads the report file, recounts it and lays out the
 * grid. aggiorna_griglia rebuilds the bill grid from the report rows whenever a column box, a
 * length or a confirmed archive edit changes them. The three panels (columns, archives, print)
 * open by moving up over the bill and close by moving back below the 427-pixel window height.
 * Archive edits go straight into righe_riporto, while archivio_riporto holds the values taken when
 * the manager opened, so Cancel can put them back. Printing checks the panel's fields, copies
 * every grid cell and hands them to pagine_riporto for layout.
 */
#include "reports/report_form.h"
#include "reports/report_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "document/load_services.h"
#include "model/notify.h"
#include "model/store.h"
#include "platform/forms/modal.h"
#include "reports/bill_archives.h"
#include "reports/bill_rows.h"
#include "reports/print_layout.h"
#include "reports/report_grid.h"
#include "reports/report_printer.h"
#include "sheet/status_panels.h"

#include <QPrinter>

#include <functional>
#include <utility>

namespace {

// Message numbers handed to segnala_messaggio, one for each failure the handlers below report.
constexpr int messaggio_dato_non_valido = 49;
constexpr int messaggio_nessuna_stampante = 280;
constexpr int messaggio_dimensione = 464;
constexpr int messaggio_niente_da_stampare = 563;
constexpr int messaggio_margine_sinistro = 564;
constexpr int messaggio_margine_superiore = 565;

// Captions switch to Italian only when the current language is exactly "Italiano". lingua_nota
// lets the caption routines leave the constructor's English texts alone for any other language.
bool it() { return lingua_corrente == "Italiano"; }
bool lingua_nota() { return lingua_corrente == "Italiano" || lingua_corrente == "Inglese"; }
// Picks the Italian text when it() holds, else the English one. Both are read as UTF-8, which
// carries the accented Italian captions.
QString tr2(const char* en, const char* i) { return QString::fromUtf8(it() ? i : en); }

// The edit's text after testo_ripulito, the form every validation below compares.
std::string testo(const QLineEdit* e) { return testo_ripulito(e->text().toStdString()); }
QString q(const std::string& s) { return QString::fromStdString(s); }

// Every widget gets a parent, so Qt's parent-child ownership deletes it with the window. Geometry
// is absolute; no layouts are used.
template <typename W> W* crea(QWidget* genitore, const char* nome, int x, int y, int w, int h) {
    auto* c = new W(genitore);
    c->setObjectName(nome);
    c->setGeometry(x, y, w, h);
    return c;
}
QPushButton* bottone(QWidget* g, const char* nome, const char* testo, int x, int y, int w = 90, int h = 26) {
    auto* b = crea<QPushButton>(g, nome, x, y, w, h);
    b->setText(testo);
    return b;
}
QGroupBox* gruppo(QWidget* g, const char* nome, const char* titolo, int x, int y, int w, int h) {
    auto* b = crea<QGroupBox>(g, nome, x, y, w, h);
    b->setTitle(titolo);
    return b;
}
QLabel* etichetta(QWidget* g, const char* nome, const char* testo, int x, int y, int w = 200) {
    auto* l = crea<QLabel>(g, nome, x, y, w, 20);
    l->setText(testo);
    return l;
}
template <typename B> B* scelta(QWidget* g, const char* nome, const char* testo, int x, int y, int w = 160) {
    auto* b = crea<B>(g, nome, x, y, w, 20);
    b->setText(testo);
    return b;
}

// A margin text: "" takes `vuoto`; otherwise one or two digits, at most 50.
bool margine(QLineEdit* e, const char* vuoto, int& valore) {
    std::string t = testo(e);
    // Three or more characters fail before any parsing, so "100" or "007" is rejected while "50"
    // passes. This also keeps stoi far from overflow.
    if (t.size() >= 3) return false;
    // An empty box takes the default and shows it, so the entry displays the value that is
    // actually used; for example, an empty left margin becomes "1".
    if (t.empty()) {
        t = vuoto;
        e->setText(vuoto);
    }
    for (char c : t)
        if (c < '0' || c > '9') return false;
    // With the callers' one-digit defaults, only one or two digits reach stoi, so it cannot throw.
    // valore is written even when it is above 50, and false comes back, as for "75".
    valore = std::stoi(t);
    return valore <= 50;
}

} // namespace

TReport::TReport(QWidget* parent) : Form("Report", parent) {
    // FormActivate cuts this height to 427. The panels rest at y 488 or 500, below that cut, until
    // mostra_pannello moves them up.
    setFixedSize(953, 526);
    setWindowTitle("Reports");
    // Both headers are hidden because aggiorna_griglia writes the column headings into row 0
    // itself. The cells are read-only.
    elenco_componenti = crea<QTableWidget>(this, "elenco_componenti", 8, 8, 937, 300);
    elenco_componenti->verticalHeader()->hide();
    elenco_componenti->horizontalHeader()->hide();
    elenco_componenti->setEditTriggers(QAbstractItemView::NoEditTriggers);

    GroupBox9 = gruppo(this, "GroupBox9", "", 8, 314, 300, 64);
    metti_aria = scelta<QCheckBox>(GroupBox9, "metti_aria", "Include Air Pipe", 10, 14, 260);
    metti_filo = scelta<QCheckBox>(GroupBox9, "metti_filo", "Include Electric Cable", 10, 38, 260);
    // The length boxes stay hidden until metti_click shows the one whose checkbox is ticked.
    box_aria = gruppo(this, "box_aria", " Digit air pipe length (m) ", 316, 314, 200, 54);
    testo_aria = crea<QLineEdit>(box_aria, "testo_aria", 8, 22, 120, 24);
    ok_aria = bottone(box_aria, "ok_aria", "OK", 134, 22, 56, 24);
    box_filo = gruppo(this, "box_filo", " Digit electric cable length (m) ", 524, 314, 200, 54);
    testo_filo = crea<QLineEdit>(box_filo, "testo_filo", 8, 22, 120, 24);
    ok_filo = bottone(box_filo, "ok_filo", "OK", 134, 22, 56, 24);
    box_aria->hide();
    box_filo->hide();
    box_finale = gruppo(this, "box_finale", " Total Expenditure ", 732, 314, 213, 54);
    Edit_totalissimo = crea<QLineEdit>(box_finale, "Edit_totalissimo", 8, 22, 197, 24);
    // The total is output only: read-only and never focused.
    Edit_totalissimo->setReadOnly(true);
    Edit_totalissimo->setFocusPolicy(Qt::NoFocus);

    person = bottone(this, "person", "Customize", 8, 388, 110, 30);
    gestion = bottone(this, "gestion", "Manage Records", 126, 388, 130, 30);
    Stampa = bottone(this, "Stampa", "Print", 740, 388, 100, 30);
    Chiudi = bottone(this, "Chiudi", "Close", 845, 388, 100, 30);

    // Box_pers starts at y 488, under the window's bottom edge; person moves it up to 312, over
    // the air and wire boxes.
    Box_pers = gruppo(this, "Box_pers", "", 8, 488, 937, 70);
    int x = 10;
    // Seven column checkboxes sit side by side, 118 pixels apart, and all start ticked.
    for (auto [campo, nome, t] : {std::tuple {&_comp, "_comp", "Component"}, {&_quant, "_quant", "Amount"},
                                  {&_unit, "_unit", "Unit Price"}, {&_tot, "_tot", "Total Price"},
                                  {&_forn, "_forn", "Supplier"}, {&_data, "_data", "Date"}, {&_note, "_note", "Note"}}) {
        *campo = scelta<QCheckBox>(Box_pers, nome, t, x, 26, 120);
        (*campo)->setChecked(true);
        x += 118;
    }
    // The component column cannot be switched off and the date column starts off. Both boxes are
    // hidden, so only the other five are offered.
    _comp->setEnabled(false);
    _comp->hide();
    _data->setChecked(false);
    _data->hide();
    Button19 = bottone(Box_pers, "Button19", "OK", 840, 22, 80, 28);

    Box_archivi = gruppo(this, "Box_archivi", " Manage Records ", 8, 488, 937, 412);
    lista_comp = crea<QListWidget>(Box_archivi, "lista_comp", 8, 22, 400, 290);
    vis_comp_cir = scelta<QRadioButton>(Box_archivi, "vis_comp_cir", "Show only the components of the circuit", 8, 318, 400);
    vis_comp_tutti = scelta<QRadioButton>(Box_archivi, "vis_comp_tutti", "Show all components", 8, 340, 400);
    BitBtn1 = bottone(Box_archivi, "BitBtn1", "<", 8, 368, 50, 28);
    BitBtn2 = bottone(Box_archivi, "BitBtn2", ">", 64, 368, 50, 28);
    // sezione builds one of the three archive boxes at x 420. Each box has a read-only field with
    // the slot's current value, an entry for the new value, OK and Cancel. The references it takes
    // fill the matching members.
    auto sezione = [&](QGroupBox*& box, const char* nome, const char* titolo, int y, QLabel*& vecchia,
                       const char* n_vecchia, const char* t_vecchia, QLineEdit*& vecchio, const char* n_vecchio,
                       QLabel*& nuova, const char* n_nuova, const char* t_nuova, QLineEdit*& nuovo,
                       const char* n_nuovo, QPushButton*& ok, const char* n_ok, QPushButton*& annulla,
                       const char* n_annulla) {
        box = gruppo(Box_archivi, nome, titolo, 420, y, 505, 96);
        vecchia = etichetta(box, n_vecchia, t_vecchia, 8, 24, 180);
        vecchio = crea<QLineEdit>(box, n_vecchio, 190, 22, 300, 24);
        vecchio->setReadOnly(true);
        vecchio->setFocusPolicy(Qt::NoFocus);
        nuova = etichetta(box, n_nuova, t_nuova, 8, 58, 180);
        nuovo = crea<QLineEdit>(box, n_nuovo, 190, 56, 150, 24);
        ok = bottone(box, n_ok, "OK", 346, 56, 70, 24);
        annulla = bottone(box, n_annulla, "Cancel", 420, 56, 70, 24);
    };
    sezione(Box_costi, "Box_costi", " Unit Prices ", 18, old_unit_lab, "old_unit_lab", "Unit Price", old_costo,
            "old_costo", new_unit_lab, "new_unit_lab", "Enter New Unit Price", new_costo, "new_costo", Button12,
            "Button12", Button11, "Button11");
    sezione(Box_fornitori, "Box_fornitori", " Suppliers ", 118, old_forn_lab, "old_forn_lab", "Supplier",
            old_fornitore, "old_fornitore", new_forn_lab, "new_forn_lab", "Enter New Supplier", new_fornitore,
            "new_fornitore", Button10, "Button10", Button4, "Button4");
    sezione(Box_note, "Box_note", " Notes ", 218, old_note_lab, "old_note_lab", "Note", old_nota, "old_nota",
            new_note_lab, "new_note_lab", "Enter New Note", new_nota, "new_nota", Button21, "Button21", Button20,
            "Button20");
    // canc and confirm act on every archive slot at once, unlike the per-box Cancel buttons.
    canc = bottone(Box_archivi, "canc", "Cancel", 640, 368, 130, 30);
    confirm = bottone(Box_archivi, "confirm", "Confirm Changes", 776, 368, 150, 30);

    box_stampa = gruppo(this, "box_stampa", " Customize Printing ", 8, 500, 937, 250);
    box_sinistro = gruppo(box_stampa, "box_sinistro", " Left Margin ", 8, 20, 300, 90);
    Label_old_sin = etichetta(box_sinistro, "Label_old_sin", "Default margin = 1% page width", 8, 22, 280);
    Label_new_sin = etichetta(box_sinistro, "Label_new_sin", "Enter new margin ( 0 - 50 )%", 8, 54, 190);
    mar_sin = crea<QLineEdit>(box_sinistro, "mar_sin", 200, 52, 40, 24);
    // The margin entries start at 1 and 10 per cent. When an entry is empty at print time, margine
    // turns it into 1 and 0 instead.
    mar_sin->setText("1");
    Button2 = bottone(box_sinistro, "Button2", "Cancel", 244, 52, 50, 24);
    box_sopra = gruppo(box_stampa, "box_sopra", " Top Margin ", 316, 20, 300, 90);
    Label_old_sop = etichetta(box_sopra, "Label_old_sop", "Default margin = 10% page height", 8, 22, 280);
    Label_new_sop = etichetta(box_sopra, "Label_new_sop", "Enter new margin ( 0 - 50 )%", 8, 54, 190);
    mar_sop = crea<QLineEdit>(box_sopra, "mar_sop", 200, 52, 40, 24);
    mar_sop->setText("10");
    Button13 = bottone(box_sopra, "Button13", "Cancel", 244, 52, 50, 24);
    box_font = gruppo(box_stampa, "box_font", " Font ", 624, 20, 300, 90);
    Label_old_dim = etichetta(box_font, "Label_old_dim", "Default dimension = 8", 8, 22, 280);
    Label_new_dim = etichetta(box_font, "Label_new_dim", "Select new dimension", 8, 54, 170);
    combo_dim = crea<QComboBox>(box_font, "combo_dim", 180, 52, 60, 24);
    // The combo is editable, so any text can come back from it; Button18Click accepts only "8" and
    // "10".
    combo_dim->setEditable(true);
    combo_dim->addItems({"8", "10"});
    Button23 = bottone(box_font, "Button23", "Cancel", 244, 52, 50, 24);
    box_testo = gruppo(box_stampa, "box_testo", " Text ", 8, 116, 916, 90);
    file_name = scelta<QRadioButton>(box_testo, "file_name", "File Name", 8, 24, 150);
    custom = scelta<QRadioButton>(box_testo, "custom", "Custom", 166, 24, 150);
    niente = scelta<QRadioButton>(box_testo, "niente", "No Text", 324, 24, 150);
    // File Name is the starting heading source. label_text and new_text show only while Custom is
    // checked.
    file_name->setChecked(true);
    label_text = etichetta(box_testo, "label_text", "Enter Text", 8, 56, 100);
    new_text = crea<QLineEdit>(box_testo, "new_text", 110, 54, 700, 24);
    Button15 = bottone(box_testo, "Button15", "Cancel", 816, 54, 90, 24);
    Button17 = bottone(box_stampa, "Button17", "Cancel", 730, 214, 90, 28);
    Button18 = bottone(box_stampa, "Button18", "Print", 826, 214, 90, 28);

    // An off-screen button at -200,-200 that takes the focus when a panel opens or closes and
    // after most actions, so the focus leaves the entry just used.
    prendi_fuoco = bottone(this, "prendi_fuoco", "", -200, -200, 40, 20);
    // The panels cover the bill while they show.
    for (QWidget* pannello : {static_cast<QWidget*>(Box_pers), static_cast<QWidget*>(Box_archivi),
                              static_cast<QWidget*>(box_stampa)})
        pannello->setAutoFillBackground(true);

    // Wiring.
    on_click(static_cast<QAbstractButton*>(Chiudi), [this] { close(); });
    // Panels open by moving up (person to y 312, gestion and Stampa to y 8) and close by moving
    // back down.
    on_click(static_cast<QAbstractButton*>(person), [this] { mostra_pannello(Box_pers, 312); });
    on_click(static_cast<QAbstractButton*>(Button19), [this] { nascondi_pannello(Box_pers); });
    // Any column box click rebuilds the grid from the current rows at once, without a recount.
    for (QCheckBox* c : {_comp, _quant, _unit, _tot, _forn, _data, _note}) on_click(c, [this] { aggiorna_griglia(); });
    on_click(static_cast<QAbstractButton*>(gestion), [this] { gestionClick(); });
    on_click(vis_comp_cir, [this] { vis_comp_cirClick(); });
    on_click(vis_comp_tutti, [this] { vis_comp_tuttiClick(); });
    on_click(lista_comp, [this] { mostra_voce_archivio(); });
    on_click(static_cast<QAbstractButton*>(BitBtn1), [this] { scorri(-1); });
    on_click(static_cast<QAbstractButton*>(BitBtn2), [this] { scorri(1); });
    on_click(static_cast<QAbstractButton*>(Button12), [this] { Button12Click(); });
    on_click(static_cast<QAbstractButton*>(Button10), [this] { Button10Click(); });
    on_click(static_cast<QAbstractButton*>(Button21), [this] { Button21Click(); });
    on_click(static_cast<QAbstractButton*>(Button11), [this] { annulla_campo(0); });
    on_click(static_cast<QAbstractButton*>(Button4), [this] { annulla_campo(1); });
    on_click(static_cast<QAbstractButton*>(Button20), [this] { annulla_campo(2); });
    on_click(static_cast<QAbstractButton*>(canc), [this] { cancClick(); });
    on_click(static_cast<QAbstractButton*>(confirm), [this] { confirmClick(); });
    on_click(metti_aria, [this] { metti_click(true); });
    on_click(metti_filo, [this] { metti_click(false); });
    on_click(static_cast<QAbstractButton*>(ok_aria), [this] { ok_lunghezza(true); });
    on_click(static_cast<QAbstractButton*>(ok_filo), [this] { ok_lunghezza(false); });
    on_click(static_cast<QAbstractButton*>(Stampa), [this] { StampaClick(); });
    // A box's Cancel puts its value back, then hands the focus on.
    auto rimetti = [this](QPushButton* bottone, std::function<void()> valore) {
        on_click(static_cast<QAbstractButton*>(bottone), [this, valore = std::move(valore)] {
            valore();
            prendi_fuoco->setFocus();
        });
    };
    // A margin Cancel writes "0", so the next print uses a zero margin. The font Cancel goes back
    // to 8, and the text Cancel empties the custom heading.
    rimetti(Button2, [this] { mar_sin->setText("0"); });
    rimetti(Button13, [this] { mar_sop->setText("0"); });
    rimetti(Button23, [this] { combo_dim->setCurrentText("8"); });
    rimetti(Button15, [this] { new_text->clear(); });
    // Button17 closes the print panel to y 500 without printing.
    on_click(static_cast<QAbstractButton*>(Button17), [this] { nascondi_pannello(box_stampa, 500); });
    on_click(static_cast<QAbstractButton*>(Button18), [this] { Button18Click(); });
    for (QRadioButton* r : {file_name, custom, niente})
        on_click(r, [this] {
            // Runs for each of the three radios, so switching away from Custom hides the text
            // entry again.
            label_text->setVisible(custom->isChecked());
            new_text->setVisible(custom->isChecked());
        });
    group_radio_buttons(this);
}

// raise keeps the panel above every sibling, including a panel opened earlier.
void TReport::mostra_pannello(QWidget* pannello, int sopra) {
    pannello->move(8, sopra);
    pannello->raise();
    prendi_fuoco->setFocus();
}

// The panel is only moved and stays shown, so it is out of sight only because the window's fixed
// height stops above the new position.
void TReport::nascondi_pannello(QWidget* pannello, int sotto) {
    pannello->move(8, sotto);
    prendi_fuoco->setFocus();
}

void TReport::FormActivate() {
    // The height comes first, so the panels moved to y 488 below are out of sight. The report file
    // is loaded before ricalcola recounts it and rebuilds the grid.
    setFixedHeight(427);
    carica_file_riporto();
    ricalcola();
    // When neither radio is checked, as on the first activation, the circuit filter is picked;
    // otherwise the user's choice is kept.
    if (!vis_comp_cir->isChecked() && !vis_comp_tutti->isChecked()) vis_comp_cir->setChecked(true);
    // All three panels go back below the window; box_stampa goes to the default 488 rather than
    // the 500 its own Cancel uses.
    nascondi_pannello(Box_archivi);
    nascondi_pannello(Box_pers);
    nascondi_pannello(box_stampa);
    imposta_didascalie();
    centre_on_screen();
    prendi_fuoco->setFocus();
}

// Closing hands the focus back to the sheet.
void TReport::FormClose() { document_services().focus_sheet(); }

void TReport::ricalcola() {
    // The air and wire flags decide whether those two rows count in the recount.
    ricalcola_riporto(metti_aria->isChecked(), metti_filo->isChecked());
    aggiorna_griglia();
}

void TReport::aggiorna_griglia() {
    // The column flags mirror the checkboxes; the component column has no flag here.
    ColonneRiporto c;
    c.quantita = _quant->isChecked();
    c.costo_unitario = _unit->isChecked();
    c.costo_totale = _tot->isChecked();
    c.fornitore = _forn->isChecked();
    c.data = _data->isChecked();
    c.note = _note->isChecked();
    const GrigliaRiporto g = griglia_riporto(c);
    QTableWidget* t = elenco_componenti;
    // righe[0] is read without a check, so the grid result must always carry its heading row.
    const int colonne = static_cast<int>(g.righe[0].size());
    t->clear();
    t->setColumnCount(colonne);
    // The table has one row more than the grid returns. The extra row stays empty, and printing
    // copies it too, so the total comes below a blank line.
    t->setRowCount(static_cast<int>(g.righe.size()) + 1);
    t->setColumnWidth(0, 350);
    for (int k = 1; k < colonne; ++k)
        t->setColumnWidth(k, k == colonne - 1 && c.note ? std::max(80, t->width() - 380 - 80 * (k - 1)) : 80);
    for (int r = 0; r < t->rowCount(); ++r) t->setRowHeight(r, 18);
    for (size_t r = 0; r < g.righe.size(); ++r) {
        for (size_t k = 0; k < g.righe[r].size(); ++k)
            t->setItem(static_cast<int>(r), static_cast<int>(k), new QTableWidgetItem(q(g.righe[r][k])));
    }
    fissa_riga_titoli(t, 18);
    indici_righe_griglia = g.slot;
    // The total field is refilled from the same grid result as the rows shown.
    Edit_totalissimo->setText(q(testo_numero(g.totale)));
}

void TReport::imposta_didascalie() {
    // Any other language keeps the English captions set in the constructor.
    if (!lingua_nota()) return;
    struct Voce {
        QWidget* w;
        const char* en;
        const char* it;
    };
    const Voce voci[] = {
        {metti_aria, "Include Air Pipe", "Includi tubo aria"},
        {metti_filo, "Include Electric Cable", "Includi filo elettrico"},
        {box_aria, " Digit air pipe length (m) ", " Digita lunghezza tubo aria (m) "},
        {box_filo, " Digit electric cable length (m) ", " Digita lunghezza filo elettrico (m) "},
        {box_finale, " Total Expenditure ", " Totale Generale "},
        {person, "Customize", "Personalizza"},
        {gestion, "Manage Records", "Gestisci Archivi"},
        {Stampa, "Print", "Stampa"},
        {Chiudi, "Close", "Chiudi"},
        {Box_archivi, " Manage Records ", " Gestisci Archivi "},
        {Box_costi, " Unit Prices ", " Archivio Costi "},
        {Box_fornitori, " Suppliers ", " Archivio Fornitori "},
        {Box_note, " Notes ", " Archivio Note "},
        {old_unit_lab, "Unit Price", "Costo Unitario"},
        {old_forn_lab, "Supplier", "Fornitore"},
        {old_note_lab, "Note", "Note"},
        {new_unit_lab, "Enter New Unit Price", "Digita il nuovo costo unitario"},
        {new_forn_lab, "Enter New Supplier", "Digita il nuovo fornitore"},
        {new_note_lab, "Enter New Note", "Digita le nuove note"},
        {canc, "Cancel", "Annulla"},
        {confirm, "Confirm Changes", "Conferma Variazioni"},
        {vis_comp_cir, "Show only the components of the circuit", "Visualizza solo i componenti del circuito corrente"},
        {vis_comp_tutti, "Show all components", "Visualizza tutti i componenti"},
        {Label_old_sin, "Default margin = 1% page width", "Default = 1% larghezza pagina"},
        {Label_new_sin, "Enter new margin ( 0 - 50 )%", "Digita il nuovo margine ( 0 - 50 )%"},
        {Label_old_sop, "Default margin = 10% page height", "Default = 10% altezza pagina"},
        {Label_new_sop, "Enter new margin ( 0 - 50 )%", "Digita il nuovo margine ( 0 - 50 )%"},
        {Label_old_dim, "Default dimension = 8", "Default = 8"},
        {Label_new_dim, "Select new dimension", "Seleziona la nuova dimensione"},
        {_comp, "Component", "Componente"},
        {_quant, "Amount", "Quantità"},
        {_unit, "Unit Price", "Costo Unitario"},
        {_tot, "Total Price", "Costo Totale"},
        {_forn, "Supplier", "Fornitore"},
        {_data, "Date", "Data"},
        {_note, "Note", "Note"},
    };
    for (const Voce& v : voci) {
        const QString t = tr2(v.en, v.it);
        // Group boxes take a title; labels and every button kind (check, radio, push) take text.
        // Any other widget kind is skipped.
        if (auto* g = qobject_cast<QGroupBox*>(v.w)) g->setTitle(t);
        else if (auto* l = qobject_cast<QLabel*>(v.w)) l->setText(t);
        else if (auto* b = qobject_cast<QAbstractButton*>(v.w)) b->setText(t);
    }
    setWindowTitle(tr2("Reports", "Report"));
}

// Archive manager.

void TReport::gestionClick() {
    // Snapshots cost, supplier and note into archivio_riporto for every slot from
    // prima_riga_archivio up. Edits then go into righe_riporto, and annulla_campo and cancClick
    // copy the snapshot back.
    for (int s = prima_riga_archivio; s < max_righe_riporto; ++s) {
        riporto& a = archivio_riporto[static_cast<size_t>(s)];
        const riporto& r = righe_riporto[static_cast<size_t>(s)];
        a.set_costo_unitario(r.get_costo_unitario());
        a.set_fornitore(r.get_fornitore());
        a.set_note(r.get_note());
    }
    mostra_pannello(Box_archivi, 8);
    // The radios are reset to the circuit filter each time the manager opens.
    uncheck_all({vis_comp_cir, vis_comp_tutti});
    vis_comp_cir->setChecked(true);
    prendi_fuoco->setFocus();
}

void TReport::riempi_lista(bool solo_circuito) {
    solo_componenti_circuito = solo_circuito;
    lista_comp->clear();
    slot_lista.clear();
    for (int s = 0; s < max_righe_riporto; ++s) {
        const riporto& r = righe_riporto[static_cast<size_t>(s)];
        // The circuit filter keeps slots whose get_presente is true. The full list keeps every
        // slot with a non-empty component name.
        if (solo_circuito ? !r.get_presente() : r.get_componente().empty()) continue;
        lista_comp->addItem(q(r.get_componente()));
        // slot_lista[i] is the slot behind list row i; mostra_voce_archivio reads it back.
        slot_lista.push_back(s);
    }
    // The first entry is selected when there is one. An empty list still refreshes the boxes, to
    // slot 0.
    if (lista_comp->count() > 0) lista_comp->setCurrentRow(0);
    mostra_voce_archivio();
    lista_comp->setFocus();
}

void TReport::vis_comp_cirClick() { riempi_lista(true); }
void TReport::vis_comp_tuttiClick() { riempi_lista(false); }

void TReport::mostra_voce_archivio() {
    // Each list row keeps its own slot, so a catalogue that skips rows maps nothing wrongly. With an
    // empty list the boxes show the empty slot 0, which no archive line covers.
    const int riga = lista_comp->currentRow();
    riga_archivio_corrente = riga >= 0 && riga < static_cast<int>(slot_lista.size()) ? slot_lista[static_cast<size_t>(riga)] : 0;
    new_costo->clear();
    new_fornitore->clear();
    new_nota->clear();
    // The old values come from the live rows, so they show edits already accepted since the
    // manager opened, not the snapshot.
    const riporto& r = righe_riporto[static_cast<size_t>(riga_archivio_corrente)];
    old_costo->setText(q(testo_numero(r.get_costo_unitario())));
    old_fornitore->setText(q(r.get_fornitore()));
    old_nota->setText(q(r.get_note()));
}

void TReport::scorri(int passo) {
    const int riga = lista_comp->currentRow() + passo;
    // At either end the selection stays put, but the boxes are still refreshed, which clears any
    // half-typed new value.
    if (riga >= 0 && riga < lista_comp->count()) lista_comp->setCurrentRow(riga);
    mostra_voce_archivio();
    lista_comp->setFocus();
}

void TReport::Button12Click() {
    double v = 0;
    std::string riscritto;
    // leggi_numero also returns the text rewritten in its own form, which replaces what was typed.
    if (!leggi_numero(new_costo->text().toStdString(), v, &riscritto)) {
        segnala_messaggio(messaggio_dato_non_valido);
        return;
    }
    new_costo->setText(q(riscritto));
    // The cost goes into the live row at once. canc or this box's Cancel copies back the value
    // taken when the manager opened.
    righe_riporto[static_cast<size_t>(riga_archivio_corrente)].set_costo_unitario(v);
    old_costo->setText(q(testo_numero(v)));
}

void TReport::Button10Click() {
    const std::string t = testo(new_fornitore);
    // An empty supplier is refused, so this box cannot clear a supplier.
    if (t.empty()) {
        segnala_messaggio(messaggio_dato_non_valido);
        return;
    }
    righe_riporto[static_cast<size_t>(riga_archivio_corrente)].set_fornitore(t);
    old_fornitore->setText(q(t));
}

void TReport::Button21Click() {
    const std::string t = testo(new_nota);
    // Notes follow the same rule: empty text is refused.
    if (t.empty()) {
        segnala_messaggio(messaggio_dato_non_valido);
        return;
    }
    righe_riporto[static_cast<size_t>(riga_archivio_corrente)].set_note(t);
    old_nota->setText(q(t));
}

void TReport::annulla_campo(int campo) {
    riporto& r = righe_riporto[static_cast<size_t>(riga_archivio_corrente)];
    const riporto& a = archivio_riporto[static_cast<size_t>(riga_archivio_corrente)];
    // Any campo other than 0 or 1 restores the note.
    if (campo == 0) {
        new_costo->clear();
        r.set_costo_unitario(a.get_costo_unitario());
        old_costo->setText(q(testo_numero(r.get_costo_unitario())));
    } else if (campo == 1) {
        new_fornitore->clear();
        r.set_fornitore(a.get_fornitore());
        old_fornitore->setText(q(r.get_fornitore()));
    } else {
        new_nota->clear();
        r.set_note(a.get_note());
        old_nota->setText(q(r.get_note()));
    }
}

void TReport::cancClick() {
    // Restores all three fields of every snapshotted slot, then closes the panel.
    for (int s = prima_riga_archivio; s < max_righe_riporto; ++s) {
        riporto& r = righe_riporto[static_cast<size_t>(s)];
        const riporto& a = archivio_riporto[static_cast<size_t>(s)];
        r.set_costo_unitario(a.get_costo_unitario());
        r.set_fornitore(a.get_fornitore());
        r.set_note(a.get_note());
    }
    nascondi_pannello(Box_archivi);
}

void TReport::confirmClick() {
    // A file that could not be written keeps its old content and message 875 says so; the panel
    // stays open with the values typed, so the user can try again.
    if (!salva_archivi_riporto()) return;
    // This runs only after a good save. The grid is rebuilt so the new costs and suppliers show,
    // without a recount.
    aggiorna_griglia();
    nascondi_pannello(Box_archivi);
}

// Air tube and wire.

void TReport::metti_click(bool aria) {
    (aria ? box_aria : box_filo)->setVisible((aria ? metti_aria : metti_filo)->isChecked());
    // The recount follows the checkbox, so the air tube or wire row joins or leaves the bill.
    ricalcola();
    prendi_fuoco->setFocus();
}

void TReport::ok_lunghezza(bool aria) {
    QLineEdit* e = aria ? testo_aria : testo_filo;
    double v = 0;
    std::string riscritto;
    // A bad length touches only its own row: the other length stays as it was typed.
    if (!leggi_numero(e->text().toStdString(), v, &riscritto) || v > 1e9) {
        segnala_messaggio(messaggio_dato_non_valido);
        prendi_fuoco->setFocus();
        return;
    }
    e->setText(q(riscritto));
    // The length becomes the quantity of the air tube or wire row, truncated toward zero; for
    // example, 12.7 is stored as 12.
    righe_riporto[static_cast<size_t>(aria ? riga_tubo_aria : riga_filo)].set_quantita(static_cast<int>(v));
    conserva_lunghezze = 1;
    ricalcola();
    prendi_fuoco->setFocus();
}

// Printing.

bool TReport::griglia_vuota() const {
    // Looks at row 1, the first row under the heading, in up to five columns. A bill with no
    // filled row has only blank cells there.
    for (int c = 0; c < std::min(5, elenco_componenti->columnCount()); ++c) {
        const QTableWidgetItem* i = elenco_componenti->item(1, c);
        if (i && !i->text().isEmpty()) return false;
    }
    return true;
}

// The print panel's captions are set each time it opens, since imposta_didascalie does not cover
// them.
void TReport::didascalie_stampa() {
    if (!lingua_nota()) return;
    box_stampa->setTitle(tr2(" Customize Printing ", " Personalizza Stampa "));
    box_sinistro->setTitle(tr2(" Left Margin ", " Margine Sinistro "));
    box_sopra->setTitle(tr2(" Top Margin ", " Margine Superiore "));
    box_font->setTitle(tr2(" Font ", " Carattere "));
    box_testo->setTitle(tr2(" Text ", " Testo "));
    custom->setText(tr2("Custom", "Testo"));
    file_name->setText(tr2("File Name", "Nome File"));
    niente->setText(tr2("No Text", "Nessun Testo"));
    label_text->setText(tr2("Enter Text", "Digita Testo"));
    for (QPushButton* b : {Button2, Button13, Button23, Button15, Button17}) b->setText(tr2("Cancel", "Annulla"));
    Button18->setText(tr2("Print", "Stampa"));
}

void TReport::StampaClick() {
    // An empty bill never opens the print panel.
    if (griglia_vuota()) {
        segnala_messaggio(messaggio_niente_da_stampare);
        return;
    }
    didascalie_stampa();
    mostra_pannello(box_stampa, 8);
    // The entry's visibility is re-synced with the radios each time the panel opens.
    label_text->setVisible(custom->isChecked());
    new_text->setVisible(custom->isChecked());
}

void TReport::Button18Click() {
    prendi_fuoco->setFocus();
    StampaRiporto s;
    const std::string dim = testo_ripulito(combo_dim->currentText().toStdString());
    if (dim != "8" && dim != "10") { // the sizes that have column positions
        segnala_messaggio(messaggio_dimensione);
        return;
    }
    // dim is "8" or "10" here, so stoi cannot fail.
    s.dimensione = std::stoi(dim);
    // An empty left margin prints at 1 per cent and an empty top margin at 0. A bad value leaves
    // the panel open with its message.
    if (!margine(mar_sin, "1", s.margine_sinistro)) {
        segnala_messaggio(messaggio_margine_sinistro);
        return;
    }
    if (!margine(mar_sop, "0", s.margine_superiore)) {
        segnala_messaggio(messaggio_margine_superiore);
        return;
    }
    // The panel closes only once all three fields are valid; the checks below report with the
    // panel already closed.
    nascondi_pannello(box_stampa, 500);

    // With No Text neither branch runs, so the heading stays "" and none is printed.
    if (file_name->isChecked()) {
        s.intestazione = testo_ripulito(testo_pannello_stato(0)); // the document's name as the status bar shows it
    } else if (custom->isChecked()) {
        s.intestazione = testo(new_text);
    }
    // A missing printer or an emptied grid stops here. A cancelled printer choice returns without
    // a message.
    if (!stampante_presente()) {
        segnala_messaggio(messaggio_nessuna_stampante);
        return;
    }
    if (griglia_vuota()) {
        segnala_messaggio(messaggio_niente_da_stampare);
        return;
    }
    if (!scegli_stampante_report(this)) return;

    // Every row of the grid is printed, the empty one at its end too: the total comes below it.
    std::vector<std::vector<std::string>> righe;
    for (int r = 0; r < elenco_componenti->rowCount(); ++r) {
        std::vector<std::string> riga;
        for (int c = 0; c < elenco_componenti->columnCount(); ++c) {
            const QTableWidgetItem* i = elenco_componenti->item(r, c);
            // A cell without an item, as in the blank last row, is copied as empty text.
            riga.push_back(i ? i->text().toStdString() : std::string());
        }
        righe.push_back(riga);
    }
    QPrinter& p = stampante_report();
    // The layout works in the printer's device pixels, taken from the paintable page area at the
    // printer's resolution.
    const QRect pagina = p.pageLayout().paintRectPixels(p.resolution());
    // pagine_riporto places every text, and stampa_pagine draws them with the chosen font size.
    stampa_pagine(p, pagine_riporto(pagina.width(), pagina.height(), s, righe, Edit_totalissimo->text().toStdString()),
                  s.dimensione);
}
