// Pictures of the game's screens, taken by the built program headless as a player would see
// them, compared with pictures in tests/data/play that were looked at when they were made: the
// first screen, the title, the board after the HUD's entrance, the win dialog over it, and the
// stage map. They catch a HUD, a dialog or a background that no longer shows, not pixel noise:
// each channel may differ by kTolerance and a few pixels more. LOOM_UPDATE_GOLDENS=1 rewrites
// the pictures.
#include "PngFile.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kTolerance = 16;
constexpr double kMaxOddPixels = 0.002;

struct GoldenCase {
    const char* name;
    std::vector<std::string> args;
};

bool near(loom::Color4B a, loom::Color4B b) {
    return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance &&
           std::abs(a.b - b.b) <= kTolerance;
}

} // namespace

class PlaySceneGolden : public Program, public testing::WithParamInterface<GoldenCase> {};

TEST_P(PlaySceneGolden, LooksAsItDidWhenReviewed) {
    const GoldenCase& c = GetParam();
    std::vector<std::string> args = {"--headless", "--data-dir", "data", "--screenshot", "shot.png"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ProgramRun r = run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::filesystem::path shot = work() / "shot.png";
    const std::string golden = std::string(LOOM_TEST_DATA_DIR) + "/play/" + c.name + ".png";
    if (const char* env = std::getenv("LOOM_UPDATE_GOLDENS"); env && std::string(env) == "1") {
        std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
        return;
    }
    auto got = PngFile::read(shot.string());
    auto want = PngFile::read(golden);
    ASSERT_TRUE(got);
    ASSERT_TRUE(want) << "no golden picture " << golden << " (LOOM_UPDATE_GOLDENS=1 writes it)";
    ASSERT_EQ(got->width, want->width);
    ASSERT_EQ(got->height, want->height);
    int odd = 0;
    std::string first;
    for (int y = 0; y < got->height; ++y) {
        for (int x = 0; x < got->width; ++x) {
            if (near(got->pixel(x, y), want->pixel(x, y))) continue;
            if (odd++ == 0) first = "first at (" + std::to_string(x) + "," + std::to_string(y) + ")";
        }
    }
    const int allowed = static_cast<int>(kMaxOddPixels * got->width * got->height);
    EXPECT_LE(odd, allowed) << c.name << ": " << odd << " pixels differ; " << first << "; the picture is kept as "
                            << (outputs() / "shot.png");
    if (odd > allowed) std::filesystem::copy_file(shot, outputs() / "shot.png");
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PlaySceneGolden,
    testing::Values(
        // The first screen on desktop: guest play, the social login greyed out with its note.
        GoldenCase{"login_screen", {"--frames", "5"}},
        // The title a second after a guest came in, its start button mid-pulse.
        GoldenCase{"title", {"--input", std::string(LOOM_TEST_DATA_DIR) + "/play/to_the_title.input", "--frames", "80"}},
        // The settings dialog over a new player's stage map, both sounds on.
        GoldenCase{"settings_dialog",
                   {"--input", std::string(LOOM_TEST_DATA_DIR) + "/play/settings.input", "--frames", "190"}},
        // The jelly level once the HUD has come in and the target banner has gone.
        GoldenCase{"level6_after_intro", {"--level", "6", "--seed", "1", "--frames", "300"}},
        // Level 1 won by the autoplay (frame 1603), the win dialog in and its three stars lit.
        GoldenCase{"level1_win_dialog",
                   {"--level", "1", "--seed", "1", "--autoplay", "--screenshot-frame", "1700"}},
        // A new player's stage map, reached from level 1 through the pause dialog: stage 1
        // open and marked newest, the stages above it locked, power full.
        GoldenCase{"stage_map_new_player",
                   {"--level", "1", "--seed", "1", "--input", std::string(LOOM_TEST_DATA_DIR) + "/play/stage_map.input",
                    "--frames", "600"}},
        // Level 1 from the keyboard: the cursor's frame on the picked-up candy with its marker.
        GoldenCase{"level1_keyboard_cursor",
                   {"--level", "1", "--seed", "1", "--frames", "320", "--input",
                    std::string(LOOM_TEST_DATA_DIR) + "/play/level1_keyboard_cursor.txt"}}),
    [](const testing::TestParamInfo<GoldenCase>& param) { return std::string(param.param.name); });
