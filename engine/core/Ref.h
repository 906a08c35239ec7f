#pragma once
// Intrusive reference counting for scene-graph objects. A new Ref starts with one
// reference owned by its creator; create() functions hand that reference to the
// autorelease pool, so the object dies at the end of the frame unless retained.

namespace loom {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    void release();
    // Gives one reference to the current autorelease pool; returns this.
    Ref* autorelease();
    unsigned getReferenceCount() const { return _refCount; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    unsigned _refCount = 1;
};

// The usual body of a create() function: construct, init, autorelease; null on failure.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* obj = new T();
    if (obj->init(static_cast<Args&&>(args)...)) {
        obj->autorelease();
        return obj;
    }
    obj->release();
    return nullptr;
}

} // namespace loom
