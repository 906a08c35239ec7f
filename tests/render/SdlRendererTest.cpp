#include "RenderTestSupport.h"

#include "platform/headless/SoftwareCanvas.h"
#include "render/LayerColor.h"
#include "render/NullRenderer.h"
#include "render/RenderTexture.h"
#include "render/Sprite.h"

using namespace loom;
using namespace loom::test;

namespace {

class SdlRendererTest : public RenderTest {};

const Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kWhite(255, 255, 255, 255);
const Color4B kBlack(0, 0, 0, 255);

TEST_F(SdlRendererTest, TheDesignKeepsItsAspectBetweenBlackBarsAndYPointsUp) {
    // Design 360 x 320 on 180 x 320 pixels: the width decides, half a pixel a unit, so the
    // picture is 180 x 160 with bars of 80 rows above and below it.
    SoftwareCanvas canvas(180, 320, Size(360, 320));
    ASSERT_TRUE(canvas.isValid());
    LayerColor* box = LayerColor::create(kRed, 100, 40);
    box->setPosition(60, 20);
    canvas.renderer().beginFrame(kBlue);
    box->visit(canvas.renderer(), AffineTransform::identity());
    canvas.renderer().endFrame();
    // x 60..160 design -> 30..80 px; y 20..60 up -> rows 80 + 130..150 down.
    EXPECT_EQ(canvas.pixel(31, 229), kRed);
    EXPECT_EQ(canvas.pixel(79, 211), kRed);
    EXPECT_EQ(canvas.pixel(28, 220), kBlue);
    EXPECT_EQ(canvas.pixel(82, 220), kBlue);
    EXPECT_EQ(canvas.pixel(50, 208), kBlue);
    EXPECT_EQ(canvas.pixel(50, 232), kBlue);
    // The clear colour fills the picture only.
    EXPECT_EQ(canvas.pixel(90, 81), kBlue);
    EXPECT_EQ(canvas.pixel(90, 238), kBlue);
    EXPECT_EQ(canvas.pixel(90, 78), kBlack);
    EXPECT_EQ(canvas.pixel(90, 241), kBlack);
    EXPECT_EQ(canvas.pixel(0, 0), kBlack);
    EXPECT_EQ(canvas.pixel(179, 319), kBlack);
}

TEST_F(SdlRendererTest, AClipWhollyInTheBarsDrawsNothing) {
    // Design 180 x 160 on 180 x 320: bars of 80 rows above and below the picture. A clip above
    // the design screen (a clipped list flying in from above) lies in the top bar: what it
    // clips shows nowhere, not over the picture under the clip in force before it.
    SoftwareCanvas canvas(180, 320, Size(180, 160));
    ASSERT_TRUE(canvas.isValid());
    LayerColor* box = LayerColor::create(kRed, 180, 160);
    RefPtr<Texture> picture(Picture(180, 160, kGreen).texture());
    RefPtr<Sprite> sprite = Sprite::createWithTexture(picture.get());
    sprite->setPosition(90, 80);
    for (bool straight : {true, false}) {
        canvas.renderer().setSurface(straight ? canvas.surface() : nullptr);
        canvas.renderer().beginFrame(kBlue);
        canvas.renderer().pushClipRect(Rect(0, 170, 180, 40));
        box->visit(canvas.renderer(), AffineTransform::identity());
        sprite->visit(canvas.renderer(), AffineTransform::identity());
        canvas.renderer().popClipRect();
        canvas.renderer().endFrame();
        EXPECT_EQ(canvas.pixel(90, 160), kBlue) << (straight ? "straight into the surface" : "through SDL");
        EXPECT_EQ(canvas.pixel(90, 40), kBlack);
    }
}

TEST_F(SdlRendererTest, ClipRectangleIsMappedLikeTheTriangles) {
    SoftwareCanvas canvas(180, 320, Size(360, 640));  // both axes halved
    SdlRenderer& r = canvas.renderer();
    EXPECT_EQ(r.toPixels(Rect(20, 40, 100, 200)).x, 10);
    EXPECT_EQ(r.toPixels(Rect(20, 40, 100, 200)).y, 320 - 120);
    EXPECT_EQ(r.toPixels(Rect(20, 40, 100, 200)).w, 50);
    EXPECT_EQ(r.toPixels(Rect(20, 40, 100, 200)).h, 100);
    // Rectangles that touch in design units touch in pixels, whatever the rounding.
    SDL_Rect a = r.toPixels(Rect(0, 0, 77, 10)), b = r.toPixels(Rect(77, 0, 77, 10));
    EXPECT_EQ(a.x + a.w, b.x);

    LayerColor* full = LayerColor::create(kGreen, 360, 640);
    r.beginFrame(kBlack);
    r.pushClipRect(Rect(20, 40, 100, 200));
    r.pushClipRect(Rect(0, 0, 60, 1000));  // intersects: x 20..60
    full->visit(r, AffineTransform::identity());
    r.popClipRect();
    r.popClipRect();
    r.endFrame();
    EXPECT_EQ(canvas.pixel(11, 250), kGreen);
    EXPECT_EQ(canvas.pixel(29, 201), kGreen);
    EXPECT_EQ(canvas.pixel(31, 250), kBlack);
    EXPECT_EQ(canvas.pixel(9, 250), kBlack);
    EXPECT_EQ(canvas.pixel(20, 198), kBlack);
    EXPECT_EQ(canvas.pixel(20, 302), kBlack);
}

TEST_F(SdlRendererTest, TurnedFrameShowsUpright) {
    // A 40 x 20 picture (top-left red, top-right green, bottom-left blue, bottom-right white)
    // stored turned clockwise in a 20 x 40 region. (Drawn 1:1: SDL's software triangles
    // sample small magnified textures poorly.)
    Picture sheet(20, 40);
    sheet.fillRect(10, 0, 10, 20, kRed);
    sheet.fillRect(10, 20, 10, 20, kGreen);
    sheet.fillRect(0, 0, 10, 20, kBlue);
    sheet.fillRect(0, 20, 10, 20, kWhite);
    Sprite* s = Sprite::createWithSpriteFrame(SpriteFrame::create(sheet.texture(), Rect(0, 0, 40, 20), true));
    ASSERT_EQ(s->getContentSize(), Size(40, 20));
    s->setPosition(90, 160);
    SoftwareCanvas canvas(180, 320, Size(180, 320));
    canvas.renderer().beginFrame(kBlack);
    s->visit(canvas.renderer(), AffineTransform::identity());
    canvas.renderer().endFrame();
    // On screen: x 70..110, rows 150..170.
    EXPECT_EQ(canvas.pixel(75, 155), kRed);
    EXPECT_EQ(canvas.pixel(105, 155), kGreen);
    EXPECT_EQ(canvas.pixel(75, 165), kBlue);
    EXPECT_EQ(canvas.pixel(105, 165), kWhite);
}

// A texture whose every texel spells its own coordinates: x in red and the low half of
// blue, y in green and the high half of blue (up to 4095 each).
Texture* coordinatePicture(int w, int h) {
    Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.set(x, y, Color4B(static_cast<uint8_t>(x & 255), static_cast<uint8_t>(y & 255),
                                static_cast<uint8_t>((x >> 8) | ((y >> 8) << 4)), 255));
    return p.texture();
}

struct Texel {
    int x, y;
};
Texel decodeTexel(Color4B c) { return {c.r | ((c.b & 15) << 8), c.g | ((c.b >> 4) << 8)}; }

TEST_F(SdlRendererTest, LargeTexturedQuadsSampleTheTexelUnderEachPixel) {
    // Screen-sized quads, as the play scene's baked background: SDL's software triangles
    // lose their texture mapping when a triangle is this big. Every pixel well inside the
    // sprite must show the texel under its centre: exactly for straight copies, within two
    // texels where the picture is turned (the triangle rasteriser samples coarsely).
    struct Case {
        const char* name;
        bool baked;      // into a render texture rather than onto the screen
        float rotation;  // degrees clockwise
        bool flippedY;
        bool cornerOfSheet;  // a frame far from the origin of a 2048 x 2048 sheet
        int tolerance;
    } cases[] = {
        {"baked 1:1 into a render texture", true, 0, false, false, 0},
        {"baked upside down", true, 0, true, false, 0},
        {"straight on the screen", false, 0, false, false, 0},
        {"turned on the screen", false, 20, false, false, 2},
        {"turned into a render texture", true, 20, false, false, 2},
        {"turned, from the far corner of a sheet", false, -15, false, true, 2},
    };
    constexpr int kW = 720, kH = 1280;
    RefPtr<Texture> whole = coordinatePicture(kW, kH);
    RefPtr<Texture> sheet = coordinatePicture(2048, 2048);
    const Rect inSheet(1300, 700, kW, kH);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoftwareCanvas canvas(kW, kH, Size(kW, kH));
        ASSERT_TRUE(canvas.isValid());
        Sprite* s = c.cornerOfSheet ? Sprite::createWithSpriteFrame(SpriteFrame::create(sheet.get(), inSheet))
                                    : Sprite::createWithTexture(whole.get());
        s->setPosition(kW / 2.0f, kH / 2.0f);
        s->setRotation(c.rotation);
        s->setFlippedY(c.flippedY);
        const Vec2 origin = c.cornerOfSheet ? inSheet.origin : Vec2(0, 0);

        RenderTexture* rt = nullptr;
        if (c.baked) {
            Director::getInstance().setRenderer(&canvas.renderer());
            rt = RenderTexture::create(kW, kH);
            ASSERT_NE(rt, nullptr);
            rt->begin();
            s->visit(rt->getRenderer(), AffineTransform::identity());
            rt->end();
            Director::getInstance().setRenderer(nullptr);
        } else {
            canvas.renderer().beginFrame(Color4B(0, 0, 0, 0));
            s->visit(canvas.renderer(), AffineTransform::identity());
            canvas.renderer().endFrame();
        }
        const AffineTransform toSprite = s->getWorldToNodeTransform();
        int wrong = 0, holes = 0;
        std::string first;
        for (int row = 0; row < kH; ++row) {
            for (int x = 0; x < kW; ++x) {
                // A render texture is stored bottom row first; the screen top row first.
                const float designY = c.baked ? static_cast<float>(row) + 0.5f : static_cast<float>(kH - row) - 0.5f;
                const Vec2 local = toSprite.apply(Vec2(static_cast<float>(x) + 0.5f, designY));
                if (local.x < 2 || local.y < 2 || local.x > kW - 2 || local.y > kH - 2) continue;
                const Color4B got = c.baked ? rt->getTexture()->pixelAt(x, row) : canvas.pixel(x, row);
                if (got.a == 0) {
                    ++holes;
                    continue;
                }
                const Texel t = decodeTexel(got);
                const int wantX = static_cast<int>(origin.x + local.x);
                const int wantY = static_cast<int>(origin.y + (c.flippedY ? local.y : kH - local.y));
                if (std::abs(t.x - wantX) <= c.tolerance && std::abs(t.y - wantY) <= c.tolerance) continue;
                if (wrong++ == 0)
                    first = "pixel (" + std::to_string(x) + "," + std::to_string(row) + ") shows texel (" +
                            std::to_string(t.x) + "," + std::to_string(t.y) + ") instead of (" +
                            std::to_string(wantX) + "," + std::to_string(wantY) + ")";
            }
        }
        EXPECT_EQ(wrong, 0) << first;
        EXPECT_EQ(holes, 0);
    }
}

