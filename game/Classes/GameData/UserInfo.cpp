#include "GameData/UserInfo.h"

#include "Platform/CppCallJava.h"
#include "Platform/UmengSdk.h"
#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyManager.h"
#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "levels/LevelData.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include <stdlib.h>

// The record is kept in memory exactly as it is stored, and the file is little-endian.
static_assert(std::endian::native == std::endian::little, "the save file is stored in the machine's byte order");
static_assert(offsetof(ProfileRecord, musicBg) == 12 && offsetof(ProfileRecord, consumeType) == 16 &&
                  offsetof(ProfileRecord, propNum) == 24 && offsetof(ProfileRecord, reservedFlag) == 108 &&
                  offsetof(ProfileRecord, firstCharge) == 109 && offsetof(ProfileRecord, levelScore) == 168,
              "the fields sit at the offsets of the save file");

namespace {

constexpr const char* kFirstLoginKey = "isfirstlogin";
constexpr int kFirstMapLevel = 1;
constexpr int kLastMapLevel = 140;
// The first-run gift, granted in this order.
constexpr int kFirstRunGift[] = {1, 2, 3, 4, 5, 6, 7, 9, 8, 11, 10};
// Coin prices by item id; 14 is no item.
constexpr int kPropPrice[UserInfo::kPropCount] = {20, 20, 20, 20, 40, 20, 20, 40, 20, 20, 20, 20, 1, 288, 0};

// The profile singleton and the clock it reads.
struct ProfileState {
    UserInfo* instance = nullptr;
    UserInfo::Clock clock;
    bool exitHookSet = false;
    bool exiting = false;
};

ProfileState& state() {
    static ProfileState s;
    return s;
}

// The last write of the profile, when the program ends.
void flushAtExit() {
    state().exiting = true;
    UserInfo::purgeInstance();
}

void post(const char* name) { loom::NotificationCenter::getInstance().postNotification(name); }

int32_t clampToInt32(int64_t v, int64_t lo, int64_t hi) { return static_cast<int32_t>(std::clamp(v, lo, hi)); }

// False when there is no such file or it cannot be read; `record` is then as it was.
bool readRecordFrom(const std::string& path, ProfileRecord& record) {
    if (path.empty()) return false;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    // As many bytes as the file has, up to a whole record: a short file leaves the rest as it was.
    ProfileRecord read = record;
    const size_t got = std::fread(&read, 1, sizeof read, f);
    (void)got;
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return false;
    record = read;
    return true;
}

}  // namespace

// --- lifetime ---

UserInfo* UserInfo::getInstance() {
    ProfileState& s = state();
    if (s.instance) return s.instance;
    if (!s.exitHookSet) {
        // The final write and the node's own cleanup reach these: they are made before the hook
        // is registered, so they outlive it.
        loom::Director::getInstance();
        loom::NotificationCenter::getInstance();
        loom::FileUtils::getInstance();
        std::atexit(flushAtExit);
        s.exitHookSet = true;
    }
    s.instance = new UserInfo();
    s.instance->start();
    return s.instance;
}

void UserInfo::purgeInstance() {
    if (UserInfo* old = std::exchange(state().instance, nullptr)) old->release();
}

void UserInfo::setClock(Clock clock) { state().clock = std::move(clock); }

UserInfo::UserInfo() = default;

void UserInfo::start() {
    resetPropSelectState();
    initUserInfoFile();
    initUserInfoData();
    // The gift belongs to the key-value store, not to the save: a lost save does not bring it
    // back, a cleared store does.
    loom::KeyValueStore& store = loom::KeyValueStore::getInstance();
    if (store.getBoolForKey(kFirstLoginKey, true)) {
        for (int id : kFirstRunGift) changePropNum(id, 1);
        store.setBoolForKey(kFirstLoginKey, false);
    }
}

UserInfo::~UserInfo() { writeUserInfoFile(); }

std::time_t UserInfo::clockNow() {
    const Clock& clock = state().clock;
    return clock ? clock() : std::time(nullptr);
}

std::time_t UserInfo::now() const { return clockNow(); }

// --- storage ---

bool UserInfo::initUserInfoFile() {
    _externalSavePath.clear();
    if (CppCallJava::isSDExist()) {
        const std::string dir = CppCallJava::getSdCardDir();
        if (!dir.empty()) _externalSavePath = dir + "/" + kSaveFileName;
    }

    loom::FileUtils& files = loom::FileUtils::getInstance();
    const std::string writable = files.getWritablePath();  // absolute, ending in '/'
    _writableDir = writable;

    // The writable folder is searched first. A second profile in the same run (after a purge)
    // finds it there already and leaves the list as it is.
    std::vector<std::string> paths = files.getSearchPaths();
    if (paths.empty() || paths.front() != writable) {
        files.addSearchPath(writable);
        paths = files.getSearchPaths();
        paths.insert(paths.begin(), writable);
        files.setSearchPaths(paths);
    }
    _savePath = files.fullPathForFilename(kSaveFileName);
    return true;
}

