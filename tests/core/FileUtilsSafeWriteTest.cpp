// Whole-file writes that never harm the file they replace, and where the writable folder is.
#include "CoreTestSupport.h"

#include "core/FileUtils.h"
#include "support/EnvSetting.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace loom;
using namespace loom::test;

namespace fs = std::filesystem;

namespace {

std::vector<std::string> filesIn(const TempFolder& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The disk fills up while the new bytes are flushed: the old file stays, the temporary file
// goes, and the one log line gives the system's reason.
TEST(FileUtilsSafeWrite, AFullDiskLeavesTheOldFileAndNoTemporaryFile) {
    TempFolder dir;
    const std::string path = dir.file("save.dat");
    ASSERT_TRUE(FileUtils::getInstance().writeStringToFile("the old save", path));
    LogCapture log;
    {
        FileSizeLimit full(4);
        EXPECT_FALSE(FileUtils::getInstance().writeStringToFile("the new save", path));
    }
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("File too large"), std::string::npos) << log.lines[0];
    EXPECT_EQ(dir.read("save.dat"), "the old save");
    EXPECT_EQ(filesIn(dir), std::vector<std::string>{"save.dat"});
}

TEST(FileUtilsSafeWrite, ACallerThatAsksForTheReasonGetsItInsteadOfALogLine) {
    struct Case {
        const char* what;
        std::string path;
        const char* reason;  // the system's words
    };
    TempFolder dir;
    dir.write("blocker", "a file where a folder should be");
    const Case cases[] = {
        {"the disk is full", dir.file("save.dat"), "File too large"},
        {"the folder is missing", dir.file("gone/save.dat"), "No such file or directory"},
        {"the folder is a file", dir.file("blocker/save.dat"), "Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        std::string why;
        {
            FileSizeLimit full(2);
            EXPECT_FALSE(FileUtils::getInstance().writeDataToFile({1, 2, 3}, c.path, &why));
        }
        EXPECT_TRUE(log.lines.empty());
        EXPECT_NE(why.find(c.path), std::string::npos) << why;
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_FALSE(fs::exists(c.path));
    }
    EXPECT_EQ(filesIn(dir), std::vector<std::string>{"blocker"});
}

// The write listener (the browser host copies its in-memory disk out from it) hears of each
// write that succeeded, once the new bytes are in place, and of none that failed.
TEST(FileUtilsSafeWrite, TheWriteListenerHearsOfSucceededWritesOnly) {
    TempFolder dir;
    dir.write("blocker", "a file where a folder should be");
    std::vector<std::string> heard;
    std::vector<std::string> contents;
    FileUtils& files = FileUtils::getInstance();
    files.setWriteListener([&](const std::string& path) {
        heard.push_back(path);
        contents.push_back(files.getStringFromFile(path));
    });
    const std::string save = dir.file("save.dat");
    EXPECT_TRUE(files.writeStringToFile("first", save));
    {
        LogCapture log;
        EXPECT_FALSE(files.writeStringToFile("lost", dir.file("blocker/save.dat")));
        FileSizeLimit full(2);
        EXPECT_FALSE(files.writeStringToFile("too long", save));
    }
    EXPECT_TRUE(files.writeDataToFile({'s', 'e', 'c', 'o', 'n', 'd'}, save));
    files.setWriteListener({});
    EXPECT_TRUE(files.writeStringToFile("unheard", save));
    EXPECT_EQ(heard, (std::vector<std::string>{save, save}));
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

// Each write has a temporary file of its own: one left by a write killed before its rename
// (here, under the old fixed name and a unique one) is neither written into nor published.
TEST(FileUtilsSafeWrite, ALeftoverTemporaryFileIsNeitherReusedNorPublished) {
    TempFolder dir;
    const std::string path = dir.file("save.dat");
    dir.write("save.dat.tmp", "half");
    dir.write("save.dat.tmp-a1b2c3", "half");
    ASSERT_TRUE(FileUtils::getInstance().writeStringToFile("whole", path));
    EXPECT_EQ(dir.read("save.dat"), "whole");
    EXPECT_EQ(dir.read("save.dat.tmp-a1b2c3"), "half");
    EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"save.dat", "save.dat.tmp", "save.dat.tmp-a1b2c3"}));
}

