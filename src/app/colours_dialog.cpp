/*
 * Lets the user pick six drawing colours (background, reference lines, unselected and selected
 * components, charged and flat lines) from fixed lists of named colours. The constructor builds
 * one radio button and one read-only colour swatch per entry of scelte, in six group boxes, and
 * stores each in gruppi under the same group index that globale uses, so a group number g means
 * the same list, box and global colour everywhere. FormActivate sets the texts, rereads the colour
 * settings and checks the buttons matching the current globals; OKClick refuses clashing choices,
 * copies the checked colours into the globals, optionally saves them and repaints the main window.
 */
#include "app/colours_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <map>
#include <utility>

#include "sheet/globals.h"
#include "app/edit_frame.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app/settings_files.h"
#include "drawing/redraw.h"
#include "model/store.h"
#include "platform/colours.h"

namespace {

// One choice: the object names of its radio button and swatch, and the colour constant that
// colour_from_name turns into a colour and that is saved as the setting.
struct Voce {
    const char* bottone;
    const char* campione;
    const char* costante;
};

// Top to bottom as the dialog shows them.
const std::vector<Voce> scelte[6] = {
    {{"whi", "Edit3", "clWhite"}, {"win", "Edit1", "clBtnFace"}, {"sil", "Edit2", "clSilver"},
     {"ina", "Edit5", "clSkyBlue"}, {"blu", "Edit26", "clBlue"}, {"nav", "Edit6", "clNavy"},
     {"bla", "Edit4", "clBlack"}},
    {{"gri_white", "asdf", "clWhite"}, {"gri_yellow", "Edit7", "clYellow"}, {"gri_red", "nbvg", "clRed"},
     {"gri_blue", "Edit8", "clBlue"}, {"gri_navy", "Edit9", "clNavy"}, {"gri_black", "Edit10", "clBlack"}},
    {{"bianco", "Edit12", "clWhite"}, {"giallo", "Edit13", "clYellow"}, {"blue", "awqe", "clBlue"},
     {"navy", "Edit14", "clNavy"}, {"nero", "Edit11", "clBlack"}},
    {{"azzurro", "lki", "clAqua"}, {"giallo_sel", "eee", "clYellow"}, {"rosso", "fff", "clRed"},
     {"verde", "Edit15", "clGreen"}, {"grigio", "Edit16", "clSilver"}},
    {{"carica_bianca", "Edit17", "clWhite"}, {"carica_gialla", "Edit18", "clYellow"},
     {"carica_rossa", "Edit19", "clRed"}, {"carica_azzurra", "Edit20", "clAqua"},
     {"carica_grigia", "Edit21", "clSilver"}},
    {{"scarica_bianca", "Edit22", "clWhite"}, {"scarica_marrone", "kjiu", "clMaroon"},
     {"scarica_verde", "Edit23", "clGreen"}, {"scarica_blue", "Edit24", "clBlue"},
     {"scarica_grigia", "Edit25", "clSilver"}},
};

// The name a swatch's hint gives its colour, by constant: English, Italian.
std::pair<const char*, const char*> nome_del_colore(const std::string& costante) {
    // Every constant used in scelte has an entry here; an unknown one gives an empty hint in both
    // languages.
    static const std::map<std::string, std::pair<const char*, const char*>> nomi = {
        {"clWhite", {"White", "Bianco"}},       {"clBtnFace", {"Window", "Finestra"}},
        {"clSilver", {"Silver", "Argento"}},    {"clSkyBlue", {"Sky Blue", "Azzurro"}},
        {"clBlue", {"Blue", "Blu"}},            {"clNavy", {"Navy", "Blu Scuro"}},
        {"clBlack", {"Black", "Nero"}},         {"clYellow", {"Yellow", "Giallo"}},
        {"clRed", {"Red", "Rosso"}},            {"clAqua", {"Aqua", "Acqua"}},
        {"clGreen", {"Green", "Verde"}},        {"clMaroon", {"Maroon", "Marrone"}}};
    const auto it = nomi.find(costante);
    return it == nomi.end() ? std::pair{"", ""} : it->second;
}

// Group index to global colour, in the same order as scelte and as the constructor's box list;
// every caller loops g over 0 to 5.
QColor* globale(int gruppo) {
    static QColor* const globali[6] = {&colore_sfondo, &colore_testo,  &colore_inattivo,
                                       &colore_attivo, &colore_carica, &colore_scarica};
    return globali[gruppo];
}

QGroupBox* group(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* g = new QGroupBox(parent);
    g->setObjectName(name);
    g->setGeometry(x, y, w, h);
    return g;
}

// Both the Window and Button roles are set, with auto-fill on, so the new colour is painted
// whether the widget draws as a panel or as a button face.
void fill(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Button, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

} // namespace

Tcolori::Tcolori(QWidget* parent) : Form("colori", parent) {
    setFixedSize(705, 265);
    setWindowTitle(" Colors");

    gruppo_schermo = group(this, "gruppo_schermo", 8, 6, 104, 214);
    gruppo_rifer = group(this, "gruppo_rifer", 120, 6, 104, 214);
    gruppo_oggetti = group(this, "gruppo_oggetti", 232, 6, 226, 214);
    gruppo_non_sel = group(gruppo_oggetti, "gruppo_non_sel", 8, 22, 101, 184);
    gruppo_sel = group(gruppo_oggetti, "gruppo_sel", 117, 22, 101, 184);
    gruppo_linee = group(this, "gruppo_linee", 466, 6, 231, 214);
    gruppo_scarica = group(gruppo_linee, "gruppo_scarica", 8, 22, 103, 184);
    gruppo_carica = group(gruppo_linee, "gruppo_carica", 120, 22, 103, 184);
    // The order here matters more than the layout: index 4 is the charged box and 5 the flat box,
    // matching scelte[4], scelte[5] and globale, even though the flat box sits to the left.
    QGroupBox* contenitori[6] = {gruppo_schermo, gruppo_rifer, gruppo_non_sel, gruppo_sel, gruppo_carica,
                                 gruppo_scarica};

    for (int g = 0; g < 6; ++g) {
        // Rows are 26 pixels apart: the seventh screen choice lands at 26 + 6 × 26 = 182 and ends
        // at 202, inside the 214-pixel box.
        const int top = g < 2 ? 26 : 24;
        for (size_t i = 0; i < scelte[g].size(); ++i) {
            const Voce& v = scelte[g][i];
            auto* b = new QRadioButton(contenitori[g]);
            b->setObjectName(v.bottone);
            b->setGeometry(10, top + static_cast<int>(i) * 26, 17, 20);
            auto* e = new QLineEdit(contenitori[g]);
            e->setObjectName(v.campione);
            e->setReadOnly(true);
            // The swatch fills the box width less 42 pixels: 62 pixels in the 104-pixel screen
            // box.
            e->setGeometry(30, top + static_cast<int>(i) * 26, contenitori[g]->width() - 42, 20);
            e->setStyleSheet(QString("QLineEdit { background: %1; border: 1px solid #6a6a6a; }")
                                 .arg(colour_from_name(v.costante).name()));
            // Lets eventFilter take the focus away from a swatch as soon as it gets it.
            e->installEventFilter(this);
            on_click(b, [this] { prendi_fuoco->setFocus(); });
            gruppi[g].push_back({b, e, v.costante});
        }
    }

    save_set = new QCheckBox("Save Settings", this);
    save_set->setObjectName("save_set");
    save_set->setGeometry(12, 230, 220, 22);
    on_click(save_set, [this] { prendi_fuoco->setFocus(); });
    OK = new QPushButton("OK", this);
    OK->setObjectName("OK");
    OK->setGeometry(516, 228, 85, 28);
    OK->setDefault(true);
    on_click(static_cast<QAbstractButton*>(OK), [this] { OKClick(); });
    cancella = new QPushButton("Cancel", this);
    cancella->setObjectName("cancella");
    cancella->setGeometry(610, 228, 85, 28);
    on_click(static_cast<QAbstractButton*>(cancella), [this] { cancellaClick(); });
    // Holds the focus so that no swatch shows a caret and no choice a focus frame.
    prendi_fuoco = new QPushButton("prendi_fuoco", this);
    prendi_fuoco->setObjectName("prendi_fuoco");
    // Placed at -200, -200, outside the form, so it is never seen but can still hold the focus.
    prendi_fuoco->setGeometry(-200, -200, 40, 20);
    group_radio_buttons(this);
}

// Linear search over every group by object name, returning null for an unknown name; every name
// OKClick asks for is in scelte, since its lambda dereferences the result without a check.
QRadioButton* Tcolori::bottone(const std::string& nome) const {
    for (const auto& g : gruppi)
        for (const Scelta& s : g)
            if (s.bottone->objectName().toStdString() == nome) return s.bottone;
    return nullptr;
}

// The focus event still goes on to the base filter; only the focus moves.
bool Tcolori::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && qobject_cast<QLineEdit*>(watched)) prendi_fuoco->setFocus();
    return Form::eventFilter(watched, event);
}

