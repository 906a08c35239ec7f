#include "Launcher.h"

#include "Frame/EssentialFiles.h"
#include "Frame/GameSeed.h"
#include "LevelFile.h"
#include "RunSession.h"
#include "audio/AudioEngine.h"
#include "core/Assert.h"
#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "input/KeyboardDispatcher.h"
#include "levels/LevelData.h"
#include "input/TouchDispatcher.h"
#include "platform/DataFolderLock.h"
#include "platform/HostSystem.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/InputRecorder.h"
#include "platform/headless/InputScript.h"
#include "platform/sdl/SdlWindowHost.h"
#include "render/TextureCache.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace {

// The game's data on the user's disk: its folder under the XDG data home, and the variable that
// names another folder instead (the tests give each test program its own).
constexpr const char* kDataFolderName = "sugarloom";
constexpr const char* kDataDirEnvironment = "SUGARLOOM_DATA_DIR";
// Held in the data folder while the game runs (DataFolderLock).
constexpr const char* kLockFileName = "sugarloom.lock";

LaunchOptions launchOptionsFor(const CommandLineOptions& o) {
    LaunchOptions launch;
    launch.level = o.level;
    launch.hasSeed = o.hasSeed;
    launch.seed = o.seed;
    launch.headless = o.headless;
    return launch;
}

// Whether `path` can be written, found by opening it: a file made only for the test is removed
// again, an existing one is left as it was. `why` gets the system's reason.
bool canWriteFile(const std::string& path, std::string& why) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    const bool created = fd >= 0;
    if (!created && errno == EEXIST) fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    ::close(fd);
    if (created) ::unlink(path.c_str());
    return true;
}

int usageError(const std::string& message) {
    std::fprintf(stderr, "sugarloom: %s\n", message.c_str());
    return CommandLine::kUsageErrorStatus;
}

} // namespace

int Launcher::run(const CommandLineOptions& commandLine) {
    // A level file is played from its slot of the level table as if --level had named that slot.
    CommandLineOptions options = commandLine;
    std::optional<OwnedLevel> fileLevel;
    if (!options.levelFile.empty()) {
        std::vector<std::string> errors;
        fileLevel = LevelFile::load(options.levelFile, errors);
        if (!fileLevel) {
            for (const std::string& line : errors) std::fprintf(stderr, "sugarloom: %s\n", line.c_str());
            return CommandLine::kUsageErrorStatus;
        }
        // The rules have passed, and they include every check the slot makes.
        const bool placed = LevelTable::setTestLevel(LevelTable::kLevelFileSlot, fileLevel->record());
        LOOM_ASSERT(placed, "a level that follows the level rules is safe to load");
        options.level = LevelTable::kLevelFileSlot;
    }
    const int status = runWith(options);
    if (fileLevel) LevelTable::clearTestLevel(LevelTable::kLevelFileSlot);
    return status;
}

int Launcher::runWith(const CommandLineOptions& options) {
    LaunchOptions launch = launchOptionsFor(options);
    std::optional<loom::InputScript> script;
    if (int status = readScript(options, script, launch); status != 0) return status;

    // A picture that could not be written is found now, not after every frame has run.
    if (std::string why; !options.screenshotPath.empty() && !canWriteFile(options.screenshotPath, why))
        return usageError("cannot write the screenshot " + options.screenshotPath + ": " + why);

    // A broken install stops here with one line, before a window, a recording or the data folder
    // is touched, instead of playing an empty board.
    setUpFiles(options);
    if (std::optional<std::string> missing = EssentialFiles::findMissing()) {
        std::fprintf(stderr, "sugarloom: cannot start: %s\n", missing->c_str());
        return 1;
    }

    // A recording replays only with the seed its game was dealt: without a seed of its own
    // the run takes one from the clock now and keeps it for every board it deals.
    std::ofstream recordFile;
    std::optional<loom::InputRecorder> recorder;
    if (!options.recordPath.empty()) {
        if (!launch.hasSeed) {
            launch.hasSeed = true;
            launch.seed = GameSeed::clockSeed();
        }
        recordFile.open(options.recordPath, std::ios::out | std::ios::trunc);
        if (!recordFile) {
            std::fprintf(stderr, "sugarloom: cannot write the recording %s\n", options.recordPath.c_str());
            return 1;
        }
        recorder.emplace(recordFile);
        recorder->writeComment("Sugarloom input recording; replay it with --input " + options.recordPath);
        recorder->writeSeed(launch.seed);
        if (!options.levelFile.empty()) {
            recorder->writeComment("played from the level file " + options.levelFile + ": replay it with --level-file");
        }
        if (launch.level != 0) recorder->writeLevel(launch.level);
    }

    loom::DataFolderLock lock;
    if (!lockDataFolder(lock)) return 1;
    int status = 1;
    {
        RunSession session(options, script ? &*script : nullptr, recorder ? &*recorder : nullptr);
        status = options.headless ? runHeadless(launch, session) : runInWindow(launch, session);
    }
    loom::HostSystem::shutDown();
    return status;
}

