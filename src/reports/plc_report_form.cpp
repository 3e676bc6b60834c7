/*
 * Builds one dialog with three group boxes at the same spot: the PLC report grid, the PLC search,
 * and a heading panel for printing. imposta_figura picks the report or search group by tag and
 * resizes the window. For a report it fills the grid from the hardware or ladder row builders.
 * Printing starts at Button22, which shows the heading panel. Button2 then reads the rows back out
 * of the grid, lays them out as pages, sends them to the report printer and closes.
 * apri_report_plc and mostra_controllo_plc reset the shared figure instance, set it up and show it
 * modally.
 */
#include "reports/plc_report_form.h"
#include "reports/report_text.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "document/containers.h"
#include "model/notify.h"
#include "model/store.h"
#include "platform/forms/modal.h"
#include "reports/plc_report_rows.h"
#include "reports/plc_search.h"
#include "reports/print_layout.h"
#include "reports/report_forms.h"
#include "reports/report_grid.h"
#include "reports/report_printer.h"

namespace {

// Message number given to segnala_messaggio when stampante_presente finds no printer.
constexpr int messaggio_nessuna_stampante = 280;

bool it() { return lingua_corrente == "Italiano"; }
// Captions are rewritten only when this holds, so any other language keeps the texts the widgets
// already had.
bool lingua_nota() { return lingua_corrente == "Italiano" || lingua_corrente == "Inglese"; }
// Returns the Italian text only for Italian and the English text otherwise.
QString tr2(const char* en, const char* i) { return QString::fromUtf8(it() ? i : en); }
QString q(const std::string& s) { return QString::fromStdString(s); }

// Creates a child of genitore, which takes ownership through the Qt parent, with a fixed object
// name and geometry. A null testo leaves the text unset.
template <typename W> W* crea(QWidget* genitore, const char* nome, int x, int y, int w, int h, const char* testo = nullptr) {
    auto* c = new W(genitore);
    c->setObjectName(nome);
    c->setGeometry(x, y, w, h);
    // Chosen at compile time: a group box takes testo as its title, any widget with setText takes
    // it as text, and any other type ignores it.
    if constexpr (std::is_base_of_v<QGroupBox, W>) {
        if (testo) c->setTitle(testo);
    } else if constexpr (requires { c->setText(QString()); }) {
        if (testo) c->setText(testo);
    }
    return c;
}

// The element-dialog mode tag the report and search set; nothing reads these values back.
std::string tipo_modifica_report;

} // namespace

