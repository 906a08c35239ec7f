/*
 * Gathers bot runs into one tally per level and writes them out as CSV or as a Markdown summary.
 * The constructor does all the counting: it sorts the runs, then adds each to its level's entry in
 * an ordered map. The summary reads only those tallies, adding them up again by band and by mode,
 * while the CSV is written from the sorted runs. Reading a CSV back goes through the same
 * constructor, so the tallies are rebuilt from the rows.
 */
#include "LevelsReport.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace {

// Rounds to whole percents, so a level set with 1 win in 300 runs shows "0 %" though it was won.
std::string percent(double fraction) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f %%", fraction * 100.0);
    return text;
}

// Sums the tallies of several levels. Rates divide by runs and not by levels, so a level with more
// runs weighs more; row must keep the column order of tableHead.
struct Totals {
    int levels = 0;
    int runs = 0;
    int wins = 0;
    int stars2 = 0;
    int stars3 = 0;
    int levelsWon = 0;

    void add(const LevelTally& t) {
        ++levels;
        runs += t.runs;
        wins += t.wins;
        stars2 += t.stars2;
        stars3 += t.stars3;
        if (t.wins > 0) ++levelsWon;
    }
    double rate(int n) const { return runs ? static_cast<double>(n) / runs : 0.0; }
    std::string row(const std::string& name) const {
        return "| " + name + " | " + std::to_string(levels) + " | " + std::to_string(levelsWon) + " | " +
               percent(rate(wins)) + " | " + percent(rate(stars2)) + " | " + percent(rate(stars3)) + " |\n";
    }
};

std::string tableHead(const char* first) {
    return std::string("| ") + first + " | levels | won at least once | win rate | 2+ stars | 3 stars |\n|---|---|---|---|---|---|\n";
}

} // namespace

// The star counts are cumulative, so this is the share of runs with at least that many stars;
// anything below 2 is answered as 1.
double LevelTally::rate(int stars) const {
    if (!runs) return 0.0;
    const int n = stars >= 3 ? stars3 : stars == 2 ? stars2 : stars1;
    return static_cast<double>(n) / runs;
}

LevelsReport::LevelsReport(std::vector<LevelRun> runs) : _runs(std::move(runs)) {
    // Seeds ascend within a level, so the first win met below is the one with the lowest seed.
    std::sort(_runs.begin(), _runs.end(), [](const LevelRun& a, const LevelRun& b) {
        return a.level != b.level ? a.level < b.level : a.seed < b.seed;
    });
    for (const LevelRun& run : _runs) {
        LevelTally& t = _levels[run.level];
        t.level = run.level;
        // A run that gave no mode may come first; a later run of the level then fills in the real
        // one.
        if (t.mode.empty() || t.mode == "unknown") t.mode = run.mode;
        ++t.runs;
        if (run.won()) {
            ++t.wins;
            if (!t.firstWinningSeed) t.firstWinningSeed = run.seed;
        }
        // A run with three stars counts in all three.
        if (run.stars >= 1) ++t.stars1;
        if (run.stars >= 2) ++t.stars2;
        if (run.stars >= 3) ++t.stars3;
        // Unfinished runs count here too, not just failed ones.
        if (run.result != "won" && run.result != "lost") ++t.failures;
    }
}

std::string LevelsReport::csv() const {
    std::string text = std::string(LevelRun::csvHeader()) + "\n";
    for (const LevelRun& run : _runs) text += run.csvRow() + "\n";
    return text;
}

