/*
 * Points the stderr descriptor at /dev/null and later back at its saved duplicate, flushing before
 * each switch so buffered text lands where it was meant to.
 */
#include "core/QuietStderr.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace loom {

QuietStderr::QuietStderr() {
    std::fflush(stderr);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    _saved = ::dup(STDERR_FILENO);
    if (_saved >= 0) ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
}

QuietStderr::~QuietStderr() {
    if (_saved < 0) return;
    std::fflush(stderr);
    ::dup2(_saved, STDERR_FILENO);
    ::close(_saved);
}

} // namespace loom