TEST_F(SdlRendererTest, SplitTrianglesNeitherOverlapNorLeaveGaps) {
    // A big turned frame from the far corner of a sheet is drawn in pieces; half transparent
    // over black, a pixel drawn twice would be brighter and a gap black.
    RefPtr<Texture> sheet = Picture(2048, 2048, Color4B(200, 200, 200, 255)).texture();
    for (bool baked : {false, true}) {
        SCOPED_TRACE(baked ? "into a render texture" : "on the screen");
        SoftwareCanvas canvas(720, 1280, Size(720, 1280));
        Sprite* s = Sprite::createWithSpriteFrame(SpriteFrame::create(sheet.get(), Rect(1300, 700, 700, 1200)));
        s->setPosition(360, 640);
        s->setRotation(25);
        s->setOpacity(128);
        RenderTexture* rt = nullptr;
        if (baked) {
            Director::getInstance().setRenderer(&canvas.renderer());
            rt = RenderTexture::create(720, 1280);
            rt->beginWithClear(0, 0, 0, 1);
            s->visit(rt->getRenderer(), AffineTransform::identity());
            rt->end();
            Director::getInstance().setRenderer(nullptr);
        } else {
            canvas.renderer().beginFrame(kBlack);
            s->visit(canvas.renderer(), AffineTransform::identity());
            canvas.renderer().endFrame();
        }
        const AffineTransform toSprite = s->getWorldToNodeTransform();
        const Color4B half(100, 100, 100, 255);
        int odd = 0;
        std::string first;
        for (int row = 0; row < 1280; ++row) {
            for (int x = 0; x < 720; ++x) {
                const float designY = baked ? static_cast<float>(row) + 0.5f : 1280 - static_cast<float>(row) - 0.5f;
                const Vec2 local = toSprite.apply(Vec2(static_cast<float>(x) + 0.5f, designY));
                if (local.x < 2 || local.y < 2 || local.x > 698 || local.y > 1198) continue;
                const Color4B got = baked ? rt->getTexture()->pixelAt(x, row) : canvas.pixel(x, row);
                if (near(got, half, 2)) continue;
                if (odd++ == 0) first = "(" + std::to_string(x) + "," + std::to_string(row) + ") " + str(got);
            }
        }
        EXPECT_EQ(odd, 0) << first;
    }
}

