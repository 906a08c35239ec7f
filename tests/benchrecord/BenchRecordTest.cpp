// The performance record's table: record lines read, figures taken from Google Benchmark's
// JSON results in the line's unit, and the rows a missing or failed benchmark leaves.
#include "BenchRecord.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

namespace {

// Results of one program as Google Benchmark writes them, cut down to what the table reads.
const char* kResults = R"({
  "context": {"date": "2027-01-01T20:00:00+00:00", "host_name": "box", "num_cpus": 15, "mhz_per_cpu": 2400,
              "load_avg": [3.5, 2.0, 1.0]},
  "benchmarks": [
    {"name": "BM_Frame", "real_time": 2500.0, "cpu_time": 2000.0, "time_unit": "us", "particles": 641},
    {"name": "BM_Repeated", "real_time": 9.0, "time_unit": "ms"},
    {"name": "BM_Repeated_mean", "real_time": 7.0, "time_unit": "ms"},
    {"name": "BM_Broken", "error_occurred": true, "error_message": "no canvas", "real_time": 0, "time_unit": "ms"}
  ]
})";

// Files the parsed results under "bench_x", the program name the record lines give. A line naming
// "bench_y" therefore finds no program at all, which is the MissingProgram case.
bench::Results results() {
    bench::Results r;
    r.byProgram["bench_x"] = nlohmann::json::parse(kResults);
    return r;
}

// Parses a single record line. A parse error fails the calling test but does not stop it, so an
// empty result yields a default line instead of calling front() on an empty vector.
bench::RecordLine line(const std::string& text) {
    std::istringstream in(text);
    std::string error;
    std::vector<bench::RecordLine> lines = bench::parseRecord(in, error);
    EXPECT_EQ(error, "") << text;
    return lines.empty() ? bench::RecordLine{} : lines.front();
}

// One record line and the figure it should yield from kResults; nullopt means that no figure can
// be taken.
struct MeasureCase {
    const char* name;
    const char* line;
    std::optional<double> expected;
};

// BM_Frame's real_time of 2500 us becomes 2500 / 1000 = 2.5 when the line asks for ms. BM_Repeated
// has a plain entry of 9.0 and a _mean entry of 7.0, and the mean must win.
const MeasureCase kMeasureCases[] = {
    {"TimeInItsOwnUnit", "f | bench_x | BM_Frame | time | us | 10", 2500.0},
    {"TimeConverted", "f | bench_x | BM_Frame | time | ms | 4", 2.5},
    {"CpuTime", "f | bench_x | BM_Frame | cpu | ms | 4", 2.0},
    {"Counter", "f | bench_x | BM_Frame | counter:particles | particles | 1000", 641.0},
    {"MeanOfRepetitions", "f | bench_x | BM_Repeated | time | ms | 10", 7.0},
    {"FailedBenchmark", "f | bench_x | BM_Broken | time | ms | 10", std::nullopt},
    {"MissingCounter", "f | bench_x | BM_Frame | counter:draws | draws | 10", std::nullopt},
    {"MissingBenchmark", "f | bench_x | BM_Other | time | ms | 10", std::nullopt},
    {"MissingProgram", "f | bench_y | BM_Frame | time | ms | 10", std::nullopt},
};

class Measure : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(Measure, TakesTheFigureInTheLinesUnit) {
    const MeasureCase& c = GetParam();
    const std::optional<double> got = bench::measure(line(c.line), results());
    // Fatal on purpose: past this point both optionals are filled or both empty, so checking got
    // alone makes both dereferences below valid.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
        EXPECT_DOUBLE_EQ(*got, *c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Measure, ::testing::ValuesIn(kMeasureCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(RecordFile, SkipsCommentsAndNamesTheFirstMalformedLine) {
    std::istringstream in("# a comment\n\nf | bench_x | BM_Frame | time | ms | 4\n"
                          "g | bench_x | BM_Frame | time | minutes | 4\n");
    std::string error;
    EXPECT_TRUE(bench::parseRecord(in, error).empty());
    EXPECT_NE(error.find("line 4"), std::string::npos) << error;

    // One defect each: no target field, an unknown kind of figure, a target that is not a number,
    // and a counter without a name.
    for (const char* bad : {"f | bench_x | BM_Frame | time | ms", "f | bench_x | BM_Frame | speed | ms | 4",
                            "f | bench_x | BM_Frame | time | ms | four", "f | bench_x | BM_Frame | counter: | x | 4"}) {
        std::istringstream one(bad);
        // A message left from the previous round would let the check for a non-empty error pass by
        // itself.
        error.clear();
        EXPECT_TRUE(bench::parseRecord(one, error).empty()) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(Table, ShowsTheMachineEachFigureItsTargetAndWhetherItIsMet) {
    std::istringstream in("Frame | bench_x | BM_Frame | time | ms | 4\n"
                          "Slow frame | bench_x | BM_Frame | time | ms | 2\n"
                          "Broken | bench_x | BM_Broken | time | ms | 4\n"
                          "Before | bench_x | BM_Repeated | time | ms | -\n");
    std::string error;
    const std::string table = bench::formatTable(bench::parseRecord(in, error), results());
    EXPECT_NE(table.find("2027-01-01T20:00:00+00:00 on box (15 CPUs at 2400 MHz, load average 3.50)"), std::string::npos)
        << table;
    // The same 2.50 ms is measured against two targets: below 4 it is met, above 2 it is not.
    EXPECT_NE(table.find("| Frame | 2.50 ms | < 4.00 ms | yes |"), std::string::npos) << table;
    EXPECT_NE(table.find("| Slow frame | 2.50 ms | < 2.00 ms | NO |"), std::string::npos) << table;
    // The failed entry still carries a real_time of 0, which would count as under 4 ms if its
    // error flag were ignored.
    EXPECT_NE(table.find("| Broken | not measured | < 4.00 ms | ? |"), std::string::npos) << table;
    // A target of "-" makes the row a reference: its figure is shown, but the verdict stays blank.
    EXPECT_NE(table.find("| Before | 7.00 ms | (reference) | |"), std::string::npos) << table;
}

} // namespace
