// The engine's frame costs: one frame of a busy scene drawn into nothing, the same scene
// drawn by the software renderer into a 720 x 1280 picture, two big faint glows drawn by it,
// the game's start-up, and the scaled straight copies of a busy board frame drawn into a
// window's surface.
#include "Frame/AppDelegate.h"
#include "actions/Actions.h"
#include "audio/AudioEngine.h"
#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "particles/ParticleTexture.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/SoftwareCanvas.h"
#include "platform/sdl/SurfaceCopy.h"
#include "render/NullRenderer.h"
#include "render/Sprite.h"
#include "render/SpriteFrameCache.h"
#include "render/Texture.h"
#include "render/TextureCache.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <random>
#include <vector>

#include <stdlib.h>

namespace {

using namespace loom;

constexpr int kSprites = 400;
constexpr int kAnimated = 150;
constexpr float kFrameTime = 1.0f / 60.0f;

// A 64 x 64 round candy-like picture made in code, so the benchmark needs no files.
Texture* makeTexture() {
    constexpr int kSide = 64;
    std::vector<uint8_t> rgba(kSide * kSide * 4);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            float dx = static_cast<float>(x) - 31.5f, dy = static_cast<float>(y) - 31.5f;
            bool inside = dx * dx + dy * dy < 30.0f * 30.0f;
            uint8_t* p = &rgba[(y * kSide + x) * 4];
            p[0] = static_cast<uint8_t>(128 + x * 2);
            p[1] = static_cast<uint8_t>(60 + y * 3);
            p[2] = 200;
            p[3] = inside ? 255 : 0;
        }
    }
    return Texture::createWithPixels(kSide, kSide, std::move(rgba));
}

// A board-sized crowd: 400 sprites on a grid over the screen, 150 of them moving, turning
// or pulsing forever.
void showBusyScene() {
    Director& director = Director::getInstance();
    director.reset();
    Texture* texture = makeTexture();
    Scene* scene = Scene::create();
    for (int i = 0; i < kSprites; ++i) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(Vec2(36.0f + static_cast<float>(i % 20) * 34.0f, 80.0f + static_cast<float>(i / 20) * 56.0f));
        if (i < kAnimated) {
            FiniteTimeAction* step = nullptr;
            switch (i % 3) {
            case 0: step = MoveBy::create(0.5f, Vec2(20, 10)); break;
            case 1: step = RotateBy::create(0.7f, 90); break;
            default: step = ScaleBy::create(0.4f, 1.2f); break;
            }
            sprite->runAction(RepeatForever::create(Sequence::create({step, step->reverse()})));
        }
        scene->addChild(sprite);
    }
    director.runWithScene(scene);
    director.step(kFrameTime);  // the scene enters and the pool settles
}