TEST_F(SdlRendererTest, TrianglesOfOneTextureAreMergedIntoOneCall) {
    Texture* t = Picture(4, 4, kRed).texture();
    Node* root = Node::create();
    for (int i = 0; i < 20; ++i) {
        Sprite* s = Sprite::createWithTexture(t);
        s->setPosition(10.0f + static_cast<float>(i) * 5, 10);
        root->addChild(s);
    }
    root->addChild(LayerColor::create(kGreen, 5, 5));  // no texture: a second call
    SoftwareCanvas canvas(180, 320, Size(180, 320));
    // What is sent to SDL is merged; unscaled copies would go straight into a surface it knew.
    canvas.renderer().setSurface(nullptr);
    canvas.renderer().beginFrame(kBlack);
    root->visit(canvas.renderer(), AffineTransform::identity());
    canvas.renderer().endFrame();
    EXPECT_EQ(canvas.renderer().geometryCalls(), 2u);
    EXPECT_EQ(canvas.pixel(10, 310), kRed);
    EXPECT_EQ(canvas.pixel(105, 310), kRed);
}

TEST_F(SdlRendererTest, PixelChangesAreUploadedAgain) {
    Texture* t = Picture(2, 2, kRed).texture();
    Sprite* s = Sprite::createWithTexture(t);
    s->setScale(10);
    s->setPosition(20, 20);
    SoftwareCanvas canvas(40, 40, Size(40, 40));
    for (Color4B c : {kRed, kBlue}) {
        t->updatePixels(Picture(2, 2, c).px);
        canvas.renderer().beginFrame(kBlack);
        s->visit(canvas.renderer(), AffineTransform::identity());
        canvas.renderer().endFrame();
        EXPECT_EQ(canvas.pixel(20, 20), c);
    }
}

