#pragma once
// Named parts that a scene file hangs on a node. The one kind the game uses is the
// "GUIComponent": a touch group holding the widget tree of a layout file, added to the node
// as a child; getNode() answers that touch group.
//
// A component belongs to its node (it is the node's attachment) and is found again with
// getComponent(node, name) for as long as the node lives.
#include "core/NodeAttachment.h"
#include "core/RefPtr.h"

#include <string>

namespace loom::ui {

class TouchGroup;

class Component : public NodeAttachment {
public:
    // Hangs a new component on owner; it replaces one of the same name.
    static Component* create(Node* owner, const std::string& name, const std::string& kind, Node* node);
    bool init() { return true; }

    const std::string& getName() const { return _name; }
    const std::string& getKind() const { return _kind; }
    Node* getOwner() const { return _owner; }
    // What the component shows: for a GUIComponent, its touch group.
    Node* getNode() const { return _node.get(); }
    // The touch group of a GUIComponent, else null.
    TouchGroup* getTouchGroup() const;

    void nodeDestroyed(Node* node) override;

private:
    std::string _name;
    std::string _kind;
    Node* _owner = nullptr;  // not owned: the owner owns this component
    RefPtr<Node> _node;
};

// The component of that name on a node, or null.
Component* getComponent(const Node* owner, const std::string& name);

} // namespace loom::ui
