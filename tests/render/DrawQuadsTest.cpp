// Quads (particles) drawn straight into the software canvas: where they land, how they are
// clipped and turned, and how their colour blends; and that the same quads drawn as SDL's
// triangles (a renderer that does not know its surface) look alike.
#include "RenderTestSupport.h"

#include "platform/headless/SoftwareCanvas.h"
#include "render/Texture.h"

#include <cmath>
#include <vector>

using namespace loom;
using namespace loom::test;

namespace {

class DrawQuadsTest : public RenderTest {};

const Color4B kBlack(0, 0, 0, 255);

// A picture of side n, all one colour.
Texture* flatPicture(int n, Color4B c) { return Picture(n, n, c).texture(); }

// A square of side `side` around `centre` (design units), turned by `degrees`, as an emitter
// gives its particles.
std::vector<Vertex> square(Vec2 centre, float side, float degrees, Color4B color) {
    const float h = side / 2, c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
    auto corner = [&](float x, float y) { return Vec2(centre.x + x * c + y * s, centre.y - x * s + y * c); };
    return {{corner(-h, -h), color, Vec2(0, 1)},
            {corner(h, -h), color, Vec2(1, 1)},
            {corner(-h, h), color, Vec2(0, 0)},
            {corner(h, h), color, Vec2(1, 0)}};
}

struct QuadCase {
    const char* name;
    Color4B picture;
    Color4B color;
    BlendMode blend;
    int times;        // drawn this many times over each other
    Color4B expected;  // at the centre, on black
};

const QuadCase kCases[] = {
    {"WhiteTintedOpaque", {255, 255, 255, 255}, {255, 0, 0, 255}, BlendMode::Alpha, 1, {255, 0, 0, 255}},
    {"HalfAlphaOverBlack", {255, 255, 255, 255}, {200, 100, 0, 128}, BlendMode::Alpha, 1, {100, 50, 0, 255}},
    {"AddedTwiceHoldsAtFull", {255, 255, 255, 255}, {200, 40, 0, 255}, BlendMode::Additive, 2, {255, 80, 0, 255}},
    {"ColouredPictureTimesColour", {128, 255, 64, 255}, {255, 128, 255, 255}, BlendMode::Alpha, 1, {128, 128, 64, 255}},
    {"InvisibleLeavesNoMark", {255, 255, 255, 255}, {255, 255, 255, 0}, BlendMode::Additive, 1, {0, 0, 0, 255}},
};

class QuadColours : public DrawQuadsTest, public ::testing::WithParamInterface<QuadCase> {};

TEST_P(QuadColours, BlendLikeTheirMode) {
    const QuadCase& c = GetParam();
    SoftwareCanvas canvas(64, 64, Size(64, 64));
    ASSERT_TRUE(canvas.isValid());
    RefPtr<Texture> picture(flatPicture(4, c.picture));
    const std::vector<Vertex> quad = square(Vec2(32, 32), 20, 0, c.color);
    canvas.renderer().beginFrame(kBlack);
    for (int i = 0; i < c.times; ++i) canvas.renderer().drawQuads(picture.get(), quad.data(), 1, c.blend);
    canvas.renderer().endFrame();
    EXPECT_TRUE(near(canvas.pixel(32, 32), c.expected, 1))
        << int(canvas.pixel(32, 32).r) << "," << int(canvas.pixel(32, 32).g) << "," << int(canvas.pixel(32, 32).b);
    EXPECT_EQ(canvas.pixel(10, 10), kBlack) << "outside the quad nothing changes";
}

INSTANTIATE_TEST_SUITE_P(Cases, QuadColours, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(DrawQuadsTest, ATurnedQuadCoversItsDiamondAndStaysInsideTheClip) {
    SoftwareCanvas canvas(64, 64, Size(64, 64));
    ASSERT_TRUE(canvas.isValid());
    RefPtr<Texture> picture(flatPicture(4, {255, 255, 255, 255}));
    const Color4B green(0, 255, 0, 255);
    // Turned by 45 degrees: a diamond reaching 14 units from its centre along the axes.
    const std::vector<Vertex> quad = square(Vec2(32, 32), 20, 45, green);
    canvas.renderer().beginFrame(kBlack);
    canvas.renderer().pushClipRect(Rect(0, 0, 40, 64));  // x 0..40: the diamond's right tip is cut
    canvas.renderer().drawQuads(picture.get(), quad.data(), 1, BlendMode::Alpha);
    canvas.renderer().popClipRect();
    canvas.renderer().endFrame();
    EXPECT_EQ(canvas.pixel(32, 32), green);
    EXPECT_EQ(canvas.pixel(20, 31), green) << "the left tip";
    EXPECT_EQ(canvas.pixel(22, 22), kBlack) << "the corner of its bounding box";
    EXPECT_EQ(canvas.pixel(39, 31), green);
    EXPECT_EQ(canvas.pixel(41, 31), kBlack) << "beyond the clip";
}

// A turned picture that is transparent but for an opaque block at one corner and one faint
// texel at the far corner: the faint texel shows exactly as its alpha times the colour's does
// (nothing where that rounds to 0), however far it lies from the rest of the picture.
struct FaintCase {
    const char* name;
    uint8_t faint;       // the far texel's alpha
    uint8_t alpha;       // the quad colour's alpha
    BlendMode blend;
    uint8_t expected;    // the far texel's pixel on black, every channel
};

const FaintCase kFaintCases[] = {
    {"FullColourShowsAlphaOne", 1, 255, BlendMode::Additive, 1},
    {"HalfColourStillShowsAlphaOne", 1, 128, BlendMode::Additive, 1},
    {"JustUnderHalfHidesAlphaOne", 1, 127, BlendMode::Additive, 0},
    {"AlphaTwoShowsAtHundred", 2, 100, BlendMode::Additive, 1},
    {"AlphaTwoHiddenAtSixty", 2, 60, BlendMode::Additive, 0},
    {"BlendedLikeAdded", 1, 128, BlendMode::Alpha, 1},
};

class FaintTexels : public DrawQuadsTest, public ::testing::WithParamInterface<FaintCase> {};

TEST_P(FaintTexels, ShowWhereverTheyLie) {
    const FaintCase& c = GetParam();
    constexpr int kTexels = 16;
    Picture pixels(kTexels, kTexels);
    pixels.fillRect(12, 1, 3, 3, {255, 255, 255, 255});  // the block, near the top right
    pixels.set(1, 14, {255, 255, 255, c.faint});         // the faint texel, near the bottom left
    RefPtr<Texture> picture(pixels.texture());
    SoftwareCanvas canvas(64, 64, Size(64, 64));
    ASSERT_TRUE(canvas.isValid());
    const Vec2 centre(32, 32);
    const float side = 48, degrees = 30;
    const std::vector<Vertex> quad = square(centre, side, degrees, {255, 255, 255, c.alpha});
    canvas.renderer().beginFrame(kBlack);
    canvas.renderer().drawQuads(picture.get(), quad.data(), 1, c.blend);
    canvas.renderer().endFrame();
    // Where the centre of texel (x, y) lands: the square maps u along corner 0 -> 1, and the
    // picture's top row to the square's top (corner 2).
    auto pixelOf = [&](float x, float y) {
        const float s = (x + 0.5f) / kTexels, t = 1 - (y + 0.5f) / kTexels;
        const Vec2 p(quad[0].pos.x + s * (quad[1].pos.x - quad[0].pos.x) + t * (quad[2].pos.x - quad[0].pos.x),
                     quad[0].pos.y + s * (quad[1].pos.y - quad[0].pos.y) + t * (quad[2].pos.y - quad[0].pos.y));
        return canvas.pixel(static_cast<int>(p.x), static_cast<int>(64 - p.y));
    };
    const Color4B faint = pixelOf(1, 14);
    EXPECT_EQ(faint, Color4B(c.expected, c.expected, c.expected, 255))
        << int(faint.r) << "," << int(faint.g) << "," << int(faint.b);
    EXPECT_GT(pixelOf(13, 2).r, 0) << "the block shows";
    EXPECT_EQ(pixelOf(7, 8), kBlack) << "the transparent middle leaves the pixel alone";
}

INSTANTIATE_TEST_SUITE_P(Cases, FaintTexels, ::testing::ValuesIn(kFaintCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(DrawQuadsTest, APictureChangedBetweenFramesIsDrawnAsItIsNow) {
    // What is known of a picture's transparent parts is kept with it: a change of its pixels
    // must renew that, or the new parts would be cut away.
    Picture left(8, 8), right(8, 8);
    left.fillRect(0, 0, 4, 8, {255, 255, 255, 255});
    right.fillRect(4, 0, 4, 8, {255, 255, 255, 255});
    RefPtr<Texture> picture(left.texture());
    SoftwareCanvas canvas(64, 64, Size(64, 64));
    ASSERT_TRUE(canvas.isValid());
    const std::vector<Vertex> quad = square(Vec2(32, 32), 40, 20, {255, 255, 255, 255});
    auto drawn = [&]() {
        canvas.renderer().beginFrame(kBlack);
        canvas.renderer().drawQuads(picture.get(), quad.data(), 1, BlendMode::Additive);
        canvas.renderer().endFrame();
    };
    // Points on the square's middle row, a quarter of its side either way from the centre.
    const float c = std::cos(20 * 3.14159265f / 180), s = std::sin(20 * 3.14159265f / 180);
    const int leftX = static_cast<int>(32 - 10 * c), leftY = static_cast<int>(64 - (32 + 10 * s));
    const int rightX = static_cast<int>(32 + 10 * c), rightY = static_cast<int>(64 - (32 - 10 * s));
    drawn();
    ASSERT_EQ(canvas.pixel(leftX, leftY), Color4B(255, 255, 255, 255));
    ASSERT_EQ(canvas.pixel(rightX, rightY), kBlack);
    picture->updatePixels(right.px);
    drawn();
    EXPECT_EQ(canvas.pixel(leftX, leftY), kBlack);
    EXPECT_EQ(canvas.pixel(rightX, rightY), Color4B(255, 255, 255, 255));
}

TEST_F(DrawQuadsTest, StraightIntoTheSurfaceLooksLikeTheTrianglesSdlDraws) {
    // The same quads straight in (the canvas) and through SDL's triangles (its surface unknown).
    SoftwareCanvas canvas(64, 64, Size(64, 64));
    ASSERT_TRUE(canvas.isValid());
    RefPtr<Texture> picture(flatPicture(4, {255, 255, 255, 255}));
    std::vector<Vertex> quads = square(Vec2(20, 20), 16, 30, {255, 200, 0, 200});
    const std::vector<Vertex> second = square(Vec2(40, 44), 12, 0, {0, 128, 255, 255});
    quads.insert(quads.end(), second.begin(), second.end());

    canvas.renderer().beginFrame(kBlack);
    canvas.renderer().drawQuads(picture.get(), quads.data(), 2, BlendMode::Alpha);
    canvas.renderer().endFrame();
    std::vector<Color4B> straight;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) straight.push_back(canvas.pixel(x, y));

    SoftwareCanvas through(64, 64, Size(64, 64));
    through.renderer().setSurface(nullptr);
    through.renderer().beginFrame(kBlack);
    through.renderer().drawQuads(picture.get(), quads.data(), 2, BlendMode::Alpha);
    through.renderer().endFrame();
    int differing = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (!near(straight[static_cast<size_t>(y * 64 + x)], through.pixel(x, y), 1)) ++differing;
    // Edges may fall a pixel either way; the insides are the same.
    EXPECT_LT(differing, 40);
}

} // namespace
