#include "GameData/UserInfo.h"

#include "core/Log.h"

// TEMPORARY: declarations only; the profile's implementation replaces this file.
namespace {
UserInfo* gInstance = nullptr;
}
UserInfo* UserInfo::getInstance() {
    if (!gInstance) gInstance = new UserInfo();
    return gInstance;
}
void UserInfo::purgeInstance() {
    delete gInstance;
    gInstance = nullptr;
}
void UserInfo::setClock(Clock) {}
UserInfo::UserInfo() {
    _record.formatTag = kFormatTag;
    _record.power = kPowerCap;
    _record.musicBg = _record.musicEffect = 1;
}
UserInfo::~UserInfo() = default;
bool UserInfo::initUserInfoFile() { return true; }
bool UserInfo::initUserInfoData() { return true; }
bool UserInfo::readUserInfoFile() { return false; }
bool UserInfo::writeUserInfoFile() { return true; }
void UserInfo::changeUserInfoFile() {}
void UserInfo::updatePowerInfo() {}
bool UserInfo::updatePowerInfo(int&, int&) { return true; }
void UserInfo::changePowerNum(int delta) { _record.power += delta; }
int UserInfo::getRemainPowerNum() const { return _record.power; }
bool UserInfo::usePowerToPlay() { return true; }
bool UserInfo::useLifeToPlay() { return false; }
void UserInfo::setConsumeType(ConsumeType type) { _record.consumeType = type; }
bool UserInfo::isUseLife() const { return _record.consumeType == ConsumeLife; }
bool UserInfo::setLevelScore(int level, int score) {
    loom::log("UserInfo: setLevelScore %d %d", level, score);
    return false;
}
int UserInfo::getLevelScore(int) const { return 0; }
int UserInfo::getCurrentLevel() const { return 1; }
int UserInfo::getLevelStars(int) const { return 0; }
bool UserInfo::getMusicBgState() const { return true; }
bool UserInfo::getMusicEffectState() const { return true; }
void UserInfo::setMusicBgState(bool) {}
void UserInfo::setMusicEffectState(bool) {}
int UserInfo::getPropNum(int) const { return 0; }
int UserInfo::getPropPrice(int) { return 0; }
void UserInfo::changePropNum(int, int) {}
bool UserInfo::exchangeProp(int, int) { return false; }
void UserInfo::resetPropSelectState() { _propSelect = 0; }
void UserInfo::setPropSelectState(int, bool) {}
bool UserInfo::getPropSelectState(int) const { return false; }
void UserInfo::takePropEffect() {}
