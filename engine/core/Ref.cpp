/*
 * Counts references and deletes an object when its last one is released. autorelease() parks a
 * reference in one shared pool until clear() releases it.
 */
#include "core/Ref.h"

#include "core/AutoreleasePool.h"

#include <algorithm>
#include <cassert>

namespace loom {

Ref::~Ref() = default;

void Ref::retain() {
    assert(_refCount > 0);
    ++_refCount;
}

void Ref::release() {
    assert(_refCount > 0);
    if (--_refCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::addObject(Ref* obj) { _objects.push_back(obj); }

void AutoreleasePool::clear() {
    std::vector<Ref*> objects;
    // Releasing may run destructors that autorelease further objects; those land in the emptied
    // member and wait for the next clear().
    objects.swap(_objects);
    for (Ref* obj : objects) obj->release();
}

bool AutoreleasePool::contains(const Ref* obj) const {
    return std::find(_objects.begin(), _objects.end(), obj) != _objects.end();
}

} // namespace loom
