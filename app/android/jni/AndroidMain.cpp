// The Android program: SDL's activity loads this library and calls SDL_main on its game thread.
// It runs the game in SDL's window with the touch screen, opens the host's callbacks while the
// game runs and closes them before taking it down. Built by the NDK only (docs/android.md).
#include "Frame/AppDelegate.h"
#include "Platform/HostCallbacks.h"
#include "audio/AudioEngine.h"
#include "core/Director.h"
#include "core/FileUtils.h"
#include "input/KeyboardDispatcher.h"
#include "input/TouchDispatcher.h"
#include "platform/HostSystem.h"
#include "platform/headless/RunPlan.h"
#include "platform/sdl/SdlWindowHost.h"
#include "render/TextureCache.h"

#include <SDL.h>

extern "C" int SDL_main(int, char**) {
    loom::FileUtils& files = loom::FileUtils::getInstance();
    files.setApplicationName("sugarloom");
    // The content is unpacked from the package's assets into the internal storage by the
    // activity before SDL starts (docs/android.md); the profile lives beside it.
    if (char* base = SDL_GetPrefPath("vimbo", "sugarloom")) {
        files.setResourceRoot(std::string(base) + "Resources");
        files.setWritablePath(base);
        SDL_free(base);
    }
    int status = 1;
    {
        loom::SdlWindowHost host;
        if (!host.open("Sugarloom")) return 1;
        loom::AudioEngine::getInstance().useSdlMixer();
        AppDelegate app(LaunchOptions{});
        if (app.applicationDidFinishLaunching()) {
            HostCallbacks::open();
            host.setLifecycleHooks({[&app] { app.applicationDidEnterBackground(); },
                                    [&app] { app.applicationWillEnterForeground(); }});
            host.run(loom::RunPlan{});  // until the host's ExitGame ends the loop
            host.setLifecycleHooks({});
            HostCallbacks::close();
            status = 0;
        }
        loom::Director::getInstance().reset();
        loom::TouchDispatcher::getInstance().reset();
        loom::KeyboardDispatcher::getInstance().reset();
        loom::TextureCache::getInstance().removeAllTextures();
        loom::AudioEngine::getInstance().end();
    }
    loom::HostSystem::shutDown();
    return status;
}
