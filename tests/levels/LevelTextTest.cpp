// The level text of --level-file and --dump-level --text: the shipped levels round-trip through it,
// a hand-written text means what it says, and every fault of a text names its line.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "levels/LevelData.h"
#include "levels/LevelRules.h"
#include "levels/LevelText.h"

namespace {

// Starts at 1 because text without a line break is still one line. A break at the end counts the
// empty line after it, so "a\nb\n" gives 3. The damage test uses the result as the highest line
// number an error may name.
int lineCount(const std::string& text) {
    int lines = 1;
    for (char c : text) lines += c == '\n';
    return lines;
}

// One "line: message" row per error, for failure messages; empty if there are none.
std::string errorsOf(const LevelTextResult& r) {
    std::string text;
    for (const LevelTextError& e : r.errors) text += std::to_string(e.line) + ": " + e.message + "\n";
    return text;
}

// A small sound level; the bad-input cases below each change one thing in it.
const std::string kScoreLevel = R"(# a test level
mode score
moves 20
colours 5
stars 1000 2000 3000
board
  .........
  .SSSSSSS.
  .ooooooo.
  .ooooooo.
  .ooooooo.
  .ooooooo.
  .ooooooo.
  .........
  .........
)";

// Changes the first match only and works on a copy, so the shared text stays as it is. If nothing
// matches, the test fails, because a case whose edit did not happen would prove nothing. The first
// match matters for repeated rows: two empty rows in a row first occur at rows 7 and 8, since row
// 0 is followed by the spawn row.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

// Every shipped level, written out and read back, is the identical record; writing the record
// read back gives the same text again.
TEST(LevelText, EveryShippedLevelRoundTrips) {
    for (int n = 1; n <= LevelTable::kLevelCount; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        const MapDataLevel& shipped = *LevelData[n];
        const std::string text = formatLevelText(shipped, n);
        // The result holds either a level or a list of errors; the ASSERT below stops the test
        // before a missing level is read.
        LevelTextResult r = parseLevelText(text);
        ASSERT_TRUE(r.level) << errorsOf(r) << text;
        EXPECT_TRUE(sameLevel(r.level->record(), shipped)) << text;
        // Both dumps are given the same number, so the two texts can be compared as a whole.
        EXPECT_EQ(formatLevelText(r.level->record(), n), text);
    }
}

// Written by hand as a designer would (comments, indentation, keys in any order), the text of
// level 66 is the stored record: the names mean the record's values, not just each other.
TEST(LevelText, AHandWrittenTextIsTheStoredRecord) {
    const std::string text = R"(
        # Level 66: the first portals.
        mode ingredients
        stars 40000 90000 140000   # one, two, three stars
        moves 40
        colours 5
        ingredients 2 2
        ingredient-density 15
        ingredients-on-screen 2
        portal 0 8 -> 5 0
        portal 1 8 -> 6 0
        portal 2 8 -> 7 0
        portal 3 8 -> 8 0
        board
)";
    const std::string dumped = formatLevelText(*LevelData[66]);
    // The keys are written by hand, but the nine board rows come from the dump. The 6 skips
    // "board" and its line break, and the text above ends just after its own board line, so the
    // rows join on directly.
    const std::string rows = dumped.substr(dumped.find("board\n") + 6);
    LevelTextResult r = parseLevelText(text + rows);
    ASSERT_TRUE(r.level) << errorsOf(r);
    EXPECT_TRUE(sameLevel(r.level->record(), *LevelData[66])) << formatLevelText(r.level->record());
    // The text has no portal-count line, so the count of 4 comes from the four portal lines.
    EXPECT_EQ(r.level->record().portalNum, 4);
}

