/*
 * Builds the new feeder and unloader dialog: one fixed 377×703 window holding two equal panels, of
 * which `apri` moves the wanted one to x 8 and the other to 392, past the window's width.
 * `FormActivate` resets every choice and entry, refills the colour and actuator lists, sets the
 * captions in the current language and lists the sensors again. Clicks on the choices redraw
 * pictures, show a sensor box or relist sensor names. Each OK switches to the 3D view, gathers the
 * panel's entries as typed and hands them to `crea_alimentatore` or `crea_scaricatore`; the dialog
 * hides only when a slot comes back. The direction table and its two helpers are declared in the
 * header for other code to use.
 */
#include "elements/cell/feeder_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "drawing/redraw.h"
#include "editor/editor_services.h"
#include "elements/actuators/new_cylinder_form.h"
#include "elements/cell/robot_form_parts.h"
#include "elements/form_controls.h"
#include "elements/properties/property_widgets.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

// The panel out of view stands past the window's width.
constexpr int fuori_vista = 392;

// Only x changes: each panel keeps its y, so the one moved to 392 stays in the window but out of
// sight. The size is set again before the panel is shown, and the window's own caption is set in
// the current language before it is centred and opened.
void apri(QGroupBox* in_vista, QGroupBox* fuori, const char* italiano, const char* inglese) {
    Talimentatore_new* d = alimentatore_new;
    // With no dialog to be had, nothing is opened.
    if (!d) return;
    d->setFixedSize(377, 703);
    in_vista->move(8, in_vista->y());
    fuori->move(fuori_vista, fuori->y());
    metti_didascalie({{d, italiano, inglese}});
    d->centre_on_screen();
    apri_nuovo_dispositivo(d);
}

// The sensor box of a panel: the kind, the PLC box, the element's name and address.
struct NomiSensore {
    // The object names of one panel's nine sensor widgets, in the same order as the fields of
    // `Sensore` below.
    const char *box, *tipo, *pneumatic, *electric, *plc, *label_sensore, *nome, *label_indirizzo, *indirizzo;
};
// Each field points at the member that receives the new widget, so one `crea_sensore` call fills
// the nine members of either panel.
struct Sensore {
    QGroupBox **box, **tipo;
    QRadioButton **pneumatic, **electric;
    QCheckBox** plc;
    QLabel** label_sensore;
    QComboBox** nome;
    QLabel** label_indirizzo;
    QLineEdit** indirizzo;
};
// `y` is the box's top inside the panel: 516 for the feeder and 314 for the unloader, each just
// under its Install Sensor tick.
void crea_sensore(QWidget* padre, int y, const NomiSensore& n, const Sensore& s) {
    QGroupBox* box = *s.box = crea<QGroupBox>(padre, n.box, 8, y, 337, 96, " Sensor ");
    QGroupBox* tipo = *s.tipo = crea<QGroupBox>(box, n.tipo, 8, 16, 136, 72, " Type ");
    *s.pneumatic = crea<QRadioButton>(tipo, n.pneumatic, 8, 16, 122, 17, "Pneumatic");
    *s.electric = crea<QRadioButton>(tipo, n.electric, 8, 34, 122, 17, "Electric");
    *s.plc = crea<QCheckBox>(tipo, n.plc, 8, 52, 122, 17, "PLC Connection");
    *s.label_sensore = crea<QLabel>(box, n.label_sensore, 152, 16, 177, 16, "Name");
    *s.nome = crea<QComboBox>(box, n.nome, 152, 32, 177, 22);
    *s.label_indirizzo = crea<QLabel>(box, n.label_indirizzo, 152, 56, 177, 16, "PLC Address");
    *s.indirizzo = crea<QLineEdit>(box, n.indirizzo, 152, 70, 120, 22);
    colora_campo(*s.indirizzo, false);
    // The box stays hidden until its panel's Install Sensor tick is checked.
    box->hide();
}

} // namespace

// Index k links the k-th radio of `ali_giu`, `ali_su`, `ali_des`, `ali_sin` to its stored tag, its
// arrow and the feeder's picture. `direzione_scelta` and `crea_scelte_direzione` both rely on that
// order, so the table and the radio lists must change together.
const DirezioneAlimentatore direzioni_alimentatore[4] = {{"giu", "fre_sot", "fig_ali_giu"},
                                                         {"su", "fre_sop", "fig_ali_su"},
                                                         {"destra", "fre_des", "fig_ali_des"},
                                                         {"sinistra", "fre_sin", "fig_ali_sin"}};

