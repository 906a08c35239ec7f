// Straight rectangles, unscaled or scaled, drawn straight into the software renderer's surface must give
// every pixel SDL's software renderer gives for the same rectangle: each case is drawn by a
// renderer that knows its surface (straight in) and by one that does not (through SDL), over
// the same background of noise, and the surfaces are compared word for word.
#include "RenderTestSupport.h"

#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SurfaceCopy.h"
#include "render/Texture.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace loom;
using namespace loom::test;

namespace {

class SurfaceCopyTest : public RenderTest {};

constexpr int kWide = 64, kHigh = 48;

// Noise of every alpha, in runs of six texels transparent, opaque or of any alpha.
Picture noise(int w, int h, unsigned seed) {
    Picture p(w, h);
    std::mt19937 random(seed);
    for (int y = 0; y < h; ++y) {
        uint32_t run = 0;
        for (int x = 0; x < w; ++x) {
            const uint32_t v = random();
            if (x % 6 == 0) run = v % 3;
            const uint8_t alpha = run == 0 ? 0 : run == 1 ? 255 : static_cast<uint8_t>(v >> 24);
            p.set(x, y, Color4B(static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16), alpha));
        }
    }
    return p;
}

// A software renderer over a surface of its own, in one pixel format.
struct Target {
    Target(Uint32 format, Size design, bool straight, int wide = kWide, int high = kHigh) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, wide, high, 32, format);
        sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (sdl) renderer = std::make_unique<SdlRenderer>(sdl, design);
        if (renderer && straight) renderer->setSurface(surface);
    }
    ~Target() {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
    std::vector<uint32_t> words() const {
        std::vector<uint32_t> all;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
            all.insert(all.end(), row, row + surface->w);
        }
        return all;
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
};

// A straight rectangle as sprites send it: its top left corner at (left, top) in pixels (y
// down), showing texels from (u, v), `scale` pixels a texel; a flip swaps the sides' texels.
struct Piece {
    float left, top;
    int u, v, w, h;
    float scale = 1;
    bool flipped = false;
    bool upsideDown = false;  // v runs the other way
    float scaleDown = -1;     // pixels a texel down, when not `scale`
};

void addPiece(std::vector<Vertex>& vertices, std::vector<int>& indices, const Piece& p, Color4B color, Size texels,
              float designHigh) {
    const float x0 = p.left, x1 = p.left + static_cast<float>(p.w) * p.scale;
    // Design units are pixels here; y points up.
    const float down = p.scaleDown < 0 ? p.scale : p.scaleDown;
    const float yTop = designHigh - p.top, yBottom = designHigh - (p.top + static_cast<float>(p.h) * down);
    float u0 = static_cast<float>(p.u) / texels.width, u1 = static_cast<float>(p.u + p.w) / texels.width;
    float v0 = static_cast<float>(p.v) / texels.height, v1 = static_cast<float>(p.v + p.h) / texels.height;
    if (p.flipped) std::swap(u0, u1);
    if (p.upsideDown) std::swap(v0, v1);
    const int base = static_cast<int>(vertices.size());
    vertices.push_back({Vec2(x0, yBottom), color, Vec2(u0, v1)});
    vertices.push_back({Vec2(x1, yBottom), color, Vec2(u1, v1)});
    vertices.push_back({Vec2(x0, yTop), color, Vec2(u0, v0)});
    vertices.push_back({Vec2(x1, yTop), color, Vec2(u1, v0)});
    indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
}

struct CopyCase {
    const char* name;
    Uint32 format;
    BlendMode blend;
    Color4B color;
    std::vector<Piece> pieces;      // drawn in one call
    std::optional<Rect> clip = std::nullopt;  // design units
    Size design = Size(kWide, kHigh);
    // SDL calls the straight renderer still makes: 1 for what is left to SDL.
    unsigned long leftToSdl = 0;
    Size surface = Size(kWide, kHigh);
    Size picture = Size(40, 30);
};

// A surface and a design wide enough for a row stretched in more than one chunk of columns.
constexpr Size kWideSurface(320, 40);

const Color4B kOpaque(255, 255, 255, 255), kFaded(255, 255, 255, 140), kTinted(250, 120, 30, 255), kTintedAndFaded(90, 200, 255, 77);

