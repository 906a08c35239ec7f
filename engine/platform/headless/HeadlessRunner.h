#pragma once
// Runs the director without a window, sound or clock: every frame is exactly 1/60 s, so a
// run replays identically. Frames draw into a NullRenderer (nothing is drawn, and with
// setSkipsDrawsWithoutPicture nothing is even sent to it), except when a plan asks for
// pictures: then the frames up to the last pictured one are drawn by the
// software renderer, so that what they baked into render textures shows, and each pictured
// frame is saved as a PNG. Frame hooks let the program act around every frame (an input
// script, a recorder, the autoplay player) within this one loop.
//
// The runner installs its NullRenderer in the director when it is made (so start-up code
// already finds a renderer) and takes it out again when it goes away.
#include "platform/headless/RunPlan.h"
#include "platform/headless/ScriptedInput.h"
#include "render/NullRenderer.h"

#include <functional>

namespace loom {

class HeadlessRunner {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    HeadlessRunner();
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    void setScript(ScriptedInput script) { _script = std::move(script); }
    // Where scripted touches go; the touch dispatcher unless a test listens itself.
    void setTouchSink(std::function<void(const HostTouch&)> sink) { _sink = std::move(sink); }
    // Called around every frame; a hook that answers false stops the run.
    void setFrameHooks(FrameHooks hooks) { _hooks = std::move(hooks); }
    // Frames that make no picture walk the scene without drawing it (no node's draw() runs):
    // for runs where nothing counts the null renderer's draws. Pictured frames, and those
    // before them, are drawn in full as always.
    void setSkipsDrawsWithoutPicture(bool skips) { _nullRenderer.setSkipsDraws(skips); }

    // Steps plan.frames frames, or until Director::isEnding() when frames is 0; a director
    // that is asked to end stops the run before its next frame, and so does a frame hook.
    // Each frame: the script's touches, the before hook, the step, the after hook. The result
    // fails when a requested picture was not written (the run ended before that frame, or
    // saving failed).
    RunResult run(const RunPlan& plan);

    const NullRenderer& nullRenderer() const { return _nullRenderer; }

private:
    NullRenderer _nullRenderer;
    ScriptedInput _script;
    std::function<void(const HostTouch&)> _sink = deliverToTouchDispatcher;
    FrameHooks _hooks;
};

} // namespace loom
