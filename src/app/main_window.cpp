#include "app/main_window.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "sheet/globals.h"
#include "app/component_panels.h"
#include "app/edit_frame.h"
#include "app/menu_table.h"
#include "editor/sheet_click.h"
#include "app/pictures.h"
#include "app/plc_commands.h"
#include "app/startup.h"
#include "sheet/status_panels.h"
#include "app/status_panel.h"
#include "app/zoom_geometry.h"
#include "drawing/sheet_canvas.h"
#include "app/tick.h"
#include "editor/sheet_press.h"
#include "editor/valve_placement.h"
#include "editor/picking_records.h"
#include "elements/actuators/edit_cylinder_form.h"
#include "elements/cell/cartesian_robot_edit_form.h"
#include "elements/cell/conveyor_edit_form.h"
#include "elements/cell/device_edit_forms.h"
#include "elements/properties/property_openers.h"
#include "elements/symbols/symbol_edit_form.h"
#include "editor/text_placement.h"
#include "elements/valves/edit_valve_form.h"
#include "editor/cylinder_placement.h"
#include "drawing/redraw.h"
#include "editor/mouse_points.h"
#include "platform/forms/mouse_events.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/window_outer_size.h"
#include "platform/window_size.h"

TForm1* Form1 = nullptr;

// Points the status texts of lower layers at the window's status bar.
void installa_barra_stato_finestra();

namespace {

const int status_widths[7] = {400, 100, 80, 80, 250, 100, 50};

QFrame* make_frame(QWidget* parent, const char* name, QFrame::Shape shape = QFrame::StyledPanel,
                   QFrame::Shadow shadow = QFrame::Raised) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(shape);
    f->setFrameShadow(shadow);
    f->setAutoFillBackground(true);
    return f;
}

// The selection frame: a one-pixel rim in the frame's colour round a see-through inside, so that
// the sheet, and the group the frame carries, stay in view under it.
class SelectionFrame : public QWidget {
  public:
    SelectionFrame(QWidget* parent, const char* name) : QWidget(parent) { setObjectName(name); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::Window));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QPushButton* make_button(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    return b;
}

// A menu bar lays itself out again at once for every change of one of its menus (a menu enabled or
// disabled), and locking the window's commands changes a dozen of them. The changes reach the bar
// as one, before the next paint: the actions themselves change at once. A bar the window system
// shows natively is not visible here and gets every change as it comes.
class MenuBarChanges : public QObject {
  public:
    explicit MenuBarChanges(QMenuBar* bar) : QObject(bar), bar_(bar) { bar->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != bar_ || event->type() != QEvent::ActionChanged || event == passing_ || !bar_->isVisible())
            return false;
        last_ = static_cast<QActionEvent*>(event)->action();
        if (!pending_) {
            pending_ = true;
            QMetaObject::invokeMethod(this, [this] { pass_on(); }, Qt::QueuedConnection);
        }
        return true;
    }

  private:
    void pass_on() {
        pending_ = false;
        if (!last_ || !bar_->actions().contains(last_)) return;
        QActionEvent changed(QEvent::ActionChanged, last_);
        passing_ = &changed;
        QCoreApplication::sendEvent(bar_, &changed);
        passing_ = nullptr;
    }
    QMenuBar* bar_;
    QPointer<QAction> last_;
    const QEvent* passing_ = nullptr;
    bool pending_ = false;
};

} // namespace

