#include "app/startup.h"
#include "drawing/redraw.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>

#include "app/component_panels.h"
#include "sheet/globals.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app/settings_files.h"
#include "app/edit_frame.h"
#include "app/symbol_settings.h"
#include "app/zoom_geometry.h"
#include "app/scroll_caption.h"
#include "app/view_switch.h"
#include "document/save.h"
#include "document/open.h"
#include "editor/command_lock.h"
#include "model/store.h"
#include "platform/colours.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "simulation/control/run_tick.h"
#include "app/tick.h"

std::vector<std::string> argomenti_programma;

std::string manuale_2d_italiano;
std::string manuale_2d_inglese;
std::string manuale_3d_inglese;
std::string manuale_3d_italiano;

u8 richiesta_chiusura = 0;
u8 richiesta_orientamento = 0;
u8 trascinamento_attivo = 0;
u8 tasto_premuto = 0;
u8 maniglia_spostata = 0;

namespace {

// The European symbol set always has a contact marking: literal when none is set.
void etichettatura_europea_predefinita() {
    if (regione != "Europa" || !etichettatura_contatti.empty()) return;
    etichettatura_contatti = "letterale";
    aggiorna_glifo_solenoide();
    aggiorna_simboli_elettrici("Europa");
}

QSize screen_size() {
    if (QScreen* s = QGuiApplication::primaryScreen()) return s->geometry().size();
    return {1024, 768};
}

void set_caption(const char* item, const char* english, const char* italian) {
    QAction* a = Form1->item(item);
    if (!a) return;
    if (lingua_corrente == "Inglese")
        a->setText(english);
    else if (lingua_corrente == "Italiano")
        a->setText(italian);
}

void set_image_index(QToolButton* button, int index) {
    button->setProperty("ImageIndex", index);
}

} // namespace

bool avviato_con_argomento() {
    return !argomenti_programma.empty();
}

std::string cartella_di(const std::string& percorso) {
    return folder_of(percorso);
}

std::string percorso_dati(const std::string& nome) {
    return join_path(join_path(program_folder(), "C"), nome);
}

void centra_mirino() {
    TForm1* f = Form1;
    const int s = 7 * passo_griglia;
    if (s <= 0) return;
    f->mirino->move((f->Width() / 2 / s) * s - f->mirino->width() / 2 + s,
                    (f->Height() / 2 / s) * s - f->mirino->height() / 2 + s);
}

void adatta_scroll_verticale() {
    TForm1* f = Form1;
    const bool bar = !f->CoolBar1->isHidden();
    const int cool = bar ? f->CoolBar1->height() : 0;
    f->ScrollBar_ve->resize(
        f->ScrollBar_ve->width(),
        std::max(0, f->Height() - cool - f->ScrollBar_or->height() - f->StatusBar1->height() - 52));
    f->ScrollBar_ve->move(f->Width() - f->ScrollBar_ve->width() - 5, cool);
    f->ScrollBar_ve->show();
}

