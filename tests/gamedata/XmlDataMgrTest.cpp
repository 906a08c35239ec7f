// The configuration store: the layout table's slots and blocks, the block of the running scene,
// numbers read from their text, the texts by mode, id and index, the first-play seeds, and what a
// missing or broken file does (zeros, and one log line however often it is asked for).
#include "game/FrameFixture.h"

#include "GameData/UserInfo.h"
#include "GameData/XmlDataMgr.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyShare.h"
#include "PlayGame/PlayGame.h"
#include "render/Sprite.h"
#include "levels/LevelData.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <climits>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr const char* kStageSelect = "Image/StageSlect/StageSlectData.xml";
constexpr const char* kPlayingUi = "Image/CandyGame/Ui/PlayingUi/PlayingUi.xml";
constexpr const char* kUseProp = "Image/CandyGame/PropAnimation/UsePropData.xml";
constexpr const char* kOthers = "Image/CandyGame/Others/OthersData.xml";
constexpr const char* kSetting = "Image/Setting/SettingData.xml";
constexpr const char* kStageInfo = "Image/StageInfo/StageInfoData.xml";
constexpr const char* kHelp = "Image/Help/HelpData.xml";
constexpr const char* kPropMarket = "Image/PropMarket/PropMarketData.xml";
constexpr const char* kRandSeed = "Image/CandyGame/Guide/Android/RandSeed.xml";

using Entries = std::vector<std::pair<std::string, std::string>>;

// Builds a property list document with one string element per entry, in the order given. Keys and
// values are pasted in unescaped, so a "<" or "&" in either would make the document malformed. An
// entry {"A", "5"} becomes <key>A</key><string>5</string>, and an empty list gives an empty dict.
std::string plist(const Entries& entries) {
    std::string text = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>";
    for (const auto& [key, value] : entries) text += "<key>" + key + "</key><string>" + value + "</string>";
    return text + "</dict></plist>";
}

// The first level of the table with that game mode.
int levelOfMode(int mode) {
    // Levels count from 1 and kLevelCount is itself a level, so the bound is inclusive.
    for (int level = 1; level <= LevelTable::kLevelCount; ++level) {
        if (LevelData[level]->gameMode == mode) return level;
    }
    // No level has the number 0, so callers can take it as "not found".
    return 0;
}

// The manager is a singleton and its table outlives a test, so the table is reloaded both before
// and after each one. The mode and the current level are statics of CandyManager, which the tests
// set freely; they are saved and put back for the same reason.
class XmlDataMgrTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        _mode = CandyManager::gameMode;
        _level = CandyManager::currentLevel;
        // Loading comes before the clear, so configLines() counts only what is logged from the
        // test body on.
        data().initXmlData();
        logLines.clear();
    }
    void TearDown() override {
        CandyManager::gameMode = _mode;
        CandyManager::currentLevel = _level;
        // Back to the shipped configuration for whatever runs next in this program.
        loom::FileUtils::getInstance().setSearchPaths({});
        loom::FileUtils::getInstance().setResourceRoot(LOOM_RESOURCES_DIR);
        // Must follow the two resets above. Reloading earlier would fill the table from the
        // folders the test had set up and leave those numbers to the next test.
        data().initXmlData();
        FrameFixture::TearDown();
    }

    static XmlDataMgr& data() { return *XmlDataMgr::getInstance(); }

    // Lines about configuration files (the profile and the scenes may write others).
    int configLines() const { return countLogLines("Image/"); }

    // Hides every shipped file: only what the test writes is found.
    void hideShippedFiles() { loom::FileUtils::getInstance().setResourceRoot(_empty.path().string()); }

private:
    // Nothing is written here. As the resource root it makes the lookup of every shipped file
    // miss.
    TempFolder _empty;
    int _mode = 0;
    int _level = 0;
};

// --- the layout table ---

struct SlotCase {
    const char* file;
    const char* key;
    // The block number, which getXmlData() takes as its second argument. The index counts from 0
    // within that block and is passed first, the reverse of the order here.
    int type;
    int index;
};

