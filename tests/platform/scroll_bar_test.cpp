// The scroll bar that shows the picture of its last paint again: it must look exactly as the
// style paints it, in every state, and follow every change of what it shows.
#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <memory>
#include <gtest/gtest.h>

#include "platform/forms/scroll_bar.h"

namespace {

struct Look {
    Qt::Orientation orientation;
    QSize size;
    int minimum, maximum, page, value;
    bool enabled;
};

void set_look(QScrollBar& bar, const Look& l) {
    bar.setOrientation(l.orientation);
    bar.resize(l.size);
    bar.setRange(l.minimum, l.maximum);
    bar.setPageStep(l.page);
    bar.setValue(l.value);
    bar.setEnabled(l.enabled);
}

QImage painted(QScrollBar& bar) {
    return bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the style paints for that look, on a plain scroll bar.
QImage styled(const Look& l) {
    QScrollBar plain;
    set_look(plain, l);
    return painted(plain);
}

const Look looks[] = {
    {Qt::Vertical, {17, 600}, 0, 1000, 100, 0, true},
    {Qt::Vertical, {17, 600}, 0, 1000, 100, 1000, true},
    {Qt::Horizontal, {900, 17}, -50, 50, 10, 7, true},
    {Qt::Horizontal, {900, 17}, 0, 0, 10, 0, true}, // nothing to scroll
    {Qt::Vertical, {17, 300}, 0, 200, 50, 120, false},
};

} // namespace

TEST(ScrollBar, EveryLookIsTheStylesAndFollowsEachChange) {
    ScrollBar bar;
    for (const Look& l : looks) {
        SCOPED_TRACE(testing::Message() << l.size.width() << "x" << l.size.height() << " value " << l.value
                                        << (l.enabled ? "" : " disabled"));
        set_look(bar, l);
        const QImage expected = styled(l);
        EXPECT_EQ(painted(bar), expected); // a fresh paint, or the kept one after the change
        EXPECT_EQ(painted(bar), expected); // shown again from the kept picture
    }
}

TEST(ScrollBar, AnUnchangedBarIsNotPaintedAfresh) {
    ScrollBar bar;
    set_look(bar, looks[0]);
    painted(bar);
    const int fresh = bar.fresh_paints();
    painted(bar);
    painted(bar);
    EXPECT_EQ(bar.fresh_paints(), fresh);
    bar.setValue(bar.value() + 1);
    painted(bar);
    EXPECT_EQ(bar.fresh_paints(), fresh + 1);
}

TEST(ScrollBar, AnotherStyleIsPaintedAfresh) {
    ScrollBar bar;
    set_look(bar, looks[0]);
    const QImage before = painted(bar);
    const std::unique_ptr<QStyle> other(QStyleFactory::create(bar.style()->name() == "windows" ? "fusion" : "windows"));
    ASSERT_TRUE(other);
    bar.setStyle(other.get());
    QScrollBar plain;
    plain.setStyle(other.get());
    set_look(plain, looks[0]);
    const QImage expected = painted(plain);
    ASSERT_NE(expected, before);
    EXPECT_EQ(painted(bar), expected);
}
