#pragma once
// The main window TForm1: the sheet, its off-screen picture, scroll bars, tool bar, status bar,
// floating component panels, the title panel shown at start-up and the installation warning.
#include <QFrame>
#include <cstdint>
#include <QLabel>
#include <functional>
#include <QImage>
#include <QMainWindow>
#include <map>
#include <memory>
#include <string>

#include "platform/canvas.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QTimer;
class QToolBar;
class QToolButton;
class QStatusBar;
class StatusPanel;

// The drawing surface of the sheet: shows the off-screen picture Image1, brought up to what its
// canvas (when given) has drawn.
class PaintBoxWidget : public QWidget {
  public:
    PaintBoxWidget(const QImage* image, QWidget* parent, Canvas* canvas = nullptr);

    // Repaints the part of the widget that shows `changed`, a region of the picture.
    void show_changes(const QRegion& changed);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const QImage* image_;
    Canvas* canvas_;
};

// A picture that reports clicks (the title image that continues the start-up).
class ClickableImage : public QLabel {
  public:
    using QLabel::QLabel;
    std::function<void()> onClick;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class TForm1 : public QMainWindow {
  public:
    TForm1();
    ~TForm1() override;

    // Window size as the sheet geometry counts it: the outer width and height of the window,
    // title bar, menu bar and borders included (platform/window_size.h).
    int Width() const;
    int Height() const;
    // Client area size (below the menu bar).

    // Status bar panel text (panels 0..6).
    void set_status(int panel, const std::string& text);
    std::string status(int panel) const;

    // Menu items and menus by their names ("b_sim_menu", "Run" ...); nullptr when unknown.
    QAction* item(const std::string& name) const;
    QMenu* menu(const std::string& name) const;
    // Enables or disables a control by name: a menu item, a top-level menu or a tool button.
    void set_enabled(const std::string& name, bool enabled);
    bool is_enabled(const std::string& name) const;
    QToolButton* tool_button(const std::string& name) const;

    // Handlers. Those of the images named "__starter_2" and "__manico..." are named after the
    // image members: C++ reserves every name with a double underscore.
    void FormCreate();
    void starter_2Click();
    void immagine_starter_2Click();
    void Button1Click();
    void FormKeyDown(int key);
    void Button3KeyDown(int key);
    void ApplicationIdle();
    void Timer1Timer();
    void b_elett_menuClick();
    void FormActivate();

    // --- Component panels, handles and view toggles (panel_buttons.cpp, panel_handles.cpp) ---
    // Makes a panel or tool button reachable by name (hints, enabling, layouts).
    void register_button(const std::string& name, QToolButton* button);
    void build_panel_buttons();
    void immagine_manicoMouseDown(int x, int y);
    void immagine_manicoMouseMove(int x, int y);
    void immagine_manicoMouseUp(int x, int y);
    void immagine_manico_eMouseDown(int x, int y);
    void immagine_manico_eMouseMove(int x, int y);
    void immagine_manico_eMouseUp(int x, int y);
    void immagine_manico_plcMouseDown(int x, int y);
    void immagine_manico_plcMouseMove(int x, int y);
    void immagine_manico_plcMouseUp(int x, int y);
    void immagine_manico_3dMouseDown(int x, int y);
    void immagine_manico_3dMouseMove(int x, int y);
    void immagine_manico_3dMouseUp(int x, int y);
    void manicoMouseDown(int x, int y);
    void manicoMouseMove(int x, int y);
    void manicoMouseUp(int x, int y);
    void figura_mirinoMouseDown(int x, int y);
    void figura_mirinoMouseMove(int x, int y);
    void figura_mirinoMouseUp(int x, int y);
    void Show_button_barClick();
    void Show1Click();
    void show_cursorClick();
    void show_selectionClick();
    void show_lineClick();
    void screen_2Click();
    void prendi_fuocoClick();

    // --- Language (language.cpp) ---
    void EnglishClick();
    void ItalianClick();

    // --- Commands of the tool bar and the menus (main_commands.cpp) ---
    void wire_commands();
    void b_nuovoClick();
    void b_openClick();
    void b_open_2Click();
    void b_saveClick();
    void b_save_2Click();
    void b_save_3Click();
    void b_reportClick();
    void Report1Click();
    void b_reportageClick();
    void ReportageClick();
    void b_nomiClick();
    void nomi_plcClick();
    void b_indirizziClick();
    void indirizzi_plcClick();
    void b_copyClick();
    void CopyClick();
    void b_sel_allClick();
    void b_deleteClick();
    void b_cutClick();
    void CutClick();
    void Select_allClick();
    void DeleteClick();
    void b_undoClick();
    void b_redoClick();
    void b_pneuClick();
    void b_pneu_menuClick();
    void b_simboli_PNClick();
    void b_simboli_PN_menuClick();
    void CylinderClick();
    void modificaClick();
    void b_modificaClick();
    void b_cil_panClick();
    void ValveClick();
    void b_valve_panClick();
    void TextClick();
    void b_testoClick();
    void menu_motoreClick();
    void b_motoreClick();
    void menu_contatto_motoreClick();
    void b_motore_euroClick();
    void b_motore_usaClick();
    void MemoryClick(); // the logic dialog's openers (logic_commands.cpp)
    void LogicUnits1Click();
    void logic_eClick();
    void Sequencer1Click();
    void CounterClick(); // counters, comparisons, operations and timers (logic_commands.cpp)
    void TimerClick();
    void counter_eClick();
    void contatore_plcClick();
    void confronto_plcClick();
    void operazione_plcClick();
    void temporizzatore_plcClick();
    void rip_ultimoClick();
    void b_elettClick();
    void b_plcClick();
    void b_plc_menuClick();
    void ToolButton2Click();
    void b_3DClick();
    void b_3D_menuClick();
    void b_cartClick(); // the new-robot commands of the 3D panel and menu
    void RobotCartesiano1Click();
    void cilindrico_newClick();
    void RobotCilindrico1Click();
    void b_traspClick(); // the new conveyor, feeder and unloading station commands
    void trasportatoreLineare1Click();
    void b_rotClick();
    void trasportatoreRotativo1Click();
    void b_alimClick();
    void Alimentatore1Click();
    void b_scarClick();
    void Scarico1Click();
    void b_simClick();
    void b_sim_passoClick();
    void b_diagnosiClick();
    void b_colorClick();
    void ColorsClick();
    void b_ridisegnaClick();
    void RidisClick();
    void b_zoom_piuClick();
    void Zoom_piuClick();
    void b_zoom_menoClick();
    void Zoom_menoClick();
    void b_zoom_allClick();
    void ZoomAllClick();
    void b_zoom_winClick();
    void ZoomWinClick();
    void b_griClick();
    void ShowClick();
    void b_linClick();
    void Show2Click();
    void b_snapClick();
    void sub_snapClick();
    // The 2D/3D switch, the view directions and the 3D view's display commands (view_commands.cpp).
    void Pan_2DClick();
    void Pan_3DClick();
    void Pul_2DClick();
    void Pul_3DClick();
    void tridimeClick();
    void tridime_2Click();
    void Vista3D1Click();
    void sopClick();
    void sop_2Click();
    void Vistadallalto1Click();
    void davClick();
    void dieClick();
    void desClick();
    void sinClick();
    void sotClick();
    void _zoom_menClick();
    void _zoom_piuClick();
    void assiClick();
    void assi_mirClick();
    void scroll_3Click();
    void b_lin_3Click();
    void griglia_3Click();
    void b_color_3DClick();
    void Colori_3Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void PaintBox1Paint();
    // The mouse on the sheet (platform/forms/mouse_events.h: shift state, paint-box pixels).
    void PaintBox1MouseDown(std::uint8_t shift, int x, int y);
    void PaintBox1Click();
    void PaintBox1MouseUp(std::uint8_t shift, int x, int y);
    void UnitsClick();
    // Printing, examples, help and about (print_circuit.cpp, examples.cpp, help.cpp).
    void b_printClick();
    void PrintClick();
    void Chiudi1Click();
    void Chiudi2Click();
    void Help_2Click();
    void Help_3Click();
    void b_aboutClick();

    // --- File, edit and settings commands (file_commands.cpp, document_commands.cpp,
    // symbol_commands.cpp) and the scroll bars (zoom_geometry.cpp) ---
    void ScrollBar_orScroll();
    void ScrollBar_veScroll();
    void ScrollBar_orChange();
    void ScrollBar_veChange();
    void NewClick();
    void OpenClick();
    void ImportClick();
    void SaveClick();
    void SaveasClick();
    void SaveSelectionClick();
    void ExitClick();
    void UndoClick();
    void RedoClick();
    void USAClick();
    void letteraleClick();
    void iecClick();
    void EuropeClick();
    void label_siClick();
    void label_noClick();
    void convenzionaleClick();
    void isoClick();
    void NessunoClick();
    void con_letClick();
    void con_isoClick();
    void nomorClick();
    void iecmorClick();
    void grid_rifClick();
    void incrocioClick();
    bool FormCloseQuery(); // false refuses the closing
    bool FormClose();      // false when the unsaved changes were not saved: the window stays
    void triangoloClick();
    void PallaClick();

    // Off-screen picture of the sheet and its canvas.
    QImage Image1;
    Canvas image_canvas;
    void resize_image(int width, int height); // resizes Image1 (cleared to colore_sfondo)

    QWidget* client = nullptr; // the client area below the menu bar
    PaintBoxWidget* PaintBox1 = nullptr;
    QWidget* Panel1 = nullptr; // holds Image1, off screen
    QWidget* Panel2 = nullptr; // the selection frame
    QWidget* Panel3 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    StatusPanel* status_panels[7] = {};
    QScrollBar* ScrollBar_or = nullptr;
    QScrollBar* ScrollBar_ve = nullptr;
    QFrame* CoolBar1 = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    // Component panels, their button panels and drag handles (with the handle images).
    QFrame* Panel_pneu = nullptr;
    QFrame* Panel_elett = nullptr;
    QFrame* Panel_plc = nullptr;
    QFrame* Panel_3d = nullptr;
    QFrame* Panel_bottoni = nullptr;
    QFrame* Panel_bottoni_el = nullptr;
    QFrame* Panel_bottoni_plc = nullptr;
    QFrame* Panel_bottoni_3d = nullptr;
    QFrame* manico = nullptr;
    QFrame* manico_e = nullptr;
    QFrame* manico_plc = nullptr;
    QFrame* manico_3d = nullptr;
    QLabel* immagine_manico = nullptr;     // "__manico"
    QLabel* immagine_manico_e = nullptr;   // "__manico_e"
    QLabel* immagine_manico_plc = nullptr; // "__manico_plc"
    QLabel* immagine_manico_3d = nullptr;  // "__manico_3d"
    QToolButton* tridime = nullptr;        // 3D panel view buttons
    QToolButton* sop = nullptr;

    // View switch panel.
    QFrame* disposizioni = nullptr;
    QLabel* Pan_2D = nullptr;
    QLabel* Pan_3D = nullptr;

    // Aiming image of the 3D view and its pictures.
    QLabel* mirino = nullptr;
    QLabel* figura_mirino = nullptr;
    QLabel* mirino_sbieco = nullptr;
    QLabel* mirino_fronte = nullptr;
    QLabel* backup_mirino = nullptr;

    QPushButton* prendi_fuoco = nullptr;

    // Hidden auxiliary controls (glyph holders and spare buttons).
    QToolButton* giallo_1 = nullptr;
    QToolButton* giallo_3 = nullptr;
    QToolButton* blu_1 = nullptr;
    QToolButton* blu_3 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;
    QPushButton* pul_ver_su = nullptr;

    // Title panel.
    QFrame* titolo = nullptr;
    QLabel* fig_titolo_inglese = nullptr;
    QLabel* fig_titolo_italia = nullptr;
    ClickableImage* immagine_starter_2 = nullptr; // "__starter_2"
    QPushButton* starter_2 = nullptr;
    QPushButton* Button3 = nullptr;

    // Installation warning panel.
    QFrame* Panel_terrificante = nullptr;
    QPushButton* Button1 = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override; // FormCloseQuery, then FormClose
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build_menus();
    void build_tool_bar();
    void build_status_bar();
    void build_panels();
    void build_title();
    void build_warning();
    void build_view_switch();
    void build_aiming();
    void build_auxiliary();
    void place_status_bar();

    std::map<std::string, QAction*> items_;
    std::map<std::string, QMenu*> menus_;
    std::map<std::string, QToolButton*> tool_buttons_;
};

extern TForm1* Form1;
