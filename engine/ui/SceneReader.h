#pragma once
// Builds node trees from scene files (docs/layout-format.md, "Scene files"). A missing or
// malformed file gives null and one log line. A node's "GUIComponent" loads its layout into a
// touch group added to the node; find it again with getComponent(node, "GUIComponent").
#include "core/Node.h"
#include "ui/Component.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace loom::ui {

class SceneReader {
public:
    // Nodes below this depth (the root is level 1) are skipped, with one log line per file.
    static constexpr int kMaxDepth = 64;

    // The root node, autoreleased, or null.
    static Node* createNodeWithSceneFile(const std::string& path);
    static Node* createNodeWithSceneText(const std::string& text, const std::string& what);
    // The component of that name on a node, or null (the same as ui::getComponent).
    static Component* getComponent(const Node* node, const std::string& name) { return ui::getComponent(node, name); }
};

} // namespace loom::ui