// The collect lines fill the three slots in order. "collect none 0" keeps slot 1 empty, so that
// the combined kind lands in slot 2. The two cell lines follow the board and name the same bit
// once by its name and once as a number.
TEST(LevelText, NamesAndExtraBitsGiveTheirWords) {
    const std::string text = replaced(kScoreLevel, "mode score\n",
                                      "mode collect\ncollect orange 10\ncollect none 0\ncollect colour-bomb+wrapped 2\n"
                                      "bomb-turns 12\n") +
                             "cell 1 2 lock\ncell 1 3 0x80\n";
    // The extra blanks after the mode name check that blanks at the end of a line are ignored.
    LevelTextResult r = parseLevelText(replaced(text, "mode collect", "mode collect  "));
    ASSERT_TRUE(r.level) << errorsOf(r);
    const MapDataLevel& level = r.level->record();
    EXPECT_EQ(level.gameMode, ModeCollect);
    EXPECT_EQ(level.collect[0].type, 4);
    EXPECT_EQ(level.collect[0].num, 10);
    EXPECT_EQ(level.collect[1].type, 0);
    EXPECT_EQ(level.collect[2].type, 14);
    EXPECT_EQ(level.explosionTurns, 12);
    // A cell line adds its bit to what the board letter gave: the candy 0x2 with the lock 0x80
    // makes 0x82. The index is row times nine plus column, so cell (1, 2) is word 19.
    EXPECT_EQ((*level.cellState)[2 * 9 + 1], 0x82u);
    EXPECT_EQ((*level.cellState)[3 * 9 + 1], 0x82u);
    // The spawn letter alone gives 0x12, spawn and candy; no cell line touches this cell.
    EXPECT_EQ((*level.cellState)[1 * 9 + 1], 0x12u);
    EXPECT_EQ(level.portalPlace.size(), 0u);
    // Without portal lines the list points nowhere, not to empty storage of its own.
    EXPECT_EQ(level.portalPlace.data(), nullptr);
}

struct BadText {
    const char* name;
    std::string text;
    int line;            // the line the first error names (0: the whole text)
    // Matched as a piece of the message, so the wording around it may change without touching the
    // case.
    const char* says;    // a piece of its message
};

class LevelTextBad : public testing::TestWithParam<BadText> {};

// Checks the first error only, since one fault in a text may lead to more. A refused text must not
// deliver a level beside its errors.
TEST_P(LevelTextBad, IsRefusedNamingTheLineAndTheFault) {
    const BadText& c = GetParam();
    LevelTextResult r = parseLevelText(c.text);
    EXPECT_FALSE(r.level);
    ASSERT_FALSE(r.errors.empty());
    EXPECT_EQ(r.errors[0].line, c.line) << errorsOf(r);
    EXPECT_NE(r.errors[0].message.find(c.says), std::string::npos) << errorsOf(r);
}

// Two portals that feed each other: the bottom of column 1 leads to the top of column 3, whose
// bottom leads back to the top of column 1.
const std::string kPortalLoop = replaced(kScoreLevel, "board\n", "portal 1 6 -> 3 1\nportal 3 6 -> 1 1\nboard\n");