TEST_F(SdlRendererTest, RenderTextureDrawsStoresBottomRowFirstAndSavesUpright) {
    SoftwareCanvas canvas(180, 320, Size(180, 320));
    Director::getInstance().setRenderer(&canvas.renderer());
    RenderTexture* rt = RenderTexture::create(20, 10);
    ASSERT_NE(rt, nullptr);
    LayerColor* bottom = LayerColor::create(kRed, 20, 3);  // the lowest three rows
    rt->beginWithClear(0, 0, 1, 1);
    bottom->visit(rt->getRenderer(), AffineTransform::identity());
    rt->end();
    Director::getInstance().setRenderer(nullptr);

    Texture* t = rt->getTexture();
    EXPECT_EQ(t->pixelAt(5, 0), kRed);   // row 0 is the bottom
    EXPECT_EQ(t->pixelAt(5, 9), kBlue);

    ASSERT_TRUE(rt->saveToFile(dir + "shot.png"));
    Texture* saved = Texture::createFromFile(dir + "shot.png");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->pixelAt(5, 9), kRed);  // upright in the file
    EXPECT_EQ(saved->pixelAt(5, 0), kBlue);

    // Its sprite shows it upright on screen.
    Sprite* s = rt->getSprite();
    s->setPosition(0, 0);
    canvas.renderer().beginFrame(kBlack);
    s->visit(canvas.renderer(), AffineTransform::identity());
    canvas.renderer().endFrame();
    EXPECT_EQ(canvas.pixel(5, 319), kRed);
    EXPECT_EQ(canvas.pixel(5, 311), kBlue);
}

