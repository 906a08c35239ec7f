#pragma once
// Plays an Animation on a sprite: over one loop each frame shows for its share of the time,
// and the loops follow each other. At the end the sprite keeps the last frame, or gets its
// own frame back when the animation asks for that (also when stopped early). On a node that
// is not a sprite it does nothing.
#include "actions/ActionInterval.h"
#include "actions/Animation.h"
#include "core/RefPtr.h"

#include <vector>

namespace loom {

class Sprite;

class Animate : public ActionInterval {
public:
    // Null (with an assertion log line) when the animation is null.
    static Animate* create(Animation* animation);
    bool init(Animation* animation);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate* clone() const override;
    // The frames in the opposite order.
    Animate* reverse() const override;

    Animation* getAnimation() const { return _animation.get(); }
    // The frame last put on the sprite, or -1 before the first.
    int getCurrentFrameIndex() const { return _currentFrame; }

private:
    RefPtr<Animation> _animation;
    std::vector<float> _frameStarts;  // start of each frame as a share of one loop
    RefPtr<SpriteFrame> _originalFrame;
    Sprite* _sprite = nullptr;
    int _currentFrame = -1;
};

} // namespace loom
