#pragma once
// The main window TForm1: the sheet, its off-screen picture, scroll bars, tool bar, status bar,
// floating component panels, the title panel shown at start-up and the installation warning.
#include <QFrame>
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

// The drawing surface of the sheet: shows the off-screen picture Image1.
class PaintBoxWidget : public QWidget {
  public:
    PaintBoxWidget(const QImage* image, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const QImage* image_;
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
    // title bar, menu bar and borders included (see chrome_height()).
    int Width() const;
    int Height() const;
    // Client area size (below the menu bar).
    int ClientWidth() const;
    int ClientHeight() const;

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

    // Handlers.
    void FormCreate();
    void starter_2Click();
    void __starter_2Click();
    void Button1Click();
    void FormKeyDown(int key);
    void Button3KeyDown(int key);
    void ApplicationIdle();
    void Timer1Timer();
    void b_elett_menuClick();
    void FormActivate();

    // Document frame commands, defined beside their routines: zoom, grid, snap and scroll
    // (zoom_commands.cpp, zoom_geometry.cpp), symbol settings (symbol_commands.cpp), saving and
    // undo (document/save_commands.cpp), New, Open, Import and closing (file_commands.cpp).
    void Zoom_piuClick();
    void b_zoom_piuClick();
    void Zoom_menoClick();
    void b_zoom_menoClick();
    void ZoomAllClick();
    void b_zoom_allClick();
    void ZoomWinClick();
    void b_zoom_winClick();
    void ShowClick();
    void b_griClick();
    void Show2Click();
    void b_linClick();
    void b_snapClick();
    void sub_snapClick();
    void RidisClick();
    void b_ridisegnaClick();
    void ScrollBar_orScroll();
    void ScrollBar_veScroll();
    void ScrollBar_orChange();
    void ScrollBar_veChange();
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
    void SaveClick();
    void b_saveClick();
    void SaveasClick();
    void b_save_2Click();
    void SaveSelectionClick();
    void b_save_3Click();
    void UndoClick();
    void b_undoClick();
    void RedoClick();
    void b_redoClick();
    void NewClick();
    void b_nuovoClick();
    void OpenClick();
    void b_openClick();
    void ImportClick();
    void b_open_2Click();
    void ExitClick();
    bool FormCloseQuery(); // false refuses the closing
    bool FormClose();      // false when the unsaved changes were not saved: the window stays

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
    QLabel* status_panels[7] = {};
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
