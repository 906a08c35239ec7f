// The log on stderr folds a line that repeats the one before into one count line.
#include "core/Log.h"

#include <gtest/gtest.h>

#include <string>

using namespace loom;

TEST(Log, ARepeatedLineIsWrittenOnceAndThenCounted) {
    testing::internal::CaptureStderr();
    log("a frame went wrong");
    // The first call has already written the line, so only these 3,121 repeats are counted.
    for (int i = 0; i < 3'121; ++i) log("a frame went wrong");
    log("the level ended");
    log("the level ended");
    // A count is written when a different line arrives, so this one also brings out the count for
    // the line before it.
    log("the program stops");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "a frame went wrong\n"
                   "... repeated 3,121 times\n"
                   "the level ended\n"
                   "... repeated 1 time\n"
                   "the program stops\n");
}

TEST(Log, ASinkHearsEveryLine) {
    int heard = 0;
    // Folding does not apply to a sink: five equal lines give five calls.
    setLogSink([&](const std::string&) { ++heard; });
    for (int i = 0; i < 5; ++i) log("same");
    setLogSink(nullptr);
    EXPECT_EQ(heard, 5);
}
