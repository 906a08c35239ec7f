/*
 * Checks that a MappedFile exposes a file's exact length and bytes, that moving it hands the
 * contents to the new object, and that a path without bytes to map gives an empty one.
 */
#include "core/MappedFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

using namespace loom;

TEST(MappedFile, HoldsTheFilesBytesUntilItGoesEvenWhenMoved) {
    TempFolder folder;
    const std::string text(10000, 'x');
    folder.write("font.ttf", text + "end");
    MappedFile moved((folder.path() / "font.ttf").string());
    MappedFile file(std::move(moved));
    EXPECT_TRUE(moved.empty());
    ASSERT_EQ(file.size(), text.size() + 3);
    EXPECT_EQ(std::memcmp(static_cast<const char*>(file.data()) + text.size(), "end", 3), 0);
}

TEST(MappedFile, IsEmptyForAMissingOrEmptyFileOrAFolder) {
    TempFolder folder;
    folder.write("empty.ttf", "");
    // The empty name joins to the folder's own path, which makes it the folder case.
    for (const char* name : {"missing.ttf", "empty.ttf", ""}) {
        const MappedFile file((folder.path() / name).string());
        EXPECT_TRUE(file.empty()) << name;
        EXPECT_EQ(file.data(), nullptr) << name;
    }
}
