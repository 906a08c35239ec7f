/*
 * Keeps a widget's touch state and its look in step. A touch sets _focused, and each later event
 * is shown to the ancestors first and acted on only if _focused is still set, which lets an
 * ancestor take the touch through cancelTouch. The look is derived in refreshLook from the
 * enabled, bright and highlighted flags, so their setters change a flag and then call it. Handlers
 * may drop the widget, so the touch methods hold a reference to it while they run.
 */
#include "ui/Widget.h"

#include "core/RefPtr.h"

namespace loom::ui {

Widget* Widget::create() { return createAutoreleased<Widget>(); }

bool Widget::init() {
    setAnchorPoint({0.5f, 0.5f});
    // A tint given to a widget reaches the pictures it is made of.
    setCascadeColorEnabled(true);
    return true;
}

void Widget::setEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // _enabled is already false here, so the listener hears Canceled from a widget that shows its
    // disabled look.
    if (!enabled && _focused) cancelTouch();
    refreshLook();
}

void Widget::setBright(bool bright) {
    if (_bright == bright) return;
    _bright = bright;
    refreshLook();
}

void Widget::setBrightStyle(BrightStyle style) {
    if (style == BrightStyle::None) return;
    setHighlighted(style == BrightStyle::Highlight);
}

void Widget::setHighlighted(bool highlighted) {
    if (_highlighted == highlighted) return;
    _highlighted = highlighted;
    refreshLook();
}

void Widget::refreshLook() {
    // Disabled or not bright wins over highlighted. The highlight flag itself is kept, so a widget
    // made bright again under a finger looks pressed at once.
    if (!_enabled || !_bright) {
        _brightStyle = BrightStyle::Normal;
        onPressStateChangedToDisabled();
    } else if (_highlighted) {
        _brightStyle = BrightStyle::Highlight;
        onPressStateChangedToPressed();
    } else {
        _brightStyle = BrightStyle::Normal;
        onPressStateChangedToNormal();
    }
}

bool Widget::hitTest(Vec2 worldPoint) const {
    Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0, 0, _contentSize.width, _contentSize.height).containsPoint(local);
}

bool Widget::isClippedAway(Vec2 worldPoint) const {
    // The walk starts at the parent, because the widget's own rectangle is tested separately by
    // hitTest.
    for (Widget* w = getWidgetParent(); w; w = w->getWidgetParent())
        if (w->isClippingEnabled() && !w->hitTest(worldPoint)) return true;
    return false;
}

void Widget::setContentSize(const Size& size) {
    Node::setContentSize(size);
    onSizeChanged();
}

Widget* Widget::getWidgetParent() const {
    for (Node* p = getParent(); p; p = p->getParent())
        if (auto* w = dynamic_cast<Widget*>(p)) return w;
    return nullptr;
}

Widget* Widget::getChildByName(const std::string& name) const {
    for (Node* child : widgetChildrenHolder()->getChildren())
        if (auto* w = dynamic_cast<Widget*>(child); w && w->getName() == name) return w;
    return nullptr;
}

Widget* Widget::getChildByTag(int tag) const {
    for (Node* child : widgetChildrenHolder()->getChildren())
        if (auto* w = dynamic_cast<Widget*>(child); w && w->getTag() == tag) return w;
    return nullptr;
}

// --- touches ---

void Widget::sendTouchEvent(TouchEventType type) {
    if (!_touchCallback) return;
    auto callback = _touchCallback;  // a copy: the handler may replace the listener
    callback(this, type);
}

void Widget::passToParent(TouchEventType type, Widget* holder, const Touch& touch) {
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(type, holder, touch);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* holder, const Touch& touch) {
    passToParent(type, holder, touch);
}

void Widget::onTouchBegan(const Touch& touch) {
    RefPtr<Widget> keep = this;  // a handler may remove this widget from the screen
    _focused = true;
    setHighlighted(true);
    passToParent(TouchEventType::Began, this, touch);
    // If an ancestor cancelled the touch during passToParent, the listener has already heard
    // Canceled and must not hear Began after it.
    if (_focused) sendTouchEvent(TouchEventType::Began);
}

void Widget::onTouchMoved(const Touch& touch) {
    RefPtr<Widget> keep = this;
    passToParent(TouchEventType::Moved, this, touch);
    if (!_focused) return;  // taken away by an ancestor
    Vec2 p = touch.getLocation();
    // Sliding out of the rectangle, or under the edge of a clipping ancestor, drops the pressed
    // look; sliding back restores it. The touch stays held either way.
    setHighlighted(hitTest(p) && !isClippedAway(p));
    sendTouchEvent(TouchEventType::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    RefPtr<Widget> keep = this;
    passToParent(TouchEventType::Ended, this, touch);
    if (!_focused) return;
    Vec2 p = touch.getLocation();
    const bool inside = _enabled && hitTest(p) && !isClippedAway(p);
    // Cleared before the callbacks, so a cancelTouch made from one of them does nothing and the
    // touch is reported as finished just once.
    _focused = false;
    setHighlighted(false);
    releaseUpEvent(inside);
    sendTouchEvent(inside ? TouchEventType::Ended : TouchEventType::Canceled);
}

void Widget::onTouchCancelled(const Touch& touch) {
    RefPtr<Widget> keep = this;
    passToParent(TouchEventType::Canceled, this, touch);
    // Does nothing if an ancestor already cancelled the touch in the call above.
    cancelTouch();
}

void Widget::cancelTouch() {
    if (!_focused) return;
    RefPtr<Widget> keep = this;
    _focused = false;
    setHighlighted(false);
    sendTouchEvent(TouchEventType::Canceled);
}

} // namespace loom::ui
