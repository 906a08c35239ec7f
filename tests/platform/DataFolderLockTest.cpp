// One copy of the game at a time on a data folder: the lock itself, and the built program
// meeting a folder another copy holds.
#include "ProgramRun.h"

#include "core/FileUtils.h"
#include "platform/DataFolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

using Outcome = loom::DataFolderLock::Outcome;

// Locks of one file through two opens exclude each other, as two programs' would; the lock
// goes with its holder.
TEST(DataFolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempFolder dir;
    std::string error;
    {
        loom::DataFolderLock first;
        ASSERT_EQ(first.acquire(dir.path().string(), "game.lock", error), Outcome::Held) << error;
        loom::DataFolderLock second;
        EXPECT_EQ(second.acquire(dir.path().string(), "game.lock", error), Outcome::HeldByAnother);
        EXPECT_FALSE(second.held());
        EXPECT_EQ(error, "another copy of the game is using the data folder " + dir.path().string());
    }
    loom::DataFolderLock later;
    EXPECT_EQ(later.acquire(dir.path().string(), "game.lock", error), Outcome::Held) << error;
}

TEST(DataFolderLock, AFolderThatCannotHoldTheLockFileSaysWhy) {
    TempFolder dir;
    dir.write("blocker", "a file where the folder should be");
    loom::DataFolderLock lock;
    std::string error;
    EXPECT_EQ(lock.acquire(dir.file("blocker"), "game.lock", error), Outcome::Unavailable);
    EXPECT_FALSE(lock.held());
    EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;
}

// The program refuses a data folder that another copy holds with one line and status 1, and
// leaves the folder as it found it.
TEST_F(Program, ASecondCopyOnTheSameDataFolderStopsWithOneLine) {
    const std::string data = (folder.path() / "data").string();
    fs::create_directories(data);
    loom::DataFolderLock other;
    std::string error;
    ASSERT_EQ(other.acquire(data, "sugarloom.lock", error), Outcome::Held) << error;
    ProgramRun r = run({"--headless", "--frames", "5", "--data-dir", data});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "sugarloom: another copy of the game is using the data folder " + data + "/\n");
    EXPECT_FALSE(fs::exists(data + "/Sugarloom.dat"));
    EXPECT_FALSE(fs::exists(data + "/UserDefault.xml"));
}

// The copy that holds the folder sweeps away what writes killed before their rename left, and
// runs on a folder whose lock file an ended run left behind.
TEST_F(Program, TheHolderSweepsAwayLeftoversOfKilledWrites) {
    const std::string data = (folder.path() / "data").string();
    fs::create_directories(data);
    const std::string leftover = data + "/Sugarloom.dat" + loom::FileUtils::kTemporarySuffix + "k1ll3d";
    std::ofstream(leftover) << "half a record";
    std::ofstream(data + "/sugarloom.lock") << "";
    ProgramRun r = run({"--headless", "--frames", "5", "--data-dir", data});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(fs::exists(leftover));
}

} // namespace
