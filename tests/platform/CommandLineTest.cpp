/*
 * Runs the command-line parser over argument lists and checks which outcome, options or error
 * message each one gives. Two tables carry most of the work: accepted lists are compared with a
 * complete CommandLineOptions, and refused ones with a piece of their message. Some rules concern
 * a single value, such as its range or form, and others concern options that need or exclude one
 * another. The tests at the end cover help, the argc and argv form of parse, and the usage text.
 * Parsing is tested by itself, so the files named in the arguments are not needed.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// The expected options are compared as a whole, so a case also proves that the options it doesn't
// mention kept their defaults.
struct GoodCase {
    const char* name;
    std::vector<std::string> args;
    CommandLineOptions expected;
};

// Starts from default options and applies the change, so a case spells out only the fields that
// its arguments should alter. The generic parameter lets each case pass its own lambda.
CommandLineOptions with(auto&& change) {
    CommandLineOptions o;
    change(o);
    return o;
}

class CommandLineGood : public testing::TestWithParam<GoodCase> {};

// The outcome is asserted first, since the options mean nothing after an error, and the parser's
// message is printed to explain an unexpected refusal.
TEST_P(CommandLineGood, GivesTheOptions) {
    const GoodCase& c = GetParam();
    CommandLine::Result r = CommandLine::parse(c.args);
    ASSERT_EQ(r.outcome, CommandLine::Outcome::Run) << r.error;
    EXPECT_EQ(r.options, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineGood,
    testing::Values(
        GoodCase{"nothing", {}, {}},
        GoodCase{"headless", {"--headless"}, with([](auto& o) { o.headless = true; })},
        GoodCase{"headlessRunWithPicture",
                 {"--headless", "--frames", "120", "--screenshot", "out.png"},
                 with([](auto& o) {
                     o.headless = true;
                     o.frames = 120;
                     o.screenshotPath = "out.png";
                 })},
        GoodCase{"pictureOfAnEarlierFrame",
                 {"--frames", "10", "--screenshot", "a.png", "--screenshot-frame", "3"},
                 with([](auto& o) {
                     o.frames = 10;
                     o.screenshotPath = "a.png";
                     // Frame 3 comes before the end of the run, so the picture need not be taken
                     // on the last frame.
                     o.screenshotFrame = 3;
                 })},
        GoodCase{"pictureOfTheLastFrameNamedExplicitly",
                 {"--frames", "10", "--screenshot", "a.png", "--screenshot-frame", "10"},
                 with([](auto& o) {
                     o.frames = 10;
                     o.screenshotPath = "a.png";
                     // The last frame itself is allowed, so the upper limit is inclusive. The
                     // table of bad cases has the other side of it, frame 6 of 5.
                     o.screenshotFrame = 10;
                 })},
        GoodCase{"pictureFrameWithoutFrameCount",
                 {"--screenshot", "a.png", "--screenshot-frame", "5"},
                 with([](auto& o) {
                     o.screenshotPath = "a.png";
                     // Without --frames there is no last frame to compare with, so the picture's
                     // frame stands alone. It also makes --screenshot valid here, which needs one
                     // of the two to know when to take the picture.
                     o.screenshotFrame = 5;
                 })},
        GoodCase{"seedZeroStillCountsAsGiven", {"--seed", "0"}, with([](auto& o) { o.hasSeed = true; })},
        GoodCase{"negativeSeed", {"--seed", "-42"}, with([](auto& o) {
                     // Whether a seed was given is kept apart from its value, because 0 and
                     // negative numbers are valid seeds and none is left over to mean that there
                     // is no seed. The value follows a single dash and is still read as a value,
                     // not as an option.
                     o.hasSeed = true;
                     o.seed = -42;
                 })},
        GoodCase{"largestSeed", {"--seed", std::to_string(LONG_MAX)}, with([](auto& o) {
                     o.hasSeed = true;
                     // The top of long's range is still accepted. The argument is built from
                     // LONG_MAX, so the case holds whether long has 32 or 64 bits.
                     o.seed = LONG_MAX;
                 })},
        GoodCase{"firstLevel", {"--level", "1"}, with([](auto& o) { o.level = 1; })},
        GoodCase{"lastLevel", {"--level", "185"}, with([](auto& o) { o.level = 185; })},
        GoodCase{"dumpLevel", {"--dump-level", "84"}, with([](auto& o) { o.dumpLevel = 84; })},
        GoodCase{"dumpLevelAsText", {"--text", "--dump-level", "84"}, with([](auto& o) {
                     o.dumpLevel = 84;
                     // --text comes before the --dump-level it depends on, so that dependence can
                     // only be judged once the whole list has been read.
                     o.dumpText = true;
                 })},
        GoodCase{"autoplayOfALevelFile", {"--autoplay", "--level-file", "mine.txt"}, with([](auto& o) {
                     o.autoplay = true;
                     // Autoplay needs something to play, and a level file satisfies that as well
                     // as a level number does.
                     o.levelFile = "mine.txt";
                 })},
        GoodCase{"autoplayOfALevel", {"--autoplay", "--level", "7"}, with([](auto& o) {
                     o.autoplay = true;
                     o.level = 7;
                 })},
        // The level bot plays like the autoplay, with the seed for its ties and the board check.
        GoodCase{"botRun", {"--headless", "--bot", "--level", "12", "--seed", "4", "--check-board"}, with([](auto& o) {
                     o.headless = true;
                     o.bot = true;
                     // --autoplay is not among the arguments: --bot switches it on. That is also
                     // what allows --check-board here, which is refused when nothing plays the
                     // level.
                     o.autoplay = true;
                     o.level = 12;
                     o.hasSeed = true;
                     o.seed = 4;
                     o.checkBoard = true;
                 })},
        GoodCase{"soakRun",
                 {"--headless", "--autoplay", "--level", "185", "--seed", "1", "--check-board", "--frames", "100000"},
                 with([](auto& o) {
                     o.headless = true;
                     o.autoplay = true;
                     // 185 is the highest level accepted; 186 is refused in the table of bad
                     // cases.
                     o.level = 185;
                     o.hasSeed = true;
                     o.seed = 1;
                     o.checkBoard = true;
                     o.frames = 100000;
                 })},
        GoodCase{"dataDir", {"--data-dir", "/tmp/x y"}, with([](auto& o) { o.dataDir = "/tmp/x y"; })},
        GoodCase{"valuesAfterEquals", {"--frames=7", "--level=12", "--screenshot=--odd.png"}, with([](auto& o) {
                     o.frames = 7;
                     o.level = 12;
                     // After an equals sign the value may begin with dashes. Written as a separate
                     // argument, a word such as --frames is taken for the next option and the
                     // value counts as missing.
                     o.screenshotPath = "--odd.png";
                 })},
        GoodCase{"scriptRecordedAndPrinted",
                 {"--input", "play.txt", "--record", "again.txt", "--print-state"},
                 with([](auto& o) {
                     o.inputPath = "play.txt";
                     // Replaying one script while recording another is allowed as long as the two
                     // names differ. The same name for both is an error, since the recording would
                     // overwrite the script being read.
                     o.recordPath = "again.txt";
                     o.printState = true;
                 })},
        GoodCase{"orderDoesNotMatter",
                 {"--screenshot", "s.png", "--level", "3", "--headless", "--frames", "2"},
                 with([](auto& o) {
                     // An option that needs another may come before it: --screenshot is read here
                     // before the --frames that tells it when to act.
                     o.screenshotPath = "s.png";
                     o.level = 3;
                     o.headless = true;
                     o.frames = 2;
                 })}),
    [](const auto& c) { return std::string(c.param.name); });

// A case is refused for one reason, and says must be a part of the message that identifies that
// reason, so that a refusal on other grounds doesn't pass.
struct BadCase {
    const char* name;
    std::vector<std::string> args;
    // A piece of the message that tells the user what went wrong.
    const char* says;
};

class CommandLineBad : public testing::TestWithParam<BadCase> {};

// The message must stay on one line, with no newline even at its end. The whole message is printed
// when a check fails, so a changed wording is easy to see.
TEST_P(CommandLineBad, FailsWithOneClearLine) {
    const BadCase& c = GetParam();
    CommandLine::Result r = CommandLine::parse(c.args);
    EXPECT_EQ(r.outcome, CommandLine::Outcome::Error);
    EXPECT_NE(r.error.find(c.says), std::string::npos) << "message: " << r.error;
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << "message: " << r.error;
}

// Limits are tried just outside the range, such as 0 and 186 for levels 1 to 185. A number too
// long for any integer type is reported as out of range, while 12x, 1.5 and an empty value are
// reported as not whole numbers. An unknown option is named without its value, so --bogus=3 is
// reported as --bogus. A recorded bot run is refused in the name of --bot, the option the user
// typed, although the bot also turns autoplay on.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineBad,
    testing::Values(BadCase{"unknownOption", {"--bogus"}, "unknown option '--bogus'"},
                    BadCase{"unknownOptionWithValue", {"--bogus=3"}, "unknown option '--bogus'"},
                    BadCase{"strayArgument", {"level3"}, "unexpected argument 'level3'"},
                    BadCase{"framesMissingValue", {"--frames"}, "--frames needs a value"},
                    BadCase{"valueSwallowingNextOption", {"--screenshot", "--frames", "3"}, "--screenshot needs a value"},
                    BadCase{"framesZero", {"--frames", "0"}, "--frames must be between 1"},
                    BadCase{"framesNegative", {"--frames", "-1"}, "--frames must be between 1"},
                    BadCase{"framesText", {"--frames", "abc"}, "'abc' is not a whole number"},
                    BadCase{"framesTrailingText", {"--frames", "12x"}, "'12x' is not a whole number"},
                    BadCase{"framesFraction", {"--frames", "1.5"}, "not a whole number"},
                    BadCase{"framesEmpty", {"--frames="}, "not a whole number"},
                    BadCase{"framesHuge", {"--frames", "99999999999999999999999"}, "--frames must be between"},
                    BadCase{"levelZero", {"--level", "0"}, "--level must be between 1 and 185"},
                    BadCase{"levelPastTheTable", {"--level", "186"}, "--level must be between 1 and 185"},
                    BadCase{"dumpLevelZero", {"--dump-level", "0"}, "--dump-level must be between 1 and 185"},
                    BadCase{"dumpLevelPastTheTable", {"--dump-level", "186"}, "--dump-level must be between 1 and 185"},
                    BadCase{"dumpLevelText", {"--dump-level", "six"}, "'six' is not a whole number"},
                    BadCase{"seedText", {"--seed", "random"}, "not a whole number"},
                    BadCase{"emptyScreenshotName", {"--screenshot", "", "--frames", "1"}, "non-empty"},
                    BadCase{"emptyDataDir", {"--data-dir="}, "non-empty"},
                    BadCase{"flagWithValue", {"--headless=yes"}, "--headless takes no value"},
                    BadCase{"givenTwice", {"--frames", "3", "--frames", "4"}, "more than once"},
                    BadCase{"pictureFrameZero", {"--screenshot", "a.png", "--screenshot-frame", "0"}, "between 1"},
                    BadCase{"pictureFrameAfterTheLast",
                            {"--frames", "5", "--screenshot", "a.png", "--screenshot-frame", "6"},
                            "after the last frame"},
                    BadCase{"pictureFrameWithoutPicture", {"--frames", "5", "--screenshot-frame", "2"},
                            "needs --screenshot"},
                    BadCase{"pictureWithoutAnyFrame", {"--screenshot", "a.png"}, "which frame"},
                    BadCase{"autoplayWithoutLevel", {"--headless", "--autoplay", "--frames", "9"},
                            "--autoplay needs --level"},
                    BadCase{"botWithoutLevel", {"--headless", "--bot"}, "--bot needs --level"},
                    BadCase{"recordedBot", {"--bot", "--level", "3", "--record", "r.txt"},
                            "--record cannot be used with --bot"},
                    BadCase{"checkBoardWithoutAutoplay", {"--level", "3", "--check-board"},
                            "--check-board needs --autoplay"},
                    BadCase{"autoplayWithValue", {"--autoplay=1", "--level", "3"}, "--autoplay takes no value"},
                    BadCase{"autoplayOfADump", {"--autoplay", "--level", "3", "--dump-level", "3"},
                            "cannot be used together"},
                    BadCase{"levelAndLevelFile", {"--level", "3", "--level-file", "mine.txt"}, "cannot be used together"},
                    BadCase{"emptyLevelFile", {"--level-file="}, "non-empty"},
                    BadCase{"textWithoutDump", {"--text"}, "--text needs --dump-level"},
                    BadCase{"emptyInput", {"--input="}, "non-empty"},
                    BadCase{"recordedAutoplay", {"--autoplay", "--level", "3", "--record", "r.txt"},
                            "--record cannot be used with --autoplay"},
                    BadCase{"recordOverTheInput", {"--input", "s.txt", "--record", "s.txt"}, "the same file"}),
    [](const auto& c) { return std::string(c.param.name); });

// Help stands between a valid flag and a bad value. The value abc would be an error by itself, so
// this shows that help is not overruled by what follows it either.
TEST(CommandLine, HelpWinsOverTheOptionsBeforeIt) {
    CommandLine::Result r = CommandLine::parse({"--headless", "--help", "--frames", "abc"});
    EXPECT_EQ(r.outcome, CommandLine::Outcome::ShowHelp);
}

TEST(CommandLine, ReadsArgvAfterTheProgramName) {
    const char* argv[] = {"sugarloom", "--level", "9"};
    // The count of 3 includes the program name, which has to be skipped: read as an argument, it
    // would be refused like any stray word.
    CommandLine::Result r = CommandLine::parse(3, argv);
    ASSERT_EQ(r.outcome, CommandLine::Outcome::Run) << r.error;
    EXPECT_EQ(r.options.level, 9);
}

// The list is kept by hand, so a new option is checked only once it is added here. Entries that
// take a value include its placeholder, which also keeps --screenshot FILE from being satisfied by
// the --screenshot-frame entry, and --level N by --level-file.
TEST(CommandLine, UsageListsEveryOptionWithItsValue) {
    std::string text = CommandLine::usage("sugarloom");
    EXPECT_TRUE(text.starts_with("Usage: sugarloom"));
    for (const char* entry : {"--headless", "--frames N", "--screenshot FILE", "--screenshot-frame N", "--seed S",
                              "--data-dir DIR", "--level N", "--level-file FILE", "--dump-level N", "--text", "--autoplay", "--bot", "--check-board", "--input FILE",
                              "--record FILE", "--print-state", "--help"}) {
        // The entry is streamed on failure because the loop would otherwise not show which option
        // is absent from the text.
        EXPECT_NE(text.find(entry), std::string::npos) << entry;
    }
}

} // namespace
