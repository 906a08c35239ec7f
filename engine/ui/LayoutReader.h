#pragma once
// Builds widget trees from layout files (docs/layout-format.md). A missing or malformed file
// gives null and one log line; a widget of an unknown kind logs and becomes a plain Widget;
// a key of the wrong type logs and keeps its default. Trees deeper than kMaxDepth levels lose
// the widgets below that depth, with one log line per file.
#include "ui/Widget.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace loom::ui {

class LayoutReader {
public:
    // The root is level 1. The game's layouts nest fewer than ten levels.
    static constexpr int kMaxDepth = 64;

    // The root widget, autoreleased, or null.
    static Widget* widgetFromJsonFile(const std::string& path);
    // The same from text in memory; `what` names the source in log lines.
    static Widget* widgetFromJsonText(const std::string& text, const std::string& what);
    // One widget object (and its children) of the layout schema.
    static Widget* widgetFromJson(const nlohmann::json& object, const std::string& what);
};

} // namespace loom::ui
