// Flip-book animation of a sprite's frames.
#include "ActionTestSupport.h"

#include "actions/Actions.h"
#include "render/Sprite.h"
#include "render/SpriteFrame.h"
#include "render/Texture.h"

#include <vector>

using namespace loom;
using namespace loom::test;

namespace {

// Holds a sprite and four pictures cut from one texture. The sprite starts on picture 3, which the
// animation from threeFrames never shows, so a result of 3 from shown means the original picture
// is back or was never replaced.
class AnimateFixture : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        // 40 by 10 pixels at 4 bytes each, all 255. The four pictures are 10 pixel wide strips
        // starting at x 0, 10, 20 and 30.
        texture = Texture::createWithPixels(40, 10, std::vector<uint8_t>(40 * 10 * 4, 255));
        for (int i = 0; i < 4; ++i) pictures.push_back(SpriteFrame::create(texture.get(), Rect(10.0f * i, 0, 10, 10)));
        sprite = Sprite::createWithSpriteFrame(pictures[3].get());
        node->addChild(sprite.get());
    }
    // The test's own references go first, before the base class releases the node and resets the
    // director.
    void TearDown() override {
        sprite.reset();
        pictures.clear();
        texture.reset();
        ActionTest::TearDown();
    }

    // Lasts 3 * delay * loops seconds: with a delay of 0.1 one loop takes 18 frames and each
    // picture 6.
    Animation* threeFrames(float delay, unsigned loops = 1) {
        return Animation::create({pictures[0].get(), pictures[1].get(), pictures[2].get()}, delay, loops);
    }
    // Which of the test pictures the sprite shows, or -1.
    int shown() const {
        for (size_t i = 0; i < pictures.size(); ++i)
            if (sprite->isFrameDisplayed(pictures[i].get())) return static_cast<int>(i);
        return -1;
    }

    RefPtr<Texture> texture;
    std::vector<RefPtr<SpriteFrame>> pictures;
    RefPtr<Sprite> sprite;
};

} // namespace

TEST_F(AnimateFixture, EachFrameShowsForItsDelay) {
    auto* animate = Animate::create(threeFrames(0.1f));
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
    sprite->runAction(animate);
    // One sample is taken after each frame. The action ends at frame 18, so the last two samples
    // show that the final picture stays without it.
    std::vector<int> seen;
    for (int i = 0; i < 20; ++i) {
        frames(1);
        seen.push_back(shown());
    }
    // Frames 1..5 show picture 0, 6..11 picture 1, 12..17 picture 2, and the last one stays.
    std::vector<int> expected = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

// 8 frames are 0.133 s, inside picture 1. The first run reaches its end at frame 18 and restores
// picture 3; the second is stopped at frame 8 and must restore it as well.
TEST_F(AnimateFixture, RestoreOriginalFrameAtTheEndAndWhenStopped) {
    RefPtr<Animation> animation = threeFrames(0.1f);  // used again after a few frames
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation.get()));
    frames(8);
    EXPECT_EQ(shown(), 1);
    frames(10);
    EXPECT_EQ(shown(), 3);

    sprite->runAction(Animate::create(animation.get()))->setTag(9);
    frames(8);
    sprite->stopActionByTag(9);
    EXPECT_EQ(shown(), 3);
}

// Two loops take 0.6 s, or 36 frames. After 35 the last picture is showing and the action still
// runs; frame 36 ends it without changing the picture.
TEST_F(AnimateFixture, LoopsPlayTheFramesAgain) {
    sprite->runAction(Animate::create(threeFrames(0.1f, 2)));
    frames(20);
    EXPECT_EQ(shown(), 0);  // 0.333 s: the second loop has begun
    frames(15);
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

// Picture 0 has one unit (6 frames) and picture 1 has three (18 frames). The null entry adds no
// unit, so the total is 4. Frame 23, the last one checked, is just before the end at 24.
TEST_F(AnimateFixture, FramesWithMoreDelayUnitsShowLonger) {
    Animation* animation = Animation::create();
    animation->setDelayPerUnit(0.1f);
    animation->addSpriteFrame(pictures[0].get(), 1);
    animation->addSpriteFrame(pictures[1].get(), 3);
    animation->addSpriteFrame(nullptr);  // left out
    EXPECT_FLOAT_EQ(animation->getTotalDelayUnits(), 4);
    sprite->runAction(Animate::create(animation));
    frames(5);
    EXPECT_EQ(shown(), 0);
    frames(1);
    EXPECT_EQ(shown(), 1);
    frames(17);
    EXPECT_EQ(shown(), 1);
}

// A round is two pictures of 6 frames each, so frame 12 is back at the first. 600 more frames are
// exactly 50 rounds and must land on the same picture, which would show any drift.
TEST_F(AnimateFixture, ForeverAnimationCyclesWithoutEnd) {
    sprite->runAction(RepeatForever::create(Animate::create(Animation::create({pictures[1].get(), pictures[2].get()}, 0.1f))));
    frames(6);
    EXPECT_EQ(shown(), 2);
    frames(6);
    EXPECT_EQ(shown(), 1);
    frames(600);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
}

TEST_F(AnimateFixture, ReverseShowsTheFramesBackwards) {
    auto* backwards = Animate::create(threeFrames(0.1f))->reverse();
    sprite->runAction(backwards);
    frames(1);
    EXPECT_EQ(shown(), 2);
    frames(17);
    EXPECT_EQ(shown(), 0);
}

// The target is no sprite, so there is no picture to change, but the action must still end within
// its 18 frames.
TEST_F(AnimateFixture, OnAPlainNodeItDoesNothing) {
    node->runAction(Animate::create(threeFrames(0.1f)));
    frames(20);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateFixture, MissingFrameNameAddsNothingAndLogsOnce) {
    std::vector<std::string> lines;
    // The sink writes into a local vector, so it is taken out again before the checks and before
    // the vector goes out of scope.
    setLogSink([&](const std::string& l) { lines.push_back(l); });
    Animation* animation = Animation::create();
    animation->addSpriteFrameWithName("no-such-frame.png");
    setLogSink(nullptr);
    EXPECT_TRUE(animation->getFrames().empty());
    EXPECT_EQ(lines.size(), 1u);
}