Tfigure::Tfigure(QWidget* parent) : Form("figure", parent) {
    // The report layout's size; imposta_figura switches to 443 wide for the search and back to
    // this for a report.
    setFixedSize(678, 369);
    QFont f = font();
    f.setFamily("Tahoma");
    setFont(f);

    // All three groups sit at (8,8) and overlap; imposta_figura keeps only one of the report and
    // search groups visible.
    gruppo_report_plc = crea<QGroupBox>(this, "gruppo_report_plc", 8, 8, 662, 353);
    rep = crea<QTableWidget>(gruppo_report_plc, "rep", 14, 20, 634, 241);
    rep->verticalHeader()->hide();
    rep->horizontalHeader()->hide();
    rep->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rep->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Radio_hard = crea<QRadioButton>(gruppo_report_plc, "Radio_hard", 14, 272, 250, 20, "Hardware Components");
    Radio_ladd = crea<QRadioButton>(gruppo_report_plc, "Radio_ladd", 14, 296, 250, 20, "Ladder Components");
    Button22 = crea<QPushButton>(gruppo_report_plc, "Button22", 450, 310, 90, 28, "Stampa");
    Button21 = crea<QPushButton>(gruppo_report_plc, "Button21", 558, 310, 90, 28, "OK");

    // 425 wide, so the 443-wide window of the search layout holds it with the same 8-pixel
    // margins.
    gruppo_test_plc = crea<QGroupBox>(this, "gruppo_test_plc", 8, 8, 425, 353);
    Radio_Nome = crea<QRadioButton>(gruppo_test_plc, "Radio_Nome", 14, 22, 190, 20, "Digit the Name");
    Radio_Indirizzo = crea<QRadioButton>(gruppo_test_plc, "Radio_Indirizzo", 210, 22, 200, 20, "Digit the Address");
    Edit7 = crea<QLineEdit>(gruppo_test_plc, "Edit7", 14, 50, 300, 24);
    Button23 = crea<QPushButton>(gruppo_test_plc, "Button23", 320, 48, 90, 28, "Start");
    // Each riga call adds a caption and a sunken result panel below it, then steps y by 50, so the
    // four rows start at 92, 142, 192 and 242.
    int y = 92;
    auto riga = [&](QLabel*& lab, const char* n_lab, const char* t_lab, QLabel*& pan, const char* n_pan) {
        lab = crea<QLabel>(gruppo_test_plc, n_lab, 14, y, 396, 18, t_lab);
        pan = crea<QLabel>(gruppo_test_plc, n_pan, 14, y + 18, 396, 24);
        pan->setFrameShape(QFrame::Panel);
        pan->setFrameShadow(QFrame::Sunken);
        pan->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        y += 50;
    };
    riga(Lab_nome, "Lab_nome", "Component Name", Panel_nome, "Panel_nome");
    riga(Lab_tipo, "Lab_tipo", "Component Type", Panel_tipo, "Panel_tipo");
    riga(Lab_ind, "Lab_ind", "Address", Panel_indirizzo, "Panel_indirizzo");
    riga(Lab_rif, "Lab_rif", "Related Component", Panel_associato, "Panel_associato");
    Label_nessuno = crea<QLabel>(gruppo_test_plc, "Label_nessuno", 14, 316, 250, 20, "No Match Found.");
    Button24 = crea<QPushButton>(gruppo_test_plc, "Button24", 320, 314, 90, 28, "OK");

    // Overlays the report group; its background is filled so the grid does not show through, and
    // it stays hidden until Button22Click.
    Panel_testo = crea<QGroupBox>(this, "Panel_testo", 8, 8, 662, 353);
    Label1 = crea<QLabel>(Panel_testo, "Label1", 14, 20, 630, 20, "Definisci l'intestazione della stampa del Report");
    RadioButton1 = crea<QRadioButton>(Panel_testo, "RadioButton1", 14, 56, 200, 20, "Nome File");
    RadioButton4 = crea<QRadioButton>(Panel_testo, "RadioButton4", 14, 80, 200, 20, "Personalizzata");
    RadioButton5 = crea<QRadioButton>(Panel_testo, "RadioButton5", 14, 104, 200, 20, "Nessuna Intestazione");
    Label2 = crea<QLabel>(Panel_testo, "Label2", 14, 140, 300, 20, "Digita l'intestazione");
    Edit1 = crea<QLineEdit>(Panel_testo, "Edit1", 14, 162, 630, 24);
    Button1 = crea<QPushButton>(Panel_testo, "Button1", 450, 310, 90, 28, "Cancel");
    Button2 = crea<QPushButton>(Panel_testo, "Button2", 558, 310, 90, 28, "OK");
    Panel_testo->setAutoFillBackground(true);
    Panel_testo->hide();
    // Placed off screen at (-200,-200); Button23Click gives it the focus so focus leaves the
    // search field after a search.
    prendi_fuoco = crea<QPushButton>(this, "prendi_fuoco", -200, -200, 40, 20);

    // Picking a report rebuilds the grid at once for that report.
    on_click(Radio_hard, [this] {
        tipo_modifica_report = "report_plc";
        imposta_figura("report_plc");
    });
    on_click(Radio_ladd, [this] {
        tipo_modifica_report = "report_ladder";
        imposta_figura("report_ladder");
    });
    on_click(static_cast<QAbstractButton*>(Button21), [this] { close(); });
    on_click(static_cast<QAbstractButton*>(Button24), [this] { close(); });
    on_click(static_cast<QAbstractButton*>(Button23), [this] { Button23Click(); });
    on_click(static_cast<QAbstractButton*>(Button22), [this] { Button22Click(); });
    on_click(static_cast<QAbstractButton*>(Button1), [this] { Panel_testo->hide(); });
    on_click(static_cast<QAbstractButton*>(Button2), [this] { Button2Click(); });
    // Any heading choice shows or hides the custom heading field.
    for (QRadioButton* r : {RadioButton1, RadioButton4, RadioButton5}) on_click(r, [this] { aggiorna_intestazione_stampa(); });
    group_radio_buttons(this);
}

