// Levels 21 to 30. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 21: score - the first cream: a layer along the floor, cleared by matches beside it.
constexpr CellWords cellState21 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ccccccccc
)");

}  // namespace

constexpr MapDataLevel MapDataLevel21 = {
    .cellState = &cellState21,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {69500, 118000, 132000},
};
static_assert(LevelFollowsRules<21, firstLevelProblem(MapDataLevel21, 21)>::value);

namespace {

// Level 22: jelly - a ring around a hole; two creams in the lower corners.
constexpr CellWords cellState22 = boardFromText(R"(
    SSSSSSSSS
    jjjjjjjjj
    jjjjjjjjj
    jjj...jjj
    jjj...jjj
    jjj...jjj
    jjjSSSjjj
    jjjjjjjjj
    cjjjjjjjc
)", {
    // jelly under the pieces
    {0, 8, cellMask(MapCellJelly1)}, {8, 8, cellMask(MapCellJelly1)},
});

}  // namespace

constexpr MapDataLevel MapDataLevel22 = {
    .cellState = &cellState22,
    .moveLimit = 29,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {39500, 116000, 152000},
};
static_assert(LevelFollowsRules<22, firstLevelProblem(MapDataLevel22, 22)>::value);

namespace {

// Level 23: ingredients - fruits down the arms of a U past cream.
constexpr CellWords cellState23 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    ooo...ooo
    ooo...ooo
    ooo...ooo
    ocoSSSoco
    ooooooooo
    oooocoooo
    EEEEEEEEE
)");

}  // namespace

constexpr MapDataLevel MapDataLevel23 = {
    .cellState = &cellState23,
    .moveLimit = 19,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {18500, 55000, 68000},
    .ingredientSpawnDensity = 12,
    .numIngredientsOnScreen = 1,
    .numIngredient = {1, 1},
};
static_assert(LevelFollowsRules<23, firstLevelProblem(MapDataLevel23, 23)>::value);

namespace {

// Level 24: jelly - the first double jelly: nine cells in the middle need two matches.
constexpr CellWords cellState24 = boardFromText(R"(
    .........
    .SSSSSSS.
    .jjjjjjj.
    .jjJJJjj.
    .jjJJJjj.
    .jjJJJjj.
    .jjjjjjj.
    .jjjjjjj.
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel24 = {
    .cellState = &cellState24,
    .moveLimit = 15,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {31500, 77000, 81500},
};
static_assert(LevelFollowsRules<24, firstLevelProblem(MapDataLevel24, 24)>::value);

namespace {

// Level 25: collect - wrapped candies: match five in an L or a T.
constexpr CellWords cellState25 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    SSoooooSS
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ..ooooo..
    ..ooooo..
)");

}  // namespace

constexpr MapDataLevel MapDataLevel25 = {
    .cellState = &cellState25,
    .moveLimit = 29,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {30500, 87500, 98000},
    .collect = {{7, 3}, {1, 20}},
};
static_assert(LevelFollowsRules<25, firstLevelProblem(MapDataLevel25, 25)>::value);

namespace {

// Level 26: score - four colours and a ring of cream.
constexpr CellWords cellState26 = boardFromText(R"(
    ..SSSSS..
    .ScccccS.
    ScooooocS
    ocoooooco
    ocoooooco
    ocoooooco
    ocoooooco
    .ccccccc.
    ..ooooo..
)");

}  // namespace

constexpr MapDataLevel MapDataLevel26 = {
    .cellState = &cellState26,
    .moveLimit = 22,
    .gameMode = ModeScore,
    .numberOfColours = 4,
    .starScoreNum = {242000, 320000, 570000},
};
static_assert(LevelFollowsRules<26, firstLevelProblem(MapDataLevel26, 26)>::value);

namespace {

// Level 27: score - the first chocolate: it grows each move no chocolate is cleared.
constexpr CellWords cellState27 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    CoooooooC
    CCoooooCC
)");

}  // namespace

constexpr MapDataLevel MapDataLevel27 = {
    .cellState = &cellState27,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {68000, 103000, 139000},
};
static_assert(LevelFollowsRules<27, firstLevelProblem(MapDataLevel27, 27)>::value);

namespace {

// Level 28: jelly - locked diagonals over a diamond of jelly.
constexpr CellWords cellState28 = boardFromText(R"(
    ...SSS...
    ..SjjjS..
    .SKjjjKS.
    SjjKjKjjS
    jjjjKjjjj
    jjjKjKjjj
    .jKjjjKj.
    ..jjjjj..
    ...jjj...
)");

}  // namespace

constexpr MapDataLevel MapDataLevel28 = {
    .cellState = &cellState28,
    .moveLimit = 24,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {41000, 103000, 111000},
};
static_assert(LevelFollowsRules<28, firstLevelProblem(MapDataLevel28, 28)>::value);

namespace {

// Level 29: time - ninety seconds on a wide board.
constexpr CellWords cellState29 = boardFromText(R"(
    .........
    SSSSSSSSS
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    cooocoooc
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel29 = {
    .cellState = &cellState29,
    .moveLimit = 50,
    .timeLimit = 90,
    .gameMode = ModeTime,
    .numberOfColours = 5,
    .starScoreNum = {101000, 116000, 131000},
};
static_assert(LevelFollowsRules<29, firstLevelProblem(MapDataLevel29, 29)>::value);

namespace {

// Level 30: ingredients - a narrow board; keep the chocolate at the bottom small.
constexpr CellWords cellState30 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..CoooC..
    ..ooooo..
    ..EEEEE..
)");

}  // namespace

constexpr MapDataLevel MapDataLevel30 = {
    .cellState = &cellState30,
    .moveLimit = 13,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {17000, 39000, 46000},
    .ingredientSpawnDensity = 10,
    .numIngredientsOnScreen = 1,
    .numIngredient = {2, 0},
};
static_assert(LevelFollowsRules<30, firstLevelProblem(MapDataLevel30, 30)>::value);

}  // namespace levels
