// The save file "Sugarloom.dat": its bytes, how damaged or odd files are read, and what is left
// on disk when a write fails part way or cannot happen at all.
#include "support/FileSizeLimit.h"
#include "support/ProfileSandbox.h"

#include "GameData/UserInfo.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "levels/LevelData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class SaveFile : public ::testing::Test {
protected:
    void SetUp() override {
        loom::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override { loom::setLogSink(nullptr); }

    int saveFailureLines() const {
        return static_cast<int>(std::count_if(logLines.begin(), logLines.end(), [](const std::string& l) {
            return l.find("profile cannot be saved") != std::string::npos;
        }));
    }
    static int firstStar(int level) { return LevelData[level]->starScoreNum[0]; }

    ProfileSandbox sandbox;
    std::vector<std::string> logLines;
};

TEST_F(SaveFile, ANewProfileIsWrittenAsTheGoldenRecord) {
    sandbox.profile();
    EXPECT_EQ(sandbox.saveBytes(), SaveImage::afterGift().bytes);
    EXPECT_FALSE(fs::exists(sandbox.savePath() + ".tmp"));
}

TEST_F(SaveFile, EachChangeLandsAtItsOffset) {
    UserInfo& p = sandbox.profile();
    ASSERT_TRUE(p.usePowerToPlay());
    p.changePropNum(UserInfo::PropCoin, 100);
    ASSERT_TRUE(p.exchangeProp(UserInfo::PropCrush, 2));
    p.setLevelScore(1, firstStar(1) + 7);
    p.setLevelScore(140, firstStar(140));
    p.setMusicEffectState(false);

    SaveImage expected = SaveImage::afterGift();
    expected.i32(4, 4)                                    // power
        .i32(8, static_cast<int32_t>(sandbox.now))       // the regeneration began now
        .i32(16, ConsumePower)                           // how the level was paid for
        .item(UserInfo::PropCoin, 60)                    // 100 coins less two crushes at 20
        .item(UserInfo::PropCrush, 3)
        .score(1, firstStar(1) + 7)
        .score(140, firstStar(140))
        .u8(13, 0);
    EXPECT_EQ(sandbox.saveBytes(), expected.bytes);

    // And the same comes back after a restart.
    UserInfo& again = sandbox.restart();
    EXPECT_EQ(again.getRemainPowerNum(), 4);
    EXPECT_TRUE(again.getMusicBgState());
    EXPECT_FALSE(again.getMusicEffectState());
    EXPECT_EQ(again.getPropNum(UserInfo::PropCoin), 60);
    EXPECT_EQ(again.getLevelScore(1), firstStar(1) + 7);
    EXPECT_EQ(again.getLevelScore(140), firstStar(140));
    EXPECT_EQ(sandbox.saveBytes(), expected.bytes);
}

TEST_F(SaveFile, BytesNoScreenChangesAreCarriedThroughReadsAndWrites) {
    sandbox.skipFirstRunGift();
    SaveImage stored = SaveImage::fresh();
    stored.u8(109, 1)  // first charge done
        .i32(20, -5)
        .u8(84, 0xAB)
        .u8(167, 0xCD);
    sandbox.writeSave(stored.bytes);
    UserInfo& p = sandbox.restart();
    p.changePropNum(UserInfo::PropCoin, 3);
    EXPECT_EQ(sandbox.saveBytes(), stored.item(UserInfo::PropCoin, 3).bytes);
}

TEST_F(SaveFile, AShortFileFillsWhatItHasAndTheRestStaysNew) {
    sandbox.skipFirstRunGift();
    SaveImage stored = SaveImage::fresh();
    stored.i32(4, 2).i32(8, static_cast<int32_t>(sandbox.now - 100)).u8(12, 0).item(0, 9).item(3, 4);
    std::vector<uint8_t> shortFile(stored.bytes.begin(), stored.bytes.begin() + 32);  // ends inside item 2
    sandbox.writeSave(shortFile);

    UserInfo& p = sandbox.restart();
    EXPECT_EQ(p.getRemainPowerNum(), 2);
    EXPECT_FALSE(p.getMusicBgState());
    EXPECT_TRUE(p.getMusicEffectState());
    EXPECT_EQ(p.getPropNum(0), 9);
    EXPECT_EQ(p.getPropNum(3), 0) << "past the end of the file";
    EXPECT_EQ(p.getCurrentLevel(), 1);
    int minutes = -1, seconds = -1;
    EXPECT_FALSE(p.updatePowerInfo(minutes, seconds));
    EXPECT_EQ(minutes * 60 + seconds, 260);
    EXPECT_EQ(sandbox.saveBytes().size(), 32u) << "reading alone writes nothing";
    p.changePropNum(3, 1);
    EXPECT_EQ(sandbox.saveBytes().size(), 732u);
}

