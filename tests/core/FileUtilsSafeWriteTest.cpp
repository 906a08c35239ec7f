// Whole-file writes that never harm the file they replace, and where the writable folder is.
#include "CoreTestSupport.h"

#include "core/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

using namespace loom;
using namespace loom::test;

namespace fs = std::filesystem;

namespace {

// The disk fills up while the new bytes are flushed: the temporary file is /dev/full.
TEST(FileUtilsSafeWrite, AFullDiskLeavesTheOldFileAndNoTemporaryFile) {
    TempFolder dir;
    const std::string path = dir.file("save.dat");
    ASSERT_TRUE(FileUtils::getInstance().writeStringToFile("the old save", path));
    fs::create_symlink("/dev/full", path + ".tmp");
    {
        LogCapture log;
        EXPECT_FALSE(FileUtils::getInstance().writeStringToFile("the new save", path));
        EXPECT_EQ(log.lines.size(), 1u);
    }
    EXPECT_EQ(dir.read("save.dat"), "the old save");
    EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".tmp")));
}

TEST(FileUtilsSafeWrite, ACallerThatAsksForTheReasonGetsItInsteadOfALogLine) {
    TempFolder dir;
    const std::string path = dir.file("save.dat");
    fs::create_symlink("/dev/full", path + ".tmp");
    LogCapture log;
    std::string why;
    EXPECT_FALSE(FileUtils::getInstance().writeDataToFile({1, 2, 3}, path, &why));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_NE(why.find(path), std::string::npos) << why;
    EXPECT_NE(why.find("No space"), std::string::npos) << why;
    EXPECT_FALSE(fs::exists(path));
}

// An environment variable set for the test's lifetime only.
class EnvSetting {
public:
    EnvSetting(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvSetting() {
        if (_old) {
            setenv(_name, _old->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }
    EnvSetting(const EnvSetting&) = delete;
    EnvSetting& operator=(const EnvSetting&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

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