void TForm1::FormCreate() {
    // 1. Hidden auxiliary controls go out of sight.
    for (QWidget* w :
         std::initializer_list<QWidget*>{giallo_1, giallo_3, blu_1, blu_3, Button8, Button9, Button4, Button5,
                                         Button6, Button2, Button7, pul_ver_su, prendi_fuoco})
        w->move(-200, w->y());

    // 2. Handle states.
    richiesta_chiusura = richiesta_orientamento = trascinamento_attivo = tasto_premuto = maniglia_spostata =
        0;

    // 3. Panels in a row from the pneumatic panel's place, each handle at its panel.
    Panel_elett->move(Panel_pneu->x() + 50, Panel_pneu->y());
    Panel_plc->move(Panel_elett->x() + 50, Panel_pneu->y());
    Panel_3d->move(Panel_plc->x() + 50, Panel_pneu->y());
    manico->move(Panel_pneu->x() + 1, Panel_pneu->y() + 2);
    manico_e->move(Panel_elett->x() + 1, Panel_elett->y() + 2);
    manico_plc->move(Panel_plc->x() + 1, Panel_plc->y() + 3);
    manico_3d->move(Panel_3d->x() + 1, Panel_3d->y() + 2);
    for (QLabel* image : {immagine_manico, immagine_manico_e, immagine_manico_3d, immagine_manico_plc})
        image->move(0, 0);

    // 4. All four laid out vertically; the tool bar is 28 pixels high.
    disponi_pannello_pneumatico("verticale");
    disponi_pannello_elettrico("verticale");
    disponi_pannello_plc("verticale");
    disponi_pannello_3d("verticale");
    CoolBar1->setFixedHeight(28);

    // 5. Folders: all data lives under the program's own folder, however it was started.
    if (!avviato_con_argomento()) {
        const std::string manuali = join_path(program_folder(), "B");
        manuale_2d_italiano = join_path(manuali, "Manuale d'uso.pdf");
        manuale_2d_inglese = join_path(manuali, "User Manual.pdf");
        manuale_3d_inglese = join_path(manuali, "User Manual - 3D.pdf");
        manuale_3d_italiano = join_path(manuali, "Manuale d'uso - Simulatore 3D.pdf");
        const std::string x = percorso_dati("x");
        cartella_dati = settings_folder(x.substr(0, x.size() - 1), installed_copy());
    } else {
        cartella_programma = cartella_di(join_path(program_folder(), "quorvane"));
        cartella_dati = settings_folder(join_path(cartella_programma, "C") + path_separator, installed_copy());
        cartella_manuali = join_path(cartella_programma, "B") + path_separator;
        manuale_2d_italiano = cartella_manuali + "Manuale d'uso.pdf";
        manuale_2d_inglese = cartella_manuali + "User Manual.pdf";
        manuale_3d_inglese = cartella_manuali + "User Manual - 3D.pdf";
        manuale_3d_italiano = cartella_manuali + "Manuale d'uso - Simulatore 3D.pdf";
        cartella_esempi = join_path(cartella_programma, "D") + path_separator;
    }

    // 6. Focus button out of sight; rulers and reference lines shown.
    prendi_fuoco->move(prendi_fuoco->x(), -500);
    righelli_visibili = mostra_linee_cursore = mostra_linee_trascinamento = mostra_linee_nuova_linea = 1;
    for (const char* name : {"show_cursor", "show_selection", "show_line", "Show1"})
        set_caption(name, "Hide", "Nascondi");

    // 7. Colours.
    Panel3->move(1, 1);
    colore_inattivo = Qt::black;
    colore_attivo = Qt::red;
    colore_sfondo = colour_from_name("clBtnFace");
    colore_carica = Qt::red;
    colore_scarica = Qt::blue;

    // 8. The off-screen picture, as large as the screen, just beyond its right edge.
    const QSize screen = screen_size();
    Panel1->setGeometry(screen.width(), -scarto_verticale, screen.width(), screen.height());
    resize_image(screen.width(), screen.height());

    // 9. Zoom level 3.
    livello_zoom = 3;
    adatta_area_disegno();
    aggiorna_barre_scorrimento();

    // 10. Status bar.
    mostra_zoom_2d();
    mostra_zoom_3d();

    // 11. The sheet as large as the window, cleared.
    PaintBox1->setGeometry(0, -scarto_verticale, Width(), Height());
    image_canvas.fill(colore_sfondo);

    // 12. Symbol set of the electric panel.
    aggiorna_simboli_elettrici(regione);

    // 13. Title centred on the screen, its OK button centred at its foot.
    titolo->move(screen.width() / 2 - titolo->width() / 2, screen.height() / 2 - titolo->height() / 2);
    starter_2->move(titolo->width() / 2 - starter_2->width() / 2,
                    titolo->height() - starter_2->height() - 10);

    // 14. Every command locked until the title panel is closed, also those the run lock spares: the
    // example menus would run before the message catalogue is read, and the zoom buttons would
    // draw the sheet behind the title.
    blocca_comandi();
    for (const char* name : {"b_zoom_piu", "b_zoom_meno", "Run", "b_sim", "Demo1", "Demo2", "tridime_2",
                             "sop_2", "z_piu_3d", "z_meno_3d"})
        set_enabled(name, false);

    // 15. Title picture by the current language: "nnn.exe" is read only after the title's OK.
    if (lingua_corrente == "Inglese") {
        fig_titolo_inglese->move(8, 8);
        fig_titolo_italia->move(1000, 1000);
    } else if (lingua_corrente == "Italiano") {
        fig_titolo_italia->move(8, 8);
        fig_titolo_inglese->move(1000, 1000);
    }

    // 16. The warning panel lies under the title.
    Panel_terrificante->move(titolo->pos());
    Panel_terrificante->stackUnder(titolo);

    // 17. Idle handler: the event loop is idle when it is about to wait for events.
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
        QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, this, [this] { ApplicationIdle(); });

    // 18. 3D-only commands off (the sheet starts in the 2D view); aiming image hidden and centred.
    for (const char* n : {"b_color_3D", "scroll_3", "b_lin_3", "tridime_2", "tridime", "sop_2", "sop",
                          "z_piu_3d", "z_meno_3d"})
        set_enabled(n, false);
    mirino->hide();
    centra_mirino();
    aggiorna_didascalia_scroll();
}

void TForm1::FormActivate() {
    disponi_pannello_elettrico("verticale");
    larghezza_finestra = Width();
    altezza_finestra = Height();
    prendi_fuoco->setFocus();
}

void TForm1::ApplicationIdle() {
    if (!titolo->isHidden() && !starter_2->hasFocus()) starter_2->setFocus();
}

void TForm1::starter_2Click() {
    avvia_programma();
}
void TForm1::immagine_starter_2Click() {
    avvia_programma();
}

void TForm1::FormKeyDown(int key) {
    if (key == 13 && !titolo->isHidden()) avvia_programma();
}

