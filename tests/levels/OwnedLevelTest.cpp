// A level record that owns its board and portal list: copies and moves point into themselves.
#include <gtest/gtest.h>

#include <utility>

#include "levels/LevelData.h"
#include "levels/OwnedLevel.h"

TEST(OwnedLevel, CopiesAndMovesKeepTheirOwnBoardAndPortals) {
    const MapDataLevel& shipped = *LevelData[66];
    OwnedLevel original(shipped);
    ASSERT_TRUE(sameLevel(original.record(), shipped));
    EXPECT_NE(original.record().cellState, shipped.cellState);

    OwnedLevel copy = original;
    OwnedLevel assigned;
    assigned = original;
    // Changing the original afterwards reaches neither copy.
    original.cells()[4] = 0x2;
    original.portals()[0].exitX = 7;
    for (const OwnedLevel* level : {&copy, &assigned}) {
        EXPECT_TRUE(sameLevel(level->record(), shipped));
        EXPECT_EQ(level->record().portalPlace.size(), shipped.portalPlace.size());
    }

    OwnedLevel moved = std::move(copy);
    EXPECT_TRUE(sameLevel(moved.record(), shipped));
    EXPECT_EQ(moved.record().cellState, &moved.cells());
    EXPECT_EQ(moved.record().portalPlace.data(), moved.portals().data());
}
