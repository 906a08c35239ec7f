// The levels report's reading of result lines and CSV rows, its per-level tallies and its summary.
#include "LevelsReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The name becomes the last part of the test's name, so googletest needs it unique in the table
// and made of letters, digits or underscores.
struct LineCase {
    const char* name;
    const char* line;
    bool read;
};

class ResultLine : public ::testing::TestWithParam<LineCase> {};

// The seed, 3 here, is a separate argument because the result line itself carries none. A refused
// line gives an empty optional, not a partly filled run.
TEST_P(ResultLine, IsReadOnlyWhenWhole) {
    EXPECT_EQ(LevelRun::fromResultLine(GetParam().line, 3).has_value(), GetParam().read) << GetParam().line;
}

// Either moves_left or seconds_left completes a line, but a line with neither is refused. A comma
// in the mode is refused too, since written to the CSV it would split one column into two and
// shift those after it.
INSTANTIATE_TEST_SUITE_P(
    Table, ResultLine,
    ::testing::Values(
        LineCase{"moves", "level=7 mode=jelly result=won state=StateWinDialog score=900 stars=2 moves_left=4 frames=10", true},
        LineCase{"seconds", "level=8 mode=time result=lost state=StateLoseDialog score=5 stars=0 seconds_left=0 frames=9", true},
        LineCase{"noStars", "level=7 mode=jelly result=won state=StateWinDialog score=900 moves_left=4 frames=10", false},
        LineCase{"noMovesNorSeconds", "level=7 mode=jelly result=won state=S score=900 stars=2 frames=10", false},
        LineCase{"scoreNotANumber", "level=7 mode=jelly result=won state=S score=9x stars=2 moves_left=4 frames=10", false},
        LineCase{"aModeThatBreaksTheCsv", "level=7 mode=a,b result=won state=S score=9 stars=2 moves_left=4 frames=1", false},
        LineCase{"theFirstMovePlayersLine", "level=7 result=won state=StateWinDialog score=900 moves_left=4 frames=10", false}),
    [](const auto& c) { return std::string(c.param.name); });

// In the expected row the seed 12 sits third, after level and mode, and the state is left out. The
// line gave seconds_left and no moves_left, so the moves column is empty while the seconds column
// holds a real 0.
TEST(LevelRunLine, KeepsEveryField) {
    const auto run = LevelRun::fromResultLine(
        "level=8 mode=time result=lost state=StateLoseDialog score=5120 stars=1 seconds_left=0 frames=9000", 12);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->csvRow(), "8,time,12,lost,5120,1,,0,9000");
}

// Score and frames are derived, so a three-star run scores 3000 and level 4 takes 4004 frames. A
// lost run has no moves left.
LevelRun run(int level, long seed, bool won, int stars = 1, const char* mode = "jelly") {
    LevelRun r;
    r.level = level;
    r.mode = mode;
    r.seed = seed;
    r.result = won ? "won" : "lost";
    r.score = 1000 * stars;
    r.stars = stars;
    r.movesLeft = won ? 3 : 0;
    r.frames = 4000 + level;
    return r;
}

// Level 1 always won, levels 2 and 3 never, level 4 only with seed 2; given out of order.
std::vector<LevelRun> fourLevels() {
    // Levels 1 and 4 list seed 2 ahead of seed 1, so a tally that relied on the order of arrival
    // would be caught.
    return {run(4, 2, true, 3), run(1, 2, true, 2), run(2, 1, false, 0), run(3, 2, false, 0), run(4, 1, false, 0),
            run(1, 1, true, 3), run(2, 2, false, 0), run(3, 1, false, 0, "score")};
}

TEST(LevelsReport, TalliesEachLevel) {
    const LevelsReport report(fourLevels());
    ASSERT_EQ(report.levels().size(), 4u);
    const LevelTally& first = report.levels().at(1);
    EXPECT_EQ(first.wins, 2);
    // One of the level's two runs has three stars and the other two, hence 1/2.
    EXPECT_DOUBLE_EQ(first.rate(3), 0.5);
    // The lowest winning seed counts, though the win with seed 2 was given first.
    EXPECT_EQ(first.firstWinningSeed, 1);
    const LevelTally& fourth = report.levels().at(4);
    EXPECT_DOUBLE_EQ(fourth.winRate(), 0.5);
    EXPECT_EQ(fourth.firstWinningSeed, 2);
    EXPECT_FALSE(report.levels().at(2).firstWinningSeed);
}

TEST(LevelsReport, SummaryNamesTheLevelsToLookAt) {
    const std::string summary = LevelsReport(fourLevels()).summary(20, 0, 0);
    EXPECT_NE(summary.find("Never won (2): 2, 3\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("in a row under 10 %: 2-3\n"), std::string::npos) << summary;
    // Three of the eight runs are won, which is 37.5 % and is printed rounded to 38.
    EXPECT_NE(summary.find("| 1-4 | 4 | 2 | 38 % |"), std::string::npos) << summary;
}

TEST(LevelsReport, CsvReadsBackAsWritten) {
    const LevelsReport report(fourLevels());
    std::string error;
    const auto again = LevelsReport::fromCsv(report.csv(), error);
    ASSERT_TRUE(again) << error;
    // Comparing the text again covers the row order and the empty columns as well as the values.
    EXPECT_EQ(again->csv(), report.csv());
    EXPECT_EQ(again->levels().at(4).firstWinningSeed, 2);
}

TEST(LevelsReport, AMalformedCsvNamesItsLine) {
    const std::string csv = std::string(LevelRun::csvHeader()) + "\n1,jelly,1,won,100,1,3,,99\n1,jelly,two,won,1,1,3,,9\n";
    std::string error;
    EXPECT_FALSE(LevelsReport::fromCsv(csv, error));
    EXPECT_EQ(error, "line 3: not a row of a levels report");
    EXPECT_FALSE(LevelsReport::fromCsv("level;mode\n", error));
    EXPECT_EQ(error, "line 1: not the header of a levels report");
}

} // namespace