void Tfigure::imposta_figura(const std::string& tag) {
    // Hidden on every switch, so a pending heading choice never stays over the new layout.
    Panel_testo->hide();
    if (tag == "check") {
        setFixedSize(443, 369);
        gruppo_report_plc->hide();
        gruppo_test_plc->show();
        if (lingua_nota()) {
            setWindowTitle(tr2(" PLC Components Check", " Controllo Componenti PLC"));
            Button23->setText(tr2("Start", "Cerca"));
        }
        didascalie_ricerca();
        return;
    }
    // Any other tag stops here, after only hiding the heading panel.
    if (tag != "report_plc" && tag != "report_ladder") return;
    setFixedSize(678, 369);
    gruppo_report_plc->show();
    gruppo_test_plc->hide();
    if (lingua_nota()) {
        setWindowTitle(tr2(" PLC Components Report", " Report Componenti PLC"));
        Button22->setText(tr2("Print", "Stampa"));
        Radio_ladd->setText(tr2("Ladder Components", "Componenti Ladder"));
        Radio_hard->setText(tr2("Hardware Components", "Componenti Macchina"));
    }
    const bool ladder = tag == "report_ladder";
    const RigaReport titoli = intestazioni_report_plc(ladder ? "ladder" : "componenti");
    const std::vector<RigaReport> righe = ladder ? righe_report_ladder() : righe_report_hardware();
    rep->clear();
    rep->setColumnCount(4);
    // Row 0 holds the titles, rows 1 to n the data, and one row stays blank: 3 data rows give 5
    // grid rows with row 4 empty. Printing drops all-empty rows, so the blank row never prints.
    rep->setRowCount(static_cast<int>(righe.size()) + 2);
    // Each of the four columns gets a quarter of the table width less 8; at 634 wide that is 150
    // pixels.
    for (int c = 0; c < 4; ++c) rep->setColumnWidth(c, rep->width() / 4 - 8);
    for (int c = 0; c < 4; ++c) rep->setItem(0, c, new QTableWidgetItem(q(titoli[static_cast<size_t>(c)])));
    for (size_t r = 0; r < righe.size(); ++r)
        for (int c = 0; c < 4; ++c)
            rep->setItem(static_cast<int>(r) + 1, c, new QTableWidgetItem(q(righe[r][static_cast<size_t>(c)])));
    fissa_riga_titoli(rep, rep->verticalHeader()->defaultSectionSize());
}

void Tfigure::didascalie_ricerca() {
    if (!lingua_nota()) return;
    Lab_nome->setText(tr2("Component Name", "Nome Componente"));
    Lab_tipo->setText(tr2("Component Type", "Tipo Componente"));
    Lab_ind->setText(tr2("Address", "Indirizzo"));
    Lab_rif->setText(tr2("Related Component", "Componente Associato"));
    Label_nessuno->setText(tr2("No Match Found.", "Nessun Risultato Trovato."));
    Radio_Nome->setText(tr2("Digit the Name", "Digita il Nome"));
    Radio_Indirizzo->setText(tr2("Digit the Address", "Digita l'Indirizzo"));
}

void Tfigure::Button23Click() {
    const RisultatoRicercaPlc r = ricerca_componente_plc(Edit7->text().toStdString(), Radio_Nome->isChecked());
    // A blank key leaves the panels and the no-match note as they were.
    if (!r.cercato) return;
    Panel_nome->setText(q(r.nome));
    Panel_tipo->setText(q(r.tipo));
    Panel_indirizzo->setText(q(r.indirizzo));
    Panel_associato->setText(q(r.associato));
    // The note shows only when nothing matched; a new match hides it again.
    Label_nessuno->setVisible(r.nessuno);
    didascalie_ricerca();
    prendi_fuoco->setFocus();
}

