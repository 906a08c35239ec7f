// The built program with a data folder it cannot write, and with one given relative to the
// working folder.
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Plays level 1 to its end headless, in `cwd`.
ProgramRun playLevelOne(const fs::path& cwd, const std::string& dataDir, const fs::path& outputs) {
    std::string command = "cd " + quoted(cwd.string()) + " && " + quoted(SUGARLOOM_PROGRAM) +
                          " --headless --autoplay --level 1 --seed 1 --frames 20000 --data-dir " + quoted(dataDir) +
                          " >" + quoted((outputs / "stdout").string()) + " 2>" + quoted((outputs / "stderr").string());
    ProgramRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = slurp(outputs / "stdout");
    run.err = slurp(outputs / "stderr");
    return run;
}

int scoreOf(const std::string& resultLine) {
    std::smatch m;
    return std::regex_search(resultLine, m, std::regex(" score=(\\d+)")) ? std::stoi(m[1]) : -1;
}

// Tests run as root, whom file modes do not stop: the data folder lies below a regular file.
TEST(ProfileProgram, AnUnwritableDataFolderStillPlaysALevelToItsEnd) {
    TempFolder folder;
    ASSERT_TRUE(folder.valid());
    std::ofstream(folder.file("blocker")) << "a file, not a folder";
    ProgramRun r = playLevelOne(folder.path(), folder.file("blocker") + "/data", folder.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("level=1 result=won"), std::string::npos) << r.out;
    std::istringstream lines(r.err);
    int saveLines = 0;
    for (std::string line; std::getline(lines, line);) saveLines += line.find("profile cannot be saved") != std::string::npos;
    EXPECT_EQ(saveLines, 1) << r.err;
}

// The won level's best score is in the save, at its offset, in the folder named from the
// working folder.
TEST(ProfileProgram, AWonLevelIsSavedInARelativeDataFolder) {
    TempFolder folder;
    ASSERT_TRUE(folder.valid());
    ProgramRun r = playLevelOne(folder.path(), "data", folder.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const int score = scoreOf(r.out);
    ASSERT_GT(score, 0) << r.out;
    const std::string save = slurp(folder.path() / "data" / "Sugarloom.dat");
    ASSERT_EQ(save.size(), 732u);
    uint32_t stored = 0;
    for (int i = 0; i < 4; ++i) stored |= static_cast<uint32_t>(static_cast<uint8_t>(save[172 + i])) << (8 * i);
    EXPECT_EQ(static_cast<int>(stored), score);
}

}  // namespace
