// The configuration reader: any text as every configuration file, then every value the game
// asks of them.
#include "support/FuzzSupport.h"

#include "GameData/XmlDataMgr.h"

namespace {

constexpr const char* kFiles[] = {
    "Image/StageSlect/StageSlectData.xml",    "Image/CandyGame/Ui/PlayingUi/PlayingUi.xml",
    "Image/CandyGame/PropAnimation/UsePropData.xml", "Image/CandyGame/Others/OthersData.xml",
    "Image/Setting/SettingData.xml",          "Image/StageInfo/StageInfoData.xml",
    "Image/Help/HelpData.xml",                "Image/PropMarket/PropMarketData.xml",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const char* file : kFiles) loom::fuzz::writeInput(file, data, size);
    XmlDataMgr* config = XmlDataMgr::getInstance();
    config->initXmlData();
    for (int block = 0; block <= XmlDataMgr::BlockPropMarket; ++block)
        for (int index = 0; index < XmlDataMgr::kTableSize; ++index) (void)config->getXmlData(index, block);
    // Every level reads the same two files, under its goal's key: two levels show the way.
    for (int level : {1, 185}) {
        (void)config->getStageTargetTip(level);
        (void)config->getStageInfoCondition(level);
    }
    for (int id = 0; id < 15; ++id) (void)config->getPropName(id);
    for (int i = 0; i < 4; ++i) {
        (void)config->getPresentPropString(i, 0);
        (void)config->getPresentPropString(i, 1);
    }
    return 0;
}