TEST_F(SaveFile, AnEmptyFileReadsAsZerosAndPowerRefills) {
    sandbox.skipFirstRunGift();
    sandbox.writeSave({});
    UserInfo& p = sandbox.restart();
    EXPECT_EQ(p.getRemainPowerNum(), 5);
    EXPECT_FALSE(p.getMusicBgState());
    EXPECT_EQ(p.getPropNum(UserInfo::PropCoin), 0);
    EXPECT_EQ(p.getCurrentLevel(), 1);
    EXPECT_EQ(sandbox.saveBytes().size(), 732u) << "the refill wrote the record";
}

TEST_F(SaveFile, AnOversizedFileIsReadForItsFirstRecord) {
    sandbox.skipFirstRunGift();
    SaveImage stored = SaveImage::fresh();
    stored.i32(4, 3).i32(8, static_cast<int32_t>(sandbox.now)).score(7, 12345);
    std::vector<uint8_t> big = stored.bytes;
    big.resize(big.size() + 5000, 0xEE);
    sandbox.writeSave(big);
    UserInfo& p = sandbox.restart();
    EXPECT_EQ(p.getRemainPowerNum(), 3);
    EXPECT_EQ(p.getLevelScore(7), 12345);
    p.changePropNum(1, 1);
    EXPECT_EQ(sandbox.saveBytes(), stored.item(1, 1).bytes);
}

// Damaged values are read as they are but used within their ranges.
struct DamageCase {
    const char* name;
    int32_t power;
    int32_t stamp;  // relative to now
    int32_t count;  // every item
    int32_t score;  // every level
    int expectedPower;
};

class DamagedSave : public SaveFile, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedSave, KeepsEveryValueInItsRangeWhenUsed) {
    const DamageCase& c = GetParam();
    sandbox.skipFirstRunGift();
    SaveImage stored = SaveImage::fresh();
    stored.i32(4, c.power).i32(8, static_cast<int32_t>(sandbox.now + c.stamp));
    for (int id = 0; id < 15; ++id) stored.item(id, c.count);
    for (int level = 0; level <= 140; ++level) stored.score(level, c.score);
    sandbox.writeSave(stored.bytes);

    UserInfo& p = sandbox.restart();
    EXPECT_EQ(p.getRemainPowerNum(), c.expectedPower);
    int minutes = 0, seconds = 0;
    if (!p.updatePowerInfo(minutes, seconds)) {
        EXPECT_GE(minutes, 0);
        EXPECT_LT(minutes * 60 + seconds, 360);
        EXPECT_GE(seconds, 0);
    }
    for (int id = 0; id < 15; ++id) EXPECT_GE(p.getPropNum(id), 0) << "item " << id;
    for (int level = 0; level <= 140; ++level) ASSERT_GE(p.getLevelScore(level), 0) << "level " << level;
    EXPECT_GE(p.getCurrentLevel(), 1);
    EXPECT_LE(p.getCurrentLevel(), 140);
    EXPECT_GE(p.getLevelStars(5), 0);
    EXPECT_LE(p.getLevelStars(5), 3);

    // Changes from there stay in range too.
    p.changePowerNum(-1);
    EXPECT_GE(p.getRemainPowerNum(), 0);
    p.changePropNum(2, INT_MAX);
    EXPECT_GE(p.getPropNum(2), 0);
    p.changePropNum(3, -3);
    EXPECT_GE(p.getPropNum(3), 0);
    EXPECT_FALSE(p.exchangeProp(UserInfo::PropRestoreSpeed, 8'000'000)) << "2.3 billion coins are never owned";
}

INSTANTIATE_TEST_SUITE_P(
    SaveFile, DamagedSave,
    ::testing::Values(DamageCase{"PowerFarAboveTheCap", 99, -100, 5, 1000, 5},
                      DamageCase{"NegativeEverything", -7, -100, -5, -1, 0},
                      DamageCase{"LargestNumbers", INT_MAX, 0, INT_MAX, INT_MAX, 5},
                      DamageCase{"StampFarInTheFuture", 3, 2'000'000, 1, 0, 0},
                      DamageCase{"SmallestNumbersAndALongAgoStamp", INT_MIN, INT_MIN / 2, INT_MIN, INT_MIN, 5}),
    [](const auto& p) { return std::string(p.param.name); });

// A kill between writing the temporary file and the rename leaves the temporary file behind:
// the save itself is the previous one, whole, and the next write goes through.
TEST_F(SaveFile, AnInterruptedWriteLeavesThePreviousSaveWhole) {
    UserInfo& p = sandbox.profile();
    p.changePropNum(UserInfo::PropCoin, 500);
    const std::vector<uint8_t> before = sandbox.saveBytes();
    const std::string leftover = sandbox.savePath() + loom::FileUtils::kTemporarySuffix + "Xy12Zw";
    {
        std::ofstream half(leftover, std::ios::binary);
        half.write(reinterpret_cast<const char*>(before.data()), 300);
    }

    UserInfo& again = sandbox.restart();
    EXPECT_EQ(again.getPropNum(UserInfo::PropCoin), 500);
    EXPECT_EQ(sandbox.saveBytes(), before);
    again.changePropNum(UserInfo::PropCoin, 1);
    EXPECT_EQ(sandbox.saveBytes(), SaveImage::afterGift().item(UserInfo::PropCoin, 501).bytes);
    EXPECT_EQ(fs::file_size(leftover), 300u) << "another write's temporary file is not touched";
    EXPECT_EQ(saveFailureLines(), 0);
}

