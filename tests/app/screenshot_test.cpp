// Writes pictures of the main window, some dialogs and catalogue messages, in English and in
// Italian, when QV_SCREENSHOTS names a folder (a look by eye; nothing is asserted about pixels).
#include <QDir>
#include <QPixmap>
#include <cstdlib>

#include "app/colours_dialog.h"
#include "app/about_dialog.h"
#include "app/heading_dialog.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app/startup.h"
#include "app_fixture.h"
#include "model/store.h"
#include "platform/paths.h"
#include "platform/forms/modal.h"
#include "app/tick.h"
#include "test_support.h"

class ScreenshotTest : public AppTest {};

TEST_F(ScreenshotTest, MainWindowInBothLanguages) {
    const char* target = std::getenv("QV_SCREENSHOTS");
    if (!target) GTEST_SKIP() << "set QV_SCREENSHOTS to a folder to write the pictures";
    const QString dir = QString::fromLocal8Bit(target);
    QDir().mkpath(dir);
    write_setting("rrr.exe", "Europa\r\n");
    write_setting("nnn.exe", "Inglese\r\n");
    create_forms();
    Form1->resize(1600, 1000);
    Form1->show();
    avvia_programma();
    Form1->FormActivate();
    larghezza_finestra = 0;
    Form1->Timer1Timer(); // lays the sheet out for the window's size
    Form1->grab().save(dir + "/en.png");
    Form1->ItalianClick();
    Form1->grab().save(dir + "/it.png");
    Form1->EnglishClick();

    modal.on_form = [&](QDialog* d) {
        d->adjustSize();
        d->grab().save(dir + "/" + d->objectName() + ".png");
    };
    Form1->b_colorClick();
    mostra_notizie();
    show_modal(disponibile);

    // Messages as shipped: a comma in a name (41), a file name without extension (90).
    for (const char* file : {"A.exe", "B.exe"})
        write_file(join_path(join_path(folder, "A"), file),
                   read_file(std::string(QUORVANE_DATA) + "/A/" + file));
    ASSERT_TRUE(carica_catalogo());
    for (const char* lingua : {"Inglese", "Italiano"}) {
        lingua_corrente = lingua;
        for (int n : {41, 90}) {
            modal.on_form = [&](QDialog* d) {
                d->grab().save(dir + QString("/la2_%1_%2.png").arg(lingua).arg(n));
            };
            mostra_messaggio(lingua, n);
        }
    }
}
