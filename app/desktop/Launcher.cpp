#include "Launcher.h"

#include "Frame/AppDelegate.h"
#include "PlayGame/CandyAutoPlayer.h"
#include "audio/AudioEngine.h"
#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/Scheduler.h"
#include "input/KeyboardDispatcher.h"
#include "input/TouchDispatcher.h"
#include "platform/headless/FrameCapture.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sdl/SdlWindowHost.h"
#include "render/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kAutoplayKey = "autoplay";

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
        if (!app.applicationDidFinishLaunching()) {
            loom::log("sugarloom: the game did not start");
        } else if (options.autoplay) {
            CandyAutoPlayer player;
            player.setCheckBoard(options.checkBoard);
            status = playHeadless(options, player);
        } else {
            status = runner.run(planFor(options)).succeeded ? 0 : 1;
        }
        shutDown();
    }
    return status;
}

int Launcher::playHeadless(const CommandLineOptions& options, CandyAutoPlayer& player) {
    loom::Director& director = loom::Director::getInstance();
    const loom::RunPlan plan = planFor(options);
    const long capture = plan.captureFrame();
    bool saved = false;
    for (long frame = 1; plan.frames == 0 || frame <= plan.frames; ++frame) {
        if (director.isEnding()) break;
        if (frame == capture) {
            saved = loom::FrameCapture::stepAndSave(loom::HeadlessRunner::kFrameTime, plan.screenshotPath);
        } else {
            director.step(loom::HeadlessRunner::kFrameTime);
        }
        player.afterFrame();
        if (player.isDone()) break;
    }
    int status = reportAutoplay(player);
    if (plan.wantsScreenshot() && !saved) {
        loom::log("sugarloom: the run ended after %ld frames, before frame %ld; no picture saved", player.getFrames(),
                  capture);
        status = 1;
    }
    return status;
}

int Launcher::reportAutoplay(const CandyAutoPlayer& player) {
    std::printf("%s\n", player.resultLine().c_str());
    std::fflush(stdout);
    if (!player.isBoardBroken()) return 0;
    for (const std::string& problem : player.getBoardProblems()) {
        std::fprintf(stderr, "sugarloom: board check failed in frame %ld: %s\n", player.getBoardProblemFrame(),
                     problem.c_str());
    }
    return 1;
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
            // In a window the player is a timer of the director: it looks at the board at the
            // start of each frame, which is the end of the one before. The level's end leaves
            // the result dialog on screen; a broken board rule closes the window.
            CandyAutoPlayer player;
            player.setCheckBoard(options.checkBoard);
            loom::Scheduler& scheduler = loom::Director::getInstance().getScheduler();
            if (options.autoplay) {
                scheduler.schedule(
                    [&player](float) {
                        const bool wasOver = player.isLevelOver();
                        player.afterFrame();
                        if (player.isLevelOver() && !wasOver) std::printf("%s\n", player.resultLine().c_str());
                        if (player.isBoardBroken()) loom::Director::getInstance().end();
                    },
                    &player, 0, false, kAutoplayKey);
            }
            status = host.run(planFor(options)).succeeded ? 0 : 1;
            if (options.autoplay) {
                scheduler.unschedule(kAutoplayKey, &player);
                if (!player.isLevelOver() || player.isBoardBroken()) status = std::max(status, reportAutoplay(player));
            }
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
