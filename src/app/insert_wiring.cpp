// The insert commands of the menus and the component panels: which control runs which command,
// the choice of the source's end shape, and the repeat of the last command.
#include <QAction>
#include <QEvent>
#include <QMouseEvent>
#include <QToolButton>
#include <functional>
#include <vector>

#include "app/component_panels.h"
#include "app/insert_wiring.h"
#include "app/main_window.h"
#include "app/plc_commands.h"
#include "app/property_commands.h"
#include "app/settings_files.h"
#include "editor/insert_commands.h"
#include "elements/logic/electric_pages.h"
#include "sheet/globals.h"

namespace {

// Wires the insert commands to their controls and repeats the last insert command.
// collega_comandi_inserimento walks the comandi table. It connects the panel button found by each
// name to its clicked signal, and connects the menu item of that name to its triggered signal
// unless the name is a submenu; it then reports every name it connected. Source commands read
// forma_sorgente_predefinita, the shared shape that a right or middle press on a source button, or
// the triangolo and Palla menu items, can change. ripeti_ultimo_comando reads comando_corrente,
// runs the first ripetizioni entry with that tag, and otherwise hands the tag on to the PLC and
// property repeaters.
struct Comando {
    const char* controllo; // menu item or panel button
    // A plain function pointer, so only lambdas without captures can appear in the table; a
    // command that needs an argument is a captureless lambda that supplies it.
    void (*azione)();
};

// Reads forma_sorgente_predefinita at each call, so both source buttons and a repeated source use
// the shape chosen last, not the one in force when the controls were wired.
void sorgente_corrente() {
    comando_nuova_sorgente(forma_sorgente_predefinita);
}

// Several names share one action, because a menu item and its European and US panel buttons run
// the same command; a name with no control on the form is skipped without error.
const Comando comandi[] = {
    {"b_sorgente_pan", sorgente_corrente},
    {"b_sorgente_triangolo", sorgente_corrente},
    {"Line", comando_nuova_linea_pneumatica},
    {"b_linea_pan", comando_nuova_linea_pneumatica},
    {"Junction", comando_nuova_giunzione_pneumatica},
    {"b_nodo_pan", comando_nuova_giunzione_pneumatica},
    // Electric and PLC lines and junctions; the European and American buttons are twins.
    {"linea_e", comando_nuova_linea},
    {"linea_plc", comando_nuova_linea},
    {"b_linea_e", comando_nuova_linea},
    {"b_linea_e_USA", comando_nuova_linea},
    {"b_sensor", comando_nuova_linea},
    {"SpeedButton22", comando_nuova_linea},
    {"b_linea", comando_nuova_linea},
    {"giunzione_e", comando_nuova_giunzione},
    {"giunzione_plc", comando_nuova_giunzione},
    {"b_nodo_e", comando_nuova_giunzione},
    {"b_nodo_e_USA", comando_nuova_giunzione},
    {"b_1", comando_nuova_giunzione},
    {"SpeedButton23", comando_nuova_giunzione},
    {"b_giunzione", comando_nuova_giunzione},
    // Contacts, coils, solenoids, lamps and power poles open their pages of the logic dialog.
    {"Contacts", [] { pannello_nuovo_contatto("ele"); }},
    {"b_contatto", [] { pannello_nuovo_contatto("ele"); }},
    {"b_contatto_USA", [] { pannello_nuovo_contatto("ele"); }},
    {"input_plc", [] { pannello_nuovo_contatto("PLC"); }},
    {"b_input", [] { pannello_nuovo_contatto("PLC"); }},
    {"Coil", [] { pannello_nuovo_rele("ele"); }},
    {"b_rele", [] { pannello_nuovo_rele("ele"); }},
    {"b_rele_USA", [] { pannello_nuovo_rele("ele"); }},
    {"output_plc", [] { pannello_nuovo_rele("plc"); }},
    {"b_output", [] { pannello_nuovo_rele("plc"); }},
    {"Solenoids", pannello_nuovo_solenoide},
    {"b_sole", pannello_nuovo_solenoide},
    {"b_sole_USA", pannello_nuovo_solenoide},
    {"lampone", pannello_nuova_lampada},
    {"b_lampadina", pannello_nuova_lampada},
    {"b_lampadina_USA", pannello_nuova_lampada},
    {"Power", pannello_nuovo_polo},
    {"b_corrente", pannello_nuovo_polo},
    {"b_corrente_USA", pannello_nuovo_polo},
    {"SpeedButton17", pannello_nuovo_polo},
};

// Picks the layout from the panel's current shape: a panel 40 wide and 300 tall gets "verticale",
// while a square or wider panel gets "orizzontale".
void ridisponi_pannello_pneumatico() {
    const QWidget* p = Form1->Panel_pneu;
    disponi_pannello_pneumatico(p->height() > p->width() ? "verticale" : "orizzontale");
}

// A right or middle press on a source button shows the other shape in its place; a left press
// leaves the click to start a source.
class CambioForma : public QObject {
  public:
    CambioForma(QObject* parent, const char* forma) : QObject(parent), nuova(forma) {}
    bool eventFilter(QObject*, QEvent* e) override {
        // Only presses are inspected; releases and all other events go on to the button unchanged.
        if (e->type() != QEvent::MouseButtonPress) return false;
        // A left press returns false, so the button handles it and its click starts a source in
        // the current shape.
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) return false;
        forma_sorgente_predefinita = nuova;
        ridisponi_pannello_pneumatico();
        // Returning true consumes the press, so the button never goes down and its clicked signal,
        // which would start a source, does not fire.
        return true;
    }

