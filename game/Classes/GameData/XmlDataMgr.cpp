/*
 * Serves layout numbers and display texts out of the game's XML configuration. The numbers of
 * eight files are loaded once, on first use, into one flat table, and getXmlData() reads them by
 * block and index. Texts and board seeds are not kept: a call that needs one parses its file
 * again. Both ways go through readFile(), which remembers files that gave nothing, and problems
 * are logged once per subject. A missing file, key or level record ends in 0 or an empty string,
 * so callers get no separate error.
 */
#include "GameData/XmlDataMgr.h"

#include "Frame/SceneMgr.h"
#include "GameData/UserInfo.h"
#include "PlayGame/CandyManager.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "levels/LevelData.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace {

// A key's position here is the index callers pass to getXmlData(), so inserting or reordering keys
// shifts what they read. Star1X to Star3X sit at 37 to 39 and Star1Y to Star3Y at 40 to 42, which
// puts a star's Y three past its X. Keys must match the XML letter for letter, "CoiPosX" included;
// a key the file lacks reads 0.
constexpr const char* kStageSelectKeys[] = {
    "PowerFramePosX", "PowerFramePosY", "PowerAnimationPosX", "PowerAnimationPosY", "FirstTimePowerX",
    "FirstTimePowerY", "TimePowerOffsetX", "PowerTimeNumX", "PowerTimeNumY", "LifeX", "LifeY", "LifeNumX",
    "LifeNumY", "LifeEffectX", "LifeEffectY", "BackButtonX", "BackButtonY", "SettingButtonX", "SettingButtonY",
    "PageViewWidth", "PageViewHeight", "PageViewBgPosX", "PageViewBgPosY", "PageNumBgPosX", "PageNumBgPosY",
    "SelectStagePosX", "SelectStagePosY", "LeftArrowPosX", "LeftArrowPosY", "RightArrowPosX", "RightArrowPosY",
    "StageHorizonNum", "StageVerticalNum", "FirstStageX", "FirstStageY", "StageOffsetX", "StageOffsetY", "Star1X",
    "Star2X", "Star3X", "Star1Y", "Star2Y", "Star3Y", "StageNumX", "StageNumY", "CoiPosX", "CoinPosY",
    "CoinNumPosX", "CoinNumPosY", "PropBagPosX", "PropBagPosY", "MarketPosX", "MarketPosY"};

// Adding a key here makes the block longer, so the first slot of every later block and kTableSize
// have to move with it.
constexpr const char* kPlayingUiKeys[] = {
    "PropButtonNumX", "PropButtonNumY", "TargetScoreNumX", "TargetScoreNumY", "TargetJellyX", "TargetJellyY",
    "TargetJellyNumX", "TargetJellyNumY", "TargetFruitX", "TargetFruitY", "TargetFruitNumX", "TargetFruitNumY",
    "TargetFruitOffsetX", "TargetCollectX", "TargetCollectY", "TargetCollectNumX", "TargetCollectNumY",
    "TargetCollecOffsetX", "IngredientFrameNum", "IngredientFrameSpeed"};

// Interleaved by prop: the hammer ("Lolly") at even indices, the brush at odd ones.
constexpr const char* kUsePropKeys[] = {"LollyFrameNum",  "BrushFrameNum",  "LollyFrameTime", "BrushFrameTime",
                                        "LollyFramePosX", "BrushFramePosX", "LollyFramePosY", "BrushFramePosY"};

constexpr const char* kOthersKeys[] = {"TargetOriginPosX", "TargetOriginPosY", "TargetItemPosX", "TargetItemPosY",
                                       "TargetItemOffset", "TargetTipsPosX",   "TargetTipsPosY"};

constexpr const char* kSettingKeys[] = {"SettingButtonPosX", "SettingButtonPosY", "SettingAreaPosX1",
                                        "SettingAreaPosY1",  "SettingAreaPosX2",  "SettingAreaPosY2",
                                        "SettingItem1PosX",  "SettingItem1PosY",  "SettingItem2PosX",
                                        "SettingItem2PosY",  "SettingItemOffset"};

constexpr const char* kStageInfoKeys[] = {
    "StageNumPosX",    "StageNumPosY",    "ConditionPosX", "ConditionPosY", "TargetFontPosX",
    "TargetFontPosY",  "TargetFirstPosX", "TargetFirstPosY", "TargetOffsetX", "TargetOffsetY",
    "StartButtonPosX", "StartButtonPosY", "CloseButtonPosX", "CloseButtonPosY"};

