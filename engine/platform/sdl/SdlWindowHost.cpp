#include "platform/sdl/SdlWindowHost.h"

#include "audio/AudioEngine.h"
#include "core/Director.h"
#include "core/Log.h"
#include "core/QuietStderr.h"
#include "input/KeyboardDispatcher.h"
#include "platform/headless/FrameCapture.h"
#include "platform/sdl/DesignMapping.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/GlxSubBuffer.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/SdlRenderer.h"
#include "render/RedrawFilter.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>

namespace loom {

namespace {

double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

double frameInterval() {
    double interval = Director::getInstance().getAnimationInterval();
    return interval > 0 ? interval : 1.0 / 60;
}

// The usable area of the main display; a guess of half the design size when SDL cannot tell.
Size usableScreen(Size design) {
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
        return {static_cast<float>(bounds.w), static_cast<float>(bounds.h)};
    }
    // Dividing by 0.9 makes the guess somewhat larger than half: a design width of 900 gives 500,
    // not 450.
    return {design.width / 0.9f * 0.5f, design.height / 0.9f * 0.5f};
}

// Whether the renderer draws with OpenGL on a processor-run rasteriser (Mesa's llvmpipe or
// softpipe, or any "software" GL): there SDL's own software renderer, which can redraw and
// present part of the window, costs a fraction of the CPU.
bool isSoftwareOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).substr(0, 6) != "opengl") return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string_view text(reinterpret_cast<const char*>(name));
    return text.find("llvmpipe") != std::string_view::npos || text.find("softpipe") != std::string_view::npos ||
           text.find("Software") != std::string_view::npos;
}

// Whether the machine shows a graphics device at all. Without one OpenGL can only run on the
// processor, and loading its driver just to ask keeps tens of megabytes that are never given back.
bool hasGraphicsDevice() {
#ifdef __linux__
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", failed)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", failed);
#else
    return true;
#endif
}

// The window's renderer. A renderer named in SDL_RENDER_DRIVER is taken as it is; otherwise the
// accelerated one, unless its OpenGL runs on the processor, then SDL's software renderer.
SDL_Renderer* makeRenderer(SDL_Window* window) {
    // The software renderer draws into the window's own memory, shown with X's shared pictures;
    // SDL would otherwise show that memory through an OpenGL texture, redrawn whole every frame.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool choose = !(asked && *asked);
    if (choose && !hasGraphicsDevice()) return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer && choose && isSoftwareOpenGl(renderer)) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return renderer;
}

// SDL's drivers that show nothing. Without a display SDL falls back to one of them by itself and
// the game would play in a window nobody sees; only someone who names one in SDL_VIDEODRIVER
// (the tests do) gets it.
bool isInvisibleDriverNobodyAskedFor(const char* driver) {
    if (!driver) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !asked || SDL_strcasecmp(asked, driver) != 0;
}

} // namespace

SdlWindowHost::SdlWindowHost() = default;

