/*
 * Turns raw touches into calls on one widget of the tree under a screen-sized root. On began, a
 * depth-first search in reverse drawing order picks the target, which is held in _target. Moves,
 * the end and a cancel then go to that same widget wherever the finger is, with no new search. The
 * handlers that finish a touch empty _target before they call the widget, so code run by the
 * widget already finds the group without a target.
 */
#include "ui/TouchGroup.h"

#include "core/Director.h"
#include "input/TouchDispatcher.h"
#include "ui/Helper.h"

#include <algorithm>
#include <vector>

namespace loom::ui {

namespace {

// The children in the order they are drawn: by z, then by arrival.
std::vector<Node*> drawOrder(const Node* node) {
    std::vector<Node*> children(node->getChildren().begin(), node->getChildren().end());
    // The sort must be stable: children of equal z keep their order of arrival, which decides
    // which of them is on top.
    std::stable_sort(children.begin(), children.end(),
                     [](const Node* l, const Node* r) { return l->getLocalZOrder() < r->getLocalZOrder(); });
    return children;
}

// Searches the subtree from the top of the drawing down: the children drawn after the node,
// the node itself, then the children drawn before it.
Widget* topmostAt(Node* node, Vec2 p) {
    // Returning here skips the whole subtree, so a hidden or disabled parent also shields its
    // children from touches.
    if (!node->isVisible()) return nullptr;
    auto* widget = dynamic_cast<Widget*>(node);
    if (widget) {
        if (!widget->isEnabled()) return nullptr;
        // Nothing outside a clipping widget can be touched through it.
        if (widget->isClippingEnabled() && !widget->hitTest(p)) return nullptr;
    }
    std::vector<Node*> children = drawOrder(node);
    auto it = children.rbegin();
    // Children with z 0 or more lie above the node. For z values -1, 0, 0, 2 the order is 2, the
    // later 0, the earlier 0, the node itself, then -1.
    for (; it != children.rend() && (*it)->getLocalZOrder() >= 0; ++it)
        if (Widget* w = topmostAt(*it, p)) return w;
    if (widget && widget->isTouchEnabled() && widget->hitTest(p)) return widget;
    // The iterator goes on where the first loop stopped, so no child is searched twice.
    for (; it != children.rend(); ++it)
        if (Widget* w = topmostAt(*it, p)) return w;
    return nullptr;
}

} // namespace

TouchGroup* TouchGroup::create() { return createAutoreleased<TouchGroup>(); }

bool TouchGroup::init() {
    Layer::init();
    _root = Widget::create();
    _root->setAnchorPoint({0, 0});
    _root->setContentSize(Director::getInstance().getWinSize());
    addChild(_root);

    _listener = TouchListener::create();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = [this](const Touch& t) { return onTouchBegan(t); };
    _listener->onTouchMoved = [this](const Touch& t) { onTouchMoved(t); };
    _listener->onTouchEnded = [this](const Touch& t) { onTouchEnded(t); };
    _listener->onTouchCancelled = [this](const Touch& t) { onTouchCancelled(t); };
    TouchDispatcher::getInstance().addListenerWithFixedPriority(_listener, _priority, this);
    return true;
}

TouchGroup::~TouchGroup() {
    // The listener's callbacks capture a bare this, so it must be taken out of the dispatcher
    // before the group is gone.
    if (_listener) TouchDispatcher::getInstance().removeListener(_listener);
}

void TouchGroup::onExit() {
    if (RefPtr<Widget> target = std::move(_target)) target->cancelTouch();
    Layer::onExit();
}

void TouchGroup::addWidget(Widget* widget) {
    if (widget) _root->addChild(widget);
}

void TouchGroup::removeWidget(Widget* widget) {
    if (widget) _root->removeChild(widget);
}

void TouchGroup::clear() { _root->removeAllChildren(); }

Widget* TouchGroup::getWidgetByName(const std::string& name) const {
    for (Node* child : _root->getChildren())
        if (auto* w = dynamic_cast<Widget*>(child))
            if (Widget* found = Helper::seekWidgetByName(w, name)) return found;
    return nullptr;
}

Widget* TouchGroup::getWidgetByTag(int tag) const {
    for (Node* child : _root->getChildren())
        if (auto* w = dynamic_cast<Widget*>(child))
            if (Widget* found = Helper::seekWidgetByTag(w, tag)) return found;
    return nullptr;
}

void TouchGroup::setTouchPriority(int priority) {
    _priority = priority;
    TouchDispatcher::getInstance().setPriority(_listener, priority);
}

Widget* TouchGroup::findTouchTarget(Vec2 worldPoint) const { return topmostAt(_root, worldPoint); }

bool TouchGroup::onTouchBegan(const Touch& touch) {
    _target = nullptr;
    // Checked only when a touch begins: switching touches off midway does not stop the one in
    // progress.
    if (!_touchEnabled) return false;
    Widget* target = findTouchTarget(touch.getLocation());
    if (!target) return false;
    // Stored before the call, so that if the widget's handler takes the group off the screen,
    // onExit can still cancel this touch.
    _target = target;
    target->onTouchBegan(touch);
    return true;
}

void TouchGroup::onTouchMoved(const Touch& touch) {
    // The local reference keeps the widget alive even if its handler causes _target to be cleared.
    if (RefPtr<Widget> target = _target) target->onTouchMoved(touch);
}

void TouchGroup::onTouchEnded(const Touch& touch) {
    RefPtr<Widget> target = std::move(_target);
    if (target) target->onTouchEnded(touch);
}

void TouchGroup::onTouchCancelled(const Touch& touch) {
    RefPtr<Widget> target = std::move(_target);
    if (target) target->onTouchCancelled(touch);
}

} // namespace loom::ui
