/*
 * Tests the two-way mapping between colour names stored in settings files and QColor, and a
 * numeric form in which red sits in the low byte and a high byte of 0xFF selects a system colour.
 * Unknown names, colours and numbers are reported through the ok flag.
 */
#include <gtest/gtest.h>

#include "platform/colours.h"

TEST(Colours, NamesOfSettingsFilesGiveTheirColoursAndBack) {
    struct Case {
        const char* name;
        QRgb rgb;
    };
    // Every name the drawing-colours dialog stores, and the other standard ones.
    const Case cases[] = {
        {"clWhite", 0xFFFFFF},  {"clBtnFace", 0xF0F0F0}, {"clSilver", 0xC0C0C0}, {"clSkyBlue", 0xA6CAF0},
        {"clBlue", 0x0000FF},   {"clNavy", 0x000080},    {"clBlack", 0x000000},  {"clYellow", 0xFFFF00},
        {"clRed", 0xFF0000},    {"clAqua", 0x00FFFF},    {"clGreen", 0x008000},  {"clMaroon", 0x800000},
        {"clOlive", 0x808000},  {"clPurple", 0x800080},  {"clTeal", 0x008080},   {"clGray", 0x808080},
        {"clLime", 0x00FF00},   {"clFuchsia", 0xFF00FF}, {"clMoneyGreen", 0xC0DCC0}, {"clCream", 0xFFFBF0},
        {"clMedGray", 0xA0A0A4},
    };
    for (const Case& c : cases) {
        bool ok = false;
        QColor colour = colour_from_name(c.name, &ok);
        EXPECT_TRUE(ok) << c.name;
        // rgb() carries an opaque alpha byte, so only the low 24 bits are compared.
        EXPECT_EQ(colour.rgb() & 0xFFFFFF, c.rgb) << c.name;
        EXPECT_EQ(colour_name(colour), c.name);
    }
    // System colours share values with standard ones; the standard name is written back.
    for (const char* name : {"clWindow", "clWindowText", "clBtnText", "clBtnShadow", "clHighlight", "clInfoBk"}) {
        bool ok = false;
        QColor colour = colour_from_name(name, &ok);
        EXPECT_TRUE(ok) << name;
        // These are compared as colours, not names, because a system name is written back as the
        // standard name that shares its value.
        EXPECT_EQ(colour_from_name(colour_name(colour)), colour) << name;
    }
    EXPECT_EQ(colour_name(colour_from_name("clWindow")), "clWhite");
}

TEST(Colours, UnknownNamesAndColoursAreReported) {
    bool ok = true;
    colour_from_name("clbtnface", &ok); // exact comparison, as the settings readers do
    EXPECT_FALSE(ok);
    colour_from_name("", &ok);
    EXPECT_FALSE(ok);
    colour_from_name("16777215", &ok);
    EXPECT_FALSE(ok);
    // A colour with no standard name, or an invalid colour, gives an empty name.
    EXPECT_EQ(colour_name(QColor(1, 2, 3)), "");
    EXPECT_EQ(colour_name(QColor()), "");
}

TEST(Colours, NumericValuesAreBlueGreenRedWithSystemColours) {
    EXPECT_EQ(tcolor_value(QColor(255, 0, 0)), 0x0000FF);
    EXPECT_EQ(tcolor_value(colour_from_name("clSkyBlue")), 0xF0CAA6);
    EXPECT_EQ(colour_from_tcolor(0xF0CAA6), colour_from_name("clSkyBlue"));
    bool ok = false;
    // A high byte of 0xFF makes the low bits a system colour's index; here that index resolves to
    // clBtnFace.
    EXPECT_EQ(colour_from_tcolor(0xFF00000F, &ok), colour_from_name("clBtnFace"));
    EXPECT_TRUE(ok);
    // -16777201 has the same 32 bits as 0xFF00000F.
    EXPECT_EQ(colour_from_tcolor(-16777201, &ok), colour_from_name("clBtnFace")) << "as a signed number";
    colour_from_tcolor(0x7F000000, &ok);
    EXPECT_FALSE(ok);
    colour_from_tcolor(0xFF0000FF, &ok);
    EXPECT_FALSE(ok);
}
