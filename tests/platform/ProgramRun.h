#pragma once
// Runs the built program as a user would, in a folder of its own, and keeps what it printed.
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string shellQuoted(const std::string& s) {
    std::string q = "'";
    // Closes the quote, adds an escaped one and opens it again: it's becomes 'it'\''s'.
    for (char c : s) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs the program in `cwd`, with `env` ("NAME=value") added to its environment; its output goes
// to files beside the folder, not into it.
inline ProgramRun runProgram(const std::vector<std::string>& args, const std::filesystem::path& cwd,
                             const std::filesystem::path& outputs, const std::vector<std::string>& env = {}) {
    std::string command = "cd " + shellQuoted(cwd.string()) + " && ";
    if (!env.empty()) command += "env";
    for (const auto& e : env) command += " " + shellQuoted(e);
    command += " " + shellQuoted(SUGARLOOM_PROGRAM);
    for (const auto& a : args) command += " " + shellQuoted(a);
    command += " >" + shellQuoted((outputs / "stdout").string()) + " 2>" + shellQuoted((outputs / "stderr").string());
    ProgramRun run;
    int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = slurp(outputs / "stdout");
    run.err = slurp(outputs / "stderr");
    return run;
}

class Program : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.valid());
        std::filesystem::create_directory(work());
        std::filesystem::create_directory(outputs());
    }
    std::filesystem::path work() const { return folder.path() / "work"; }
    std::filesystem::path outputs() const { return folder.path() / "outputs"; }
    ProgramRun run(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
        return runProgram(args, work(), outputs(), env);
    }

    TempFolder folder;
};
