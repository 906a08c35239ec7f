#include "WebGame.h"

#include "audio/AudioEngine.h"
#include "audio/SilentAudio.h"
#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/Log.h"

#include <SDL.h>
#include <emscripten.h>

namespace {

double secondsNow() { return emscripten_get_now() / 1000.0; }

double frameInterval() {
    const double interval = loom::Director::getInstance().getAnimationInterval();
    return interval > 0 ? interval : 1.0 / 60;
}

// Tells the page that a file of the writable folder changed, so that it copies the folder to
// the browser's storage (storage.js coalesces writes that come while a copy is under way).
void persist(const std::string&) {
    EM_ASM({
        if (Module.sugarloomPersist) Module.sugarloomPersist();
    });
}

} // namespace

bool WebGame::start() {
    auto& files = loom::FileUtils::getInstance();
    files.setApplicationName("sugarloom");
    files.setResourceRoot(kResourceRoot);
    files.setWritablePath(kWritableFolder);
    files.setWriteListener(persist);

    // The canvas is the design screen itself, pixel for pixel; the page scales it to the tab.
    loom::Director::getInstance().setDesignResolutionSize({AppDelegate::kDesignWidth, AppDelegate::kDesignHeight});
    if (!_host.open("Sugarloom")) return false;
    SDL_SetWindowResizable(_host.window(), SDL_FALSE);
    SDL_SetWindowSize(_host.window(), static_cast<int>(AppDelegate::kDesignWidth),
                      static_cast<int>(AppDelegate::kDesignHeight));
    // Silent until the first press (startSound).
    loom::AudioEngine::getInstance().useSilent();

    _app.emplace(LaunchOptions{});
    if (!_app->applicationDidFinishLaunching()) {
        loom::log("sugarloom: the game did not start");
        return false;
    }
    AppDelegate* app = &*_app;
    _host.setLifecycleHooks({[app] { app->applicationDidEnterBackground(); },
                             [app] { app->applicationWillEnterForeground(); }});
    return true;
}

void WebGame::startSound() {
    _soundStarted = true;
    loom::AudioEngine& audio = loom::AudioEngine::getInstance();
    const loom::SilentAudio* silent = audio.silent();
    const std::string music = silent && silent->isBackgroundMusicPlaying() ? silent->currentMusic() : "";
    const float effectsVolume = audio.getEffectsVolume();
    const float musicVolume = audio.getBackgroundMusicVolume();
    if (!audio.useSdlMixer()) return;
    audio.setEffectsVolume(effectsVolume);
    audio.setBackgroundMusicVolume(musicVolume);
    // Every track of the game loops.
    if (!music.empty()) audio.playBackgroundMusic(music, true);
}

void WebGame::frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        const bool press = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_KEYDOWN || event.type == SDL_FINGERDOWN;
        // The press has happened by now, so the browser lets the sound device start.
        if (press && !_soundStarted) startSound();
        _host.handleEvent(event);
    }
    // A page cannot close its tab: a request to end (the title's back key, which ends the
    // desktop program) leaves the game where it is, so isEnding() is not asked here.
    loom::Director& director = loom::Director::getInstance();
    if (!director.isAnimating()) {
        _paced = false;
        return;
    }
    const double now = secondsNow();
    if (!_paced) {
        _pacer.restart(now, frameInterval());
        _paced = true;
    }
    // A display much faster than the game's interval (120 Hz and up): every other animation
    // frame comes too early and is skipped. Displays up to about 100 Hz step every frame.
    if (_pacer.timeUntilNextFrame(now) > frameInterval() * 0.4) return;
    director.step(static_cast<float>(_pacer.tick(now, frameInterval())));
    // The page's clock at the first frame shown: how long the page took to start.
    if (++_frames == 1) EM_ASM({ Module.sugarloomFirstFrame = performance.now(); });
}