// Scans in table order and stops at the first checked radio. For example, with `ali_des` checked
// it returns entry 2, whose tag is "destra". With none checked it returns null, and callers then
// keep their default or current picture.
const DirezioneAlimentatore* direzione_scelta(const std::array<QRadioButton*, 4>& scelte) {
    for (size_t k = 0; k < scelte.size(); ++k)
        if (scelte[k]->isChecked()) return &direzioni_alimentatore[k];
    return nullptr;
}

// The k-th entry of `scelte` gets the k-th object name and the k-th arrow of the table. The list
// must therefore follow the table's order. `radio` and `freccia` are references, so the new
// widgets land in the caller's members.
void crea_scelte_direzione(QGroupBox* box, std::initializer_list<SceltaDirezione> scelte) {
    static const char* const nomi[] = {"ali_giu", "ali_su", "ali_des", "ali_sin"};
    size_t k = 0;
    for (const SceltaDirezione& s : scelte) {
        s.radio = crea<QRadioButton>(box, nomi[k], s.x, s.y, 20, 19);
        s.freccia = crea<QLabel>(box, s.nome_freccia, s.x + 22, s.y + 1, 17, 17);
        mostra_figura(s.freccia, direzioni_alimentatore[k++].freccia);
    }
}

void apri_nuovo_alimentatore() {
    if (Talimentatore_new* d = alimentatore_new)
        apri(d->blocco_alimentatore, d->blocco_scarico, " Nuovo Alimentatore", " New Feeder");
}

void apri_nuovo_scaricatore() {
    if (Talimentatore_new* d = alimentatore_new)
        apri(d->blocco_scarico, d->blocco_alimentatore, " Nuova Stazione Di Scarico",
             " New Unloading Station");
}

