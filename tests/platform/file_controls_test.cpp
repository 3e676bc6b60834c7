#include <gtest/gtest.h>

#include <QDir>

#include "platform/forms/file_controls.h"
#include "platform/paths.h"
#include "test_support.h"

TEST(FolderList, ShowsThePathDownToTheCurrentFolderThenItsSubfolders) {
    const std::string root = make_temp_folder();
    QDir(QString::fromStdString(root)).mkpath("a/b/c");
    QDir(QString::fromStdString(root)).mkpath("a/b/d");
    DirectoryListBox list;
    const std::string b = QDir(QString::fromStdString(join_path(root, "a/b"))).absolutePath().toStdString();
    list.set_folder(b);
    EXPECT_EQ(list.folder(), b);

    std::vector<std::string> paths;
    for (int i = 0; i < list.count(); ++i) paths.push_back(list.folder_of_entry(list.item(i)));
    ASSERT_GE(paths.size(), 4u);
    EXPECT_EQ(paths.front(), QDir::rootPath().toStdString());
    // The current folder is marked and chosen; its subfolders follow it.
    EXPECT_EQ(list.folder_of_entry(list.currentItem()), b);
    EXPECT_EQ(paths[paths.size() - 2], join_path(b, "c"));
    EXPECT_EQ(paths.back(), join_path(b, "d"));
    EXPECT_EQ(paths[paths.size() - 3], b);
    EXPECT_EQ(paths[paths.size() - 4], folder_of(b)); // its parent, one level up

    // Choosing an entry of the path goes up to that folder.
    list.set_folder(paths[paths.size() - 4]);
    EXPECT_EQ(list.folder(), folder_of(b));
}
