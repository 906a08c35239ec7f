// The shape of the shipped table and what the 185 records cover together.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "levels/LevelData.h"
#include "levels/LevelRules.h"

// The sizes add up: slot 0, levels 1..185 and 60 spare slots 186..245 make 246. Adding a level
// means moving both loop limits here and the 185 in the tests below.
TEST(LevelTable, SlotsZeroAndSpareSlotsAreEmptyAndLevelsAreFilled) {
    EXPECT_EQ(LevelData.size(), 246);
    EXPECT_EQ(LevelData[0], nullptr);
    for (int n = 1; n <= 185; ++n) EXPECT_NE(LevelData[n], nullptr) << "level " << n;
    for (int n = 186; n <= 245; ++n) EXPECT_EQ(LevelData[n], nullptr) << "slot " << n;
}

TEST(LevelTable, SlotsOutsideTheTableAreNull) {
    // -1 and 246 are the nearest slots outside on either side. The lookup must check its range and
    // answer null, not read beyond the table.
    for (int slot : {-1, -246, 246, 1000}) EXPECT_EQ(LevelData[slot], nullptr) << "slot " << slot;
}

// Compares addresses, not contents: a record or board used for two levels appears once in its set
// and brings the size under 185.
TEST(LevelTable, EveryLevelHasItsOwnRecordAndBoard) {
    std::set<const void*> records;
    std::set<const void*> boards;
    for (int n = 1; n <= 185; ++n) {
        records.insert(LevelData[n]);
        boards.insert(LevelData[n]->cellState);
    }
    EXPECT_EQ(records.size(), 185u);
    EXPECT_EQ(boards.size(), 185u);
}

TEST(LevelTable, EveryRecordFollowsTheLevelRules) {
    std::string report;
    // Each fault found adds a line, so a failure lists the faults of the whole table at once.
    for (const std::string& line : checkLevelTable()) report += line + "\n";
    EXPECT_EQ(report, "");
}

// Together the levels play every mode and every obstacle, so none of them is left untried.
TEST(LevelTable, LevelsCoverEveryModeAndObstacle) {
    std::set<int> modes;
    std::set<std::string> seen;
    std::size_t longestPortalList = 0;
    for (int n = 1; n <= 185; ++n) {
        const MapDataLevel& r = *LevelData[n];
        modes.insert(r.gameMode);
        if (r.licoriceMax > 0) seen.insert("licorice spawning");
        // Either word above zero counts as bomb spawning.
        if (r.explosionMax > 0 || r.explosionSpawn > 0) seen.insert("bomb spawning");
        if (r.portalNum > 0) seen.insert("portals");
        if (r.keepInitialBoard == 1) seen.insert("kept starting board");
        // Measures the stored list, not portalNum, so entries that are not played count as well.
        longestPortalList = std::max(longestPortalList, r.portalPlace.size());
        for (uint32_t w : *r.cellState) {
            const struct { MapCellType bit; const char* name; } bits[] = {
                {MapCellJelly1, "jelly"}, {MapCellJelly2, "double jelly"}, {MapCellLock, "lock"},
                {MapCellCreamInit, "cream"}, {MapCellCream2, "cream of two"}, {MapCellCream3, "cream of three"},
                {MapCellCream4, "cream of four"}, {MapCellChocolate, "chocolate"},
                {MapCellChocolateFactory, "factory"}, {MapCellLicorice, "licorice"}, {MapCellExplosion, "bomb"},
                {MapCellGapBelow, "gap"}, {MapCellIngredientExit, "exit"}};
            for (const auto& b : bits) {
                // One word can carry several of these bits, so each is tested on its own.
                if (cellHas(w, b.bit)) seen.insert(b.name);
            }
        }
    }
    // An exact match: a mode missing from the levels fails, and so does one that is not listed
    // here.
    EXPECT_EQ(modes, (std::set<int>{ModeScore, ModeJelly, ModeIngredients, ModeTime, ModeCollect}));
    for (const char* name : {"jelly", "double jelly", "lock", "cream", "cream of two", "cream of three", "cream of four",
                             "chocolate", "factory", "licorice", "bomb", "gap", "exit", "licorice spawning",
                             "bomb spawning", "portals", "kept starting board"}) {
        EXPECT_TRUE(seen.count(name)) << "no level has " << name;
    }
    // Pins the longest list in the table; the level rules refuse a list of nineteen.
    EXPECT_EQ(longestPortalList, 12u);
}

TEST(LevelTable, EachModeIsTaughtByTheLevelNamedForIt) {
    for (int32_t mode : {ModeScore, ModeJelly, ModeIngredients, ModeTime, ModeCollect}) {
        // Uses the teaching level as a slot number, so the mode rule and the table cannot drift
        // apart unnoticed.
        EXPECT_EQ(LevelData[teachingLevelOfMode(mode)]->gameMode, mode) << "mode " << mode;
    }
}

TEST(LevelTable, TimeLevelsUseTheThreeClockLengths) {
    std::set<int> limits;
    for (int n = 1; n <= 185; ++n) {
        if (LevelData[n]->gameMode == ModeTime) limits.insert(LevelData[n]->timeLimit);
    }
    // Fails if another length turns up, and also if one of the three is no longer used.
    EXPECT_EQ(limits, (std::set<int>{60, 90, 120}));
}