const CopyCase kCases[] = {
    {"FadedRgba32", SDL_PIXELFORMAT_RGBA32, BlendMode::Alpha, kFaded, {{10, 7, 3, 2, 30, 20}}},
    {"FadedArgb8888", SDL_PIXELFORMAT_ARGB8888, BlendMode::Alpha, kFaded, {{10, 7, 3, 2, 30, 20}}},
    {"FadedRgb888", SDL_PIXELFORMAT_RGB888, BlendMode::Alpha, kFaded, {{10, 7, 3, 2, 30, 20}}},
    {"TintedRgba32", SDL_PIXELFORMAT_RGBA32, BlendMode::Alpha, kTinted, {{5, 5, 0, 0, 33, 25}}},
    {"TintedAndFadedArgb8888", SDL_PIXELFORMAT_ARGB8888, BlendMode::Alpha, kTintedAndFaded, {{5, 5, 0, 0, 33, 25}}},
    {"AddedRgba32", SDL_PIXELFORMAT_RGBA32, BlendMode::Additive, kTintedAndFaded, {{12, 9, 4, 4, 25, 21}}},
    {"AddedRgb888", SDL_PIXELFORMAT_RGB888, BlendMode::Additive, kFaded, {{12, 9, 4, 4, 25, 21}}},
    {"UnblendedArgb8888", SDL_PIXELFORMAT_ARGB8888, BlendMode::None, kTintedAndFaded, {{12, 9, 4, 4, 25, 21}}},
    {"UnblendedRgb888", SDL_PIXELFORMAT_RGB888, BlendMode::None, kTinted, {{12, 9, 4, 4, 25, 21}}},
    // Opaque white SDL blends with arithmetic of its own, which differs between RGBA32 and the others.
    {"OpaqueRgba32", SDL_PIXELFORMAT_RGBA32, BlendMode::Alpha, kOpaque, {{10.5f, 7.25f, 3, 2, 30, 20}}},
    {"OpaqueArgb8888", SDL_PIXELFORMAT_ARGB8888, BlendMode::Alpha, kOpaque, {{10.5f, 7.25f, 3, 2, 30, 20}}},
    {"OpaqueRgb888", SDL_PIXELFORMAT_RGB888, BlendMode::Alpha, kOpaque, {{10.5f, 7.25f, 3, 2, 30, 20}}},
    {"OpaqueUnblendedRgb888", SDL_PIXELFORMAT_RGB888, BlendMode::None, kOpaque, {{10.5f, 7.25f, 3, 2, 30, 20}}},
    {"OpaqueAddedArgb8888", SDL_PIXELFORMAT_ARGB8888, BlendMode::Additive, kOpaque, {{10.5f, 7.25f, 3, 2, 30, 20}}},
    // SDL truncates the corner and the size to whole pixels, towards 0 left of the surface.
    {"FractionalCorners", SDL_PIXELFORMAT_RGBA32, BlendMode::Alpha, kFaded, {{10.375f, 6.75f, 2, 1, 20, 20}, {40.5f, 30.125f, 1, 2, 13, 11}}},
    {"FractionalArgb8888", SDL_PIXELFORMAT_ARGB8888, BlendMode::Additive, kTinted, {{33.99f, 0.5f, 0, 5, 17, 9}}},
    {"PastTheSurfaceEdges", SDL_PIXELFORMAT_ARGB8888, BlendMode::Alpha, kTintedAndFaded,
     {{-6.6f, -3.2f, 1, 1, 20, 15}, {52.3f, 40.8f, 0, 0, 30, 20}}},
    {"Clipped", SDL_PIXELFORMAT_RGB888, BlendMode::Alpha, kTinted, {{4.25f, 6.5f, 0, 0, 38, 28}}, Rect(9, 14, 20, 17)},
    {"IntoTheLetterboxBars", SDL_PIXELFORMAT_RGBA32, BlendMode::Alpha, kFaded, {{20.5f, -6.3f, 0, 0, 24, 20}},
     std::nullopt, Size(kWide, 32)},
    // One call, the first piece scaled and the second unscaled over it, both straight in.
    {"AfterAScaledPieceOfTheSameCall", SDL_PIXELFORMAT_ARGB8888, BlendMode::Alpha, kTintedAndFaded,
     {{8, 8, 0, 0, 20, 16, 1.5f}, {20.2f, 14.6f, 10, 4, 24, 20}}},
    // 11 texels high from y 30.99 come out 10.99999 pixels high in float: SDL stretches them into 10.
    {"SizeJustUnderItsTexels", SDL_PIXELFORMAT_RGBA32, BlendMode::Alpha, kFaded, {{40.5f, 30.99f, 1, 2, 13, 11}}},

    // Scaled: stretched first (positions in 16.16, weights of 7 bits), then blended.
    {"ScaledUpRgba32", SDL_PIXELFORMAT_RGBA32, BlendMode::Alpha, kFaded, {{8, 8, 0, 0, 20, 16, 1.5f}}},
    {"ScaledUpOpaqueArgb8888", SDL_PIXELFORMAT_ARGB8888, BlendMode::Alpha, kOpaque, {{3.7f, 2.2f, 5, 3, 17, 13, 2.6f}}},
    {"ScaledDownOpaqueRgb888", SDL_PIXELFORMAT_RGB888, BlendMode::Alpha, kOpaque, {{10.25f, 5.5f, 0, 0, 40, 30, 0.98f}}},
    {"ScaledDownTintedArgb8888", SDL_PIXELFORMAT_ARGB8888, BlendMode::Alpha, kTinted, {{6.6f, 9.1f, 2, 1, 37, 27, 0.75f}}},
    {"ScaledDownFarRgba32", SDL_PIXELFORMAT_RGBA32, BlendMode::Alpha, kTintedAndFaded, {{20.5f, 13.3f, 0, 0, 40, 30, 0.3f}}},
    {"ScaledAddedRgb888", SDL_PIXELFORMAT_RGB888, BlendMode::Additive, kTintedAndFaded, {{12.4f, 9.9f, 4, 4, 25, 21, 1.3f}}},
    {"ScaledOpaqueAddedRgba32", SDL_PIXELFORMAT_RGBA32, BlendMode::Additive, kOpaque, {{12.4f, 9.9f, 4, 4, 25, 21, 0.8f}}},
    {"ScaledUnblendedArgb8888", SDL_PIXELFORMAT_ARGB8888, BlendMode::None, kTintedAndFaded, {{5.5f, 4.5f, 1, 1, 30, 22, 1.7f}}},
    {"ScaledOpaqueUnblendedRgb888", SDL_PIXELFORMAT_RGB888, BlendMode::None, kOpaque, {{5.5f, 4.5f, 1, 1, 30, 22, 0.6f}}},
    // Scaled one way only.
    {"ScaledOneWayRgba32", SDL_PIXELFORMAT_RGBA32, BlendMode::Alpha, kTinted,
     {{4.5f, 7.5f, 3, 2, 20, 20, 1.6f, false, false, 1}, {40, 10, 5, 0, 10, 30, 1, false, false, 0.8f}}},
    {"ScaledPastTheSurfaceEdges", SDL_PIXELFORMAT_ARGB8888, BlendMode::Alpha, kFaded,
     {{-9.6f, -5.2f, 1, 1, 20, 15, 1.4f}, {50.3f, 38.8f, 0, 0, 30, 20, 1.25f}}},
    // A clip that holds the whole of it, letterbox bars included, leaves the copy alike.
    {"ScaledInsideAClip", SDL_PIXELFORMAT_RGB888, BlendMode::Alpha, kTinted, {{10.25f, 12.5f, 0, 0, 30, 20, 1.2f}},
     Rect(9, 10, 40, 27)},
    // Cut by a clip, SDL stretches only the texels left over the pixels left, each rounded.
    {"ScaledAndClipped", SDL_PIXELFORMAT_RGB888, BlendMode::Alpha, kTinted, {{4.25f, 6.5f, 0, 0, 38, 28, 1.2f}},
     Rect(9, 14, 20, 17)},
    {"ScaledDownAndClippedOnEverySide", SDL_PIXELFORMAT_ARGB8888, BlendMode::Alpha, kFaded,
     {{3.3f, 2.7f, 1, 2, 37, 27, 0.83f}}, Rect(7.5f, 11.2f, 19.3f, 14.6f)},
    {"ScaledOneWayAndClippedAcross", SDL_PIXELFORMAT_RGBA32, BlendMode::Additive, kTintedAndFaded,
     {{6.6f, 5.1f, 0, 0, 20, 14, 2.3f, false, false, 1}}, Rect(12.7f, 0, 25.4f, 60)},
    // A candy of the board's top row a pixel over the board's clip, as in a window of 708 x 1260.
    {"ScaledDownAPixelOverTheClip", SDL_PIXELFORMAT_ARGB8888, BlendMode::Alpha, kOpaque,
     {{10.4f, 9.6f, 0, 0, 40, 30, 0.983f}}, Rect(0, 0, kWide, kHigh - 10.f)},
    {"ScaledAndClippedPastTheSurfaceEdges", SDL_PIXELFORMAT_ARGB8888, BlendMode::Alpha, kTinted,
     {{-9.6f, -5.2f, 1, 1, 20, 15, 1.4f}, {50.3f, 38.8f, 0, 0, 30, 20, 1.25f}}, Rect(2, 3, 55, 30)},
    {"ScaledIntoTheLetterboxBars", SDL_PIXELFORMAT_RGBA32, BlendMode::Alpha, kFaded,
     {{20.5f, -6.3f, 0, 0, 24, 20, 1.1f}}, std::nullopt, Size(kWide, 32)},
    {"FlippedStaysWithSdl", SDL_PIXELFORMAT_RGBA32, BlendMode::Alpha, kFaded, {{8, 8, 0, 0, 20, 16, 1, true}},
     std::nullopt, Size(kWide, kHigh), 1},
    // The whole picture upside down (as render targets are shown) is its rows the other way round.
    {"UpsideDownRgba32", SDL_PIXELFORMAT_RGBA32, BlendMode::Alpha, kOpaque, {{9.5f, 6.25f, 0, 0, 40, 30, 1, false, true}}},
    {"UpsideDownArgb8888", SDL_PIXELFORMAT_ARGB8888, BlendMode::Alpha, kFaded, {{9.5f, 6.25f, 0, 0, 40, 30, 1, false, true}}},
    {"UpsideDownClippedRgb888", SDL_PIXELFORMAT_RGB888, BlendMode::Alpha, kOpaque, {{9.5f, 6.25f, 0, 0, 40, 30, 1, false, true}},
     Rect(12, 10, 30, 20)},
    {"PartUpsideDownStaysWithSdl", SDL_PIXELFORMAT_RGB888, BlendMode::Alpha, kOpaque, {{9, 6, 2, 3, 30, 20, 1, false, true}},
     std::nullopt, Size(kWide, kHigh), 1},
    // Rows narrower than the eight pixels blended at a time, scaled and unscaled.
    {"NarrowRowsArgb8888", SDL_PIXELFORMAT_ARGB8888, BlendMode::Alpha, kTintedAndFaded,
     {{10.5f, 10.5f, 0, 0, 9, 30, 0.6f}, {30.2f, 6.7f, 3, 2, 5, 17}, {44, 20, 7, 3, 7, 9, 1, false, false, 1.3f}}},
    {"NarrowRowsOpaqueRgb888", SDL_PIXELFORMAT_RGB888, BlendMode::Alpha, kOpaque,
     {{10.5f, 10.5f, 0, 0, 9, 30, 0.6f}, {30.2f, 6.7f, 3, 2, 5, 17}, {44, 20, 7, 3, 7, 9, 1, false, false, 1.3f}}},
    // Stretched wider than a chunk of columns, and from more texels than a chunk mixes at a time.
    {"ScaledUpPastAChunkArgb8888", SDL_PIXELFORMAT_ARGB8888, BlendMode::Alpha, kFaded,
     {{5.5f, 4.25f, 0, 0, 40, 30, 7.4f, false, false, 1.1f}}, std::nullopt, kWideSurface, 0, kWideSurface},
    {"ScaledUpPastAChunkOpaqueRgba32", SDL_PIXELFORMAT_RGBA32, BlendMode::Alpha, kOpaque,
     {{5.5f, 4.25f, 0, 0, 40, 30, 7.4f, false, false, 1.1f}}, std::nullopt, kWideSurface, 0, kWideSurface},
    {"ScaledDownPastAChunksTexelsRgb888", SDL_PIXELFORMAT_RGB888, BlendMode::Alpha, kTinted,
     {{3.3f, 2.5f, 0, 0, 700, 20, 0.42f, false, false, 1.5f}}, std::nullopt, kWideSurface, 0, kWideSurface,
     Size(700, 20)},
};

