#pragma once
// Lookups through a widget tree, the root included, depth first in child order.
#include "core/Geometry.h"
#include "ui/Widget.h"

#include <string>

namespace loom::ui {

class Helper {
public:
    static Widget* seekWidgetByName(Widget* root, const std::string& name);
    static Widget* seekWidgetByTag(Widget* root, int tag);

    // The widget of that name under `root` (any node, such as the running scene) that a
    // finger could press at its centre if nothing lay over it: it is on screen (running, and
    // visible with all its ancestors), touch-enabled, enabled with all its ancestor widgets,
    // not inside a touch group that takes no touches, and its centre is inside it and not
    // cut away by a clipping ancestor. Of several, the one drawn on top. Null when none is.
    static Widget* seekTouchableWidgetByName(Node* root, const std::string& name);
    // The test seekTouchableWidgetByName makes of each widget (visibility of the ancestors
    // apart, which its walk checks on the way down).
    static bool isTouchable(const Widget& widget);
    // The centre of a widget's content rectangle on the design screen.
    static Vec2 getWorldCentre(const Widget& widget);
};

} // namespace loom::ui