constexpr const char* kHelpKeys[] = {"NextPagePosX",     "NextPagePosY",      "CloseButtonPosX",    "CloseButtonPosY",
                                     "ScrollPosX",       "ScrollPosY",        "ScrollSizeWidth",    "ScrollSizeHeight",
                                     "ScrollContainWidth", "ScrollContainHeight", "PagePosX",       "PagePosY",
                                     "PageOffset"};

constexpr const char* kPropMarketKeys[] = {
    "ListViewWidth", "ListViewHeight", "ListViewPosX",   "ListViewPosY",   "PropIconPosX", "PropIconPosY",
    "PropNumPosX",   "PropNumPosY",    "PropSalePosX",   "PropSalePosY",   "PropFontWidth", "PropFontPosX",
    "PropFontPosY",  "ButtonPosX",     "ButtonPosY",     "ButtonFontPosX", "ButtonFontPosY", "PriceBgPosX",
    "PriceBgPosY",   "PriceNumPosX",   "PriceNumPosY"};

constexpr const char* kStageSelectFile = "Image/StageSlect/StageSlectData.xml";
constexpr const char* kPlayingUiFile = "Image/CandyGame/Ui/PlayingUi/PlayingUi.xml";
constexpr const char* kUsePropFile = "Image/CandyGame/PropAnimation/UsePropData.xml";
// Also holds the texts getTargetTips() looks up, besides the numbers of its block.
constexpr const char* kOthersFile = "Image/CandyGame/Others/OthersData.xml";
constexpr const char* kSettingFile = "Image/Setting/SettingData.xml";
// Read for numbers at load time, and again for each tip or condition text.
constexpr const char* kStageInfoFile = "Image/StageInfo/StageInfoData.xml";
constexpr const char* kHelpFile = "Image/Help/HelpData.xml";
constexpr const char* kPropMarketFile = "Image/PropMarket/PropMarketData.xml";
// Not part of the layout table: getRandSeed() reads it on demand.
constexpr const char* kRandSeedFile = "Image/CandyGame/Guide/Android/RandSeed.xml";

// One block of the layout table: its file and keys, and its first slot.
struct BlockFile {
    XmlDataMgr::Block block;
    const char* file;
    // A view of one of the constant arrays above; its size is the number of slots the block takes.
    std::span<const char* const> keys;
    // Slot of the block's first key; key i lands in slot first + i.
    int first;
};

// In the order the table is laid out; each block starts where the one before ends.
constexpr BlockFile kBlocks[] = {
    {XmlDataMgr::BlockStageSelect, kStageSelectFile, kStageSelectKeys, 0},
    {XmlDataMgr::BlockPlayingUi, kPlayingUiFile, kPlayingUiKeys, 53},
    {XmlDataMgr::BlockUseProp, kUsePropFile, kUsePropKeys, 73},
    {XmlDataMgr::BlockOthers, kOthersFile, kOthersKeys, 81},
    {XmlDataMgr::BlockSetting, kSettingFile, kSettingKeys, 88},
    {XmlDataMgr::BlockStageInfo, kStageInfoFile, kStageInfoKeys, 99},
    {XmlDataMgr::BlockHelp, kHelpFile, kHelpKeys, 113},
    {XmlDataMgr::BlockPropMarket, kPropMarketFile, kPropMarketKeys, 126},
};

// Adds up the key counts while compiling: 53 keys put the second block at 53, 20 more put the
// third at 73, and so on to 126 + 21 = 147. A gap, an overlap or a wrong total stops the build
// instead of shifting values at run time.
constexpr bool blocksFillTheTable() {
    int next = 0;
    for (const BlockFile& b : kBlocks) {
        if (b.first != next) return false;
        next += static_cast<int>(b.keys.size());
    }
    return next == XmlDataMgr::kTableSize;
}
static_assert(blocksFillTheTable(), "the eight blocks lie end to end and fill the 147 slots");

// Takes a plain int because getXmlData() passes on whatever type its caller gave; a type without a
// table entry yields null.
const BlockFile* blockFile(int type) {
    for (const BlockFile& b : kBlocks) {
        if (b.block == type) return &b;
    }
    return nullptr;
}

// Text keys by game mode, ModeScore .. ModeCollect.
constexpr const char* kTargetTipsKeys[] = {"TargetScoreMode", "TargetJellyMode", "TargetIngredentMode",
                                           "TargetTimeMode", "TargetCollectMode"};
constexpr const char* kStageTipKeys[] = {"TipScoreMode", "TipJellyMode", "TipIngredentMode", "TipTimeMode",
                                         "TipCollectMode"};
constexpr const char* kConditionKeys[] = {"ScoreMode", "JellyMode", "IngredentMode", "TimeMode", "CollectMode"};

