// The title pictures: every text stands whole and clear of the circuit drawing, in both languages.
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include "app/pictures.h"

namespace {

TEST(TitlePicture, TextsStandClearOfTheDrawing) {
    for (const TitleLanguage language : {TitleLanguage::english, TitleLanguage::italian}) {
        SCOPED_TRACE(language == TitleLanguage::english ? "English" : "Italian");
        // On a clear background only the texts of the language are painted.
        QPixmap clear(title_picture_width, title_picture_height);
        clear.fill(Qt::transparent);
        const QImage texts = title_picture(clear, language).toImage();
        int rightmost = -1;
        for (int y = 0; y < texts.height(); ++y)
            for (int x = 0; x < texts.width(); ++x)
                if (qAlpha(texts.pixel(x, y)) > 0) rightmost = std::max(rightmost, x);
        ASSERT_GE(rightmost, 0);
        EXPECT_LT(rightmost, title_drawing_left - 12);
    }
}

} // namespace
