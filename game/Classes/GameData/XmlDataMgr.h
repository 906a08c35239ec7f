#pragma once
// The game's XML configuration under "Image/": the layout numbers of eight files, read once into
// one table and answered by (index, block); the per-mode texts, the prop names and the per-level
// seeds, looked up in their file when asked for. A missing file or key answers 0 or "" (with one
// log line).
#include "core/Value.h"

#include <array>
#include <set>
#include <string>

class XmlDataMgr {
public:
    // Blocks of the layout table (the `type` argument of getXmlData).
    enum Block : int {
        BlockStageSelect = 0,
        BlockPlayingUi = 1,
        BlockUseProp = 2,
        BlockOthers = 4,
        BlockSetting = 5,
        BlockStageInfo = 6,
        BlockHelp = 7,
        BlockPropMarket = 8,
        BlockCurrentScene = 9,  // the stage map's block on the stage map, the HUD's in play
    };
    static constexpr int kTableSize = 147;

    static XmlDataMgr* getInstance();
    XmlDataMgr(const XmlDataMgr&) = delete;
    XmlDataMgr& operator=(const XmlDataMgr&) = delete;

    // Fills the layout table from the eight files, in their fixed order. Run once, at first use; a
    // second run reads the files again and reports their problems afresh.
    void initXmlData();
    void initSSXmlData();
    void initGUIXmlData();
    void initUPXmlData();
    void initNNXmlData();
    void initSTXmlData();
    void initSIXmlData();
    void initHLXmlData();
    void initPMXmlData();

    // The number at `index` of block `type`; 0 for a type that names no block, and for a slot
    // outside the table. Type 9 is the block of the running scene: the stage map's on the stage
    // map, the HUD's in play, none elsewhere.
    int getXmlData(int index, int type) const;
    // The fixed seed of a level's first play, 0 once the level has a best score or without one.
    int getRandSeed(int level) const;
    // Texts by game mode.
    std::string getTargetTips() const;
    std::string getStageTargetTip(int level) const;
    std::string getStageInfoCondition(int level) const;
    std::string getPropName(int id) const;
    std::string getPresentPropString(int index, int part) const;

private:
    XmlDataMgr();
    // Reads the file of one block and stores its keys into the block's slots.
    void loadBlock(Block block);
    // The dictionary of a file; false (and an empty map) when it is missing or unreadable.
    bool readFile(const char* file, loom::ValueMap& out) const;
    // The text or number of a key of a file that could be read; a missing key is reported.
    std::string textOf(const loom::ValueMap& data, const char* file, const std::string& key) const;
    int numberOf(const loom::ValueMap& data, const char* file, const std::string& key) const;
    // The text of a key of a file, "" when either is missing.
    std::string lookUpText(const char* file, const std::string& key) const;
    // Writes the line once per subject, however often the problem is met.
    void reportOnce(const std::string& subject, const std::string& line) const;

    std::array<int, kTableSize> _table{};
    // Files found unreadable (by full path) and the problems already reported.
    mutable std::set<std::string> _unreadable;
    mutable std::set<std::string> _reported;
};
