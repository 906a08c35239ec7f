// Small scenes drawn with the software canvas and compared with pictures in
// tests/data/render. They catch a broken draw order, anchor, rotation, clipping, nine-slice,
// opacity or baked picture, not pixel noise: each channel may differ by kTolerance, and a few
// pixels (anti-aliasing at edges) may differ more. LOOM_UPDATE_GOLDENS=1 rewrites the pictures.
#include "RenderTestSupport.h"

#include "core/Scene.h"
#include "platform/headless/SoftwareCanvas.h"
#include "render/ClippingNode.h"
#include "render/DrawNode.h"
#include "render/Label.h"
#include "render/LayerColor.h"
#include "render/RenderTexture.h"
#include "render/Scale9Sprite.h"
#include "render/Sprite.h"

#include <cstdlib>

using namespace loom;
using namespace loom::test;

namespace {

constexpr int kWidth = 180, kHeight = 320;
constexpr int kTolerance = 16;
constexpr double kMaxOddPixels = 0.002;

std::string goldenPath(const std::string& name) { return std::string(LOOM_TEST_DATA_DIR) + "/render/" + name + ".png"; }

// Compares what the canvas shows with the golden picture of that name.
void expectCanvasMatchesGolden(const std::string& name, const SoftwareCanvas& canvas) {
    const int w = canvas.width(), h = canvas.height();
    const std::string path = goldenPath(name);
    if (const char* env = std::getenv("LOOM_UPDATE_GOLDENS"); env && std::string(env) == "1") {
        ASSERT_TRUE(canvas.savePng(path));
        return;
    }
    RefPtr<Texture> golden = Texture::createFromFile(path);
    ASSERT_TRUE(golden) << "no golden picture " << path << " (LOOM_UPDATE_GOLDENS=1 writes it)";
    ASSERT_EQ(golden->getPixelsWide(), w);
    ASSERT_EQ(golden->getPixelsHigh(), h);
    int odd = 0;
    std::string first;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Color4B got = canvas.pixel(x, y), want = golden->pixelAt(x, y);
            if (near(got, want, kTolerance)) continue;
            if (odd++ == 0) first = "first at (" + std::to_string(x) + "," + std::to_string(y) + "): " + str(got) +
                                    " instead of " + str(want);
        }
    }
    EXPECT_LE(odd, static_cast<int>(kMaxOddPixels * w * h)) << name << ": " << odd << " pixels differ; " << first;
    if (odd > 0) canvas.savePng(std::string(::testing::TempDir()) + name + "-actual.png");
}

// Draws the scene and compares it with the golden picture of that name.
void expectMatchesGolden(const std::string& name, Node* scene) {
    SoftwareCanvas canvas(kWidth, kHeight, Size(kWidth, kHeight));
    ASSERT_TRUE(canvas.isValid());
    canvas.renderer().beginFrame(Color4B(0, 0, 0, 255));
    scene->visit(canvas.renderer(), AffineTransform::identity());
    canvas.renderer().endFrame();
    expectCanvasMatchesGolden(name, canvas);
}

// A 40 x 40 picture: red top-left, green top-right, blue bottom-left, white bottom-right,
// so that anchor, rotation and flips show.
Texture* quadrants() {
    Picture p(40, 40);
    p.fillRect(0, 0, 20, 20, Color4B(230, 40, 40, 255));
    p.fillRect(20, 0, 20, 20, Color4B(40, 200, 60, 255));
    p.fillRect(0, 20, 20, 20, Color4B(50, 80, 230, 255));
    p.fillRect(20, 20, 20, 20, Color4B(245, 245, 245, 255));
    return p.texture();
}

class GoldenPictureTest : public RenderTest {};

