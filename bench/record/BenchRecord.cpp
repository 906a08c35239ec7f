/*
 * Turns a list of performance figures and the benchmark programs' JSON output into a Markdown
 * table. parseRecord checks the text once, loadResults reads one JSON file for each program the
 * lines name, and formatTable asks measure for the value of each line. measure relies on the
 * parser's checks: it divides by the line's time unit, which is known to be valid by then. A
 * missing result becomes an empty value, so a partial run still gives a table.
 */
#include "BenchRecord.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

namespace bench {

namespace {

// Carriage returns count as blanks, so CRLF files parse alike. Without the early return, a blank
// string would make substr throw.
std::string trim(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// A "|" at the very end adds no field: "a|b|" gives two, while "a|b| " gives a third, empty one.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '|')) out.push_back(trim(field));
    return out;
}

// Seconds per unit of a time, or 0 for a unit that is not one.
double secondsPer(const std::string& unit) {
    if (unit == "s") return 1;
    if (unit == "ms") return 1e-3;
    if (unit == "us") return 1e-6;
    if (unit == "ns") return 1e-9;
    return 0;
}

// Keeps about three digits: 1.234 gives "1.23", 12.34 gives "12.3" and 123.4 gives "123".
std::string number(double v) {
    char text[32];
    const double magnitude = std::fabs(v);
    std::snprintf(text, sizeof text, magnitude >= 100 ? "%.0f" : magnitude >= 10 ? "%.1f" : "%.2f", v);
    return text;
}

// The benchmark's run in a program's results (the mean when there are repetitions).
const nlohmann::json* findRun(const nlohmann::json& results, const std::string& name) {
    const nlohmann::json* found = nullptr;
    if (!results.contains("benchmarks")) return nullptr;
    for (const nlohmann::json& run : results["benchmarks"]) {
        const std::string runName = run.value("name", "");
        // The first run of the exact name is kept only until a mean turns up. The pointer leads
        // into results, which must outlive it.
        if (runName == name && !found) found = &run;
        if (runName == name + "_mean") return &run;
    }
    return found;
}

} // namespace

// Gives up at the first bad line and returns an empty list. A file of comments alone also gives an
// empty list, so callers must check error, which is left untouched on success.
std::vector<RecordLine> parseRecord(std::istream& in, std::string& error) {
    std::vector<RecordLine> lines;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        if (trim(text).empty() || trim(text)[0] == '#') continue;
        const std::vector<std::string> f = fields(text);
        RecordLine line;
        char* end = nullptr;
        if (f.size() == 6) {
            line.figure = f[0];
            line.program = f[1];
            line.benchmark = f[2];
            line.unit = f[4];
            line.hasTarget = f[5] != "-";
            line.target = line.hasTarget ? std::strtod(f[5].c_str(), &end) : 0;
        }
        const bool isTime = f.size() == 6 && (f[3] == "time" || f[3] == "cpu");
        const bool measureOk = isTime || (f.size() == 6 && f[3].starts_with("counter:") && f[3].size() > 8);
        if (measureOk && !isTime) line.counter = f[3].substr(8);
        line.cpu = isTime && f[3] == "cpu";
        const bool timeUnitOk = f.size() == 6 && (!isTime || secondsPer(line.unit) > 0);
        // measureOk is tested first because it holds only with six fields, which keeps f[5] and
        // *end from being reached otherwise. The last test refuses trailing text: "16.7ms" stops
        // strtod at the "m".
        if (!measureOk || !timeUnitOk || line.figure.empty() || line.program.empty() || line.benchmark.empty() ||
            f[5].empty() || (line.hasTarget && *end != '\0')) {
            error = "line " + std::to_string(number) +
                    " is not \"figure | program | benchmark | time, cpu or counter:name | unit | target\"";
            return {};
        }
        lines.push_back(line);
    }
    return lines;
}

Results loadResults(const std::vector<RecordLine>& lines, const std::string& folder) {
    Results results;
    std::set<std::string> programs;
    for (const RecordLine& line : lines) programs.insert(line.program);
    for (const std::string& program : programs) {
        std::ifstream in(folder + "/" + program + ".json");
        if (!in) continue;
        nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
        if (!parsed.is_discarded()) results.byProgram[program] = std::move(parsed);
    }
    return results;
}

std::optional<double> measure(const RecordLine& line, const Results& results) {
    auto program = results.byProgram.find(line.program);
    if (program == results.byProgram.end()) return std::nullopt;
    const nlohmann::json* run = findRun(program->second, line.benchmark);
    if (!run || run->value("error_occurred", false)) return std::nullopt;
    // Counters are taken as they stand; the line's unit is only a label for them.
    if (!line.counter.empty()) {
        if (!run->contains(line.counter) || !(*run)[line.counter].is_number()) return std::nullopt;
        return (*run)[line.counter].get<double>();
    }
    const char* field = line.cpu ? "cpu_time" : "real_time";
    if (!run->contains(field) || !run->contains("time_unit")) return std::nullopt;
    const double from = secondsPer((*run)["time_unit"].get<std::string>());
    if (from <= 0) return std::nullopt;
    // Converts by way of seconds: 2.5 ms for a line in us is 2.5 * 1e-3 / 1e-6 = 2500.
    return (*run)[field].get<double>() * from / secondsPer(line.unit);
}

std::string formatTable(const std::vector<RecordLine>& lines, const Results& results) {
    std::ostringstream out;
    // The machine as the first program that ran describes it.
    for (const auto& [program, json] : results.byProgram) {
        if (!json.contains("context")) continue;
        const nlohmann::json& c = json["context"];
        out << "Measured " << c.value("date", "?") << " on " << c.value("host_name", "?") << " ("
            << c.value("num_cpus", 0) << " CPUs at " << c.value("mhz_per_cpu", 0) << " MHz";
        // A loaded machine stretches real times; CPU times (\"cpu\" lines) suffer less.
        if (c.contains("load_avg") && c["load_avg"].is_array() && !c["load_avg"].empty())
            out << ", load average " << number(c["load_avg"][0].get<double>());
        out << ")\n\n";
        break;
    }
    out << "| Figure | Measured | Target | Met |\n|---|---|---|---|\n";
    for (const RecordLine& line : lines) {
        const std::optional<double> value = measure(line, results);
        out << "| " << line.figure << " | " << (value ? number(*value) + " " + line.unit : "not measured") << " | ";
        if (!line.hasTarget) {
            out << "(reference) | |\n";
            continue;
        }
        // The unrounded value is compared, and a value equal to the target does not meet it. 9.998
        // against 10 prints as "10.00" and still says "yes".
        out << "< " << number(line.target) << " " << line.unit << " | "
            << (!value ? "?" : *value < line.target ? "yes" : "NO") << " |\n";
    }
    return out.str();
}

} // namespace bench