PaintBoxWidget::PaintBoxWidget(const QImage* image, QWidget* parent, Canvas* canvas)
    : QWidget(parent), image_(image), canvas_(canvas) {
    setObjectName("PaintBox1");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBoxWidget::paintEvent(QPaintEvent* event) {
    // The sheet is drawn into the off-screen picture; painting only copies what is asked for. The
    // picture is shown with its top-left corner at the client's top-left corner (under the tool
    // bar), while this widget sits scarto_verticale pixels higher: the mouse handlers take those
    // pixels off again, so a click lands on the picture row it shows.
    if (canvas_) canvas_->end_paint(); // a repaint of the window's own finds what was drawn since the tick
    QPainter p(this);
    const QRect picture(QPoint(0, -y()), image_->size());
    for (const QRect& r : event->region()) {
        // Clipped to one rectangle the picture is copied row by row; under the clip of a region of
        // several it goes through the painter's general path, which wakes a pool of threads to
        // fill the rows of every tall rectangle.
        p.setClipRect(r);
        const QRect shown = r & picture;
        if (!shown.isEmpty()) p.drawImage(shown.topLeft(), *image_, shown.translated(-picture.topLeft()));
        // A window larger than the picture (it is sized to the screen, then to the window by the
        // tick) shows the sheet colour beyond it.
        for (const QRect& beyond : QRegion(r) - picture)
            p.fillRect(beyond, colore_sfondo);
    }
}

void PaintBoxWidget::show_changes(const QRegion& changed) {
    if (changed.isEmpty()) return;
    QRegion region = changed.translated(0, -y());
    // What lies under the opaque controls above the sheet (scroll bars, status bar, tool bar,
    // panels) is not seen: asking for it would repaint them too.
    if (QWidget* parent = parentWidget()) {
        bool above = false;
        for (QObject* o : parent->children()) {
            if (o == this) {
                above = true;
                continue;
            }
            auto* w = qobject_cast<QWidget*>(o);
            if (!above || !w || !w->isVisible() || w->isWindow()) continue;
            if (w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent) ||
                qobject_cast<QScrollBar*>(w))
                region -= w->geometry().translated(-pos());
        }
    }
    region &= rect();
    if (!region.isEmpty()) update(region);
}

void ClickableImage::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (onClick) onClick();
}

TForm1::TForm1() {
    installa_barra_stato_finestra();
    Form1 = this;
    setObjectName("Form1");
    setWindowTitle("Quorvane");

    client = new QWidget(this);
    client->setObjectName("client");
    client->installEventFilter(this);
    setCentralWidget(client);

    // Designed maximised: the window is as large as the screen's work area.
    if (QScreen* screen = QGuiApplication::primaryScreen()) resize(screen->availableGeometry().size());

    PaintBox1 = new PaintBoxWidget(&Image1, client, &image_canvas);
    connect_mouse(PaintBox1, {[this](std::uint8_t s, int x, int y) { PaintBox1MouseDown(s, x, y); },
                              [this] { PaintBox1Click(); },
                              [this](std::uint8_t s, int x, int y) { PaintBox1MouseUp(s, x, y); },
                              {}});
    Panel1 = new QWidget(client);
    Panel1->setObjectName("Panel1");
    Panel2 = new SelectionFrame(client, "Panel2");
    Panel2->hide();
    Panel3 = new QWidget(client); // passes the frame's mouse to the sheet; draws nothing
    Panel3->setObjectName("Panel3");
    Panel3->resize(1, 1);

    build_menus();
    build_tool_bar();
    build_status_bar();

    ScrollBar_or = new ScrollBar(Qt::Horizontal, client);
    ScrollBar_or->setObjectName("ScrollBar_or");
    ScrollBar_ve = new ScrollBar(Qt::Vertical, client);
    ScrollBar_ve->setObjectName("ScrollBar_ve");
    for (QScrollBar* bar : {ScrollBar_or, ScrollBar_ve}) {
        bar->resize(17, 17); // the platform's standard thickness; lengths follow the window
        bar->setRange(0, 100);
        bar->setPageStep(10);
        bar->hide();
    }
    const int thickness = ScrollBar_or->sizeHint().height();
    ScrollBar_or->resize(ScrollBar_or->width(), thickness);
    ScrollBar_ve->resize(thickness, ScrollBar_ve->height());
    collega_barre_scorrimento();

    build_panels();
    build_view_switch();
    build_aiming();
    build_auxiliary();
    build_warning();
    build_title();

    prendi_fuoco = make_button(client, "prendi_fuoco", "prendi_fuoco");
    prendi_fuoco->move(-200, 0);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(periodo_tick_ms);
    QObject::connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();

    set_main_window_size_source([this] { return outer_window_size(*this, *client); });
    image_canvas.set_image(&Image1);
    image_canvas.set_display_list(true);
    image_canvas.set_change_signal([] { wake_tick(); });
    set_sheet_canvas(&image_canvas);

    place_status_bar();
    wire_commands();
    FormCreate();
    collega_riquadro();
}

TForm1::~TForm1() {
    set_main_window_size_source({});
    set_sheet_canvas(nullptr);
    if (Form1 == this) Form1 = nullptr;
}

int TForm1::Width() const {
    return outer_window_size(*this, *client).width();
}
int TForm1::Height() const {
    return outer_window_size(*this, *client).height();
}

void TForm1::set_status(int panel, const std::string& text) {
    if (panel < 0 || panel >= 7) return;
    status_panels[panel]->set_text(QString::fromStdString(text));
}

