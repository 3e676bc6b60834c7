// The sheet's handlers rely on the order press, click, release and on the shift state of each
// event; the platform's own mouse events differ, so the seam is checked here once.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/forms/mouse_events.h"

namespace {

struct Registro {
    std::vector<std::string> eventi;
    std::vector<std::uint8_t> stati;
    std::vector<QPoint> punti;
};

// A paint box laid 24 pixels above the top of its parent, as the sheet's is.
struct MouseSeam : ::testing::Test {
    QWidget parent;
    QWidget* box = nullptr;
    Registro r;

    void SetUp() override {
        parent.resize(300, 200);
        box = new QWidget(&parent);
        box->setGeometry(0, -24, 300, 224);
        connect_mouse(box, {
                               [this](std::uint8_t s, int x, int y) { nota("press", s, x, y); },
                               [this] { r.eventi.push_back("click"); },
                               [this](std::uint8_t s, int x, int y) { nota("release", s, x, y); },
                               [this](std::uint8_t s, int x, int y) { nota("move", s, x, y); },
                           });
        parent.show();
    }

    void nota(const char* e, std::uint8_t s, int x, int y) {
        r.eventi.push_back(e);
        r.stati.push_back(s);
        r.punti.push_back({x, y});
    }
};

using Eventi = std::vector<std::string>;

TEST_F(MouseSeam, LeftClickGivesPressClickReleaseInWidgetPixels) {
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, {30, 50});
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, {30, 50});
    EXPECT_EQ(r.eventi, (Eventi{"press", "click", "release"}));
    // The paint box's own pixels: the 24 rows above the parent are not taken off here.
    EXPECT_EQ(r.punti[0], QPoint(30, 50));
    EXPECT_EQ(r.stati[0], ss_left);
    EXPECT_EQ(r.stati[1], 0); // the released button is no longer held
}

TEST_F(MouseSeam, RightAndMiddlePressesGiveNoClick) {
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
        r = {};
        QTest::mousePress(box, b, Qt::NoModifier, {10, 40});
        QTest::mouseRelease(box, b, Qt::NoModifier, {10, 40});
        EXPECT_EQ(r.eventi, (Eventi{"press", "release"}));
        EXPECT_EQ(r.stati[0], b == Qt::RightButton ? ss_right : ss_middle);
    }
}

TEST_F(MouseSeam, ShiftIsReportedAtPressClickAndRelease) {
    QTest::mousePress(box, Qt::LeftButton, Qt::ShiftModifier, {5, 5});
    QTest::mouseRelease(box, Qt::LeftButton, Qt::ShiftModifier, {5, 5});
    ASSERT_EQ(r.eventi.size(), 3u);
    EXPECT_EQ(r.stati[0], ss_shift | ss_left);
    EXPECT_EQ(r.stati[1], ss_shift);
}

TEST_F(MouseSeam, ReleaseOutsideTheWidgetGivesNoClick) {
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, {5, 30});
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, {400, 30});
    EXPECT_EQ(r.eventi, (Eventi{"press", "release"}));
    EXPECT_EQ(r.punti[1], QPoint(400, 30));
}

// The window system delivers a double click as press, release, press, double click, release.
TEST_F(MouseSeam, SecondPressOfADoubleClickGivesNoClick) {
    const QPointF p(20, 60);
    auto send = [&](QEvent::Type t, Qt::MouseButtons held) {
        QMouseEvent e(t, p, box->mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &e);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_EQ(r.eventi, (Eventi{"press", "click", "release", "press", "release"}));
}

} // namespace
