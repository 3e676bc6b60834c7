#pragma once
// What the manuals' pictures are made with: the program started in a scratch folder, its dialogs
// opened through their commands and grabbed once they are filled, the sheet cropped to what is
// drawn on it, and a clock and mouse that play a circuit.
#include <QImage>
#include <QString>
#include <functional>
#include <string>

#include "ticks.h"

class QDialog;
class QWidget;

// The pictures of one language, written into a folder as "<name>.png". A picture is written only
// when its bytes differ from the file's, and the folder's stamp is touched only when a picture
// changed, so that the manuals are laid out again only when a picture really changed.
class PictureSet {
  public:
    explicit PictureSet(const QString& folder);
    void save(const QString& name, const QImage& image);
    // Touches the stamp when a picture changed or the stamp is missing; false after a failed write.
    bool finish();
    bool italian() const { return italian_; }
    void set_italian(bool italian) { italian_ = italian; }
    // The text of the manual's language.
    QString tr(const char* english, const char* italiano) const { return italian_ ? italiano : english; }

  private:
    QString folder_;
    bool changed_ = false, failed_ = false, italian_ = false;
};

// The captions the program showed while the pictures were made: every dialog grabbed adds the
// texts of its controls and the hints of its buttons (as filled for its picture, so in the
// pictures' language), so that a test can find in them every control a manual names. PictureSet::finish writes them, one a line, into
// "<folder>/captions.txt".
void harvest_captions(const QWidget* widget);

// Starts the program's forms in a scratch program folder holding the shipped catalogues, settings
// and examples of `data`, with the main window shown at a size that fits a page.
void start_program(const std::string& data);
// Closes the program and starts it afresh, in a new scratch folder, speaking the language given:
// what a student has who has only just started it.
void start_program_afresh(bool italian);
void close_program();
// Switches the program's language as its Language menu does.
void choose_language(bool italian);

// Runs a command of the main window's menus by its item's name, as a click on the item does.
void menu_command(const char* item);
// Runs an action with its messages and questions recorded apart (a question answered with its
// first button), so that they do not count as refusals of a drawing step.
void quietly(const std::function<void()>& action);

// The dialog's client area as grabbed, under a title bar with its caption, as the desktop shows it.
QImage framed(QWidget* dialog);
// Runs `open` (a command that shows a dialog); when the dialog shows, `fill` sets its controls
// as a user would and the dialog is grabbed; then `after` runs with the dialog (OK, or nothing:
// the dialog is left as with Cancel). Returns the framed picture (null when nothing showed).
QImage dialog_picture(const std::function<void()>& open, const std::function<void(QDialog*)>& fill,
                      const std::function<void(QDialog*)>& after = {});

// Drops what a creation dialog left waiting for the mouse (the dialog was not left with OK).
void forget_pending_command();
// A creation dialog opened by its menu item, filled by `fill` (given the dialog as its class),
// grabbed, and left with nothing made.
template <typename Dialog, typename Fill>
QImage creation_page(const char* item, Fill fill) {
    const QImage picture = dialog_picture([item] { menu_command(item); },
                                          [&](QDialog* d) { fill(*static_cast<Dialog*>(d)); });
    forget_pending_command();
    return picture;
}

// The sheet as the window shows it, without the rulers, cropped to what is drawn on it with a
// margin of `margin` pixels.
QImage sheet_picture(int margin = 12);
// The main window as it stands.
QImage window_picture();

// Presses the mouse on the named manual device (see press_point) and holds it; release() lets go.
void press(const std::string& name);
void release();
// Opens an example from its menu item, and closes it again.
void open_example(const char* item);
void close_example();
