#include "ui/Helper.h"

#include "ui/TouchGroup.h"

#include <algorithm>
#include <vector>

namespace loom::ui {

namespace {

template <class Match>
Widget* seek(Node* node, const Match& match) {
    if (auto* w = dynamic_cast<Widget*>(node); w && match(*w)) return w;
    // Widgets may sit under plain nodes (a label holder, a scroll view's container).
    for (Node* child : node->getChildren())
        if (Widget* found = seek(child, match)) return found;
    return nullptr;
}

// Every widget ancestor enabled, every touch group on the way taking touches.
bool ancestorsLetTouchesThrough(const Widget& widget) {
    for (const Node* n = widget.getParent(); n; n = n->getParent()) {
        if (const auto* w = dynamic_cast<const Widget*>(n); w && !w->isEnabled()) return false;
        if (const auto* g = dynamic_cast<const TouchGroup*>(n); g && !g->isTouchEnabled()) return false;
    }
    return true;
}

bool touchable(const Widget& widget) {
    if (!widget.isRunning() || !widget.isTouchEnabled() || !widget.isEnabled()) return false;
    if (!ancestorsLetTouchesThrough(widget)) return false;
    const Vec2 centre = Helper::getWorldCentre(widget);
    return widget.hitTest(centre) && !widget.isClippedAway(centre);
}

// Walks the visible part of the tree in draw order (children below zero, the node, the
// others), so the last match found is the one drawn on top.
void seekInDrawOrder(Node* node, const std::string& name, Widget*& top) {
    if (!node->isVisible()) return;
    std::vector<Node*> children(node->getChildren().begin(), node->getChildren().end());
    std::stable_sort(children.begin(), children.end(),
                     [](const Node* l, const Node* r) { return l->getLocalZOrder() < r->getLocalZOrder(); });
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) seekInDrawOrder(children[i], name, top);
    if (auto* w = dynamic_cast<Widget*>(node); w && w->getName() == name && touchable(*w)) top = w;
    for (; i < children.size(); ++i) seekInDrawOrder(children[i], name, top);
}

} // namespace

Widget* Helper::seekTouchableWidgetByName(Node* root, const std::string& name) {
    if (!root) return nullptr;
    // A hidden ancestor above `root` hides it too.
    for (const Node* n = root->getParent(); n; n = n->getParent())
        if (!n->isVisible()) return nullptr;
    Widget* top = nullptr;
    seekInDrawOrder(root, name, top);
    return top;
}

bool Helper::isTouchable(const Widget& widget) { return touchable(widget); }

Vec2 Helper::getWorldCentre(const Widget& widget) {
    const Size& size = widget.getContentSize();
    return widget.convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

Widget* Helper::seekWidgetByName(Widget* root, const std::string& name) {
    if (!root) return nullptr;
    return seek(root, [&](const Widget& w) { return w.getName() == name; });
}

Widget* Helper::seekWidgetByTag(Widget* root, int tag) {
    if (!root) return nullptr;
    return seek(root, [tag](const Widget& w) { return w.getTag() == tag; });
}

} // namespace loom::ui
