#pragma once
// While alive, whatever the process writes to its standard error goes nowhere. For the moments
// a library we call prints its own diagnostics straight to stderr (libpng on a damaged picture,
// the sound libraries while they look for a device) and we report the failure in our own single
// line instead. Only for start-up, while no other thread writes: the log itself goes to stderr.
namespace loom {

class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int _saved = -1;  // the real stderr, put back at the end; -1 when it could not be set aside
};

} // namespace loom