// The disk fills up in the middle of a write: the old save stays, the change lives on in memory
// and reaches the disk with the next write that can be made.
TEST_F(SaveFile, AWriteThatFailsHalfWayLeavesThePreviousSaveWhole) {
    UserInfo& p = sandbox.profile();
    const std::vector<uint8_t> before = sandbox.saveBytes();
    {
        FileSizeLimit full(300);
        p.changePropNum(UserInfo::PropCoin, 50);
    }
    EXPECT_EQ(sandbox.saveBytes(), before);
    EXPECT_EQ(p.getPropNum(UserInfo::PropCoin), 50);
    EXPECT_EQ(saveFailureLines(), 1);
    EXPECT_NE(logLines.back().find("File too large"), std::string::npos) << logLines.back();
    for (const auto& entry : fs::directory_iterator(sandbox.dataDir()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << "the failed temporary file is removed";

    p.changePropNum(UserInfo::PropCrush, 1);
    EXPECT_EQ(sandbox.saveBytes(), SaveImage::afterGift().item(UserInfo::PropCoin, 50).item(3, 2).bytes);
    EXPECT_EQ(saveFailureLines(), 1);
}

// Tests run as root, whom file modes do not stop: the data folder is made impossible instead,
// by putting it below a regular file.
TEST_F(SaveFile, AnUnwritableDataFolderKeepsTheGameGoingInMemoryWithOneLogLine) {
    const std::string blocker = sandbox.folder().file("blocker");
    std::ofstream(blocker) << "a file, not a folder";
    sandbox.useDataDir(blocker + "/data");

    UserInfo& p = sandbox.profile();  // the new record and the gift: twelve writes
    EXPECT_TRUE(p.writeUserInfoFile());
    ASSERT_TRUE(p.usePowerToPlay());
    p.changePropNum(UserInfo::PropCoin, 40);
    p.setLevelScore(2, firstStar(2));
    EXPECT_EQ(p.getRemainPowerNum(), 4);
    EXPECT_EQ(p.getPropNum(UserInfo::PropCoin), 40);
    EXPECT_EQ(p.getPropNum(UserInfo::PropBrush), 1);
    EXPECT_EQ(p.getLevelScore(2), firstStar(2));
    EXPECT_EQ(saveFailureLines(), 1) << "said once, not on every write";
    EXPECT_TRUE(p.getExternalSavePath().empty()) << "no second place to write on desktop";

    // Nothing was kept: the next start is a new profile again.
    UserInfo& again = sandbox.restart();
    EXPECT_EQ(again.getRemainPowerNum(), 5);
    EXPECT_EQ(again.getPropNum(UserInfo::PropCoin), 0);
}

// The default record of the launch never lands on a save, wherever the search paths point.
TEST_F(SaveFile, TheLaunchDefaultNeverReplacesASave) {
    UserInfo& p = sandbox.profile();
    p.changePropNum(UserInfo::PropCoin, 77);
    const std::vector<uint8_t> before = sandbox.saveBytes();
    // A profile has put the writable folder first among the search paths.
    ASSERT_EQ(loom::FileUtils::getInstance().fullPathForFilename(UserInfo::kSaveFileName),
              p.getWriteFilePath());
    UserInfo::changeUserInfoFile();
    EXPECT_EQ(sandbox.saveBytes(), before);
    EXPECT_EQ(sandbox.restart().getPropNum(UserInfo::PropCoin), 77);
}

// A data folder given relative to the working folder (--data-dir data) is where the save is
// both written and found again, although relative search paths hang below the resources.
TEST_F(SaveFile, ARelativeDataFolderIsFoundAgainAfterARestart) {
    auto& files = loom::FileUtils::getInstance();
    const std::string oldRoot = files.getResourceRoot();
    files.setResourceRoot(sandbox.folder().file("resources"));
    const fs::path oldCwd = fs::current_path();
    fs::current_path(sandbox.folder().path());
    sandbox.useDataDir("relative-data");
    sandbox.profile().setLevelScore(3, firstStar(3));
    EXPECT_TRUE(fs::exists(sandbox.folder().path() / "relative-data" / UserInfo::kSaveFileName));
    EXPECT_EQ(sandbox.restart().getLevelScore(3), firstStar(3));
    EXPECT_EQ(sandbox.profile().getPropNum(UserInfo::PropMoreStep), 1) << "one gift only";
    UserInfo::purgeInstance();
    fs::current_path(oldCwd);
    files.setResourceRoot(oldRoot);
}

}  // namespace