SdlWindowHost::~SdlWindowHost() {
    Director& director = Director::getInstance();
    Renderer* current = director.getRenderer();
    // Another renderer may have been installed since open(), so the director is detached only if
    // it still points at one of the two about to be destroyed.
    if (current && (current == _filter.get() || current == _renderer.get())) director.setRenderer(nullptr);
    _filter.reset();  // its marks on textures go before the renderer's copies
    _renderer.reset();
    // SdlRenderer uses the SDL renderer without owning it, so this comes after its reset; the
    // window follows because the SDL renderer draws into it.
    if (_sdlRenderer) SDL_DestroyRenderer(_sdlRenderer);
    if (_window) SDL_DestroyWindow(_window);
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindowHost::open(const std::string& title) {
    if (_window) return true;
    // The display libraries SDL tries print what they miss (Wayland's "XDG_RUNTIME_DIR is invalid"
    // on a machine without it); the one line below says what matters.
    int started = 0;
    {
        QuietStderr quiet;
        started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    if (started != 0) {
        log("SdlWindowHost: cannot start SDL video: %s; without a display, run with --headless", SDL_GetError());
        return false;
    }
    _videoStarted = true;
    if (const char* driver = SDL_GetCurrentVideoDriver(); isInvisibleDriverNobodyAskedFor(driver)) {
        log("SdlWindowHost: no display to open a window on (SDL offers only its invisible '%s' driver); "
            "set DISPLAY, or run with --headless",
            driver);
        return false;
    }

    Director& director = Director::getInstance();
    Size design = director.getWinSize();
    Size size = DesignMapping::fitWindow(usableScreen(design), design);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height), SDL_WINDOW_RESIZABLE);
    if (!_window) {
        log("SdlWindowHost: cannot open a window: %s", SDL_GetError());
        return false;
    }
    // The picture is scaled to the window: smooth scaling looks better than nearest pixels.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Presents wait for the display's refresh where the renderer can; no frame is drawn faster.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    _sdlRenderer = makeRenderer(_window);
    if (!_sdlRenderer) {
        log("SdlWindowHost: cannot make a renderer: %s", SDL_GetError());
        return false;
    }
    _renderer = std::make_unique<SdlRenderer>(_sdlRenderer, design);
    // OpenGL on the processor draws every pixel of a whole frame with it: there frames are
    // shown by copying, so that one that changes a little is drawn a little. (A graphics
    // device draws whole frames cheaply, and swapping keeps to its refresh.)
    if (isSoftwareOpenGl(_sdlRenderer)) {
        if (std::optional<GlxSubBuffer> copier = GlxSubBuffer::forCurrentContext()) _renderer->presentByCopying(*copier);
    }
    _filter = std::make_unique<RedrawFilter>(*_renderer, design);
    director.setRenderer(_filter.get());
    updateFrameSize();
    return true;
}

