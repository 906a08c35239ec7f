/*
 * Keeps one entry per target node with the actions running on it, and steps them in update().
 * Removing during that pass only nulls slots or empties lists, so the indices update() walks by
 * keep their meaning; purgeEmpty() compacts afterwards, or at once when no pass is running. An
 * action leaves its list before its stop() is called, so code re-entering from stop() no longer
 * finds it there.
 */
#include "core/ActionManager.h"

#include "core/Action.h"
#include "core/Node.h"

#include <algorithm>

namespace loom {

ActionManager::~ActionManager() { removeAll(); }

ActionManager::Entry* ActionManager::find(const Node* target) {
    for (auto& e : _entries)
        if (e.target.get() == target) return &e;
    return nullptr;
}

const ActionManager::Entry* ActionManager::find(const Node* target) const {
    return const_cast<ActionManager*>(this)->find(target);
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* e = find(target);
    if (!e) {
        // The paused argument counts only when the entry is created; a target that already has one
        // keeps its current state.
        _entries.push_back(Entry{target, {}, paused});
        e = &_entries.back();
    }
    e->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& e : _entries) {
        for (auto& a : e.actions) {
            if (a.get() == action) {
                // Keep the slot until the pass ends; a null slot is skipped and purged.
                RefPtr<Action> keep = a;
                a.reset();
                keep->stop();
                if (!_updating) purgeEmpty();
                return;
            }
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* e = find(target);
    if (!e) return;
    // Swapped into a local list first, so stop() may add or remove actions without disturbing this
    // loop.
    std::vector<RefPtr<Action>> actions;
    actions.swap(e->actions);
    for (auto& a : actions)
        if (a) a->stop();
    if (!_updating) purgeEmpty();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* e = find(target);
    if (!e) return;
    for (auto& a : e->actions) {
        if (a && a->getTag() == tag) {
            removeAction(a.get());
            // Return at once: outside a pass the removal has purged the list, and the loop's
            // iterator is no longer valid.
            return;
        }
    }
}

// Searches afresh after each removal, since purging may move the slots; it ends because a removed
// action is no longer found.
void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    while (Action* a = getActionByTag(tag, target)) removeAction(a);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Entry* e = find(target);
    if (!e) return nullptr;
    for (auto& a : e->actions)
        if (a && a->getTag() == tag) return a.get();
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Entry* e = find(target);
    if (!e) return 0;
    // Nulled slots are not counted, so the number is right in the middle of a pass too.
    return static_cast<size_t>(std::count_if(e->actions.begin(), e->actions.end(), [](auto& a) { return a; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = false;
}

void ActionManager::removeAll() {
    // Repeats because stop(), or releasing a node, may add new entries while the swapped-out batch
    // is being dropped.
    while (!_entries.empty()) {
        std::vector<Entry> entries;
        entries.swap(_entries);
        for (auto& e : entries)
            for (auto& a : e.actions)
                if (a) a->stop();
    }
}

void ActionManager::update(float dt) {
    _updating = true;
    // Entries added during the pass are appended; indices stay valid, references do not.
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].paused) continue;
        // The size is read again each time, so an action appended to this list by a step is itself
        // stepped in the same pass.
        for (size_t j = 0; j < _entries[i].actions.size(); ++j) {
            // This reference keeps the action alive for isDone() and stop(), even if its own step
            // removes it from the manager.
            RefPtr<Action> a = _entries[i].actions[j];
            if (!a) continue;
            a->step(dt);
            // The step may have stopped every action of the target (a node removing itself).
            auto& list = _entries[i].actions;
            if (a->isDone() && j < list.size() && list[j].get() == a.get()) {
                list[j].reset();
                a->stop();
            }
        }
    }
    _updating = false;
    purgeEmpty();
}

void ActionManager::purgeEmpty() {
    for (auto& e : _entries) std::erase_if(e.actions, [](const RefPtr<Action>& a) { return !a; });
    // Dropping an entry releases its target, which may destroy the node and re-enter
    // this manager; move the dead entries out first.
    std::vector<Entry> dead;
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->actions.empty()) {
            dead.push_back(std::move(*it));
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace loom
