/*
 * Checks what sprites, colour layers, batches and nine-slice sprites hand to the renderer, and how
 * they behave when their picture is missing. The drawing tests build nodes, visit them with the
 * identity transform and read the texture, blend mode, vertices and indices back from a recording
 * renderer. The recorder adds up calls over several visits, so a test clears it before it draws
 * again. Positions have y up, while texture coordinates are measured from the top of the picture.
 */
#include "RecordingRenderer.h"
#include "RenderTestSupport.h"

#include "render/Label.h"
#include "render/LayerColor.h"
#include "render/Scale9Sprite.h"
#include "render/Sprite.h"
#include "render/SpriteBatchNode.h"

using namespace loom;
using namespace loom::test;

namespace {

class SpriteTest : public RenderTest {};

// A sprite subclass that refuses to exist without its frame, as game pieces do.
class Piece : public Sprite {
public:
    // Returns an autoreleased piece, or null if the frame is unknown. Sprite's own factory gives
    // an empty sprite in that case; here the false result of the init call is turned into a
    // refusal.
    static Piece* create(const std::string& frame) {
        auto* p = new Piece();
        if (!p->initWithSpriteFrameName(frame)) {
            // The object has not entered the pool yet, so the reference from new must be given
            // back by hand or it would leak.
            p->release();
            return nullptr;
        }
        p->autorelease();
        return p;
    }
};

// Each factory must return a usable node even without a picture, so callers need no null check
// before they add children or set a position.
TEST_F(SpriteTest, MissingPictureGivesAnEmptyWorkingSpriteAndOneLogLine) {
    struct Case {
        const char* what;
        std::function<Sprite*()> make;
    } cases[] = {
        {"file", [] { return Sprite::create("missing.png"); }},
        {"file and rect", [] { return Sprite::create("missing.png", Rect(0, 0, 4, 4)); }},
        {"frame name", [] { return Sprite::createWithSpriteFrameName("missing.png"); }},
        {"null frame", [] { return Sprite::createWithSpriteFrame(nullptr); }},
    };
    for (const Case& c : cases) {
        LogCounter logs;
        Sprite* s = c.make();
        ASSERT_NE(s, nullptr) << c.what;
        // An upper bound, so that a case may also stay silent. The exact count of one is checked
        // after the loop for a missing file.
        EXPECT_LE(logs.count(), 1u) << c.what << "\n" << logs.all();
        EXPECT_EQ(s->getSpriteFrame(), nullptr) << c.what;
        EXPECT_EQ(s->getContentSize(), Size()) << c.what;
        // Still a node: children, actions and drawing work.
        Node* child = Node::create();
        s->addChild(child);
        s->setPosition(10, 20);
        EXPECT_EQ(child->getParent(), s);
        RecordingRenderer r;
        s->visit(r, AffineTransform::identity());
        EXPECT_TRUE(r.calls.empty()) << c.what;
    }
    LogCounter logs;
    Sprite::create("missing.png");
    EXPECT_EQ(logs.count(), 1u) << logs.all();
}

TEST_F(SpriteTest, SubclassCanRefuseAMissingFrame) {
    LogCounter logs;
    EXPECT_EQ(Piece::create("CandyNone.png"), nullptr);
    EXPECT_EQ(logs.count(), 1u);
}

// The content size is that of the untrimmed original, and the quad covers just the trimmed part
// inside it. A flip mirrors the quad about the centre of the original box, so an off-centre
// picture moves as well as turning over.
TEST_F(SpriteTest, TrimmedFrameSitsInItsOriginalBoxAndFlipsMirrorIt) {
    Texture* t = Picture(16, 16).texture();
    // A 4 x 2 picture trimmed out of a 10 x 8 original, its centre moved right 1 and up 2.
    SpriteFrame* f = SpriteFrame::create(t, Rect(8, 4, 4, 2), false, Vec2(1, 2), Size(10, 8));
    Sprite* s = Sprite::createWithSpriteFrame(f);
    EXPECT_EQ(s->getContentSize(), Size(10, 8));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The corners run bottom-left, bottom-right, top-left, top-right. The copy does not follow
    // later changes, so it is read again after each flip.
    auto q = s->getQuad();
    EXPECT_EQ(q[0].pos, Vec2(4, 5));  // (10 - 4) / 2 + 1, (8 - 2) / 2 + 2
    EXPECT_EQ(q[3].pos, Vec2(8, 7));
    EXPECT_EQ(q[0].uv, Vec2(8.0f / 16, 6.0f / 16));  // bottom-left shows the picture's bottom-left
    EXPECT_EQ(q[3].uv, Vec2(12.0f / 16, 4.0f / 16));

    s->setFlippedX(true);
    q = s->getQuad();
    // The right edge at x 8 becomes the left edge at 10 - 8 = 2, and the old left edge at 4
    // becomes 10 - 4 = 6.
    EXPECT_EQ(q[0].pos, Vec2(2, 5));  // mirrored within the 10-wide box
    EXPECT_EQ(q[1].pos, Vec2(6, 5));
    // The corners keep their places in the array; it is the texture coordinates that swap sides.
    EXPECT_EQ(q[0].uv, Vec2(12.0f / 16, 6.0f / 16));  // left corner shows the right side
    s->setFlippedX(false);
    s->setFlippedY(true);
    q = s->getQuad();
    // The top edge at y 7 becomes the bottom edge at 8 - 7 = 1.
    EXPECT_EQ(q[0].pos, Vec2(4, 1));
    EXPECT_EQ(q[0].uv, Vec2(8.0f / 16, 4.0f / 16));  // bottom corner shows the top
}

TEST_F(SpriteTest, DrawsTwoTrianglesTransformedWithDisplayedColourAndOpacity) {
    Texture* t = Picture(4, 2).texture();
    Node* parent = Node::create();
    // Set before the child is added, while the child's own opacity is set afterwards, so the
    // product must come out right in either order.
    parent->setOpacity(128);
    parent->setPosition(100, 50);
    Sprite* s = Sprite::createWithTexture(t);
    s->setColor(Color3B{255, 0, 100});
    s->setScale(2);
    s->setBlendMode(BlendMode::Additive);
    parent->addChild(s);
    s->setOpacity(200);

    RecordingRenderer r;
    parent->visit(r, AffineTransform::identity());
    ASSERT_EQ(r.calls.size(), 1u);
    const auto& call = r.calls[0];
    EXPECT_EQ(call.texture, t);
    EXPECT_EQ(call.blend, BlendMode::Additive);
    // Two triangles share the four corners through six indices.
    EXPECT_EQ(call.indices.size(), 6u);
    ASSERT_EQ(call.vertices.size(), 4u);
    // Anchor in the middle, scaled 2: 8 x 4 around (100, 50).
    EXPECT_EQ(call.vertices[0].pos, Vec2(96, 48));
    EXPECT_EQ(call.vertices[3].pos, Vec2(104, 52));
    // Opacities multiply down the tree in whole numbers: 200 * 128 / 255 = 25600 / 255 = 100.
    EXPECT_EQ(call.vertices[0].color, Color4B(255, 0, 100, 200 * 128 / 255));

    // A fade of the parent reaches the vertices on the next draw.
    parent->setOpacity(255);
    r.calls.clear();
    parent->visit(r, AffineTransform::identity());
    ASSERT_EQ(r.calls.size(), 1u);
    EXPECT_EQ(r.calls[0].vertices[0].color.a, 200);
    // Fully transparent draws nothing.
    s->setOpacity(0);
    r.calls.clear();
    parent->visit(r, AffineTransform::identity());
    EXPECT_TRUE(r.calls.empty());
}

// An unknown name costs one log line and leaves the sprite as it was. Frames are put into the
// cache by hand here, with no plist behind them.
TEST_F(SpriteTest, SetSpriteFrameByMissingNameKeepsTheFrame) {
    Texture* t = Picture(4, 4).texture();
    SpriteFrameCache::getInstance().addSpriteFrame(SpriteFrame::create(t, Rect(0, 0, 2, 2)), "a.png");
    SpriteFrameCache::getInstance().addSpriteFrame(SpriteFrame::create(t, Rect(2, 0, 2, 3)), "b.png");
    Sprite* s = Sprite::createWithSpriteFrameName("a.png");
    s->setSpriteFrame("b.png");
    // The content size follows the new frame, from 2 x 2 to 2 x 3.
    EXPECT_EQ(s->getContentSize(), Size(2, 3));
    LogCounter logs;
    s->setSpriteFrame("nothing.png");
    EXPECT_EQ(logs.count(), 1u);
    EXPECT_EQ(s->getSpriteFrame(), SpriteFrameCache::getInstance().getSpriteFrameByName("b.png"));
}

// A sprite without a texture still draws once it has a size: the call carries a null texture and
// the vertices bring the colour.
TEST_F(SpriteTest, TextureRectOnEmptySpriteIsAFlatRectangle) {
    Sprite* s = Sprite::create();
    s->setTextureRect(Rect(0, 0, 6, 4));
    s->setColor(Color3B{0, 255, 0});
    EXPECT_EQ(s->getContentSize(), Size(6, 4));
    RecordingRenderer r;
    s->visit(r, AffineTransform::identity());
    ASSERT_EQ(r.calls.size(), 1u);
    EXPECT_EQ(r.calls[0].texture, nullptr);
    EXPECT_EQ(r.calls[0].vertices[0].color, Color4B(0, 255, 0, 255));
}

TEST_F(SpriteTest, BatchAcceptsOnlySpritesOfItsTexture) {
    Texture* sheet = Picture(8, 8).texture();
    // The same size as the sheet, so the refusal can only rest on which texture it is.
    Texture* other = Picture(8, 8).texture();
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(sheet);
    Sprite* mine = Sprite::createWithTexture(sheet, Rect(0, 0, 4, 4));
    Sprite* foreign = Sprite::createWithTexture(other);
    LogCounter logs;
    batch->addChild(mine, 3);
    batch->addChild(foreign);
    batch->addChild(Node::create());
    EXPECT_EQ(batch->getChildrenCount(), 1u);
    EXPECT_EQ(mine->getParent(), batch);
    EXPECT_EQ(mine->getLocalZOrder(), 3);
    EXPECT_EQ(foreign->getParent(), nullptr);
    // One line for the foreign sprite and one for the plain node.
    EXPECT_EQ(logs.count(), 2u);
    // Grandchildren are the sprites' business.
    mine->addChild(Sprite::createWithTexture(other));
    EXPECT_EQ(mine->getChildrenCount(), 1u);
}

// The alpha of the creation colour becomes the layer's opacity, and without a given size the layer
// takes that of the screen, 180 x 320 in this fixture.
TEST_F(SpriteTest, LayersFillTheScreenAndIgnoreTheirAnchor) {
    LayerColor* layer = LayerColor::create(Color4B(10, 20, 30, 40));
    EXPECT_EQ(layer->getContentSize(), Size(180, 320));
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(layer->getOpacity(), 40);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(layer->getColor(), (Color3B{10, 20, 30}));
    LayerColor* small = LayerColor::create(Color4B(1, 2, 3, 255), 50, 60);
    small->setPosition(5, 6);
    small->setOpacity(100);
    RecordingRenderer r;
    small->visit(r, AffineTransform::identity());
    ASSERT_EQ(r.calls.size(), 1u);
    // The position is the lower-left corner. Were a middle anchor applied, the corner would lie at
    // (5 - 25, 6 - 30) = (-20, -24).
    EXPECT_EQ(r.calls[0].vertices[0].pos, Vec2(5, 6));
    EXPECT_EQ(r.calls[0].vertices[3].pos, Vec2(55, 66));
    EXPECT_EQ(r.calls[0].vertices[0].color, Color4B(1, 2, 3, 100));
}

TEST_F(SpriteTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    Texture* t = Picture(12, 10).texture();
    // Middle part (3, 2, 6, 5): caps left 3, right 3, top 2, bottom 3.
    Scale9Sprite* s = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(t, Rect(0, 0, 12, 10)), Rect(3, 2, 6, 5));
    EXPECT_EQ(s->getContentSize(), Size(12, 10));
    s->setPreferredSize(Size(40, 20));
    // With the anchor at the corner, the recorded positions equal the sprite's own coordinates.
    s->setAnchorPoint(Vec2(0, 0));
    RecordingRenderer r;
    s->visit(r, AffineTransform::identity());
    ASSERT_EQ(r.calls.size(), 1u);
    const auto& v = r.calls[0].vertices;
    // A grid of 4 x 4 corners, numbered from the bottom row as 4 * row + column. Its nine cells
    // take two triangles each, hence 9 * 6 = 54 indices.
    ASSERT_EQ(v.size(), 16u);
    EXPECT_EQ(r.calls[0].indices.size(), 54u);
    // Columns at 0, 3, 40 - 3, 40; rows (y up) at 0, 3, 20 - 2, 20.
    EXPECT_EQ(v[1].pos, Vec2(3, 0));
    EXPECT_EQ(v[2].pos, Vec2(37, 0));
    EXPECT_EQ(v[4 * 1].pos, Vec2(0, 3));
    EXPECT_EQ(v[4 * 2].pos, Vec2(0, 18));
    EXPECT_EQ(v[15].pos, Vec2(40, 20));
    // The caps show the same picture pixels whatever the size.
    EXPECT_EQ(v[5].uv, Vec2(3.0f / 12, 7.0f / 10));
    EXPECT_EQ(v[10].uv, Vec2(9.0f / 12, 2.0f / 10));

