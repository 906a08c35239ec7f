/*
 * Scrolls by moving the inner container along one axis, under the finger or by a timed
 * auto-scroll. Touches on the view itself and touches passed on from a widget inside feed the same
 * steps: dragBegan, dragMoved, dragEnded. The release then springs back, flings or leaves the
 * content where it is. Movement goes through setOffset, which sends the events; only
 * setInnerContainerSize places the container directly. update drives both the auto-scroll and the
 * clock that times the finger, so both depend on the view receiving frames.
 */
#include "ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace loom::ui {

namespace {
constexpr float kVelocityWindow = 0.1f;  // seconds of finger movement that make the release speed
constexpr float kMinFlingSpeed = 100;    // design units per second
// Seconds, whatever the speed: a faster fling goes farther, not longer.
constexpr float kFlingTime = 0.8f;
} // namespace

ScrollView* ScrollView::create() { return createAutoreleased<ScrollView>(); }

bool ScrollView::init() {
    Layout::init();
    setClippingEnabled(true);
    setTouchEnabled(true);
    _inner = Layout::create();
    // The base class version is named because this class's own addChild would put the container
    // into itself.
    Layout::addChild(_inner.get(), 0);
    return true;
}

void ScrollView::onEnter() {
    Layout::onEnter();
    // Here rather than in init: a cleanup on removal drops the update, and a return brings it back.
    scheduleUpdate();
}

// --- children ---

void ScrollView::addChild(Node* child, int localZOrder) { _inner->addChild(child, localZOrder); }

// The parent decides: the container and other nodes attached directly to the view are removed from
// the view, anything else is looked for in the container.
void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child && child->getParent() == this) {
        Layout::removeChild(child, cleanup);
    } else {
        _inner->removeChild(child, cleanup);
    }
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { _inner->removeAllChildrenWithCleanup(cleanup); }

// --- geometry ---

void ScrollView::setDirection(ScrollDirection direction) {
    _direction = direction;
    // Setting the same size again stops any auto-scroll and puts the container at the starting end
    // of the new direction.
    setInnerContainerSize(_inner->getContentSize());
}

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    // init runs Layout::init before it makes the container, so a size change that early finds
    // none.
    if (_inner) setInnerContainerSize(_inner->getContentSize());
}

// Growing the size to at least the view's keeps the lowest offset at or below 0, the highest; the
// clamps between the two rely on that order. A view 100 high over content 300 high starts at y =
// 100 - 300 = -200. The move sends no events.
void ScrollView::setInnerContainerSize(const Size& size) {
    Size s(std::max(size.width, _contentSize.width), std::max(size.height, _contentSize.height));
    _inner->setContentSize(s);
    stopAutoScroll();
    if (_direction == ScrollDirection::Vertical) {
        _inner->setPosition(0, _contentSize.height - s.height);  // top in view
    } else {
        _inner->setPosition(0, 0);  // left edge in view
    }
}

float ScrollView::lowestOffset() const {
    const Size& inner = _inner->getContentSize();
    return _direction == ScrollDirection::Vertical ? _contentSize.height - inner.height
                                                   : _contentSize.width - inner.width;
}

float ScrollView::highestOffset() const { return 0; }

float ScrollView::offset() const { return along(_inner->getPosition()); }

void ScrollView::setOffset(float value) {
    const float before = offset();
    if (_direction == ScrollDirection::Vertical) {
        _inner->setPosition(0, value);
    } else {
        _inner->setPosition(value, 0);
    }
    if (value != before) reportEdges();
}

// Exact comparison works because clamped drags, jumps to an end and the last step of an
// auto-scroll land on the bound itself. When the content is no larger than the view, both bounds
// are 0 and both ends are reported.
void ScrollView::reportEdges() {
    send(ScrollViewEventType::Scrolling);
    const float v = offset();
    const bool vertical = _direction == ScrollDirection::Vertical;
    if (v == lowestOffset()) send(vertical ? ScrollViewEventType::ScrollToTop : ScrollViewEventType::ScrollToRight);
    if (v == highestOffset()) send(vertical ? ScrollViewEventType::ScrollToBottom : ScrollViewEventType::ScrollToLeft);
}

void ScrollView::send(ScrollViewEventType type) {
    if (!_eventCallback) return;
    // Called through a copy, so a listener that replaces itself does not destroy the function that
    // is running.
    auto callback = _eventCallback;
    callback(this, type);
}

