// --input and --record with the built program: scripts that check scenes and take pictures,
// bad scripts refused before anything runs, a recorded game replayed to the same board, and
// the pictures autoplay takes.
#include "PngFile.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

class InputProgram : public Program {
protected:
    // Writes a script into the run's folder and returns its name there.
    std::string script(const std::string& text, const std::string& name = "script.txt") {
        std::ofstream(work() / name) << text;
        return name;
    }
    std::string data() const { return (folder.path() / "data").string(); }
    ProgramRun headless(std::vector<std::string> args) {
        args.insert(args.end(), {"--headless", "--data-dir", data()});
        return run(args);
    }
};

// The last line of stderr that the program itself wrote (the game logs its scene changes).
std::string programMessage(const std::string& err) {
    std::string found;
    size_t at = 0;
    while ((at = err.find("sugarloom: ", at)) != std::string::npos) {
        size_t end = err.find('\n', at);
        found = err.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? err.size() : end;
    }
    return found;
}

// Playing as a guest on the first screen leads through the loading screen to the title screen.
constexpr const char* kToTheTitle = "# the first screen, then the title\n"
                                    "at 1 expect scene SceneFaceBookLogin\n"
                                    "at 2 tap guestButton\n"
                                    "at 3 expect scene SceneLoading\n"
                                    "at 20 expect scene SceneCover\n";

TEST_F(InputProgram, ScriptWhoseChecksHoldEndsWithItsLastFrame) {
    ProgramRun r = headless({"--input", script(kToTheTitle)});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(programMessage(r.err), "");
}

// The back key on the title asks the host to end the game; the desktop facade ends it at once,
// so the run stops in that frame and a later check never comes.
TEST_F(InputProgram, TheBackKeyOnTheTitleEndsTheGame) {
    const std::string text = std::string(kToTheTitle) + "at 30 key back\nat 100 expect scene SceneCover\n";
    ProgramRun r = headless({"--input", script(text)});
    EXPECT_EQ(programMessage(r.err),
              "sugarloom: script.txt:7: at 100 expect scene SceneCover: the run ended after 30 frames, before this check")
        << r.err;
}

struct FailingCheck {
    const char* name;
    std::string text;
    std::vector<std::string> args;
    const char* message;
};

class InputProgramFailingCheck : public InputProgram, public testing::WithParamInterface<FailingCheck> {};

TEST_P(InputProgramFailingCheck, ExitsWithStatusOneAndSaysWhichLine) {
    std::vector<std::string> args = {"--input", script(GetParam().text)};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    ProgramRun r = headless(args);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(programMessage(r.err), GetParam().message) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, InputProgramFailingCheck,
    testing::Values(
        FailingCheck{"anotherScene", "at 2 tap guestButton\n\nat 20 expect scene ScenePlayGame\n", {},
                     "sugarloom: script.txt:3: at 20 expect scene ScenePlayGame: the running scene is SceneCover"},
        FailingCheck{"noSuchWidget", "at 5 tap ButtonPlay\n", {},
                     "sugarloom: script.txt:1: at 5 tap ButtonPlay: no visible, touchable widget of that name in the "
                     "running scene"},
        FailingCheck{"checkAfterTheLastFrame", "at 30 expect scene SceneFaceBookLogin\n", {"--frames", "10"},
                     "sugarloom: script.txt:1: at 30 expect scene SceneFaceBookLogin: the run ended after 10 frames, "
                     "before this check"}),
    [](const auto& c) { return std::string(c.param.name); });

struct BadScript {
    const char* name;
    std::string text;
    std::vector<std::string> args;
    const char* message;
};

class InputProgramBadScript : public InputProgram, public testing::WithParamInterface<BadScript> {};

