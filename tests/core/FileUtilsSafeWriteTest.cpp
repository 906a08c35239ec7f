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
