// The built program with --level-file: a dumped level plays as the shipped one does, a won file
// level leaves the profile's scores alone, a recording of it replays, and a bad file stops the
// program before it plays or writes anything.
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The result line without its "level=N " part.
std::string withoutLevel(const std::string& line) {
    std::size_t space = line.find(' ');
    return space == std::string::npos ? line : line.substr(space + 1);
}

class LevelFileProgram : public Program {
protected:
    // Writes `text` to a file in the work folder and gives its name there.
    std::string file(const std::string& name, const std::string& text) {
        std::ofstream(work() / name, std::ios::binary) << text;
        return name;
    }
    std::string dumped(int level) {
        ProgramRun r = run({"--dump-level", std::to_string(level), "--text"});
        EXPECT_EQ(r.status, 0) << r.err;
        return r.out;
    }
    std::string data() const { return (folder.path() / "data").string(); }
};

// Level 45 (a board with a clipped outline and blockers) dumped as text and played from the file
// gives the shipped level's result line, move for move.
TEST_F(LevelFileProgram, ADumpedLevelPlaysAsTheShippedOne) {
    const std::string level = file("level45.txt", dumped(45));
    const std::vector<std::string> common = {"--headless", "--autoplay", "--seed",     "1",   "--check-board",
                                             "--frames",   "100000",     "--data-dir", data()};
    std::vector<std::string> fromFile = common;
    fromFile.insert(fromFile.end(), {"--level-file", level});
    std::vector<std::string> shipped = common;
    shipped.insert(shipped.end(), {"--level", "45"});

    ProgramRun a = run(fromFile);
    ASSERT_EQ(a.status, 0) << a.err;
    ProgramRun b = run(shipped);
    ASSERT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(a.out.rfind("level=186 result=", 0), 0u) << a.out;
    EXPECT_EQ(withoutLevel(a.out), withoutLevel(b.out));
}

// A won copy of level 1 is played in its own slot: the save has no best score for any level.
TEST_F(LevelFileProgram, AWonFileLevelWritesNoScore) {
    const std::string level = file("level1.txt", dumped(1));
    ProgramRun r = run({"--headless", "--autoplay", "--level-file", level, "--seed", "1", "--frames", "20000",
                        "--data-dir", data()});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_NE(r.out.find("result=won"), std::string::npos) << r.out;
    const std::filesystem::path save = folder.path() / "data" / "Sugarloom.dat";
    if (!std::filesystem::exists(save)) return;  // nothing written at all is as good
    const std::string bytes = slurp(save);
    ASSERT_EQ(bytes.size(), 732u);
    // The best scores of levels 0..140, one 32-bit word each from byte 168.
    for (int stage = 0; stage <= 140; ++stage) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(bytes[static_cast<std::size_t>(168 + 4 * stage + i)], 0) << "level " << stage;
        }
    }
}

// A recording of a file level names its slot; it replays with the file, and without it is refused.
TEST_F(LevelFileProgram, ARecordingReplaysWithTheFile) {
    const std::string level = file("level7.txt", dumped(7));
    const std::vector<std::string> base = {"--headless", "--seed", "3", "--frames", "400", "--print-state",
                                           "--data-dir", data()};
    std::vector<std::string> recorded = base;
    recorded.insert(recorded.end(), {"--level-file", level, "--record", "rec.txt"});
    ProgramRun first = run(recorded);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_NE(slurp(work() / "rec.txt").find("level 186\n"), std::string::npos);

    ProgramRun replay = run({"--headless", "--frames", "400", "--print-state", "--data-dir", data(), "--input",
                             "rec.txt", "--level-file", level});
    ASSERT_EQ(replay.status, 0) << replay.err;
    EXPECT_EQ(replay.out, first.out);

    ProgramRun withoutFile = run({"--headless", "--frames", "400", "--data-dir", data(), "--input", "rec.txt"});
    EXPECT_EQ(withoutFile.status, 2);
    EXPECT_NE(withoutFile.err.find("there is no level 186"), std::string::npos) << withoutFile.err;
}

// In a window (SDL's dummy video driver, as the tests run) the file level is dealt the board it
// gets headless.
TEST_F(LevelFileProgram, PlaysInAWindowOnTheBoardItGetsHeadless) {
    const std::string level = file("level7.txt", dumped(7));
    const std::vector<std::string> args = {"--level-file", level, "--seed", "1", "--frames", "150", "--print-state",
                                           "--data-dir", data()};
    ProgramRun window = run(args);
    ASSERT_EQ(window.status, 0) << window.err;
    std::vector<std::string> headlessArgs = args;
    headlessArgs.push_back("--headless");
    ProgramRun headless = run(headlessArgs);
    ASSERT_EQ(headless.status, 0) << headless.err;
    const std::size_t at = window.out.find(" board=");
    ASSERT_NE(at, std::string::npos) << window.out;
    EXPECT_EQ(window.out.rfind("level=186 ", 0), 0u) << window.out;
    EXPECT_NE(headless.out.find(window.out.substr(at)), std::string::npos) << window.out << headless.out;
}

struct BadFile {
    const char* name;
    // The file's text, or "" to pass `path` as it is.
    std::string text;
    std::string path;
    // What stderr says, after "sugarloom: " and the path.
    const char* says;
};

class LevelFileProgramBad : public LevelFileProgram, public testing::WithParamInterface<BadFile> {};

TEST_P(LevelFileProgramBad, ExitsWithStatusTwoAndTouchesNothing) {
    const BadFile& c = GetParam();
    const std::string path = c.text.empty() ? c.path : file("bad.txt", c.text);
    ProgramRun r = run({"--headless", "--autoplay", "--level-file", path, "--frames", "100", "--data-dir", data()});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("sugarloom: " + path + c.says, 0), 0u) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_FALSE(std::filesystem::exists(data())) << "data folder made";
}

const std::string kJellyInAScoreLevel =
    "mode score\nmoves 20\nstars 1 2 3\nboard\n"
    ".........\n.SSSSSSS.\n.ooooooo.\n.ooojooo.\n.ooooooo.\n.ooooooo.\n.ooooooo.\n.........\n.........\n";

INSTANTIATE_TEST_SUITE_P(
    Table, LevelFileProgramBad,
    testing::Values(BadFile{"ruleBroken", kJellyInAScoreLevel, "", ":8: cell (4, 3): jelly outside the jelly mode\n"},
                    BadFile{"missing", "", "nowhere.txt", ": cannot be read"},
                    BadFile{"folder", "", ".", ": is a folder"},
                    BadFile{"endless", "", "/dev/zero", ": larger than 65536 bytes"}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
