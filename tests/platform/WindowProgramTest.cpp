// The built program in a window (SDL's dummy video driver, as the tests run): closing the
// window ends the run the normal way, and the profile is on disk afterwards.
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Starts the program in a window, waits until it has written its profile (it is playing by
// then), and closes the window the way a desktop does when its session ends: SDL turns the
// termination signal into the same quit event as the window's close button.
int runAndClose(const fs::path& work, const fs::path& outputs, const std::string& dataDir) {
    const std::string save = dataDir + "/Sugarloom.dat";
    const std::string script =
        "cd " + shellQuoted(work.string()) + " || exit 90\n" + shellQuoted(SUGARLOOM_PROGRAM) +
        " --level 1 --seed 1 --data-dir " + shellQuoted(dataDir) + " >" + shellQuoted((outputs / "stdout").string()) +
        " 2>" + shellQuoted((outputs / "stderr").string()) +
        " &\npid=$!\ni=0\n"
        "while [ ! -s " + shellQuoted(save) + " ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i+1)); done\n"
        "sleep 0.5\nkill -TERM $pid\nwait $pid\n";
    const int raw = std::system(("sh -c " + shellQuoted(script)).c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST_F(Program, ClosingTheWindowEndsTheRunCleanlyWithTheProfileSaved) {
    const std::string data = (work() / "data").string();
    const int status = runAndClose(work(), outputs(), data);
    const std::string err = slurp(outputs() / "stderr");
    EXPECT_EQ(status, 0) << err;
    ASSERT_TRUE(fs::exists(data + "/Sugarloom.dat")) << err;
    EXPECT_EQ(fs::file_size(data + "/Sugarloom.dat"), 732u);
    // The save replaced by a finished write: no temporary file is left beside it.
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

} // namespace
