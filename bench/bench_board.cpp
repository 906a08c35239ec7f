// The board's costs in a real play scene on the headless backend: one board update of an idle
// full board, a cascade from a swap to rest, whole autoplay frames, the two big combinations
// (bomb + bomb, colour bomb + colour bomb) from swap to rest, and a frame while 20 board
// effects run. Level 5 is the play scene: a full 9 x 9 board of six colours, seeded with 1.
#include "Frame/AppDelegate.h"
#include "Frame/SceneMgr.h"
#include "PlayGame/CandyAutoPlayer.h"
#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLogic/CandyCombination.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "audio/AudioEngine.h"
#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "input/KeyboardDispatcher.h"
#include "input/TouchDispatcher.h"
#include "platform/headless/HeadlessRunner.h"
#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <stdlib.h>

namespace {

constexpr int kLevel = 5;
constexpr long kSeed = 1;
constexpr float kFrame = loom::HeadlessRunner::kFrameTime;
// Frames a level may take to show its board and wait for the first move.
constexpr int kStartFrames = 3000;
// Frames a swap may take to come to rest.
constexpr int kRestFrames = 3000;

// The headless play scene of level 5 with its own data folder and quiet log. One at a time.
class PlayScene {
public:
    PlayScene() {
        _data = (std::filesystem::temp_directory_path() / "sugarloom-bench-board-XXXXXX").string();
        if (!mkdtemp(_data.data())) _data.clear();
        loom::FileUtils::getInstance().setResourceRoot(LOOM_RESOURCES_DIR);
        if (!_data.empty()) loom::FileUtils::getInstance().setWritablePath(_data);
        loom::AudioEngine::getInstance().useSilent();
        // The game's log lines would swamp the figures; they are not what is measured.
        loom::setLogSink([](const std::string&) {});
        _runner = std::make_unique<loom::HeadlessRunner>();
    }
    ~PlayScene() {
        clear();
        _runner.reset();
        loom::setLogSink(nullptr);
        std::error_code ec;
        if (!_data.empty()) std::filesystem::remove_all(_data, ec);
    }
    PlayScene(const PlayScene&) = delete;
    PlayScene& operator=(const PlayScene&) = delete;

    // A fresh level 5 that waits for the first move; false (with the reason) if it does not.
    bool start(std::string& why) {
        if (!std::filesystem::is_directory(LOOM_RESOURCES_DIR)) {
            why = "the generated resources are missing; build the content first";
            return false;
        }
        clear();
        LaunchOptions options;
        options.level = kLevel;
        options.hasSeed = true;
        options.seed = kSeed;
        options.headless = true;
        _app = std::make_unique<AppDelegate>(options);
        if (!_app->applicationDidFinishLaunching()) {
            why = "the game did not start";
            return false;
        }
        if (!stepUntilWaiting(kStartFrames)) {
            why = "level 5 never waited for a move";
            return false;
        }
        return true;
    }

    // Steps until the board waits for the player again; false if the level ended or the
    // bound was reached first. `frames` counts the frames stepped.
    bool stepUntilWaiting(int maxFrames, long* frames = nullptr) {
        for (int i = 0; i < maxFrames; ++i) {
            loom::Director::getInstance().step(kFrame);
            if (frames) ++*frames;
            if (CandyManager::hasInstance() && CandyAutoPlayer::isWaitingForPlayer(*CandyManager::instance)) return true;
        }
        return false;
    }

    CandyManager& board() const { return *CandyManager::instance; }

    // Puts a special candy into a cell, in place of what is there.
    bool place(CandyIndex at, CandyColor color, CandySpecial special) {
        CandyMapData& map = *board().candyMapData;
        if (CandyCell* old = map.getCandyByIndex(at)) {
            map.setCandyByIndex(at, nullptr, true, true);
            old->destroyCandy();
        }
        CandyCell* cell = CandyCell::create(at, color, special);
        if (!cell) return false;
        board().candyBaseLayer->addToCandyParent(cell);
        map.setCandyByIndex(at, cell, true, true);
        return true;
    }

private:
    void clear() {
        _app.reset();
        loom::Director::getInstance().reset();
        CandyManager::purgeInstance();
        loom::TouchDispatcher::getInstance().reset();
        loom::KeyboardDispatcher::getInstance().reset();
        SceneMgr::getInstance()->resetForTests();
    }

