/*
 * Stores plain pointers and pairs each stored entry with one reference, so an object held twice is
 * retained twice. Adding, copying and removing adjust the counts, while moving and swapping carry
 * the references along unchanged. Reading members return borrowed pointers: a caller who keeps one
 * beyond the entry's life must retain it.
 */
#pragma once
// A vector of Refs that retains on insert and releases on removal.
#include <algorithm>
#include <vector>

namespace loom {

template <class T>
class RefVector {
public:
    RefVector() = default;
    // Copying the vector copies only addresses, so the new entries need references of their own.
    RefVector(const RefVector& o) : _items(o._items) { retainAll(); }
    RefVector(RefVector&& o) noexcept : _items(std::move(o._items)) { o._items.clear(); }
    // The old entries end up in the local copy and are released when it goes out of scope.
    RefVector& operator=(const RefVector& o) {
        if (this != &o) {
            RefVector copy(o);
            swap(copy);
        }
        return *this;
    }
    RefVector& operator=(RefVector&& o) noexcept {
        if (this != &o) {
            clear();
            _items = std::move(o._items);
            o._items.clear();
        }
        return *this;
    }
    ~RefVector() { clear(); }

    // obj must not be null, since it is retained without a check.
    void pushBack(T* obj) { obj->retain(); _items.push_back(obj); }
    // index may run from 0 to size(); size() appends.
    void insert(size_t index, T* obj) { obj->retain(); _items.insert(_items.begin() + index, obj); }
    void erase(size_t index) {
        T* obj = _items[index];
        _items.erase(_items.begin() + index);
        // Released last, so a destructor run from here finds the vector already without the
        // object.
        obj->release();
    }
    // Removes the first occurrence; false when absent.
    bool eraseObject(T* obj) {
        auto it = std::find(_items.begin(), _items.end(), obj);
        if (it == _items.end()) return false;
        erase(static_cast<size_t>(it - _items.begin()));
        return true;
    }
    void clear() {
        std::vector<T*> items;
        // The member is emptied first, so destructors started by the releases never see
        // half-released entries.
        items.swap(_items);
        for (T* obj : items) obj->release();
    }
    bool contains(const T* obj) const { return std::find(_items.begin(), _items.end(), obj) != _items.end(); }
    long indexOf(const T* obj) const {
        auto it = std::find(_items.begin(), _items.end(), obj);
        return it == _items.end() ? -1 : static_cast<long>(it - _items.begin());
    }
    void swap(RefVector& o) noexcept { _items.swap(o._items); }

    T* at(size_t i) const { return _items[i]; }
    T* operator[](size_t i) const { return _items[i]; }
    T* front() const { return _items.front(); }
    T* back() const { return _items.back(); }
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    // Direct access for stable reordering (no change of ownership).
    std::vector<T*>& raw() { return _items; }

private:
    void retainAll() { for (T* obj : _items) obj->retain(); }
    std::vector<T*> _items;
};

} // namespace loom
