// Prints the performance record: one table of the figures listed in a record file, each taken
// from the JSON results of the benchmark programs (Google Benchmark's --benchmark_out), with
// its target and whether it is met. Usage: perf_table <record file> <results folder>.
//
// A record line is "figure | program | benchmark | measure | unit | target", where measure is
// "time" (the benchmark's real time per iteration), "cpu" (its CPU time per iteration) or
// "counter:<name>", unit is one of s, ms, us, ns for times or the counter's own unit, and the
// target is the value the figure must stay below ("-" for a reference shown beside another
// figure, such as the way it was done before). The program's results are read from
// <results folder>/<program>.json; a benchmark that did not run shows as not measured.
#include "BenchRecord.h"

#include <cstdio>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <record file> <results folder>\n", argv[0]);
        return 2;
    }
    std::ifstream recordFile(argv[1]);
    if (!recordFile) {
        std::fprintf(stderr, "perf_table: cannot read %s\n", argv[1]);
        return 2;
    }
    std::string error;
    const std::vector<bench::RecordLine> lines = bench::parseRecord(recordFile, error);
    if (!error.empty()) {
        std::fprintf(stderr, "perf_table: %s: %s\n", argv[1], error.c_str());
        return 2;
    }
    const bench::Results results = bench::loadResults(lines, argv[2]);
    std::cout << bench::formatTable(lines, results);
    return 0;
}
