// The recording canvas that painter tests assert against, and the font table.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/canvas_fonts.h"

// A canvas built without a device records nothing until set_recording(true). Each op keeps the
// pen, brush and font as they stood at its call, so later changes do not reach it: ops[0] keeps
// the black pen, and ops[3] has a font that is not yet bold.
TEST(CanvasRecording, RecordsEachOperationWithTheStateAtThatMoment) {
    Canvas c; // no device: records only, when asked
    EXPECT_FALSE(c.recording());
    c.set_recording(true);
    c.move_to(1, 2);
    c.pen.colour = Qt::red;
    // line_to records two points, the pen position and the target, then moves the pen there, so
    // ops[2] starts at (5, 2).
    c.line_to(5, 2);
    c.line_to(5, 9);
    c.pen.mode = PenMode::xor_;
    c.brush.style = BrushStyle::clear;
    c.rectangle(0, 0, 10, 10);
    c.font.bold = true;
    c.text_out(3, 4, "P1");
    // The arc's eight numbers are recorded as four points: two box corners and two ray points. The
    // image is recorded by its size only.
    c.arc(0, 0, 8, 8, 8, 4, 0, 4);
    c.polygon({{0, 0}, {4, 0}, {0, 4}});
    c.draw_image(7, 8, QImage(3, 2, QImage::Format_RGB32));
    c.fill(Qt::blue);

    const auto& ops = c.ops();
    // One op for each drawing call from move_to to fill, nine in all.
    ASSERT_EQ(ops.size(), 9u);
    EXPECT_EQ(ops[0].kind, CanvasOp::move_to);
    EXPECT_EQ(ops[0].pen.colour, QColor(Qt::black));
    EXPECT_EQ(ops[1].kind, CanvasOp::line_to);
    EXPECT_EQ(ops[1].points, (std::vector<QPoint>{{1, 2}, {5, 2}}));
    EXPECT_EQ(ops[1].pen.colour, QColor(Qt::red));
    EXPECT_EQ(ops[2].points, (std::vector<QPoint>{{5, 2}, {5, 9}})) << "from the pen position";
    EXPECT_EQ(ops[3].kind, CanvasOp::rectangle);
    EXPECT_EQ(ops[3].pen.mode, PenMode::xor_);
    EXPECT_EQ(ops[3].brush.style, BrushStyle::clear);
    EXPECT_FALSE(ops[3].font.bold);
    EXPECT_EQ(ops[4].kind, CanvasOp::text_out);
    EXPECT_EQ(ops[4].text, "P1");
    EXPECT_EQ(ops[4].points, (std::vector<QPoint>{{3, 4}}));
    EXPECT_TRUE(ops[4].font.bold);
    EXPECT_EQ(ops[5].points.size(), 4u);
    EXPECT_EQ(ops[6].points.size(), 3u);
    EXPECT_EQ(ops[7].image_size, QSize(3, 2));
    EXPECT_EQ(ops[8].kind, CanvasOp::fill);
    EXPECT_EQ(ops[8].brush.colour, QColor(Qt::blue));

    // text_out moves the pen position past the text, as on a device.
    EXPECT_EQ(c.pen_pos(), QPoint(3 + c.text_width("P1"), 4));
    c.clear_ops();
    EXPECT_TRUE(c.ops().empty());

    // Strokes handed over in bulk are recorded as the calls they stand for, those outside the
    // picture too, also on a canvas that lists its frames.
    QImage image(40, 30, QImage::Format_RGB32);
    Canvas listing(&image);
    listing.set_display_list(true);
    listing.set_recording(true);
    listing.begin_frame();
    listing.fill(Qt::white);
    const std::vector<QPoint> strokes{{1, 1}, {1, 4}, {-20, 2}, {-20, 6}};
    // The four points make two segments. Each is recorded as a move_to its start and a line_to its
    // end, including the one at x = -20, outside the picture.
    listing.segments(strokes.data(), strokes.size());
    const std::vector<QPoint> vertices{{-20, 6}, {5, 6}, {5, 20}};
    // Each vertex becomes a line_to from the pen position. The first, (-20, 6), is where the last
    // segment left the pen, so its line has no length and is still recorded.
    listing.lines_to(vertices.data(), vertices.size());
    listing.end_frame();
    listing.end_paint();
    const auto& listed = listing.ops();
    // One fill, two move_to and line_to pairs, then three line_to calls: 1 + 4 + 3 = 8.
    ASSERT_EQ(listed.size(), 8u);
    EXPECT_EQ(listed[1].kind, CanvasOp::move_to);
    EXPECT_EQ(listed[2].points, (std::vector<QPoint>{{1, 1}, {1, 4}}));
    EXPECT_EQ(listed[3].points, (std::vector<QPoint>{{-20, 2}}));
    EXPECT_EQ(listed[4].kind, CanvasOp::line_to);
    EXPECT_EQ(listed[4].points, (std::vector<QPoint>{{-20, 2}, {-20, 6}}));
    for (size_t i = 0; i < vertices.size(); ++i) {
        EXPECT_EQ(listed[5 + i].kind, CanvasOp::line_to);
        EXPECT_EQ(listed[5 + i].points,
                  (std::vector<QPoint>{i ? vertices[i - 1] : QPoint(-20, 6), vertices[i]}));
    }
}

