#include "core/NotificationCenter.h"

#include "core/Integer.h"

#include <algorithm>

namespace loom {

NotificationCenter& NotificationCenter::getInstance() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const void* target, Callback callback, const std::string& name, Ref* objectFilter) {
    removeObserver(target, name);
    auto o = std::make_shared<Observer>();
    o->target = target;
    o->callback = std::move(callback);
    o->name = name;
    o->filter = objectFilter;
    _observers.push_back(std::move(o));
}

// A post still running holds its own references to the observers; the mark tells it to
// skip the removed ones.
void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    std::erase_if(_observers, [&](const std::shared_ptr<Observer>& o) {
        if (o->target != target || o->name != name) return false;
        o->removed = true;
        return true;
    });
}

int NotificationCenter::removeAllObservers(const void* target) {
    int removed = 0;
    std::erase_if(_observers, [&](const std::shared_ptr<Observer>& o) {
        if (o->target != target) return false;
        o->removed = true;
        ++removed;
        return true;
    });
    return removed;
}

void NotificationCenter::removeAll() {
    std::vector<std::shared_ptr<Observer>> observers;
    observers.swap(_observers);
    for (auto& o : observers) o->removed = true;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    RefPtr<Ref> keep = object;
    // A copy: callbacks may add or remove observers while we go through them.
    std::vector<std::shared_ptr<Observer>> observers;
    for (const auto& o : _observers)
        if (o->name == name) observers.push_back(o);
    for (const auto& o : observers) {
        if (o->removed) continue;
        if (object && o->filter && o->filter.get() != object) continue;
        // Copies: the callback may remove its own observer and free the originals.
        Callback callback = o->callback;
        RefPtr<Ref> argument = object ? keep : o->filter;
        if (callback) callback(argument.get());
    }
}

void NotificationCenter::postNotificationInt(const std::string& name, int value) {
    RefPtr<Integer> number = Integer::create(value);
    postNotification(name, number.get());
}

bool NotificationCenter::hasObserver(const void* target, const std::string& name) const {
    return std::any_of(_observers.begin(), _observers.end(),
                       [&](const std::shared_ptr<Observer>& o) { return o->target == target && o->name == name; });
}

} // namespace loom
