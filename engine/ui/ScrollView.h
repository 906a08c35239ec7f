#pragma once
// A window onto a larger inner container that the finger drags, vertically or horizontally.
// Children added to the scroll view go into the inner container. The view clips to its size.
//
// Positions: vertically, the inner container's y runs from (view height - inner height), the
// top of the content in view, to 0, its bottom in view; horizontally its x runs from 0, the
// left edge in view, to (view width - inner width).
//
// A drag starts once the finger has moved kDragThreshold units along the scroll direction;
// a widget inside that held the touch then reports Canceled. With bounce on, the content can
// be pulled past its ends and springs back on release; a quick release carries on scrolling
// for a moment.
#include "ui/Layout.h"

#include <deque>
#include <functional>

namespace loom::ui {

enum class ScrollDirection { Vertical, Horizontal };
enum class ScrollViewEventType { ScrollToTop, ScrollToBottom, ScrollToLeft, ScrollToRight, Scrolling };

class ScrollView : public Layout {
public:
    static constexpr float kDragThreshold = 10;
    static constexpr float kBounceTime = 0.3f;

    using EventCallback = std::function<void(Ref* sender, ScrollViewEventType type)>;

    static ScrollView* create();
    bool init() override;

    void setDirection(ScrollDirection direction);
    ScrollDirection getDirection() const { return _direction; }
    void setBounceEnabled(bool on) { _bounce = on; }
    bool isBounceEnabled() const { return _bounce; }
    void setInertiaScrollEnabled(bool on) { _inertia = on; }
    bool isInertiaScrollEnabled() const { return _inertia; }

    Layout* getInnerContainer() const { return _inner.get(); }
    // Never smaller than the view. Keeps the top (vertical) or the left edge (horizontal) in view.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const { return _inner->getContentSize(); }

    // Moves at once.
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // 0 shows the top (or left) end, 100 the bottom (or right) end.
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    // Moves over `time` seconds; attenuated slows down towards the end.
    void scrollToTop(float time, bool attenuated);
    void scrollToBottom(float time, bool attenuated);
    void scrollToLeft(float time, bool attenuated);
    void scrollToRight(float time, bool attenuated);
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void scrollToPercentHorizontal(float percent, float time, bool attenuated);
    bool isAutoScrolling() const { return _auto.active; }
    bool isDragging() const { return _dragging; }

    void addEventListener(EventCallback callback) { _eventCallback = std::move(callback); }

    // Children go into the inner container.
    using Layout::addChild;
    void addChild(Node* child, int localZOrder) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void onEnter() override;
    void update(float dt) override;

    void onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch) override;

protected:
    void onSizeChanged() override;
    const Node* widgetChildrenHolder() const override { return _inner.get(); }
    // The inner position range along the scroll direction: [lowest, highest].
    float lowestOffset() const;
    float highestOffset() const;
    float offset() const;
    void setOffset(float value);
    void startAutoScroll(float target, float time, bool attenuated);
    void stopAutoScroll() { _auto.active = false; }
    // What happens when the finger comes up after a drag; a page view turns pages here.
    virtual void dragReleased(float velocity);
    // The auto-scroll has arrived.
    virtual void autoScrollFinished() {}

private:
    void dragBegan(const Touch& touch);
    void dragMoved(const Touch& touch, Widget* holder);
    void dragEnded();
    float along(Vec2 v) const { return _direction == ScrollDirection::Vertical ? v.y : v.x; }
    float releaseVelocity() const;
    void reportEdges();
    void send(ScrollViewEventType type);

    RefPtr<Layout> _inner;
    ScrollDirection _direction = ScrollDirection::Vertical;
    bool _bounce = false;
    bool _inertia = true;

    // The drag in progress.
    bool _tracking = false;  // a touch is down over the view
    bool _dragging = false;  // it has moved far enough to scroll
    Vec2 _touchStart;
    Vec2 _lastTouch;
    float _clock = 0;        // seconds of frames seen, to time the finger
    struct Sample { float time; float offset; };
    std::deque<Sample> _samples;

    struct AutoScroll {
        bool active = false;
        float from = 0, to = 0;
        float elapsed = 0, duration = 0;
        bool attenuated = false;
    } _auto;

    EventCallback _eventCallback;
};

} // namespace loom::ui
