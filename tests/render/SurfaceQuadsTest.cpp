// The quick ways of drawing a white picture straight into a surface (eight pixels at a time,
// big quads' runs walked texel by texel, pixels outside the texels the colour leaves visible
// passed over) must give every pixel the plain one-pixel loops give. Each case is drawn both
// ways over the same noise, in every pixel format the drawing takes, and the surfaces are
// compared word for word.
#include "platform/sdl/SurfaceQuads.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

using namespace loom;

namespace {

constexpr int kWide = 240, kHigh = 180;

// White texels of some alpha, rows top first.
struct WhitePicture {
    int width, height;
    std::vector<uint8_t> rgba;
    SurfaceQuads::Reach reach;

    WhitePicture(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 255) {}
    void setAlpha(int x, int y, uint8_t a) { rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 + 3] = a; }
    SurfaceQuads::Picture picture() {
        reach = SurfaceQuads::lookAt(rgba.data(), width, height);
        return SurfaceQuads::Picture{rgba.data(), width, height, true, &reach};
    }
};

// A round glow, opaque in the middle and fading to nothing at the rim, as particles use.
WhitePicture glow(int side) {
    WhitePicture p(side, side);
    const float centre = static_cast<float>(side - 1) / 2;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float r = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre) / (centre + 0.5f);
            const float edge = std::max(0.0f, 1 - r);
            p.setAlpha(x, y, static_cast<uint8_t>(std::lround(edge * edge * (3 - 2 * edge) * 255)));
        }
    }
    return p;
}

// Every texel a different alpha from its neighbours, with transparent ones strewn between: a
// pixel that takes a texel next to its own shows.
WhitePicture mosaic(int w, int h) {
    WhitePicture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.setAlpha(x, y, (x + 2 * y) % 7 == 0 ? 0 : static_cast<uint8_t>((x * 37 + y * 101 + 11) % 256));
    return p;
}

// Glow: 32 x 32 texels; Mosaic: 20 x 12; Strip: a mosaic 400 x 3, whose rows cross a wide surface.
enum class Kind { Glow, Mosaic, Strip };

struct QuadCase {
    const char* name;
    Kind picture;
    float degrees;          // turned clockwise on the surface
    float pixelsPerTexel;   // its scale
    Color4B color;
    BlendMode blend;
    Vec2 centre;            // in pixels, y down
    SDL_Rect clip = {0, 0, kWide, kHigh};
    Size surface = Size(kWide, kHigh);
};

void PrintTo(const QuadCase& c, std::ostream* os) { *os << c.name; }

const Color4B kWhite8(255, 255, 255, 8), kGold(255, 216, 74, 180);

const QuadCase kCases[] = {
    {"FaintGlowAdded", Kind::Glow, 25, 18.75f, kWhite8, BlendMode::Additive, Vec2(120.3f, 90.7f)},
    {"FaintestGlowAdded", Kind::Glow, 62, 25, {255, 255, 255, 1}, BlendMode::Additive, Vec2(100.5f, 80.25f)},
    {"GlowBlended", Kind::Glow, 137, 12, {255, 255, 255, 40}, BlendMode::Alpha, Vec2(130, 95.5f)},
    {"GoldGlowBlendedInAClip", Kind::Glow, 290, 20, {255, 216, 74, 90}, BlendMode::Alpha, Vec2(90.6f, 70.2f), {17, 23, 150, 101}},
    {"GoldSparkleAdded", Kind::Glow, 33, 1, kGold, BlendMode::Additive, Vec2(60.5f, 40.5f)},
    {"MosaicAddedBarelyTurned", Kind::Mosaic, 10, 12, kGold, BlendMode::Additive, Vec2(118.2f, 91.9f)},
    {"MosaicBlendedSteep", Kind::Mosaic, 83.3f, 7.5f, {255, 255, 255, 200}, BlendMode::Alpha, Vec2(121, 88.4f)},
    {"MosaicQuarterTurn", Kind::Mosaic, 90, 6, {200, 120, 255, 128}, BlendMode::Additive, Vec2(119.5f, 90.5f)},
    {"MosaicStraight", Kind::Mosaic, 0, 9, {255, 255, 255, 77}, BlendMode::Alpha, Vec2(120.25f, 90.75f)},
    {"MosaicUpsideDown", Kind::Mosaic, 180, 5, {255, 255, 255, 255}, BlendMode::Additive, Vec2(117.7f, 93.1f)},
    {"MosaicBlendedInAClip", Kind::Mosaic, 225, 3, {255, 255, 255, 128}, BlendMode::Alpha, Vec2(80, 60), {30, 20, 100, 90}},
    // Either side of the scale at which a run at 45 degrees is walked texel by texel.
    {"MosaicJustWalked", Kind::Mosaic, 135, 5.66f, {255, 255, 255, 255}, BlendMode::Additive, Vec2(110.4f, 85.6f), {5, 5, 223, 170}},
    {"MosaicJustNotWalked", Kind::Mosaic, 45, 5.65f, {255, 255, 255, 255}, BlendMode::Alpha, Vec2(110.4f, 85.6f)},
    {"MosaicTiny", Kind::Mosaic, 300, 0.2f, {255, 255, 255, 255}, BlendMode::Additive, Vec2(50.5f, 50.5f)},
    {"MosaicSmall", Kind::Mosaic, 17, 1.1f, {255, 255, 255, 40}, BlendMode::Alpha, Vec2(150.3f, 60.6f)},
    {"MosaicHangingOffTheLeft", Kind::Mosaic, 5, 25, {255, 255, 255, 3}, BlendMode::Alpha, Vec2(-60, 90)},
    {"MosaicHangingOffTheRight", Kind::Mosaic, 348, 16, {255, 216, 74, 230}, BlendMode::Additive, Vec2(250.5f, 100)},
    // Rows of 1,600 pixels at just over four pixels a texel: where an edge falls is worked out
    // far from the row's start, where rounding comes closest to putting it a pixel off.
    {"StripAcrossAWideRow", Kind::Strip, 0.3f, 4.03f, {255, 255, 255, 255}, BlendMode::Additive, Vec2(820.4f, 10.3f),
     {0, 0, 1700, 20}, Size(1700, 20)},
    {"StripBlendedBackwards", Kind::Strip, 180.2f, 4.08f, {255, 255, 255, 201}, BlendMode::Alpha, Vec2(830.6f, 9.8f),
     {0, 0, 1700, 20}, Size(1700, 20)},
};