class StraightCopies : public SurfaceCopyTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(StraightCopies, LeaveEveryPixelAsSdlDoes) {
    const CopyCase& c = GetParam();
    const int wide = static_cast<int>(c.surface.width), high = static_cast<int>(c.surface.height);
    RefPtr<Texture> background(noise(wide, high, 1).texture());
    RefPtr<Texture> picture(noise(static_cast<int>(c.picture.width), static_cast<int>(c.picture.height), 2).texture());
    std::vector<Vertex> under, vertices;
    std::vector<int> underIndices, indices;
    addPiece(under, underIndices, {0, 0, 0, 0, wide, high}, Color4B(255, 255, 255, 255), background->getContentSize(),
             c.surface.height);
    for (const Piece& p : c.pieces) addPiece(vertices, indices, p, c.color, picture->getContentSize(), c.design.height);

    // Blended over the clear colour, the background leaves every value in RGB888's unused byte too.
    auto draw = [&](Target& t) {
        SdlRenderer& r = *t.renderer;
        r.beginFrame(Color4B(0, 0, 0, 255));
        r.drawTriangles(background.get(), under.data(), static_cast<int>(under.size()), underIndices.data(),
                        static_cast<int>(underIndices.size()), BlendMode::Alpha);
        r.flush();
        const unsigned long backgroundCalls = r.geometryCalls();
        if (c.clip) r.pushClipRect(*c.clip);
        r.drawTriangles(picture.get(), vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                        static_cast<int>(indices.size()), c.blend);
        if (c.clip) r.popClipRect();
        r.flush();
        const unsigned long calls = r.geometryCalls() - backgroundCalls;
        r.endFrame();
        return calls;
    };
    Target straight(c.format, c.surface, true, wide, high), through(c.format, c.surface, false, wide, high);
    ASSERT_TRUE(straight.renderer && through.renderer) << SDL_GetError();
    straight.renderer->setDesignSize(c.design);
    through.renderer->setDesignSize(c.design);
    const unsigned long straightCalls = draw(straight);
    ASSERT_GT(draw(through), 0u) << "SDL draws the pieces when the surface is not known";
    // Pieces that SDL would copy unscaled go straight in: no SDL call is left for them.
    EXPECT_EQ(straightCalls, c.leftToSdl);

