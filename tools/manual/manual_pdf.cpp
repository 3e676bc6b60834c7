#include "manual_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

// The page: A4 at 300 dots an inch; lengths are given in points and turned into dots.
constexpr int dpi = 300;
constexpr double dots(double points) { return points * dpi / 72.0; }
constexpr double mm(double millimetres) { return dots(millimetres * 72.0 / 25.4); }
const double page_width = mm(210), page_height = mm(297);
const double margin_side = mm(22), margin_top = mm(24), margin_bottom = mm(24);
const double text_width = page_width - 2 * margin_side;
const double text_height = page_height - margin_top - margin_bottom;

const QString serif = "Liberation Serif";
const QString sans = "Liberation Sans";
const QColor heading_colour(0x1f, 0x3a, 0x68);

QFont font(const QString& family, double points, bool bold = false, bool italic = false) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QTextCharFormat char_format(const QFont& f, const QColor& colour = Qt::black) {
    QTextCharFormat c;
    c.setFont(f, QTextCharFormat::FontPropertiesAll);
    c.setForeground(colour);
    return c;
}

// Removes the first n characters of a block.
void remove_head(const QTextBlock& block, int n) {
    QTextCursor c(block);
    c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, n);
    c.removeSelectedText();
}

void set_block_chars(const QTextBlock& block, const QTextCharFormat& f, bool merge) {
    QTextCursor c(block);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    if (merge)
        c.mergeCharFormat(f);
    else
        c.setCharFormat(f);
    c.clearSelection();
    if (merge)
        c.mergeBlockCharFormat(f);
    else
        c.setBlockCharFormat(f);
}

class Manual {
  public:
    Manual(const ManualText& text, const ManualLanguage& language, const QString& pictures, QPaintDevice* device)
        : text_(text), language_(language), pictures_(pictures) {
        doc_.documentLayout()->setPaintDevice(device);
        doc_.setDefaultFont(font(serif, 10.5));
        doc_.setPageSize(QSizeF(page_width, page_height));
        doc_.setMarkdown(text.markdown, QTextDocument::MarkdownDialectGitHub);
        QTextFrameFormat root = doc_.rootFrame()->frameFormat();
        // A frame's margins are given in pixels of a 96-dot screen, and scaled to the page.
        root.setLeftMargin(margin_side * 96 / dpi);
        root.setRightMargin(margin_side * 96 / dpi);
        root.setTopMargin(margin_top * 96 / dpi);
        root.setBottomMargin(margin_bottom * 96 / dpi);
        doc_.rootFrame()->setFrameFormat(root);
        style();
        paginate();
    }

    int pages() const { return doc_.pageCount(); }
    void print(QPainter& p) const;

  private:
    void style();
    void style_heading(const QTextBlock& b, int level);
    void style_figure(const QTextBlock& b, int index);
    void style_tables();
    void style_cover(const QTextBlock& b, int line);
    void continue_list(const QTextBlock& b);
    void paginate();
    void keep_together();
    bool float_figure();
    bool is_figure(const QTextBlock& b) const;
    void move_figure(size_t k, const QTextBlock& after);
    // The page of a block's first line: a block that does not fit at the foot of a page starts
    // there with its top margin, and its lines move on to the next page.
    int page_of(const QTextBlock& b) const {
        double top = doc_.documentLayout()->blockBoundingRect(b).top();
        if (b.layout() && b.layout()->lineCount() > 0) top += b.layout()->lineAt(0).y();
        return static_cast<int>(top / page_height);
    }

    const ManualText& text_;
    const ManualLanguage& language_;
    QString pictures_;
    QTextDocument doc_;
    std::vector<QTextBlock> contents_; // the lines of the contents
    std::vector<QTextBlock> targets_;  // the headings they name, in the same order
    std::vector<QTextBlock> chapters_; // every chapter's heading (the running head)
    std::vector<QTextBlock> keep_;     // blocks that must stand on the page of the block after them
    struct FigureAt {
        QTextBlock image; // the block of its pictures; its caption's block follows
        int index;
    };
    std::vector<FigureAt> figures_; // in the order they were made, not the document's
};

void Manual::style_heading(const QTextBlock& b, int level) {
    QTextBlockFormat f = b.blockFormat();
    QTextCharFormat c;
    if (level == 1) {
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        f.setTopMargin(0);
        f.setBottomMargin(dots(16));
        c = char_format(font(sans, 20, true), heading_colour);
        chapters_.push_back(b);
    } else if (level == 2) {
        f.setTopMargin(dots(14));
        f.setBottomMargin(dots(5));
        c = char_format(font(sans, 13.5, true), heading_colour);
    } else {
        f.setTopMargin(dots(10));
        f.setBottomMargin(dots(3));
        c = char_format(font(sans, 11, true));
    }
    QTextCursor(b).setBlockFormat(f);
    set_block_chars(b, c, false);
    if (level > 1) keep_.push_back(b);
}

