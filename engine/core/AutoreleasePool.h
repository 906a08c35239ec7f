#pragma once
#include <cstddef>
#include <vector>

namespace loom {

class Ref;

// Holds the references handed over by Ref::autorelease() and releases them when
// cleared. The director clears it at the end of every frame.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* obj);
    // Releases every held reference; objects autoreleased while clearing wait for the next clear.
    void clear();
    bool contains(const Ref* obj) const;
    size_t size() const { return _objects.size(); }

private:
    AutoreleasePool() = default;
    std::vector<Ref*> _objects;
};

} // namespace loom
