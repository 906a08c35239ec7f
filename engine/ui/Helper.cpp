#include "ui/Helper.h"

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

} // namespace

Widget* Helper::seekWidgetByName(Widget* root, const std::string& name) {
    if (!root) return nullptr;
    return seek(root, [&](const Widget& w) { return w.getName() == name; });
}

Widget* Helper::seekWidgetByTag(Widget* root, int tag) {
    if (!root) return nullptr;
    return seek(root, [tag](const Widget& w) { return w.getTag() == tag; });
}

} // namespace loom::ui
