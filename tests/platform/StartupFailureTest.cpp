// What stops the program before its first frame, with one line: a broken install, a window with
// no display to show it, a screenshot that could not be written. And the one line about a missing
// sound device stands alone, without the sound libraries' own chatter.
#include "ProgramRun.h"
#include "support/EnvSetting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct BreakCase {
    const char* name;
    const char* file;   // relative to the resource folder; "" for the folder itself
    long keep;          // bytes left of it; -1: removed
    const char* named;  // what the one line must name
};

// The shipped resource tree as links to its files, one of them broken by the test.
class BrokenInstall : public Program, public testing::WithParamInterface<BreakCase> {
protected:
    void SetUp() override {
        Program::SetUp();
        const fs::path shipped = LOOM_RESOURCES_DIR;
        fs::create_directories(resources());
        for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
            const fs::path copy = resources() / fs::relative(entry.path(), shipped);
            if (entry.is_directory()) {
                fs::create_directories(copy);
            } else {
                fs::create_symlink(entry.path(), copy);
            }
        }
    }
    fs::path resources() const { return folder.path() / "resources"; }

    void breakFile(const BreakCase& c) {
        const fs::path target = resources() / c.file;
        const std::string whole = slurp(target);
        fs::remove_all(target);
        if (c.keep >= 0) std::ofstream(target, std::ios::binary) << whole.substr(0, static_cast<size_t>(c.keep));
    }
};

TEST_P(BrokenInstall, StopsAtOnceWithOneLineNamingTheFile) {
    const BreakCase& c = GetParam();
    breakFile(c);
    EnvSetting resourcesAt("SUGARLOOM_RESOURCES", resources().c_str());
    const std::string data = (folder.path() / "data").string();
    ProgramRun r = run({"--headless", "--autoplay", "--level", "1", "--seed", "1", "--frames", "100000",
                        "--data-dir", data});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "") << "no level was played";
    const std::vector<std::string> lines = linesOf(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
    EXPECT_FALSE(fs::exists(data)) << "the data folder is not touched";
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenInstall,
    testing::Values(BreakCase{"NoResourceFolder", "", -1, "resource folder"},
                    BreakCase{"NoCandySheet", "Image/CandyGame/Candy/CandyElement.plist", -1, "CandyElement.plist"},
                    BreakCase{"CutCandySheet", "Image/CandyGame/Candy/CandyElement.plist", 200, "CandyElement.plist"},
                    BreakCase{"CutCandyPicture", "Image/CandyGame/Candy/CandyElement.png", 300, "CandyElement.png"},
                    BreakCase{"NoTrueTypeFont", "fonts/DejaVuSans-Bold.ttf", -1, "DejaVuSans-Bold.ttf"},
                    BreakCase{"CutTrueTypeFont", "fonts/DejaVuSans.ttf", 300, "DejaVuSans.ttf"},
                    BreakCase{"EmptyBitmapFont", "fonts/Score3/font.fnt", 0, "Score3/font.fnt"},
                    BreakCase{"NoBitmapFontPicture", "fonts/CoinNum/font.png", -1, "CoinNum/font.png"}),
    [](const auto& p) { return std::string(p.param.name); });

// Without a display SDL would fall back to a driver that shows nothing, and the game would play
// in a window nobody sees.
TEST_F(Program, AWindowWithoutADisplayStopsWithOneLine) {
    EnvSetting noDriver("SDL_VIDEODRIVER", nullptr);
    EnvSetting noX("DISPLAY", nullptr);
    EnvSetting noWayland("WAYLAND_DISPLAY", nullptr);
    const std::string data = (folder.path() / "data").string();
    ProgramRun r = run({"--level", "1", "--seed", "1", "--frames", "600", "--data-dir", data});
    EXPECT_EQ(r.status, 1) << r.err;
    const std::vector<std::string> lines = linesOf(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_NE(lines[0].find("--headless"), std::string::npos) << lines[0];
    EXPECT_FALSE(fs::exists(data + "/Sugarloom.dat")) << "nothing was played";
}

// A sound device that cannot be opened: the sound library's own account of it is held back.
TEST_F(Program, AMissingSoundDeviceIsOneLineAlone) {
    EnvSetting video("SDL_VIDEODRIVER", "dummy");
    EnvSetting alsa("SDL_AUDIODRIVER", "alsa");
    EnvSetting device("AUDIODEV", "sugarloom-no-such-device");
    const std::string data = (folder.path() / "data").string();
    ProgramRun r = run({"--level", "1", "--seed", "1", "--frames", "5", "--data-dir", data});
    EXPECT_EQ(r.status, 0) << r.err;
    int deviceLines = 0;
    for (const std::string& line : linesOf(r.err)) {
        EXPECT_EQ(line.rfind("ALSA lib", 0), std::string::npos) << line;
        if (line.find("audio device") != std::string::npos) ++deviceLines;
    }
    EXPECT_EQ(deviceLines, 1) << r.err;
}

struct ShotCase {
    const char* name;
    const char* path;  // relative to the run's folder
};

class UnwritableScreenshot : public Program, public testing::WithParamInterface<ShotCase> {};

// Found before the first frame, not after all of them.
TEST_P(UnwritableScreenshot, StopsBeforeTheFirstFrame) {
    fs::create_directory(work() / "a-folder");
    const std::string data = (folder.path() / "data").string();
    ProgramRun r = run({"--headless", "--autoplay", "--level", "1", "--seed", "1", "--frames", "100000",
                        "--screenshot", GetParam().path, "--data-dir", data});
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(r.out, "") << "no frame was run";
    const std::vector<std::string> lines = linesOf(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_NE(lines[0].find(GetParam().path), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Paths, UnwritableScreenshot,
                         testing::Values(ShotCase{"InAMissingFolder", "no-such-folder/shot.png"},
                                         ShotCase{"AFolder", "a-folder"}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
