/*
 * Turns the progress of an interval into a choice of sprite frame. init converts delay units into
 * start shares of one loop and makes the duration cover the loops; update looks up the frame for
 * the progress and touches the sprite only when the index changes. startWithTarget remembers the
 * sprite's own frame, and only stop puts it back, so the restore depends on stop being called.
 */
#include "actions/Animate.h"

#include "core/Log.h"
#include "render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace loom {

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        LOOM_ASSERT_LOG("Animate::create needs an animation");
        return nullptr;
    }
    return createAutoreleased<Animate>(animation);
}

bool Animate::init(Animation* animation) {
    _animation = animation;
    const float units = animation->getTotalDelayUnits();
    float at = 0;
    for (const auto& f : animation->getFrames()) {
        // Delays of 1, 1 and 2 units give starts of 0, 0.25 and 0.5; with no units at all the
        // starts are 0.
        _frameStarts.push_back(units > 0 ? at / units : 0);
        at += f.delayUnits;
    }
    return initWithDuration(animation->getDurationOfOneLoop() * static_cast<float>(animation->getLoops()));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _sprite = dynamic_cast<Sprite*>(target);
    _originalFrame = _sprite ? _sprite->getSpriteFrame() : nullptr;
    // -1 matches no index, so the first update after a restart sets a frame.
    _currentFrame = -1;
}

void Animate::stop() {
    if (_sprite && _animation->getRestoreOriginalFrame()) _sprite->setSpriteFrame(_originalFrame.get());
    _sprite = nullptr;
    _originalFrame = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    const auto& frames = _animation->getFrames();
    if (!_sprite || frames.empty()) return;
    const unsigned loops = _animation->getLoops();
    if (loops == 0) return;
    // Progress within the running loop; the very end shows the last frame.
    float inLoop = 1;
    if (t < 1) {
        float loopsDone = std::max(0.0f, t) * static_cast<float>(loops);
        // With 2 loops, t = 0.75 gives 1.5 loops done, so 0.5 into the second one.
        inLoop = loopsDone - std::floor(loopsDone);
    }
    int index = 0;
    // The last start not beyond the progress wins; the small tolerance absorbs rounding just short
    // of a start.
    for (size_t i = 0; i < _frameStarts.size(); ++i)
        if (_frameStarts[i] <= inLoop + 1e-5f) index = static_cast<int>(i);
    if (t >= 1) index = static_cast<int>(frames.size()) - 1;
    if (index != _currentFrame) {
        _currentFrame = index;
        _sprite->setSpriteFrame(frames[static_cast<size_t>(index)].frame.get());
    }
}

Animate* Animate::clone() const { return create(_animation->clone()); }

Animate* Animate::reverse() const {
    Animation* backwards = Animation::create({}, _animation->getDelayPerUnit(), _animation->getLoops());
    const auto& frames = _animation->getFrames();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) backwards->addSpriteFrame(it->frame.get(), it->delayUnits);
    backwards->setRestoreOriginalFrame(_animation->getRestoreOriginalFrame());
    return create(backwards);
}

} // namespace loom