// Resets the heading choice on every opening: custom text emptied and File Name selected, so the
// custom field starts hidden.
void Tfigure::Button22Click() {
    if (lingua_nota()) {
        Button1->setText(tr2("Cancel", "Annulla"));
        Label1->setText(tr2("Select The Report Heading.", "Seleziona il tipo di intestazione."));
        Label2->setText(tr2("Digit Heading.", "Digita l'intestazione."));
        RadioButton1->setText(tr2("File Name", "Nome File"));
        RadioButton4->setText(tr2("Custom", "Personalizzata"));
        RadioButton5->setText(tr2("No Heading", "Nessuna intestazione"));
    }
    Edit1->clear();
    RadioButton1->setChecked(true);
    aggiorna_intestazione_stampa();
    Panel_testo->show();
    Panel_testo->raise();
}

void Tfigure::aggiorna_intestazione_stampa() {
    // The caption and the field for a typed heading show only with Custom chosen.
    const bool personale = RadioButton4->isChecked();
    Label2->setVisible(personale);
    Edit1->setVisible(personale);
}

// Closes whether or not anything was printed, also when no printer exists or the printer choice is
// cancelled.
void Tfigure::Button2Click() {
    stampa_report_plc();
    close();
}

void Tfigure::stampa_report_plc() {
    if (!stampante_presente()) {
        segnala_messaggio(messaggio_nessuna_stampante);
        return;
    }
    // Cancelling the printer choice ends the print with no pages.
    if (!scegli_stampante_report(this)) return;
    const bool intestazione = !RadioButton5->isChecked();
    // File Name gives "File: " plus the document's nome_attrezzatura, otherwise the cleaned custom
    // text. With No Heading the text is still built but not printed, since intestazione is false.
    const std::string testo = RadioButton1->isChecked() ? "File: " + copia.nome_attrezzatura
                                                         : testo_ripulito(Edit1->text().toStdString());
    std::vector<RigaReport> righe;
    // Rows are read back from the grid from row 1, past the titles; a row whose four cells are all
    // empty or missing is dropped.
    for (int r = 1; r < rep->rowCount(); ++r) {
        RigaReport riga;
        bool piena = false;
        for (int c = 0; c < 4; ++c) {
            const QTableWidgetItem* i = rep->item(r, c);
            riga[static_cast<size_t>(c)] = i ? i->text().toStdString() : std::string();
            piena = piena || !riga[static_cast<size_t>(c)].empty();
        }
        if (piena) righe.push_back(riga);
    }
    QPrinter& p = stampante_report();
    const QRect pagina = p.pageLayout().paintRectPixels(p.resolution());
    // The line step follows the 10-point font the rows are printed in.
    const int passo = passo_riga_report_plc(p.logicalDpiY());
    // The printed titles come from titoli_stampa_report_plc by the Ladder radio's state, not from
    // grid row 0.
    stampa_pagine(p, pagine_report_plc(pagina.width(), pagina.height(), passo, intestazione, testo,
                                       titoli_stampa_report_plc(Radio_ladd->isChecked()), righe),
                  10);
}

// Always opens on the hardware report, with its radio checked to match the grid.
void apri_report_plc() {
    tipo_modifica_report = "report_plc";
    figure->imposta_figura("report_plc");
    if (!figure->Radio_hard->isChecked()) figure->Radio_hard->setChecked(true);
    show_modal(figure);
}

// Clears the previous search's panels, key and note, and starts in name mode.
void mostra_controllo_plc() {
    for (QLabel* p : {figure->Panel_nome, figure->Panel_tipo, figure->Panel_indirizzo, figure->Panel_associato})
        p->clear();
    figure->Edit7->clear();
    figure->Label_nessuno->hide();
    figure->Radio_Nome->setChecked(true);
    tipo_modifica_report = "check";
    figure->imposta_figura("check");
    show_modal(figure);
}
