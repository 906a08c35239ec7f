// The board's costs in a real play scene on the headless backend: one board update of an idle
// full board, a cascade from a swap to rest, whole autoplay frames, the level bot's decision on
// the full board and whole levels played by the bot, the two big combinations
// (bomb + bomb, colour bomb + colour bomb) from swap to rest, a frame while 20 particle effects
// run, the showing of those 20, and the start-up from nothing to the first frame in which the
// board waits for the player, and the slowest frame of the colour bomb pair (also in software).
// Level 5 is the play scene: a full 9 x 9 board of six colours,
// seeded with 1. Level 45, whose board is cut into many clip rectangles, measures the clip.
#include "Frame/AppDelegate.h"
#include "Frame/SceneMgr.h"
#include "GameData/MusicMgr.h"
#include "GameData/ParticleMgr.h"
#include "PlayGame/CandyAutoPlayer.h"
#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLevelBot.h"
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
#include "particles/ParticleSystem.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/SoftwareCanvas.h"
#include "platform/sdl/SdlWindowHost.h"
#include "core/Scene.h"
#include "render/ClippingNode.h"
#include "render/NullRenderer.h"
#include "render/RedrawFilter.h"
#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

constexpr int kLevel = 5;
constexpr long kSeed = 1;
constexpr float kFrame = loom::HeadlessRunner::kFrameTime;
// Frames a level may take to show its board and wait for the first move.
constexpr int kStartFrames = 3000;
// Frames a swap may take to come to rest.
constexpr int kRestFrames = 3000;