    std::string _data;
    std::unique_ptr<loom::HeadlessRunner> _runner;
    std::unique_ptr<AppDelegate> _app;
};

// One board update of a full board at rest in StatePlaying.
void BM_IdleBoardUpdate(benchmark::State& state) {
    PlayScene scene;
    std::string why;
    if (!scene.start(why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    CandyManager& board = scene.board();
    for (auto _ : state) board.updateStates(kFrame);
}
BENCHMARK(BM_IdleBoardUpdate)->Unit(benchmark::kMicrosecond);

// The move the autoplay finds, from the swap until the board waits again (whole frames).
void BM_CascadeSwapToRest(benchmark::State& state) {
    PlayScene scene;
    std::string why;
    long frames = 0;
    long cascades = 0;
    bool ready = false;
    for (auto _ : state) {
        state.PauseTiming();
        // A level whose moves are used up starts again.
        if (!ready || scene.board().candyMove->isUseOutStep()) {
            if (!scene.start(why)) {
                state.SkipWithError(why.c_str());
                break;
            }
        }
        std::optional<CandyAutoPlayer::Swap> swap = CandyAutoPlayer::chooseSwap(scene.board());
        if (!swap) {
            state.SkipWithError("the board has no move");
            break;
        }
        state.ResumeTiming();
        CandyIndex from = swap->from;
        CandyIndex to = swap->to;
        scene.board().candyBaseLayer->tryToExchangeCandy(from, to);
        ready = scene.stepUntilWaiting(kRestFrames, &frames);
        ++cascades;
    }
    if (cascades > 0) state.counters["frames_per_cascade"] = static_cast<double>(frames) / static_cast<double>(cascades);
}
BENCHMARK(BM_CascadeSwapToRest)->Unit(benchmark::kMillisecond);

// Whole frames of a play scene under autoplay, levels played to their end one after another.
void BM_AutoplayFrames(benchmark::State& state) {
    PlayScene scene;
    std::string why;
    std::unique_ptr<CandyAutoPlayer> player;
    long frames = 0;
    for (auto _ : state) {
        if (!player || player->isDone()) {
            state.PauseTiming();
            if (!scene.start(why)) {
                state.SkipWithError(why.c_str());
                break;
            }
            player = std::make_unique<CandyAutoPlayer>();
            state.ResumeTiming();
        }
        loom::Director::getInstance().step(kFrame);
        player->afterFrame();
        ++frames;
    }
    state.SetItemsProcessed(frames);
}
BENCHMARK(BM_AutoplayFrames)->Unit(benchmark::kMicrosecond);

// Two specials side by side in the middle of the board, swapped, until the board waits again.
void runCombination(benchmark::State& state, CandyColor color, CandySpecial special) {
    PlayScene scene;
    std::string why;
    long frames = 0;
    long runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!scene.start(why)) {
            state.SkipWithError(why.c_str());
            break;
        }
        CandyIndex from = cIndex(4, 4);
        CandyIndex to = cIndex(5, 4);
        if (!scene.place(from, color, special) || !scene.place(to, color, special)) {
            state.SkipWithError("the specials could not be made");
            break;
        }
        state.ResumeTiming();
        if (!scene.board().candyBaseLayer->tryToExchangeCandy(from, to)) {
            state.SkipWithError("the board layer refused the swap");
            break;
        }
        bool combined = false;
        long before = frames;
        scene.stepUntilWaiting(kRestFrames, &frames);
        // Checked afterwards, outside the figures: both specials must have gone.
        state.PauseTiming();
        const CandyCell* left = scene.board().candyMapData->getCandyByIndex(from);
        const CandyCell* right = scene.board().candyMapData->getCandyByIndex(to);
        combined = !(left && left->getSpecial() == special) && !(right && right->getSpecial() == special);
        state.ResumeTiming();
        if (!combined || frames == before) {
            state.SkipWithError("the two specials did not combine");
            break;
        }
        ++runs;
    }
    if (runs > 0) state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(runs);
}

void BM_BombPlusBombSwapToRest(benchmark::State& state) { runCombination(state, ColorRed, SpecialBomb); }
BENCHMARK(BM_BombPlusBombSwapToRest)->Unit(benchmark::kMillisecond);

void BM_ColourBombPlusColourBombSwapToRest(benchmark::State& state) {
    runCombination(state, ColorColorless, SpecialColorful);
}
BENCHMARK(BM_ColourBombPlusColourBombSwapToRest)->Unit(benchmark::kMillisecond);

// Whole frames of the board at rest: the base the effects frame is measured against.
void BM_IdlePlaySceneFrame(benchmark::State& state) {
    PlayScene scene;
    std::string why;
    if (!scene.start(why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state) loom::Director::getInstance().step(kFrame);
}
BENCHMARK(BM_IdlePlaySceneFrame)->Unit(benchmark::kMicrosecond);

// Whole frames while 20 board effects run: ten particle effects at cells and ten colour-bomb
// beams across the board. Each iteration starts the 20, steps the frames a beam lives, and
// then (outside the figures) takes away what is left, so that always 20 run.
void BM_FrameWithTwentyEffects(benchmark::State& state) {
    constexpr int kFramesPerRound = 15;
    PlayScene scene;
    std::string why;
    if (!scene.start(why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    CandyEffectLayer& effects = *scene.board().candyEffectLayer;
    const std::set<loom::Node*> resident(effects.getChildren().begin(), effects.getChildren().end());
    long frames = 0;
    for (auto _ : state) {
        for (int k = 0; k < 10; ++k) {
            effects.displayBombDispelEffect(cIndex(k % 9, k / 9 + 2));
            effects.displayColorFire(cIndex(k % 9, 0), cIndex(8 - k % 9, 8));
        }
        for (int f = 0; f < kFramesPerRound; ++f) loom::Director::getInstance().step(kFrame);
        frames += kFramesPerRound;
        state.PauseTiming();
        std::vector<loom::Node*> added;
        for (loom::Node* child : effects.getChildren()) {
            if (!resident.count(child)) added.push_back(child);
        }
        for (loom::Node* child : added) child->removeFromParent();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(frames);
    state.counters["s_per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithTwentyEffects)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