Talimentatore_new::Talimentatore_new(QWidget* parent) : Form("alimentatore_new", parent) {
    setFixedSize(377, 703);
    setWindowTitle(" New Feeder");

    // The feeder panel starts in view, matching the window title set above.
    blocco_alimentatore = crea<QGroupBox>(this, "blocco_alimentatore", 8, 8, 353, 654);
    gruppo_ori = crea<QGroupBox>(blocco_alimentatore, "gruppo_ori", 8, 8, 337, 52, " Orientation ");
    crea_scelte_direzione(gruppo_ori, {{ali_giu, Image2, "Image2", 16, 22},
                                       {ali_su, Image3, "Image3", 96, 22},
                                       {ali_des, Image4, "Image4", 176, 22},
                                       {ali_sin, Image5, "Image5", 256, 22}});
    Label1 = crea<QLabel>(gruppo_ori, "Label1", 8, 40, 100, 12);
    Label1->hide();
    Panel1 = crea<QFrame>(blocco_alimentatore, "Panel1", 74, 66, 204, 165);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    figura_ali = crea<QLabel>(Panel1, "figura_ali", 2, 2, 200, 161);
    gruppo_nome = crea<QGroupBox>(blocco_alimentatore, "gruppo_nome", 8, 236, 337, 48, " Name ");
    nome = crea<QLineEdit>(gruppo_nome, "nome", 8, 18, 321, 22);
    GroupBox2 = crea<QGroupBox>(blocco_alimentatore, "GroupBox2", 8, 288, 337, 48, " Color ");
    campo_colore_alim = crea<QComboBox>(GroupBox2, "campo_colore_alim", 8, 18, 321, 22);
    gruppo_pezzo = crea<QGroupBox>(blocco_alimentatore, "gruppo_pezzo", 8, 340, 337, 96, " Fed Piece ");
    gruppo_ori_pezzo = crea<QGroupBox>(gruppo_pezzo, "gruppo_ori_pezzo", 8, 16, 112, 72, " Orientation ");
    orizzo = crea<QRadioButton>(gruppo_ori_pezzo, "orizzo", 8, 20, 20, 19);
    Image1 = crea<QLabel>(gruppo_ori_pezzo, "Image1", 30, 21, 40, 17);
    vertigo = crea<QRadioButton>(gruppo_ori_pezzo, "vertigo", 8, 46, 20, 19);
    Image10 = crea<QLabel>(gruppo_ori_pezzo, "Image10", 30, 42, 40, 26);
    mostra_figura(Image1, "linea_orizzo");
    mostra_figura(Image10, "linea_vertigo");
    Panel3 = crea<QFrame>(gruppo_pezzo, "Panel3", 126, 24, 45, 45);
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    figura_pezzo = crea<QLabel>(Panel3, "figura_pezzo", 2, 2, 41, 41);
    gruppo_colore = crea<QLabel>(gruppo_pezzo, "gruppo_colore", 180, 22, 149, 16, " Color ");
    campo_colore = crea<QComboBox>(gruppo_pezzo, "campo_colore", 180, 40, 149, 22);
    campo_colore->setMaxVisibleItems(10);
    gruppo_attuatore =
        crea<QGroupBox>(blocco_alimentatore, "gruppo_attuatore", 8, 440, 337, 48, " Actuator ");
    attu_nome = crea<QComboBox>(gruppo_attuatore, "attu_nome", 8, 18, 321, 22);
    metti_sensore = crea<QCheckBox>(blocco_alimentatore, "metti_sensore", 16, 494, 200, 19, "Install Sensor");
    crea_sensore(blocco_alimentatore, 516,
                 {"box_sensore", "box_tipo_sensore", "pneumatic", "electric", "plc", "label_sensore",
                  "nome_sensore", "label_indirizzo", "indirizzo_sensore"},
                 {&box_sensore, &box_tipo_sensore, &pneumatic, &electric, &plc, &label_sensore, &nome_sensore,
                  &label_indirizzo, &indirizzo_sensore});
    ok_ali = crea<QPushButton>(blocco_alimentatore, "ok_ali", 188, 620, 75, 25, "OK");
    cancella_ali = crea<QPushButton>(blocco_alimentatore, "cancella_ali", 270, 620, 75, 25, "Cancel");

    // The unloader panel starts out of view until `apri_nuovo_scaricatore` swaps the two.
    blocco_scarico = crea<QGroupBox>(this, "blocco_scarico", fuori_vista, 8, 353, 654);
    Panel2 = crea<QFrame>(blocco_scarico, "Panel2", 74, 12, 204, 165);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    figura_sca = crea<QLabel>(Panel2, "figura_sca", 2, 2, 200, 161);
    mostra_figura(figura_sca, "figura_sca");
    // An unloading station has no orientation: the group is never shown.
    gruppo_ori_sca = crea<QGroupBox>(blocco_scarico, "gruppo_ori_sca", 8, 400, 337, 48);
    sca_su = crea<QRadioButton>(gruppo_ori_sca, "sca_su", 16, 20, 20, 19);
    sca_giu = crea<QRadioButton>(gruppo_ori_sca, "sca_giu", 96, 20, 20, 19);
    sca_sin = crea<QRadioButton>(gruppo_ori_sca, "sca_sin", 176, 20, 20, 19);
    sca_des = crea<QRadioButton>(gruppo_ori_sca, "sca_des", 256, 20, 20, 19);
    gruppo_ori_sca->hide();
    gruppo_nome_sca = crea<QGroupBox>(blocco_scarico, "gruppo_nome_sca", 8, 184, 337, 48, " Name ");
    nome_scarico = crea<QLineEdit>(gruppo_nome_sca, "nome_scarico", 8, 18, 321, 22);
    gruppo_colore_sca = crea<QGroupBox>(blocco_scarico, "gruppo_colore_sca", 8, 236, 337, 48, " Color ");
    campo_colore_sca = crea<QComboBox>(gruppo_colore_sca, "campo_colore_sca", 8, 18, 321, 22);
    campo_colore_sca->setMaxVisibleItems(10);
    installa_sensor_sca =
        crea<QCheckBox>(blocco_scarico, "installa_sensor_sca", 16, 292, 200, 19, " Install Sensor ");
    crea_sensore(blocco_scarico, 314,
                 {"box_sensor_sca", "box_tipo_sensore_sca", "pneumatic_sca", "electric_sca", "plc_sca",
                  "label_sensore_sca", "nome_sensore_sca", "label_indirizzo_sca", "indirizzo_sensore_sca"},
                 {&box_sensor_sca, &box_tipo_sensore_sca, &pneumatic_sca, &electric_sca, &plc_sca,
                  &label_sensore_sca, &nome_sensore_sca, &label_indirizzo_sca, &indirizzo_sensore_sca});
    ok_sca = crea<QPushButton>(blocco_scarico, "ok_sca", 188, 620, 75, 25, "OK");
    cancel_sca = crea<QPushButton>(blocco_scarico, "cancel_sca", 270, 620, 75, 25, "Cancel");
    // None of the four buttons is made auto-default, so a button taking focus does not become the
    // one Enter would press.
    for (QPushButton* b : {ok_ali, cancella_ali, ok_sca, cancel_sca})
        b->setAutoDefault(false);

    // Each direction click redraws the large picture from the table's entry for the checked radio.
    for (QRadioButton* r : {ali_giu, ali_su, ali_des, ali_sin})
        on_click(r, [this] { aggiorna_figura_nuovo_alimentatore(); });
    on_click(orizzo, [this] { mostra_figura(figura_pezzo, "figura_orizzo"); });
    on_click(vertigo, [this] { mostra_figura(figura_pezzo, "figura_vertigo"); });
    on_click(metti_sensore, [this] { metti_sensoreClick(); });
    on_click(installa_sensor_sca, [this] { installa_sensor_scaClick(); });
    // Any change of kind or of the PLC tick lists the sensor names again through the shared sensor
    // helpers.
    on_click(pneumatic, [this] { elenca_sensori_nuovo_alimentatore(); });
    on_click(electric, [this] { elenca_sensori_nuovo_alimentatore(); });
    on_click(plc, [this] { elenca_sensori_nuovo_alimentatore(); });
    on_click(pneumatic_sca, [this] { elenca_sensori_nuovo_scaricatore(); });
    on_click(electric_sca, [this] { elenca_sensori_nuovo_scaricatore(); });
    on_click(plc_sca, [this] { elenca_sensori_nuovo_scaricatore(); });
    for (QRadioButton* r : {sca_su, sca_giu, sca_sin, sca_des})
        on_click(r, [this] { aggiorna_figura_nuovo_scaricatore(); });
    on_click(static_cast<QAbstractButton*>(ok_ali), [this] { ok_aliClick(); });
    on_click(static_cast<QAbstractButton*>(ok_sca), [this] { ok_scaClick(); });
    on_click(static_cast<QAbstractButton*>(cancella_ali), [this] { cancella_aliClick(); });
    on_click(static_cast<QAbstractButton*>(cancel_sca), [this] { cancel_scaClick(); });
}