// The first and last key of every block, and the places where the order is easy to get wrong.
const SlotCase kSlots[] = {
    {kStageSelect, "PowerFramePosX", 0, 0},      {kStageSelect, "StageHorizonNum", 0, 31},
    {kStageSelect, "Star3X", 0, 39},             {kStageSelect, "Star1Y", 0, 40},
    {kStageSelect, "CoiPosX", 0, 45},            {kStageSelect, "MarketPosY", 0, 52},
    {kPlayingUi, "PropButtonNumX", 1, 0},        {kPlayingUi, "TargetCollecOffsetX", 1, 17},
    {kPlayingUi, "IngredientFrameSpeed", 1, 19}, {kUseProp, "LollyFrameNum", 2, 0},
    {kUseProp, "BrushFrameNum", 2, 1},           {kUseProp, "LollyFramePosX", 2, 4},
    {kUseProp, "BrushFramePosY", 2, 7},          {kOthers, "TargetOriginPosX", 4, 0},
    {kOthers, "TargetTipsPosY", 4, 6},           {kSetting, "SettingButtonPosX", 5, 0},
    {kSetting, "SettingItemOffset", 5, 10},      {kStageInfo, "StageNumPosX", 6, 0},
    {kStageInfo, "CloseButtonPosY", 6, 13},      {kHelp, "NextPagePosX", 7, 0},
    {kHelp, "PageOffset", 7, 12},                {kPropMarket, "ListViewWidth", 8, 0},
    {kPropMarket, "PriceNumPosY", 8, 20},
};

// Entry i of kSlots is written with the value 1000 + i and must come back from its own slot.
// "StageHorizonNum" is entry 1, so slot 31 of block 0 has to read 1001. A new key added to the
// table needs its slot here only if it moves a block's first or last key.
TEST_F(XmlDataMgrTest, EveryBlockKeepsItsKeysAtTheirSlots) {
    // A distinct number per key, so that a key read into the wrong slot shows.
    std::map<std::string, Entries> files;
    // The keys are gathered by file first, because each file has to be written as one document
    // holding all its keys.
    for (size_t i = 0; i < std::size(kSlots); ++i) files[kSlots[i].file].emplace_back(kSlots[i].key, std::to_string(1000 + i));
    for (const auto& [file, entries] : files) writeText(file, plist(entries));
    data().initXmlData();
    for (size_t i = 0; i < std::size(kSlots); ++i) {
        EXPECT_EQ(data().getXmlData(kSlots[i].index, kSlots[i].type), static_cast<int>(1000 + i)) << kSlots[i].key;
    }
    // The blocks lie end to end: an index past the end of a block reads the next block's first slot.
    EXPECT_EQ(data().getXmlData(53, 0), data().getXmlData(0, 1));
    // These lines pin the block lengths: 53 slots in block 0, 20 in block 1, 8 in block 2 and 7 in
    // block 4. Type 3 has no block, so block 4 follows block 2 directly. The first slots hold
    // distinct numbers, 1009 for block 2 and 1013 for block 4, so the comparison is not one of
    // zero with zero.
    EXPECT_EQ(data().getXmlData(20, 1), data().getXmlData(0, 2));
    EXPECT_EQ(data().getXmlData(8, 2), data().getXmlData(0, 4));
    EXPECT_EQ(data().getXmlData(7, 4), data().getXmlData(0, 5));
}

TEST_F(XmlDataMgrTest, TheShippedFilesFillTheTableWithoutAComplaint) {
    // These numbers come from the shipped files, so a change of layout there has to be repeated
    // here.
    EXPECT_EQ(data().getXmlData(31, 0), 3) << "StageHorizonNum";
    EXPECT_EQ(data().getXmlData(0, 4), -400) << "TargetOriginPosX";
    EXPECT_EQ(data().getXmlData(5, 2), -24) << "BrushFramePosX";
    EXPECT_EQ(configLines(), 0);
}

