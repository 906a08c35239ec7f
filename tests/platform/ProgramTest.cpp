// The built program, run as a user would run it.
#include "PngFile.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

TEST_F(Program, HeadlessRunSavesTheLastFrame) {
    std::string data = (folder.path() / "data").string();
    ProgramRun r = run({"--headless", "--frames", "120", "--screenshot", "out.png", "--data-dir", data});
    ASSERT_EQ(r.status, 0) << r.err;
    auto png = PngFile::read((work() / "out.png").string());
    ASSERT_TRUE(png) << "no picture: " << r.err;
    EXPECT_EQ(png->width, 720);
    EXPECT_EQ(png->height, 1280);
}

TEST_F(Program, HelpGoesToStdoutAndSucceeds) {
    ProgramRun r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--screenshot-frame N"), std::string::npos) << r.out;
    EXPECT_TRUE(r.err.empty()) << r.err;
}

// The dump prints the stored record: level 84 points at a portal list while playing none.
TEST_F(Program, DumpLevelPrintsTheRecordAndItsPortalList) {
    ProgramRun r = run({"--dump-level", "84"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("words: 81 ", 0), 0u) << r.out;
    size_t rows = 0;
    for (size_t at = r.out.find("\nrow "); at != std::string::npos; at = r.out.find("\nrow ", at + 1)) ++rows;
    EXPECT_EQ(rows, 9u);
    EXPECT_NE(r.out.find("portal: "), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::is_empty(work()));
}

// A seeded autoplay run prints one result line on stdout and replays identically.
TEST_F(Program, HeadlessAutoplayPrintsOneResultLineAndReplays) {
    std::string data = (folder.path() / "data").string();
    const std::vector<std::string> args = {"--headless", "--autoplay", "--level", "1",        "--seed",
                                           "1",          "--frames",   "600",     "--data-dir", data};
    ProgramRun first = run(args);
    ASSERT_EQ(first.status, 0) << first.err;
    const std::regex line(R"(level=1 result=(won|lost|unfinished) state=State[A-Za-z0-9]+ score=(\d+) )"
                          R"(moves_left=(-?\d+) frames=(\d+)\n)");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(first.out, m, line)) << "stdout: " << first.out;
    const long frames = std::stol(m[4].str());
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 600);
    // A level that has not ended used up the whole frame bound; one that ended stopped there.
    if (m[1] == "unfinished") {
        EXPECT_EQ(frames, 600) << first.out;
    }

    ProgramRun second = run(args);
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.out, first.out);
}

struct BadRun {
    const char* name;
    std::vector<std::string> args;
};

class ProgramBadOptions : public Program, public testing::WithParamInterface<BadRun> {};

TEST_P(ProgramBadOptions, ExitWithStatusTwoAndWriteNothing) {
    std::string data = (folder.path() / "data").string();
    std::vector<std::string> args = {"--headless", "--data-dir", data, "--screenshot", "shot.png"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    ProgramRun r = run(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty()) << r.out;
    // One line on stderr that names the problem.
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_FALSE(std::filesystem::exists(data)) << "data folder made";
    EXPECT_TRUE(std::filesystem::is_empty(work())) << "something was written";
}

INSTANTIATE_TEST_SUITE_P(Table, ProgramBadOptions,
                         testing::Values(BadRun{"framesZero", {"--frames", "0"}},
                                         BadRun{"framesText", {"--frames", "abc"}},
                                         BadRun{"framesMissing", {"--frames"}},
                                         BadRun{"levelOutOfRange", {"--frames", "3", "--level", "500"}},
                                         BadRun{"unknownOption", {"--frames", "3", "--fast"}},
                                         BadRun{"autoplayWithoutLevel", {"--frames", "3", "--autoplay"}},
                                         BadRun{"checkBoardWithoutAutoplay", {"--frames", "3", "--level", "2",
                                                                              "--check-board"}}),
                         [](const auto& c) { return std::string(c.param.name); });

} // namespace

// Level 168's end bonus reserves a candy that stands at a portal's entrance: a reserved candy has
// no picture, so it waits there instead of failing to be copied through in every frame.
TEST_F(Program, AReservedCandyAtAPortalIsNotCopiedThrough) {
    ProgramRun r = run({"--headless", "--autoplay", "--level", "168", "--seed", "1", "--data-dir", "data"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("level=168 result="), std::string::npos) << r.out;
    EXPECT_EQ(r.err.find("CandyCell::create failed"), std::string::npos) << r.err.substr(0, 400);
    EXPECT_EQ(r.out.find("CandyCell::create failed"), std::string::npos);
}
