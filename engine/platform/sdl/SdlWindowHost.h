#pragma once
// The desktop host: one resizable SDL window that shows the whole design screen at its own
// aspect with letterbox bars around it (DesignMapping), the event pump (mouse as the finger,
// Escape and Backspace as the back key, F11 full screen on and off, window state as the app's
// background and foreground, closing the window as the end of the run) and the frame loop at
// the director's animation interval. A frame whose picture is the one already shown is not
// drawn again (RedrawFilter): input and the window being uncovered or resized redraw; a hidden
// or minimised window draws nothing. Presents wait for the display's refresh where the
// renderer offers it.
#include "input/KeyCode.h"
#include "platform/headless/RunPlan.h"
#include "platform/sdl/ForegroundTracker.h"
#include "platform/sdl/MouseTouchBridge.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace loom {

class RedrawFilter;
class SdlRenderer;

class SdlWindowHost {
public:
    SdlWindowHost();
    ~SdlWindowHost();
    SdlWindowHost(const SdlWindowHost&) = delete;
    SdlWindowHost& operator=(const SdlWindowHost&) = delete;

    // Opens the window at a size that fits the usable screen at the design's aspect, makes
    // its renderer the director's and sets the director's frame size. False, with one log
    // line, when SDL cannot open a window or a renderer, or when the only video driver it has is
    // one that shows nothing (offscreen, dummy) and SDL_VIDEODRIVER did not ask for it.
    bool open(const std::string& title);
    bool isOpen() const { return _window != nullptr; }

    // Runs frames until the window is closed, the director is asked to end, a frame hook
    // stops the run, or plan.frames frames ran (0: no limit). Each frame: the events that
    // came, the before hook, the step, the after hook. A frame steps the director by the
    // real frame time (clamped), or by plan.fixedFrameTime when that is set; while the
    // director is not animating (the app is in the background) the loop only waits for
    // events. A plan's pictures are drawn by the software renderer.
    RunResult run(const RunPlan& plan);
    // Called around every frame; a hook that answers false stops the run.
    void setFrameHooks(FrameHooks hooks) { _hooks = std::move(hooks); }

    // The app's background and foreground calls. A drag in progress when the app leaves the
    // foreground is cancelled first, so no listener keeps a touch that will never end.
    void setLifecycleHooks(LifecycleHooks hooks);
    bool isForeground() const { return _tracker.isForeground(); }

    // Handles one event the way the loop does (tests feed events through it).
    void handleEvent(const SDL_Event& event);
    // Where mouse touches go; the touch dispatcher unless a test listens itself.
    void setTouchSink(std::function<void(const HostTouch&)> sink) { _sink = std::move(sink); }
    // Where the game's keys go; the keyboard dispatcher unless someone listens in (a recorder).
    void setKeySink(std::function<void(KeyCode)> sink) { _keySink = std::move(sink); }

    // F11: full screen at the desktop's resolution, and back to the window it was.
    void toggleFullScreen();
    bool isFullScreen() const;

    SDL_Window* window() const { return _window; }
    // What stands between the director and the window's renderer (null before open).
    RedrawFilter* redrawFilter() const { return _filter.get(); }
    // The window's renderer (null before open).
    const SdlRenderer* renderer() const { return _renderer.get(); }
    // The window's size in the units of mouse coordinates.
    Size windowSize() const;
    bool quitRequested() const { return _quit; }

private:
    void updateFrameSize();
    void send(const std::optional<HostTouch>& touch);
    void handleWindowEvent(const SDL_WindowEvent& event);
    // The next frame is drawn whatever it shows.
    void redraw();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> _renderer;
    std::unique_ptr<RedrawFilter> _filter;
    bool _videoStarted = false;

    MouseTouchBridge _mouse;
    ForegroundTracker _tracker;
    std::function<void(const HostTouch&)> _sink = deliverToTouchDispatcher;
    std::function<void(KeyCode)> _keySink;
    FrameHooks _hooks;
    bool _quit = false;
    // A redraw was asked for (the window uncovered, resized or shown) and not yet drawn.
    bool _redrawPending = false;
};

} // namespace loom