    const std::vector<uint32_t> a = straight.words(), b = through.words();
    int differing = 0, firstX = -1, firstY = -1;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        if (differing++ == 0) {
            firstX = static_cast<int>(i) % wide;
            firstY = static_cast<int>(i) / wide;
        }
    }
    EXPECT_EQ(differing, 0) << "first at (" << firstX << ", " << firstY << "): straight " << std::hex
                            << (differing ? a[static_cast<size_t>(firstY * wide + firstX)] : 0) << ", SDL "
                            << (differing ? b[static_cast<size_t>(firstY * wide + firstX)] : 0);
    // The piece left a mark: the comparison is not of two untouched backgrounds.
    Target bare(c.format, c.surface, false, wide, high);
    bare.renderer->beginFrame(Color4B(0, 0, 0, 255));
    bare.renderer->drawTriangles(background.get(), under.data(), static_cast<int>(under.size()), underIndices.data(),
                                 static_cast<int>(underIndices.size()), BlendMode::Alpha);
    bare.renderer->endFrame();
    EXPECT_NE(bare.words(), b);
}

INSTANTIATE_TEST_SUITE_P(Cases, StraightCopies, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

// SDL turns a scaled picture upside down through another path than its stretch, smoothed in a
// way of its own. Render targets (stored bottom row first) are shown so in every window smaller
// than the design screen, and are drawn straight as the stretch of their rows the other way
// round: in every frame and every part of one alike, and a few times faster.
TEST_F(SurfaceCopyTest, AScaledPictureUpsideDownIsTheStretchOfItsRowsTheOtherWayRound) {
    const Picture shown = noise(40, 30, 2);
    Picture turned(40, 30);
    std::copy(shown.px.begin(), shown.px.end(), turned.px.begin());
    for (int y = 0; y < 30; ++y)
        std::memcpy(turned.px.data() + static_cast<size_t>(29 - y) * 160, shown.px.data() + static_cast<size_t>(y) * 160, 160);
    RefPtr<Texture> upsideDown(shown.texture()), upright(turned.texture());
    RefPtr<Texture> background(noise(kWide, kHigh, 1).texture());
    for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        for (float scale : {0.9f, 1.35f}) {
            auto draw = [&](Texture* picture, bool turnedOver) {
                Target t(format, Size(kWide, kHigh), true);
                std::vector<Vertex> under, vertices;
                std::vector<int> underIndices, indices;
                addPiece(under, underIndices, {0, 0, 0, 0, kWide, kHigh}, kOpaque, background->getContentSize(), kHigh);
                addPiece(vertices, indices, {9.5f, 6.25f, 0, 0, 40, 30, scale, false, turnedOver}, kFaded,
                         picture->getContentSize(), kHigh);
                t.renderer->beginFrame(Color4B(0, 0, 0, 255));
                t.renderer->drawTriangles(background.get(), under.data(), static_cast<int>(under.size()),
                                          underIndices.data(), static_cast<int>(underIndices.size()), BlendMode::Alpha);
                t.renderer->drawTriangles(picture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                                          static_cast<int>(indices.size()), BlendMode::Alpha);
                t.renderer->flush();
                EXPECT_EQ(t.renderer->geometryCalls(), 0u) << "nothing is left to SDL";
                t.renderer->endFrame();
                return t.words();
            };
            const std::vector<uint32_t> a = draw(upsideDown.get(), true), b = draw(upright.get(), false);
            EXPECT_EQ(a, b) << "format " << SDL_GetPixelFormatName(format) << ", scale " << scale;
            EXPECT_NE(a, draw(upsideDown.get(), false)) << "the picture is not the same either way up";
        }
    }
}