// Bundles the feeder panel's six sensor controls in the order `ControlliSensore` takes them, for
// `elenca_sensori` and `voci_sensore`.
ControlliSensore Talimentatore_new::sensore_alimentatore() const {
    return {pneumatic, electric, plc, nome_sensore, label_indirizzo, indirizzo_sensore};
}

ControlliSensore Talimentatore_new::sensore_scaricatore() const {
    return {pneumatic_sca,    electric_sca,        plc_sca,
            nome_sensore_sca, label_indirizzo_sca, indirizzo_sensore_sca};
}

// Runs at each showing, so nothing typed at a previous showing survives. The zoom goes back to 1
// and the circuit is redrawn before the fields are reset.
void Talimentatore_new::FormActivate() {
    fattore_zoom_3d = 1.0;
    editor_services().show_3d_zoom();
    ridisegna_circuito();
    setFixedSize(377, 703);
    // `setChecked` does not emit Qt's clicked signal, so the click handlers are not run here and
    // the pictures are set by hand just below.
    ali_giu->setChecked(true);
    orizzo->setChecked(true);
    // The pictures of the choices just made, also when they were made at the last showing.
    aggiorna_figura_nuovo_alimentatore();
    mostra_figura(figura_pezzo, "figura_orizzo");
    metti_sensore->setChecked(false);
    nome->clear();
    indirizzo_sensore->clear();
    indirizzo_sensore_sca->clear();
    for (QComboBox* c : {attu_nome, nome_sensore, nome_sensore_sca})
        c->setEditText(QString());
    metti_didascalie({
        {gruppo_ori, " Orientamento ", " Orientation "},
        {gruppo_nome, " Nome ", " Name "},
        {gruppo_pezzo, " Pezzo Erogato ", " Fed Piece "},
        {gruppo_ori_pezzo, " Orientamento ", " Orientation "},
        {metti_sensore, "Installa Sensore", "Install Sensor"},
        {gruppo_attuatore, " Attuatore ", " Actuator "},
        {box_sensore, " Sensore ", " Sensor "},
        {gruppo_colore, " Colore ", " Color "},
        {GroupBox2, " Colore ", " Color "},
        {cancella_ali, "Annulla", "Cancel"},
        {label_sensore, "Nome", "Name"},
        {label_sensore_sca, "Nome", "Name"},
        {label_indirizzo, "Indirizzo PLC", "PLC Address"},
        {label_indirizzo_sca, "Indirizzo PLC", "PLC Address"},
        {box_tipo_sensore, " Tipo ", " Type "},
        {box_tipo_sensore_sca, " Tipo ", " Type "},
        {pneumatic, "Pneumatico", "Pneumatic"},
        {pneumatic_sca, "Pneumatico", "Pneumatic"},
        {electric, "Elettrico", "Electric"},
        {electric_sca, "Elettrico", "Electric"},
        {plc, "Connessione PLC", "PLC Connection"},
        {plc_sca, "Connessione PLC", "PLC Connection"},
        {gruppo_nome_sca, " Nome ", " Name "},
        {installa_sensor_sca, " Installa Sensore ", " Install Sensor "},
        {box_sensor_sca, " Sensore ", " Sensor "},
        {gruppo_colore_sca, " Colore ", " Color "},
        {cancel_sca, "Annulla", "Cancel"},
    });
    // The colour and actuator lists are rebuilt at each showing, so they follow the cell as it
    // stands now.
    riempi_colori(campo_colore);
    riempi_colori(campo_colore_alim);
    nome_scarico->clear();
    installa_sensor_sca->setChecked(false);
    riempi_colori(campo_colore_sca);
    attu_nome->setEditText(QString());
    riempi_attuatori(attu_nome);
    // Unticked again and the box hidden explicitly: `setChecked` above did not run
    // `metti_sensoreClick`, which is what normally hides the box.
    metti_sensore->setChecked(false);
    box_sensore->hide();
    // Both panels start on the roller-valve kind before their name lists are built.
    pneumatic_sca->setChecked(true);
    pneumatic->setChecked(true);
    // Both lists follow the circuit as it is now, whatever kind the last showing ended on.
    elenca_sensori_nuovo_scaricatore();
    elenca_sensori_nuovo_alimentatore();
}

