/*
 * Drives the running program to make the manuals' pictures. start_program copies the data's D and
 * D3 folders into the scratch program folder and sizes the window, and it must run before the
 * other calls. Commands and dialogs run under a ModalRecorder: dialog_picture fills the first
 * dialog that shows, harvests its captions and grabs it with a drawn title bar, while
 * sheet_picture crops the sheet to its drawn pixels. Three file-scope values are shared: the point
 * press stores for release, the caption set that harvest_captions fills and PictureSet::finish
 * writes, and the data folder that start_program_afresh starts from again.
 */
#include "picture_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <cstdio>
#include <stdexcept>

#include "app/examples.h"
#include "app/main_window.h"
#include "app/tick.h"
#include "device_press.h"
#include "drawing/redraw.h"
#include "editor/edit_commands.h"
#include "platform/clock.h"
#include "platform/forms/modal.h"
#include "platform/paths.h"
#include "sheet/globals.h"
#include "sheet_builder.h"

namespace {

// Set by press and reused by release, so the release lands where the press was.
QPoint pressed;
// A set, so a caption shown by several dialogs is written only once.
QSet<QString> captions;
std::string data_folder; // the shipped data the program is started with

void add_caption(const QString& text) {
    // simplified() trims the text and folds each run of whitespace into one space, so a label
    // wrapped as "Start\n  cycle " is kept as "Start cycle". Texts that are blank become empty and
    // are skipped.
    const QString t = text.simplified();
    if (!t.isEmpty()) captions.insert(t);
}

// Writes the file only when its bytes change; false after a failed write.
bool write_if_changed(const QString& path, const QByteArray& bytes, bool& changed) {
    QFile f(path);
    // A file that cannot be opened falls through to the write. Identical bytes return without
    // writing, so the file keeps its modification time.
    if (f.open(QIODevice::ReadOnly) && f.readAll() == bytes) return true;
    f.close();
    // A short write or a failed flush also counts as a failure, and `changed` is then left as it
    // was.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    changed = true;
    return true;
}

void copy_folder(const QString& from, const QString& to) {
    // The target is made first so that the copies have somewhere to go. Only plain files are
    // copied, and QFile::copy leaves a file that already exists in the target as it is.
    QDir().mkpath(to);
    const QDir d(from);
    for (const QString& f : d.entryList(QDir::Files))
        QFile::copy(d.filePath(f), to + "/" + f);
}

} // namespace

PictureSet::PictureSet(const QString& folder) : folder_(folder) {
    // Made here so that save can write into the folder without checking it.
    QDir().mkpath(folder);
}

