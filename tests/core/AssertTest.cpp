// LOOM_ASSERT stops the program on a broken condition with one log line that says where, and
// costs nothing but the check when the condition holds.
#include "core/Assert.h"
#include "core/Log.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

namespace {

// The assert in cellsOnBoard stands three lines below this one, and the death test expects its
// number in the log; adding or removing a line between them means changing the offset.
constexpr int kAssertLine = __LINE__ + 3;

int cellsOnBoard(const int* cells) {
    LOOM_ASSERT(cells != nullptr, "the board must be loaded");
    return *cells;
}

TEST(AssertDeathTest, FailingAssertLogsConditionMessageAndPlaceThenAborts) {
    // With asserts off the null check is gone, and cellsOnBoard(nullptr) would go on to read
    // through the null pointer.
    if (!LOOM_ASSERTS) GTEST_SKIP() << "asserts are switched off in this build (LOOM_ASSERTS=OFF)";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string line = "^Assertion failed: cells != nullptr \\(the board must be loaded\\) "
                             ".*tests/core/AssertTest\\.cpp function:cellsOnBoard line:" +
                             std::to_string(kAssertLine) + "\n$";
    EXPECT_EXIT(cellsOnBoard(nullptr), testing::KilledBySignal(SIGABRT), line);
}

TEST(Assert, HoldingAssertLogsNothingAndEvaluatesOnce) {
    std::vector<std::string> lines;
    loom::setLogSink([&](const std::string& line) { lines.push_back(line); });
    int checks = 0;
    int cells = 81;
    // The increment inside the condition is there to count how often the macro evaluates it.
    LOOM_ASSERT(++checks == 1, "evaluated once");
    EXPECT_EQ(cellsOnBoard(&cells), 81);
    // The sink refers to the local list, so it has to go before the test returns.
    loom::setLogSink(nullptr);
    EXPECT_EQ(checks, LOOM_ASSERTS ? 1 : 0) << "off, the condition is not evaluated at all";
    EXPECT_TRUE(lines.empty());
}

} // namespace
