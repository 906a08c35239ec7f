#include "RecordingRenderer.h"
#include "RenderTestSupport.h"

#include "actions/MoveBy.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "render/ClippingNode.h"
#include "render/DrawNode.h"
#include "render/LayerColor.h"
#include "render/RedrawFilter.h"
#include "render/Sprite.h"

#include <functional>

using namespace loom;
using namespace loom::test;

namespace {

constexpr float kFrame = 1.0f / 60;

// A running scene with a coloured square, a sprite of a small picture and a clipped square,
// drawn by the director through a filter into a recording renderer.
class RedrawFilterTest : public RenderTest {
protected:
    // The base SetUp comes first, since it sets the scratch folder that writePicture needs. No
    // frame is drawn here; the first one comes with a test's first step.
    void SetUp() override {
        RenderTest::SetUp();
        Picture p(4, 4, Color4B(10, 20, 30, 255));
        writePicture("dot.png", p);
        scene = Scene::create();
        square = LayerColor::create(Color4B(200, 0, 0, 255), 20, 20);
        square->setPosition(10, 10);
        scene->addChild(square);
        sprite = Sprite::create("dot.png");
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition(60, 60);
        scene->addChild(sprite);
        DrawNode* stencil = DrawNode::create();
        // Two separate rectangles inside the 160 x 160 green layer, so the clipped layer is sent
        // twice and a full frame makes four draw calls.
        stencil->drawSolidRect(Vec2(100, 100), Vec2(110, 110), Color4F{1, 1, 1, 1});
        stencil->drawSolidRect(Vec2(120, 100), Vec2(130, 110), Color4F{1, 1, 1, 1});
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->addChild(LayerColor::create(Color4B(0, 200, 0, 255), 160, 160));
        scene->addChild(clip);
        Director::getInstance().runWithScene(scene);
        Director::getInstance().setRenderer(&filter);
    }
    // The director holds a pointer to the filter, a member that dies with the fixture, so it is
    // taken away before the rest is torn down.
    void TearDown() override {
        Director::getInstance().setRenderer(nullptr);
        RenderTest::TearDown();
    }
public:
    // Frames the renderer got over n steps.
    int framesDrawnOver(int n) {
        // Takes the difference in ended frames, so earlier steps in the same test don't matter.
        const int before = inner.framesEnded;
        for (int i = 0; i < n; ++i) Director::getInstance().step(kFrame);
        return inner.framesEnded - before;
    }

    // Over a renderer that keeps its picture and a backdrop: a small square inside the clip.
    LayerColor* addDotInsideTheClip() {
        inner.keeps = true;
        inner.backdrops = true;
        for (Node* child : scene->getChildren()) {
            if (auto* clip = dynamic_cast<ClippingNode*>(child)) {
                auto* dot = LayerColor::create(Color4B(0, 0, 250, 255), 4, 4);
                dot->setPosition(102, 102);
                clip->addChild(dot);
                return dot;
            }
        }
        return nullptr;
    }

