/*
 * Helpers shared by tests that drive the sheet and inspect its output. They feed mouse events to
 * the sheet or the main window, inspect recorded canvas operations and images, handle temporary
 * files and PDF tools, and install scoped replacements. FailingWrites swaps the file write, sync
 * or close hooks for the life of the object and restores them afterwards. AsUser, run as root,
 * switches the process to another user and group set, and its destructor switches back.
 */
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <grp.h>
#include <memory>
#include <sys/prctl.h>
#include <unistd.h>
#include <vector>

#include "app/main_window.h"
#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "editor/sheet_click.h"
#include "editor/sheet_move.h"
#include "editor/sheet_press.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "platform/shift_state.h"
#include "platform/text_list.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

void reset_store() { ripristina_store_iniziale(); }

// The horizontal middle of the selection frame, at scarto_verticale below its top.
std::pair<int, int> where_the_frame_hangs() {
    return {riquadro_selezione_x + riquadro_selezione_larghezza / 2, riquadro_selezione_y + scarto_verticale};
}

// Press, an optional drag by (dx, dy), click, then release at the end point: the same order of
// events a real click or drag produces.
void click_where_the_frame_hangs(int dx, int dy) {
    const auto [X, Y] = where_the_frame_hangs();
    premi_foglio(ss_left, X, Y);
    if (dx != 0 || dy != 0) muovi_foglio(ss_left, X + dx, Y + dy);
    clic_foglio(false);
    rilascia_foglio(0, X + dx, Y + dy);
}

// A move to the point comes first, so the window's handlers see the pointer there before the
// press.
void click_on_sheet(std::uint8_t tasto, int X, int Y) {
    muovi_foglio(0, X, Y);
    Form1->PaintBox1MouseDown(tasto, X, Y);
    Form1->PaintBox1Click();
    Form1->PaintBox1MouseUp(0, X, Y);
}

int linee_presenti() {
    int n = 0;
    for (const linea& l : linee)
        n += l.get_presente() == 1;
    return n;
}