TEST_F(SdlRendererTest, RenderTextureWithoutDrawingBackendStillPairsAndClears) {
    NullRenderer null;
    Director::getInstance().setRenderer(&null);
    RenderTexture* rt = RenderTexture::create(4, 4);
    rt->beginWithClear(1, 0, 0, 1);
    LayerColor::create(kGreen, 4, 4)->visit(rt->getRenderer(), AffineTransform::identity());
    rt->end();
    Director::getInstance().setRenderer(nullptr);
    EXPECT_EQ(rt->getTexture()->pixelAt(1, 1), kRed);
    EXPECT_TRUE(rt->saveToFile(dir + "blank.png"));
    Texture* saved = Texture::createFromFile(dir + "blank.png");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->pixelAt(3, 3), kRed);

    LogCounter logs;
    EXPECT_FALSE(rt->saveToFile(dir + "no/such/folder/x.png"));
    EXPECT_EQ(logs.count(), 1u);
}

TEST_F(SdlRendererTest, TexturesOutliveOrPredeceaseTheRenderer) {
    RefPtr<Texture> kept = Picture(2, 2, kRed).texture();
    {
        SoftwareCanvas canvas(10, 10, Size(10, 10));
        Sprite* s = Sprite::createWithTexture(kept.get());
        Sprite* gone = Sprite::createWithTexture(Picture(2, 2, kBlue).texture());
        canvas.renderer().beginFrame(kBlack);
        s->visit(canvas.renderer(), AffineTransform::identity());
        gone->visit(canvas.renderer(), AffineTransform::identity());
        canvas.renderer().endFrame();
        EXPECT_NE(kept->backendFor(&canvas.renderer()), nullptr);
        AutoreleasePool::getInstance().clear();  // the blue texture dies while the renderer lives
    }
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    // The renderer is gone; the texture dropped its copy and still works elsewhere.
    SoftwareCanvas other(10, 10, Size(10, 10));
    Sprite* s = Sprite::createWithTexture(kept.get());
    s->setScale(5);
    s->setPosition(5, 5);
    other.renderer().beginFrame(kBlack);
    s->visit(other.renderer(), AffineTransform::identity());
    other.renderer().endFrame();
    EXPECT_EQ(other.pixel(5, 5), kRed);
}

} // namespace
