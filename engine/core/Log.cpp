#include "core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace loom {
namespace {

struct LogState {
    std::mutex mutex;
    std::function<void(const std::string&)> sink;
};

LogState& state() {
    static LogState s;
    return s;
}

} // namespace

void setLogSink(std::function<void(const std::string&)> sink) {
    std::lock_guard lock(state().mutex);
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
        std::fprintf(stderr, "%s\n", buf);
    }
}

void logAssert(const char* msg, const char* file, const char* func, int line) {
    log("Assert failed: %s", msg);
    log("%s function:%s line:%d", file, func, line);
}

} // namespace loom
