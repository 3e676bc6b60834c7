#pragma once
// Shared helpers of the tests.
#include <cstdint>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// Empties the element store and puts its globals back to their start-up values.
void reset_store();

// Where the pointer carrying the selection frame stands, in the sheet's paint-box pixels: the
// middle of the frame's top edge.
std::pair<int, int> where_the_frame_hangs();
// A click on what waits in the frame, as the window passes it to the sheet: the left press where
// the frame hangs, a drag of (dx, dy) pixels, the click and the release.
void click_where_the_frame_hangs(int dx = 0, int dy = 0);

// A press of `tasto` at (X, Y) in the sheet's paint box, after a move there, with its click and
// release, as the window passes them on.
void click_on_sheet(std::uint8_t tasto, int X, int Y);
// How many lines the sheet holds, the one being drawn included.
int linee_presenti();

// A parametrised case's name from a text: what is not a letter or a digit becomes '_'.
std::string nome_di_test(std::string testo);

class QRect;
class QPoint;
class Canvas;
// The ends of each straight line the canvas has recorded, in the order drawn (the drag guides are
// the last two a move draws).
std::vector<std::pair<QPoint, QPoint>> lines_drawn(const Canvas& canvas);
class QImage;
// The box of the pixels of `after` that differ from `before` (a picture of the same size); empty
// when none does.
QRect differing_box(const QImage& after, const QImage& before);
// What the selected elements cover as the sheet draws them: the extent of what a redraw paints in
// the active colour on the sheet's canvas.
QRect drawn_selected();

// A fresh temporary folder, removed when the test executable ends.
std::string make_temp_folder();

// The whole content of a file ("" when it cannot be read).
std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& content);

class QDialog;

// When `dialog` is the save dialog of the PDF file printer, chooses `path` in it and accepts it,
// as the user would; true then.
bool choose_pdf_file(QDialog* dialog, const std::string& path);
// What pdftotext reads in a PDF file, each page ended by a form feed; and what pdfinfo says of it.
std::string pdf_text(const std::string& path);
std::string pdf_info(const std::string& path);

// Makes the writes of files whose path holds `part` fail for as long as it lives: where the bytes
// are handed to the disk (a full disk), only where the written file is synced (a network share
// or a quota that reports a lost write only then), or only where it is closed (a network share
// that reports it there).
class FailingWrites {
  public:
    enum class At { write, sync, close };
    FailingWrites(std::string part, At at);
    ~FailingWrites();
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

  private:
    At at_;
};

// Runs the code of its lifetime as another user (real and effective ids, and the groups given),
// where the test runs as root: root writes any file whatever its mode, so a file the user may not
// write is tried as someone else. The saved id stays root's, which takes root back at the end.
// Run by anyone but root, it changes nothing and `active()` is false.
class AsUser {
  public:
    static constexpr uid_t nobody = 65534;
    AsUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups = {});
    ~AsUser();
    AsUser(const AsUser&) = delete;
    AsUser& operator=(const AsUser&) = delete;
    bool active() const { return active_; }

  private:
    bool root_ = false, active_ = false;
    gid_t gids_[3] = {};
    std::vector<gid_t> groups_;
};
