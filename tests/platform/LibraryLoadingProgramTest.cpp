// The built program loads SDL_mixer and SDL_image, and the dozens of libraries behind them,
// only in the runs that play sound or make pictures: a headless level start is mostly the
// loading of libraries, and the soak starts one for every level. The dynamic loader's own
// account of the files it maps (LD_DEBUG=files, written to files of its own: the program
// silences its stderr while it readies the sound device) tells what a run loaded.
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

struct LoadingCase {
    const char* name;
    std::vector<std::string> args;
    bool loadsMixer;
    bool loadsImage;
};

class LibraryLoading : public Program, public testing::WithParamInterface<LoadingCase> {};

bool loaded(const std::string& loaderLog, const std::string& library) {
    return loaderLog.find("file=" + library) != std::string::npos;
}

// What the loader wrote into the files "<prefix>.<process id>" of `folder`.
std::string loaderLog(const std::filesystem::path& folder, const std::string& prefix) {
    std::string log;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(prefix + ".")) log += slurp(entry.path());
    }
    return log;
}

TEST_P(LibraryLoading, OnlyWhatTheRunNeeds) {
    const LoadingCase& c = GetParam();
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--data-dir", (folder.path() / "data").string()});
    const ProgramRun r = run(args, {"LD_DEBUG=files", "LD_DEBUG_OUTPUT=" + (outputs() / "loader").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string log = loaderLog(outputs(), "loader");
    ASSERT_TRUE(loaded(log, "libSDL2-2.0.so")) << "the loader's account is missing:\n" << log;
    EXPECT_EQ(loaded(log, "libSDL2_mixer"), c.loadsMixer) << log;
    EXPECT_EQ(loaded(log, "libSDL2_image"), c.loadsImage) << log;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, LibraryLoading,
    testing::Values(LoadingCase{"HeadlessLevel", {"--headless", "--level", "6", "--seed", "1", "--frames", "4"}, false, false},
                    LoadingCase{"HeadlessPicture", {"--headless", "--frames", "3", "--screenshot", "out.png"}, false, true},
                    LoadingCase{"Window", {"--level", "1", "--seed", "1", "--frames", "30"}, true, true}),
    [](const testing::TestParamInfo<LoadingCase>& p) { return std::string(p.param.name); });

} // namespace