Size SdlWindowHost::windowSize() const {
    int w = 0, h = 0;
    if (_window) SDL_GetWindowSize(_window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlWindowHost::updateFrameSize() {
    int w = 0, h = 0;
    if (_sdlRenderer && SDL_GetRendererOutputSize(_sdlRenderer, &w, &h) == 0 && w > 0 && h > 0) {
        Director::getInstance().setFrameSize(Size(static_cast<float>(w), static_cast<float>(h)));
    }
}

void SdlWindowHost::send(const std::optional<HostTouch>& touch) {
    if (touch && _sink) _sink(*touch);
}

void SdlWindowHost::redraw() {
    if (_filter) _filter->requestRedraw();
    _redrawPending = true;
}

void SdlWindowHost::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        updateFrameSize();
        redraw();
        break;
    case SDL_WINDOWEVENT_EXPOSED: redraw(); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        _tracker.setMinimised(true);
        if (_filter) _filter->setHidden(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        _tracker.setMinimised(false);
        if (_filter) _filter->setHidden(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Losing focus tells the tracker alone: the filter is not set hidden, since the window may
        // still be in view.
        _tracker.setFocused(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        _tracker.setFocused(true);
        break;
    default: break;
    }
}

void SdlWindowHost::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: _quit = true; break;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        redraw();
        // The mapping is built afresh from the current window and design sizes, so a resize cannot
        // leave an outdated one behind.
        send(_mouse.translate(event, DesignMapping(windowSize(), Director::getInstance().getWinSize())));
        break;
    case SDL_KEYDOWN:
        redraw();
        // The window's own key, on the press as full-screen switches are; a held key's
        // repeats do not flicker the window.
        if (event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) toggleFullScreen();
        break;
    case SDL_KEYUP: {
        redraw();
        // Game keys act on release; a press only asks for a redraw, apart from F11. Keys without a
        // game meaning come back as None and stop here.
        KeyCode key = gameKeyFor(event.key.keysym.sym);
        if (key == KeyCode::None) break;
        if (_keySink) {
            _keySink(key);
        } else {
            // The back key included: the dispatcher hands it to its back-key listeners.
            KeyboardDispatcher::getInstance().handleKeyReleased(key);
        }
        break;
    }
    default: break;
    }
}

bool SdlWindowHost::isFullScreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the bit of SDL_WINDOW_FULLSCREEN, so a nonzero result
    // covers either kind of full screen.
    return _window && (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindowHost::toggleFullScreen() {
    if (!_window) return;
    // Full screen at the desktop's own mode: no mode switch, the picture letterboxed in it.
    const Uint32 flags = isFullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(_window, flags) != 0) {
        log("SdlWindowHost: cannot switch full screen: %s", SDL_GetError());
        return;
    }
    // A press held through the switch would end wherever the picture now lies.
    send(_mouse.cancel());
    updateFrameSize();
    redraw();
}

void SdlWindowHost::setLifecycleHooks(LifecycleHooks hooks) {
    // The caller's background hook is wrapped so that the cancelled touch reaches the sink before
    // the hook runs. The lambda keeps `this`, which stays valid because the tracker is a member
    // and the host cannot be copied.
    LifecycleHooks tracked{[this, away = std::move(hooks.enterBackground)] {
                               send(_mouse.cancel());
                               if (away) away();
                           },
                           std::move(hooks.enterForeground)};
    _tracker = ForegroundTracker(std::move(tracked));
}

RunResult SdlWindowHost::run(const RunPlan& plan) {
    Director& director = Director::getInstance();
    _quit = false;

    RunResult result;
    size_t saved = 0;
    FramePacer pacer;
    pacer.restart(secondsNow(), frameInterval());
    bool wasAnimating = true;
    // The sound device is closed after a silence, in the background too.
    double lastAudioIdle = secondsNow();
    auto audioIdle = [&lastAudioIdle] {
        const double now = secondsNow();
        AudioEngine::getInstance().idle(static_cast<float>(now - lastAudioIdle));
        lastAudioIdle = now;
    };

    while (!_quit && !director.isEnding() && (plan.frames == 0 || result.framesRun < plan.frames)) {
        SDL_Event event;
        if (!director.isAnimating()) {
            // In the background: no frames, only events (a quarter-second timeout so that a
            // director asked to end from elsewhere is noticed). A window uncovered, shown or
            // resized meanwhile shows the paused game again: drawn, not advanced.
            if (SDL_WaitEventTimeout(&event, 250)) handleEvent(event);
            if (_redrawPending && _filter && !_filter->isHidden()) {
                _redrawPending = false;
                director.drawScene();
            }
            audioIdle();
            wasAnimating = false;
            continue;
        }
        if (!wasAnimating) {
            pacer.restart(secondsNow(), frameInterval());
            wasAnimating = true;
        }
        double wait = pacer.timeUntilNextFrame(secondsNow());
        if (wait >= 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
        while (SDL_PollEvent(&event)) handleEvent(event);
        if (_quit || director.isEnding() || !director.isAnimating()) continue;

        _redrawPending = false;
        float dt = static_cast<float>(pacer.tick(secondsNow(), frameInterval()));
        if (plan.fixedFrameTime > 0) dt = plan.fixedFrameTime;
        long frame = result.framesRun + 1;
        if (_hooks.beforeFrame && !_hooks.beforeFrame(frame)) break;
        const std::vector<std::string> paths = plan.picturesOf(frame);
        if (paths.empty()) {
            director.step(dt);
        } else {
            const std::vector<bool> written = FrameCapture::stepAndSave(dt, paths);
            saved += static_cast<size_t>(std::count(written.begin(), written.end(), true));
            // The screenshot comes first among a frame's pictures.
            if (frame == plan.captureFrame()) result.screenshotSaved = written.front();
        }
        result.framesRun = frame;
        audioIdle();
        if (_hooks.afterFrame && !_hooks.afterFrame(frame)) break;
    }
    logPicturesNotReached(plan, result.framesRun, "SdlWindowHost");
    result.picturesMissing = plan.pictureCount() - std::min(plan.pictureCount(), saved);
    result.succeeded = result.picturesMissing == 0;
    return result;
}

} // namespace loom
