#pragma once
// Named notifications from one part of the program to whoever listens, on the main thread.
//
// An observer is a target (any object, used only to find the observer again), a callback, a
// name and an optional object filter. A post reaches every observer of its name, except those
// whose filter is set and differs from the posted object; a post without an object reaches
// filtered observers too. The callback gets the posted object, or the observer's filter when
// the post carries none. Observers added during a post hear the next one; observers removed
// during a post are not called any more.
//
// Remove a target's observers before the target dies (a layer does it when it leaves the
// scene); the centre cannot know when a target is gone.
#include "core/Ref.h"
#include "core/RefPtr.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace loom {

class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    static NotificationCenter& getInstance();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // A second observer for the same target and name replaces the first, so nothing is told twice.
    // The filter is kept alive for as long as the observer.
    void addObserver(const void* target, Callback callback, const std::string& name, Ref* objectFilter = nullptr);
    void removeObserver(const void* target, const std::string& name);
    // Returns the number of observers removed.
    int removeAllObservers(const void* target);
    void removeAll();

    void postNotification(const std::string& name) { postNotification(name, nullptr); }
    // The object is kept alive until every observer has been called.
    void postNotification(const std::string& name, Ref* object);
    // Posts an Integer holding value; observers read static_cast<Integer*>(obj)->getValue().
    void postNotificationInt(const std::string& name, int value);

    bool hasObserver(const void* target, const std::string& name) const;
    size_t getObserverCount() const { return _observers.size(); }

private:
    NotificationCenter() = default;

    struct Observer {
        const void* target = nullptr;
        Callback callback;
        std::string name;
        RefPtr<Ref> filter;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Observer>> _observers;
};

} // namespace loom
