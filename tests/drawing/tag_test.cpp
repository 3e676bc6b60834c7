// Tags read from records match a literal only when they read exactly as it does.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "drawing/tag.h"

namespace {

TEST(Tag, MatchesOnlyTheWholeLiteral) {
    struct Case {
        std::string tag;
        bool ori_nor;
    };
    const Case cases[] = {
        {"ori_nor", true},   {"ori_no", false},                    // a prefix of the literal
        {"ori_nor ", false},                                       // the literal as a prefix
        {"ori_cap", false},                                        // same length, last bytes differ
        {"Ori_nor", false},                                        // case counts
        {"", false},         {std::string("ori_nor\0", 8), false}, // a stored NUL is part of the tag
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tag_is(c.tag, "ori_nor"), c.ori_nor) << '"' << c.tag << '"';
        EXPECT_EQ(tag_is(std::string_view(c.tag), "ori_nor"), c.ori_nor) << '"' << c.tag << '"';
    }
    EXPECT_TRUE(tag_is(std::string(), ""));
    EXPECT_FALSE(tag_is(std::string("A"), ""));
}

} // namespace