// When no direction is checked the previous picture stays.
void Talimentatore_new::aggiorna_figura_nuovo_alimentatore() {
    if (const DirezioneAlimentatore* d = direzione_scelta({ali_giu, ali_su, ali_des, ali_sin}))
        mostra_figura(figura_ali, d->figura);
}

// Ticking shows the box and resets the kind to pneumatic. Unticking hides it but leaves its
// entries; `voci_alimentatore` passes the tick on as whether the sensor is installed.
void Talimentatore_new::metti_sensoreClick() {
    box_sensore->setVisible(metti_sensore->isChecked());
    if (metti_sensore->isChecked()) pneumatic->setChecked(true);
}

void Talimentatore_new::installa_sensor_scaClick() {
    box_sensor_sca->setVisible(installa_sensor_sca->isChecked());
    if (installa_sensor_sca->isChecked()) pneumatic_sca->setChecked(true);
}

void Talimentatore_new::elenca_sensori_nuovo_alimentatore() {
    elenca_sensori(sensore_alimentatore());
}

void Talimentatore_new::elenca_sensori_nuovo_scaricatore() {
    elenca_sensori(sensore_scaricatore());
}

// Texts are taken untrimmed. Trimming and every check happen in `crea_alimentatore`. With no
// direction checked, `orientamento` keeps its default "giu".
VociAlimentatore Talimentatore_new::voci_alimentatore() const {
    VociAlimentatore v;
    v.nome = testo_di(nome);
    v.colore = testo_di(campo_colore_alim);
    v.colore_pezzo = testo_di(campo_colore);
    v.attuatore = testo_di(attu_nome);
    if (const DirezioneAlimentatore* d = direzione_scelta({ali_giu, ali_su, ali_des, ali_sin}))
        v.orientamento = d->tag;
    v.pezzo_orizzo = orizzo->isChecked();
    // The sensor's entries are read even when the box is unticked; the tick goes along with them.
    v.sensore = voci_sensore(sensore_alimentatore(), metti_sensore->isChecked());
    return v;
}

// Only name, colour and sensor: the hidden orientation radios of the unloader panel are never
// read.
VociScaricatore Talimentatore_new::voci_scaricatore() const {
    VociScaricatore v;
    v.nome = testo_di(nome_scarico);
    v.colore = testo_di(campo_colore_sca);
    v.sensore = voci_sensore(sensore_scaricatore(), installa_sensor_sca->isChecked());
    return v;
}

void Talimentatore_new::ok_aliClick() {
    // The switch happens even when the entries are then refused.
    editor_services().passa_a_vista_3d(); // a cell dialog's OK shows the cell first
    // A refusal has already shown its message and changed nothing. The dialog stays open with the
    // entries as typed so they can be corrected.
    if (crea_alimentatore(voci_alimentatore()) == 0) return;
    // Hidden only after the feeder was written and handed to the frame to be placed.
    hide();
}

void Talimentatore_new::ok_scaClick() {
    editor_services().passa_a_vista_3d();
    // Same contract as `ok_aliClick`: 0 means refused and the panel stays open.
    if (crea_scaricatore(voci_scaricatore()) == 0) return;
    hide();
}

// Cancel only hides. The next `FormActivate` clears whatever was typed.
void Talimentatore_new::cancella_aliClick() {
    hide();
}

void Talimentatore_new::cancel_scaClick() {
    hide();
}
