// The spare slots 186..245 let a test play a board of its own; the shipped slots stay as they are.
#include <gtest/gtest.h>

#include "levels/BoardText.h"
#include "levels/LevelData.h"

namespace {

// The board has static storage because the record below keeps only its address.
constexpr CellWords kBoard = boardFromText(R"(
    SSS......
    ooo......
    ooo......
    .........
    .........
    .........
    .........
    .........
    .........
)");

// The table hands back this very address, so a record must outlive its stay in a slot. At
// namespace scope it does.
const MapDataLevel kRecord = {.cellState = &kBoard, .moveLimit = 5, .starScoreNum = {1, 2, 3}};

// The slots belong to the table and not to the fixture, so a record set in one test would still be
// there in the next. Clearing them after each test, even a failed one, keeps the tests independent
// of their order.
class TestSlots : public ::testing::Test {
protected:
    void TearDown() override { LevelTable::clearAllTestLevels(); }
};

}  // namespace

TEST_F(TestSlots, SpareSlotsTakeARecordAndGiveItBack) {
    // 186 and 245 are the two ends of the spare range, and 200 lies inside it.
    for (int slot : {186, 200, 245}) {
        EXPECT_TRUE(LevelTable::setTestLevel(slot, kRecord)) << "slot " << slot;
        EXPECT_EQ(LevelData[slot], &kRecord) << "slot " << slot;
    }
    // Clearing one slot must leave its neighbours set, which is why 186 is looked at again before
    // everything is cleared.
    LevelTable::clearTestLevel(200);
    EXPECT_EQ(LevelData[200], nullptr);
    EXPECT_EQ(LevelData[186], &kRecord);
    LevelTable::clearAllTestLevels();
    EXPECT_EQ(LevelData[186], nullptr);
    EXPECT_EQ(LevelData[245], nullptr);
}

TEST_F(TestSlots, ShippedAndOutsideSlotsCannotBeSet) {
    const MapDataLevel* levelFive = LevelData[5];
    // 185 and 246 lie directly outside the spare range, one on either side.
    for (int slot : {-1, 0, 1, 5, 185, 246}) {
        EXPECT_FALSE(LevelTable::setTestLevel(slot, kRecord)) << "slot " << slot;
        // Clearing a slot that may not be set has to do nothing. The checks after the loop would
        // find level 5 or 185 gone if it did not hold.
        LevelTable::clearTestLevel(slot);
    }
    EXPECT_EQ(LevelData[0], nullptr);
    EXPECT_EQ(LevelData[5], levelFive);
    EXPECT_NE(LevelData[185], nullptr);
    EXPECT_NE(LevelData[185], &kRecord);
}

TEST_F(TestSlots, RecordsTheLoaderCannotReadAreRefused) {
    static const MapPortal onePortal[] = {{0, 2, 1, 0}};
    static const MapDataLevel noCells = {.moveLimit = 5};
    // The record claims two portals while its list holds one, so a reader going by the count would
    // run past the end.
    static const MapDataLevel countBeyondList = {.cellState = &kBoard, .moveLimit = 5, .portalNum = 2,
                                                 .portalPlace = onePortal};
    static const MapDataLevel eightColours = {.cellState = &kBoard, .moveLimit = 5, .numberOfColours = 8};
    for (const MapDataLevel* bad : {&noCells, &countBeyondList, &eightColours}) {
        EXPECT_FALSE(LevelTable::setTestLevel(190, *bad));
        EXPECT_EQ(LevelData[190], nullptr);
    }
    // a board that breaks only a design rule (no spawn over a column, jelly in a score level) is fine
    static constexpr CellWords unusual = boardFromText(R"(
        oji......
        ooo......
        .........
        .........
        .........
        .........
        .........
        .........
        .........
    )");
    // Both the board and the record are static, since the slot still points at them when TearDown
    // clears it after the test body has returned.
    static const MapDataLevel handMade = {.cellState = &unusual, .moveLimit = 1};
    EXPECT_TRUE(LevelTable::setTestLevel(190, handMade));
    EXPECT_EQ(LevelData[190], &handMade);
}