std::string TForm1::status(int panel) const {
    if (panel < 0 || panel >= 7) return {};
    return status_panels[panel]->text().toStdString();
}

QAction* TForm1::item(const std::string& name) const {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

QMenu* TForm1::menu(const std::string& name) const {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

QToolButton* TForm1::tool_button(const std::string& name) const {
    auto it = tool_buttons_.find(name);
    return it == tool_buttons_.end() ? nullptr : it->second;
}

// No control of the client area bears the name of a menu, a menu item or a tool button (a test
// keeps it so): the search of the client area is left for the names that are none of these.
void TForm1::set_enabled(const std::string& name, bool enabled) {
    bool found = false;
    if (QMenu* m = menu(name)) {
        m->menuAction()->setEnabled(enabled);
        found = true;
    } else if (QAction* a = item(name)) {
        a->setEnabled(enabled);
        found = true;
    }
    if (QToolButton* b = tool_button(name)) {
        b->setEnabled(enabled);
        found = true;
    }
    if (found) return;
    if (QWidget* w = client->findChild<QWidget*>(QString::fromStdString(name))) w->setEnabled(enabled);
}

bool TForm1::is_enabled(const std::string& name) const {
    if (QMenu* m = menu(name)) return m->menuAction()->isEnabled();
    if (QAction* a = item(name)) return a->isEnabled();
    if (QToolButton* b = tool_button(name)) return b->isEnabled();
    if (QWidget* w = client->findChild<QWidget*>(QString::fromStdString(name))) return w->isEnabled();
    return false;
}

void TForm1::build_menus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    new MenuBarChanges(bar);
    // An entry that is some other entry's parent is a sub-menu.
    auto is_parent = [](const char* name) {
        for (int i = 0; i < menu_entry_count; ++i)
            if (std::string(menu_entries[i].parent) == name) return true;
        return false;
    };
    for (int i = 0; i < menu_entry_count; ++i) {
        const MenuEntry& e = menu_entries[i];
        const QString caption = QString::fromUtf8(e.english);
        QAction* action = nullptr;
        if (is_parent(e.name)) {
            auto* m = new QMenu(caption, this);
            m->setObjectName(e.name);
            if (*e.parent == 0)
                bar->addMenu(m);
            else
                menus_.at(e.parent)->addMenu(m);
            menus_[e.name] = m;
            action = m->menuAction();
        } else {
            action = menus_.at(e.parent)->addAction(caption);
        }
        action->setObjectName(e.name);
        if (e.flags & menu_hidden) action->setVisible(false);
        items_[e.name] = action;
        if ((e.flags & menu_separator_after) && *e.parent) menus_.at(e.parent)->addSeparator();
    }
    QObject::connect(item("b_elett_menu"), &QAction::triggered, this, [this] { b_elett_menuClick(); });
}

void TForm1::build_tool_bar() {
    CoolBar1 = make_frame(client, "CoolBar1", QFrame::NoFrame, QFrame::Plain);
    CoolBar1->setFixedHeight(28);
    auto* layout = new QVBoxLayout(CoolBar1);
    layout->setContentsMargins(2, 0, 2, 0);
    ToolBar1 = new QToolBar(CoolBar1);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setIconSize(QSize(20, 20));
    ToolBar1->setMovable(false);
    layout->addWidget(ToolBar1);

    struct Tool {
        const char* name;
        const char* hint;
        bool hidden;
    };
    // Left to right; an empty name is a separator.
    static const Tool tools[] = {
        {"b_nuovo", "New", false},
        {"b_open", "Open", false},
        {"b_open_2", "Import", false},
        {"b_save", "Save", false},
        {"b_save_2", "Save As", false},
        {"b_save_3", "Save Selection", false},
        {"b_print", "Print", false},
        {"b_report", "Reports", false},
        {"", "", false},
        {"b_copy", "Copy", false},
        {"b_cut", "Cut", false},
        {"b_paste", "Paste", true},
        {"b_modifica", "Modify", false},
        {"", "", false},
        {"b_sel_all", "Select All", false},
        {"b_delete", "Delete", false},
        {"b_undo", "Undo", false},
        {"b_redo", "Redo", false},
        {"", "", false},
        {"b_pneu", "Pneumatic Components", false},
        {"b_elett", "Electric Components", false},
        {"b_plc", "PLC Components", false},
        {"b_3D", "3D Components", false},
        {"", "", false},
        {"b_testo", "Text", false},
        {"", "", false},
        {"b_diagnosi", "Verify Circuit", false},
        {"b_sim", "Start Simulation", false},
        {"b_sim_passo", "Start Step Simulation", false},
        {"", "", false},
        {"b_ridisegna", "Redraw", false},
        {"b_zoom_piu", "Zoom +", false},
        {"b_zoom_meno", "Zoom --", false},
        {"b_zoom_win", "Zoom Window", true},
        {"b_zoom_all", "Zoom All", false},
        {"b_color", "Colors", false},
        {"", "", false},
        {"b_gri", "Show Grid (Points Mode)", false},
        {"b_lin", "Show Grid (Lines Mode)", false},
        {"b_snap", "Set Snap For Electric Components", false},
        {"", "", false},
        {"Pul_2D", "Show Pneumatic, Electropneumatic and PLC Circuits", false},
        {"Pul_3D", "Show Tridimensional Machines", false},
        {"", "", false},
        {"tridime_2", "Perspective View", false},
        {"sop_2", "From Above View", false},
        {"scroll_3", "Show Scroll Icon", false},
        {"z_piu_3d", "Zoom +", true},
        {"z_meno_3d", "Zoom -", true},
        {"b_color_3D", "Screen Color", false},
        {"b_lin_3", "Show Grid", false},
    };
    for (const Tool& t : tools) {
        if (!*t.name) {
            ToolBar1->addSeparator();
            continue;
        }
        auto* b = new QToolButton;
        b->setObjectName(t.name);
        b->setAutoRaise(true);
        b->setIcon(tool_glyph(t.name));
        b->setToolTip(QString::fromUtf8(t.hint));
        b->setFixedSize(27, 26);
        QAction* holder = ToolBar1->addWidget(b);
        if (t.hidden) holder->setVisible(false);
        tool_buttons_[t.name] = b;
    }
}

void TForm1::build_status_bar() {
    StatusBar1 = new StatusBarOfPanels(client);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    // The sheet runs on under the status bar: without its own background the rulers show through.
    StatusBar1->setAutoFillBackground(true);
    for (int i = 0; i < 7; ++i) {
        const bool last = i == 6;
        auto* panel = new StatusPanel(status_widths[i], last, StatusBar1);
        StatusBar1->addWidget(panel, last ? 1 : 0);
        status_panels[i] = panel;
    }
}

void TForm1::place_status_bar() {
    const int h = StatusBar1->sizeHint().height();
    StatusBar1->setGeometry(0, client->height() - h, client->width(), h);
    CoolBar1->setGeometry(0, 0, client->width(), 28);
}

void TForm1::build_panels() {
    struct PanelParts {
        QFrame** panel;
        QFrame** buttons;
        QFrame** handle;
        QLabel** image;
        const char* name;
        const char* buttons_name;
        const char* handle_name;
        const char* image_name;
    };
    const PanelParts panel_parts[] = {
        {&Panel_pneu, &Panel_bottoni, &manico, &immagine_manico, "Panel_pneu", "Panel_bottoni", "manico",
         "__manico"},
        {&Panel_elett, &Panel_bottoni_el, &manico_e, &immagine_manico_e, "Panel_elett", "Panel_bottoni_el",
         "manico_e", "__manico_e"},
        {&Panel_plc, &Panel_bottoni_plc, &manico_plc, &immagine_manico_plc, "Panel_plc", "Panel_bottoni_plc",
         "manico_plc", "__manico_plc"},
        {&Panel_3d, &Panel_bottoni_3d, &manico_3d, &immagine_manico_3d, "Panel_3d", "Panel_bottoni_3d",
         "manico_3d", "__manico_3d"},
    };
    for (const PanelParts& s : panel_parts) {
        *s.panel = make_frame(client, s.name);
        *s.buttons = make_frame(*s.panel, s.buttons_name, QFrame::StyledPanel, QFrame::Sunken);
        *s.handle = make_frame(client, s.handle_name, QFrame::NoFrame, QFrame::Plain);
        (*s.handle)->resize(38, 31);
        *s.image = new QLabel(*s.handle);
        (*s.image)->setObjectName(s.image_name);
        (*s.image)->setPixmap(handle_picture(38, 31, true));
        (*s.image)->resize(38, 31);
        (*s.image)->move(7, 7); // FormCreate puts it at 0,0
        (*s.panel)->hide();
        (*s.handle)->hide();
    }
    // The pneumatic panel's designed place: below the tool bar, at the left edge.
    Panel_pneu->setGeometry(6, 36, 40, 308);

    tridime = new QToolButton(Panel_bottoni_3d);
    tridime->setObjectName("tridime");
    sop = new QToolButton(Panel_bottoni_3d);
    sop->setObjectName("sop");
    build_panel_buttons();
}

void TForm1::build_view_switch() {
    disposizioni = make_frame(client, "disposizioni");
    disposizioni->resize(112, 58);
    auto* label = new QLabel("Screen View", disposizioni);
    label->setObjectName("Label6");
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(4, 3, 104, 18);
    auto make_switch = [&](const char* name, const char* text, int left, const char* hint) {
        auto* l = new QLabel(text, disposizioni);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setFrameStyle(QFrame::Panel | QFrame::Raised);
        l->setGeometry(left, 23, 48, 30);
        l->setToolTip(hint);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    Pan_2D = make_switch("Pan_2D", "2D", 6, "Show Pneumatic, Electropneumatic and PLC Circuits");
    Pan_3D = make_switch("Pan_3D", "3D", 58, "Show Tridimensional Machines");
    Pan_2D->installEventFilter(this);
    Pan_3D->installEventFilter(this);
    disposizioni->hide();
}

void TForm1::build_aiming() {
    mirino = new QLabel(client);
    mirino->setObjectName("mirino");
    mirino->resize(32, 32);
    figura_mirino = new QLabel(mirino);
    figura_mirino->setObjectName("figura_mirino");
    figura_mirino->resize(32, 32);
    mirino->hide();
    auto picture = [&](const char* name, bool front) {
        auto* l = new QLabel(client);
        l->setObjectName(name);
        l->setPixmap(aiming_picture(front));
        l->resize(32, 32);
        l->move(-100, 0);
        return l;
    };
    mirino_sbieco = picture("mirino_sbieco", false);
    mirino_fronte = picture("mirino_fronte", true);
    backup_mirino = picture("backup_mirino", true);
    figura_mirino->setPixmap(aiming_picture(false));
}

void TForm1::build_auxiliary() {
    auto glyph_holder = [&](const char* name, const char* glyph) {
        auto* b = new QToolButton(client);
        b->setObjectName(name);
        b->setIcon(tool_glyph(glyph));
        return b;
    };
    giallo_1 = glyph_holder("giallo_1", "tridime");
    giallo_3 = glyph_holder("giallo_3", "tridime");
    blu_1 = glyph_holder("blu_1", "sop");
    blu_3 = glyph_holder("blu_3", "sop");
    Button2 = make_button(client, "Button2", "Button2");
    Button4 = make_button(client, "Button4", "Button4");
    Button5 = make_button(client, "Button5", "Button5");
    Button6 = make_button(client, "Button6", "Button6");
    Button7 = make_button(client, "Button7", "Button7");
    Button8 = make_button(client, "Button8", "+");
    Button9 = make_button(client, "Button9", "--");
    pul_ver_su = make_button(client, "pul_ver_su", "pul_ver_su");
}

void TForm1::build_warning() {
    Panel_terrificante = make_frame(client, "Panel_terrificante");
    Panel_terrificante->resize(title_picture_width + 16, title_picture_height + 60);
    auto* icon = new QLabel(Panel_terrificante);
    icon->setObjectName("icona_avvertenza");
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    icon->setGeometry(28, 0, 48, Panel_terrificante->height() - 50);
    icon->setAlignment(Qt::AlignCenter);
    auto* text = new QLabel(Panel_terrificante);
    text->setObjectName("testo_avvertenza");
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text->setText(QString::fromUtf8("Avvertenza: se è stato visualizzato il messaggio\n"
                                    "\"Cannot create file ... - Accesso negato\"\n"
                                    "si consiglia di disinstallare il programma e di reinstallarlo\n"
                                    "in una cartella diversa da \"Programmi\" e da \"Program Files\".\n"
                                    "L'installazione verrà eseguita correttamente."));
    QFont f = text->font();
    f.setPointSize(f.pointSize() + 2);
    text->setFont(f);
    text->setGeometry(96, 0, Panel_terrificante->width() - 112, Panel_terrificante->height() - 50);
    Button1 = make_button(Panel_terrificante, "Button1", "OK");
    Button1->resize(75, 25);
    Button1->move(Panel_terrificante->width() / 2 - 75 / 2, Panel_terrificante->height() - 25 - 10);
    QObject::connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm1::build_title() {
    titolo = make_frame(client, "titolo");
    titolo->resize(title_picture_width + 16, title_picture_height + 60);
    QPixmap sfondo_titolo = title_background();
    fig_titolo_inglese = new QLabel(titolo);
    fig_titolo_inglese->setObjectName("fig_titolo_inglese");
    fig_titolo_inglese->setPixmap(title_picture(sfondo_titolo, TitleLanguage::english));
    fig_titolo_inglese->resize(title_picture_width, title_picture_height);
    fig_titolo_italia = new QLabel(titolo);
    fig_titolo_italia->setObjectName("fig_titolo_italia");
    fig_titolo_italia->setPixmap(title_picture(std::move(sfondo_titolo), TitleLanguage::italian));
    fig_titolo_italia->resize(title_picture_width, title_picture_height);

    // The title image itself continues the start-up when clicked.
    immagine_starter_2 = new ClickableImage(titolo);
    immagine_starter_2->setObjectName("__starter_2");
    immagine_starter_2->setGeometry(8, 8, title_picture_width, title_picture_height);
    immagine_starter_2->setCursor(Qt::PointingHandCursor);
    immagine_starter_2->onClick = [this] { immagine_starter_2Click(); };

    starter_2 = make_button(titolo, "starter_2", "OK");
    starter_2->resize(75, 25);
    starter_2->setAutoDefault(true); // Enter on the focused button presses it
    QObject::connect(starter_2, &QPushButton::clicked, this, [this] { starter_2Click(); });

    // Button3 only listens for Enter; it sits out of sight inside the title panel.
    Button3 = make_button(titolo, "Button3", "Button3");
    Button3->move(-200, -200);
    Button3->installEventFilter(this);
}

void TForm1::resize_image(int width, int height) {
    image_canvas.set_image(nullptr); // no painter may stay open on the old picture
    Image1 = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    Image1.fill(colore_sfondo);
    image_canvas.set_image(&Image1);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    FormKeyDown(event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ? 13 : event->key());
    QMainWindow::keyPressEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Button3 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        Button3KeyDown(key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ? 13 : key->key());
        return true;
    }
    // The two view panels are labels: a click on an enabled one runs its handler.
    if ((watched == Pan_2D || watched == Pan_3D) && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QWidget*>(watched)->isEnabled()) {
        if (watched == Pan_2D)
            Pan_2DClick();
        else
            Pan_3DClick();
        return true;
    }
    if (watched == client && event->type() == QEvent::Resize) {
        place_status_bar();
        tieni_pannelli_in_vista();
        wake_tick(); // the sheet is laid out again for the new width
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::PaintBox1MouseDown(std::uint8_t shift, int x, int y) {
    premi_foglio(shift, x, y);
}

// The click drops what waits in the frame, lays a junction or a line's vertex, or clears the
// selection.
void TForm1::PaintBox1Click() {
    clic_foglio(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
}

void TForm1::PaintBox1MouseUp(std::uint8_t shift, int x, int y) {
    rilascia_foglio(shift, x, y);
    if (simulazione_in_corso != 0) return;
    // A right press on an element asked for its editor: the release opens it. The editors of the
    // other kinds come with their dialogs.
    if (modifica_cilindro.attiva == 1) {
        modifica_cilindro.attiva = 0;
        if (cilindro_modificabile(modifica_cilindro.indice)) apri_modifica_cilindro(modifica_cilindro.indice);
    } else if (modifica_simbolo.attiva == 1) {
        modifica_simbolo.attiva = 0;
        apri_modifica_simbolo(modifica_simbolo.indice);
    } else if (modifica_valvola.attiva == 1) {
        modifica_valvola.attiva = 0;
        if (valvola_modificabile(modifica_valvola.indice)) apri_modifica_valvola(modifica_valvola.indice);
    } else if (apri_editor_richiesto() || apri_editor_plc_richiesto() || apri_modifica_robot_richiesta() ||
               apri_modifica_trasportatore_richiesta() || apri_modifica_dispositivo_richiesta()) {
        ridisegna_circuito();
    }
}

void TForm1::Timer1Timer() {
    // The tick works on the main window: a window that is no longer it does not tick.
    if (Form1 != this) {
        Timer1->stop();
        return;
    }
    ciclo_simulazione();
    if (tick_at_rest()) riposa_tick();
}

void installa_barra_stato_finestra() {
    StatusBarWindow w;
    w.show = [](int panel, const std::string& text) {
        if (!Form1) return false;
        Form1->set_status(panel, text);
        return true;
    };
    w.read = [](int panel, std::string& text) {
        if (!Form1) return false;
        text = Form1->status(panel);
        return true;
    };
    set_status_bar_window(std::move(w));
}
