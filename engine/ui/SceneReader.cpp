/*
 * Turns the JSON text of a scene into a tree of nodes. The entry points check the document as a
 * whole and give null when it is unusable; readNode then works depth-first, making a node,
 * applying its fields, adding its components and calling itself for the children. Mistakes inside
 * the tree are logged and cost only the part they are in. One Reading is passed by reference
 * through the whole recursion, so what has been logged in one branch is known in the others.
 */
#include "ui/SceneReader.h"

#include "core/FileUtils.h"
#include "core/Log.h"
#include "render/Sprite.h"
#include "ui/JsonFields.h"
#include "ui/LayoutReader.h"
#include "ui/Picture.h"
#include "ui/TouchGroup.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

namespace loom::ui {

namespace {

using nlohmann::json;

// Each usable entry becomes a touch group, added as a child of the node, and a Component that ties
// the entry's name to that group. The group is added and registered even when its layout is
// missing or fails to load.
void readComponents(Node& node, const json& list, const std::string& what) {
    if (!list.is_array()) {
        log("%s: \"components\" should be an array; ignored", what.c_str());
        return;
    }
    for (const json& c : list) {
        if (!c.is_object()) {
            log("%s: a component should be an object; skipped", what.c_str());
            continue;
        }
        const JsonFields f(c, what + " component");
        const std::string kind = f.string("kind").value_or("");
        if (kind != "GUIComponent") {
            log("%s: unknown component kind \"%s\"; skipped", what.c_str(), kind.c_str());
            continue;
        }
        TouchGroup* group = TouchGroup::create();
        if (auto layout = f.string("layout")) {
            // A layout that fails to load leaves the group empty (the reader has said why).
            if (Widget* root = LayoutReader::widgetFromJsonFile(*layout)) group->addWidget(root);
        } else {
            log("%s: a GUIComponent without a \"layout\"", what.c_str());
        }
        node.addChild(group);
        Component::create(&node, f.string("name").value_or("GUIComponent"), kind, group);
    }
}

// One file's read: its name for the log, and whether the nesting cap has been reported yet.
struct Reading {
    std::string where;
    bool toldTooDeep = false;
};

// Gives null only when the value is not an object. An unknown kind still yields a plain node, so
// its children are not lost. The depth is this node's own level, 1 for the root.
Node* readNode(const json& object, Reading& reading, int depth) {
    const std::string& where = reading.where;
    if (!object.is_object()) {
        log("%s: a node should be an object; skipped", where.c_str());
        return nullptr;
    }
    // Read in two passes: the kind and name found through head make up the fuller label that f
    // carries for the remaining fields.
    const JsonFields head(object, where);
    const std::string kind = head.string("kind").value_or("Node");
    const std::string name = head.string("name").value_or("");
    const std::string what = where + ": " + kind + (name.empty() ? "" : " \"" + name + "\"");
    const JsonFields f(object, what);

    Node* node = nullptr;
    if (kind == "Sprite") {
        Sprite* sprite = Sprite::create();
        if (auto file = f.string("file")) sprite->setSpriteFrame(Picture::frameFor(*file));
        node = sprite;
    } else {
        if (kind != "Node") log("%s: unknown node kind; read as a plain Node", what.c_str());
        node = Node::create();
        // Set before the "anchor" field is read, so that an anchor given in the file wins over
        // this default.
        node->setAnchorPoint({0, 0});
    }
    node->setName(name);
    if (auto tag = f.integer("tag")) node->setTag(*tag);
    if (auto anchor = f.vec2("anchor")) node->setAnchorPoint(*anchor);
    if (auto position = f.vec2("position")) node->setPosition(*position);
    if (auto scale = f.vec2("scale")) {
        node->setScaleX(scale->x);
        node->setScaleY(scale->y);
    }
    if (auto rotation = f.number("rotation")) node->setRotation(*rotation);
    // Clamped before the narrowing cast: 300 becomes 255, where the cast alone would wrap it to
    // 44.
    if (auto opacity = f.integer("opacity")) node->setOpacity(static_cast<uint8_t>(std::clamp(*opacity, 0, 255)));
    if (auto visible = f.boolean("visible")) node->setVisible(*visible);
    if (auto z = f.integer("z")) node->setLocalZOrder(*z);

    if (auto it = object.find("components"); it != object.end()) readComponents(*node, *it, what);
    if (auto it = object.find("children"); it != object.end()) {
        if (!it->is_array()) {
            log("%s: \"children\" should be an array; ignored", what.c_str());
        } else if (depth >= SceneReader::kMaxDepth) {
            // Deeper trees would run the reader, and later every walk of the tree, out of stack.
            if (!it->empty() && !std::exchange(reading.toldTooDeep, true)) {
                // A node at level 64 is still built, but its children at level 65 are not. The
                // exchange sets the flag as it tests it, so further branches that are too deep
                // stay silent.
                log("%s: nested deeper than %d levels; the children below are skipped", what.c_str(),
                    SceneReader::kMaxDepth);
            }
        } else {
            // A child has already set its z-order from its own "z" field; handing the same value
            // to addChild keeps it. Children that came back null are left out.
            for (const json& childObject : *it)
                if (Node* child = readNode(childObject, reading, depth + 1))
                    node->addChild(child, child->getLocalZOrder());
        }
    }
    return node;
}

} // namespace

Node* SceneReader::createNodeWithSceneFile(const std::string& path) {
    FileUtils& files = FileUtils::getInstance();
    const std::string full = files.fullPathForFilename(path);
    if (full.empty()) {
        log("SceneReader: scene file not found: %s", path.c_str());
        return nullptr;
    }
    // The path as the caller gave it, not the resolved one, labels the later log lines.
    return createNodeWithSceneText(files.getStringFromFile(full), path);
}

Node* SceneReader::createNodeWithSceneText(const std::string& text, const std::string& what) {
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // check catches.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log("SceneReader: %s is not a JSON object", what.c_str());
        return nullptr;
    }
    // The field is optional: only a "format" that is present and different rejects the document.
    if (auto it = doc.find("format"); it != doc.end() && *it != "loom-scene") {
        log("SceneReader: %s is not a loom-scene file", what.c_str());
        return nullptr;
    }
    auto root = doc.find("root");
    if (root == doc.end() || !root->is_object()) {
        log("SceneReader: %s has no root node", what.c_str());
        return nullptr;
    }
    Reading reading{what};
    return readNode(*root, reading, 1);
}

} // namespace loom::ui
