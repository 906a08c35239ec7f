#include "GameData/XmlDataMgr.h"

#include "core/FileUtils.h"

namespace {
constexpr const char* kRandSeedFile = "Image/CandyGame/Guide/Android/RandSeed.xml";
}

XmlDataMgr* XmlDataMgr::getInstance() {
    static XmlDataMgr instance;
    return &instance;
}

int XmlDataMgr::getRandSeed(int level) const {
    loom::FileUtils& files = loom::FileUtils::getInstance();
    if (!files.isFileExist(kRandSeedFile)) return 0;
    const loom::ValueMap seeds = files.getValueMapFromFile(kRandSeedFile);
    return loom::valueAt(seeds, "Level" + std::to_string(level)).asInt();
}