ProfileRecord UserInfo::newRecord() {
    ProfileRecord record{};
    record.formatTag = kFormatTag;
    record.power = kPowerCap;
    record.musicBg = 1;
    record.musicEffect = 1;
    record.reservedFlag = 1;
    return record;
}

bool UserInfo::initUserInfoData() {
    if (!readUserInfoFile()) {
        _record = newRecord();
        writeUserInfoFile();
    }
    updatePowerInfo();
    return true;
}

// Neither the length nor the tag is checked: whatever the file holds is taken, and the values
// are kept in range where they are used.
bool UserInfo::readUserInfoFile() {
    if (readRecordFrom(_savePath, _record)) return true;
    if (!_savePath.empty() && _savePath == getWriteFilePath()) keepUnreadableSaveAside();
    return readRecordFrom(_externalSavePath, _record);
}

// The player's save is there but cannot be opened or read. The next write would replace it
// with a new profile, so it is moved aside first, where it can still be looked at or mended.
void UserInfo::keepUnreadableSaveAside() {
    const std::string aside = _savePath + kUnreadableSuffix;
    if (std::rename(_savePath.c_str(), aside.c_str()) == 0) {
        loom::log("UserInfo: the save %s cannot be read; kept as %s, the profile starts anew", _savePath.c_str(),
                  aside.c_str());
    } else {
        loom::log("UserInfo: the save %s cannot be read nor kept aside (%s); the profile starts anew",
                  _savePath.c_str(), std::strerror(errno));
    }
    _savePath.clear();
}

bool UserInfo::writeRecordTo(const std::string& path, std::string& error) const {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&_record);
    return loom::FileUtils::getInstance().writeDataToFile(std::vector<uint8_t>(bytes, bytes + sizeof _record), path,
                                                          &error);
}

// The whole record, to a temporary file that replaces the save once it is on disk. When no
// place can be written the change lives on in memory and the game goes on; that is said once
// in the log, and again only after a write has succeeded in between.
bool UserInfo::writeUserInfoFile() {
    std::string error;
    bool written = writeRecordTo(getWriteFilePath(), error);
    if (!written && !_externalSavePath.empty()) {
        std::string externalError;
        written = writeRecordTo(_externalSavePath, externalError);
    }
    if (written) {
        _writeFailing = false;
    } else if (!_writeFailing) {
        _writeFailing = true;
        // At exit the log may already be gone, and nobody is left to read it.
        if (!state().exiting) {
            loom::log("UserInfo: the profile cannot be saved; changes are kept until the game ends: %s",
                      error.c_str());
        }
    }
    return true;
}

// The default record once written at launch (power 4) went to wherever "Sugarloom.dat" resolved
// before the profile existed. Here that is no file at all, a packaged resource, or, once a
// profile has put the writable folder into the search paths, the player's own save. None of
// these may be overwritten and nothing reads a default kept anywhere else, so the write is
// skipped: a launch never touches a save.
void UserInfo::changeUserInfoFile() {}

// --- power ---

int UserInfo::power() const { return std::clamp(_record.power, 0, kPowerCap); }

int UserInfo::regenInterval() const { return getPropNum(PropRestoreSpeed) != 0 ? kFastRegenInterval : kRegenInterval; }

void UserInfo::updatePowerInfo() {
    int minutes = 0;
    int seconds = 0;
    updatePowerInfo(minutes, seconds);
}

