// Levels 21 to 30. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 21: score - columns board; cream.
constexpr CellWords cellState21 = boardFromText(R"(
    SS.SSS.SS
    oo.ooo.oo
    oo.ooo.oo
    ooSoooSoo
    ooooooooo
    ooooooooo
    oocoooooo
    cc.ooo.oo
    cc.cco.oo
)");

}  // namespace

// Columns 2 and 6, counted from 0, are closed in the top three and bottom two rows, so their S
// cells stand in the fourth row. The seven cream cells are obstacles and no target, since the
// record sets only star scores.
constexpr MapDataLevel MapDataLevel21 = {
    .cellState = &cellState21,
    .moveLimit = 29,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {21500, 34500, 49500},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<21, firstLevelProblem(MapDataLevel21)>::value);

namespace {

// Level 22: collect - square board; locks.
constexpr CellWords cellState22 = boardFromText(R"(
    .........
    .SSSSSSS.
    .ooooooo.
    .ooLoooo.
    .ooLoooo.
    .ooooooo.
    .LooLooo.
    .ooooooL.
    .........
)");

}  // namespace

// Three targets share the 32 moves: 40 of item 1, 15 of item 6 and 2 of item 7. Items 6 and 7 both
// lie above the four colours in play, as item 6 does on level 12.
constexpr MapDataLevel MapDataLevel22 = {
    .cellState = &cellState22,
    .moveLimit = 32,
    .gameMode = ModeCollect,
    .numberOfColours = 4,
    .starScoreNum = {13500, 21500, 31000},
    .numIngredientsOnScreen = 1,
    .collect = {{1, 40}, {6, 15}, {7, 2}},
};
static_assert(LevelFollowsRules<22, firstLevelProblem(MapDataLevel22)>::value);

