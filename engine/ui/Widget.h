#pragma once
// The base of every UI widget: a node with a content rectangle that can be touched.
//
// A TouchGroup picks the topmost touch-enabled, enabled, visible widget under a finger and
// hands it the touch. The widget then reports Began, Moved while the finger moves, and on
// release Ended when the finger comes up inside it or Canceled when outside. Every event is
// also shown to the widget's ancestors (interceptTouchEvent), so that a scroll view can take a
// drag over from the button it started on: the button then reports Canceled and hears no more.
//
// Looks: a widget is drawn pressed while the finger is down inside it, and disabled while it
// is not enabled or not bright.
#include "core/Node.h"
#include "input/Touch.h"

#include <functional>
#include <string>

namespace loom::ui {

enum class TouchEventType { Began, Moved, Ended, Canceled };
enum class BrightStyle { None, Normal, Highlight };

class Widget : public Node {
public:
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    static Widget* create();
    bool init() override;

    // --- touches ---
    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    bool isTouchEnabled() const { return _touchEnabled; }
    void addTouchEventListener(TouchCallback callback) { _touchCallback = std::move(callback); }
    // A disabled widget (and everything inside it) gets no touches and shows its disabled look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    // Not bright shows the disabled look but keeps the widget touchable (a selected tab).
    void setBright(bool bright);
    bool isBright() const { return _bright; }
    void setBrightStyle(BrightStyle style);
    BrightStyle getBrightStyle() const { return _brightStyle; }
    // True while the finger that pressed this widget is down inside it.
    bool isHighlighted() const { return _highlighted; }
    void setHighlighted(bool highlighted);
    // True from the began this widget took until that touch ends or is taken away.
    bool isFocused() const { return _focused; }

    // Whether a point of the design screen lies inside the content rectangle.
    virtual bool hitTest(Vec2 worldPoint) const;
    // Whether an ancestor that clips its children cuts this point away.
    bool isClippedAway(Vec2 worldPoint) const;
    virtual bool isClippingEnabled() const { return false; }

    // --- geometry ---
    void setSize(const Size& size) { setContentSize(size); }
    const Size& getSize() const { return getContentSize(); }
    void setContentSize(const Size& size) override;
    // The anchor point's place on the design screen.
    Vec2 getWorldPosition() const { return convertToWorldSpace(getAnchorPointInPoints()); }
    // The nearest ancestor that is a widget.
    Widget* getWidgetParent() const;
    // The first child widget with that name (plain nodes are not widgets and not found).
    Widget* getChildByName(const std::string& name) const;
    Widget* getChildByTag(int tag) const;

    // --- the touch flow; a TouchGroup calls these ---
    virtual void onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    // Hears every event of a touch held by a widget inside this one (the holder); the default
    // passes it on up.
    virtual void interceptTouchEvent(TouchEventType type, Widget* holder, const Touch& touch);
    // An ancestor takes the touch: report Canceled now and ignore the rest of it.
    void cancelTouch();

    // The order of a child drawn under the widget's own pictures (a glow behind a button).
    static constexpr int kBehindPictureZ = -1000001;

protected:
    // The order below every child the game adds: pictures and labels a widget draws itself.
    static constexpr int kDecorZ = kBehindPictureZ + 1;

    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    virtual void onSizeChanged() {}
    // Called when a held touch ends inside (true) or outside (false), before the event is sent.
    virtual void releaseUpEvent(bool inside) { (void)inside; }
    void sendTouchEvent(TouchEventType type);
    // Shows an event of the touch held by `holder` to the nearest ancestor widget.
    void passToParent(TouchEventType type, Widget* holder, const Touch& touch);
    // Where child widgets live (a scroll view keeps them in its inner container).
    virtual const Node* widgetChildrenHolder() const { return this; }
    void refreshLook();

private:
    bool _touchEnabled = false;
    bool _enabled = true;
    bool _bright = true;
    bool _highlighted = false;
    bool _focused = false;
    BrightStyle _brightStyle = BrightStyle::Normal;
    TouchCallback _touchCallback;
};

} // namespace loom::ui