    RecordingRenderer inner;
    RedrawFilter filter{inner, Size(720, 1280)};
    Scene* scene = nullptr;
    LayerColor* square = nullptr;
    Sprite* sprite = nullptr;
};

TEST_F(RedrawFilterTest, APictureAtRestIsDrawnOnceAndThenLeftOnShow) {
    EXPECT_EQ(framesDrawnOver(1), 1);
    EXPECT_EQ(framesDrawnOver(30), 0);
    EXPECT_EQ(inner.framesBegun, inner.framesEnded);
    // The first of the 31 steps was drawn, the other 30 count as skipped.
    EXPECT_EQ(filter.framesSkipped(), 30u);
}

TEST_F(RedrawFilterTest, EveryChangeThatShowsDrawsTheFrameItShowsIn) {
    struct Case {
        const char* what;
        std::function<void(RedrawFilterTest&)> change;
        int frames;  // drawn over the next three steps
    } cases[] = {
        {"a node moved", [](RedrawFilterTest& t) { t.square->setPosition(11, 10); }, 1},
        {"a node scaled", [](RedrawFilterTest& t) { t.sprite->setScale(2); }, 1},
        {"a node faded", [](RedrawFilterTest& t) { t.square->setOpacity(100); }, 1},
        {"a node coloured", [](RedrawFilterTest& t) { t.sprite->setColor(Color3B{1, 2, 3}); }, 1},
        {"a child added", [](RedrawFilterTest& t) { t.scene->addChild(LayerColor::create(Color4B(1, 1, 1, 255), 5, 5)); }, 1},
        {"a child taken away (the one just added)",
         [](RedrawFilterTest& t) { t.scene->getChildren().back()->removeFromParent(); }, 1},
        {"the children reordered", [](RedrawFilterTest& t) { t.square->setLocalZOrder(5); }, 1},
        {"new pixels in a texture", [](RedrawFilterTest& t) {
             std::vector<uint8_t> px(t.sprite->getTexture()->getPixels().size(), 77);
             t.sprite->getTexture()->updatePixels(std::move(px));
         }, 1},
        {"an action under way", [](RedrawFilterTest& t) { t.square->runAction(MoveBy::create(2 * kFrame, Vec2(4, 0))); }, 2},
        {"a timer that moves a node", [](RedrawFilterTest& t) {
             t.square->scheduleOnce([&t](float) { t.square->setPositionY(12); }, kFrame, "nudge");
         }, 1},
        {"a redraw asked for (input)", [](RedrawFilterTest& t) { t.filter.requestRedraw(); }, 1},
        {"a node hidden", [](RedrawFilterTest& t) { t.sprite->setVisible(false); }, 1},
        {"a change that does not show", [](RedrawFilterTest& t) { t.square->setTag(42); }, 0},
    };
    // One after another on the same scene (a node hidden stays hidden).
    for (const Case& c : cases) {
        framesDrawnOver(5);  // at rest
        ASSERT_EQ(framesDrawnOver(2), 0) << c.what;
        c.change(*this);
        EXPECT_EQ(framesDrawnOver(3), c.frames) << c.what;
    }
}

// What reaches the renderer is what the scene draws, call for call, as if drawn straight.
TEST_F(RedrawFilterTest, ADrawnFrameIsTheSceneDrawnStraight) {
    // The first step is always drawn, so inner then holds exactly one frame to compare. Nothing
    // steps between it and the direct visit, so both see the same scene.
    Director::getInstance().step(kFrame);
    RecordingRenderer straight;
    scene->visit(straight, AffineTransform::identity());
    ASSERT_EQ(inner.calls.size(), straight.calls.size());
    ASSERT_GE(inner.calls.size(), 4u);  // the square, the sprite, the clipped square twice
    for (size_t i = 0; i < straight.calls.size(); ++i) {
        EXPECT_EQ(inner.calls[i].texture, straight.calls[i].texture);
        EXPECT_EQ(inner.calls[i].indices, straight.calls[i].indices);
        EXPECT_EQ(inner.calls[i].clips, straight.calls[i].clips);
        ASSERT_EQ(inner.calls[i].vertices.size(), straight.calls[i].vertices.size());
        for (size_t v = 0; v < straight.calls[i].vertices.size(); ++v) {
            EXPECT_EQ(inner.calls[i].vertices[v].pos, straight.calls[i].vertices[v].pos);
            EXPECT_EQ(inner.calls[i].vertices[v].color, straight.calls[i].vertices[v].color);
        }
    }
    // Each clip rectangle pushed through the filter was popped again.
    EXPECT_TRUE(inner.clips.empty());
}

// A node that draws into a render target while the frame is drawn: the frame goes straight to
// the renderer from there on, in order, and the frame after is drawn too.
class TargetDrawingNode : public Node {
public:
    static TargetDrawingNode* create() { return createAutoreleased<TargetDrawingNode>(); }
    void draw(Renderer& renderer, const AffineTransform&) override {
        // Made at the first draw and kept, so later frames draw into the same texture.
        if (!_target) _target = Texture::createRenderTarget(4, 4);
        renderer.beginTarget(_target.get(), Color4B(), true);
        renderer.endTarget();
    }

private:
    RefPtr<Texture> _target;
};

TEST_F(RedrawFilterTest, DrawingIntoATargetMidFrameGoesStraightThrough) {
    // One drawn frame and one skipped: the scene is at rest before the two nodes are added.
    framesDrawnOver(2);
    const size_t before = inner.calls.size();
    scene->addChild(TargetDrawingNode::create());
    scene->addChild(LayerColor::create(Color4B(9, 9, 9, 255), 5, 5));
    EXPECT_EQ(framesDrawnOver(1), 1);
    EXPECT_EQ(inner.targetsBegun, 1);
    EXPECT_EQ(inner.calls.back().vertices[0].color, Color4B(9, 9, 9, 255));  // drawn after the target
    // The four calls of the old scene and one for the new layer; the target node itself sends no
    // triangles.
    EXPECT_EQ(inner.calls.size() - before, 5u);
    // Nothing has changed since, yet this step is drawn, because a frame with a target in it is
    // followed by another drawn one.
    EXPECT_EQ(framesDrawnOver(1), 1);
    EXPECT_EQ(inner.framesBegun, inner.framesEnded);
}

TEST_F(RedrawFilterTest, AHiddenWindowDrawsNothingAndTheFirstFrameShownIsDrawn) {
    framesDrawnOver(2);
    filter.setHidden(true);
    // Moved while hidden, so the change must be remembered: ten steps draw nothing, and of the
    // three after showing just one does.
    square->setPosition(30, 30);
    EXPECT_EQ(framesDrawnOver(10), 0);
    filter.setHidden(false);
    EXPECT_EQ(framesDrawnOver(3), 1);
}

// Over a renderer that keeps its picture, a frame that only moves the sprite redraws the part
// of the picture the sprite left and the part it came to, and a node added only where it is;
// a redraw asked for draws it all.
TEST_F(RedrawFilterTest, AMoveRedrawsOnlyWhereTheSpriteWasAndIs) {
    inner.keeps = true;
    framesDrawnOver(2);
    sprite->setPosition(70, 60);  // the 4 x 4 dot, centred: from 58..62 to 68..72 across
    ASSERT_EQ(framesDrawnOver(1), 1);
    ASSERT_EQ(inner.damages.size(), 1u);
    const Rect damage = inner.damages.back();
    EXPECT_LE(damage.minX(), 58);
    EXPECT_GE(damage.maxX(), 72);
    EXPECT_LE(damage.minY(), 58);
    EXPECT_GE(damage.maxY(), 62);
    EXPECT_GT(damage.minX(), 30) << "the square at 10..30 is not redrawn";
    EXPECT_LT(damage.maxX(), 100) << "nor the clipped square from 100 on";
    EXPECT_EQ(filter.framesDrawnInPart(), 1u);

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    auto* added = LayerColor::create(Color4B(1, 2, 3, 255), 5, 5);
    added->setPosition(40, 40);
    scene->addChild(added);
    ASSERT_EQ(framesDrawnOver(1), 1);
    ASSERT_EQ(inner.damages.size(), 2u) << "a node added is drawn in part";
    const Rect where = inner.damages.back();
    EXPECT_LE(where.minX(), 40);
    EXPECT_GE(where.maxX(), 45);
    EXPECT_GT(where.minX(), 30) << "the square at 10..30 is not redrawn";
    EXPECT_LT(where.maxX(), 58) << "nor the sprite";

    filter.requestRedraw();
    ASSERT_EQ(framesDrawnOver(1), 1);
    EXPECT_EQ(inner.damages.size(), 2u) << "a redraw asked for redraws the whole picture";
}

// Calls made straight into the filter: between the same first and last calls one frame opens
// another clip than the frame before, so the calls after it draw under another clip though
// they are the same; only a whole redraw shows them right.
TEST_F(RedrawFilterTest, CallsAfterAChangedClipAreRedrawnWhole) {
    Director::getInstance().setRenderer(nullptr);
    inner.keeps = true;
    Vertex quad[4];
    auto frame = [&](float clipX, float lastX) {
        auto at = [&](float x) {
            for (int i = 0; i < 4; ++i) quad[i] = Vertex{Vec2(x + static_cast<float>(i % 2) * 10, static_cast<float>(i / 2) * 10), Color4B(), Vec2(0, 0)};
            return quad;
        };
        filter.beginFrame(Color4B());
        filter.drawQuads(nullptr, at(0), 1, BlendMode::Alpha);
        filter.pushClipRect(Rect(clipX, 0, 50, 50));
        filter.drawQuads(nullptr, at(20), 1, BlendMode::Alpha);
        filter.popClipRect();
        filter.drawQuads(nullptr, at(lastX), 1, BlendMode::Alpha);
        filter.endFrame();
    };
    frame(0, 100);
    frame(0, 101);
    ASSERT_EQ(inner.damages.size(), 1u) << "a call moved alone is drawn in part";
    frame(5, 102);
    EXPECT_EQ(inner.damages.size(), 1u) << "the clip changed: drawn whole";
    EXPECT_EQ(inner.framesEnded, 3);
}

// A node drawing one quad (as particles are drawn) at its own place.
class QuadNode : public Node {
public:
    static QuadNode* create() { return createAutoreleased<QuadNode>(); }
    void draw(Renderer& renderer, const AffineTransform& transform) override {
        const Vec2 at = transform.apply(Vec2(0, 0));
        const Color4B white(255, 255, 255, 255);
        const Vertex quad[4] = {{at, white, {0, 0}},
                                {Vec2(at.x + 4, at.y), white, {1, 0}},
                                {Vec2(at.x + 4, at.y + 4), white, {1, 1}},
                                {Vec2(at.x, at.y + 4), white, {0, 1}}};
        renderer.drawQuads(nullptr, quad, 1, BlendMode::Alpha);
    }
};

TEST_F(RedrawFilterTest, AMovingQuadCountsInTheDamage) {
    inner.keeps = true;
    QuadNode* quad = QuadNode::create();
    quad->setPosition(300, 300);
    scene->addChild(quad);
    framesDrawnOver(2);
    quad->setPosition(310, 300);
    ASSERT_EQ(framesDrawnOver(1), 1);
    ASSERT_EQ(inner.damages.size(), 1u);
    EXPECT_LE(inner.damages.back().minX(), 300);
    EXPECT_GE(inner.damages.back().maxX(), 314);
    EXPECT_GE(inner.damages.back().maxY(), 304);
}

TEST_F(RedrawFilterTest, ARendererThatForgetsItsPictureIsAlwaysDrawnWhole) {
    framesDrawnOver(2);
    sprite->setPosition(70, 60);
    EXPECT_EQ(framesDrawnOver(1), 1);
    EXPECT_TRUE(inner.damages.empty());
    EXPECT_EQ(filter.framesDrawnInPart(), 0u);
}

// Over a renderer that keeps a backdrop: a dot wiggling inside the clip, frame after frame,
// after the same calls (the square, the sprite, the green layer under the clip). Once that has
// lasted a few frames those calls are drawn once into a backdrop, and every frame after sends
// only the dot, under the clip it has in a whole frame; a change among the backdrop's calls
// does without it.
TEST_F(RedrawFilterTest, ChangesAfterTheSameCallsAreDrawnOverABackdropOfThem) {
    LayerColor* dot = addDotInsideTheClip();
    ASSERT_NE(dot, nullptr);
    framesDrawnOver(2);
    const size_t wholeFrame = inner.calls.size();
    filter.requestRedraw();
    framesDrawnOver(1);
    const std::vector<Rect> dotClips = inner.calls.back().clips;
    ASSERT_FALSE(dotClips.empty()) << "the dot is drawn under the clip";
    const size_t callsPerFrame = inner.calls.size() - wholeFrame;

    for (int i = 1; i <= RedrawFilter::kSteadyFramesForBackdrop + 3; ++i) {
        dot->setPosition(102, 102.0f + static_cast<float>(i % 2));
        const size_t before = inner.calls.size();
        ASSERT_EQ(framesDrawnOver(1), 1);
        const bool overBackdrop = i >= RedrawFilter::kSteadyFramesForBackdrop;
        EXPECT_EQ(inner.framesOnBackdrop, overBackdrop ? i - RedrawFilter::kSteadyFramesForBackdrop + 1 : 0) << i;
        if (!overBackdrop) continue;
        size_t intoBackdrop = 0;
        for (size_t c = before; c < inner.calls.size(); ++c) intoBackdrop += inner.calls[c].intoBackdrop;
        EXPECT_EQ(intoBackdrop, i == RedrawFilter::kSteadyFramesForBackdrop ? callsPerFrame - 1 : 0u) << i;
        EXPECT_EQ(inner.calls.size() - before - intoBackdrop, 1u) << "only the dot is drawn over the backdrop";
        EXPECT_EQ(inner.calls.back().clips, dotClips) << i;
    }
    EXPECT_EQ(inner.backdropsBegun, 1);
    EXPECT_EQ(inner.clipsLeftOpen, 0);
    EXPECT_EQ(filter.backdropsDrawn(), 1u);
}

// Pieces wiggling in several places at once (the hint's three candies in an L) are drawn over
// the backdrop in parts that hold them all, but little else: neighbours that touch in a column
// are one part, a diagonal neighbour another; never more than a few parts.
TEST_F(RedrawFilterTest, ChangesApartAreDrawnInPartsOverTheBackdrop) {
    constexpr float kSide = 80;  // a board's cell
    struct Case {
        const char* what;
        std::vector<Vec2> places;  // of pieces kSide across
        size_t parts;
    } cases[] = {
        {"an L of three", {{200, 360}, {280, 280}, {280, 200}}, 2},
        {"two overlapping", {{200, 200}, {220, 220}}, 1},
        {"six apart",
         {{100, 100}, {300, 100}, {500, 100}, {100, 400}, {300, 400}, {500, 400}},
         RedrawFilter::kMostParts},
    };
    inner.keeps = true;
    inner.backdrops = true;
    for (const Case& c : cases) {
        std::vector<LayerColor*> pieces;
        for (const Vec2& at : c.places) {
            auto* piece = LayerColor::create(Color4B(200, 100, 0, 255), kSide, kSide);
            piece->setPosition(at);
            scene->addChild(piece);
            pieces.push_back(piece);
        }
        filter.requestRedraw();
        framesDrawnOver(1);
        for (int i = 1; i <= RedrawFilter::kSteadyFramesForBackdrop + 1; ++i) {
            for (size_t k = 0; k < pieces.size(); ++k)
                pieces[k]->setPosition(c.places[k].x, c.places[k].y + static_cast<float>(i % 2));
            ASSERT_EQ(framesDrawnOver(1), 1) << c.what;
        }
        const int onBackdrop = inner.framesOnBackdrop;
        for (size_t k = 0; k < pieces.size(); ++k) pieces[k]->setPosition(c.places[k].x, c.places[k].y + 0.5f);
        ASSERT_EQ(framesDrawnOver(1), 1) << c.what;
        ASSERT_EQ(inner.framesOnBackdrop, onBackdrop + 1) << c.what;
        const std::vector<Rect>& parts = inner.parts.back();
        EXPECT_EQ(parts.size(), c.parts) << c.what;
        // Every piece, where it was and where it is, lies in a part.
        for (const Vec2& at : c.places) {
            const bool held = std::any_of(parts.begin(), parts.end(), [&](const Rect& p) {
                return p.minX() <= at.x && p.maxX() >= at.x + kSide && p.minY() <= at.y && p.maxY() >= at.y + kSide + 1;
            });
            EXPECT_TRUE(held) << c.what << ": the piece at " << at.x << ", " << at.y;
        }
        // Less is drawn than the box around them all.
        float drawn = 0, x0 = parts[0].minX(), y0 = parts[0].minY(), x1 = parts[0].maxX(), y1 = parts[0].maxY();
        for (const Rect& p : parts) {
            drawn += p.size.width * p.size.height;
            x0 = std::min(x0, p.minX());
            y0 = std::min(y0, p.minY());
            x1 = std::max(x1, p.maxX());
            y1 = std::max(y1, p.maxY());
        }
        EXPECT_LE(drawn, (x1 - x0) * (y1 - y0)) << c.what;
        for (LayerColor* piece : pieces) piece->removeFromParent();
    }
}

// A change among the backdrop's calls while the dot wiggles on: a small one (the square moved,
// as a score's digits change above the board) is drawn again into the backdrop where it lies
// and the frame is drawn over it; one too large to mend does without the backdrop, unless the
// frame redraws most of the picture anyway, which draws a new backdrop on the way.
TEST_F(RedrawFilterTest, ChangesAmongTheBackdropsCallsAreMendedWhenSmall) {
    struct Case {
        const char* what;
        std::function<void(RedrawFilterTest&)> change;
        int mends;
        int newBackdrops;
        bool overBackdrop;
    } cases[] = {
        {"a small change", [](RedrawFilterTest& t) { t.square->setPosition(12, 10); }, 1, 0, true},
        {"a larger one", [](RedrawFilterTest& t) { t.square->changeWidthAndHeight(400, 400); }, 0, 0, false},
        {"one over most of the picture", [](RedrawFilterTest& t) { t.sprite->setScale(200); }, 0, 1, true},
    };
    LayerColor* dot = addDotInsideTheClip();
    ASSERT_NE(dot, nullptr);
    framesDrawnOver(2);
    float wiggle = 0;
    auto nextWiggle = [&] {
        wiggle = wiggle == 0 ? 1.0f : 0.0f;
        dot->setPosition(102, 102 + wiggle);
    };
    for (const Case& c : cases) {
        square->setPosition(10, 10);
        square->changeWidthAndHeight(20, 20);
        sprite->setScale(1);
        filter.requestRedraw();
        framesDrawnOver(1);
        for (int i = 0; i < RedrawFilter::kSteadyFramesForBackdrop; ++i) {
            nextWiggle();
            framesDrawnOver(1);
        }
        const int backdrops = inner.backdropsBegun;
        const size_t mends = inner.mends.size();
        const int onBackdrop = inner.framesOnBackdrop;
        ASSERT_EQ(onBackdrop > 0, true) << c.what;

        c.change(*this);
        nextWiggle();
        const size_t before = inner.calls.size();
        ASSERT_EQ(framesDrawnOver(1), 1) << c.what;
        EXPECT_EQ(inner.mends.size() - mends, static_cast<size_t>(c.mends)) << c.what;
        EXPECT_EQ(inner.backdropsBegun - backdrops, c.newBackdrops) << c.what;
        EXPECT_EQ(inner.framesOnBackdrop - onBackdrop, c.overBackdrop ? 1 : 0) << c.what;
        if (c.mends == 1) {
            // Mended over the square's old and new places, little more; then only the dot.
            const Rect& mended = inner.mends.back();
            EXPECT_LE(mended.minX(), 10.0f) << c.what;
            EXPECT_GE(mended.maxX(), 32.0f) << c.what;
            EXPECT_LT(mended.size.width, 32.0f) << c.what;
            // The square and the dot lie apart: drawn in two parts, the dot alone over each.
            ASSERT_FALSE(inner.parts.empty());
            EXPECT_EQ(inner.parts.back().size(), 2u) << c.what;
            size_t over = 0;
            for (size_t k = before; k < inner.calls.size(); ++k) over += !inner.calls[k].intoBackdrop;
            EXPECT_EQ(over, inner.parts.back().size()) << c.what << ": only the dot is drawn over the mended backdrop";
        }
    }
    EXPECT_EQ(inner.clipsLeftOpen, 0);
}

} // namespace