// The program that holds the data folder sweeps such leftovers away, and only those.
TEST(FileUtilsSafeWrite, RemovingTemporaryFilesTakesOnlyTheLeftoversOfWrites) {
    TempFolder dir;
    for (const char* name : {"save.dat", "save.dat.tmp-a1b2c3", "UserDefault.xml.tmp-ZZZZZZ", "notes.tmp-1",
                             "UserDefault.xml", "save.dat.bad"})
        dir.write(name, "x");
    FileUtils::getInstance().removeTemporaryFiles(dir.path().string());
    EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"UserDefault.xml", "notes.tmp-1", "save.dat", "save.dat.bad"}));
}

// Without an override the game's data lives in the user's data folder of the XDG layout.
TEST(FileUtilsSafeWrite, TheWritableFolderIsTheUsersXdgDataFolder) {
    FileUtilsState keep;
    TempFolder home;
    EnvSetting noOverride("SUGARLOOM_DATA_DIR", nullptr);
    EnvSetting homeDir("HOME", home.path().c_str());
    {
        EnvSetting xdg("XDG_DATA_HOME", home.file("xdg").c_str());
        FileUtils::getInstance().setWritablePath("");
        EXPECT_EQ(FileUtils::getInstance().getWritablePath(), home.file("xdg") + "/sugarloom/");
    }
    EnvSetting noXdg("XDG_DATA_HOME", nullptr);
    FileUtils::getInstance().setWritablePath("");
    EXPECT_EQ(FileUtils::getInstance().getWritablePath(), home.file(".local/share/sugarloom/"));
    EXPECT_TRUE(fs::is_directory(home.file(".local/share/sugarloom")));
}

// The engine knows no program's name: the folder is named after the application the program
// gives ("puzzle"), and only the environment variable it gives moves the folder. HOME is a temporary
// folder; "/elsewhere" marks the folder a variable names.
TEST(FileUtilsSafeWrite, TheWritableFolderFollowsTheNamesTheProgramGives) {
    struct Case {
        const char* what;
        const char* variable;       // the one the program gives, "" for none
        const char* variableValue;  // what it is set to, nullptr for unset
        const char* xdg;            // XDG_DATA_HOME below HOME, nullptr for unset
        const char* expected;       // below HOME
    };
    const Case cases[] = {
        {"the name under the XDG data home", "PUZZLE_DATA", nullptr, "xdg", "xdg/puzzle/"},
        {"the name under ~/.local/share", "PUZZLE_DATA", nullptr, nullptr, ".local/share/puzzle/"},
        {"the variable given wins", "PUZZLE_DATA", "/elsewhere", "xdg", "elsewhere/"},
        {"an empty variable counts as unset", "PUZZLE_DATA", "", "xdg", "xdg/puzzle/"},
        {"no variable given", "", nullptr, nullptr, ".local/share/puzzle/"},
    };
    FileUtilsState keep;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder home;
        EnvSetting homeDir("HOME", home.path().c_str());
        // The game's own variable is set throughout: it names another program's folder here.
        EnvSetting gameDir("SUGARLOOM_DATA_DIR", home.file("game").c_str());
        const std::string value = c.variableValue && *c.variableValue ? home.path().string() + c.variableValue : "";
        EnvSetting variable("PUZZLE_DATA", c.variableValue ? value.c_str() : nullptr);
        const std::string xdg = c.xdg ? home.file(c.xdg) : "";
        EnvSetting xdgHome("XDG_DATA_HOME", c.xdg ? xdg.c_str() : nullptr);
        FileUtils& files = FileUtils::getInstance();
        files.setApplicationName("puzzle");
        files.setDataDirEnvironment(c.variable);
        files.setWritablePath("");
        EXPECT_EQ(files.getWritablePath(), home.file(c.expected));
        EXPECT_TRUE(fs::is_directory(home.file(c.expected)));
    }
}

TEST(FileUtilsSafeWrite, ARelativeWritableFolderIsTakenFromTheWorkingFolder) {
    FileUtilsState keep;
    TempFolder dir;
    const fs::path oldCwd = fs::current_path();
    fs::current_path(dir.path());
    FileUtils::getInstance().setWritablePath("data");
    const std::string writable = FileUtils::getInstance().getWritablePath();
    fs::current_path(oldCwd);
    EXPECT_EQ(fs::path(writable), dir.path() / "data/");
}

}  // namespace