void PictureSet::save(const QString& name, const QImage& image) {
    // An empty grab marks the set as failed but does not stop the run, so the other pictures are
    // still made and finish reports the failure.
    if (image.isNull()) {
        std::fprintf(stderr, "picture %s: nothing was drawn\n", qPrintable(name));
        failed_ = true;
        return;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoded in memory so that its bytes can be compared with the file before anything is
    // written.
    image.save(&buffer, "PNG");
    if (!write_if_changed(folder_ + "/" + name + ".png", bytes, changed_)) failed_ = true;
}

bool PictureSet::finish() {
    QStringList lines(captions.begin(), captions.end());
    // Sorted so that the file's bytes depend only on which captions were seen and not on the set's
    // order. An unchanged set therefore leaves the file untouched.
    lines.sort();
    if (!write_if_changed(folder_ + "/captions.txt", (lines.join('\n') + '\n').toUtf8(), changed_))
        failed_ = true;
    QFile stamp(folder_ + "/pictures.stamp");
    // No stamp is written after any failure. When the stamp exists and nothing changed, it keeps
    // its old time.
    if (!failed_ && (changed_ || !stamp.exists())) {
        if (!stamp.open(QIODevice::WriteOnly)) return false;
        stamp.write("made by make_manual_pictures\n");
    }
    return !failed_;
}

void start_program(const std::string& data) {
    // Kept so that start_program_afresh can start again from the same data.
    data_folder = data;
    start_program_for_examples(data);
    const QString d = QString::fromStdString(data), folder = QString::fromStdString(program_folder());
    copy_folder(d + "/D", folder + "/D");
    copy_folder(d + "/D3", folder + "/D3");
    window_size(1280, 800); // a window that fits a page
}

void start_program_afresh(bool italian) {
    close_program_for_examples();
    // The language is chosen after the new start, because the start sets up the forms afresh.
    start_program(data_folder);
    choose_language(italian);
}

void close_program() {
    close_program_for_examples();
    clear_test_clock();
}

void choose_language(bool italian) {
    if (italian)
        Form1->ItalianClick();
    else
        Form1->EnglishClick();
}

void menu_command(const char* item) {
    QAction* a = Form1->item(item);
    // Throws rather than doing nothing, so an item that is not in the menus stops the run instead
    // of leaving a picture unmade.
    if (!a) throw std::runtime_error(std::string("no menu item ") + item);
    a->trigger();
}

void quietly(const std::function<void()>& action) {
    // The recorder lives only while the action runs.
    ModalRecorder recorder;
    action();
}

void harvest_captions(const QWidget* widget) {
    add_caption(widget->windowTitle());
    // findChildren searches every descendant, not only direct children, so controls inside group
    // boxes and tabs are included.
    for (const QAbstractButton* b : widget->findChildren<QAbstractButton*>()) {
        add_caption(b->text());
        add_caption(b->toolTip()); // a tool or panel button is named by its hint
    }
    for (const QLabel* l : widget->findChildren<QLabel*>())
        add_caption(l->text());
    for (const QGroupBox* g : widget->findChildren<QGroupBox*>())
        add_caption(g->title());
    for (const QComboBox* c : widget->findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i)
            add_caption(c->itemText(i));
    for (const QListWidget* l : widget->findChildren<QListWidget*>())
        for (int i = 0; i < l->count(); ++i)
            add_caption(l->item(i)->text());
    for (const QTabWidget* t : widget->findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i)
            add_caption(t->tabText(i));
    for (const QTableWidget* t : widget->findChildren<QTableWidget*>())
        for (int i = 0; i < t->columnCount(); ++i)
            if (const QTableWidgetItem* h = t->horizontalHeaderItem(i)) add_caption(h->text());
    for (const QMenu* m : widget->findChildren<QMenu*>())
        for (const QAction* a : m->actions())
            add_caption(a->text().remove('&'));
}

QImage framed(QWidget* dialog) {
    const QPixmap client = dialog->grab();
    constexpr int bar = 24;
    // One pixel of border on the left, right and bottom, and the bar on top. A 300×200 client
    // gives a 302×225 image, with the client drawn at (1, 24).
    QImage out(client.width() + 2, client.height() + bar + 1, QImage::Format_RGB32);
    out.fill(QColor(0x2f, 0x4f, 0x7f));
    QPainter p(&out);
    QFont f = dialog->font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // The caption stops 40 pixels short of the right edge, leaving room for the close box.
    p.drawText(QRect(8, 0, out.width() - 40, bar), Qt::AlignVCenter | Qt::AlignLeft,
               dialog->windowTitle().trimmed());
    // The close box of the title bar.
    p.setPen(QPen(Qt::white, 1.6));
    // The cross is centred 18 pixels from the right edge and halfway down the bar, with arms 4
    // pixels each way.
    const int x = out.width() - 18, y = bar / 2;
    p.drawLine(x - 4, y - 4, x + 4, y + 4);
    p.drawLine(x - 4, y + 4, x + 4, y - 4);
    p.drawPixmap(1, bar, client);
    return out;
}

QImage dialog_picture(const std::function<void()>& open, const std::function<void(QDialog*)>& fill,
                      const std::function<void(QDialog*)>& after) {
    ModalRecorder recorder;
    QImage picture;
    QDialog* shown = nullptr;
    recorder.on_form = [&](QDialog* d) {
        // Only the first form is grabbed. A later one, such as a message shown over it, is listed
        // among the records and reported after open returns.
        if (shown) return; // a message over the dialog: reported below
        shown = d;
        if (fill) fill(d);
        // Captions are taken after fill, so they come from the filled controls. The grab comes
        // before `after`, so whatever `after` does (OK, for example) does not show in the picture.
        harvest_captions(d);
        picture = framed(d);
        if (after) after(d);
    };
    open();
    // Each record whose name differs from the grabbed dialog's object name is printed. When
    // nothing showed, every record is printed under "?" and the picture stays null.
    for (const ModalRecord& r : recorder.records)
        if (r.name != (shown ? shown->objectName().toStdString() : std::string()))
            std::fprintf(stderr, "dialog %s: the program showed %s %s\n",
                         shown ? qPrintable(shown->objectName()) : "?", r.name.c_str(),
                         r.number >= 0 ? std::to_string(r.number).c_str() : r.text.c_str());
    return picture;
}

void forget_pending_command() {
    azzera_attese_riquadro();
    comando_corrente.clear();
}

QImage sheet_picture(int margin) {
    const u8 rulers = righelli_visibili;
    // Rulers are hidden and the sheet redrawn for the grab. The flag is then restored and the
    // sheet redrawn again, so the window returns to how it was.
    righelli_visibili = 0;
    ridisegna_circuito();
    Form1->image_canvas.end_paint(); // the picture brought up to what was drawn
    const QRect visible = QRect(0, scarto_verticale, Form1->PaintBox1->width(),
                                Form1->PaintBox1->height() - scarto_verticale) &
                          Form1->Image1.rect();
    const QImage sheet = Form1->Image1.copy(visible);
    righelli_visibili = rulers;
    ridisegna_circuito();
    // The background colour is the 3D one when vista_3d is 1 and the plain one otherwise. A pixel
    // of any other colour counts as drawn.
    const QRgb background = (vista_3d == 1 ? colore_sfondo_3d : colore_sfondo).rgb();
    int left = sheet.width(), right = -1, top = sheet.height(), bottom = -1;
    for (int y = 0; y < sheet.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(sheet.constScanLine(y));
        for (int x = 0; x < sheet.width(); ++x)
            if (line[x] != background) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    // No pixel differs from the background: a null image, which PictureSet::save reports as
    // nothing drawn.
    if (right < 0) return {};
    // The two corners are both inside the rectangle. The margin is added on every side, then
    // clipped to the sheet. Drawn columns 100 to 299 with a margin of 12 give columns 88 to 311,
    // 224 wide.
    const QRect drawn =
        QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-margin, -margin, margin, margin);
    return sheet.copy(drawn & sheet.rect());
}

QImage window_picture() {
    return Form1->grab().toImage();
}

void press(const std::string& name) {
    pressed = press_point(name);
    // press_point reports a device it cannot find with a negative x.
    if (pressed.x() < 0) throw std::runtime_error("no device " + name + " to press");
    send_mouse(QEvent::MouseButtonPress, pressed, Qt::LeftButton);
}

void release() {
    send_mouse(QEvent::MouseButtonRelease, pressed, Qt::NoButton);
}

void open_example(const char* item) {
    ModalRecorder recorder;
    recorder.replies = {answer_no, answer_no}; // the drawing before is not saved
    menu_command(item);
    // Two "no" answers are queued for questions. Any other modal the program showed stops the run
    // with its name, number and text.
    for (const ModalRecord& r : recorder.records)
        if (r.kind != ModalRecord::question)
            throw std::runtime_error(std::string("example ") + item + ": the program showed " + r.name + " " +
                                     std::to_string(r.number) + " " + r.text);
}

void close_example() {
    ModalRecorder recorder;
    recorder.replies = {answer_no, answer_no}; // nothing of the example is saved
    chiudi_esempio();
    // The example is still marked as running after closing, so the run stops.
    if (esempio_in_corso != 0) throw std::runtime_error("the example did not close");
}
