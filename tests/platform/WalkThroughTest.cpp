// The whole loop a new player makes, headless and by widget names, from the first screen to the
// second stage; the saved profile shows that it closed: stage 1's best score is kept, the power
// spent on two starts and given back by the win, and the daily reward collected on the map.
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

// A little-endian 32-bit field of the save file.
int32_t field(const std::vector<char>& save, size_t offset) {
    int32_t value = 0;
    std::memcpy(&value, save.data() + offset, sizeof value);
    return value;
}

constexpr size_t kPowerOffset = 4;
constexpr size_t kItemOffset = 24;
constexpr size_t kScoreOffset = 168;
constexpr int kStripedAtStart = 9;  // the first day's reward

} // namespace

class WalkThrough : public Program {};

TEST_F(WalkThrough, FromTheFirstScreenThroughAWonStageToTheNextOne) {
    const std::string script = std::string(LOOM_TEST_DATA_DIR) + "/input/walk_through.txt";
    ProgramRun r = run({"--headless", "--seed", "1", "--data-dir", "data", "--input", script, "--autoplay",
                        "--print-state"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::smatch won;
    ASSERT_TRUE(std::regex_search(r.out, won, std::regex(R"(level=1 result=won state=StateWinDialog score=(\d+))")))
        << r.out;
    EXPECT_TRUE(std::regex_search(r.out, std::regex(R"(\nlevel=2 state=State\w+ score=0 )"))) << r.out;

    std::ifstream in(work() / "data" / "Sugarloom.dat", std::ios::binary);
    const std::vector<char> save((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(save.size(), 732u);
    EXPECT_EQ(field(save, kScoreOffset + 4 * 1), std::stoi(won[1].str())) << "stage 1's best score";
    EXPECT_EQ(field(save, kScoreOffset + 4 * 2), 0) << "stage 2 is not played yet";
    // 5, one spent on stage 1, one given back by its win, one spent on stage 2.
    EXPECT_EQ(field(save, kPowerOffset), 4);
    // The first-run gift's one and the first day's five.
    EXPECT_EQ(field(save, kItemOffset + 4 * kStripedAtStart), 6);
}