// The formats of 32 bits a pixel and a byte a channel, with alpha or without.
const Uint32 kFormats[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_ABGR8888,
                           SDL_PIXELFORMAT_BGRA8888, SDL_PIXELFORMAT_RGB888,   SDL_PIXELFORMAT_BGR888,
                           SDL_PIXELFORMAT_RGBX8888, SDL_PIXELFORMAT_BGRX8888};

// A surface of noise: every word random, so bright channels that adding fills up and alphas
// that blending mixes are everywhere.
struct NoiseSurface {
    NoiseSurface(Uint32 format, int w, int h) : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)) {
        if (!surface) return;
        std::mt19937 random(1234);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < w; ++x) row[x] = random();
        }
    }
    ~NoiseSurface() { SDL_FreeSurface(surface); }
    NoiseSurface(const NoiseSurface&) = delete;
    NoiseSurface& operator=(const NoiseSurface&) = delete;
    uint32_t word(int x, int y) const {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch)[x];
    }
    SDL_Surface* surface;
};

// Draws the case's quad quickly and plainly over the same noise in the format, and expects the
// surfaces to come out word for word the same, changed inside the clip alone.
void expectSame(const QuadCase& c, WhitePicture& texels, Uint32 format) {
    const SurfaceQuads::Picture picture = texels.picture();
    // The picture's sides, turned: u along the first, v along the second (y down).
    const float turn = c.degrees * 3.14159265f / 180;
    const Vec2 alongU(std::cos(turn) * c.pixelsPerTexel * static_cast<float>(texels.width),
                      std::sin(turn) * c.pixelsPerTexel * static_cast<float>(texels.width));
    const Vec2 alongV(-std::sin(turn) * c.pixelsPerTexel * static_cast<float>(texels.height),
                      std::cos(turn) * c.pixelsPerTexel * static_cast<float>(texels.height));
    const Vec2 c0(c.centre.x - (alongU.x + alongV.x) / 2, c.centre.y - (alongU.y + alongV.y) / 2);
    const Vec2 corners[3] = {c0, Vec2(c0.x + alongU.x, c0.y + alongU.y), Vec2(c0.x + alongV.x, c0.y + alongV.y)};
    const Vec2 uv[3] = {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1)};

    const int wide = static_cast<int>(c.surface.width), high = static_cast<int>(c.surface.height);
    NoiseSurface quick(format, wide, high), plain(format, wide, high), untouched(format, wide, high);
    ASSERT_TRUE(quick.surface && plain.surface && untouched.surface) << SDL_GetError();
    ASSERT_TRUE(SurfaceQuads::canDrawInto(quick.surface));
    SurfaceQuads::draw(quick.surface, c.clip, picture, corners, uv, c.color, c.blend);
    SurfaceQuads::draw(plain.surface, c.clip, picture, corners, uv, c.color, c.blend, SurfaceQuads::Step::Single);
    int changed = 0, differing = 0;
    for (int y = 0; y < high; ++y) {
        for (int x = 0; x < wide; ++x) {
            if (plain.word(x, y) != untouched.word(x, y)) {
                ++changed;
                const bool inside = x >= c.clip.x && x < c.clip.x + c.clip.w && y >= c.clip.y && y < c.clip.y + c.clip.h;
                EXPECT_TRUE(inside) << "outside the clip at " << x << "," << y;
            }
            if (quick.word(x, y) != plain.word(x, y) && ++differing <= 3)
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << quick.word(x, y) << " drawn quickly, "
                              << plain.word(x, y) << " plainly, over " << untouched.word(x, y);
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(changed, 0) << "the quad left every pixel as it was";
}

WhitePicture pictureOf(Kind kind) {
    switch (kind) {
    case Kind::Glow: return glow(32);
    case Kind::Mosaic: return mosaic(20, 12);
    case Kind::Strip: return mosaic(400, 3);
    }
    return mosaic(1, 1);
}

class SurfaceQuadsMatch : public ::testing::TestWithParam<QuadCase> {};

TEST_P(SurfaceQuadsMatch, ThePlainLoopsPixelForPixel) {
    const QuadCase& c = GetParam();
    WhitePicture texels = pictureOf(c.picture);
    ASSERT_TRUE(SurfaceQuads::isWhite(texels.rgba.data(), texels.width, texels.height));
    for (Uint32 format : kFormats) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        expectSame(c, texels, format);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SurfaceQuadsMatch, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