INSTANTIATE_TEST_SUITE_P(
    Table, LevelTextBad,
    testing::Values(
        BadText{"badCellLetter", replaced(kScoreLevel, "  .ooooooo.\n  .ooooooo.\n  .ooooooo.\n  .ooooooo.\n",
                                          "  .ooooooo.\n  .oooxooo.\n  .ooooooo.\n  .ooooooo.\n"),
                10, "row 3, column 4: 'x' is not a cell letter"},
        BadText{"rowTooLong", replaced(kScoreLevel, "  .SSSSSSS.\n", "  .SSSSSSS..\n"), 8, "has 10 cells"},
        BadText{"blankInsideARow", replaced(kScoreLevel, "  .SSSSSSS.\n", "  .SSS SSS.\n"), 8, "' ' is not a cell"},
        BadText{"eightRows", replaced(kScoreLevel, "  .........\n  .........\n", "  .........\n"), 6, "has 8 rows"},
        BadText{"eightRowsThenAKey", replaced(kScoreLevel, "  .........\n  .........\n", "  .........\nmoves 3\n"), 6,
                "has 8 rows"},
        BadText{"tenRows", kScoreLevel + "  .........\n", 16, "more than 9 rows"},
        BadText{"unsupportedMode", replaced(kScoreLevel, "mode score", "mode puzzle"), 2, "unsupported mode 'puzzle'"},
        BadText{"modeAsANumber", replaced(kScoreLevel, "mode score", "mode 5"), 2, "unsupported mode '5'"},
        BadText{"jellyOutsideTheJellyMode", replaced(kScoreLevel, "  .ooooooo.\n  .........\n", "  .oojoooo.\n  .........\n"),
                13, "cell (3, 6): jelly outside the jelly mode"},
        BadText{"jellyAddedOutsideTheJellyMode", kScoreLevel + "cell 2 4 jelly\n", 11, "cell (2, 4): jelly outside"},
        BadText{"ingredientWithNoWayDown",
                replaced(replaced(kScoreLevel, "mode score", "mode ingredients\ningredient-density 5\n"
                                                             "ingredients-on-screen 1\ningredients 2 0"),
                         "  .ooooooo.\n  .........\n", "  .EEEEEE..\n  .........\n"),
                11, "cell (7, 1): ingredients from this spawn cell come to rest on no exit"},
        BadText{"ingredientLevelWithoutExit",
                replaced(kScoreLevel, "mode score",
                         "mode ingredients\ningredient-density 5\ningredients-on-screen 1\ningredients 2 0"),
                9, "without an exit"},
        BadText{"portalLoop", kPortalLoop, 6, "portal 0: candies through this portal come back to it"},
        BadText{"portalSyntax", replaced(kScoreLevel, "board\n", "portal 0 8 5 0\nboard\n"), 6, "X Y -> X Y"},
        BadText{"portalOffTheBoard", replaced(kScoreLevel, "board\n", "portal 1 6 -> 9 0\nboard\n"), 6,
                "portal coordinate outside the board"},
        BadText{"portalCountBeyondTheList", replaced(kScoreLevel, "board\n", "portal-count 2\nboard\n"), 6,
                "portal count larger than the portal list"},
        BadText{"unknownKey", replaced(kScoreLevel, "colours 5", "speed 5"), 4, "unknown key 'speed'"},
        BadText{"movesOutOfRange", replaced(kScoreLevel, "moves 20", "moves 100"), 3, "move limit outside 1..99"},
        BadText{"coloursOutOfRange", replaced(kScoreLevel, "colours 5", "colours 9"), 4, "neither 0 nor 3..6"},
        BadText{"numberPast32Bits", replaced(kScoreLevel, "3000\n", "99999999999\n"), 5, "out of range"},
        BadText{"notANumber", replaced(kScoreLevel, "moves 20", "moves ten"), 3, "'ten' is not a whole number"},
        BadText{"starsNotRising", replaced(kScoreLevel, "1000 2000", "2000 1000"), 5, "not positive and rising"},
        BadText{"tooFewStars", replaced(kScoreLevel, "1000 2000 3000", "1000 2000"), 5, "takes 3 numbers"},
        BadText{"timeOutsideTheTimeMode", replaced(kScoreLevel, "moves 20", "moves 20\ntime 60"), 4,
                "time limit outside the time mode"},
        BadText{"timeModeWithoutTime", replaced(kScoreLevel, "mode score", "mode time"), 2, "not 60, 90 or 120"},
        BadText{"keyTwice", replaced(kScoreLevel, "colours 5", "moves 30"), 4, "given twice (first on line 3)"},
        BadText{"fourCollectTargets",
                replaced(kScoreLevel, "mode score",
                         "mode collect\ncollect red 5\ncollect blue 5\ncollect green 5\ncollect purple 5"),
                6, "more than three collect targets"},
        BadText{"unknownCollectKind", replaced(kScoreLevel, "mode score", "mode collect\ncollect pink 5"), 3,
                "unknown collect kind 'pink'"},
        BadText{"collectColourNotInPlay", replaced(kScoreLevel, "mode score", "mode collect\ncollect purple 5"), 3,
                "a colour that is not in play"},
        BadText{"collectKindWithoutCount", replaced(kScoreLevel, "mode score", "mode collect\ncollect red 0"), 3,
                "collect kind without a count"},
        BadText{"cellOffTheBoard", kScoreLevel + "cell 9 0 lock\n", 16, "off the board"},
        BadText{"unknownCellBit", kScoreLevel + "cell 1 2 glitter\n", 16, "unknown cell bit 'glitter'"},
        BadText{"unusedCellBit", kScoreLevel + "cell 1 2 0x2000\n", 9, "bit outside the used set"},
        BadText{"noMovesLine", replaced(kScoreLevel, "moves 20\n", ""), 0, "no 'moves' line"},
        BadText{"noBoard", kScoreLevel.substr(0, kScoreLevel.find("board")), 0, "no 'board' line"},
        BadText{"emptyText", "", 0, "no 'mode' line"},
        BadText{"binary", replaced(kScoreLevel, "colours 5", std::string("colours 5\0\x01\x02", 12)), 4,
                "control byte 0x00"},
        BadText{"huge", kScoreLevel + std::string(kLevelTextMaxBytes, '#'), 0, "at most 65536"}),
    [](const auto& c) { return std::string(c.param.name); });