// Where the processor has AVX2 the table above is drawn eight pixels at a time; the copiers of
// four at a time (SSE2's, for the processors without it) must leave the very same words, for
// rows of every width around four and eight, scaled up, down and not, each format and blend.
TEST_F(SurfaceCopyTest, NarrowerLanesLeaveTheSameWordsAsTheWidest) {
    const Picture picture = noise(40, 30, 2), under = noise(kWide, kHigh, 1);
    const SurfaceCopy::Picture texels{picture.px.data(), picture.w, picture.h};
    std::vector<SurfaceCopy::Placement> placements;
    for (int w : {1, 2, 3, 4, 5, 7, 8, 9, 12, 15, 16, 17, 23, 33}) {
        placements.push_back({SDL_Rect{3, 4, w, 9}, SDL_Point{1, 2}, SDL_Point{w, 9}});
        placements.push_back({SDL_Rect{5, 6, w, 11}, SDL_Point{0, 3}, SDL_Point{std::min(40, w * 3 / 2 + 1), 17}});
        placements.push_back({SDL_Rect{2, 1, w, 30}, SDL_Point{2, 0}, SDL_Point{(w + 1) / 2, 13}});
    }
    const struct {
        Color4B color;
        BlendMode blend;
    } looks[] = {{kOpaque, BlendMode::Alpha},   {kOpaque, BlendMode::None},          {kOpaque, BlendMode::Additive},
                 {kFaded, BlendMode::Alpha},    {kTinted, BlendMode::None},          {kTintedAndFaded, BlendMode::Additive},
                 {kTinted, BlendMode::Alpha}};
    const SDL_Rect clip{0, 0, kWide, kHigh};
    for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        for (const auto& look : looks) {
            for (const SurfaceCopy::Placement& placement : placements) {
                std::vector<uint32_t> drawn[2];
                for (int i = 0; i < 2; ++i) {
                    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWide, kHigh, 32, format);
                    ASSERT_TRUE(surface) << SDL_GetError();
                    ASSERT_EQ(surface->pitch, kWide * 4);
                    std::memcpy(surface->pixels, under.px.data(), under.px.size());
                    SurfaceCopy::draw(surface, clip, texels, placement, look.color, look.blend,
                                      i == 0 ? SurfaceCopy::Lanes::Narrow : SurfaceCopy::Lanes::Widest);
                    const auto* words = static_cast<const uint32_t*>(surface->pixels);
                    drawn[i].assign(words, words + kWide * kHigh);
                    SDL_FreeSurface(surface);
                }
                EXPECT_EQ(drawn[0], drawn[1]) << SDL_GetPixelFormatName(format) << ", blend " << static_cast<int>(look.blend)
                                              << ", alpha " << static_cast<int>(look.color.a) << ": " << placement.texels.x
                                              << " x " << placement.texels.y << " texels at " << placement.to.w << " x "
                                              << placement.to.h;
            }
        }
    }
}

