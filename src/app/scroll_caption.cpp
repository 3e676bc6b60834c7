/*
 * Sets the 3D scroll tool button's hint and its menu item's caption to a hide or show text, chosen
 * by whether `mirino` is visible and by the current language.
 */
#include "app/scroll_caption.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>

#include "app/main_window.h"
#include "model/store.h"

void aggiorna_didascalia_scroll() {
    TForm1* f = Form1;
    const bool shown = !f->mirino->isHidden();
    QString text;
    // Any language other than these two returns early, leaving both texts unchanged.
    if (lingua_corrente == "Inglese")
        text = shown ? "Hide Scroll Icon" : "Show Scroll Icon";
    else if (lingua_corrente == "Italiano")
        text = shown ? "Nascondi Scroll" : "Visualizza Scroll";
    else
        return;
    // A button or menu item that is not found is skipped.
    if (QToolButton* b = f->tool_button("scroll_3")) b->setToolTip(text);
    if (QAction* a = f->item("Scroll1")) a->setText(text);
}
