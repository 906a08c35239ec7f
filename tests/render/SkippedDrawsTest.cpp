// A scene walk into a renderer that skips draws calls no node's draw(), through clip nodes
// too, and leaves the tree exactly as a drawn walk does: children are put in z order by the
// walk, and the game reads that order.
#include "RecordingRenderer.h"
#include "RenderTestSupport.h"

#include "render/ClippingNode.h"
#include "render/DrawNode.h"
#include "render/LayerColor.h"

#include <vector>

using namespace loom;
using namespace loom::test;

namespace {

class SkippedDrawsTest : public RenderTest {};

// A root with children out of z order, one of them a clip node of two rectangles (a clip
// node of several rectangles draws through a renderer of its own) whose children are out of
// order too.
struct Tree {
    RefPtr<Node> root = Node::create();
    ClippingNode* clip = nullptr;

    Tree() {
        DrawNode* stencil = DrawNode::create();
        stencil->drawSolidRect(Vec2(0, 0), Vec2(10, 10), Color4F{1, 1, 1, 1});
        stencil->drawSolidRect(Vec2(20, 0), Vec2(30, 10), Color4F{1, 1, 1, 1});
        clip = ClippingNode::create(stencil);
        root->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 40, 40), 3);
        root->addChild(clip, 1);
        root->addChild(LayerColor::create(Color4B(0, 255, 0, 255), 40, 40), -2);
        clip->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 30, 10), 5);
        clip->addChild(LayerColor::create(Color4B(9, 9, 9, 255), 30, 10), 0);
    }

    static std::vector<Node*> order(const Node* parent) {
        std::vector<Node*> kids;
        for (Node* n : parent->getChildren()) kids.push_back(n);
        return kids;
    }
};

TEST_F(SkippedDrawsTest, TheWalkOrdersChildrenAsADrawnWalkAndDrawsNothing) {
    Tree drawn, skipped;
    RecordingRenderer drawing;
    drawn.root->visit(drawing, AffineTransform::identity());
    ASSERT_FALSE(drawing.calls.empty());

    RecordingRenderer skipping;
    skipping.skips = true;
    skipped.root->visit(skipping, AffineTransform::identity());
    EXPECT_TRUE(skipping.calls.empty()) << skipping.calls.size() << " draws reached a renderer that skips them";

    const std::vector<Node*> rootKids = Tree::order(skipped.root.get());
    ASSERT_EQ(rootKids.size(), 3u);
    for (size_t i = 0; i < rootKids.size(); ++i)
        EXPECT_EQ(rootKids[i]->getLocalZOrder(), Tree::order(drawn.root.get())[i]->getLocalZOrder()) << i;
    EXPECT_EQ(rootKids[1], skipped.clip);
    const std::vector<Node*> clipKids = Tree::order(skipped.clip);
    ASSERT_EQ(clipKids.size(), 2u);
    EXPECT_EQ(clipKids[0]->getLocalZOrder(), 0);
    EXPECT_EQ(clipKids[1]->getLocalZOrder(), 5);
}

} // namespace