int Launcher::readScript(const CommandLineOptions& options, std::optional<loom::InputScript>& script,
                         LaunchOptions& launch) {
    if (options.inputPath.empty()) return 0;
    loom::InputScript::ParseResult parsed = loom::InputScript::load(options.inputPath, RunSession::sceneNames());
    if (!parsed.script) return usageError(parsed.error);
    script = std::move(parsed.script);
    auto where = [&script](int line) { return script->sourceName() + ":" + std::to_string(line) + ": "; };
    if (const std::optional<long>& seed = script->seed()) {
        if (options.hasSeed && options.seed != *seed) {
            return usageError(where(script->seedLine()) + "the script's seed " + std::to_string(*seed) +
                              " differs from --seed " + std::to_string(options.seed));
        }
        launch.hasSeed = true;
        launch.seed = *seed;
    }
    if (const std::optional<int>& level = script->level()) {
        if (*level > CommandLine::kLevelCount && *level != options.level) {
            return usageError(where(script->levelLine()) + "there is no level " + std::to_string(*level) + " (1.." +
                              std::to_string(CommandLine::kLevelCount) + ")");
        }
        if (options.level != 0 && options.level != *level) {
            const std::string asked = options.levelFile.empty() ? "--level " + std::to_string(options.level)
                                                                : "the slot of --level-file, " + std::to_string(options.level);
            return usageError(where(script->levelLine()) + "the script's level " + std::to_string(*level) +
                              " differs from " + asked);
        }
        launch.level = *level;
    }
    return 0;
}

void Launcher::setUpFiles(const CommandLineOptions& options) {
    auto& files = loom::FileUtils::getInstance();
    files.setApplicationName(kDataFolderName);
    files.setDataDirEnvironment(kDataDirEnvironment);
    const char* resources = std::getenv("SUGARLOOM_RESOURCES");
    files.setResourceRoot(resources && *resources ? resources : LOOM_RESOURCES_DIR);
    if (!options.dataDir.empty()) files.setWritablePath(options.dataDir);
}

// A second copy of the game on the same data folder stops here, with one line, before it reads
// or writes anything there. The holder then sweeps away the temporary files of writes that an
// earlier run was killed in the middle of: no other writer can own them. A folder where no lock
// file can be made takes no file of anybody's either: the game plays on, and the save says once
// that it cannot be written.
bool Launcher::lockDataFolder(loom::DataFolderLock& lock) {
    auto& files = loom::FileUtils::getInstance();
    const std::string dir = files.getWritablePath();
    std::string error;
    switch (lock.acquire(dir, kLockFileName, error)) {
    case loom::DataFolderLock::Outcome::Held: files.removeTemporaryFiles(dir); return true;
    case loom::DataFolderLock::Outcome::Unavailable: return true;
    case loom::DataFolderLock::Outcome::HeldByAnother: break;
    }
    std::fprintf(stderr, "sugarloom: %s\n", error.c_str());
    return false;
}

int Launcher::runHeadless(const LaunchOptions& launch, RunSession& session) {
    // Nothing below opens a window or a sound device; should any code still start SDL's
    // video or audio, the dummy drivers make sure it gets neither.
    loom::HostSystem::useHeadlessDrivers();
    loom::AudioEngine::getInstance().useSilent();

    int status = 1;
    {
        loom::HeadlessRunner runner;
        // Nothing here looks at a frame that makes no picture: building its vertices (the
        // particles' above all) would be most of the run's time, for nothing.
        runner.setSkipsDrawsWithoutPicture(true);
        AppDelegate app(launch);
        if (app.applicationDidFinishLaunching()) {
            runner.setFrameHooks(session.hooks());
            status = session.finish(runner.run(session.plan()));
        } else {
            loom::log("sugarloom: the game did not start");
        }
        shutDown();
    }
    return status;
}

int Launcher::runInWindow(const LaunchOptions& launch, RunSession& session) {
    loom::SdlWindowHost host;
    if (!host.open("Sugarloom")) return 1;
    loom::AudioEngine::getInstance().useSdlMixer();

    int status = 1;
    {
        AppDelegate app(launch);
        if (app.applicationDidFinishLaunching()) {
            host.setLifecycleHooks({[&app] { app.applicationDidEnterBackground(); },
                                    [&app] { app.applicationWillEnterForeground(); }});
            host.setTouchSink(session.touchSink());
            host.setKeySink(session.keySink());
            host.setFrameHooks(session.hooks());
            status = session.finish(host.run(session.plan()));
            host.setFrameHooks({});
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
