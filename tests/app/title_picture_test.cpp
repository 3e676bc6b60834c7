// The title pictures: every text stands whole and clear of the circuit drawing, in both languages.
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include "app/pictures.h"

namespace {

// The columns painted in the rows from `top` to `bottom`: {leftmost, rightmost}, or {-1, -1}.
std::pair<int, int> painted_columns(const QImage& image, int top, int bottom) {
    int left = -1, right = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) {
                if (left < 0 || x < left) left = x;
                right = std::max(right, x);
            }
    return {left, right};
}

TEST(TitlePicture, TextsStandWholeAndClearOfTheDrawing) {
    for (const TitleLanguage language : {TitleLanguage::english, TitleLanguage::italian}) {
        SCOPED_TRACE(language == TitleLanguage::english ? "English" : "Italian");
        // On a clear background only the texts are painted.
        QPixmap clear(title_picture_width, title_picture_height);
        clear.fill(Qt::transparent);
        const QImage texts = title_picture(clear, language).toImage();
        const int rightmost = painted_columns(texts, 0, texts.height()).second;
        ASSERT_GE(rightmost, 0);
        EXPECT_LT(rightmost, title_drawing_left - 12);
        // Each line shows as wide as its text measures in its font: a clip would cut it short.
        for (const TitleLine& line : title_lines(language)) {
            SCOPED_TRACE(line.text.toStdString());
            const auto [left, right] = painted_columns(texts, line.box.top(), line.box.bottom() + 1);
            ASSERT_GE(left, 0);
            const int measured = QFontMetrics(line.font, &clear).tightBoundingRect(line.text).width();
            EXPECT_NEAR(right - left + 1, measured, 2);
        }
    }
}

} // namespace