// Every byte that is not a letter or digit becomes '_'. For example, "a b-c" becomes "a_b_c".
std::string nome_di_test(std::string testo) {
    std::replace_if(
        testo.begin(), testo.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return testo;
}

std::vector<std::pair<QPoint, QPoint>> lines_drawn(const Canvas& canvas) {
    std::vector<std::pair<QPoint, QPoint>> righe;
    for (const CanvasOp& op : canvas.ops())
        if (op.kind == CanvasOp::line_to) righe.emplace_back(op.points[0], op.points[1]);
    return righe;
}

// Both images must have the same size. Rows that compare equal are skipped. In a row that differs,
// the scan runs in from each end to the first differing pixel, and it stops because memcmp has
// already found a difference in that row. For example, if only pixels 3 to 5 of rows 7 and 8
// differ, the result is the box from (3, 7) to (5, 8). With no differences, the result is an empty
// QRect.
QRect differing_box(const QImage& after, const QImage& before) {
    const int w = after.width();
    int l = w, t = after.height(), r = -1, b = -1;
    for (int y = 0; y < after.height(); ++y) {
        const QRgb* d = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        const QRgb* p = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        if (std::memcmp(d, p, static_cast<size_t>(w) * sizeof(QRgb)) == 0) continue;
        int a = 0, z = w - 1;
        while (d[a] == p[a])
            ++a;
        while (d[z] == p[z])
            --z;
        l = std::min(l, a), r = std::max(r, z), t = std::min(t, y), b = std::max(b, y);
    }
    return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

// Redraws the whole circuit into a recording and joins the boxes of every operation drawn in
// colore_attivo. The canvas's earlier recording flag is restored afterwards, but its recorded
// operations are cleared.
QRect drawn_selected() {
    Canvas& canvas = sheet_canvas();
    const bool registrava = canvas.recording();
    canvas.set_recording(true);
    canvas.clear_ops();
    ridisegna_circuito();
    QRect r;
    auto aggiungi = [&r](QPoint a, QPoint b) { r = r.united(QRect(a, b).normalized()); };
    for (const CanvasOp& op : canvas.ops()) {
        const bool testo = op.kind == CanvasOp::text_out;
        if ((testo ? op.font.colour : op.pen.colour) != colore_attivo) continue;
        const std::vector<QPoint>& p = op.points;
        switch (op.kind) {
        case CanvasOp::line_to:
            aggiungi(p[0], p[1]);
            break;
        case CanvasOp::rectangle:
        case CanvasOp::ellipse: // the box less its right column and bottom row
            aggiungi(p[0], p[1] - QPoint(1, 1));
            break;
        case CanvasOp::polygon:
        case CanvasOp::polyline:
            for (const QPoint& q : p)
                aggiungi(q, q);
            break;
        // Text is measured in its own font, so that font is swapped in for the measurement and the
        // canvas font is put back.
        case CanvasOp::text_out: {
            const CanvasFont f = canvas.font;
            canvas.font = op.font;
            const QPoint fine(p[0].x() + canvas.text_width(op.text) - 1,
                              p[0].y() + canvas.text_height(op.text) - 1);
            canvas.font = f;
            aggiungi(p[0], fine);
            break;
        }
        default:
            break;
        }
    }
    canvas.set_recording(registrava);
    return r;
}

std::string make_temp_folder() {
    // The static vector keeps every folder alive, so the returned path stays valid for the rest of
    // the run.
    static std::vector<std::unique_ptr<QTemporaryDir>> folders;
    folders.push_back(std::make_unique<QTemporaryDir>());
    return folders.back()->path().toStdString();
}

std::string read_file(const std::string& path) {
    QFile f(QString::fromStdString(path));
    // A file that cannot be opened reads the same as an empty one.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

void write_file(const std::string& path, const std::string& content) {
    QFile f(QString::fromStdString(path));
    // A failed open writes nothing and reports nothing.
    if (f.open(QIODevice::WriteOnly)) f.write(content.data(), static_cast<qint64>(content.size()));
}

// Acts only on a file dialog named PdfFileDialog. Any other dialog gets false, so it is left to
// another handler.
bool choose_pdf_file(QDialog* dialog, const std::string& path) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    if (!files || files->objectName() != "PdfFileDialog") return false;
    files->selectFile(QString::fromStdString(path));
    files->setResult(QDialog::Accepted);
    return true;
}

namespace {
std::string run_tool(const char* program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    // A run that takes longer than 60 seconds or exits with a nonzero code yields an empty string.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return p.readAllStandardOutput().toStdString();
}
} // namespace

std::string pdf_text(const std::string& path) {
    return run_tool("pdftotext", {"-enc", "UTF-8", QString::fromStdString(path), "-"});
}
std::string pdf_info(const std::string& path) { return run_tool("pdfinfo", {QString::fromStdString(path)}); }

namespace {
// The hooks in place before a FailingWrites, kept here so its destructor can put them back.
FileWriteFault previous_write_fault;
FileSync previous_sync;
FileClose previous_close;
} // namespace

FailingWrites::FailingWrites(std::string part, At at) : at_(at) {
    // The installed check returns false for each path that contains part.
    if (at_ == At::write)
        previous_write_fault = set_file_write_fault(
            [part](const std::string& path) { return path.find(part) == std::string::npos; });
    else if (at_ == At::sync) {
        // Installing an empty function first returns the current one, which the wrapper then
        // calls.
        previous_sync = set_file_sync({});
        // Because of the && order, a path containing part fails without the real sync running.
        set_file_sync([part, real = previous_sync](int handle, const std::string& path) {
            return path.find(part) == std::string::npos && real(handle, path);
        });
    } else {
        // The file is closed all the same: only the report of the close is lost.
        previous_close = set_file_close({});
        set_file_close([part, real = previous_close](int handle, const std::string& path) {
            return real(handle, path) && path.find(part) == std::string::npos;
        });
    }
}

FailingWrites::~FailingWrites() {
    if (at_ == At::write)
        set_file_write_fault(previous_write_fault);
    else if (at_ == At::sync)
        set_file_sync(previous_sync);
    else
        set_file_close(previous_close);
}

AsUser::AsUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups) {
    // Without root the constructor does nothing, and root_ stays false, so the destructor does
    // nothing either.
    if (geteuid() != 0) return;
    const int n = getgroups(0, nullptr);
    groups_.resize(static_cast<size_t>(n > 0 ? n : 0));
    // If the group list cannot be read in full, an empty list is kept instead.
    if (n > 0 && getgroups(n, groups_.data()) != n) groups_.clear();
    getresgid(&gids_[0], &gids_[1], &gids_[2]);
    root_ = true;
    // Groups and the gid are changed while still root, before the uid. The saved uid stays 0,
    // which lets the destructor become root again. active_ is true only if all three calls
    // succeeded.
    active_ = setgroups(groups.size(), groups.data()) == 0 && setresgid(gid, gid, gid) == 0 &&
              setresuid(uid, uid, 0) == 0;
    // A change of ids hides the process's own entries in /proc from it; a user's program sees them.
    prctl(PR_SET_DUMPABLE, 1);
}

AsUser::~AsUser() {
    if (!root_) return;
    // A test process that could not become root again must not go on as someone else.
    if (setresuid(0, 0, 0) != 0 || setresgid(gids_[0], gids_[1], gids_[2]) != 0 ||
        setgroups(groups_.size(), groups_.data()) != 0)
        std::abort();
    prctl(PR_SET_DUMPABLE, 1);
}
