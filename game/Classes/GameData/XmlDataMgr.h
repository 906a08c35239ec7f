#pragma once
// The game's XML configuration under "Image/": the layout numbers of eight files, read once into
// one table and answered by (index, block); the per-mode texts, the prop names and the per-level
// seeds, looked up in their file when asked for. A missing file or key answers 0 or "" (with one
// log line).
#include <array>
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

    void initXmlData();
    void initSSXmlData();
    void initGUIXmlData();
    void initUPXmlData();
    void initNNXmlData();
    void initSTXmlData();
    void initSIXmlData();
    void initHLXmlData();
    void initPMXmlData();

    // The number at `index` of block `type`; 0 for a type that names no block.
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

    std::array<int, kTableSize> _table{};
};
