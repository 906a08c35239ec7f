#include "core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace loom {
namespace {

// On stderr a line that repeats the one before is not written again: it is counted, and the
// count is written as one line when another line comes (or the program ends), so that a fault
// repeated every frame does not bury the rest. A sink (a test) hears every line.
struct LogState {
    std::mutex mutex;
    std::function<void(const std::string&)> sink;
    std::string last;
    long repeats = 0;

    void flushRepeats() {
        if (repeats > 0) {
            std::fprintf(stderr, "... repeated %s %s\n", withThousands(repeats).c_str(), repeats == 1 ? "time" : "times");
        }
        repeats = 0;
    }
    void write(const std::string& line) {
        if (line == last) {
            ++repeats;
            return;
        }
        flushRepeats();
        last = line;
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    ~LogState() { flushRepeats(); }

    static std::string withThousands(long n) {
        std::string digits = std::to_string(n);
        for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
        return digits;
    }
};

LogState& state() {
    static LogState s;
    return s;
}

} // namespace

void setLogSink(std::function<void(const std::string&)> sink) {
    std::lock_guard lock(state().mutex);
    state().flushRepeats();
    state().last.clear();
    state().sink = std::move(sink);
}

void log(const char* fmt, ...) {
    char buf[2048];
    va_list args;
    va_start(args, fmt);
    vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    std::lock_guard lock(state().mutex);
    if (state().sink) {
        state().sink(buf);
    } else {
        state().write(buf);
    }
}

// One entry of two lines, so that a failure repeated every frame folds as a whole.
void logAssert(const char* msg, const char* file, const char* func, int line) {
    log("Assert failed: %s\n%s function:%s line:%d", msg, file, func, line);
}

} // namespace loom