// --- moving from code ---

void ScrollView::jumpToTop() {
    if (_direction != ScrollDirection::Vertical) return;
    stopAutoScroll();
    setOffset(lowestOffset());
}

void ScrollView::jumpToBottom() {
    if (_direction != ScrollDirection::Vertical) return;
    stopAutoScroll();
    setOffset(highestOffset());
}

void ScrollView::jumpToLeft() {
    if (_direction != ScrollDirection::Horizontal) return;
    stopAutoScroll();
    setOffset(highestOffset());
}

void ScrollView::jumpToRight() {
    if (_direction != ScrollDirection::Horizontal) return;
    stopAutoScroll();
    setOffset(lowestOffset());
}

void ScrollView::jumpToPercentVertical(float percent) {
    if (_direction != ScrollDirection::Vertical) return;
    stopAutoScroll();
    const float p = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    // With the lowest offset at -200, 25 percent gives -200 + 200 * 0.25 = -150.
    setOffset(lowestOffset() + (highestOffset() - lowestOffset()) * p);
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    if (_direction != ScrollDirection::Horizontal) return;
    stopAutoScroll();
    const float p = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    // Runs the other way from the vertical case, since the left edge is the highest offset: with
    // the lowest at -200, 25 percent gives 0 - 200 * 0.25 = -50.
    setOffset(highestOffset() - (highestOffset() - lowestOffset()) * p);
}

void ScrollView::scrollToTop(float time, bool attenuated) {
    if (_direction == ScrollDirection::Vertical) startAutoScroll(lowestOffset(), time, attenuated);
}

void ScrollView::scrollToBottom(float time, bool attenuated) {
    if (_direction == ScrollDirection::Vertical) startAutoScroll(highestOffset(), time, attenuated);
}

void ScrollView::scrollToLeft(float time, bool attenuated) {
    if (_direction == ScrollDirection::Horizontal) startAutoScroll(highestOffset(), time, attenuated);
}