TEST_F(XmlDataMgrTest, TypesThatNameNoBlockAndSlotsOutsideTheTableReadZero) {
    // The blocks add up to 53 + 20 + 8 + 7 + 11 + 14 + 13 + 21 = 147 slots, so this range runs
    // past both ends of the table. Type 3 must give zero even where the index alone would be a
    // valid slot.
    for (int index = -2; index < 150; ++index) EXPECT_EQ(data().getXmlData(index, 3), 0) << index;
    for (int type : {-1, 10, 100}) EXPECT_EQ(data().getXmlData(0, type), 0) << type;
    // Shows that the table is filled, so the zero for index -1 comes from the range check and not
    // from an empty table.
    ASSERT_NE(data().getXmlData(0, 0), 0);
    EXPECT_EQ(data().getXmlData(-1, 0), 0);
    EXPECT_EQ(data().getXmlData(21, 8), 0) << "one past the last slot";
    // Block 8 starts at slot 126, and 126 + INT_MAX does not fit in an int. The index therefore
    // has to be checked before it is added to the start of the block.
    EXPECT_EQ(data().getXmlData(INT_MAX, 8), 0);
    EXPECT_EQ(data().getXmlData(INT_MIN, 8), 0);
}

// Type 9 is resolved at each call from the scene then running. There is no reload between the
// scene changes, yet the same index gives different numbers.
TEST_F(XmlDataMgrTest, TypeNineIsTheBlockOfTheRunningScene) {
    const int horizon = data().getXmlData(31, 0);
    const int propNumX = data().getXmlData(0, 1);
    // The two numbers must differ, or the reads below could not tell one block from the other.
    ASSERT_NE(horizon, propNumX);
    EXPECT_EQ(data().getXmlData(31, 9), 0) << "before any scene";

    ASSERT_TRUE(SceneMgr::getInstance()->changeSceneType(SceneSelectStage, false));
    EXPECT_EQ(data().getXmlData(31, 9), horizon);
    ASSERT_TRUE(SceneMgr::getInstance()->changeSceneType(SceneCover, false));
    step();
    EXPECT_EQ(data().getXmlData(31, 9), 0);
    PlayGame::setLevel(1);
    ASSERT_TRUE(SceneMgr::getInstance()->changeSceneType(ScenePlayGame, false));
    step();
    EXPECT_EQ(data().getXmlData(0, 9), propNumX);
    // Passing true goes by way of the loading screen, so the target scene is not the running one
    // yet and its block does not count.
    ASSERT_TRUE(SceneMgr::getInstance()->changeSceneType(SceneSelectStage, true));
    EXPECT_EQ(data().getXmlData(31, 9), 0) << "the loading screen has no block";
}

// All four offsets differ, so a swap of the two props or of x and y shows. The test goes through a
// real board, because the offsets are only visible in where the prop's sprite is placed.
TEST_F(XmlDataMgrTest, TheHammerAndTheBrushTakeTheirOwnOffsets) {
    writeText(kUseProp, plist({{"LollyFramePosX", "-10"},
                               {"BrushFramePosX", "-30"},
                               {"LollyFramePosY", "-20"},
                               {"BrushFramePosY", "-40"}}));
    data().initXmlData();
    PlayGame::setLevel(1);
    // Through the loading screen, which loads the candy sheet.
    ASSERT_TRUE(SceneMgr::getInstance()->changeSceneType(ScenePlayGame, true));
    // Gives the loading screen enough frames to finish; the next line stops the test if it has
    // not.
    step(120);
    ASSERT_EQ(SceneMgr::getInstance()->getCurrentSceneType(), ScenePlayGame);
    CandyManager& board = *CandyManager::getInstance();
    const CandyIndex cell = cIndex(4, 4);
    const loom::Vec2 cellPos = board.candyShare->getPosByIndex(cell);
    // The brush first: it needs an ordinary candy, which the hammer would have broken.
    for (auto [prop, offset] : {std::pair{CandyBaseLayer::kPropBrush, loom::Vec2(-30, -40)},
                                std::pair{CandyBaseLayer::kPropCrush, loom::Vec2(-10, -20)}}) {
        board.candyBaseLayer->setPropIndex(cell);
        ASSERT_TRUE(board.candyBaseLayer->usePropOn(prop)) << prop;
        // The prop is the newest rotated sprite on the prop level; it swings about its right end.
        const loom::Sprite* sprite = nullptr;
        for (loom::Node* child : board.candyBaseLayer->getChildren()) {
            auto* s = dynamic_cast<loom::Sprite*>(child);
            // A later match replaces an earlier one, so the last in child order is kept.
            if (s && child->getLocalZOrder() == CandyBaseLayer::kPropSpriteZ && child->getRotation() == 90) sprite = s;
        }
        ASSERT_NE(sprite, nullptr) << prop;
        const loom::Size size = sprite->getContentSize();
        // Undoes the placement to leave the offset alone. With a 100 by 60 sprite and a cell at
        // (200, 300), the brush stands at (200 + 100 - 30, 300 + 30 - 40) = (270, 290). Taking off
        // (100, 30) and the cell gives (-30, -40).
        EXPECT_EQ(sprite->getPosition() - loom::Vec2(size.width, size.height / 2) - cellPos, offset) << prop;
        step(30);  // the strike lands and the sprite goes
    }
}

