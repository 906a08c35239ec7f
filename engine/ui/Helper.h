#pragma once
// Lookups through a widget tree, the root included, depth first in child order.
#include "ui/Widget.h"

#include <string>

namespace loom::ui {

class Helper {
public:
    static Widget* seekWidgetByName(Widget* root, const std::string& name);
    static Widget* seekWidgetByTag(Widget* root, int tag);
};

} // namespace loom::ui
