/*
 * Finds the buttons that the keyboard can reach and turns a key press into a touch. frontButtons
 * walks the visible tree, lets findFront keep the best touch group along with its buttons, and
 * then sorts those by position. Nothing is remembered between calls, and the returned pointers own
 * nothing, so a result is good only while the tree stays as it is.
 */
#include "ui/FocusRing.h"

#include "input/TouchDispatcher.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Helper.h"

#include <algorithm>
#include <cmath>

namespace loom::ui {

namespace {

// Helper::isTouchable covers running, enabled, hit and clipping tests but not visibility, which
// collectButtons checks on its way down.
bool isPressable(const Node& node) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    if (!widget || !(dynamic_cast<const Button*>(widget) || dynamic_cast<const CheckBox*>(widget))) return false;
    return Helper::isTouchable(*widget);
}

void collectButtons(Node* node, std::vector<Widget*>& out) {
    if (!node->isVisible()) return;
    // The static_cast relies on isPressable having already proved by dynamic_cast that the node is
    // a Widget.
    if (isPressable(*node)) out.push_back(static_cast<Widget*>(node));
    for (Node* child : node->getChildren()) {
        // A group inside a group hears touches on its own.
        if (dynamic_cast<TouchGroup*>(child)) continue;
        collectButtons(child, out);
    }
}

// Walks the visible tree in draw order, so that of groups with equal priority the last one
// kept is the one drawn on top.
void findFront(Node* node, FocusRing::Stops& best) {
    if (!node->isVisible()) return;
    // Sorts a copy, so the node's own child list keeps its order; the stable sort leaves children
    // of equal z in that order.
    std::vector<Node*> children(node->getChildren().begin(), node->getChildren().end());
    std::stable_sort(children.begin(), children.end(),
                     [](const Node* l, const Node* r) { return l->getLocalZOrder() < r->getLocalZOrder(); });
    size_t i = 0;
    // Children below zero are drawn behind their parent and so come before it. With z orders 2, -1
    // and 0 the visits run -1, the node itself, 0, 2.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) findFront(children[i], best);
    if (auto* group = dynamic_cast<TouchGroup*>(node); group && group->isRunning() && group->isTouchEnabled()) {
        std::vector<Widget*> buttons;
        collectButtons(group, buttons);
        // Less-or-equal lets a later group win a tie. For priorities 0, 0 and 5 in draw order, the
        // second replaces the first and the third loses. A group without pressable buttons does
        // not compete, so it cannot hide the buttons of a group beneath it.
        if (!buttons.empty() && (!best.group || group->getTouchPriority() <= best.group->getTouchPriority())) {
            best.group = group;
            best.buttons = std::move(buttons);
        }
    }
    for (; i < children.size(); ++i) findFront(children[i], best);
}

} // namespace

FocusRing::Stops FocusRing::frontButtons(Node* root) {
    Stops stops;
    if (!root) return stops;
    // The walk starts at root and would miss a hidden ancestor above it, which hides the whole
    // tree.
    for (const Node* n = root->getParent(); n; n = n->getParent())
        if (!n->isVisible()) return stops;
    findFront(root, stops);
    std::stable_sort(stops.buttons.begin(), stops.buttons.end(), [](const Widget* a, const Widget* b) {
        const Vec2 ca = Helper::getWorldCentre(*a), cb = Helper::getWorldCentre(*b);
        if (std::abs(ca.y - cb.y) > kRowTolerance) return ca.y > cb.y;
        return ca.x < cb.x;
    });
    return stops;
}

void FocusRing::press(const Widget& widget) {
    // Only this point is passed on, so the widget is not needed again even if the touch leads to
    // its removal.
    const Vec2 centre = Helper::getWorldCentre(widget);
    auto& touches = TouchDispatcher::getInstance();
    // A finger already down (the mouse held) keeps its touch; the key does nothing then.
    if (touches.isTouchActive()) return;
    touches.handleTouchBegan(centre);
    touches.handleTouchEnded(centre);
}

// Takes all four corners because a rotated widget's extremes can lie at any of them. A 100 x 40
// widget turned a quarter counter-clockwise about its origin corner, placed at (0, 0), spans x -40
// to 0 and y 0 to 100, giving Rect(-40, 0, 40, 100).
Rect FocusRing::worldBounds(const Widget& widget) {
    const Size& size = widget.getContentSize();
    const Vec2 corners[4] = {widget.convertToWorldSpace(Vec2(0, 0)), widget.convertToWorldSpace(Vec2(size.width, 0)),
                             widget.convertToWorldSpace(Vec2(0, size.height)),
                             widget.convertToWorldSpace(Vec2(size.width, size.height))};
    // Starting from a real corner rather than zero keeps the box from stretching to the screen's
    // origin.
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

} // namespace loom::ui