// leggi_colori must run before mostra_colori_correnti so the checked buttons show the colours just
// read from the settings; Save Settings is checked again on every activation.
void Tcolori::FormActivate() {
    const bool en = lingua_corrente == "Inglese";
    if (en || lingua_corrente == "Italiano") {
        setWindowTitle(en ? " Colors" : " Colori");
        gruppo_schermo->setTitle(en ? " Screen " : " Schermo ");
        gruppo_rifer->setTitle(en ? " Reference Lines " : " Linee Di Riferimento ");
        gruppo_non_sel->setTitle(en ? " Not Selected " : " Non Selezionati ");
        gruppo_sel->setTitle(en ? " Selected " : " Selezionati ");
        gruppo_oggetti->setTitle(en ? " Components " : " Componenti ");
        gruppo_scarica->setTitle(en ? " Flat " : " Scariche ");
        gruppo_carica->setTitle(en ? " Charged " : " Cariche ");
        cancella->setText(en ? "Cancel" : "Annulla");
        gruppo_linee->setTitle(en ? " Pneumatic And Electric Lines " : " Linee Pneumatiche Ed Elettriche ");
        save_set->setText(en ? "Save Settings" : "Salva Impostazioni");
        for (const auto& g : gruppi)
            for (const Scelta& s : g) {
                const auto [inglese, italiano] = nome_del_colore(s.costante);
                s.campione->setToolTip(QString::fromUtf8(en ? inglese : italiano));
            }
    }
    leggi_colori();
    mostra_colori_correnti();
    save_set->setChecked(true);
    prendi_fuoco->setFocus();
}

