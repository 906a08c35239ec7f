/*
 * Attaches named components to nodes and finds them again through a process-wide table keyed by
 * node address and name. The node's attachment list keeps a component; the table holds plain
 * pointers that own nothing. Entries must therefore leave the table when a component is replaced
 * or its node is destroyed, which create and nodeDestroyed see to.
 */
#include "ui/Component.h"

#include "core/Node.h"
#include "ui/TouchGroup.h"

#include <map>
#include <utility>

namespace loom::ui {

namespace {

// Which components hang on which node. Entries leave with their node.
class ComponentTable {
public:
    static ComponentTable& getInstance() {
        static ComponentTable table;
        return table;
    }
    void put(const Node* owner, const std::string& name, Component* c) { _entries[{owner, name}] = c; }
    Component* find(const Node* owner, const std::string& name) const {
        auto it = _entries.find({owner, name});
        return it == _entries.end() ? nullptr : it->second;
    }
    void erase(const Node* owner, const std::string& name, const Component* c) {
        auto it = _entries.find({owner, name});
        // Removes the entry only if it still belongs to c, so a component that was replaced cannot
        // take its successor out of the table.
        if (it != _entries.end() && it->second == c) _entries.erase(it);
    }

private:
    std::map<std::pair<const Node*, std::string>, Component*> _entries;
};

} // namespace

Component* Component::create(Node* owner, const std::string& name, const std::string& kind, Node* node) {
    if (!owner) return nullptr;
    auto* c = createAutoreleased<Component>();
    c->_name = name;
    c->_kind = kind;
    c->_owner = owner;
    c->_node = node;
    if (Component* old = getComponent(owner, name)) {
        // The entry goes before the owner lets go of the old component, so no lookup can reach one
        // that may be on its way out.
        ComponentTable::getInstance().erase(owner, name, old);
        owner->removeAttachment(old);
    }
    owner->addAttachment(c);
    ComponentTable::getInstance().put(owner, name, c);
    return c;
}

// The node's real type decides, not the kind string; a null node gives null too.
TouchGroup* Component::getTouchGroup() const { return dynamic_cast<TouchGroup*>(_node.get()); }

// The dying node serves only as a key here. Clearing _owner matters to anyone still holding the
// component, since getOwner() would otherwise return a dangling pointer.
void Component::nodeDestroyed(Node* node) {
    ComponentTable::getInstance().erase(node, _name, this);
    _owner = nullptr;
}

Component* getComponent(const Node* owner, const std::string& name) {
    return owner ? ComponentTable::getInstance().find(owner, name) : nullptr;
}

} // namespace loom::ui
