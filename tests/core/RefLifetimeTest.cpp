/*
 * Tests when reference counted objects are destroyed: at the end of the frame if only the
 * autorelease pool holds them, otherwise when their last owner lets go. The tests watch this
 * through a node whose destructor sets a flag outside itself, so they needn't touch an object that
 * may be gone. A last test covers the order in which siblings are drawn.
 */
#include "core/AutoreleasePool.h"
#include "core/Director.h"
#include "core/Node.h"
#include "core/RefPtr.h"
#include "core/RefVector.h"
#include "core/Renderer.h"
#include "core/Scene.h"

#include <gtest/gtest.h>

using namespace loom;

namespace {

// A node that reports its own destruction.
class Probe : public Node {
public:
    // The destructor writes through the pointer, so the flag has to outlive the probe.
    static Probe* create(bool* destroyed) {
        auto* p = createAutoreleased<Probe>();
        p->_destroyed = destroyed;
        return p;
    }
    ~Probe() override {
        if (_destroyed) *_destroyed = true;
    }

private:
    bool* _destroyed = nullptr;
};

class RefLifetime : public ::testing::Test {
protected:
    void TearDown() override { Director::getInstance().reset(); }
};

} // namespace

TEST_F(RefLifetime, CreatedObjectDiesAtEndOfFrameUnlessRetained) {
    bool loose = false, kept = false, parented = false;
    // Three probes with three kinds of owner: this one has only the pool, the next also a RefPtr,
    // and the third also a parent node.
    Probe::create(&loose);
    RefPtr<Probe> owner = Probe::create(&kept);
    Node* parent = Node::create();
    // Without an owner the parent would die in the step below and take its child with it.
    RefPtr<Node> parentOwner = parent;
    parent->addChild(Probe::create(&parented));

    EXPECT_FALSE(loose);  // still alive within the frame
    // Ends the frame, which drops the pool's references and so destroys the loose probe.
    Director::getInstance().step(1.0f / 60);
    EXPECT_TRUE(loose);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(parented);

    owner.reset();
    EXPECT_TRUE(kept);
    parent->removeAllChildren();
    EXPECT_TRUE(parented);
}

TEST_F(RefLifetime, RefVectorRetainsOnInsertAndReleasesOnErase) {
    bool destroyed = false;
    RefVector<Node> list;
    Probe* p = Probe::create(&destroyed);
    list.pushBack(p);
    AutoreleasePool::getInstance().clear();
    EXPECT_FALSE(destroyed);
    // With the pool cleared, the one remaining reference is the list's, so erasing the probe
    // destroys it at once.
    EXPECT_EQ(p->getReferenceCount(), 1u);
    EXPECT_TRUE(list.eraseObject(p));
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(list.eraseObject(p));
}

TEST_F(RefLifetime, ChildrenDrawInZOrderThenArrival) {
    RefPtr<Node> parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, -1);
    parent->addChild(c, 1);
    parent->addChild(d, 0);
    parent->reorderChild(a, 1);  // a now arrives after c
    // Sorting happens on visit; an empty render pass is enough.
    class Nothing : public Renderer {
    public:
        void beginFrame(Color4B) override {}
        void endFrame() override {}
        void drawTriangles(Texture*, const Vertex*, int, const int*, int, BlendMode) override {}
        void pushClipRect(const Rect&) override {}
        void popClipRect() override {}
        bool beginTarget(Texture*, Color4B, bool) override { return false; }
        void endTarget() override {}
        bool drawsPixels() const override { return false; }
    } r;
    parent->visit(r, AffineTransform::identity());
    const auto& kids = parent->getChildren();
    ASSERT_EQ(kids.size(), 4u);
    // The values are b -1, d 0, and 1 for both c and a. Within the tie a was added first, but its
    // reorder to the same value moved it behind c.
    EXPECT_EQ(kids[0], b);
    EXPECT_EQ(kids[1], d);
    EXPECT_EQ(kids[2], c);
    EXPECT_EQ(kids[3], a);
}
