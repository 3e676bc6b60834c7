// The pictures of the manual of the work cell.
#include <QAction>

#include "app/main_window.h"
#include "app/view_switch.h"
#include "manual_pictures.h"
#include "picture_support.h"
#include "sheet_builder.h"

void cell_pictures(PictureSet& pictures) {
    for (const char* item : {"RobotCartesiano1", "RobotCilindrico1", "trasportatoreLineare1", "trasportatoreRotativo1",
                             "Alimentatore1", "Scarico1", "Pulsante1", "Lampada1", "Tempor1", "Contator1", "Colori_3"})
        pictures.save(QString("x-") + item, dialog_picture([item] { menu_command(item); }, {}));
    const char* cells[] = {"uno", "due", "tre", "quattro", "cinque", "sei"};
    for (int k = 0; k < 6; ++k) {
        open_example((std::string(cells[k]) + "_3D").c_str());
        tick(300);
        pictures.save(QString("x-demo%1").arg(k + 1), window_picture());
        menu_command("Vistadallalto1");
        tick(2);
        pictures.save(QString("x-demo%1-above").arg(k + 1), window_picture());
        close_example();
    }
}
