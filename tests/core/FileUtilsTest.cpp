/*
 * Checks how the file layer finds, reads and writes files, using real temporary folders. The
 * fixture puts files of the same name but different text into the root and its hd and sd folders,
 * so a result tells which folder won. The file layer is one shared instance, so the fixture
 * records its settings before changing them and puts them back after each test.
 */
#include "CoreTestSupport.h"

#include "core/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace loom;
using namespace loom::test;

namespace {

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        root.write("shared.txt", "root");
        root.write("rootonly.txt", "root");
        root.write("hd/shared.txt", "hd");
        root.write("sd/shared.txt", "sd");
        root.write("sd/sdonly.txt", "sd");
        writable.write("shared.txt", "writable");
        fu.setResourceRoot(root.path().string());
        fu.setSearchPaths({});
    }

    // Members are built in this order and destroyed in reverse: the settings are recorded before
    // SetUp changes them and restored after the temporary folders are gone.
    FileUtilsState keep;
    TempFolder root, writable;
    FileUtils& fu = FileUtils::getInstance();
};

} // namespace

TEST_F(Files, SearchPathsAreTriedInOrderAndTheRootLast) {
    struct Case {
        std::vector<std::string> paths;
        const char* file;
        std::string expected;  // below the root, or "" for not found
    };
    // With hd before sd, shared.txt is found in hd, while rootonly.txt is in neither and falls
    // through to the root.
    const Case cases[] = {
        {{}, "shared.txt", "shared.txt"},
        {{"hd", "sd"}, "shared.txt", "hd/shared.txt"},
        {{"sd", "hd"}, "shared.txt", "sd/shared.txt"},
        {{"hd/", "sd"}, "sdonly.txt", "sd/sdonly.txt"},
        {{"hd", "sd"}, "rootonly.txt", "rootonly.txt"},
        {{"hd"}, "sd/sdonly.txt", "sd/sdonly.txt"},
        {{"hd", "sd"}, "nowhere.txt", ""},
        {{"hd"}, "sd", ""},  // a directory is not a file
        {{}, "", ""},
    };
    for (const Case& c : cases) {
        fu.setSearchPaths(c.paths);
        // A file not found must give an empty string, not the root's own path, so the root is put
        // in front only of a real expectation.
        std::string expected = c.expected.empty() ? "" : root.file(c.expected);
        EXPECT_EQ(fu.fullPathForFilename(c.file), expected) << c.file;
        EXPECT_EQ(fu.isFileExist(c.file), !c.expected.empty()) << c.file;
    }
}

TEST_F(Files, WritableDirectoryFirstWhenAskedFor) {
    fu.setSearchPaths({"hd"});
    fu.addSearchPath(writable.path().string(), true);
    EXPECT_EQ(fu.fullPathForFilename("shared.txt"), writable.file("shared.txt"));
    EXPECT_EQ(fu.getStringFromFile("shared.txt"), "writable");
    EXPECT_EQ(fu.getSearchPaths().front(), writable.path().string());
    // The empty last entry stands for the root, which stays behind whatever is added.
    EXPECT_EQ(fu.getSearchPaths().back(), "");
}

TEST_F(Files, AddedPathGoesBeforeTheRoot) {
    fu.setSearchPaths({"hd"});
    fu.addSearchPath("sd");
    EXPECT_EQ(fu.getSearchPaths(), (std::vector<std::string>{"hd", "sd", ""}));
    EXPECT_EQ(fu.fullPathForFilename("sdonly.txt"), root.file("sd/sdonly.txt"));
}

TEST_F(Files, AbsoluteNamesStandAsTheyAre) {
    fu.setSearchPaths({"hd"});
    EXPECT_EQ(fu.fullPathForFilename(root.file("sd/shared.txt")), root.file("sd/shared.txt"));
    // An absolute name is still checked: a missing file gives "" and not the name itself.
    EXPECT_EQ(fu.fullPathForFilename(root.file("sd/none.txt")), "");
}

TEST_F(Files, MissingFileReadsEmptyWithOneLogLine) {
    LogCapture log;
    EXPECT_EQ(fu.getStringFromFile("nowhere.txt"), "");
    EXPECT_TRUE(fu.getDataFromFile("nowhere.bin").empty());
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(Files, WritingReplacesTheFileWhole) {
    const std::string path = writable.file("save.dat");
    // The first text is the longer one, so bytes left from it would show up after "second".
    EXPECT_TRUE(fu.writeStringToFile("first version, rather long", path));
    EXPECT_TRUE(fu.writeStringToFile("second", path));
    EXPECT_EQ(writable.read("save.dat"), "second");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    std::vector<uint8_t> bytes = {0, 1, 2, 255};
    EXPECT_TRUE(fu.writeDataToFile(bytes, path));
    EXPECT_EQ(fu.getDataFromFile(path), bytes);
}

TEST_F(Files, WritingWhereThereIsNoDirectoryFails) {
    LogCapture log;
    // Writing does not create missing parent folders, unlike setting the writable path.
    EXPECT_FALSE(fu.writeStringToFile("x", writable.file("no/such/dir/file.txt")));
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(Files, WritablePathEndsInASlashAndIsCreated) {
    const std::string dir = writable.file("profile/deeper");
    fu.setWritablePath(dir);
    EXPECT_EQ(fu.getWritablePath(), dir + "/");
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

TEST_F(Files, WritablePathComesFromTheEnvironmentByDefault) {
    const char* before = std::getenv("SUGARLOOM_DATA_DIR");
    // Copied, because the pointer from getenv may no longer hold the old value once setenv has
    // run; later it is only tested for null.
    std::string saved = before ? before : "";
    setenv("SUGARLOOM_DATA_DIR", writable.file("from-env").c_str(), 1);
    // An empty path drops any override, so the folder is worked out again from the variable just
    // set.
    fu.setWritablePath("");
    EXPECT_EQ(fu.getWritablePath(), writable.file("from-env") + "/");
    if (before) {
        setenv("SUGARLOOM_DATA_DIR", saved.c_str(), 1);
    } else {
        unsetenv("SUGARLOOM_DATA_DIR");
    }
}