// The mode itself is the index, so the key lists must keep the order of the game modes. The array
// reference fixes their length at five, and a mode outside the range gives null, which the callers
// turn into an empty text.
const char* modeKey(const char* const (&keys)[5], int mode) {
    return mode >= ModeScore && mode <= ModeCollect ? keys[mode] : nullptr;
}

// The level indexes LevelData directly, so it must be one that table has. An empty entry answers
// -1, which modeKey() rejects.
int levelMode(int level) {
    const MapDataLevel* record = LevelData[level];
    return record ? record->gameMode : -1;
}

// Same count as UserInfo::kPropCount; ids run from 0 to 14.
constexpr int kPropIdCount = 15;
constexpr int kPresentCount = 4;

// The leading decimal digits of a text (after blanks and a sign), held to the 32-bit range;
// a text without digits is 0.
int leadingNumber(const std::string& text) {
    size_t i = text.find_first_not_of(" \t\r\n");
    if (i == std::string::npos) return 0;
    bool negative = false;
    // Steps past the sign whichever it is, and notes only whether it was a minus.
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    constexpr int64_t kLimit = int64_t{INT32_MAX} + 1;
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Capping at every digit keeps the product small, so even a very long number cannot
        // overflow the 64-bit value. The cap is 2147483648, one above the largest int, because the
        // negative side reaches that far.
        value = std::min(value * 10 + (text[i] - '0'), kLimit);
    }
    // "-2147483648" and anything below it give INT32_MIN; the positive side is cut to 2147483647
    // in the next step. "12px" gives 12 and "3.7" gives 3, as reading stops at the first character
    // that is not a digit.
    if (negative) return static_cast<int>(-value);
    return static_cast<int>(std::min(value, int64_t{INT32_MAX}));
}

int toNumber(const loom::Value& value) {
    return value.getType() == loom::Value::Type::String ? leadingNumber(value.asString()) : value.asInt();
}

}  // namespace

// The first call builds the instance and with it loads all eight blocks, so the search paths that
// lead to the files must be set by then.
XmlDataMgr* XmlDataMgr::getInstance() {
    static XmlDataMgr instance;
    return &instance;
}

XmlDataMgr::XmlDataMgr() { initXmlData(); }

// The two sets are cleared before loading because loading fills them. Running this again therefore
// retries files that gave nothing before and may log their problems anew.
void XmlDataMgr::initXmlData() {
    _unreadable.clear();
    _reported.clear();
    _table.fill(0);
    initSSXmlData();
    initGUIXmlData();
    initUPXmlData();
    initNNXmlData();
    initSTXmlData();
    initSIXmlData();
    initHLXmlData();
    initPMXmlData();
}

// Each of these eight fills only its own block's slots, so their order does not matter. Run alone,
// one still skips a path already marked unreadable, since only initXmlData() clears the marks.
void XmlDataMgr::initSSXmlData() { loadBlock(BlockStageSelect); }
void XmlDataMgr::initGUIXmlData() { loadBlock(BlockPlayingUi); }
void XmlDataMgr::initUPXmlData() { loadBlock(BlockUseProp); }
void XmlDataMgr::initNNXmlData() { loadBlock(BlockOthers); }
void XmlDataMgr::initSTXmlData() { loadBlock(BlockSetting); }
void XmlDataMgr::initSIXmlData() { loadBlock(BlockStageInfo); }
void XmlDataMgr::initHLXmlData() { loadBlock(BlockHelp); }
void XmlDataMgr::initPMXmlData() { loadBlock(BlockPropMarket); }

void XmlDataMgr::loadBlock(Block block) {
    // Dereferenced without a check: every block passed in must have an entry in kBlocks.
    const BlockFile& b = *blockFile(block);
    loom::ValueMap data;
    const bool readable = readFile(b.file, data);
    for (size_t i = 0; i < b.keys.size(); ++i) {
        // With an unreadable file all slots of the block become 0 and no key is looked up, which
        // spares the log one line per key.
        _table[static_cast<size_t>(b.first) + i] = readable ? numberOf(data, b.file, b.keys[i]) : 0;
    }
}

// Index 2 of BlockPlayingUi is slot 53 + 2 = 55, "TargetScoreNumX". BlockCurrentScene is first
// replaced by the block of the running scene, and only the stage map and the play scene have one;
// elsewhere the answer is 0.
int XmlDataMgr::getXmlData(int index, int type) const {
    if (type == BlockCurrentScene) {
        switch (SceneMgr::getInstance()->getCurrentSceneType()) {
        case SceneSelectStage: type = BlockStageSelect; break;
        case ScenePlayGame: type = BlockPlayingUi; break;
        default: return 0;
        }
    }
    const BlockFile* b = blockFile(type);
    if (!b) return 0;
    // Callers stay inside their block; an index that leaves the whole table reads nothing.
    const int64_t slot = int64_t{b->first} + index;
    // Only the table's ends are checked, not the block's: index 53 of BlockStageSelect would read
    // the first value of BlockPlayingUi.
    if (slot < 0 || slot >= kTableSize) return 0;
    return _table[static_cast<size_t>(slot)];
}

