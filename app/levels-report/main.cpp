// The levels report's own program, run by scripts/levels-report:
//
//   sugarloom-levels-report combine RUNS OUT_DIR WALL_SECONDS JOBS
//       RUNS holds one line per run: the seed, a space, and the bot's result line. Writes
//       OUT_DIR/levels-report.csv, .png and .md.
//   sugarloom-levels-report winning-seeds CSV
//       Prints "LEVEL MODE SEED" for every level of the CSV with a won run: the first seed that won.
//
// Exit status 0, 1 when a file cannot be read or written, 2 for bad arguments or input.
#include "LevelsReport.h"
#include "ReportPlot.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

int combine(const std::string& runsPath, const std::string& outDir, double wall, int jobs) {
    std::string text;
    if (!readFile(runsPath, text)) {
        std::fprintf(stderr, "levels-report: cannot read %s\n", runsPath.c_str());
        return 1;
    }
    std::vector<LevelRun> runs;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        const size_t space = line.find(' ');
        char* end = nullptr;
        const long seed = std::strtol(line.c_str(), &end, 10);
        std::optional<LevelRun> run;
        if (space != std::string::npos && end == line.c_str() + space) {
            run = LevelRun::fromResultLine(std::string_view(line).substr(space + 1), seed);
        }
        if (!run) {
            std::fprintf(stderr, "levels-report: %s line %d is not a seed and a result line: %s\n", runsPath.c_str(),
                         number, line.c_str());
            return 2;
        }
        runs.push_back(std::move(*run));
    }
    const LevelsReport report(std::move(runs));
    const std::string base = outDir + "/levels-report";
    if (!writeFile(base + ".csv", report.csv()) || !writeFile(base + ".md", report.summary(20, wall, jobs)) ||
        !ReportPlot::save(report, base + ".png")) {
        std::fprintf(stderr, "levels-report: cannot write %s.*\n", base.c_str());
        return 1;
    }
    return 0;
}

int winningSeeds(const std::string& csvPath) {
    std::string text;
    if (!readFile(csvPath, text)) {
        std::fprintf(stderr, "levels-report: cannot read %s\n", csvPath.c_str());
        return 1;
    }
    std::string error;
    const std::optional<LevelsReport> report = LevelsReport::fromCsv(text, error);
    if (!report) {
        std::fprintf(stderr, "levels-report: %s: %s\n", csvPath.c_str(), error.c_str());
        return 2;
    }
    for (const auto& [level, t] : report->levels()) {
        if (t.firstWinningSeed) std::printf("%d %s %ld\n", level, t.mode.c_str(), *t.firstWinningSeed);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 5 && args[0] == "combine") {
        return combine(args[1], args[2], std::atof(args[3].c_str()), std::atoi(args[4].c_str()));
    }
    if (args.size() == 2 && args[0] == "winning-seeds") return winningSeeds(args[1]);
    std::fprintf(stderr,
                 "usage: sugarloom-levels-report combine RUNS OUT_DIR WALL_SECONDS JOBS\n"
                 "       sugarloom-levels-report winning-seeds CSV\n");
    return 2;
}