void Tcolori::OKClick() {
    const RedrawBatch una_passata; // the action ends with one painter pass
    auto on = [this](const char* nome) { return bottone(nome)->isChecked(); };
    auto any = [&](std::initializer_list<const char*> nomi) {
        for (const char* n : nomi)
            if (on(n)) return true;
        return false;
    };
    // The rules are tried in order and only the first match gives a message; example: silver
    // background with grey charged lines gives 484. On a refusal nothing changes and the dialog
    // stays open.
    int rifiuto = 0;
    if ((on("sil") && any({"grigio", "carica_grigia", "scarica_grigia"})) ||
        (on("whi") && any({"gri_white", "bianco", "carica_bianca", "scarica_bianca"})) ||
        (on("bla") && any({"gri_black", "nero"})) || (on("blu") && any({"gri_blue", "blue", "scarica_blue"})) ||
        (on("nav") && any({"gri_navy", "navy"})))
        rifiuto = 484; // the background would hide a drawing colour
    else if ((on("carica_bianca") && on("scarica_bianca")) || (on("carica_grigia") && on("scarica_grigia")))
        rifiuto = 485; // charged and flat lines would look alike
    else if (on("giallo") && on("giallo_sel"))
        rifiuto = 486; // selected and not selected components would look alike
    if (rifiuto) {
        mostra_messaggio(lingua_corrente, rifiuto);
        return;
    }

    // Each field starts as the numeric value of the current global colour, so a group with no
    // checked button keeps its colour and saves it as a number instead of a constant name.
    std::array<std::string, 6> campi;
    for (int g = 0; g < 6; ++g) {
        campi[g] = std::to_string(tcolor_value(*globale(g)));
        for (const Scelta& s : gruppi[g]) {
            if (!s.bottone->isChecked()) continue;
            *globale(g) = colour_from_name(s.costante);
            campi[g] = s.costante;
        }
    }
    if (save_set->isChecked()) scrivi_colori(campi);

    TForm1* f = Form1;
    fill(f->PaintBox1, colore_sfondo);
    colora_riquadro();
    // Tool bars and component panels keep the button colour whatever the background.
    const QColor faccia = colour_from_name("clBtnFace");
    for (QWidget* w : std::initializer_list<QWidget*> {f->CoolBar1, f->ToolBar1, f->Panel_bottoni,
                                                       f->Panel_bottoni_el, f->Panel_bottoni_plc})
        fill(w, faccia);
    f->update();
    ridisegna_circuito();
    f->prendi_fuoco->setFocus();
    hide();
}

void Tcolori::cancellaClick() { close(); }

// Hands the focus back to the main window's focus button.
void Tcolori::FormClose() {
    if (Form1) Form1->prendi_fuoco->setFocus();
}

// Does nothing until the dialog exists. Colours are compared by RGB alone; a group whose global
// matches no entry keeps whatever check it had before.
void mostra_colori_correnti() {
    if (!colori) return;
    for (int g = 0; g < 6; ++g)
        for (const Tcolori::Scelta& s : colori->gruppi[g])
            if (colour_from_name(s.costante).rgb() == globale(g)->rgb()) s.bottone->setChecked(true);
}