// Answers 0 when no fixed seed applies. UserInfo stores no score below the first star, so a level
// keeps its fixed board until a result reaches that star.
int XmlDataMgr::getRandSeed(int level) const {
    // Only the first play of a level has a fixed board; once it has a best score it is random.
    if (UserInfo::getInstance()->getLevelScore(CandyManager::currentLevel) != 0) return 0;
    loom::ValueMap seeds;
    if (!readFile(kRandSeedFile, seeds)) return 0;
    // Most levels have no fixed board: an absent key is the usual answer, not a fault.
    return toNumber(loom::valueAt(seeds, "Level" + std::to_string(level)));
}

// Goes by the mode of the game in play, while the two stage texts below take the mode from the
// given level's record.
std::string XmlDataMgr::getTargetTips() const {
    const char* key = modeKey(kTargetTipsKeys, CandyManager::gameMode);
    return key ? lookUpText(kOthersFile, key) : std::string();
}

std::string XmlDataMgr::getStageTargetTip(int level) const {
    const char* key = modeKey(kStageTipKeys, levelMode(level));
    return key ? lookUpText(kStageInfoFile, key) : std::string();
}

std::string XmlDataMgr::getStageInfoCondition(int level) const {
    const char* key = modeKey(kConditionKeys, levelMode(level));
    return key ? lookUpText(kStageInfoFile, key) : std::string();
}

std::string XmlDataMgr::getPropName(int id) const {
    if (id < 0 || id >= kPropIdCount) return {};
    return lookUpText(kPropMarketFile, "PropName" + std::to_string(id));
}

// The index counts from 0 but the keys from 1: index 0, part 0 reads "PresentPropTop1", and index
// 3, part 1 reads "PresentPropBottom4".
std::string XmlDataMgr::getPresentPropString(int index, int part) const {
    if (index < 0 || index >= kPresentCount || (part != 0 && part != 1)) return {};
    return lookUpText(kPropMarketFile, (part == 0 ? "PresentPropTop" : "PresentPropBottom") + std::to_string(index + 1));
}

// On false, `out` is empty. A missing file is not marked unreadable, so it is searched for on each
// call and found if it turns up later, though its absence is logged only once.
bool XmlDataMgr::readFile(const char* file, loom::ValueMap& out) const {
    out.clear();
    loom::FileUtils& files = loom::FileUtils::getInstance();
    const std::string path = files.fullPathForFilename(file);
    if (path.empty()) {
        reportOnce(file, std::string("XmlDataMgr: configuration file missing: ") + file + "; its values read 0");
        return false;
    }
    // A malformed file (the reader logs why) or an empty one gives nothing; it is not parsed again.
    if (_unreadable.contains(path)) return false;
    out = files.getValueMapFromFile(path);
    if (out.empty()) {
        // Marked by resolved path, not by name, so the same name found in another folder gets its
        // own try.
        _unreadable.insert(path);
        return false;
    }
    return true;
}

std::string XmlDataMgr::textOf(const loom::ValueMap& data, const char* file, const std::string& key) const {
    auto it = data.find(key);
    if (it != data.end()) return it->second.asString();
    // The line break between file and key keeps this subject apart from the bare file name
    // readFile() reports, so neither silences the other.
    reportOnce(std::string(file) + "\n" + key, std::string("XmlDataMgr: ") + file + " has no key " + key);
    return {};
}

int XmlDataMgr::numberOf(const loom::ValueMap& data, const char* file, const std::string& key) const {
    auto it = data.find(key);
    if (it != data.end()) return toNumber(it->second);
    reportOnce(std::string(file) + "\n" + key, std::string("XmlDataMgr: ") + file + " has no key " + key);
    return 0;
}

// Parses the whole file for one text, so a caller that needs it often should keep the result.
std::string XmlDataMgr::lookUpText(const char* file, const std::string& key) const {
    loom::ValueMap data;
    return readFile(file, data) ? textOf(data, file, key) : std::string();
}

void XmlDataMgr::reportOnce(const std::string& subject, const std::string& line) const {
    // The insert succeeds only for a subject not seen before. The line goes through "%s" so that a
    // percent sign in a key or path is not taken for a format.
    if (_reported.insert(subject).second) loom::log("%s", line.c_str());
}