TEST_F(GoldenPictureTest, DrawOrderAnchorAndRotation) {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(30, 30, 60, 255)), -10);
    // Added out of z order: the z decides, equal z keeps the order of arrival.
    LayerColor* top = LayerColor::create(Color4B(250, 200, 0, 255), 60, 60);
    top->setPosition(60, 220);
    LayerColor* middle = LayerColor::create(Color4B(0, 160, 220, 255), 60, 60);
    middle->setPosition(40, 200);
    LayerColor* bottom = LayerColor::create(Color4B(200, 0, 120, 255), 60, 60);
    bottom->setPosition(20, 180);
    LayerColor* sameZLater = LayerColor::create(Color4B(255, 255, 255, 255), 20, 20);
    sameZLater->setPosition(90, 250);
    scene->addChild(top, 3);
    scene->addChild(bottom, 1);
    scene->addChild(middle, 2);
    scene->addChild(sameZLater, 3);
    // A negative child draws under its parent, a positive one over it.
    Sprite* parent = Sprite::createWithTexture(quadrants());
    parent->setPosition(130, 200);
    LayerColor* under = LayerColor::create(Color4B(255, 120, 0, 255), 60, 10);
    under->setPosition(-10, 15);
    LayerColor* over = LayerColor::create(Color4B(120, 255, 255, 255), 10, 60);
    over->setPosition(15, -10);
    parent->addChild(under, -1);
    parent->addChild(over, 1);
    scene->addChild(parent);
    // Anchor at the bottom-left corner, turned 30 degrees clockwise about it.
    Sprite* turned = Sprite::createWithTexture(quadrants());
    turned->setAnchorPoint(Vec2(0, 0));
    turned->setPosition(30, 80);
    turned->setRotation(30);
    scene->addChild(turned);
    // Anchor at the top-right corner, mirrored.
    Sprite* flipped = Sprite::createWithTexture(quadrants());
    flipped->setAnchorPoint(Vec2(1, 1));
    flipped->setPosition(170, 120);
    flipped->setFlippedX(true);
    scene->addChild(flipped);
    // A bordered triangle.
    DrawNode* draw = DrawNode::create();
    Vec2 tri[3] = {Vec2(20, 20), Vec2(80, 20), Vec2(50, 60)};
    draw->drawPolygon(tri, 3, Color4F{0.2f, 0.9f, 0.3f, 1}, 2, Color4F{1, 1, 1, 1});
    draw->drawDot(Vec2(130, 40), 15, Color4F{1, 0.5f, 0, 1});
    draw->drawSegment(Vec2(100, 10), Vec2(170, 70), 3, Color4F{0.8f, 0.8f, 1, 1});
    scene->addChild(draw);
    expectMatchesGolden("draw_order", scene);
}

TEST_F(GoldenPictureTest, ClippingByAStencilOfSquares) {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(20, 20, 20, 255)), -1);
    // A 7 x 7 board of 20-unit cells with holes and a missing corner.
    const char* rows[7] = {"..#####", ".######", "###.###", "#######", "###.###", "######.", "#####.."};
    DrawNode* stencil = DrawNode::create();
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c)
            if (rows[r][c] == '#') {
                Vec2 o(static_cast<float>(c) * 20, static_cast<float>(6 - r) * 20);
                stencil->drawSolidRect(o, o + Vec2(20, 20), Color4F{1, 1, 1, 1});
            }
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setPosition(20, 100);
    // Diagonal stripes under the board, bigger than it, and a sprite across its edge.
    for (int i = 0; i < 18; ++i) {
        LayerColor* stripe = LayerColor::create(i % 2 ? Color4B(240, 180, 40, 255) : Color4B(60, 120, 240, 255), 14, 300);
        stripe->setPosition(static_cast<float>(i) * 14 - 100, -60);
        stripe->setRotation(20);
        clip->addChild(stripe);
    }
    Sprite* across = Sprite::createWithTexture(quadrants());
    across->setPosition(140, 70);
    clip->addChild(across, 5);
    scene->addChild(clip);
    // Outside the clipper nothing is cut.
    Sprite* free = Sprite::createWithTexture(quadrants());
    free->setPosition(150, 40);
    scene->addChild(free);
    expectMatchesGolden("clipping", scene);
}

TEST_F(GoldenPictureTest, NineSliceKeepsCornersWhenStretched) {
    // 30 x 30: green 8-pixel corners, red edges, white middle.
    Picture p(30, 30, Color4B(250, 250, 250, 255));
    p.fillRect(0, 0, 30, 8, Color4B(220, 40, 40, 255));
    p.fillRect(0, 22, 30, 8, Color4B(220, 40, 40, 255));
    p.fillRect(0, 0, 8, 30, Color4B(220, 40, 40, 255));
    p.fillRect(22, 0, 8, 30, Color4B(220, 40, 40, 255));
    for (int x : {0, 22})
        for (int y : {0, 22}) p.fillRect(x, y, 8, 8, Color4B(40, 200, 60, 255));
    Texture* t = p.texture();
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(40, 40, 70, 255)), -1);
    const Rect insets(8, 8, 14, 14);
    struct Placed {
        Size size;
        Vec2 pos;
    } placed[] = {{Size(150, 60), Vec2(90, 270)}, {Size(40, 120), Vec2(40, 150)}, {Size(30, 30), Vec2(130, 180)},
                  {Size(100, 12), Vec2(110, 60)}};
    for (const Placed& pl : placed) {
        Scale9Sprite* s = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(t, Rect(0, 0, 30, 30)), insets);
        s->setPreferredSize(pl.size);
        s->setPosition(pl.pos);
        scene->addChild(s);
    }
    expectMatchesGolden("nine_slice", scene);
}