// A text that breaks several rules names each with its own line.
TEST(LevelText, EveryBrokenRuleIsListed) {
    LevelTextResult r = parseLevelText(replaced(replaced(kScoreLevel, "moves 20", "moves 0"), "colours 5", "colours 2"));
    ASSERT_EQ(r.errors.size(), 2u) << errorsOf(r);
    EXPECT_EQ(r.errors[0].line, 3);
    EXPECT_EQ(r.errors[1].line, 4);
}

// Texts damaged at random, from the dumps of levels with portals, gaps, extras and every mode:
// the parser never crashes; what it accepts follows the rules and writes back to itself; what it
// refuses names lines that are in the text.
TEST(LevelText, DamagedTextsAreRefusedOrSound) {
    // A fixed seed repeats the same damage on each run, so a failure can be reproduced.
    std::mt19937 random(20270101);
    // Pieces that are likely to get past the first checks: valid lines in wrong places, stray
    // separators, a control byte, and 2147483648, one more than a signed 32-bit number can hold.
    const std::string pieces[] = {"\n", " ", "#", "-> ", "9", "-1", "board\n", "portal 0 8 -> 5 0\n", "cell 3 3 jelly\n",
                                  "2147483648", "\x01", "collect red 3\n", "mode jelly\n", "ooooooooo\n"};
    int accepted = 0;
    // Ten levels with 300 rounds each give 3000 damaged texts.
    for (int level : {1, 6, 11, 20, 23, 45, 66, 84, 97, 168}) {
        const std::string text = formatLevelText(*LevelData[level], level);
        for (int round = 0; round < 300; ++round) {
            std::string damaged = text;
            const int edits = 1 + static_cast<int>(random() % 3);
            // One to three edits build on each other. Deleting may leave nothing, and the loop
            // must then end, because the remainder by a size of 0 below is undefined.
            for (int e = 0; e < edits && !damaged.empty(); ++e) {
                std::size_t at = random() % damaged.size();
                // Four kinds of damage: overwrite one byte with any value, delete up to 12 bytes,
                // insert one of the pieces, or copy up to 30 bytes from elsewhere in the text.
                // erase and substr stop at the end of the text, so a length that reaches too far
                // does no harm.
                switch (random() % 4) {
                case 0: damaged[at] = static_cast<char>(random() % 256); break;
                case 1: damaged.erase(at, 1 + random() % 12); break;
                case 2: damaged.insert(at, pieces[random() % std::size(pieces)]); break;
                default: damaged.insert(at, damaged.substr(random() % damaged.size(), 1 + random() % 30)); break;
                }
            }
            LevelTextResult r = parseLevelText(damaged);
            if (r.level) {
                ++accepted;
                EXPECT_TRUE(r.errors.empty());
                // Accepting a text is a promise about the level: it follows every rule, not merely
                // the syntax, and is therefore also safe to load.
                EXPECT_TRUE(findLevelProblems(r.level->record()).empty()) << damaged;
                EXPECT_TRUE(isRecordSafeToLoad(r.level->record()));
                LevelTextResult again = parseLevelText(formatLevelText(r.level->record()));
                ASSERT_TRUE(again.level) << errorsOf(again);
                // Compared with the level just parsed, not the shipped one, because damage may
                // turn the text into a different level that is still sound.
                EXPECT_TRUE(sameLevel(again.level->record(), r.level->record())) << damaged;
            } else {
                ASSERT_FALSE(r.errors.empty()) << damaged;
                for (const LevelTextError& e : r.errors) {
                    EXPECT_GE(e.line, 0);
                    EXPECT_LE(e.line, lineCount(damaged)) << e.message;
                    EXPECT_FALSE(e.message.empty());
                }
            }
        }
    }
    // Some damage (in a comment, a blank, a number still in range) leaves a sound level.
    EXPECT_GT(accepted, 0);
}
