#pragma once
// A level record that owns what it points to: its 81 cell words and its portal list. The shipped
// records point into constant data; a level read at run time (a level file) needs a home for
// both, and a copy of it must point into its own copy, never back into the original.

#include <vector>

#include "levels/LevelData.h"

class OwnedLevel {
public:
    OwnedLevel();
    // A deep copy of `record`; a record without cell words gets a board of zero words.
    explicit OwnedLevel(const MapDataLevel& record);
    OwnedLevel(const OwnedLevel& other);
    OwnedLevel& operator=(const OwnedLevel& other);
    OwnedLevel(OwnedLevel&& other) noexcept;
    OwnedLevel& operator=(OwnedLevel&& other) noexcept;
    ~OwnedLevel() = default;

    // Points into this object: valid while it lives and is not assigned to.
    const MapDataLevel& record() const { return _record; }

    // The scalar words; the two pointer words are kept pointing at cells() and portals().
    MapDataLevel& words() { return _record; }
    CellWords& cells() { return _cells; }
    std::vector<MapPortal>& portals() { return _portals; }
    // Call after portals() has changed size, so that the record's list sees every entry.
    void rebind();

private:
    CellWords _cells{};
    std::vector<MapPortal> _portals;
    MapDataLevel _record;
};

// Same words, same cell words, same portal list entry by entry.
bool sameLevel(const MapDataLevel& a, const MapDataLevel& b);
