#include "Launcher.h"

#include "Frame/AppDelegate.h"
#include "audio/AudioEngine.h"
#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "input/KeyboardDispatcher.h"
#include "input/TouchDispatcher.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sdl/SdlWindowHost.h"
#include "render/TextureCache.h"

#include <SDL.h>

#include <cstdlib>

namespace {

loom::RunPlan planFor(const CommandLineOptions& o) {
    loom::RunPlan plan;
    plan.frames = o.frames;
    plan.screenshotPath = o.screenshotPath;
    plan.screenshotFrame = o.screenshotFrame;
    return plan;
}

LaunchOptions launchOptionsFor(const CommandLineOptions& o) {
    LaunchOptions launch;
    launch.level = o.level;
    launch.hasSeed = o.hasSeed;
    launch.seed = o.seed;
    launch.headless = o.headless;
    return launch;
}

} // namespace

int Launcher::run(const CommandLineOptions& options) {
    setUpFiles(options);
    int status = options.headless ? runHeadless(options) : runInWindow(options);
    SDL_Quit();
    return status;
}

void Launcher::setUpFiles(const CommandLineOptions& options) {
    auto& files = loom::FileUtils::getInstance();
    const char* resources = std::getenv("SUGARLOOM_RESOURCES");
    files.setResourceRoot(resources && *resources ? resources : LOOM_RESOURCES_DIR);
    if (!options.dataDir.empty()) files.setWritablePath(options.dataDir);
}

int Launcher::runHeadless(const CommandLineOptions& options) {
    // Nothing below opens a window or a sound device; should any code still start SDL's
    // video or audio, these drivers make sure it gets neither.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    loom::AudioEngine::getInstance().useSilent();

    int status = 1;
    {
        loom::HeadlessRunner runner;
        AppDelegate app(launchOptionsFor(options));
        if (app.applicationDidFinishLaunching()) {
            status = runner.run(planFor(options)).succeeded ? 0 : 1;
        } else {
            loom::log("sugarloom: the game did not start");
        }
        shutDown();
    }
    return status;
}

int Launcher::runInWindow(const CommandLineOptions& options) {
    loom::SdlWindowHost host;
    if (!host.open("Sugarloom")) return 1;
    loom::AudioEngine::getInstance().useSdlMixer();

    int status = 1;
    {
        AppDelegate app(launchOptionsFor(options));
        if (app.applicationDidFinishLaunching()) {
            host.setLifecycleHooks({[&app] { app.applicationDidEnterBackground(); },
                                    [&app] { app.applicationWillEnterForeground(); }});
            status = host.run(planFor(options)).succeeded ? 0 : 1;
            host.setLifecycleHooks({});
        } else {
            loom::log("sugarloom: the game did not start");
        }
        shutDown();
    }
    return status;
}

// Drops the scenes and every texture while the renderer that holds their copies still
// exists, then closes the sound device.
void Launcher::shutDown() {
    loom::Director::getInstance().reset();
    loom::TouchDispatcher::getInstance().reset();
    loom::KeyboardDispatcher::getInstance().reset();
    loom::TextureCache::getInstance().removeAllTextures();
    loom::AudioEngine::getInstance().end();
}
