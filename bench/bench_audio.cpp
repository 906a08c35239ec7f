// The sound device at rest on ALSA's null output, where writing never waits: the CPU that
// threads other than the main one (SDL's audio thread) use in a second in which nothing plays,
// with the device kept open (as the engine once did) and with the engine's idle step, which
// closes a silent device. The sound played first is one of the game's own. And what the first
// sound costs, now that the device opens with it.
#include "audio/AudioEngine.h"
#include "audio/SdlMixerAudio.h"
#include "core/FileUtils.h"
#include "core/Log.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <stdlib.h>
#include <sys/resource.h>

namespace {

using namespace std::chrono_literals;

constexpr auto kMeasured = 1s;
constexpr auto kFrame = 16ms;

double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

// CPU seconds of every thread but the calling one.
double otherThreadsCpu() {
    rusage all{}, self{};
    getrusage(RUSAGE_SELF, &all);
    getrusage(RUSAGE_THREAD, &self);
    return seconds(all.ru_utime) + seconds(all.ru_stime) - seconds(self.ru_utime) - seconds(self.ru_stime);
}

void runAtRest(benchmark::State& state, bool idleSteps) {
    if (!std::filesystem::is_directory(LOOM_RESOURCES_DIR)) {
        state.SkipWithError("the generated resources are missing; build the content first");
        return;
    }
    loom::FileUtils::getInstance().setResourceRoot(LOOM_RESOURCES_DIR);
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "null", 1);
    loom::setLogSink([](const std::string&) {});
    loom::AudioEngine& audio = loom::AudioEngine::getInstance();
    double percent = 0;
    for (auto _ : state) {
        if (!audio.useSdlMixer() || audio.playEffect("Music/Effect/CandyDrop1.wav") == 0 || !audio.isUsingSdlMixer()) {
            state.SkipWithError("ALSA's null output could not be opened");
            break;
        }
        audio.stopAllEffects();
        // The silence has lasted long enough for the device to be let go.
        if (idleSteps) audio.idle(loom::SdlMixerAudio::kCloseAfterSilence);
        const double before = otherThreadsCpu();
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < kMeasured) {
            std::this_thread::sleep_for(kFrame);
            if (idleSteps) audio.idle(std::chrono::duration<float>(kFrame).count());
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        percent = 100 * (otherThreadsCpu() - before) / wall;
        audio.end();
    }
    loom::setLogSink(nullptr);
    state.counters["cpu_percent"] = percent;
}

// The first sound after start-up on SDL's dummy output: the device opens then and decodes the
// effects preloaded before it (all of the game's), so that first sound costs the most.
void BM_FirstSoundAfterPreloads(benchmark::State& state) {
    const std::filesystem::path effects = std::filesystem::path(LOOM_RESOURCES_DIR) / "Music" / "Effect";
    if (!std::filesystem::is_directory(effects)) {
        state.SkipWithError("the generated resources are missing; build the content first");
        return;
    }
    loom::FileUtils::getInstance().setResourceRoot(LOOM_RESOURCES_DIR);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    loom::setLogSink([](const std::string&) {});
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(effects))
        names.push_back("Music/Effect/" + entry.path().filename().string());
    loom::AudioEngine& audio = loom::AudioEngine::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        audio.useSdlMixer();
        for (const std::string& name : names) audio.preloadEffect(name);
        state.ResumeTiming();
        if (audio.playEffect(names.front()) == 0) {
            state.SkipWithError("the dummy output could not be opened");
            break;
        }
        state.PauseTiming();
        audio.end();
        state.ResumeTiming();
    }
    loom::setLogSink(nullptr);
    state.counters["effects"] = static_cast<double>(names.size());
}
BENCHMARK(BM_FirstSoundAfterPreloads)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_AudioAtRestDeviceKeptOpen(benchmark::State& state) { runAtRest(state, false); }
BENCHMARK(BM_AudioAtRestDeviceKeptOpen)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_AudioAtRest(benchmark::State& state) { runAtRest(state, true); }
BENCHMARK(BM_AudioAtRest)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
