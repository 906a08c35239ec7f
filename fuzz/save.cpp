// The save-file reader: any bytes as the profile's save, then everything the game reads of
// the profile, and the profile written back.
#include "support/FuzzSupport.h"

#include "GameData/UserInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    loom::fuzz::scratchFolder();
    loom::fuzz::writeInput(std::string("data/") + UserInfo::kSaveFileName, data, size);
    // A fixed clock: the same input, the same run.
    UserInfo::setClock([] { return std::time_t{1'800'000'000}; });
    UserInfo* profile = UserInfo::getInstance();
    int minutes = 0, seconds = 0;
    (void)profile->updatePowerInfo(minutes, seconds);
    (void)profile->getRemainPowerNum();
    (void)profile->getCurrentLevel();
    for (int level = -1; level <= UserInfo::kLevelSlots; ++level) {
        (void)profile->getLevelScore(level);
        (void)profile->getLevelStars(level);
    }
    for (int id = -1; id <= UserInfo::kPropCount; ++id) (void)profile->getPropNum(id);
    (void)profile->getMusicBgState();
    (void)profile->getMusicEffectState();
    UserInfo::purgeInstance();
    return 0;
}