TEST_F(GoldenPictureTest, OpacityCascadesToChildren) {
    Scene* scene = Scene::create();
    // Light and dark halves, so that transparency shows.
    scene->addChild(LayerColor::create(Color4B(230, 230, 230, 255), 90, 320), -1);
    LayerColor* dark = LayerColor::create(Color4B(20, 20, 20, 255), 90, 320);
    dark->setPosition(90, 0);
    scene->addChild(dark, -1);

    Node* group = Node::create();
    group->setOpacity(128);
    LayerColor* box = LayerColor::create(Color4B(220, 30, 30, 255), 140, 50);
    box->setPosition(20, 240);
    group->addChild(box);
    Sprite* s = Sprite::createWithTexture(quadrants());
    s->setPosition(90, 180);
    group->addChild(s);
    Sprite* inner = Sprite::createWithTexture(quadrants());
    inner->setOpacity(128);  // a quarter in all
    inner->setPosition(30, -20);
    s->addChild(inner);
    scene->addChild(group);

    // A colour layer fading out, and an additive sprite.
    LayerColor* fading = LayerColor::create(Color4B(40, 220, 80, 255), 140, 40);
    fading->setPosition(20, 70);
    fading->setOpacity(64);
    scene->addChild(fading);
    Sprite* glow = Sprite::createWithTexture(quadrants());
    glow->setBlendMode(BlendMode::Additive);
    glow->setOpacity(160);
    glow->setPosition(90, 30);
    scene->addChild(glow);
    expectMatchesGolden("opacity", scene);
}

TEST_F(GoldenPictureTest, ScreenSizedPictureBakedIntoARenderTextureAndDrawnDirectly) {
    // The play scene's background, at the size of the headless pictures: a screen-sized
    // picture baked into a render texture, shown by a sprite flipped upright (the texture is
    // stored bottom row first). Over it the same picture drawn directly, turned and half
    // transparent, so that a seam or an overlap inside a quad shows too. Triangles this big
    // once lost their texture mapping in software.
    constexpr int kScreenW = 720, kScreenH = 1280, kCell = 48;
    Picture p(kScreenW, kScreenH);
    for (int y = 0; y < kScreenH; ++y) {
        for (int x = 0; x < kScreenW; ++x) {
            const int cx = x / kCell, cy = y / kCell;
            const bool line = x % kCell == 0 || y % kCell == 0;
            p.set(x, y, line ? Color4B(250, 250, 250, 255)
                             : Color4B(static_cast<uint8_t>(30 + cx * 14), static_cast<uint8_t>(20 + cy * 9),
                                       (cx + cy) % 2 ? 200 : 70, 255));
        }
    }
    Texture* picture = p.texture();
    SoftwareCanvas canvas(kScreenW, kScreenH, Size(kScreenW, kScreenH));
    ASSERT_TRUE(canvas.isValid());
    Director::getInstance().setRenderer(&canvas.renderer());
    RenderTexture* baked = RenderTexture::create(kScreenW, kScreenH);
    ASSERT_NE(baked, nullptr);
    Sprite* source = Sprite::createWithTexture(picture);
    source->setAnchorPoint(Vec2(0, 0));
    baked->begin();
    source->visit(baked->getRenderer(), AffineTransform::identity());
    baked->end();
    Director::getInstance().setRenderer(nullptr);

    Scene* scene = Scene::create();
    Sprite* background = Sprite::createWithTexture(baked->getTexture());
    background->setFlippedY(true);
    background->setAnchorPoint(Vec2(0, 0));
    scene->addChild(background);
    Sprite* direct = Sprite::createWithTexture(picture);
    direct->setPosition(kScreenW / 2.0f, kScreenH / 2.0f);
    direct->setRotation(12);
    direct->setOpacity(150);
    scene->addChild(direct);
    canvas.renderer().beginFrame(Color4B(0, 0, 0, 255));
    scene->visit(canvas.renderer(), AffineTransform::identity());
    canvas.renderer().endFrame();
    expectCanvasMatchesGolden("baked_picture", canvas);
}

TEST_F(GoldenPictureTest, CharacterAtlasLabel) {
    // Digits 0..9 as 8 x 12 glyphs in two rows of five: each digit d is d + 1 bars.
    Picture atlas(40, 24);
    for (int d = 0; d < 10; ++d) {
        const int gx = (d % 5) * 8, gy = (d / 5) * 12;
        atlas.fillRect(gx, gy, 8, 12, Color4B(255, 255, 255, 40));
        for (int bar = 0; bar <= d; ++bar) atlas.fillRect(gx + 1, gy + 1 + bar, 6, 1, Color4B(255, 255, 255, 255));
    }
    writePicture("digits.png", atlas);
    Scene* scene = Scene::create();
    Label* score = Label::createWithCharMap("digits.png", 8, 12, '0');
    score->setString("0123456789");
    score->setScale(2);
    score->setPosition(90, 200);
    score->setTextColor(Color4B(255, 220, 60, 255));
    scene->addChild(score);
    Label* twoLines = Label::createWithCharMap("digits.png", 8, 12, '0');
    twoLines->setString("90\n1");
    twoLines->setAlignment(TextHAlignment::Right);
    twoLines->setScale(3);
    twoLines->setPosition(90, 100);
    scene->addChild(twoLines);
    expectMatchesGolden("char_atlas", scene);
}

} // namespace