void Manual::style_figure(const QTextBlock& b, int index) {
    const Figure& fig = text_.figures.at(static_cast<size_t>(index));
    // One pixel of a picture is a pixel of a 96-dot screen where the figure fits in the text's
    // width and half its height. A larger figure is scaled down, but not below the scale at which
    // the pictures' smallest text (8 points on the screen) stays about 6 points: a wide one then
    // reaches into the side margins, a tall one takes more of the page. Image sizes are given in
    // those pixels.
    const double screen = 96.0 / dpi, gap = 40; // the room two em spaces take, and some to spare
    const double least_scale = 0.72, wide = text_width + 2 * mm(14);
    std::vector<QImage> images;
    for (const QString& picture : fig.pictures) {
        const QString path = pictures_ + "/" + picture + ".png";
        images.emplace_back(path);
        if (images.back().isNull()) throw ManualError(("missing picture " + path).toStdString());
    }
    double widest = 0, height = 0;
    for (size_t k = 0, row = 0; row < fig.rows.size(); ++row) {
        double width = gap * (fig.rows[row] - 1), tallest = 0;
        for (int n = 0; n < fig.rows[row]; ++n, ++k) {
            width += images[k].width();
            tallest = std::max(tallest, double(images[k].height()));
        }
        widest = std::max(widest, width);
        height += tallest;
    }
    const double fit_width =
        std::max(text_width * screen / widest, std::min(least_scale, wide * screen / widest));
    const double fit_height = std::min(0.9 * text_height * screen / height,
                                       std::max(least_scale, 0.5 * text_height * screen / height));
    const double fit = std::min({1.0, fit_width, fit_height});
    QTextCursor c(b);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    QTextBlockFormat f = b.blockFormat();
    f.setAlignment(Qt::AlignHCenter);
    f.setTopMargin(dots(8));
    f.setBottomMargin(dots(3));
    // A figure wider than the text stands out into both margins alike.
    const double beyond = std::max(0.0, (widest * fit / screen - text_width) / 2);
    f.setTextIndent(-beyond);
    c.setBlockFormat(f);
    for (size_t k = 0, row = 0; row < fig.rows.size(); ++row)
        for (int n = 0; n < fig.rows[row]; ++n, ++k) {
            const QUrl name(QString("figure:%1:%2").arg(index).arg(k));
            doc_.addResource(QTextDocument::ImageResource, name, images[k]);
            QTextImageFormat img;
            img.setName(name.toString());
            img.setWidth(images[k].width() * fit);
            img.setHeight(images[k].height() * fit);
            img.setVerticalAlignment(QTextCharFormat::AlignBottom);
            if (n > 0)
                c.insertText(QString(2, QChar(0x2003))); // two em spaces between two pictures
            else if (row > 0)
                c.insertText(QString(QChar(QChar::LineSeparator)));
            c.insertImage(img);
        }
    keep_.push_back(b);
    figures_.push_back({b, index});

    QTextBlockFormat cf;
    cf.setAlignment(Qt::AlignHCenter);
    cf.setBottomMargin(dots(10));
    cf.setLeftMargin(mm(12));
    cf.setRightMargin(mm(12));
    const QTextCharFormat caption = char_format(font(sans, 9, false, true), QColor(0x33, 0x33, 0x33));
    c.insertBlock(cf, caption);
    c.insertText(fig.caption, caption);
}

void Manual::style_tables() {
    for (QTextFrame* frame : doc_.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        QTextTableFormat f = table->format();
        f.setBorder(0.6);
        f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        f.setBorderBrush(QColor(0x90, 0x90, 0x90));
        f.setBorderCollapse(true);
        f.setCellPadding(4);
        f.setCellSpacing(0);
        f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        f.setTopMargin(dots(4));
        f.setBottomMargin(dots(8));
        table->setFormat(f);
        for (int col = 0; col < table->columns(); ++col) {
            QTextTableCell cell = table->cellAt(0, col);
            QTextCharFormat cf = cell.format();
            cf.setBackground(QColor(0xe4, 0xea, 0xf4));
            cell.setFormat(cf);
        }
        for (int row = 0; row < table->rows(); ++row)
            for (int col = 0; col < table->columns(); ++col) {
                QTextTableCell cell = table->cellAt(row, col);
                QTextCursor c = cell.firstCursorPosition();
                c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                QTextCharFormat cf;
                cf.setFontFamilies({serif});
                cf.setFontPointSize(9.5);
                if (row == 0) cf.setFontWeight(QFont::Bold);
                c.mergeCharFormat(cf);
            }
    }
}

