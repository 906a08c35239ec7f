#pragma once
// One bot run of one level with one seed, as its result line tells it
// ("level=N mode=M result=won ... score=S stars=K moves_left=L frames=F", the time mode with
// seconds_left instead of moves_left), and as one row of the report's CSV.
#include <optional>
#include <string>
#include <string_view>

struct LevelRun {
    int level = 0;
    std::string mode;
    long seed = 0;
    std::string result;  // won, lost, unfinished, or failed when the run gave no result line
    long score = 0;
    int stars = 0;
    // Exactly one of the two is given for a finished run.
    std::optional<long> movesLeft;
    std::optional<long> secondsLeft;
    long frames = 0;

    bool won() const { return result == "won"; }

    // Reads a result line; none when a field is missing or not a number.
    static std::optional<LevelRun> fromResultLine(std::string_view line, long seed);
    // Reads a row of the CSV (csvHeader's columns); none when it is malformed.
    static std::optional<LevelRun> fromCsvRow(std::string_view row);

    static const char* csvHeader();
    std::string csvRow() const;
};
