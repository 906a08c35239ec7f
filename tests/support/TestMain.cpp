// Shared test entry. Every test program gets a writable directory of its own, made fresh and
// removed at the end: CTest runs each test as its own process, side by side, and the profile
// and the key-value store write there, so no test can see what another one saved.
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    TempFolder dataDir;
    if (dataDir.valid()) setenv("SUGARLOOM_DATA_DIR", dataDir.path().c_str(), 1);
    return RUN_ALL_TESTS();
}