struct NumberCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    const char* value;
    int expected;
};

class XmlNumbers : public XmlDataMgrTest, public ::testing::WithParamInterface<NumberCase> {};

// Each text goes through a file and a reload into slot 0 of block 4. Reading stops at the first
// character that is no digit, so "12.9" gives 12 and is not rounded. Text without leading digits
// gives 0, and a number too large for an int stops at the nearest limit instead of wrapping.
TEST_P(XmlNumbers, AreTheLeadingDigitsOfTheText) {
    writeText(kOthers, plist({{"TargetOriginPosX", GetParam().value}}));
    data().initXmlData();
    EXPECT_EQ(data().getXmlData(0, 4), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Xml, XmlNumbers,
                         ::testing::Values(NumberCase{"Plain", "640", 640}, NumberCase{"Negative", "-400", -400},
                                           NumberCase{"Empty", "", 0}, NumberCase{"Letters", "left", 0},
                                           NumberCase{"TrailingText", "120px", 120},
                                           NumberCase{"Fraction", "12.9", 12},
                                           NumberCase{"TooLarge", "99999999999", INT_MAX},
                                           NumberCase{"TooSmall", "-99999999999", INT_MIN}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(XmlDataMgrTest, IntegerElementsAreReadToo) {
    // Written by hand because plist() makes string elements only.
    writeText(kOthers, "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>TargetOriginPosY</key>"
                       "<integer>-77</integer></dict></plist>");
    data().initXmlData();
    EXPECT_EQ(data().getXmlData(1, 4), -77);
}

// The shipped -400 is still read after the file has changed on disk, and the new 5 appears only
// after initXmlData(). Tests that write layout numbers therefore have to reload before they read
// them.
TEST_F(XmlDataMgrTest, TheTableIsReadOnceAndKeptUntilItIsReloaded) {
    const int before = data().getXmlData(0, 4);
    writeText(kOthers, plist({{"TargetOriginPosX", "5"}}));
    EXPECT_EQ(data().getXmlData(0, 4), before);
    data().initXmlData();
    EXPECT_EQ(data().getXmlData(0, 4), 5);
}

// --- texts ---

TEST_F(XmlDataMgrTest, TargetTipsFollowTheModeOfTheLevelInPlay) {
    // No reload follows the write: the texts are looked up when they are asked for, unlike the
    // layout numbers.
    writeText(kOthers, plist({{"TargetScoreMode", "score"},
                              {"TargetJellyMode", "jelly"},
                              {"TargetIngredentMode", "fruit"},
                              {"TargetTimeMode", "time"},
                              {"TargetCollectMode", "collect"}}));
    // The position in this list is the mode number, so mode 2 must give "fruit".
    const char* expected[] = {"score", "jelly", "fruit", "time", "collect"};
    for (int mode = 0; mode < 5; ++mode) {
        CandyManager::gameMode = mode;
        EXPECT_EQ(data().getTargetTips(), expected[mode]) << mode;
    }
    for (int mode : {-1, 5}) {
        CandyManager::gameMode = mode;
        EXPECT_EQ(data().getTargetTips(), "") << mode;
    }
    EXPECT_EQ(configLines(), 0);
}

TEST_F(XmlDataMgrTest, StageTextsFollowTheModeOfTheLevelAsked) {
    Entries entries;
    const char* modes[] = {"Score", "Jelly", "Ingredent", "Time", "Collect"};
    for (int mode = 0; mode < 5; ++mode) {
        // The two texts of a mode differ in their key by the prefix "Tip": for mode 1,
        // "TipJellyMode" holds "tip1" and "JellyMode" holds "condition1". An answer taken from the
        // wrong key is thus visible.
        entries.emplace_back(std::string("Tip") + modes[mode] + "Mode", "tip" + std::to_string(mode));
        entries.emplace_back(std::string(modes[mode]) + "Mode", "condition" + std::to_string(mode));
    }
    writeText(kStageInfo, plist(entries));
    CandyManager::gameMode = ModeScore;  // the level in play does not matter
    for (int mode = 0; mode < 5; ++mode) {
        const int level = levelOfMode(mode);
        ASSERT_NE(level, 0) << "the table has a level of mode " << mode;
        EXPECT_EQ(data().getStageTargetTip(level), "tip" + std::to_string(mode)) << level;
        EXPECT_EQ(data().getStageInfoCondition(level), "condition" + std::to_string(mode)) << level;
    }
    // These levels lie just outside the table, so the number has to be checked before LevelData is
    // indexed with it.
    for (int level : {0, -1, LevelTable::kLevelCount + 1}) {
        EXPECT_EQ(data().getStageTargetTip(level), "") << level;
        EXPECT_EQ(data().getStageInfoCondition(level), "") << level;
    }
}

// A prop id goes into its key unchanged, while a present index is raised by one:
// getPresentPropString(2, 1) reads "PresentPropBottom3" and gives "bottom 3". The second argument
// picks the top text with 0 and the bottom text with 1.
TEST_F(XmlDataMgrTest, PropNamesAndPresentTextsByIdAndIndex) {
    Entries entries;
    for (int id = 0; id < 15; ++id) entries.emplace_back("PropName" + std::to_string(id), "prop " + std::to_string(id));
    for (int i = 1; i <= 4; ++i) {
        entries.emplace_back("PresentPropTop" + std::to_string(i), "top " + std::to_string(i));
        entries.emplace_back("PresentPropBottom" + std::to_string(i), "bottom " + std::to_string(i));
    }
    // Keys beyond the ranges are there, so that only the range check can keep them out.
    entries.emplace_back("PropName15", "too far");
    entries.emplace_back("PropName-1", "too near");
    entries.emplace_back("PresentPropTop5", "too far");
    entries.emplace_back("PresentPropTop0", "too near");
    writeText(kPropMarket, plist(entries));

    for (int id = 0; id < 15; ++id) EXPECT_EQ(data().getPropName(id), "prop " + std::to_string(id));
    EXPECT_EQ(data().getPropName(15), "");
    EXPECT_EQ(data().getPropName(-1), "");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(data().getPresentPropString(i, 0), "top " + std::to_string(i + 1));
        EXPECT_EQ(data().getPresentPropString(i, 1), "bottom " + std::to_string(i + 1));
    }
    EXPECT_EQ(data().getPresentPropString(4, 0), "");
    EXPECT_EQ(data().getPresentPropString(-1, 0), "");
    EXPECT_EQ(data().getPresentPropString(0, 2), "");
    EXPECT_EQ(configLines(), 0) << "asking outside the ranges is no fault";
}

// --- seeds ---

// Needs the real profile: the stand-in answers 0 for every best score.
TEST_F(XmlDataMgrTest, ASeedHoldsUntilTheLevelInPlayHasABestScore) {
    writeText(kRandSeed, plist({{"Level5", "5005"}, {"Level9", "9009"}}));
    CandyManager::currentLevel = 5;
    EXPECT_EQ(data().getRandSeed(5), 5005);
    EXPECT_EQ(data().getRandSeed(7), 0) << "a level without a fixed board";
    EXPECT_EQ(configLines(), 0) << "most levels have no seed: that is not reported";

    UserInfo& profile = *UserInfo::getInstance();
    // The seed above was given because this score was still zero. The check rules out a profile
    // that already had one.
    ASSERT_EQ(profile.getLevelScore(5), 0);
    profile.setLevelScore(5, LevelData[5]->starScoreNum[2] + 1);
    ASSERT_GT(profile.getLevelScore(5), 0);
    EXPECT_EQ(data().getRandSeed(5), 0);
    // The best score asked about is the one of the level in play, whatever level is named.
    EXPECT_EQ(data().getRandSeed(9), 0);
    CandyManager::currentLevel = 9;
    EXPECT_EQ(data().getRandSeed(9), 9009);
    // Level 5 has a best score by now, yet its seed is back, because level 9 is in play and has
    // none.
    EXPECT_EQ(data().getRandSeed(5), 5005);
}

// --- missing and broken files ---

TEST_F(XmlDataMgrTest, MissingFilesReadZeroAndAreReportedOnceEach) {
    hideShippedFiles();
    data().initXmlData();
    for (const char* file : {kStageSelect, kPlayingUi, kUseProp, kOthers, kSetting, kStageInfo, kHelp, kPropMarket}) {
        EXPECT_EQ(countLogLines(file), 1) << file;
    }
    // One line per file, not per key: the stage select file alone feeds 53 slots.
    EXPECT_EQ(configLines(), 8);
    for (int index = 0; index < 53; ++index) EXPECT_EQ(data().getXmlData(index, 0), 0);

    // Asking again must add no line for the files the reload has already reported. The seed file
    // is not among those, so its single line comes from the first getRandSeed() call and brings
    // the total from 8 to 9.
    for (int i = 0; i < 3; ++i) {
        CandyManager::gameMode = ModeJelly;
        EXPECT_EQ(data().getTargetTips(), "");
        EXPECT_EQ(data().getPropName(2), "");
        EXPECT_EQ(data().getStageTargetTip(1), "");
        EXPECT_EQ(data().getRandSeed(1), 0);
    }
    EXPECT_EQ(countLogLines(kOthers), 1);
    EXPECT_EQ(countLogLines(kPropMarket), 1);
    EXPECT_EQ(countLogLines(kStageInfo), 1);
    EXPECT_EQ(countLogLines(kRandSeed), 1);
    EXPECT_EQ(configLines(), 9);
}

TEST_F(XmlDataMgrTest, AMalformedFileReadsZeroWithOneLine) {
    // The text breaks off inside the value. The 5 that was already there must not reach slot 0.
    writeText(kOthers, "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>TargetOriginPosX</key><string>5");
    data().initXmlData();
    for (int index = 0; index < 7; ++index) EXPECT_EQ(data().getXmlData(index, 4), 0);
    CandyManager::gameMode = ModeScore;
    EXPECT_EQ(data().getTargetTips(), "");
    EXPECT_EQ(data().getTargetTips(), "");
    // The reload and both text requests meet the same broken file, and together they leave one
    // line.
    EXPECT_EQ(configLines(), 1);
    EXPECT_EQ(countLogLines(kOthers), 1);
    // The neighbours are untouched.
    EXPECT_NE(data().getXmlData(0, 5), 0);
}

TEST_F(XmlDataMgrTest, AMissingKeyReadsZeroWithOneLine) {
    writeText(kOthers, plist({{"TargetOriginPosX", "12"}, {"TargetScoreMode", "score"}}));
    data().initXmlData();
    EXPECT_EQ(data().getXmlData(0, 4), 12);
    EXPECT_EQ(data().getXmlData(1, 4), 0);
    EXPECT_EQ(countLogLines("TargetOriginPosY"), 1);
    EXPECT_EQ(countLogLines("TargetOriginPosX"), 0);
    // Block 4 has seven layout keys and one is present, which leaves six. The absent text keys add
    // nothing here, since a text key is reported only when it is asked for, as the jelly text is
    // below.
    EXPECT_EQ(countLogLines(kOthers), 6) << "one line for each absent layout key";

    CandyManager::gameMode = ModeJelly;
    EXPECT_EQ(data().getTargetTips(), "");
    EXPECT_EQ(data().getTargetTips(), "");
    EXPECT_EQ(countLogLines("TargetJellyMode"), 1);
    CandyManager::gameMode = ModeScore;
    EXPECT_EQ(data().getTargetTips(), "score");
}

}  // namespace
