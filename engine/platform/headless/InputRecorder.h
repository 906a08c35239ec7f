#pragma once
// Writes the input a game hears as an input script (docs/input-script.md) that replays it:
// every touch as `at N down|move|up|cancel X Y` and every key as `at N key NAME`, stamped with
// the frame it reaches the game before. Put it between a host and the dispatchers (touchSink,
// keySink) and tell it when a frame has been stepped (frameStepped), so that what comes in
// between is stamped with the next frame: the window host handles events before it steps a
// frame, the headless runner and a script deliver just before the step, and both come out
// right. Points are written in the shortest form that reads back as the same float, so a
// replay hands the game the very same numbers. Each line is flushed as it is written, so a
// recording survives a crash of the game it records.
#include "input/KeyCode.h"
#include "platform/sdl/HostTouch.h"

#include <functional>
#include <ostream>
#include <string>

namespace loom {

class InputRecorder {
public:
    explicit InputRecorder(std::ostream& out) : _out(out) {}

    void writeComment(const std::string& text);
    void writeSeed(long seed);
    void writeLevel(int level);

    // Frame `frame` has been stepped: what follows goes in before frame + 1.
    void frameStepped(long frame) { _nextFrame = frame + 1; }
    long nextFrame() const { return _nextFrame; }

    // The run's end: its last frame, checked to be in `scene` (a name `expect scene` takes), so
    // that a replay runs exactly as many frames as the game it replays and ends where it ended.
    void writeEnd(long lastFrame, const std::string& scene);

    void touch(const HostTouch& touch);
    void key(KeyCode key);

    // Sinks that record and then pass on to `next`.
    std::function<void(const HostTouch&)> touchSink(std::function<void(const HostTouch&)> next);
    std::function<void(KeyCode)> keySink(std::function<void(KeyCode)> next);

    // False once a line could not be written.
    bool isGood() const { return _out.good(); }

    // The shortest text that reads back as exactly this float.
    static std::string formatCoordinate(float value);

private:
    void line(const std::string& text);

    std::ostream& _out;
    long _nextFrame = 1;
};

} // namespace loom