// Pictures whose pixels are not kept on the CPU are copied straight in from SDL's own copy: a
// picture file whose pixels went with its upload, and a render target shown upside down as
// RenderTexture's sprites show it.
TEST_F(SurfaceCopyTest, PicturesWithoutTheirPixelsOnTheCpuAreCopiedAsSdlCopiesThem) {
    // Large enough that its pixels are not kept after upload.
    writePicture("picture.png", noise(320, 240, 2));
    RefPtr<Texture> background(noise(kWide, kHigh, 1).texture());
    RefPtr<Texture> content(noise(40, 30, 3).texture());
    for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        for (bool target : {false, true}) {
            const std::string what = std::string(SDL_GetPixelFormatName(format)) + (target ? ", render target" : ", file");
            auto draw = [&](Target& t) {
                SdlRenderer& r = *t.renderer;
                RefPtr<Texture> picture(target ? Texture::createRenderTarget(40, 30)
                                               : Texture::createFromFile(dir + "picture.png"));
                std::vector<Vertex> under, vertices, inside;
                std::vector<int> underIndices, indices, insideIndices;
                addPiece(under, underIndices, {0, 0, 0, 0, kWide, kHigh}, kOpaque, background->getContentSize(), kHigh);
                addPiece(vertices, indices, {7.5f, 9.25f, 0, 0, 40, 30, 1, false, target}, kOpaque,
                         picture->getContentSize(), kHigh);
                if (target) {
                    // Inside a target y is not turned: the piece's own corner maths, 30 high.
                    addPiece(inside, insideIndices, {0, 0, 0, 0, 40, 30}, kOpaque, content->getContentSize(), 30);
                    r.beginTarget(picture.get(), Color4B(0, 0, 0, 0), true);
                    r.drawTriangles(content.get(), inside.data(), 4, insideIndices.data(), 6, BlendMode::Alpha);
                    r.endTarget();
                }
                r.beginFrame(Color4B(0, 0, 0, 255));
                r.drawTriangles(background.get(), under.data(), 4, underIndices.data(), 6, BlendMode::Alpha);
                // Drawn twice: the first upload lets a file picture's pixels go.
                for (int i = 0; i < 2; ++i)
                    r.drawTriangles(picture.get(), vertices.data(), 4, indices.data(), 6, BlendMode::Alpha);
                r.endFrame();
                return picture->hasPixelsInMemory();
            };
            Target straight(format, Size(kWide, kHigh), true), through(format, Size(kWide, kHigh), false);
            ASSERT_TRUE(straight.renderer && through.renderer) << SDL_GetError();
            const bool kept = draw(straight);
            draw(through);
            if (!target) {
                EXPECT_FALSE(kept) << what << ": the file picture's pixels went with its upload";
            }
            const std::vector<uint32_t> a = straight.words(), b = through.words();
            size_t differing = 0;
            for (size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
            EXPECT_EQ(differing, 0u) << what;
            EXPECT_EQ(straight.renderer->geometryCalls(), 0u) << what << ": nothing went through SDL";
        }
    }
}

} // namespace
