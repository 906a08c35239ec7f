#pragma once
// The desktop program's options. Parsing is driven by one table (CommandLine.cpp): each
// entry names an option, its value, its line in --help and how it stores the value, so a
// new option is one more entry there (plus a field here, and a check in validate() when it
// depends on other options).
#include <string>
#include <vector>

struct CommandLineOptions {
    bool headless = false;
    // 0: run until the game ends.
    long frames = 0;
    // Empty: no picture.
    std::string screenshotPath;
    // 0: the last frame.
    long screenshotFrame = 0;
    bool hasSeed = false;
    long seed = 0;
    // Empty: the default writable directory.
    std::string dataDir;
    // 0: the normal start; 1..185 goes straight into that level.
    int level = 0;
    // Empty: no level file. Otherwise the level file (docs/level-file.md) to go straight into.
    std::string levelFile;
    // 0: play; 1..185 prints that level's record and exits.
    int dumpLevel = 0;
    // With dumpLevel: print the record as a level file instead of its words.
    bool dumpText = false;
    // The game makes the moves itself (needs a level); headless, the run ends with the level
    // and prints one result line.
    bool autoplay = false;
    // The level bot makes the moves (implies autoplay); it breaks its ties with --seed.
    bool bot = false;
    // Under autoplay: check the board's rules after every frame and fail on the first broken one.
    bool checkBoard = false;
    // Empty: no input script (docs/input-script.md).
    std::string inputPath;
    // Empty: nothing recorded.
    std::string recordPath;
    // At the end of the run, print the play scene's state in one line.
    bool printState = false;

    bool operator==(const CommandLineOptions&) const = default;
};

class CommandLine {
public:
    static constexpr int kUsageErrorStatus = 2;
    static constexpr int kLevelCount = 185;

    enum class Outcome { Run, ShowHelp, Error };

    struct Result {
        Outcome outcome = Outcome::Run;
        CommandLineOptions options;
        // One line saying what is wrong (Outcome::Error only).
        std::string error;
    };

    // The arguments after the program name.
    static Result parse(const std::vector<std::string>& args);
    static Result parse(int argc, const char* const* argv);

    // The --help text: a synopsis and one line per option.
    static std::string usage(const std::string& program);
};
