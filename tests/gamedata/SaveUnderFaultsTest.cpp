// The save "Sugarloom.dat" and the key-value store when things go wrong around them: the game
// killed at any moment of a write, two copies writing one folder at once, a save nobody can read.
#include "support/ProfileSandbox.h"

#include "GameData/UserInfo.h"
#include "core/FileUtils.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr size_t kRecordSize = 732;
constexpr size_t kCoinOffset = 24 + 4 * UserInfo::PropCoin;

int32_t coinsIn(const std::vector<uint8_t>& bytes) {
    int32_t coins = 0;
    std::memcpy(&coins, bytes.data() + kCoinOffset, sizeof coins);
    return coins;
}

// The record with the coins left out: what must stay the same while only the coins change.
std::vector<uint8_t> withoutCoins(std::vector<uint8_t> bytes) {
    if (bytes.size() >= kCoinOffset + 4) std::memset(bytes.data() + kCoinOffset, 0, 4);
    return bytes;
}

// A forked copy of the game: starts the profile from the data folder, then adds a coin at a
// time, each a whole write of the save, `writes` times (0: until killed). Once the first write
// is done it says so on `ready` (unless -1).
// Exits 0 when every write reached the disk.
[[noreturn]] void writeCoins(int ready, long writes) {
    bool failed = false;
    loom::setLogSink([&failed](const std::string& line) { failed = failed || line.find("cannot") != std::string::npos; });
    UserInfo& profile = *UserInfo::getInstance();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (long i = 0; writes == 0 || i < writes; ++i) {
        profile.changePropNum(UserInfo::PropCoin, 1);
        const char byte = 1;
        if (i == 0 && ready >= 0 && write(ready, &byte, 1) != 1) _exit(3);
        if (std::chrono::steady_clock::now() > deadline) _exit(4);  // never outlive a lost parent
    }
    _exit(failed ? 1 : 0);
}

class SaveUnderFaults : public ::testing::Test {
protected:
    void SetUp() override {
        sandbox.skipFirstRunGift();
        sandbox.profile().changePropNum(UserInfo::PropCoin, 1);
        UserInfo::purgeInstance();
        loom::KeyValueStore::getInstance().reload();
        first = sandbox.saveBytes();
        ASSERT_EQ(first.size(), kRecordSize);
    }

    std::vector<std::string> leftovers() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(sandbox.dataDir())) {
            const std::string name = entry.path().filename().string();
            if (name.find(loom::FileUtils::kTemporarySuffix) != std::string::npos) names.push_back(name);
        }
        return names;
    }

    ProfileSandbox sandbox;
    std::vector<uint8_t> first;
};

