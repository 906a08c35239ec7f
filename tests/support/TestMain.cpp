// Shared test entry. Every test program gets a writable directory of its own, made fresh and
// removed at the end: CTest runs each test as its own process, side by side, and the profile
// and the key-value store write there, so no test can see what another one saved.
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

// The level table's tests use no engine; every other test program does.
#if __has_include("core/FileUtils.h")
#include "core/FileUtils.h"
#define LOOM_TESTS_USE_THE_ENGINE 1
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
#ifdef LOOM_TESTS_USE_THE_ENGINE
    // The names the game's program gives the engine (app/desktop/Launcher.cpp), so that the
    // tests find the writable folder where the game would.
    auto& files = loom::FileUtils::getInstance();
    files.setApplicationName("sugarloom");
    files.setDataDirEnvironment("SUGARLOOM_DATA_DIR");
#endif
    TempFolder dataDir;
    if (dataDir.valid()) setenv("SUGARLOOM_DATA_DIR", dataDir.path().c_str(), 1);
    return RUN_ALL_TESTS();
}