void Manual::style() {
    std::vector<QTextBlock> blocks;
    for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next())
        blocks.push_back(b);
    bool first_heading = true;
    for (const QTextBlock& b : blocks) {
        const QString t = b.text();
        const int level = b.blockFormat().headingLevel();
        if (level > 0) {
            style_heading(b, level);
            if (level <= 2 && !first_heading) targets_.push_back(b);
            first_heading = false;
            continue;
        }
        char16_t mark = t.isEmpty() ? 0 : t[0].unicode();
        if (mark == mark_list_goes_on) {
            continue_list(b);
            mark = 0; // then laid out as any item
        }
        if (mark == mark_cover) {
            style_cover(b, t.mid(1, 1).toInt());
        } else if (mark == mark_figure) {
            style_figure(b, t.mid(1).toInt());
        } else if (mark == mark_contents) {
            const bool chapter = t.mid(1, 1) == "1";
            remove_head(b, 3);
            QTextBlockFormat f = b.blockFormat();
            // Tab stops, like frame margins, are given in pixels of a 96-dot screen.
            f.setTabPositions({QTextOption::Tab((text_width - (chapter ? 0 : mm(8))) * 96 / dpi - 2, QTextOption::RightTab)});
            f.setLeftMargin(chapter ? 0 : mm(8));
            f.setTopMargin(chapter ? dots(7) : 0);
            f.setBottomMargin(dots(1.5));
            QTextCursor(b).setBlockFormat(f);
            set_block_chars(b, char_format(chapter ? font(sans, 10.5, true) : font(serif, 10.5)), false);
            contents_.push_back(b);
        } else if (mark == mark_message) {
            remove_head(b, 1);
            QTextBlockFormat f = b.blockFormat();
            f.setTopMargin(dots(5));
            f.setBottomMargin(dots(1));
            QTextCursor(b).setBlockFormat(f);
            if (b.next().text().startsWith(QChar(mark_advice))) keep_.push_back(b);
        } else if (mark == mark_advice) {
            remove_head(b, 1);
            QTextBlockFormat f = b.blockFormat();
            f.setLeftMargin(mm(9));
            f.setTopMargin(0);
            f.setBottomMargin(dots(4));
            QTextCursor(b).setBlockFormat(f);
        } else if (!b.textList() && !QTextCursor(b).currentTable()) {
            QTextBlockFormat f = b.blockFormat();
            f.setTopMargin(0);
            f.setBottomMargin(dots(6));
            f.setLineHeight(112, QTextBlockFormat::ProportionalHeight);
            QTextCursor(b).setBlockFormat(f);
        } else if (b.textList()) {
            QTextBlockFormat f = b.blockFormat();
            f.setBottomMargin(dots(2.5));
            f.setLineHeight(112, QTextBlockFormat::ProportionalHeight);
            QTextCursor(b).setBlockFormat(f);
        }
    }
    if (contents_.size() != targets_.size()) throw ManualError("the contents do not match the headings");
    style_tables();
}

// The items of the list that starts at `b` join the nearest list before it, whose numbers they
// go on from; the text between stays where it is.
void Manual::continue_list(const QTextBlock& b) {
    const QString t = b.text();
    const qsizetype bar = t.indexOf('|');
    const int first = t.mid(1, bar - 1).toInt();
    remove_head(b, static_cast<int>(bar) + 1);
    QTextList* list = b.textList();
    QTextList* before = nullptr;
    for (QTextBlock p = b.previous(); p.isValid() && !before; p = p.previous())
        if (p.textList() && p.textList() != list) before = p.textList();
    if (!list || !before || before->count() != first - 1 ||
        before->format().indent() != list->format().indent())
        throw ManualError(("a numbered list goes on at " + std::to_string(first) +
                           " where no list of the items before it stands: " + t.mid(bar + 1, 40).toStdString())
                              .c_str());
    std::vector<QTextBlock> items;
    for (int i = 0; i < list->count(); ++i)
        items.push_back(list->item(i));
    for (const QTextBlock& item : items)
        before->add(item);
}