std::string LevelsReport::summary(int band, double wallSeconds, int jobs) const {
    std::ostringstream out;
    Totals all;
    for (const auto& [level, t] : _levels) all.add(t);
    int seeds = 0;
    // The largest run count of a level stands for all, so a level with fewer runs does not show in
    // this figure.
    for (const auto& [level, t] : _levels) seeds = std::max(seeds, t.runs);
    out << "# Level bot report\n\n";
    out << all.levels << " levels, " << seeds << " seeds each, " << all.runs << " runs";
    if (wallSeconds > 0) {
        char wall[64];
        std::snprintf(wall, sizeof wall, ", %.0f s wall time", wallSeconds);
        out << wall;
        if (jobs > 0) {
            char rate[96];
            // For example, 600 runs in 300 seconds on 4 jobs make 600 * 60 / 300 / 4 = 30.
            std::snprintf(rate, sizeof rate, " on %d parallel jobs (%.0f runs per minute per job)", jobs,
                          all.runs * 60.0 / wallSeconds / jobs);
            out << rate;
        }
    }
    out << ". The bot won " << percent(all.rate(all.wins)) << " of the runs and " << all.levelsWon << " of the "
        << all.levels << " levels at least once.\n\n";

    out << "## Per band of levels\n\n" << tableHead("band");
    for (auto it = _levels.begin(); it != _levels.end();) {
        // With a band of 20, level 47 gives (46 / 20) * 20 + 1 = 41, so the band is 41 to 60. If
        // 47 is the last level there, the row is named 41-47. The band must not be 0, and bands
        // without levels get no row.
        const int first = ((it->first - 1) / band) * band + 1;
        const int last = first + band - 1;
        Totals t;
        int lastPresent = first;
        for (; it != _levels.end() && it->first <= last; ++it) {
            t.add(it->second);
            lastPresent = it->first;
        }
        out << t.row(std::to_string(first) + "-" + std::to_string(lastPresent));
    }
    out << "\n## Per mode\n\n" << tableHead("mode");
    std::map<std::string, Totals> modes;
    for (const auto& [level, t] : _levels) modes[t.mode].add(t);
    for (const auto& [mode, t] : modes) out << t.row(mode);

    std::vector<int> neverWon;
    std::vector<int> failing;
    for (const auto& [level, t] : _levels) {
        if (t.wins == 0) neverWon.push_back(level);
        if (t.failures > 0) failing.push_back(level);
    }
    auto list = [](const std::vector<int>& levels) {
        std::string text;
        for (int level : levels) text += (text.empty() ? "" : ", ") + std::to_string(level);
        return text.empty() ? std::string("none") : text;
    };
    out << "\n## Attention\n\n";
    out << "- Never won (" << neverWon.size() << "): " << list(neverWon) << "\n";
    // Two or more levels in a row that the bot wins in under 10 % of its runs.
    std::vector<std::string> hardRuns;
    int runStart = 0;
    int previous = -1;
    int length = 0;
    auto closeRun = [&] {
        if (length >= 2) hardRuns.push_back(std::to_string(runStart) + "-" + std::to_string(previous));
        length = 0;
    };
    for (const auto& [level, t] : _levels) {
        const bool hard = t.winRate() < 0.10;
        // A gap in the level numbers ends a stretch as an easier level does: with 5, 6 and 8 hard
        // and 7 absent, 5-6 is listed and 8 starts anew.
        if (hard && length > 0 && level == previous + 1) {
            ++length;
        } else {
            closeRun();
            if (hard) {
                runStart = level;
                length = 1;
            }
        }
        previous = level;
    }
    // A stretch that reaches the last level has no later level to close it.
    closeRun();
    std::string hard;
    for (const std::string& r : hardRuns) hard += (hard.empty() ? "" : ", ") + r;
    out << "- Two or more levels in a row under 10 %: " << (hard.empty() ? "none" : hard) << "\n";
    out << "- Runs without a result (crash, broken board, no end): " << list(failing) << "\n";
    return out.str();
}

// One bad row refuses the whole text, with its line number in the error. A header alone gives a
// report without runs.
std::optional<LevelsReport> LevelsReport::fromCsv(const std::string& text, std::string& error) {
    std::istringstream in(text);
    std::string line;
    std::vector<LevelRun> runs;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (number == 1) {
            // Only the start is compared, so a carriage return after the header does no harm.
            if (line.rfind(LevelRun::csvHeader(), 0) != 0) {
                error = "line 1: not the header of a levels report";
                return std::nullopt;
            }
            continue;
        }
        if (line.empty()) continue;
        std::optional<LevelRun> run = LevelRun::fromCsvRow(line);
        if (!run) {
            error = "line " + std::to_string(number) + ": not a row of a levels report";
            return std::nullopt;
        }
        runs.push_back(std::move(*run));
    }
    if (number == 0) {
        error = "empty file";
        return std::nullopt;
    }
    return LevelsReport(std::move(runs));
}