  private:
    // Holds the string literal passed at installation, which lasts for the whole program.
    const char* nuova;
};

// The shape is set first, so that the panel layout and the new source both use it; only then is it
// written out by scrivi_forma_sorgente.
void scegli_forma(const char* forma) {
    forma_sorgente_predefinita = forma;
    ridisponi_pannello_pneumatico();
    comando_nuova_sorgente(forma_sorgente_predefinita);
    scrivi_forma_sorgente(forma_sorgente_predefinita);
}

// The commands that Redo Last Command runs again, by the tag the command left; the first match
// runs. Tags of commands still to come repeat nothing yet.
struct Ripetizione {
    const char* tag;
    std::function<void()> azione;
};

// Built on the first call and kept for the program's life; each lambda reads Form1 when it runs,
// not when the table is built.
const std::vector<Ripetizione>& ripetizioni() {
    static const std::vector<Ripetizione> r = {
        {"nuova_valvola", [] { Form1->ValveClick(); }},
        {"nuovo_cilindro", [] { Form1->CylinderClick(); }},
        {"nuova_sorgente", sorgente_corrente},
        {"nuova_linea", comando_nuova_linea},
        {"nuova_linea_pneumatica", comando_nuova_linea_pneumatica},
        {"nuova_giunzione", comando_nuova_giunzione},
        {"nuova_giunzione_pneumatica", comando_nuova_giunzione_pneumatica},
        {"nuovo_simbolo_PN", [] { Form1->b_simboli_PN_menuClick(); }},
        {"nuova_porta_PN", [] { Form1->LogicUnits1Click(); }},
        {"nuova_porta_EL", [] { Form1->logic_eClick(); }},
        {"nuova_memoria", [] { Form1->MemoryClick(); }},
        {"nuovo_sequenziatore", [] { Form1->Sequencer1Click(); }},
        {"nuovo_contatto", [] { pannello_nuovo_contatto("ele"); }},
        {"nuovo_contatto_PLC", [] { pannello_nuovo_contatto("PLC"); }},
        {"nuovo_rele", [] { pannello_nuovo_rele("ele"); }},
        {"nuovo_rele_plc", [] { pannello_nuovo_rele("plc"); }},
        {"nuovo_solenoide", pannello_nuovo_solenoide},
        {"nuova_lampada", pannello_nuova_lampada},
        {"nuovo_polo", pannello_nuovo_polo},
        {"nuovo_contatore_PN", [] { Form1->CounterClick(); }},
        {"nuovo_contatore_EL", [] { Form1->counter_eClick(); }},
        {"nuovo_contatore_PLC", [] { Form1->contatore_plcClick(); }},
        {"nuovo_confronto", [] { Form1->confronto_plcClick(); }},
        {"nuova_operazione", [] { Form1->operazione_plcClick(); }},
        {"nuovo_temporizzatore", [] { Form1->TimerClick(); }},
        {"nuovo_temporizzatore_plc", [] { Form1->temporizzatore_plcClick(); }},
    };
    return r;
}

} // namespace

// Compares comando_corrente with each tag in order; for example "nuovo_rele_plc" runs
// pannello_nuovo_rele("plc") and returns. With no match, the tag goes to ripeti_comando_plc and
// then to ripeti_comando_proprieta, both of which are called.
void ripeti_ultimo_comando() {
    for (const Ripetizione& r : ripetizioni())
        if (comando_corrente == r.tag) {
            r.azione();
            return;
        }
    ripeti_comando_plc(comando_corrente);
    ripeti_comando_proprieta(comando_corrente);
}

void TForm1::rip_ultimoClick() {
    ripeti_ultimo_comando();
}

void collega_comandi_inserimento(TForm1* f, std::set<std::string>& collegati) {
    for (const Comando& c : comandi) {
        // The function pointer is copied into each lambda, so the connection keeps it after the
        // loop moves on.
        auto azione = c.azione;
        bool trovato = false;
        if (QToolButton* b = f->tool_button(c.controllo)) {
            QObject::connect(b, &QToolButton::clicked, f, [azione] { azione(); });
            trovato = true;
        }
        // A name that is a menu gets no triggered connection; only plain items run the command.
        if (!f->menu(c.controllo))
            if (QAction* a = f->item(c.controllo)) {
                QObject::connect(a, &QAction::triggered, f, [azione] { azione(); });
                trovato = true;
            }
        // A name goes into collegati only when a button or an item was connected; wire_commands
        // seeds its fallback with this set, so these controls are not connected twice.
        if (trovato) collegati.insert(c.controllo);
    }
    // b_sorgente_pan gets a filter that switches to "triangolo", and b_sorgente_triangolo gets one
    // that switches to "palla". Each filter is parented to its button, so Qt deletes it with the
    // button.
    if (QToolButton* b = f->tool_button("b_sorgente_pan")) b->installEventFilter(new CambioForma(b, "triangolo"));
    if (QToolButton* b = f->tool_button("b_sorgente_triangolo")) b->installEventFilter(new CambioForma(b, "palla"));
}

void TForm1::triangoloClick() {
    scegli_forma("triangolo");
}
void TForm1::PallaClick() {
    scegli_forma("palla");
}