    // Too small for the caps: they shrink in proportion.
    s->setContentSize(Size(3, 10));
    r.calls.clear();
    s->visit(r, AffineTransform::identity());
    ASSERT_EQ(r.calls.size(), 1u);
    // The caps need 3 + 3 = 6 but have 3, so both are halved to 1.5. The inner columns meet at 1.5
    // and the middle has no width.
    EXPECT_EQ(r.calls[0].vertices[1].pos.x, 1.5f);
    EXPECT_EQ(r.calls[0].vertices[2].pos.x, 1.5f);
}

TEST_F(SpriteTest, NineSliceOfMissingPictureIsEmptyWithOneLine) {
    // Each lambda has its own type, so both are wrapped in the same std::function type to let the
    // braced list be deduced.
    for (auto make : {std::function<Scale9Sprite*()>([] { return Scale9Sprite::create("none.png", Rect(1, 1, 1, 1)); }),
                      std::function<Scale9Sprite*()>(
                          [] { return Scale9Sprite::createWithSpriteFrameName("none.png", Rect(1, 1, 1, 1)); })}) {
        LogCounter logs;
        Scale9Sprite* s = make();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(logs.count(), 1u);
        // A size alone gives a nine-slice sprite without a picture nothing to draw, unlike a plain
        // sprite given a texture rectangle.
        s->setContentSize(Size(10, 10));
        RecordingRenderer r;
        s->visit(r, AffineTransform::identity());
        EXPECT_TRUE(r.calls.empty());
    }
}

} // namespace
