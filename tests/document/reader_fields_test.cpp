// The field cutter and the number parser every line reader uses.
#include <gtest/gtest.h>

#include <string>

#include "document/reader_fields.h"

namespace {

bool refused(std::string_view testo) {
    try {
        parse_integer(testo);
    } catch (const ReadError&) {
        return true;
    }
    return false;
}

} // namespace

TEST(LineFieldsCut, FieldsBetweenCommasAndPastTheEnd) {
    const LineFields c("7,,abc,separatore_mono,x,separatore_plc_Vostrel,");
    EXPECT_EQ(c.numero(), 7);
    EXPECT_EQ(c[0], "7");
    EXPECT_EQ(c[1], "");
    EXPECT_EQ(c[2], "abc");
    EXPECT_EQ(c[6], ""); // after the trailing comma
    EXPECT_EQ(c[7], ""); // past the end
    EXPECT_EQ(c[-1], "");
    EXPECT_EQ(c.after_mono(), 4);
    EXPECT_EQ(c.after_plc(), 6);

    const LineFields vuota("");
    EXPECT_EQ(vuota.numero(), 1);
    EXPECT_EQ(vuota[0], "");
}

TEST(LineFieldsCut, AHundredAndOneFieldsAtMost) {
    std::string riga = "0";
    for (int i = 1; i < LineFields::max_fields; ++i)
        riga += "," + std::to_string(i);
    const LineFields c(riga);
    EXPECT_EQ(c.numero(), LineFields::max_fields);
    EXPECT_EQ(c[LineFields::max_fields - 1], "100");
    EXPECT_THROW(LineFields(riga + ",x"), ReadError);
    EXPECT_THROW(LineFields(std::string(LineFields::max_length + 1, 'a')), ReadError);
}

TEST(ParseInteger, PlainSignedAndRefused) {
    const struct {
        const char* testo;
        int valore;
    } letti[] = {{"0", 0},
                 {"7", 7},
                 {"0042", 42},
                 {"123456789", 123456789},
                 {"+5", 5},
                 {"-3", -3},
                 {"1234567890", 1234567890},
                 {"2147483647", 2147483647},
                 {"-2147483648", -2147483647 - 1}};
    for (const auto& l : letti)
        EXPECT_EQ(parse_integer(l.testo), l.valore) << l.testo;
    for (const char* t :
         {"", "+", "-", "12a", "a12", " 1", "1 ", "1.5", "2147483648", "99999999999", "1,2", "\xd9\xa3"})
        EXPECT_TRUE(refused(t)) << t;
}
