/*
 * Writes a run's input as a text script, one line per event, with touches and keys stamped with
 * _nextFrame. touchSink() and keySink() wrap another handler, so recording sits between the source
 * of the input and its receiver. Each line is flushed at once, so a run that dies midway keeps
 * what came before.
 */
#include "platform/headless/InputRecorder.h"

#include "input/KeyNames.h"

#include <charconv>

namespace loom {

void InputRecorder::line(const std::string& text) {
    _out << text << '\n';
    _out.flush();
}

void InputRecorder::writeComment(const std::string& text) { line("# " + text); }

void InputRecorder::writeSeed(long seed) { line("seed " + std::to_string(seed)); }

void InputRecorder::writeLevel(int level) { line("level " + std::to_string(level)); }

void InputRecorder::writeEnd(long lastFrame, const std::string& scene) {
    // Frames count from 1, so a run without a frame, or without a scene name, gets no closing
    // check.
    if (lastFrame < 1 || scene.empty()) return;
    line("at " + std::to_string(lastFrame) + " expect scene " + scene);
}

std::string InputRecorder::formatCoordinate(float value) {
    char buffer[32];
    // Without a precision, to_chars gives the shortest text that reads back as the same float,
    // 0.1f as 0.1, whatever the locale.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

void InputRecorder::touch(const HostTouch& touch) {
    const char* verb = "down";
    switch (touch.phase) {
    case HostTouch::Phase::Began: verb = "down"; break;
    case HostTouch::Phase::Moved: verb = "move"; break;
    case HostTouch::Phase::Ended: verb = "up"; break;
    case HostTouch::Phase::Cancelled: verb = "cancel"; break;
    }
    line("at " + std::to_string(_nextFrame) + " " + verb + " " + formatCoordinate(touch.point.x) + " " +
         formatCoordinate(touch.point.y));
}

void InputRecorder::key(KeyCode key) {
    const std::string_view name = nameOfKeyCode(key);
    if (name.empty()) return;  // not a key the game hears
    line("at " + std::to_string(_nextFrame) + " key " + std::string(name));
}

std::function<void(const HostTouch&)> InputRecorder::touchSink(std::function<void(const HostTouch&)> next) {
    // The returned function holds this, so the recorder must outlive it.
    return [this, next = std::move(next)](const HostTouch& t) {
        touch(t);
        if (next) next(t);
    };
}

std::function<void(KeyCode)> InputRecorder::keySink(std::function<void(KeyCode)> next) {
    return [this, next = std::move(next)](KeyCode k) {
        key(k);
        if (next) next(k);
    };
}

} // namespace loom