void TForm1::Button3KeyDown(int key) {
    if (key == 13 && !titolo->isHidden()) avvia_programma();
}

void TForm1::Button1Click() {
    end_process(exit_failure);
}

void TForm1::b_elett_menuClick() {
    alterna_pannello_elettrico();
}

void avvia_programma() {
    TForm1* f = Form1;

    // 1. Aiming pictures out of sight; the front view shown.
    for (QLabel* l : {f->mirino_sbieco, f->mirino_fronte, f->backup_mirino})
        l->move(-100, l->y());
    f->figura_mirino->setPixmap(f->mirino_fronte->pixmap());

    // 2. View direction and the view buttons' glyphs.
    direzione_vista = "3d";
    set_image_index(f->tool_button("tridime_2"), 95);
    set_image_index(f->tool_button("sop_2"), 89);
    f->tridime->setIcon(f->giallo_3->icon());
    f->sop->setIcon(f->blu_1->icon());

    // 3. The view switch panel at the top right.
    disponi_pannello_vista();

    // 4. 2D view.
    vista_3d = 0;
    auto paint = [](QLabel* l, QColor c) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, c);
        pal.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(pal);
    };
    paint(f->Pan_2D, Qt::red);
    paint(f->Pan_3D, Qt::blue);

    // 5. The title goes; the warning panel under it now shows.
    f->titolo->hide();

    // 6. Sheet and scroll bars.
    f->PaintBox1->resize(f->Width(), f->Height());
    f->ScrollBar_or->setGeometry(0, f->StatusBar1->y() - f->ScrollBar_or->height(), f->Width() - 5,
                                 f->ScrollBar_or->height());
    f->ScrollBar_or->show();
    adatta_scroll_verticale();

    // 7. Settings files. A file that exists but cannot be read keeps its default; it is reported
    // once the catalogue is loaded.
    forget_settings_reports();
    leggi_colori();
    leggi_sfondo_3d();
    leggi_lingua();
    leggi_forma_sorgente();
    leggi_regione();
    leggi_opzioni();
    // No stored symbol set: the US set, which panel 4 already names. Without it the electric
    // panel shows no buttons and the sheet is not drawn.
    ensure_symbol_set();
    // The European set with no contact marking stored (no "cof.exe" yet): without one, coils and
    // solenoids would be drawn with no name.
    etichettatura_europea_predefinita();
    // The status bar named the set when "rrr.exe" was read, before "cof.exe" gave the labelling.
    mostra_simboli_elettrici(regione);

    // 8.
    f->Panel_terrificante->hide();

    // 9. Panel layouts.
    disponi_pannello_elettrico("orizzontale");
    disponi_pannello_elettrico("verticale");
    disponi_pannello_plc("verticale");
    disponi_pannello_3d("verticale");

    // 10.
    if (forma_sorgente_predefinita != "palla" && forma_sorgente_predefinita != "triangolo")
        forma_sorgente_predefinita = "palla";
    disponi_pannello_pneumatico(f->Panel_pneu->height() > f->Panel_pneu->width() ? "verticale"
                                                                                 : "orizzontale");

    // 11. Message catalogue; a missing one ends the program. One that is there but cannot be read
    // throws like a settings file; the warning panel comes back, else the window is left with its
    // commands locked and no way on but closing it.
    try {
        if (!carica_catalogo()) return;
    } catch (...) {
        f->Panel_terrificante->show();
        throw;
    }
    show_waiting_settings_messages();

    // 12.
    colora_riquadro();

    // 13. Commands unlocked; the zoom buttons as the view's rule sets them.
    sblocca_comandi();
    for (const char* name : {"Run", "b_sim", "Demo1", "Demo2"})
        f->set_enabled(name, true);

    // 14. Component panels shown.
    for (QWidget* w : std::initializer_list<QWidget*>{f->manico, f->Panel_pneu, f->Panel_elett, f->manico_e,
                                                      f->Panel_plc, f->manico_plc, f->Panel_3d, f->manico_3d})
        w->show();
    for (QWidget* w : {f->manico, f->manico_e, f->manico_plc, f->manico_3d})
        w->raise();
    disponi_pannello_3d("verticale");

    // The empty sheet counts as saved until it is changed.
    mark_document_saved();

    // 15. The document named on the command line.
    if (avviato_con_argomento()) {
        // A file that cannot be read is refused with its message; the start-up goes on with
        // the empty document.
        const RedrawBatch una_passata;
        carica_da_percorso(argomenti_programma.front());
        etichettatura_europea_predefinita();
    }

    // 16. The commands of the 2D view, 3D-only ones off.
    comandi_della_vista();
    aggiorna_didascalia_scroll();
    f->disposizioni->show();
    f->disposizioni->raise();

    // 17.
    set_caption("screen_2", "Hide", "Nascondi");

    // 18. A screen too small for the program.
    if (f->Width() < 850) {
        mostra_messaggio(lingua_corrente, 566);
        f->prendi_fuoco->setFocus();
    }

    // 19.
    aggiorna_segni_menu();
}