// SIGKILL at a random moment of a stream of writes, 200 times over: after each kill the save is
// a whole record, never a part of one, an empty file or a mix of two. Each copy is killed after
// its first write has finished, so every round must also find more coins than the one before:
// a finished write is never lost to a later kill.
TEST_F(SaveUnderFaults, AKillAtAnyMomentOfAWriteLeavesAWholeRecord) {
    constexpr int kRounds = 200;
    std::mt19937 random(14);
    std::uniform_int_distribution<int> delayMicros(0, 3000);
    int32_t coins = coinsIn(first);
    long killedWhileWriting = 0;
    for (int round = 0; round < kRounds; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            writeCoins(pipeFds[1], 0);
        }
        close(pipeFds[1]);
        char byte = 0;
        ASSERT_EQ(read(pipeFds[0], &byte, 1), 1) << "round " << round;
        close(pipeFds[0]);
        usleep(static_cast<useconds_t>(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;

        const std::vector<uint8_t> now = sandbox.saveBytes();
        ASSERT_EQ(now.size(), kRecordSize) << "round " << round;
        ASSERT_EQ(withoutCoins(now), withoutCoins(first)) << "round " << round;
        ASSERT_GT(coinsIn(now), coins) << "round " << round;
        coins = coinsIn(now);
        killedWhileWriting += static_cast<long>(leftovers().size());
        for (const std::string& name : leftovers()) fs::remove(fs::path(sandbox.dataDir()) / name);
    }
    RecordProperty("writes", coins - coinsIn(first));
    RecordProperty("killedMidWrite", static_cast<int>(killedWhileWriting));
}

// Two copies of the game writing the same folder at once (which the desktop program's folder
// lock prevents, and a careless launcher may not): each write is whole, neither fails, no
// temporary file is left, and the save read in between is always a whole record.
TEST_F(SaveUnderFaults, TwoWritersAtOnceNeverPublishABrokenFile) {
    constexpr long kWrites = 300;
    pid_t children[2];
    for (pid_t& child : children) {
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) writeCoins(-1, kWrites);
    }
    int statuses[2] = {-1, -1};
    int reads = 0;
    while (statuses[0] == -1 || statuses[1] == -1) {
        const std::vector<uint8_t> now = sandbox.saveBytes();
        ASSERT_EQ(now.size(), kRecordSize) << "after " << reads << " reads";
        ASSERT_EQ(withoutCoins(now), withoutCoins(first));
        ++reads;
        for (int c = 0; c < 2; ++c) {
            int status = 0;
            if (statuses[c] == -1 && waitpid(children[c], &status, WNOHANG) == children[c]) statuses[c] = status;
        }
    }
    for (int status : statuses) EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
    const int32_t coins = coinsIn(sandbox.saveBytes());
    // Each copy counts from the save it read at its start, so the last write of either wins.
    EXPECT_GE(coins, coinsIn(first) + kWrites);
    EXPECT_LE(coins, coinsIn(first) + 2 * kWrites);
    EXPECT_TRUE(leftovers().empty());

    // The key-value store, written by each copy at its start, reads back without complaint.
    std::vector<std::string> logLines;
    loom::setLogSink([&logLines](const std::string& line) { logLines.push_back(line); });
    loom::KeyValueStore::getInstance().reload();
    EXPECT_FALSE(loom::KeyValueStore::getInstance().getBoolForKey("isfirstlogin", true));
    loom::setLogSink(nullptr);
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

// Two writers of the key-value store at once, each setting its own key over and over: the file
// is always a whole property list, and nothing is ever kept aside as unreadable.
TEST_F(SaveUnderFaults, TwoStoreWritersAtOnceLeaveAReadableStore) {
    constexpr int kWrites = 300;
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            bool failed = false;
            loom::setLogSink([&failed](const std::string&) { failed = true; });
            auto& store = loom::KeyValueStore::getInstance();
            for (int i = 0; i < kWrites; ++i) {
                store.reload();  // each set from what is on disk now, as a restart would
                store.setIntegerForKey("writer" + std::to_string(c), i);
            }
            _exit(failed ? 1 : 0);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed or read a broken store";
    }
    auto& store = loom::KeyValueStore::getInstance();
    store.reload();
    EXPECT_TRUE(store.hasKey("writer0") || store.hasKey("writer1"));
    EXPECT_FALSE(fs::exists(store.getFilePath() + loom::KeyValueStore::kUnreadableSuffix));
    EXPECT_TRUE(leftovers().empty());
}

// Root reads any file whatever its mode; without these two capabilities it obeys the mode.
void obeyFileModes() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) return;
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) data[cap / 32].effective &= ~(1u << (cap % 32));
    syscall(SYS_capset, &header, data);
}

// A save that is there but cannot be read is renamed aside with one log line, and the new
// profile's first write goes to a new file rather than over the player's old one.
TEST_F(SaveUnderFaults, AnUnreadableSaveIsKeptAsideNotOverwritten) {
    const std::string save = sandbox.savePath();
    ASSERT_EQ(chmod(save.c_str(), 0), 0);
    EXPECT_EXIT(
        {
            obeyFileModes();
            if (FILE* f = std::fopen(save.c_str(), "rb")) {
                std::fclose(f);
                std::fputs("the save is still readable\n", stderr);
                _exit(2);
            }
            loom::setLogSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
            UserInfo& profile = *UserInfo::getInstance();
            _exit(profile.getPropNum(UserInfo::PropCoin) == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "cannot be read; kept as .*Sugarloom\\.dat\\.bad");
    EXPECT_EQ(fs::file_size(save + ".bad"), kRecordSize);
    std::ifstream in(save + ".bad", std::ios::binary);
    EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), first);
    const std::vector<uint8_t> fresh = sandbox.saveBytes();
    ASSERT_EQ(fresh.size(), kRecordSize);
    EXPECT_EQ(coinsIn(fresh), 0);
}

} // namespace