void ScrollView::scrollToRight(float time, bool attenuated) {
    if (_direction == ScrollDirection::Horizontal) startAutoScroll(lowestOffset(), time, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
    if (_direction != ScrollDirection::Vertical) return;
    const float p = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    startAutoScroll(lowestOffset() + (highestOffset() - lowestOffset()) * p, time, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
    if (_direction != ScrollDirection::Horizontal) return;
    const float p = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    startAutoScroll(highestOffset() - (highestOffset() - lowestOffset()) * p, time, attenuated);
}

// Only records the move; update carries it out from the next frame. A time of zero or less arrives
// at once, which also keeps update from dividing by a zero duration. A move already under way is
// replaced without its autoScrollFinished call.
void ScrollView::startAutoScroll(float target, float time, bool attenuated) {
    if (time <= 0) {
        stopAutoScroll();
        setOffset(target);
        autoScrollFinished();
        return;
    }
    _auto = {true, offset(), target, 0, time, attenuated};
}

void ScrollView::update(float dt) {
    _clock += dt;
    if (!_auto.active) return;
    _auto.elapsed += dt;
    const float t = std::min(1.0f, _auto.elapsed / _auto.duration);
    // Attenuated: a cubic ease-out, quick at first and gentle on arrival.
    const float eased = _auto.attenuated ? 1 - (1 - t) * (1 - t) * (1 - t) : t;
    // The last step takes the target itself, so rounding cannot stop just short of an end and miss
    // its event.
    setOffset(t >= 1 ? _auto.to : _auto.from + (_auto.to - _auto.from) * eased);
    if (t >= 1) {
        // Cleared before the call, so that autoScrollFinished can start another move.
        _auto.active = false;
        autoScrollFinished();
    }
}

// --- dragging ---

void ScrollView::onTouchBegan(const Touch& touch) {
    // Keeps the view alive to the end of the call, since a listener may remove it while the drag
    // still needs its members.
    RefPtr<ScrollView> keep = this;
    Layout::onTouchBegan(touch);
    dragBegan(touch);
}

void ScrollView::onTouchMoved(const Touch& touch) {
    RefPtr<ScrollView> keep = this;
    Layout::onTouchMoved(touch);
    dragMoved(touch, nullptr);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    RefPtr<ScrollView> keep = this;
    Layout::onTouchEnded(touch);
    dragEnded();
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    RefPtr<ScrollView> keep = this;
    Layout::onTouchCancelled(touch);
    dragEnded();
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* holder, const Touch& touch) {
    RefPtr<ScrollView> keep = this;
    if (isTouchEnabled() && isEnabled()) {
        switch (type) {
        case TouchEventType::Began: dragBegan(touch); break;
        case TouchEventType::Moved: dragMoved(touch, holder); break;
        case TouchEventType::Ended:
        case TouchEventType::Canceled: dragEnded(); break;
        }
    }
    Layout::interceptTouchEvent(type, holder, touch);
}

void ScrollView::dragBegan(const Touch& touch) {
    stopAutoScroll();
    _tracking = true;
    _dragging = false;
    // Measured in the view's space, because the container's own space moves along with the finger.
    _touchStart = convertToNodeSpace(touch.getLocation());
    _lastTouch = _touchStart;
    _samples.clear();
    _samples.push_back({_clock, offset()});
}

void ScrollView::dragMoved(const Touch& touch, Widget* holder) {
    if (!_tracking) return;
    const Vec2 here = convertToNodeSpace(touch.getLocation());
    if (!_dragging) {
        if (std::fabs(along(here - _touchStart)) <= kDragThreshold) return;
        _dragging = true;
        // From here on the finger scrolls: the widget it started on lets go.
        if (holder && holder != this) holder->cancelTouch();
    }
    // On the step that passes the threshold, _lastTouch is still the starting point, so the
    // distance covered so far is not lost: a first move of 12 units counts as 12.
    float delta = along(here - _lastTouch);
    _lastTouch = here;
    const float lo = lowestOffset(), hi = highestOffset();
    float next = offset() + delta;
    if (_bounce) {
        // Past an end the content follows the finger at half speed, at most half the view far.
        const float limit = (_direction == ScrollDirection::Vertical ? _contentSize.height : _contentSize.width) / 2;
        const float cur = offset();
        // The whole step is halved even if only part of it lies past the end: with the highest
        // offset at 0, a move of 10 from -4 would reach 6, so it goes to -4 + 5 = 1.
        if (cur > hi || cur < lo || next > hi || next < lo) next = cur + delta / 2;
        next = std::clamp(next, lo - limit, hi + limit);
    } else {
        next = std::clamp(next, lo, hi);
    }
    setOffset(next);
    _samples.push_back({_clock, next});
    while (_samples.size() > 2 && _samples.front().time < _clock - kVelocityWindow) _samples.pop_front();
}

// Divides the offset change since the oldest sample in the window by the time since then: 20 units
// in 0.05 seconds give 400 units per second. Without a recent sample, or with no frame in between,
// the speed is 0.
float ScrollView::releaseVelocity() const {
    // Only the movement of the last moment counts: a finger that stopped before lifting flings nothing.
    const Sample* first = nullptr;
    for (const Sample& s : _samples)
        if (s.time >= _clock - kVelocityWindow) {
            first = &s;
            break;
        }
    if (!first) return 0;
    const float span = _clock - first->time;
    return span > 0 ? (offset() - first->offset) / span : 0;
}

// The drag state is cleared first, so dragReleased sees the drag as over. It is called after a
// mere tap or a cancel too, with speed 0 for a tap: a touch that caught the content past an end
// must still let it spring back.
void ScrollView::dragEnded() {
    if (!_tracking) return;
    _tracking = false;
    const bool dragged = _dragging;
    _dragging = false;
    dragReleased(dragged ? releaseVelocity() : 0);
}

// Springing back comes first and ignores the speed. Otherwise a release at 600 units per second
// travels 600 * 0.8 / 3 = 160 units, or less where an end cuts it short.
void ScrollView::dragReleased(float velocity) {
    const float lo = lowestOffset(), hi = highestOffset(), cur = offset();
    if (cur < lo || cur > hi) {
        startAutoScroll(std::clamp(cur, lo, hi), kBounceTime, true);
        return;
    }
    if (_inertia && std::fabs(velocity) >= kMinFlingSpeed) {
        // The ease-out starts at three times its average speed: travel a third of v * t.
        const float target = std::clamp(cur + velocity * kFlingTime / 3, lo, hi);
        if (target != cur) startAutoScroll(target, kFlingTime, true);
    }
}

} // namespace loom::ui
