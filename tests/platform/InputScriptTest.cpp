// The input script's text: every command, comments and blank lines, and the bad lines, each
// named by file and line before anything runs.
#include "platform/headless/InputScript.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using namespace loom;
using Kind = InputCommand::Kind;

// The scenes that 'expect scene' accepts in these tests. Their order matters too: the unknownScene
// case expects the message to list them as SceneCover, ScenePlayGame.
const std::vector<std::string_view> kScenes = {"SceneCover", "ScenePlayGame"};

// The name demo.txt is passed along with the text and opens no file; it comes back in the error
// prefix and in where().
InputScript::ParseResult parse(const std::string& text) { return InputScript::parse(text, "demo.txt", kScenes); }

// Builds the command a table row expects. A row passes just what its line sets, so a key command
// gives {} for both points and the text to reach the key.
InputCommand command(Kind kind, long frame, Vec2 point = {}, Vec2 to = {}, std::string text = {},
                     KeyCode key = KeyCode::None) {
    InputCommand c;
    c.kind = kind;
    c.frame = frame;
    c.line = 1;
    c.point = point;
    c.to = to;
    c.text = std::move(text);
    c.key = key;
    return c;
}

struct GoodLine {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    std::string line;
    InputCommand expected;
};

class InputScriptGoodLine : public testing::TestWithParam<GoodLine> {};

TEST_P(InputScriptGoodLine, ReadsTheCommand) {
    InputScript::ParseResult r = parse(GetParam().line);
    // Fatal, because the lines below dereference the script; on failure the parser's own message
    // is shown.
    ASSERT_TRUE(r.script) << r.error;
    // Checked before indexing, and it also shows that a trailing comment or carriage return adds
    // no second command.
    ASSERT_EQ(r.script->commands().size(), 1u);
    EXPECT_EQ(r.script->commands()[0], GetParam().expected);
}

// What follows 'tap' decides the kind: two numbers give Tap, one name gives TapWidget. The
// fractions -12.5 and 0.25 are exact in binary, so a float can be compared without a tolerance.
// The last row sits on the upper frame limit; its partner frameTooLarge, one frame higher, is
// refused in the bad table.
INSTANTIATE_TEST_SUITE_P(
    Table, InputScriptGoodLine,
    testing::Values(
        GoodLine{"tapAtAPoint", "at 30 tap 360 640", command(Kind::Tap, 30, {360, 640})},
        GoodLine{"tapWithFractionsAndNegatives", "at 1 tap -12.5 0.25", command(Kind::Tap, 1, {-12.5f, 0.25f})},
        GoodLine{"tapOnAWidget", "at 5 tap ButtonPause", command(Kind::TapWidget, 5, {}, {}, "ButtonPause")},
        GoodLine{"drag", "at 7 drag 100 300 176 300", command(Kind::Drag, 7, {100, 300}, {176, 300})},
        GoodLine{"down", "at 2 down 1 2", command(Kind::Down, 2, {1, 2})},
        GoodLine{"move", "at 2 move 1 2", command(Kind::Move, 2, {1, 2})},
        GoodLine{"up", "at 2 up 1 2", command(Kind::Up, 2, {1, 2})},
        GoodLine{"cancel", "at 2 cancel 1 2", command(Kind::Cancel, 2, {1, 2})},
        GoodLine{"backKey", "at 9 key back", command(Kind::Key, 9, {}, {}, {}, KeyCode::Back)},
        GoodLine{"escapeIsTheBackKey", "at 9 key escape", command(Kind::Key, 9, {}, {}, {}, KeyCode::Back)},
        GoodLine{"arrowKey", "at 9 key left", command(Kind::Key, 9, {}, {}, {}, KeyCode::Left)},
        GoodLine{"tabKey", "at 9 key tab", command(Kind::Key, 9, {}, {}, {}, KeyCode::Tab)},
        GoodLine{"shot", "at 60 shot out/board.png", command(Kind::Shot, 60, {}, {}, "out/board.png")},
        GoodLine{"expectScene", "at 4 expect scene ScenePlayGame",
                 command(Kind::ExpectScene, 4, {}, {}, "ScenePlayGame")},
        GoodLine{"tabsSpacesAndATrailingComment", "\tat  3   tap 1 2   # the left candy\r",
                 command(Kind::Tap, 3, {1, 2})},
        GoodLine{"largestFrame", "at 1000000000 key back",
                 command(Kind::Key, InputScript::kMaxFrame, {}, {}, {}, KeyCode::Back)}),
    [](const auto& c) { return std::string(c.param.name); });

