#include <gtest/gtest.h>

#include "platform/paths.h"
#include "platform/text_list.h"
#include "test_support.h"

TEST(TextList, ReadsCrLfAndLfAndWritesCrLf) {
    std::string dir = make_temp_folder();
    std::string path = join_path(dir, "doc.txt");
    write_file(path, "uno\r\ndue\nultima");
    TextList list;
    ASSERT_TRUE(list.load_from_file(path));
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list[0], "uno");
    EXPECT_EQ(list[1], "due");
    EXPECT_EQ(list[2], "ultima");
    ASSERT_TRUE(list.save_to_file(path));
    EXPECT_EQ(read_file(path), "uno\r\ndue\r\nultima\r\n");
}

TEST(TextList, EmptyLinesAreKept) {
    TextList list;
    list.set_text("a\r\n\r\nb\r\n");
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list[1], "");
}

TEST(TextList, Windows1252FileBecomesUtf8) {
    std::string dir = make_temp_folder();
    std::string path = join_path(dir, "old.txt");
    write_file(path, "perch\xe8 \x80\r\n");
    TextList list;
    ASSERT_TRUE(list.load_from_file(path));
    EXPECT_EQ(list[0], "perch\xc3\xa8 \xe2\x82\xac");
}

TEST(TextList, MissingFileLeavesListAsItWas) {
    TextList list;
    list.add("kept");
    EXPECT_FALSE(list.load_from_file("/nonexistent/folder/file.txt"));
    ASSERT_EQ(list.count(), 1);
    EXPECT_FALSE(list.save_to_file("/nonexistent/folder/file.txt"));
}
