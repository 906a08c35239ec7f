#pragma once
// The game in a browser tab: the SDL window host on the page's canvas, kept at the 720 x 1280
// design size (the page scales and letterboxes the canvas), and one frame per animation frame
// of the browser, which calls frame() through the compiler's main loop. The page has loaded the
// saved files into the writable folder before the program starts; every write the game makes
// is copied back to the browser's storage at once (storage.js). Browsers let a page's audio
// run only once the player has clicked or pressed a key, so the game plays silent until the
// first press and opens the sound device then, with the music that was meant to be playing.
#include "Frame/AppDelegate.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SdlWindowHost.h"

#include <optional>

class WebGame {
public:
    // Where the page puts the resource tree and mounts the browser's storage.
    static constexpr const char* kResourceRoot = "/Resources";
    static constexpr const char* kWritableFolder = "/persist";

    // Files, the canvas, sound and the first scene; false (with a log line) when the canvas
    // gets no renderer or the game does not start.
    bool start();
    // One animation frame: the page's events, then a step of the director unless the game is
    // in the background or the display runs faster than the game's frame interval.
    void frame();
    static void frameOf(void* game) { static_cast<WebGame*>(game)->frame(); }

    long framesStepped() const { return _frames; }

private:
    // Opens the sound device at the first press, and carries the silent start's music and
    // volumes over to it.
    void startSound();

    bool _soundStarted = false;
    loom::SdlWindowHost _host;
    std::optional<AppDelegate> _app;
    loom::FramePacer _pacer;
    bool _paced = false;
    long _frames = 0;
};
