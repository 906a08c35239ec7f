/*
 * Lays a script's commands out by frame and plays them around the frames a host runs. The
 * constructor expands each command except shot into one or more steps: input goes into _before,
 * scene checks go into _after. beforeFrame delivers the input of its frame and afterFrame compares
 * the running scene; both leave the reason for a failure in _error through fail. Steps hold
 * pointers into the script's command list, so the script must outlive the player and stay
 * unchanged. Steps are not used up, so a frame passed twice is played twice.
 */
#include "platform/headless/InputScriptPlayer.h"

#include "input/KeyNames.h"
#include "input/KeyboardDispatcher.h"
#include "platform/headless/ScriptedInput.h"

namespace loom {

InputScriptPlayer::InputScriptPlayer(const InputScript& script, ScriptServices services)
    : _script(script), _services(std::move(services)) {
    using Kind = InputCommand::Kind;
    using Phase = HostTouch::Phase;
    // c must be a reference: its address is stored in the steps and is the key of _widgetPoints,
    // and a copy would leave those pointers dangling.
    for (const InputCommand& c : _script.commands()) {
        switch (c.kind) {
        case Kind::Down: addTouch(c.frame, Phase::Began, c.point, c); break;
        case Kind::Move: addTouch(c.frame, Phase::Moved, c.point, c); break;
        case Kind::Up: addTouch(c.frame, Phase::Ended, c.point, c); break;
        case Kind::Cancel: addTouch(c.frame, Phase::Cancelled, c.point, c); break;
        case Kind::Tap:
            addTouch(c.frame, Phase::Began, c.point, c);
            // Steps of one frame follow the order of the script's lines. If a tap at 10 is
            // followed by a line for frame 11, the tap's up comes first in frame 11; with the
            // lines swapped it comes second.
            addTouch(c.frame + 1, Phase::Ended, c.point, c);
            break;
        case Kind::Drag:
            addTouch(c.frame, Phase::Began, c.point, c);
            // A drag at 50 from x 100 to x 176 goes down at 50, moves to 119, 138, 157 and 176 in
            // frames 51 to 54, and comes up at 55.
            for (int i = 1; i <= InputScript::kDragMoves; ++i) {
                addTouch(c.frame + i, Phase::Moved, ScriptedInput::dragPoint(c.point, c.to, InputScript::kDragMoves, i), c);
            }
            addTouch(c.frame + InputScript::kDragMoves + 1, Phase::Ended, c.to, c);
            break;
        case Kind::TapWidget:
            add(c.frame, Step::What::WidgetDown, c);
            add(c.frame + 1, Step::What::WidgetUp, c);
            break;
        case Kind::Key: add(c.frame, Step::What::Key, c); break;
        case Kind::ExpectScene: _after.emplace(c.frame, Step{Step::What::Expect, {}, &c}); break;
        case Kind::Shot: break;  // drawn by the host
        }
    }
}

void InputScriptPlayer::addTouch(long frame, HostTouch::Phase phase, Vec2 point, const InputCommand& command) {
    _before.emplace(frame, Step{Step::What::Touch, HostTouch{phase, point}, &command});
}

void InputScriptPlayer::add(long frame, Step::What what, const InputCommand& command) {
    _before.emplace(frame, Step{what, {}, &command});
}

void InputScriptPlayer::send(const HostTouch& touch) {
    // A touch service replaces the dispatcher, so it must pass the touch on itself if the game is
    // to hear it.
    if (_services.touch) {
        _services.touch(touch);
    } else {
        deliverToTouchDispatcher(touch);
    }
}

bool InputScriptPlayer::fail(const InputCommand& command, const std::string& what) {
    _error = _script.where(command) + ": at " + std::to_string(command.frame) + " " + what;
    return false;
}

bool InputScriptPlayer::beforeFrame(long frame) {
    auto [first, last] = _before.equal_range(frame);
    for (auto it = first; it != last; ++it) {
        const Step& step = it->second;
        const InputCommand& c = *step.command;
        switch (step.what) {
        case Step::What::Touch: send(step.touch); break;
        case Step::What::WidgetDown: {
            // The widget is looked up only now, as its position depends on the scene at this
            // moment. If that fails, earlier steps of the frame have already been delivered and
            // later ones are not.
            std::optional<Vec2> centre = _services.widgetCentre ? _services.widgetCentre(c.text) : std::nullopt;
            if (!centre) return fail(c, "tap " + c.text + ": no visible, touchable widget of that name in the running scene");
            // Kept per command, so that the up lands where the down did even if the widget has
            // moved or gone in between.
            _widgetPoints[&c] = *centre;
            send(HostTouch{HostTouch::Phase::Began, *centre});
            break;
        }
        case Step::What::WidgetUp: send(HostTouch{HostTouch::Phase::Ended, _widgetPoints[&c]}); break;
        case Step::What::Key:
            if (_services.key) {
                _services.key(c.key);
            } else {
                // A key command is a single release; no press is sent before it.
                KeyboardDispatcher::getInstance().handleKeyReleased(c.key);
            }
            break;
        // The constructor puts checks into _after only; this case completes the switch.
        case Step::What::Expect: break;
        }
    }
    return true;
}

bool InputScriptPlayer::afterFrame(long frame) {
    auto [first, last] = _after.equal_range(frame);
    for (auto it = first; it != last; ++it) {
        const InputCommand& c = *it->second.command;
        // Without a sceneName service the name stays empty. A parsed scene name has at least one
        // character, so each check then fails with 'none'.
        const std::string running = _services.sceneName ? _services.sceneName() : std::string();
        if (running != c.text) {
            return fail(c, "expect scene " + c.text + ": the running scene is " + (running.empty() ? "none" : running));
        }
    }
    return true;
}

std::vector<FramePicture> InputScriptPlayer::pictures() const {
    std::vector<FramePicture> out;
    for (const InputCommand& c : _script.commands())
        if (c.kind == InputCommand::Kind::Shot) out.push_back({c.frame, c.text});
    return out;
}

std::vector<std::string> InputScriptPlayer::checksNotReached(long framesRun) const {
    std::vector<std::string> out;
    // upper_bound leaves out checks at framesRun itself, since that frame was stepped: after 90
    // frames a check at 90 is not listed, one at 91 is.
    for (auto it = _after.upper_bound(framesRun); it != _after.end(); ++it) {
        const InputCommand& c = *it->second.command;
        out.push_back(_script.where(c) + ": at " + std::to_string(c.frame) + " expect scene " + c.text +
                      ": the run ended after " + std::to_string(framesRun) + " frames, before this check");
    }
    return out;
}

} // namespace loom