namespace {

// Level 23: jelly - U board; cream; jelly.
constexpr CellWords cellState23 = boardFromText(R"(
    SSS...SSS
    ojo...ojo
    joj...joj
    ojo...ojo
    jojSSSjoj
    ojojojojo
    joccccjoj
    ojccojojo
    .ojojojo.
)", {
    {2, 6, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

// A letter gives one cell its whole content, so jelly beneath cream is added through the list
// after the drawing. An entry reads column, row, bits, counted from 0 at the top left: {2, 6} is
// the first c of the seventh row. Read the other way round it would hit a plain j in the third
// row. With the 25 j letters this makes 26 jelly cells.
constexpr MapDataLevel MapDataLevel23 = {
    .cellState = &cellState23,
    .moveLimit = 27,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {11500, 18500, 26500},
    .numIngredientsOnScreen = 1,
};
// The check sees the board with the listed extras already merged, because both go through the same
// boardFromText call before the record points at the result.
static_assert(LevelFollowsRules<23, firstLevelProblem(MapDataLevel23)>::value);

namespace {

// Level 24: ingredients - full board; locks.
constexpr CellWords cellState24 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    oLooooooo
    ooooooooo
    ooooooooo
    oooooooLL
    Loooooooo
    ooooooooo
    EEEEEEEEE
)");

}  // namespace

// One ingredient of each kind is needed, and numIngredientsOnScreen is 2, equal to that total. The
// spawn density is 10, against 15 on levels 9, 11, 14 and 17.
constexpr MapDataLevel MapDataLevel24 = {
    .cellState = &cellState24,
    .moveLimit = 25,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {18500, 29500, 42500},
    .ingredientSpawnDensity = 10,
    .numIngredientsOnScreen = 2,
    .numIngredient = {1, 1},
};
static_assert(LevelFollowsRules<24, firstLevelProblem(MapDataLevel24)>::value);

namespace {

// Level 25: jelly - cross board; cream; jelly.
constexpr CellWords cellState25 = boardFromText(R"(
    ...SSS...
    ...jjj...
    ...jjj...
    SSSjjcSSS
    jjjcccjjj
    jjjjjjccc
    ...jjj...
    ...jjj...
    ...jjj...
)", {
    {5, 3, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

// The extra entry {5, 3} is the single c in the row where the arms begin. The other six cream
// cells have no entry and so no jelly noted, which leaves 29 j + 1 = 30 cells for 29 moves. If the
// cream in the drawing moves, the entry has to move with it.
constexpr MapDataLevel MapDataLevel25 = {
    .cellState = &cellState25,
    .moveLimit = 29,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {12500, 20000, 28500},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<25, firstLevelProblem(MapDataLevel25)>::value);

namespace {

// Level 26: collect - vase board; chocolate.
constexpr CellWords cellState26 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..CCCoo..
    ..CCCoo..
    .SoooooS.
    SoooooooS
    ooooooooo
    ooooooooo
    .ooooooo.
)");

}  // namespace

// The six chocolate cells are obstacles; the one target is 15 of item 2 in 23 moves. The vase
// widens from five to nine columns, so the S cells of the outer columns sit in the fifth and sixth
// rows.
constexpr MapDataLevel MapDataLevel26 = {
    .cellState = &cellState26,
    .moveLimit = 23,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {10000, 16000, 23000},
    .numIngredientsOnScreen = 1,
    .collect = {{2, 15}},
};
static_assert(LevelFollowsRules<26, firstLevelProblem(MapDataLevel26)>::value);

namespace {

// Level 27: ingredients - rect board; locks.
constexpr CellWords cellState27 = boardFromText(R"(
    .........
    SSSSSSSS.
    oooooooo.
    ooLLoooL.
    oooooooo.
    ooooLooo.
    ooLoLooo.
    EEEEEEEE.
    .........
)");

}  // namespace

// As on level 11, the leading 0 means none of the first kind and two of the second. Six locks
// stand between the top row and the exits, and the spawn density of 20 is above the 15 used there.
constexpr MapDataLevel MapDataLevel27 = {
    .cellState = &cellState27,
    .moveLimit = 38,
    .gameMode = ModeIngredients,
    .numberOfColours = 4,
    .starScoreNum = {22500, 36000, 51500},
    .ingredientSpawnDensity = 20,
    .numIngredientsOnScreen = 1,
    .numIngredient = {0, 2},
};
static_assert(LevelFollowsRules<27, firstLevelProblem(MapDataLevel27)>::value);

namespace {

// Level 28: jelly - stairs board; cream; double jelly.
constexpr CellWords cellState28 = boardFromText(R"(
    SSSSS....
    jJjjjS...
    ccccooS..
    ccccoooS.
    JoooooooS
    joooooooj
    .oooooooj
    ..ooooooj
    ...jJjjjJ
)", {
    {0, 2, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

// J is double jelly and j single, so cells and layers differ: 12 j, 4 J and the listed {0, 2} make
// 17 cells but 12 + 8 + 1 = 21 layers for 24 moves. The listed cell is the left end of the upper
// cream row; the other seven cream cells have no entry.
constexpr MapDataLevel MapDataLevel28 = {
    .cellState = &cellState28,
    .moveLimit = 24,
    .gameMode = ModeJelly,
    .numberOfColours = 4,
    .starScoreNum = {11000, 17500, 25500},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<28, firstLevelProblem(MapDataLevel28)>::value);

namespace {

// Level 29: time - wide board; chocolate.
constexpr CellWords cellState29 = boardFromText(R"(
    .SSSSSSS.
    .ooooooo.
    .oCCCooo.
    .ooCoooo.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .ooooooo.
)");

}  // namespace

// The limit of 120 seconds is twice that of level 20, and the star scores are higher to match.
// moveLimit stays at 45, as on levels 19 and 20. The four chocolate cells near the top are not
// part of any target.
constexpr MapDataLevel MapDataLevel29 = {
    .cellState = &cellState29,
    .moveLimit = 45,
    .timeLimit = 120,
    .gameMode = ModeTime,
    .numberOfColours = 5,
    .starScoreNum = {33500, 53500, 77000},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<29, firstLevelProblem(MapDataLevel29)>::value);

namespace {

// Level 30: jelly - H board; cream; chocolate; jelly; locks.
constexpr CellWords cellState30 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    ccc...Loo
    cccSSSLoo
    ojjjjjooL
    cKjjKCCoo
    ojK...CCo
    oLo...oCo
    oLL...Coo
)", {
    {0, 2, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

// Jelly comes from three places here: 8 j, 3 K, and the entry {0, 2} under the top left cream
// cell, 12 cells in total. Counting only the j letters would miss a third of the goal. The L, c
// and C cells add none by themselves.
constexpr MapDataLevel MapDataLevel30 = {
    .cellState = &cellState30,
    .moveLimit = 30,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {14000, 22500, 32000},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<30, firstLevelProblem(MapDataLevel30)>::value);

}  // namespace levels
