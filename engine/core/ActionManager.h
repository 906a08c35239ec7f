/*
 * Declares the manager that advances actions on their target nodes, grouped in one Entry per
 * target. An entry holds references to both the node and its actions, so a node stays alive as
 * long as its entry does. addAction() creates the entry, and purgeEmpty() drops it once no action
 * is left.
 */
#pragma once
#include "core/Action.h"
#include "core/Node.h"
#include "core/RefPtr.h"

#include <cstddef>

#include <vector>

namespace loom {

class Action;
class Node;

// Runs the actions of every node, targets in the order they first got an action.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    void removeAll();

    void update(float dt);

private:
    struct Entry {
        RefPtr<Node> target;
        std::vector<RefPtr<Action>> actions;
        // Applies to the whole target: actions added later wait as well.
        bool paused = false;
    };
    Entry* find(const Node* target);
    const Entry* find(const Node* target) const;
    void purgeEmpty();

    std::vector<Entry> _entries;
    // Set while update() walks the entries; removals then leave purging to the end of the pass.
    bool _updating = false;
};

} // namespace loom
