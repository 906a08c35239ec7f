#include "GameData/XmlDataMgr.h"

#include "core/FileUtils.h"

// TEMPORARY: only the seeds are read; the configuration's implementation replaces this file.
namespace {
constexpr const char* kRandSeedFile = "Image/CandyGame/Guide/Android/RandSeed.xml";
}

XmlDataMgr* XmlDataMgr::getInstance() {
    static XmlDataMgr instance;
    return &instance;
}

XmlDataMgr::XmlDataMgr() {}
void XmlDataMgr::initXmlData() {}
void XmlDataMgr::initSSXmlData() {}
void XmlDataMgr::initGUIXmlData() {}
void XmlDataMgr::initUPXmlData() {}
void XmlDataMgr::initNNXmlData() {}
void XmlDataMgr::initSTXmlData() {}
void XmlDataMgr::initSIXmlData() {}
void XmlDataMgr::initHLXmlData() {}
void XmlDataMgr::initPMXmlData() {}
int XmlDataMgr::getXmlData(int, int) const { return 0; }
std::string XmlDataMgr::getTargetTips() const { return {}; }
std::string XmlDataMgr::getStageTargetTip(int) const { return {}; }
std::string XmlDataMgr::getStageInfoCondition(int) const { return {}; }
std::string XmlDataMgr::getPropName(int) const { return {}; }
std::string XmlDataMgr::getPresentPropString(int, int) const { return {}; }

int XmlDataMgr::getRandSeed(int level) const {
    loom::FileUtils& files = loom::FileUtils::getInstance();
    if (!files.isFileExist(kRandSeedFile)) return 0;
    const loom::ValueMap seeds = files.getValueMapFromFile(kRandSeedFile);
    return loom::valueAt(seeds, "Level" + std::to_string(level)).asInt();
}
