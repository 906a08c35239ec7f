#pragma once
// The performance record's parts: the list of figures with their targets, the benchmark
// programs' JSON results, and the table made from both (see BenchTable.cpp).
#include <nlohmann/json.hpp>

#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct RecordLine {
    std::string figure;     // what the table calls it
    std::string program;    // e.g. "bench_board"
    std::string benchmark;  // e.g. "BM_FrameWithTwentyEffectsSoftware"
    std::string counter;    // empty: a time per iteration
    bool cpu = false;       // the CPU time rather than the real time
    std::string unit;       // s, ms, us, ns for times; the counter's unit otherwise
    double target = 0;      // the figure must stay below it
    bool hasTarget = true;  // "-": a figure shown beside another for comparison
};

// The lines of a record file; "#" starts a comment line. On a malformed line, error names it.
std::vector<RecordLine> parseRecord(std::istream& in, std::string& error);

// Each program's parsed results, by program name; programs whose file is missing or broken
// are left out.
struct Results {
    std::map<std::string, nlohmann::json> byProgram;
};
Results loadResults(const std::vector<RecordLine>& lines, const std::string& folder);

// The figure of a line in its unit, or nothing when its benchmark did not run (or failed).
std::optional<double> measure(const RecordLine& line, const Results& results);

// The machine and date of the results, then one table row per line (Markdown).
std::string formatTable(const std::vector<RecordLine>& lines, const Results& results);

} // namespace bench