void Manual::style_cover(const QTextBlock& b, int line) {
    QTextBlockFormat f;
    f.setAlignment(Qt::AlignHCenter);
    f.setTopMargin(line == 0 ? mm(45) : 0);
    f.setBottomMargin(line == 2 ? mm(18) : dots(10));
    remove_head(b, 2);
    QTextCursor c(b);
    c.setBlockFormat(f);
    if (line == 0) set_block_chars(b, char_format(font(sans, 30, true), heading_colour), false);
    if (line == 1) set_block_chars(b, char_format(font(sans, 22, true), heading_colour), false);
    if (line == 2) set_block_chars(b, char_format(font(sans, 14, false, true)), false);
    if (line != 3) return;
    const QImage image(pictures_ + "/" + text_.cover + ".png");
    if (image.isNull()) throw ManualError(("missing cover picture " + text_.cover).toStdString());
    doc_.addResource(QTextDocument::ImageResource, QUrl("figure:cover"), image);
    const double fit = std::min(1.0, 0.85 * text_width * 96.0 / dpi / image.width());
    QTextImageFormat img;
    img.setName("figure:cover");
    img.setWidth(image.width() * fit);
    img.setHeight(image.height() * fit);
    c.insertImage(img);
}

// A page break that the layout set itself, to keep blocks together; a chapter's break is the
// source's own.
constexpr int kept_break = QTextFormat::UserProperty + 1;

