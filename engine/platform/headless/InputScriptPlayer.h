#pragma once
// Plays an InputScript into a running game, for the headless runner and the window host alike:
// the host calls beforeFrame(k) just before it steps frame k and afterFrame(k) just after.
// Touches, taps and keys of frame k are delivered before it, so frame k's updates see them (a
// widget tap looks its widget up in the scene as frame k-1 left it, which is what was on
// screen when the finger came down); `expect scene` looks at the scene frame k leaves. The
// script's pictures are the host's to draw (pictures()), as a RunPlan asks for them.
//
// What the script reaches is asked of ScriptServices, so the engine needs no game code: the
// program says how a scene is named and how a widget is found.
#include "core/Geometry.h"
#include "input/KeyCode.h"
#include "platform/headless/InputScript.h"
#include "platform/headless/RunPlan.h"
#include "platform/sdl/HostTouch.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace loom {

struct ScriptServices {
    // Where touches go; the touch dispatcher when empty.
    std::function<void(const HostTouch&)> touch;
    // Where keys go; the keyboard dispatcher when empty.
    std::function<void(KeyCode)> key;
    // The centre of the visible, touchable widget of that name in the running scene.
    std::function<std::optional<Vec2>(const std::string&)> widgetCentre;
    // The name of the running scene, as `expect scene` writes it.
    std::function<std::string()> sceneName;
};

class InputScriptPlayer {
public:
    InputScriptPlayer(const InputScript& script, ScriptServices services);

    // False when a command of the frame failed (a widget tap found no widget); error() says
    // why and the run should stop before stepping the frame.
    bool beforeFrame(long frame);
    // False when a check of the frame failed (`expect scene` saw another scene).
    bool afterFrame(long frame);
    // "FILE:LINE: at N ...: what went wrong"; empty while nothing failed.
    const std::string& error() const { return _error; }

    // The script's `shot` commands, for the host's plan.
    std::vector<FramePicture> pictures() const;
    // The `expect scene` checks of frames after `framesRun` that the run never reached; the
    // run fails if there are any (a check that was not made did not pass).
    std::vector<std::string> checksNotReached(long framesRun) const;

private:
    // One thing the script does at one frame; entries of a frame keep the script's order.
    struct Step {
        enum class What { Touch, WidgetDown, WidgetUp, Key, Expect } what = What::Touch;
        HostTouch touch;
        const InputCommand* command = nullptr;
    };

    void addTouch(long frame, HostTouch::Phase phase, Vec2 point, const InputCommand& command);
    void add(long frame, Step::What what, const InputCommand& command);
    void send(const HostTouch& touch);
    bool fail(const InputCommand& command, const std::string& what);

    const InputScript& _script;
    ScriptServices _services;
    std::multimap<long, Step> _before;
    std::multimap<long, Step> _after;
    // Where each widget tap came down, for its up a frame later.
    std::map<const InputCommand*, Vec2> _widgetPoints;
    std::string _error;
};

} // namespace loom