struct BadScript {
    const char* name;
    // May hold several lines, for the cases where an earlier line matters.
    std::string text;
    // "demo.txt:LINE: " and a piece of what is said.
    int line;
    // Matched anywhere in the message, so a row can give just the telling part and leave out a
    // long tail such as the list of known keys.
    const char* says;
};

class InputScriptBadLine : public testing::TestWithParam<BadScript> {};

TEST_P(InputScriptBadLine, NamesTheFileAndLine) {
    InputScript::ParseResult r = parse(GetParam().text);
    // Not fatal: the error text is checked as well even if a script came back.
    EXPECT_FALSE(r.script);
    const std::string prefix = "demo.txt:" + std::to_string(GetParam().line) + ": ";
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test.
    EXPECT_EQ(r.error.rfind(prefix, 0), 0u) << r.error;
    EXPECT_NE(r.error.find(GetParam().says), std::string::npos) << r.error;
    // One error on one line, even when several lines of the script are bad.
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
}

// Frames 0 and 1000000001 lie just outside the accepted range of 1 to 1000000000. A repeated level
// is refused even with the same number, and the line named is the second one: in levelTwice the
// blank line counts, which makes it 3.
INSTANTIATE_TEST_SUITE_P(
    Table, InputScriptBadLine,
    testing::Values(
        BadScript{"unknownCommand", "at 3 tapp 1 2", 1, "unknown command 'tapp'"},
        BadScript{"noAt", "tap 1 2", 1, "starts with 'at N'"},
        BadScript{"atWithoutCommand", "at 3", 1, "needs a frame and a command"},
        BadScript{"frameZero", "at 0 tap 1 2", 1, "frame '0'"},
        BadScript{"frameNegative", "at -4 tap 1 2", 1, "frame '-4'"},
        BadScript{"frameNotANumber", "at soon tap 1 2", 1, "frame 'soon'"},
        BadScript{"frameTooLarge", "at 1000000001 tap 1 2", 1, "frame '1000000001'"},
        BadScript{"tapWithThreeWords", "at 3 tap 1 2 3", 1, "tap needs X Y or a widget name"},
        BadScript{"tapWithoutTarget", "at 3 tap", 1, "tap needs"},
        BadScript{"coordinateNotANumber", "at 3 tap 1 two", 1, "'two' is not a number"},
        BadScript{"coordinateNotFinite", "at 3 tap inf 2", 1, "'inf' is not a number"},
        BadScript{"coordinateWithJunk", "at 3 down 1x 2", 1, "'1x' is not a number"},
        BadScript{"dragShort", "at 3 drag 1 2 3", 1, "drag needs X1 Y1 X2 Y2"},
        BadScript{"moveWithoutPoint", "at 3 move", 1, "move needs X Y"},
        BadScript{"unknownKey", "at 3 key f11", 1, "unknown key 'f11' (known: back"},
        BadScript{"keyWithoutName", "at 3 key", 1, "key needs a key name"},
        BadScript{"shotWithoutFile", "at 3 shot", 1, "shot needs one file name"},
        BadScript{"shotFileWithSpace", "at 3 shot my board.png", 1, "shot needs one file name"},
        BadScript{"expectWithoutScene", "at 3 expect ScenePlayGame", 1, "expect needs 'scene NAME'"},
        BadScript{"unknownScene", "at 3 expect scene Stage", 1, "unknown scene 'Stage' (known: SceneCover, ScenePlayGame)"},
        BadScript{"seedNotANumber", "seed abc", 1, "seed needs one whole number"},
        BadScript{"seedTwice", "seed 1\nseed 2", 2, "seed is given twice (first on line 1)"},
        BadScript{"levelZero", "level 0", 1, "level needs one level number"},
        BadScript{"levelTwice", "level 3\n\nlevel 3", 3, "level is given twice"},
        // Blank lines and comments count as lines; the first bad line is the one named,
        // however many good or bad lines follow it.
        BadScript{"afterCommentsAndBlankLines", "# intro\n\nat 1 tap 1 2\n   \nat 2 tap X Y Z\nat 3 bad", 5, "tap needs"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(InputScript, KeepsTheSeedTheLevelAndEveryCommandInOrder) {
    // Line by line: 1 comment, 2 seed, 3 level, 4 the key at frame 10, 5 blank, 6 the tap at frame
    // 4.
    InputScript::ParseResult r = parse("# replay\nseed -7\nlevel 6\nat 10 key back\n\nat 4 tap 1 2  # earlier frame, later line\n");
    ASSERT_TRUE(r.script) << r.error;
    EXPECT_EQ(r.script->seed(), -7);
    EXPECT_EQ(r.script->seedLine(), 2);
    EXPECT_EQ(r.script->level(), 6);
    ASSERT_EQ(r.script->commands().size(), 2u);
    EXPECT_EQ(r.script->commands()[0].line, 4);
    EXPECT_EQ(r.script->commands()[1].line, 6);
    EXPECT_EQ(r.script->where(r.script->commands()[1]), "demo.txt:6");
}

TEST(InputScript, SeedTakesTheWholeRangeOfALong) {
    // LONG_MIN has no positive counterpart in a long, so reading the digits first and negating
    // afterwards would overflow. The text is made from the constant because the width of long
    // differs between platforms.
    InputScript::ParseResult r = parse("seed " + std::to_string(LONG_MIN));
    ASSERT_TRUE(r.script) << r.error;
    EXPECT_EQ(r.script->seed(), LONG_MIN);
}

struct LastFrameCase {
    const char* name;
    std::string text;
    // The frame of the final action, or 0 for a script without commands.
    long last;
};

class InputScriptLastFrame : public testing::TestWithParam<LastFrameCase> {};

// A run of a script ends with the script: after a tap's up and a drag's up, not at their start.
TEST_P(InputScriptLastFrame, IsTheFrameOfTheLastThingDone) {
    InputScript::ParseResult r = parse(GetParam().text);
    ASSERT_TRUE(r.script) << r.error;
    EXPECT_EQ(r.script->lastFrame(), GetParam().last);
}

// A tap at 9 goes down at 9 and up at 10. A drag at 9 adds kDragMoves frames of moves and one for
// the up; the key at 12 does not outlast it as long as kDragMoves is at least 2. In the last row
// the shot at 50 beats the tap's 10, though it comes first in the file.
INSTANTIATE_TEST_SUITE_P(Table, InputScriptLastFrame,
                         testing::Values(LastFrameCase{"nothing", "seed 3\n# only a seed", 0},
                                         LastFrameCase{"tapEndsTheFrameAfter", "at 9 tap 1 1", 10},
                                         LastFrameCase{"widgetTapEndsTheFrameAfter", "at 9 tap Play", 10},
                                         LastFrameCase{"dragEndsAfterItsMoves", "at 9 drag 1 1 2 2\nat 12 key back",
                                                       9 + InputScript::kDragMoves + 1},
                                         LastFrameCase{"latestCommandWins", "at 50 shot a.png\nat 9 tap 1 1", 50}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(InputScript, AFileThatCannotBeReadIsTheError) {
    InputScript::ParseResult r = InputScript::load("/no/such/folder/script.txt", kScenes);
    EXPECT_FALSE(r.script);
    // The path stands without a line number, as no line was ever read.
    EXPECT_EQ(r.error, "/no/such/folder/script.txt: cannot read the input script");
}

} // namespace