void set_kept_break(QTextBlock b, bool on) {
    QTextBlockFormat f = b.blockFormat();
    f.setPageBreakPolicy(on ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
    f.setProperty(kept_break, on);
    QTextCursor(b).setBlockFormat(f);
}

bool has_kept_break(const QTextBlock& b) {
    return b.blockFormat().boolProperty(kept_break);
}

bool breaks_before(const QTextBlock& b) {
    return b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

// Moves to the next page whatever would stand alone at the foot of a page (a heading, a figure
// without its caption, a message without its advice): the breaks of the pass before are cleared,
// and the blocks are taken in the document's order, so that each break is set on the pages the
// breaks before it made.
void Manual::keep_together() {
    for (const QTextBlock& b : keep_)
        if (has_kept_break(b)) set_kept_break(b, false);
    std::sort(keep_.begin(), keep_.end(),
              [](const QTextBlock& a, const QTextBlock& b) { return a.position() < b.position(); });
    std::set<int> kept;
    for (const QTextBlock& b : keep_)
        kept.insert(b.blockNumber());
    for (const QTextBlock& b : keep_) {
        const QTextBlock next = b.next();
        if (!next.isValid() || page_of(next) <= page_of(b)) continue;
        // What must stay together moves as a whole: a heading with the figure under it, a figure
        // with its caption.
        QTextBlock start = b;
        while (start.previous().isValid() && kept.count(start.previous().blockNumber()) &&
               !breaks_before(start))
            start = start.previous();
        if (breaks_before(start)) {
            if (!has_kept_break(start)) continue; // a chapter: it starts a page already
            if (start.previous().isValid() && kept.count(start.previous().blockNumber())) {
                set_kept_break(start, false);
                start = start.previous();
            } else {
                continue; // the whole group fills more than a page
            }
        }
        for (QTextBlock k = start.next(); k.isValid() && k.blockNumber() <= b.blockNumber(); k = k.next())
            if (has_kept_break(k)) set_kept_break(k, false);
        set_kept_break(start, true);
    }
}

// A figure sent to the next page, as a whole, leaves room at the foot of the page before it: the
// text that follows the figure, up to the next heading, table or figure, moves up into that room,
// a block (or a list) at a time, and the figure comes after it. Moves the first such figure;
// returns whether it did.
bool Manual::float_figure() {
    const double room_worth_filling = text_height / 6;
    for (size_t k = 0; k < figures_.size(); ++k) {
        const QTextBlock image = figures_[k].image;
        // A figure that follows a heading it is kept with moves only with it.
        if (!image.previous().isValid() || image.previous().blockFormat().headingLevel() > 0) continue;
        const QTextBlock caption = image.next();
        QTextBlock after = caption.next();
        if (!after.isValid() || after.blockFormat().headingLevel() > 0 || QTextCursor(after).currentTable() ||
            is_figure(after))
            continue;
        // Sent on by the layout (a picture does not break) or by a kept break.
        const QRectF before = doc_.documentLayout()->blockBoundingRect(image.previous());
        const int page = page_of(image);
        if (static_cast<int>(before.bottom() / page_height) >= page) continue;
        const double foot = page * page_height - margin_bottom;
        if (foot - before.bottom() < room_worth_filling) continue;
        // A list moves up whole.
        if (QTextList* list = after.textList())
            while (after.next().isValid() && after.next().textList() == list)
                after = after.next();
        move_figure(k, after);
        return true;
    }
    return false;
}

bool Manual::is_figure(const QTextBlock& b) const {
    for (const FigureAt& f : figures_)
        if (f.image == b) return true;
    return false;
}

void Manual::move_figure(size_t k, const QTextBlock& after) {
    const QTextBlock image = figures_[k].image, caption = image.next();
    const int index = figures_[k].index;
    keep_.erase(std::remove(keep_.begin(), keep_.end(), image), keep_.end());
    figures_.erase(figures_.begin() + static_cast<std::ptrdiff_t>(k));
    // The picture's block and its caption's go, with the break between them and the block before.
    QTextCursor c(&doc_);
    c.setPosition(image.position() - 1);
    c.setPosition(caption.position() + caption.length() - 1, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    QTextCursor d(after);
    d.movePosition(QTextCursor::EndOfBlock);
    d.insertBlock(QTextBlockFormat(), QTextCharFormat());
    style_figure(d.block(), index);
}

// Keeps blocks together and lets text fill the room that figures sent on leave, then writes the
// page numbers into the contents; repeats until the pages no longer change.
void Manual::paginate() {
    for (int round = 0; round < 400; ++round) {
        keep_together();
        const bool moved = float_figure();
        bool changed = false;
        for (size_t i = 0; i < contents_.size(); ++i) {
            const QString number = QString::number(page_of(targets_[i]) + 1);
            const QTextBlock& b = contents_[i];
            const int tab = static_cast<int>(b.text().lastIndexOf('\t'));
            if (b.text().mid(tab + 1) == number) continue;
            QTextCursor c(b);
            c.setPosition(b.position() + tab + 1);
            c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            c.insertText(number);
            changed = true;
        }
        if (!moved && !changed) return;
    }
    throw ManualError("the pages of the contents do not settle");
}

void Manual::print(QPainter& p) const {
    p.setRenderHint(QPainter::LosslessImageRendering);
    p.setRenderHint(QPainter::Antialiasing);
    std::map<int, QString> chapter_of_page;
    for (const QTextBlock& b : chapters_)
        chapter_of_page[page_of(b)] = b.text();
    QString chapter;
    const QFont head = font(sans, 8.5, false, true);
    const QFont number = font(sans, 9);
    for (int page = 0; page < pages(); ++page) {
        if (page > 0) static_cast<QPagedPaintDevice*>(p.device())->newPage();
        if (chapter_of_page.count(page)) chapter = chapter_of_page[page];
        p.save();
        p.translate(0, -page * page_height);
        const QRectF view(0, page * page_height, page_width, page_height);
        p.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = view;
        ctx.palette.setColor(QPalette::Text, Qt::black);
        doc_.documentLayout()->draw(&p, ctx);
        p.restore();
        if (page == 0) continue; // the cover
        p.setPen(QColor(0x55, 0x55, 0x55));
        p.setFont(head);
        const QRectF top(margin_side, mm(11), text_width, mm(6));
        p.drawText(top, Qt::AlignLeft | Qt::AlignBottom, "Quorvane – " + text_.title);
        if (!chapter.isEmpty() && !chapter_of_page.count(page))
            p.drawText(top, Qt::AlignRight | Qt::AlignBottom, chapter);
        p.setPen(QPen(QColor(0x99, 0x99, 0x99), dots(0.5)));
        p.drawLine(QPointF(margin_side, mm(17.5)), QPointF(page_width - margin_side, mm(17.5)));
        p.setPen(QColor(0x33, 0x33, 0x33));
        p.setFont(number);
        p.drawText(QRectF(margin_side, page_height - mm(16), text_width, mm(6)), Qt::AlignHCenter | Qt::AlignVCenter,
                   QString::number(page + 1));
    }
}

} // namespace

int write_manual_pdf(const ManualText& text, const ManualLanguage& language, const QString& pictures,
                     const QString& output) {
    // Written aside and renamed when whole, so that a failed run leaves no half manual.
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly)) throw ManualError(("cannot write " + output).toStdString());
    int pages = 0;
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(dpi);
        writer.setTitle("Quorvane – " + text.title);
        writer.setCreator("Quorvane");
        Manual manual(text, language, pictures, &writer);
        QPainter painter(&writer);
        manual.print(painter);
        pages = manual.pages();
    }
    if (!file.commit()) throw ManualError(("cannot write " + output).toStdString());
    return pages;
}
