// The field cutter and the number parser every line reader uses.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "document/reader_fields.h"

namespace {

// Returns true only when parse_integer throws ReadError. Any other exception escapes the helper.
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
    // Six commas give 7 fields. Any index before 0 or past the last field reads as empty.
    // after_mono and after_plc give the field just after each separator: 3+1=4 and 5+1=6.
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

    // An empty line counts as one empty field, not zero fields.
    const LineFields vuota("");
    EXPECT_EQ(vuota.numero(), 1);
    EXPECT_EQ(vuota[0], "");
}

TEST(LineFieldsCut, CommasAtEveryPlaceOfShortAndLongLines) {
    // Every line of up to 19 characters with commas at one or two places, against a plain split.
    for (size_t n = 0; n < 20; ++n)
        for (size_t a = 0; a <= n; ++a)
            for (size_t b = a; b <= n; ++b) {
                std::string riga(n, 'x');
                // Distinct letters make a cut in the wrong place show up in the compared fields.
                for (size_t k = 0; k < n; ++k)
                    riga[k] = static_cast<char>('a' + k);
                if (a < n) riga[a] = ',';
                if (b < n) riga[b] = ',';
                std::vector<std::string_view> attesi;
                size_t inizio = 0;
                for (size_t k = 0; k <= n; ++k)
                    if (k == n || riga[k] == ',') {
                        attesi.push_back(std::string_view(riga).substr(inizio, k - inizio));
                        inizio = k + 1;
                    }
                const LineFields c(riga);
                ASSERT_EQ(c.numero(), static_cast<int>(attesi.size())) << riga;
                for (size_t k = 0; k < attesi.size(); ++k)
                    EXPECT_EQ(c[static_cast<int>(k)], attesi[k]) << riga << " field " << k;
            }
}

TEST(LineFieldsCut, AHundredAndOneFieldsAtMost) {
    // Field i holds i, so the last of max_fields fields is "100", which fixes max_fields at 101.
    std::string riga = "0";
    for (int i = 1; i < LineFields::max_fields; ++i)
        riga += "," + std::to_string(i);
    const LineFields c(riga);
    EXPECT_EQ(c.numero(), LineFields::max_fields);
    EXPECT_EQ(c[LineFields::max_fields - 1], "100");
    // One field too many, or one character past max_length, throws ReadError.
    EXPECT_THROW(LineFields(riga + ",x"), ReadError);
    EXPECT_THROW(LineFields(std::string(LineFields::max_length + 1, 'a')), ReadError);
}

TEST(ParseInteger, PlainSignedAndRefused) {
    // The table covers leading zeros, an explicit plus sign and both ends of the 32-bit range. The
    // minimum is spelt -2147483647 - 1 because 2147483648 is not an int literal.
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
    // Refused inputs include empty and lone signs, letters on either side, spaces, a decimal, one
    // past the maximum, an out-of-range value and a comma.
    for (const char* t :
         {"", "+", "-", "12a", "a12", " 1", "1 ", "1.5", "2147483648", "99999999999", "1,2", "\xd9\xa3"})
        EXPECT_TRUE(refused(t)) << t;
}