// For each name and size, a canvas with no device must measure width and height exactly as one on
// an image does.
TEST(CanvasRecording, MeasuresTextWithoutDeviceAsOnAPicture) {
    QImage img(10, 10, QImage::Format_RGB32);
    Canvas on_image(&img);
    Canvas recorder;
    EXPECT_FALSE(on_image.recording()) << "a canvas on a device records only when asked";
    for (const char* name : {"MS Sans Serif", "Small Fonts", "Times New Roman"}) {
        for (int size : {7, 8, 14}) {
            on_image.font.name = recorder.font.name = name;
            on_image.font.size = recorder.font.size = size;
            EXPECT_GT(recorder.text_width("Cilindro 1A"), 0);
            EXPECT_EQ(recorder.text_width("Cilindro 1A"), on_image.text_width("Cilindro 1A")) << name << size;
            EXPECT_EQ(recorder.text_height("x"), on_image.text_height("x")) << name << size;
        }
    }
    // Bigger and bold text is wider; the empty text has no width.
    recorder.font.size = 8;
    int narrow = recorder.text_width("Valvola");
    recorder.font.bold = true;
    EXPECT_GT(recorder.text_width("Valvola"), narrow);
    EXPECT_EQ(recorder.text_width(""), 0);

    // When asked, a canvas on an image records too, and the move_to gives one op.
    on_image.set_recording(true);
    on_image.move_to(1, 1);
    EXPECT_EQ(on_image.ops().size(), 1u);
}

// installed_font_family maps each name to a family, including a name in other capitalisation and
// an unknown name. QFontInfo then checks that the font built for that name resolves to the family.
TEST(CanvasFonts, NamesMapToInstalledFamiliesAtNinetySixDpi) {
    struct Case {
        const char* name;
        const char* family;
    };
    const Case cases[] = {{"MS Sans Serif", "Liberation Sans"},
                          {"Ms Sans Serif", "Liberation Sans"},
                          {"Small Fonts", "Liberation Sans"},
                          {"Arial", "Liberation Sans"},
                          {"Times New Roman", "Liberation Serif"},
                          {"Courier New", "Liberation Mono"},
                          {"Courier", "Liberation Mono"},
                          {"Tahoma", "DejaVu Sans"},
                          {"Verdana", "DejaVu Sans"},
                          {"System", "Liberation Sans"},
                          {"Nonesuch Display", "DejaVu Sans"}};
    for (const Case& c : cases) {
        EXPECT_EQ(installed_font_family(c.name), c.family) << c.name;
        CanvasFont f;
        f.name = c.name;
        // The family must really be installed, or every text width drifts.
        EXPECT_EQ(QFontInfo(canvas_font_entry(f, screen_dpi).font).family().toStdString(), c.family)
            << c.name;
    }
    // Points become pixels at the given dpi, rounded to nearest. 8 points at 96 dpi are 8 x 96 /
    // 72 = 10.67, so 11, and at 600 dpi 66.67, so 67.
    EXPECT_EQ(font_pixel_size(8, 96), 11);
    EXPECT_EQ(font_pixel_size(10, 96), 13);
    EXPECT_EQ(font_pixel_size(12, 96), 16);
    EXPECT_EQ(font_pixel_size(8, 600), 67);
}

// A frame finds the texts of the frame before in the order they were asked for: another text in
// the same place, another font, or a text its font has since forgotten is measured afresh.
TEST(CanvasFonts, FramesMeasureEachTextAsItIsWhateverTheFrameBeforeAsked) {
    Canvas c;
    // Measures the texts in order inside one frame at the given size and returns their widths.
    auto frame = [&c](const std::vector<std::string>& texts, int size) {
        std::vector<int> widths;
        c.begin_frame();
        c.font.size = size;
        for (const std::string& t : texts)
            widths.push_back(c.text_width(t));
        c.end_frame();
        return widths;
    };
    // The reference width, taken from the font entry directly with no frame involved.
    auto alone = [](const std::string& t, int size) {
        CanvasFont f;
        f.size = size;
        return canvas_font_entry(f, screen_dpi).width_of(t);
    };
    const std::vector<std::string> texts{"A1", "WWWWWWWWWWWWWWWWWW", "i", ""};
    const std::vector<int> first = frame(texts, 8);
    EXPECT_EQ(frame(texts, 8), first);
    // The same texts in other positions. Each must get its own width, not the one measured at that
    // position in the frame before, and the empty text gets 0.
    const std::vector<std::string> swapped{"i", "A1", "WWWWWWWWWWWWWWWWWW", ""};
    const std::vector<int> expected{alone("i", 8), alone("A1", 8), alone("WWWWWWWWWWWWWWWWWW", 8), 0};
    EXPECT_EQ(frame(swapped, 8), expected);
    // At size 14 the wide text must be measured in the new size.
    EXPECT_EQ(frame(swapped, 14)[2], alone("WWWWWWWWWWWWWWWWWW", 14));
    // The font's cache fills up with other texts and drops the oldest, these among them.
    frame(texts, 8);
    CanvasFont f;
    const CanvasFontEntry& e = canvas_font_entry(f, screen_dpi);
    // text_capacity + 1 different texts, with i from 0 to text_capacity inclusive, measured
    // through the default font's entry.
    for (size_t i = 0; i <= CanvasFontEntry::text_capacity; ++i)
        e.width_of("t" + std::to_string(i));
    EXPECT_EQ(frame(texts, 8), first);
}

// generation() must not change when the pen is set or text is measured, and must grow with a drawn
// line and with a fill.
TEST(CanvasGeneration, GrowsWithDrawingOnlySoTheWindowCopiesOnlyAChangedPicture) {
    QImage image(40, 40, QImage::Format_RGB32);
    Canvas c(&image);
    const auto start = c.generation();
    c.pen.colour = Qt::red;     // setting the pen draws nothing
    (void)c.text_width("abc");  // neither does measuring
    EXPECT_EQ(c.generation(), start);
    c.move_to(1, 1);
    c.line_to(10, 1);
    const auto after_line = c.generation();
    EXPECT_GT(after_line, start);
    c.fill(Qt::white);
    EXPECT_GT(c.generation(), after_line);
}
