#pragma once
// A data folder of the test's own for the player profile and the key-value store, and a clock
// the test turns by hand. The profile is forgotten on the way in and out, so no test sees
// another's save; restart() forgets it in between, as a restart of the game would.
#include "GameData/UserInfo.h"
#include "support/TempFolder.h"

#include "core/FileUtils.h"
#include "core/KeyValueStore.h"

#include <cstdint>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class ProfileSandbox {
public:
    static constexpr std::time_t kStartTime = 1'700'000'000;  // Nov 2023

    ProfileSandbox()
        : _oldWritable(loom::FileUtils::getInstance().getWritablePath()),
          _oldPaths(loom::FileUtils::getInstance().getSearchPaths()) {
        UserInfo::purgeInstance();
        UserInfo::setClock([this] { return now; });
        useDataDir(_folder.file("data"));
    }
    ~ProfileSandbox() {
        UserInfo::purgeInstance();
        UserInfo::setClock(nullptr);
        auto& files = loom::FileUtils::getInstance();
        files.setWritablePath(_oldWritable);
        files.setSearchPaths(_oldPaths);
        loom::KeyValueStore::getInstance().reload();
    }
    ProfileSandbox(const ProfileSandbox&) = delete;
    ProfileSandbox& operator=(const ProfileSandbox&) = delete;

    // Points the game's writable folder somewhere else (the profile notices at its next start).
    void useDataDir(const std::string& dir) {
        loom::FileUtils::getInstance().setWritablePath(dir);
        _dataDir = dir;
        loom::KeyValueStore::getInstance().reload();
    }
    const std::string& dataDir() const { return _dataDir; }
    std::string savePath() const { return _dataDir + "/" + UserInfo::kSaveFileName; }
    const TempFolder& folder() const { return _folder; }

    UserInfo& profile() const { return *UserInfo::getInstance(); }
    // Forgets the profile and the key-value store's memory; the next profile reads them again.
    UserInfo& restart() {
        UserInfo::purgeInstance();
        loom::KeyValueStore::getInstance().reload();
        return profile();
    }
    // As if the first-run gift had been handed out long ago.
    void skipFirstRunGift() { loom::KeyValueStore::getInstance().setBoolForKey("isfirstlogin", false); }

    std::vector<uint8_t> saveBytes() const {
        std::ifstream in(savePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void writeSave(const std::vector<uint8_t>& bytes) const {
        loom::FileUtils::getInstance().createDirectory(_dataDir);
        std::ofstream out(savePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::time_t now = kStartTime;

private:
    TempFolder _folder;
    std::string _dataDir;
    std::string _oldWritable;
    std::vector<std::string> _oldPaths;
};

// A save file written byte by byte at the offsets of its format, without the profile's own
// record type, so a field that moves in the code shows up as a difference.
struct SaveImage {
    std::vector<uint8_t> bytes = std::vector<uint8_t>(732);

    SaveImage& i32(size_t offset, int32_t value) {
        const auto u = static_cast<uint32_t>(value);
        for (size_t i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<uint8_t>(u >> (8 * i));
        return *this;
    }
    SaveImage& u8(size_t offset, uint8_t value) {
        bytes.at(offset) = value;
        return *this;
    }
    SaveImage& item(int id, int32_t count) { return i32(24 + 4 * static_cast<size_t>(id), count); }
    SaveImage& score(int level, int32_t value) { return i32(168 + 4 * static_cast<size_t>(level), value); }

    // A record as a new profile makes it, before any gift.
    static SaveImage fresh() {
        SaveImage s;
        s.i32(0, 110).i32(4, 5).u8(12, 1).u8(13, 1).u8(108, 1);
        return s;
    }
    // The record of a new profile once the first-run gift is in: one each of items 1..11.
    static SaveImage afterGift() {
        SaveImage s = fresh();
        for (int id = 1; id <= 11; ++id) s.item(id, 1);
        return s;
    }
};