// Nothing runs: no data folder, no recording, no picture; one line names the file and line.
TEST_P(InputProgramBadScript, ExitsWithStatusTwoBeforeTheFirstFrame) {
    std::vector<std::string> args = {"--input", script(GetParam().text), "--record", "rec.txt"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    ProgramRun r = headless(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, std::string(GetParam().message) + "\n");
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_FALSE(std::filesystem::exists(data())) << "data folder made";
    EXPECT_FALSE(std::filesystem::exists(work() / "rec.txt")) << "recording started";
}

INSTANTIATE_TEST_SUITE_P(
    Table, InputProgramBadScript,
    testing::Values(
        BadScript{"badLineAfterGoodOnes", "at 1 shot a.png\n# fine so far\nat 4 jump 3 4\n", {},
                  "sugarloom: script.txt:3: unknown command 'jump' (known: tap, drag, down, move, up, cancel, key, "
                  "shot, expect)"},
        BadScript{"sceneThatIsNoSceneType", "at 4 expect scene Cover\n", {},
                  "sugarloom: script.txt:1: unknown scene 'Cover' (known: SceneNone, SceneCover, SceneSelectStage, "
                  "ScenePlayGame, SceneLoading, SceneFaceBookLogin)"},
        BadScript{"seedOtherThanTheCommandLines", "seed 5\nat 1 tap 1 1\n", {"--seed", "6"},
                  "sugarloom: script.txt:1: the script's seed 5 differs from --seed 6"},
        BadScript{"levelOutOfTheTable", "\nlevel 186\n", {},
                  "sugarloom: script.txt:2: there is no level 186 (1..185)"},
        BadScript{"levelOtherThanTheCommandLines", "level 4\n", {"--level", "5"},
                  "sugarloom: script.txt:1: the script's level 4 differs from --level 5"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(InputProgram, MissingScriptIsAUsageError) {
    ProgramRun r = headless({"--input", "nowhere.txt"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "sugarloom: nowhere.txt: cannot read the input script\n");
}

void expectTitlePicture(const std::filesystem::path& path) {
    auto png = PngFile::read(path.string());
    ASSERT_TRUE(png) << "no picture at " << path;
    EXPECT_EQ(png->width, 720);
    EXPECT_EQ(png->height, 1280);
}

TEST_F(InputProgram, ShotWritesAPictureOfItsFrame) {
    ProgramRun r = headless({"--input", script(std::string(kToTheTitle) + "at 21 shot title.png\n")});
    ASSERT_EQ(r.status, 0) << r.err;
    expectTitlePicture(work() / "title.png");
}

// In a window (SDL's dummy video driver in the tests) the script plays the same way, its
// pictures are written, and the recording a window makes replays headless.
TEST_F(InputProgram, WindowPlaysTheScriptTakesItsPicturesAndRecords) {
    ProgramRun r = run({"--input", script(std::string(kToTheTitle) + "at 21 shot title.png\n"), "--frames", "22",
                        "--record", "window.txt", "--data-dir", data()});
    ASSERT_EQ(r.status, 0) << r.err;
    expectTitlePicture(work() / "title.png");
    const std::string recording = slurp(work() / "window.txt");
    // The tap on the guest button is written as the point it touched, the button's centre.
    EXPECT_NE(recording.find("\nat 2 down 360 80\nat 3 up 360 80\n"), std::string::npos) << recording;
}

TEST_F(InputProgram, RecordingCannotBeWrittenIsAFailure) {
    ProgramRun r = headless({"--input", script("at 1 tap 1 1\n"), "--record", "no/such/folder/rec.txt"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(programMessage(r.err), "sugarloom: cannot write the recording no/such/folder/rec.txt");
}

// Three swaps on level 1 as a finger would make them, then a rest for the last cascade.
constexpr const char* kThreeSwaps = "at 300 drag 626 633 626 709\n"
                                    "at 400 drag 398 557 398 633\n"
                                    "at 500 drag 550 709 474 709\n"
                                    "at 600 expect scene ScenePlayGame\n";

struct ReplayCase {
    const char* name;
    // The options of the recorded run besides the script; the replay gets only the recording.
    std::vector<std::string> args;
};

class InputProgramReplay : public InputProgram, public testing::WithParamInterface<ReplayCase> {};

// A game recorded while a script plays it replays from the recording alone (its seed and
// level included) to the same score, moves, board and cell states.
TEST_P(InputProgramReplay, ReachesTheSameStateAsTheRecordedGame) {
    std::vector<std::string> args = {"--input", script(kThreeSwaps), "--record", "game.txt", "--print-state",
                                     "--level", "1"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    ProgramRun recorded = headless(args);
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    const std::regex stateLine(R"(level=1 state=State\w+ score=(\d+) moves_left=(-?\d+) cells=[0-9a-f]{8} )"
                               R"(board=([.\-rbgoypRBGOYP*il?]{9}/){8}[.\-rbgoypRBGOYP*il?]{9}\n)");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(recorded.out, m, stateLine)) << recorded.out;

    const std::string recording = slurp(work() / "game.txt");
    EXPECT_TRUE(std::regex_search(recording, std::regex(R"((^|\n)seed -?\d+\n)"))) << recording;
    EXPECT_NE(recording.find("\nlevel 1\n"), std::string::npos) << recording;
    EXPECT_NE(recording.find("\nat 300 down 626 633\n"), std::string::npos) << recording;
    // The recording ends on the run's last frame, so the replay runs as long without being told.
    EXPECT_NE(recording.find("\nat 600 expect scene ScenePlayGame\n"), std::string::npos) << recording;

    std::filesystem::remove_all(data());
    ProgramRun replayed = headless({"--input", "game.txt", "--print-state"});
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(replayed.out, recorded.out);
}

INSTANTIATE_TEST_SUITE_P(Table, InputProgramReplay,
                         testing::Values(ReplayCase{"withAGivenSeed", {"--seed", "1"}},
                                         // The clock's seed is written down and replayed.
                                         ReplayCase{"withTheClocksSeed", {}}),
                         [](const auto& c) { return std::string(c.param.name); });

// The seeded swaps are real moves: the replay above compares a game that scored.
TEST_F(InputProgram, ScriptedSwapsOfTheReplayTestScore) {
    ProgramRun r = headless({"--input", script(kThreeSwaps), "--level", "1", "--seed", "1", "--print-state"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.out, m, std::regex(R"(score=(\d+) moves_left=(\d+))"))) << r.out;
    EXPECT_GT(std::stol(m[1].str()), 0);
    EXPECT_EQ(std::stol(m[2].str()), 7);
}

// The same three swaps from the keyboard: the cursor starts in the middle of the board (the
// first arrow shows it there and moves it), Space picks a candy up, an arrow swaps it and the
// cursor follows it. Level 1's board is columns 0..7 of rows 1..6.
constexpr const char* kThreeSwapsByKeys = "at 300 key right\nat 301 key right\nat 302 key right\n"  // (7, 4)
                                          "at 303 key up\nat 304 key space\nat 305 key up\n"        // (7, 3) up
                                          "at 400 key left\nat 401 key left\nat 402 key left\n"     // (4, 2)
                                          "at 403 key down\nat 404 key down\n"                      // (4, 4)
                                          "at 405 key enter\nat 406 key up\n"                       // up
                                          "at 500 key right\nat 501 key right\nat 502 key up\n"     // (6, 2)
                                          "at 503 key space\nat 504 key left\n"                     // left
                                          "at 600 expect scene ScenePlayGame\n";

TEST_F(InputProgram, KeysMakeTheSameSwapsAsTheDrags) {
    ProgramRun dragged = headless({"--input", script(kThreeSwaps), "--level", "1", "--seed", "1", "--print-state"});
    ASSERT_EQ(dragged.status, 0) << dragged.err;
    std::filesystem::remove_all(data());
    ProgramRun keyed = headless({"--input", script(kThreeSwapsByKeys), "--level", "1", "--seed", "1", "--print-state",
                                 "--record", "keys.txt"});
    ASSERT_EQ(keyed.status, 0) << keyed.err;
    EXPECT_EQ(keyed.out, dragged.out);
    // The recording writes the keys by their names.
    const std::string recording = slurp(work() / "keys.txt");
    EXPECT_NE(recording.find("\nat 304 key space\nat 305 key up\n"), std::string::npos) << recording;
    EXPECT_NE(recording.find("\nat 504 key left\n"), std::string::npos) << recording;
}

// A picture autoplay takes shows the whole play scene: the background baked in its first
// frames, not black where the board leaves it free.
TEST_F(InputProgram, AutoplayPictureShowsTheBackground) {
    ProgramRun r = headless({"--autoplay", "--level", "1", "--seed", "1", "--frames", "40", "--screenshot", "play.png"});
    ASSERT_EQ(r.status, 0) << r.err;
    auto png = PngFile::read((work() / "play.png").string());
    ASSERT_TRUE(png) << r.err;
    // Above and below the board, away from the top rows.
    for (auto [x, y] : {std::pair{60, 300}, {60, 1200}, {660, 1100}}) {
        loom::Color4B c = png->pixel(x, y);
        EXPECT_GT(c.r + c.g + c.b, 300) << "pixel " << x << "," << y << " is dark: " << int(c.r) << " " << int(c.g)
                                        << " " << int(c.b);
    }
}

// A picture asked for after the level's end is still taken (the result dialog is on screen by
// then); the result line keeps the frame the level ended on.
TEST_F(InputProgram, AutoplayRunsOnToAPictureAfterTheLevelsEnd) {
    // Level 7 is lost quickly with this seed (frame 940); every frame up to the picture is
    // drawn in software, so the picture is kept close after the end.
    ProgramRun r = headless({"--autoplay", "--level", "7", "--seed", "1", "--screenshot", "end.png",
                             "--screenshot-frame", "960"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.out, m, std::regex(R"(result=(\w+) state=(\w+) .* frames=(\d+))"))) << r.out;
    EXPECT_EQ(m[1].str(), "lost");
    EXPECT_EQ(m[2].str(), "StateLoseDialog");
    EXPECT_LT(std::stol(m[3].str()), 960);
    EXPECT_TRUE(PngFile::read((work() / "end.png").string()));
}

TEST_F(InputProgram, HelpNamesTheScriptOptions) {
    ProgramRun r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* option : {"--input FILE", "--record FILE", "--print-state"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

} // namespace
