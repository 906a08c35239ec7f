#include "actions/ActionEase.h"

namespace loom {

bool ActionEase::initWithAction(ActionInterval* inner) {
    if (!inner) return false;
    _inner = inner;
    return initWithDuration(inner->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    if (_target) _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The ends are passed through untouched, so the inner action lands exactly.
    _inner->update(t == 0.0f || t == 1.0f ? t : ease(t));
}

} // namespace loom