void BM_FrameNullRenderer(benchmark::State& state) {
    NullRenderer renderer;
    Director& director = Director::getInstance();
    showBusyScene();
    director.setRenderer(&renderer);
    for (auto _ : state) director.step(kFrameTime);
    director.setRenderer(nullptr);
    director.reset();
    state.counters["sprites"] = kSprites;
    state.counters["actions"] = kAnimated;
}
BENCHMARK(BM_FrameNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_FrameSoftwareCanvas(benchmark::State& state) {
    SoftwareCanvas canvas(720, 1280);
    if (!canvas.isValid()) {
        state.SkipWithError("no software canvas");
        return;
    }
    Director& director = Director::getInstance();
    showBusyScene();
    director.setRenderer(&canvas.renderer());
    for (auto _ : state) director.step(kFrameTime);
    director.setRenderer(nullptr);
    director.reset();
}
BENCHMARK(BM_FrameSoftwareCanvas)->Unit(benchmark::kMillisecond);

// Two particles as a colour bomb's glow leaves them: the soft dot turned, 600 x 600 pixels,
// white at alpha 8 and added, each cut by the sides of a 720 x 1280 picture. The counter
// "time_per_pixel" is the time over the pixels whose centres the two squares cover.
void BM_BigFaintGlowSoftware(benchmark::State& state) {
    constexpr int kWide = 720, kHigh = 1280;
    SoftwareCanvas canvas(kWide, kHigh, Size(kWide, kHigh));
    if (!canvas.isValid()) {
        state.SkipWithError("no software canvas");
        return;
    }
    struct Glow {
        Vec2 centre;
        float degrees;
    };
    const Glow glows[] = {{Vec2(300, 700), 25}, {Vec2(480, 560), 62}};
    constexpr float kSide = 600;
    const Color4B faint(255, 255, 255, 8);
    std::vector<Vertex> quads;
    double pixels = 0;
    for (const Glow& g : glows) {
        const float c = std::cos(g.degrees * 3.14159265f / 180), s = std::sin(g.degrees * 3.14159265f / 180);
        auto corner = [&](float x, float y) { return Vec2(g.centre.x + x * c + y * s, g.centre.y - x * s + y * c); };
        const float h = kSide / 2;
        quads.push_back({corner(-h, -h), faint, Vec2(0, 1)});
        quads.push_back({corner(h, -h), faint, Vec2(1, 1)});
        quads.push_back({corner(-h, h), faint, Vec2(0, 0)});
        quads.push_back({corner(h, h), faint, Vec2(1, 0)});
        for (int y = 0; y < kHigh; ++y) {
            for (int x = 0; x < kWide; ++x) {
                // The pixel's centre in design units (y up), turned back into the square's frame.
                const float dx = static_cast<float>(x) + 0.5f - g.centre.x, dy = static_cast<float>(kHigh - y) - 0.5f - g.centre.y;
                const float along = dx * c - dy * s, across = dx * s + dy * c;
                if (std::fabs(along) < h && std::fabs(across) < h) ++pixels;
            }
        }
    }
    Texture* dot = ParticleTexture::softDot();
    canvas.renderer().beginFrame(Color4B(20, 30, 60, 255));
    for (auto _ : state) canvas.renderer().drawQuads(dot, quads.data(), 2, BlendMode::Additive);
    canvas.renderer().endFrame();
    state.counters["time_per_pixel"] =
        benchmark::Counter(pixels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BigFaintGlowSoftware)->Unit(benchmark::kMicrosecond);

// Headless start-up to the first frame, in process: the game's start-up sequence
// (applicationDidFinishLaunching) and one Director::step, from empty texture and sprite-frame
// caches each time, so every picture the first scene needs is read and decoded again. The
// profile goes to a throw-away folder, never the user's.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    if (!std::filesystem::is_directory(LOOM_RESOURCES_DIR)) {
        state.SkipWithError("the generated resources are missing; build the content first");
        return;
    }
    std::string data = (std::filesystem::temp_directory_path() / "loom-bench-XXXXXX").string();
    if (!mkdtemp(data.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    FileUtils::getInstance().setApplicationName("sugarloom");
    FileUtils::getInstance().setDataDirEnvironment("SUGARLOOM_DATA_DIR");
    FileUtils::getInstance().setResourceRoot(LOOM_RESOURCES_DIR);
    FileUtils::getInstance().setWritablePath(data);
    AudioEngine::getInstance().useSilent();
    HeadlessRunner runner;
    Director& director = Director::getInstance();
    // The start-up's log lines would swamp the figures; they are not what is measured.
    setLogSink([](const std::string&) {});
    for (auto _ : state) {
        state.PauseTiming();
        director.reset();
        SpriteFrameCache::getInstance().removeSpriteFrames();
        TextureCache::getInstance().removeAllTextures();
        state.ResumeTiming();

        LaunchOptions options;
        options.headless = true;
        AppDelegate app(options);
        if (!app.applicationDidFinishLaunching()) {
            state.SkipWithError("the game did not start");
            break;
        }
        director.step(HeadlessRunner::kFrameTime);
        state.counters["pictures"] = static_cast<double>(TextureCache::getInstance().size());
    }
    director.reset();
    setLogSink(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

// The scaled copies of the colour bomb pair's slowest frames, drawn straight into a 720 x 1280
// ARGB8888 surface (a window's) over noise: 162 score digits of 41 x 62 texels at 22 x 33
// pixels, faded, or 81 opaque candies of 76 x 76 texels at 72 x 72.
struct ScaledCopies {
    int texelsWide, texelsHigh, pixelsWide, pixelsHigh, count;
    Color4B color;
};
const ScaledCopies kDigits{41, 62, 22, 33, 162, Color4B(255, 255, 255, 180)};
const ScaledCopies kCandies{76, 76, 72, 72, 81, Color4B(255, 255, 255, 255)};

void BM_ScaledCopies(benchmark::State& state, ScaledCopies copies) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        state.SkipWithError("no surface");
        return;
    }
    std::mt19937 random(7);
    auto* words = static_cast<uint32_t*>(surface->pixels);
    for (int i = 0; i < surface->h * surface->pitch / 4; ++i) words[i] = random();
    // A round shape with a soft edge, transparent around it, as digits and candies are.
    const int w = copies.texelsWide, h = copies.texelsHigh;
    std::vector<uint8_t> rgba(static_cast<size_t>(w * h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(w) - 0.5f;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(h) - 0.5f;
            const float edge = (0.45f - std::sqrt(dx * dx + dy * dy)) * 40.0f;
            uint8_t* p = &rgba[static_cast<size_t>(y * w + x) * 4];
            p[0] = static_cast<uint8_t>(random());
            p[1] = static_cast<uint8_t>(random());
            p[2] = static_cast<uint8_t>(random());
            p[3] = static_cast<uint8_t>(std::clamp(edge, 0.0f, 1.0f) * 255.0f);
        }
    }
    const SurfaceCopy::Picture picture{rgba.data(), w, h};
    const SDL_Rect clip{0, 0, surface->w, surface->h};
    const int across = surface->w / copies.pixelsWide;
    for (auto _ : state) {
        for (int i = 0; i < copies.count; ++i) {
            const SDL_Rect to{(i % across) * copies.pixelsWide, 100 + (i / across) * copies.pixelsHigh, copies.pixelsWide,
                              copies.pixelsHigh};
            SurfaceCopy::draw(surface, clip, picture, SurfaceCopy::Placement{to, SDL_Point{0, 0}, SDL_Point{w, h}},
                              copies.color, BlendMode::Alpha);
        }
        benchmark::DoNotOptimize(surface->pixels);
        benchmark::ClobberMemory();
    }
    state.counters["copies"] = copies.count;
    SDL_FreeSurface(surface);
}
BENCHMARK_CAPTURE(BM_ScaledCopies, digits, kDigits)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ScaledCopies, candies, kCandies)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