// While power is full the stamp is 0, so the whole epoch counts as elapsed: the stamp moves on
// and the change clamps at the cap, which sets the stamp back to 0. A clock that went back by
// whole intervals takes units away (never below 0).
bool UserInfo::updatePowerInfo(int& minutes, int& seconds) {
    const int64_t interval = regenInterval();
    const int64_t elapsed = static_cast<int64_t>(now()) - _record.powerStamp;
    const int64_t units = elapsed / interval;
    _record.powerStamp = static_cast<int32_t>(_record.powerStamp + units * interval);
    changePowerNum(clampToInt32(units, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    if (power() > kPowerCap - 1) return true;
    const int64_t left = ((interval - elapsed) % interval + interval) % interval;
    minutes = static_cast<int>(left / 60);
    seconds = static_cast<int>(left % 60);
    return false;
}

void UserInfo::changePowerNum(int delta) {
    if (delta == 0) return;
    _record.power = clampToInt32(static_cast<int64_t>(power()) + delta, 0, kPowerCap);
    if (_record.power > kPowerCap - 1) {
        _record.powerStamp = 0;
    } else if (_record.powerStamp == 0) {
        // An interval starts when power first drops below the cap; a running one keeps its start.
        _record.powerStamp = static_cast<int32_t>(now());
    }
    post(kUpdatePower);
    writeUserInfoFile();
}

int UserInfo::getRemainPowerNum() const { return power(); }

bool UserInfo::usePowerToPlay() {
    updatePowerInfo();
    if (power() <= 0) return false;
    changePowerNum(-1);
    setConsumeType(ConsumePower);
    return true;
}

bool UserInfo::useLifeToPlay() {
    if (getPropNum(PropLife) <= 0) return false;
    changePropNum(PropLife, -1);
    setConsumeType(ConsumeLife);
    return true;
}

void UserInfo::setConsumeType(ConsumeType type) { _record.consumeType = type; }

bool UserInfo::isUseLife() const { return _record.consumeType == ConsumeLife; }

// --- levels ---

bool UserInfo::setLevelScore(int level, int score) {
    if (level < kFirstMapLevel || level > kLastMapLevel) return false;
    const MapDataLevel* record = LevelData[level];
    if (!record || score < record->starScoreNum[0]) return false;
    if (score >= getLevelScore(level)) {
        _record.levelScore[level] = score;
        writeUserInfoFile();
    }
    return false;
}

int UserInfo::getLevelScore(int level) const {
    if (level < 0 || level >= kLevelSlots) return 0;
    return std::max(_record.levelScore[level], 0);
}

int UserInfo::getCurrentLevel() const {
    for (int level = kFirstMapLevel; level < kLastMapLevel; ++level) {
        if (getLevelScore(level) == 0) return level;
    }
    return kLastMapLevel;
}

int UserInfo::getLevelStars(int level) const {
    if (level < kFirstMapLevel || level > kLastMapLevel) return 0;
    const MapDataLevel* record = LevelData[level];
    if (!record) return 0;
    const int score = getLevelScore(level);
    for (int stars = 3; stars >= 1; --stars) {
        if (score >= record->starScoreNum[stars - 1]) return stars;
    }
    return 0;
}

// --- sound switches ---

bool UserInfo::getMusicBgState() const { return _record.musicBg != 0; }

bool UserInfo::getMusicEffectState() const { return _record.musicEffect != 0; }

void UserInfo::setMusicBgState(bool on) {
    _record.musicBg = on ? 1 : 0;
    post(kUpdateMusic);
    writeUserInfoFile();
}

void UserInfo::setMusicEffectState(bool on) {
    _record.musicEffect = on ? 1 : 0;
    post(kUpdateMusic);
    writeUserInfoFile();
}

// --- items and coins ---

int UserInfo::getPropNum(int id) const {
    if (id < 0 || id >= kPropCount) return 0;
    return std::max(_record.propNum[id], 0);
}

int UserInfo::getPropPrice(int id) {
    if (id < 0 || id >= kPropCount) return 0;
    return kPropPrice[id];
}

// Counts never go below 0 and have no cap of their own; they stop at the largest number the
// record can hold rather than wrap round.
void UserInfo::changePropNum(int id, int delta) {
    if (id < 0 || id >= kPropCount) return;
    _record.propNum[id] = clampToInt32(static_cast<int64_t>(getPropNum(id)) + delta, 0,
                                       std::numeric_limits<int32_t>::max());
    if (delta == -1) UmengSdk::useProp(id, 1, 0.0);
    if (id == PropRestoreSpeed && _record.propNum[id] == 1) changePowerNum(kPowerCap);
    writeUserInfoFile();
    post(kChangeProp);
}

bool UserInfo::exchangeProp(int id, int count) {
    if (id < 0 || id >= kPropCount || count <= 0) return false;
    const int price = getPropPrice(id);
    // Worked out wide: a large order must not wrap round into a cheap one.
    const int64_t cost = static_cast<int64_t>(count) * price;
    if (getPropNum(PropCoin) < cost) return false;
    changePropNum(PropCoin, -static_cast<int>(cost));
    changePropNum(id, count);
    UmengSdk::payProp(id, count, price);
    return true;
}

// --- items chosen before a level ---

void UserInfo::resetPropSelectState() { _propSelect = 0; }

void UserInfo::setPropSelectState(int id, bool on) {
    if (id < 0 || id >= kPropCount) return;
    const uint32_t bit = uint32_t{1} << id;
    _propSelect = on ? (_propSelect | bit) : (_propSelect & ~bit);
}

bool UserInfo::getPropSelectState(int id) const {
    if (id < 0 || id >= kPropCount) return false;
    return (_propSelect & (uint32_t{1} << id)) != 0;
}

// A chosen item is spent even when the board has no normal candy left for it.
void UserInfo::takePropEffect() {
    for (int id = 0; id < kPropCount; ++id) {
        if (!getPropSelectState(id)) continue;
        CandyCell* candy = CandyCell::getRandomNormalCandy();
        CandyMove* move = CandyManager::hasInstance() ? CandyManager::getInstance()->candyMove.get() : nullptr;
        switch (id) {
        case PropColorfulOut:
            if (candy) candy->changeCandySpecial(SpecialColorful, false);
            break;
        case PropBombOut:
            if (candy) candy->changeCandySpecial(SpecialBomb, false);
            break;
        case PropStripOut:
            if (candy) candy->changeCandySpecial(lrand48() % 2 == 1 ? SpecialHorizontal : SpecialVertical, false);
            break;
        case PropTimeOut:
            if (move) move->addMove(10);
            break;
        case PropStepOut:
            if (move) move->addMove(3);
            break;
        default: break;
        }
        setPropSelectState(id, false);
        changePropNum(id, -1);
    }
}
