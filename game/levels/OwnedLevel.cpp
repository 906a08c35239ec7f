/*
 * Gives a level record its own copy of the cells and portals it points to. Copying or moving
 * _record brings along pointers to the source's data, so the data is taken over first and rebind()
 * then aims both pointers at this object's members. sameLevel() compares by content, not by
 * address, so records in different homes can be equal.
 */
#include "levels/OwnedLevel.h"

#include <algorithm>
#include <utility>

OwnedLevel::OwnedLevel() { rebind(); }

OwnedLevel::OwnedLevel(const MapDataLevel& record)
    : _portals(record.portalPlace.begin(), record.portalPlace.end()), _record(record) {
    if (record.cellState) _cells = *record.cellState;
    rebind();
}

OwnedLevel::OwnedLevel(const OwnedLevel& other)
    : _cells(other._cells), _portals(other._portals), _record(other._record) {
    rebind();
}

OwnedLevel& OwnedLevel::operator=(const OwnedLevel& other) {
    if (this != &other) {
        _cells = other._cells;
        _portals = other._portals;
        _record = other._record;
        rebind();
    }
    return *this;
}

OwnedLevel::OwnedLevel(OwnedLevel&& other) noexcept
    : _cells(other._cells), _portals(std::move(other._portals)), _record(other._record) {
    rebind();
    // The portals now belong to this object, but the other record's list still spans them;
    // rebinding makes it match its own emptied vector.
    other.rebind();
}

OwnedLevel& OwnedLevel::operator=(OwnedLevel&& other) noexcept {
    if (this != &other) {
        _cells = other._cells;
        _portals = std::move(other._portals);
        _record = other._record;
        rebind();
        other.rebind();
    }
    return *this;
}

void OwnedLevel::rebind() {
    _record.cellState = &_cells;
    // An empty list is "no list": a null pointer, as in a shipped record without portals.
    _record.portalPlace = _portals.empty() ? std::span<const MapPortal>{} : std::span<const MapPortal>(_portals);
}

bool sameLevel(const MapDataLevel& a, const MapDataLevel& b) {
    if (recordWords(a) != recordWords(b)) return false;
    // No board differs from a board of zeros, so an OwnedLevel made from a record without cells
    // does not equal that record.
    if ((a.cellState == nullptr) != (b.cellState == nullptr)) return false;
    if (a.cellState && *a.cellState != *b.cellState) return false;
    return std::equal(a.portalPlace.begin(), a.portalPlace.end(), b.portalPlace.begin(), b.portalPlace.end(),
                      [](const MapPortal& p, const MapPortal& q) {
                          return p.entranceX == q.entranceX && p.entranceY == q.entranceY && p.exitX == q.exitX &&
                                 p.exitY == q.exitY;
                      });
}