// The headless play scene of a level (5 unless told) with its own data folder and quiet log.
// One at a time.
class PlayScene {
public:
    explicit PlayScene(int level = kLevel) : _level(level) {
        _data = (std::filesystem::temp_directory_path() / "sugarloom-bench-board-XXXXXX").string();
        if (!mkdtemp(_data.data())) _data.clear();
        loom::FileUtils::getInstance().setApplicationName("sugarloom");
        loom::FileUtils::getInstance().setDataDirEnvironment("SUGARLOOM_DATA_DIR");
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

    // A fresh level that waits for the first move; false (with the reason) if it does not.
    bool start(std::string& why, long* frames = nullptr) {
        clear();
        return launch(why, frames);
    }

    // Starts the program on the level in the scene left by clear() and steps until the board
    // waits for the first move; `frames` counts the frames stepped.
    bool launch(std::string& why, long* frames = nullptr) {
        if (!std::filesystem::is_directory(LOOM_RESOURCES_DIR)) {
            why = "the generated resources are missing; build the content first";
            return false;
        }
        LaunchOptions options;
        options.level = _level;
        options.hasSeed = true;
        options.seed = kSeed;
        options.headless = true;
        _app = std::make_unique<AppDelegate>(options);
        if (!_app->applicationDidFinishLaunching()) {
            why = "the game did not start";
            return false;
        }
        if (!stepUntilWaiting(kStartFrames, frames)) {
            why = "level " + std::to_string(_level) + " never waited for a move";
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

    // Takes the running game away: the director, the board and the dispatchers start empty.
    void clear() {
        _app.reset();
        loom::Director::getInstance().reset();
        CandyManager::purgeInstance();
        loom::TouchDispatcher::getInstance().reset();
        loom::KeyboardDispatcher::getInstance().reset();
        SceneMgr::getInstance()->resetForTests();
    }

private:
    int _level;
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

// The level bot's decision on a board at rest: reading the board and weighing every swap it
// offers. Level 5 is the full board of six colours; level 7 has four colours, so many more
// swaps to weigh.
void BM_LevelBotDecision(benchmark::State& state) {
    PlayScene scene(static_cast<int>(state.range(0)));
    std::string why;
    if (!scene.start(why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    CandyLevelBot bot(kSeed);
    const CandyManager& board = scene.board();
    for (auto _ : state) benchmark::DoNotOptimize(bot.choose(CandyLevelBot::readBoard(board)));
    state.counters["swaps"] = static_cast<double>(SwapOutlook::legalSwaps(CandyLevelBot::readBoard(board).pieces).size());
}
BENCHMARK(BM_LevelBotDecision)->Arg(kLevel)->Arg(7)->Unit(benchmark::kMicrosecond);

// Whole levels played by the level bot from the first move to the result dialog, in
// one process (no start-up of the program): levels per second on one core.
void BM_LevelBotWholeLevel(benchmark::State& state) {
    PlayScene scene;
    std::string why;
    long frames = 0;
    for (auto _ : state) {
        if (!scene.start(why)) {
            state.SkipWithError(why.c_str());
            break;
        }
        CandyAutoPlayer player;
        player.useLevelBot(kSeed);
        for (int i = 0; i < 100000 && !player.isDone(); ++i) {
            loom::Director::getInstance().step(kFrame);
            player.afterFrame();
            ++frames;
        }
        if (!player.isLevelOver()) {
            state.SkipWithError("the level did not end");
            break;
        }
    }
    state.counters["levels"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_LevelBotWholeLevel)->Unit(benchmark::kMillisecond);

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

// The colour bomb + colour bomb combination from the swap until the board waits again, each frame
// drawn into `renderer` (none: the headless backend): the figure is the slowest frame of each
// run, so a frame that decodes or uploads a picture in the middle of the combination shows.
// Each run starts a fresh level through the loading screen (which purges the textures of the
// level before and preloads again) with the same renderer throughout, as a window would.
void colourBombPairWorstFrame(benchmark::State& state, loom::Renderer* renderer) {
    PlayScene scene;
    loom::Director& director = loom::Director::getInstance();
    if (renderer) director.setRenderer(renderer);
    std::string why;
    double frameSum = 0;
    long frames = 0, runs = 0;
    for (auto _ : state) {
        if (!scene.start(why)) {
            state.SkipWithError(why.c_str());
            break;
        }
        CandyIndex from = cIndex(4, 4), to = cIndex(5, 4);
        if (!scene.place(from, ColorColorless, SpecialColorful) || !scene.place(to, ColorColorless, SpecialColorful) ||
            !scene.board().candyBaseLayer->tryToExchangeCandy(from, to)) {
            state.SkipWithError("the colour bombs could not be made or swapped");
            break;
        }
        double worst = 0;
        bool resting = false;
        for (int i = 0; i < kRestFrames && !resting; ++i) {
            const auto begin = std::chrono::steady_clock::now();
            director.step(kFrame);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            worst = std::max(worst, seconds);
            frameSum += seconds;
            ++frames;
            resting = CandyAutoPlayer::isWaitingForPlayer(scene.board());
        }
        if (!resting) {
            state.SkipWithError("the board did not come to rest");
            break;
        }
        state.SetIterationTime(worst);
        ++runs;
    }
    scene.clear();
    if (renderer) director.setRenderer(nullptr);
    if (runs > 0) {
        state.counters["mean_frame_ms"] = frameSum / static_cast<double>(frames) * 1e3;
        state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(runs);
    }
}

// On the headless backend (argument 0), and drawn whole every frame in software into a 720 x
// 1280 canvas (argument 1).
void BM_ColourBombPairWorstFrame(benchmark::State& state) {
    if (state.range(0) == 0) {
        colourBombPairWorstFrame(state, nullptr);
        return;
    }
    loom::SoftwareCanvas canvas(720, 1280);
    if (!canvas.isValid()) {
        state.SkipWithError("no software canvas");
        return;
    }
    colourBombPairWorstFrame(state, &canvas.renderer());
}
// Few runs: each plays a whole level start and combination in software, while the figure is one frame.
BENCHMARK(BM_ColourBombPairWorstFrame)->ArgName("software")->Arg(0)->Arg(1)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The same in a window with SDL's software renderer, drawn as the game's window draws:
// through its redraw filter, frames that change only part of the picture drawn and shown in
// part. The window is SDL's dummy video driver's, whose picture is the window's memory, so no
// display is needed and the figure leaves out only the copy of the damage to the screen. At
// 720 x 1280 the window shows the design screen pixel for pixel; at 708 x 1260 (the window on a
// 1400-pixel-high screen) every picture is scaled.
void BM_ColourBombPairWorstWindowFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    loom::SdlWindowHost host;
    if (!host.open("bench")) {
        state.SkipWithError("no window on SDL's dummy video driver");
        return;
    }
    const int wide = static_cast<int>(state.range(0)), high = static_cast<int>(state.range(1));
    SDL_SetWindowSize(host.window(), wide, high);
    SDL_Event event;
    while (SDL_PollEvent(&event)) host.handleEvent(event);
    // The dummy driver does not always tell of the new size itself.
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.windowID = SDL_GetWindowID(host.window());
    host.handleEvent(resized);
    int w = 0, h = 0;
    SDL_GetWindowSize(host.window(), &w, &h);
    if (w != wide || h != high) {
        state.SkipWithError("the window could not be made the size asked for");
        return;
    }
    colourBombPairWorstFrame(state, host.redrawFilter());
    state.counters["frames_in_part"] = static_cast<double>(host.redrawFilter()->framesDrawnInPart());
    state.counters["frames_drawn"] = static_cast<double>(host.redrawFilter()->framesDrawn());
}
BENCHMARK(BM_ColourBombPairWorstWindowFrame)->ArgNames({"wide", "high"})->Args({720, 1280})->Args({708, 1260})->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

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

// Whole frames at rest of level 45, whose board's clip is made of many rectangles: what the
// clipped board costs to draw on top of the rest.
constexpr int kClippedLevel = 45;

void BM_ClippedBoardPlayFrame(benchmark::State& state) {
    PlayScene scene(kClippedLevel);
    std::string why;
    if (!scene.start(why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    loom::ClippingNode* clipper = scene.board().candyBaseLayer->getClipper();
    for (auto _ : state) loom::Director::getInstance().step(kFrame);
    state.counters["clip_rects"] = static_cast<double>(clipper->clipRects(clipper->getNodeToWorldTransform()).size());
}
BENCHMARK(BM_ClippedBoardPlayFrame)->Unit(benchmark::kMicrosecond);

// The drawing alone of that frame: the scene visited into the headless backend, no update.
void BM_ClippedBoardDraw(benchmark::State& state) {
    PlayScene scene(kClippedLevel);
    std::string why;
    if (!scene.start(why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    loom::NullRenderer null;
    loom::Scene* running = loom::Director::getInstance().getRunningScene();
    for (auto _ : state) {
        null.beginFrame(loom::Color4B(0, 0, 0, 255));
        running->visit(null, loom::AffineTransform::identity());
        null.endFrame();
    }
    state.counters["draws"] = static_cast<double>(null.drawCalls()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ClippedBoardDraw)->Unit(benchmark::kMicrosecond);

// The particle effects a big cascade shows at once: 20 at cells of the board, the stripes and
// the striped + striped on the board's clipper, the rest on the effect layer.
constexpr size_t kEffectsAtOnce = 20;

void showTwentyEffects(CandyEffectLayer& effects) {
    for (int x = 0; x < 6; ++x) effects.displaySingleNormalDispelEffect(cIndex(x, 2));
    effects.displayHorizonDispelEffect(cIndex(1, 3), ColorRed);
    effects.displayHorizonDispelEffect(cIndex(7, 5), ColorOrange);
    effects.displayVerticalDispelEffect(cIndex(2, 4), ColorBlue);
    effects.displayVerticalDispelEffect(cIndex(6, 6), ColorGreen);
    effects.displayBombDispelEffect(cIndex(4, 4));
    effects.displayBombDispelEffect(cIndex(4, 7));
    effects.displayComSSEffect(cIndex(3, 3), ColorYellow, ColorPurple);
    effects.displayRouleteeMakeStrip(cIndex(5, 1));
    effects.displayRouleteeMakeBomb(cIndex(8, 1));
    effects.displayBreakJelly(cIndex(0, 6), 1);
    effects.displayBreakJelly(cIndex(1, 6), 2);
    for (int x = 3; x < 6; ++x) effects.displayColorTarget(cIndex(x, 8));
}

// The particle effect nodes of the play scene: on the effect layer and on the board's clipper.
std::vector<loom::Node*> particleEffects(CandyManager& board) {
    std::vector<loom::Node*> out;
    loom::Node* parents[] = {board.candyEffectLayer.get(), board.candyBaseLayer->getClipper()};
    for (loom::Node* parent : parents) {
        for (loom::Node* child : parent->getChildren()) {
            if (child->getName().starts_with("ParticleEffect")) out.push_back(child);
        }
    }
    return out;
}

// Shows the 20 and returns their nodes (those that were not there just before, whatever the
// HUD or the board showed of their own meanwhile); empty if not exactly 20 came.
std::vector<loom::RefPtr<loom::Node>> startTwentyEffects(CandyManager& board) {
    const std::vector<loom::Node*> before = particleEffects(board);
    const std::set<loom::Node*> resident(before.begin(), before.end());
    showTwentyEffects(*board.candyEffectLayer);
    std::vector<loom::RefPtr<loom::Node>> shown;
    for (loom::Node* node : particleEffects(board)) {
        if (!resident.count(node)) shown.emplace_back(node);
    }
    if (shown.size() != kEffectsAtOnce) shown.clear();
    return shown;
}

int liveParticles(const std::vector<loom::RefPtr<loom::Node>>& effects) {
    int count = 0;
    for (const auto& effect : effects) {
        for (loom::Node* child : effect->getChildren()) {
            if (auto* emitter = dynamic_cast<loom::ParticleSystem*>(child)) count += emitter->getParticleCount();
        }
    }
    return count;
}

// A 720 x 1280 picture drawn by SDL's software renderer; null (the benchmark skipped) when SDL
// cannot make one.
std::unique_ptr<loom::SoftwareCanvas> softwareCanvas(benchmark::State& state) {
    auto canvas = std::make_unique<loom::SoftwareCanvas>(720, 1280);
    if (canvas->isValid()) return canvas;
    state.SkipWithError("no software canvas");
    return nullptr;
}

// One frame of the play scene while 20 particle effects run, drawn by `renderer` (the headless
// backend's nothing when null). Every round shows 20 fresh effects (outside the figures:
// BM_ShowTwentyEffects times that) and steps the 0.3 s in which their bursts are busy; then
// they are taken away, so that always the same 20 run. A round whose middle frame has no
// particle alive fails the benchmark: it would measure nothing.
void runTwentyEffects(benchmark::State& state, loom::Renderer* renderer) {
    constexpr int kFramesPerRound = 18;
    constexpr int kSampledFrame = kFramesPerRound / 2;
    PlayScene scene;
    std::string why;
    if (!scene.start(why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    loom::Director& director = loom::Director::getInstance();
    loom::Renderer* headless = director.getRenderer();
    if (renderer) director.setRenderer(renderer);
    CandyManager& board = scene.board();
    std::vector<loom::RefPtr<loom::Node>> running;
    int frameInRound = kFramesPerRound;
    long particles = 0;
    long samples = 0;
    for (auto _ : state) {
        if (frameInRound == kFramesPerRound) {
            state.PauseTiming();
            for (const auto& effect : running) effect->removeFromParent();
            running = startTwentyEffects(board);
            frameInRound = 0;
            state.ResumeTiming();
            if (running.empty()) {
                state.SkipWithError("the play scene did not show 20 particle effects");
                break;
            }
        }
        director.step(kFrame);
        if (++frameInRound == kSampledFrame) {
            state.PauseTiming();
            const int alive = liveParticles(running);
            particles += alive;
            ++samples;
            state.ResumeTiming();
            if (alive == 0) {
                state.SkipWithError("the 20 effects had no particle alive in the middle of their round");
                break;
            }
        }
    }
    director.setRenderer(headless);
    if (samples > 0) state.counters["particles_mid_round"] = static_cast<double>(particles) / static_cast<double>(samples);
}

void BM_FrameWithTwentyEffects(benchmark::State& state) { runTwentyEffects(state, nullptr); }
BENCHMARK(BM_FrameWithTwentyEffects)->Unit(benchmark::kMicrosecond);

// The same frames drawn by SDL's software renderer into a 720 x 1280 picture: what the effects
// cost where there is no graphics card.
void BM_FrameWithTwentyEffectsSoftware(benchmark::State& state) {
    std::unique_ptr<loom::SoftwareCanvas> canvas = softwareCanvas(state);
    if (!canvas) return;
    runTwentyEffects(state, &canvas->renderer());
}
BENCHMARK(BM_FrameWithTwentyEffectsSoftware)->Unit(benchmark::kMillisecond);

// The drawing alone of the 20 effects in the middle of their round (frame 9 of 18, when most
// particles are alive), by SDL's software renderer into a 720 x 1280 picture: each effect
// visited where it stands in the scene, nothing else drawn, no update. `straight`: the quads
// go straight into the canvas's surface, as the canvas and the software window draw them;
// otherwise through SDL's triangles, as they were drawn before (the reference).
void drawTwentyEffects(benchmark::State& state, bool straight) {
    constexpr int kMiddleFrame = 9;
    std::unique_ptr<loom::SoftwareCanvas> canvas = softwareCanvas(state);
    if (!canvas) return;
    if (!straight) canvas->renderer().setSurface(nullptr);
    PlayScene scene;
    std::string why;
    if (!scene.start(why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    std::vector<loom::RefPtr<loom::Node>> effects = startTwentyEffects(scene.board());
    if (effects.empty()) {
        state.SkipWithError("the play scene did not show 20 particle effects");
        return;
    }
    for (int i = 0; i < kMiddleFrame; ++i) loom::Director::getInstance().step(kFrame);
    const int alive = liveParticles(effects);
    if (alive == 0) {
        state.SkipWithError("the 20 effects had no particle alive in the middle of their round");
        return;
    }
    loom::SdlRenderer& renderer = canvas->renderer();
    for (auto _ : state) {
        renderer.beginFrame(loom::Color4B(0, 0, 0, 255));
        for (const auto& effect : effects) effect->visit(renderer, effect->getParent()->getNodeToWorldTransform());
        renderer.endFrame();
    }
    state.counters["particles"] = alive;
}

void BM_DrawTwentyEffectsSoftware(benchmark::State& state) { drawTwentyEffects(state, true); }
BENCHMARK(BM_DrawTwentyEffectsSoftware)->Unit(benchmark::kMillisecond);

void BM_DrawTwentyEffectsSdlTriangles(benchmark::State& state) { drawTwentyEffects(state, false); }
BENCHMARK(BM_DrawTwentyEffectsSdlTriangles)->Unit(benchmark::kMillisecond);

// Whole frames of the board at rest drawn by the software renderer: the base of the frames
// with effects above.
void BM_IdlePlaySceneFrameSoftware(benchmark::State& state) {
    std::unique_ptr<loom::SoftwareCanvas> canvas = softwareCanvas(state);
    if (!canvas) return;
    PlayScene scene;
    std::string why;
    if (!scene.start(why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    loom::Director& director = loom::Director::getInstance();
    loom::Renderer* headless = director.getRenderer();
    director.setRenderer(&canvas->renderer());
    for (auto _ : state) director.step(kFrame);
    director.setRenderer(headless);
}
BENCHMARK(BM_IdlePlaySceneFrameSoftware)->Unit(benchmark::kMillisecond);

// Showing the 20 effects of one cascade: copies of the loaded emitters, placed, coloured and
// added (no file is read). The effects are taken away, and a frame stepped, outside the figures.
void BM_ShowTwentyEffects(benchmark::State& state) {
    PlayScene scene;
    std::string why;
    if (!scene.start(why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    CandyManager& board = scene.board();
    for (auto _ : state) {
        std::vector<loom::RefPtr<loom::Node>> shown = startTwentyEffects(board);
        state.PauseTiming();
        if (shown.empty()) {
            state.SkipWithError("the play scene did not show 20 particle effects");
            break;
        }
        for (const auto& effect : shown) effect->removeFromParent();
        shown.clear();
        // A frame between showings, as in play: the frame's end frees what was taken away.
        loom::Director::getInstance().step(kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowTwentyEffects)->Unit(benchmark::kMicrosecond);

// Start-up from nothing to the first frame in which the board of level 5 waits for the player,
// in process and headless: the game's start-up, the loading screen with its preloads (all 36
// particle effects, the candy sheet), the sounds, the play scene, its intro, until the first
// move is possible. Before each run (outside the figures) the game is taken away and everything
// loaded is forgotten: textures, sprite frames, the particle effects and the preloaded sounds.
// The sound manager is made once and keeps its paths; its preload is timed with each start-up.
void BM_StartUpToFirstInteractiveFrame(benchmark::State& state) {
    PlayScene scene;
    std::string why;
    MusicMgr* music = MusicMgr::getInstance();
    long frames = 0;
    long runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.clear();
        ParticleMgr::purgeInstance();
        music->unreloadMusic();
        loom::SpriteFrameCache::getInstance().removeSpriteFrames();
        loom::TextureCache::getInstance().removeAllTextures();
        state.ResumeTiming();

        music->reloadMusic();
        if (!scene.launch(why, &frames)) {
            state.SkipWithError(why.c_str());
            break;
        }
        ++runs;
    }
    if (runs > 0) state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(runs);
}
BENCHMARK(BM_StartUpToFirstInteractiveFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
