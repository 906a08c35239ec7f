#pragma once
// The runs of a levels report, per level: how often the bot won and how many stars it earned,
// the CSV of every run, the short text summary, and the seed each level was first won with.
#include "LevelRun.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

struct LevelTally {
    int level = 0;
    std::string mode;
    int runs = 0;
    int wins = 0;
    // Runs that earned at least one, two, three stars.
    int stars1 = 0;
    int stars2 = 0;
    int stars3 = 0;
    // Runs that ended without a result (a crash, a broken board, no end within the frames).
    int failures = 0;
    std::optional<long> firstWinningSeed;

    double winRate() const { return runs ? static_cast<double>(wins) / runs : 0.0; }
    double rate(int stars) const;
};

class LevelsReport {
public:
    explicit LevelsReport(std::vector<LevelRun> runs);

    // Rows sorted by level, then seed.
    const std::vector<LevelRun>& runs() const { return _runs; }
    // One tally per level that has runs, by level.
    const std::map<int, LevelTally>& levels() const { return _levels; }

    std::string csv() const;
    // The summary: overall figures, per band of `band` levels, per mode, the levels never won
    // and the levels under 10 % two or more in a row. `wallSeconds` and `jobs` say how the
    // report was made (0: not told).
    std::string summary(int band, double wallSeconds, int jobs) const;

    // Reads a CSV written by csv(); none with `error` set when a row is malformed.
    static std::optional<LevelsReport> fromCsv(const std::string& text, std::string& error);

private:
    std::vector<LevelRun> _runs;
    std::map<int, LevelTally> _levels;
};
