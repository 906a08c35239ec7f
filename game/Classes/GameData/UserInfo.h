#pragma once
// The player's profile: power (the stamina a level start costs, regenerating up to five), the
// count of every item including the coin balance, the best score of each stage-map level, the
// two sound switches and a few flags. Everything that survives a restart is one 732-byte record,
// "Sugarloom.dat" in the writable directory, rewritten whole after every change.
//
// Stage progress is not stored: the newest unlocked level and a level's stars follow from the
// best scores and the level table's star scores.
#include "core/Node.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

// How the last level was paid for.
enum ConsumeType : int32_t {
    ConsumeNone = 0,
    ConsumePower = 1,
    ConsumeLife = 2,
};

// The save file, byte for byte (little-endian, 732 bytes).
struct ProfileRecord {
    int32_t formatTag;            // 0: always written as 110, never checked
    int32_t power;                // 4: 0..5
    int32_t powerStamp;           // 8: Unix time the running regeneration began; 0 while full
    uint8_t musicBg;              // 12
    uint8_t musicEffect;          // 13
    uint8_t pad0[2];              // 14
    int32_t consumeType;          // 16
    int32_t reserved0;            // 20
    int32_t propNum[15];          // 24: item counts by id; 12 is the coin balance
    uint8_t reserved1[24];        // 84
    uint8_t reservedFlag;         // 108: 1 in a new record, never read
    uint8_t firstCharge;          // 109: carried through, never changed
    uint8_t reserved2[58];        // 110
    int32_t levelScore[141];      // 168: best score per level 0..140 (0 unused)
};
static_assert(sizeof(ProfileRecord) == 732, "the save file is 732 bytes");

class UserInfo : public loom::Node {
public:
    static constexpr const char* kSaveFileName = "Sugarloom.dat";
    // An unreadable save is renamed with this suffix rather than overwritten by the next write.
    static constexpr const char* kUnreadableSuffix = ".bad";
    static constexpr int kFormatTag = 110;
    static constexpr int kPowerCap = 5;
    static constexpr int kRegenInterval = 360;      // seconds per power unit
    static constexpr int kFastRegenInterval = 120;  // while item 13 is owned
    static constexpr int kLevelSlots = 141;         // levels 0..140
    static constexpr int kPropCount = 15;           // item ids 0..14

    // Item ids.
    enum PropId : int {
        PropLife = 0,
        PropMoreStep = 1,
        PropBrush = 2,
        PropCrush = 3,
        PropColorfulIn = 4,
        PropMoreTime = 5,
        PropResort = 6,
        PropColorfulOut = 7,
        PropBombOut = 8,
        PropStripOut = 9,
        PropTimeOut = 10,
        PropStepOut = 11,
        PropCoin = 12,
        PropRestoreSpeed = 13,
    };

    // Notifications (no payload).
    static constexpr const char* kUpdatePower = "CandyUpdatePower";
    static constexpr const char* kChangeProp = "CandyChangeProp";
    static constexpr const char* kUpdateMusic = "CandyUpdateMusic";

    // The profile, made on first use (reads the save, regenerates power, the first-run gift).
    static UserInfo* getInstance();
    // Writes the profile once more and forgets it; the next getInstance() reads the save again
    // (a restart, as far as the profile can tell). For tests and tools; the program's end does
    // the same.
    static void purgeInstance();

    // The wall clock the profile reads, in Unix seconds; tests put in their own.
    using Clock = std::function<std::time_t()>;
    static void setClock(Clock clock);
    // That clock's time now; screens that show the date (the stage map's daily prompt) read it
    // too, so a test that sets the clock sets their day as well.
    static std::time_t clockNow();

    // --- lifetime and storage ---
    bool initUserInfoFile();
    bool initUserInfoData();
    bool readUserInfoFile();
    bool writeUserInfoFile();
    // The launch-time default record. Its write is skipped: on this engine the only files it
    // could reach are a packaged resource or the player's own save (see UserInfo.cpp).
    static void changeUserInfoFile();

    // --- power ---
    void updatePowerInfo();
    // True when power is full; otherwise false and the time to the next unit.
    bool updatePowerInfo(int& minutes, int& seconds);
    void changePowerNum(int delta);
    int getRemainPowerNum() const;
    bool usePowerToPlay();
    bool useLifeToPlay();
    void setConsumeType(ConsumeType type);
    bool isUseLife() const;

    // --- levels ---
    // Stores a won level's score when it reaches the first star and beats the best; answers false.
    bool setLevelScore(int level, int score);
    int getLevelScore(int level) const;
    // The newest unlocked level, 1..140.
    int getCurrentLevel() const;
    // Stars a level shows for its best score, 0..3.
    int getLevelStars(int level) const;

    // --- sound switches ---
    bool getMusicBgState() const;
    bool getMusicEffectState() const;
    void setMusicBgState(bool on);
    void setMusicEffectState(bool on);

    // --- items and coins ---
    int getPropNum(int id) const;
    static int getPropPrice(int id);
    void changePropNum(int id, int delta);
    bool exchangeProp(int id, int count);

    // --- items chosen before a level ---
    void resetPropSelectState();
    void setPropSelectState(int id, bool on);
    bool getPropSelectState(int id) const;
    // Applies and spends the chosen items once the board is filled.
    void takePropEffect();

    // --- what tests and tools look at ---
    const ProfileRecord& getRecord() const { return _record; }
    const std::string& getSavePath() const { return _savePath; }
    const std::string& getExternalSavePath() const { return _externalSavePath; }
    // The file writeUserInfoFile() replaces: "Sugarloom.dat" in the writable directory.
    std::string getWriteFilePath() const { return _writableDir + kSaveFileName; }

    ~UserInfo() override;

private:
    UserInfo();
    // The construction steps that may post notifications; run once the instance is reachable
    // through getInstance(), so an observer asking for the profile finds this one.
    void start();
    static ProfileRecord newRecord();
    // Writes the record to one file; false (with the reason) when it could not.
    bool writeRecordTo(const std::string& path, std::string& error) const;
    void keepUnreadableSaveAside();
    std::time_t now() const;
    // The stored values as the game may use them, whatever a damaged file put there.
    int power() const;
    int regenInterval() const;

    ProfileRecord _record{};
    uint32_t _propSelect = 0;
    std::string _savePath;
    std::string _externalSavePath;
    std::string _writableDir;   // where the save is written: the writable folder at the start
    bool _writeFailing = false; // the last write reached no file (logged once per failing run)
};
