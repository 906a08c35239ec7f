// The levels whose values are fixed by the game's design: their record words and boards must be
// exactly these.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "levels/LevelData.h"

namespace {

// Compares the built-in level table with values written out by hand: first the record words of
// selected levels, then boards and portal lists, either cell by cell or by a property such as a
// count. Lookups go through level(), which reports a missing record as a test failure and hands
// back an empty one so that the test can carry on. cell() builds on it to read one board word by
// column and row.
struct GivenWords {
    int level;
    // words 1..25 of the record; word 25 is given as the length of the portal list
    std::array<int32_t, 25> words;
};

// keep, moves, time, mode, colours, stars x3, licorice max/spawn, bombs max/spawn/turns,
// ingredient density/on screen/A/B, collect (kind, count) x3, portal count, portal-list length
const GivenWords kGivenWords[] = {
    {1, {0, 10, 0, 4, 5, 3000, 8000, 15000, 0, 0, 0, 0, 12, 0, 1, 0, 0, 4, 10, 0, 0, 0, 0, 0, 0}},
    {36, {0, 30, 0, 0, 6, 10000, 20000, 30000, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {6, {0, 16, 0, 1, 5, 9000, 11000, 13000, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {11, {0, 30, 0, 2, 5, 1000, 2000, 3000, 0, 0, 0, 0, 0, 15, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
    {20, {0, 45, 60, 3, 5, 15000, 25000, 45000, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {5, {0, 20, 0, 4, 6, 5000, 10000, 20000, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 15, 2, 15, 3, 15, 0, 0}},
    {97, {0, 25, 0, 0, 5, 100000, 115000, 120000, 0, 0, 3, 4, 8, 15, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {66, {0, 40, 0, 2, 5, 40000, 90000, 140000, 0, 0, 0, 0, 0, 15, 2, 2, 2, 0, 0, 0, 0, 0, 0, 4, 4}},
};

// Uses EXPECT because the ASSERT macros can only stand in a function that returns void. The empty
// record is static so that the returned reference stays valid after the call. n is used as an
// index as it is, so callers must pass a number the table covers.
const MapDataLevel& level(int n) {
    const MapDataLevel* record = LevelData[n];
    EXPECT_NE(record, nullptr) << "level " << n;
    static const MapDataLevel empty{};
    return record ? *record : empty;
}

// 0xdead equals none of the board words the tests compare with, so a record without cells shows up
// as a mismatch instead of a null pointer being read. x and y must be 0..8.
uint32_t cell(int n, int x, int y) {
    const MapDataLevel& r = level(n);
    return r.cellState ? (*r.cellState)[static_cast<std::size_t>(y * 9 + x)] : 0xdeadu;
}

}  // namespace

TEST(GivenLevels, RecordWordsAreExact) {
    for (const GivenWords& given : kGivenWords) {
        std::array<int32_t, 26> words = recordWords(level(given.level));
        EXPECT_EQ(words[0], 81) << "level " << given.level;
        // Word 0 is checked on its own above and is not in the table, hence the shift by one: for
        // level 1, words[2] is compared with given.words[1], the 10 moves.
        for (int w = 1; w < 26; ++w) {
            EXPECT_EQ(words[static_cast<std::size_t>(w)], given.words[static_cast<std::size_t>(w - 1)])
                << "level " << given.level << " word " << w;
        }
    }
}

TEST(GivenLevels, LevelOneBoardIsTheEightBySixExample) {
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            // Starts from "not part of the board", so column 8 and rows 0, 7 and 8 must be 0. What
            // remains is one spawn row and five plain rows of eight cells, 48 in all.
            uint32_t expected = 0;
            if (x <= 7 && y == 1) expected = 0x12;
            if (x <= 7 && y >= 2 && y <= 6) expected = 0x2;
            EXPECT_EQ(cell(1, x, y), expected) << "(" << x << ", " << y << ")";
        }
    }
    EXPECT_TRUE(level(1).portalPlace.empty());
    // An empty list must have no storage behind it either. Level 84 is the opposite case: its list
    // has entries although its portal count is 0.
    EXPECT_EQ(level(1).portalPlace.data(), nullptr);
}

TEST(GivenLevels, LevelSixIsFiveColumnsWithTwelveJellyCells) {
    int jelly = 0;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            uint32_t w = cell(6, x, y);
            if (x < 2 || x > 6) {
                EXPECT_EQ(w, 0u) << "(" << x << ", " << y << ")";
                continue;
            }
            uint32_t expected = 0x2;
            if (y == 0) expected = 0x12;
            // Rows 1..4 by columns 3..5 make 4 * 3 = 12 cells, the total expected below. The count
            // is taken through the jelly flags, so it also ties 0x6 to those flags.
            if (y >= 1 && y <= 4 && x >= 3 && x <= 5) expected = 0x6;
            EXPECT_EQ(w, expected) << "(" << x << ", " << y << ")";
            if (cellHas(w, MapCellJelly1) || cellHas(w, MapCellJelly2)) ++jelly;
        }
    }
    EXPECT_EQ(jelly, 12);
}

TEST(GivenLevels, LevelTenStartsMostlyEmptyAndKeepsItsBoard) {
    const MapDataLevel& r = level(10);
    EXPECT_EQ(r.keepInitialBoard, 1);
    EXPECT_EQ(r.gameMode, ModeJelly);
    int board = 0;
    int emptyOrJelly = 0;
    for (uint32_t w : *r.cellState) {
        // Cells outside the board shape would distort the share, so they are not counted. Exactly
        // half is not enough: with 40 board cells, at least 21 must be 0x1 or 0x4.
        if (w == 0) continue;
        ++board;
        if (w == 0x1 || w == 0x4) ++emptyOrJelly;
    }
    EXPECT_GT(emptyOrJelly * 2, board) << "most board cells start as 0x1 or 0x4";
    // the filling comes from spawn cells on top
    for (int x = 0; x < 9; ++x) EXPECT_TRUE(cellHas(cell(10, x, 0), MapCellProduce)) << "column " << x;
}

TEST(GivenLevels, LevelElevenHasSpawnRowAndExitRow) {
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            uint32_t expected = 0;
            // The shape is five columns by seven rows. Its top row spawns, its bottom row takes
            // ingredients out, and the five rows between are plain candies.
            if (x >= 2 && x <= 6 && y >= 1 && y <= 7) expected = y == 1 ? 0x12 : (y == 7 ? 0x202 : 0x2);
            EXPECT_EQ(cell(11, x, y), expected) << "(" << x << ", " << y << ")";
        }
    }
}

TEST(GivenLevels, LevelSixtySixJoinsTwoHalvesByPortals) {
    for (int y = 0; y < 9; ++y) EXPECT_EQ(cell(66, 4, y), 0u) << "column 4 row " << y;
    for (int x = 0; x <= 3; ++x) EXPECT_EQ(cell(66, x, 8), 0xc02u) << "entrance column " << x;
    for (int x = 5; x <= 8; ++x) {
        EXPECT_EQ(cell(66, x, 0), 0x1402u) << "exit column " << x;
        EXPECT_EQ(cell(66, x, 8), 0x202u) << "ingredient exit column " << x;
    }
    // Entry i leads from the bottom of column i to the top of column i + 5, for example (2, 8) to
    // (7, 0). The order of the entries is checked as well.
    const std::vector<std::array<int32_t, 4>> expected = {{0, 8, 5, 0}, {1, 8, 6, 0}, {2, 8, 7, 0}, {3, 8, 8, 0}};
    const MapDataLevel& r = level(66);
    // Has to stop the test on a mismatch, since the loop below indexes the level's list by the
    // expected length.
    ASSERT_EQ(r.portalPlace.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const MapPortal& p = r.portalPlace[i];
        EXPECT_EQ((std::array<int32_t, 4>{p.entranceX, p.entranceY, p.exitX, p.exitY}), expected[i]) << "portal " << i;
    }
}

TEST(GivenLevels, LevelEightyFourListsPortalsButPlaysNone) {
    const MapDataLevel& r = level(84);
    // The number of portals played and the length of the list are separate values; neither can be
    // worked out from the other.
    EXPECT_EQ(r.portalNum, 0);
    EXPECT_NE(r.portalPlace.data(), nullptr);
    EXPECT_FALSE(r.portalPlace.empty());
}

TEST(GivenLevels, LevelsOneToFourGiveBombsTwelveTurns) {
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(level(n).explosionTurns, 12) << "level " << n;
}
