#pragma once
// One log sink for the whole program. Lines go to stderr; tests may capture them.
#include <functional>
#include <string>

namespace loom {

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Replaces the sink (nullptr restores stderr). Tests use it to count log lines.
void setLogSink(std::function<void(const std::string&)> sink);

// The assertion line of creation functions that fail: "Assert failed: <msg>" then
// "<file> function:<func> line:<line>".
void logAssert(const char* msg, const char* file, const char* func, int line);

} // namespace loom

#define LOOM_ASSERT_LOG(msg) ::loom::logAssert((msg), __FILE__, __func__, __LINE__)
