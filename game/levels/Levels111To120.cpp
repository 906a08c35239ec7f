// Levels 111 to 120. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 111: score - bands board; gaps; chocolate factories; licorice.
constexpr CellWords cellState111 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    oooFRoooo
    vvvvvvvvv
    .........
    ^^^^^^^^^
    ooRoooooo
    ooooooRoo
    ooooFoooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel111 = {
    .cellState = &cellState111,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {48500, 77500, 111500},
    .licoriceMax = 3,
    .licoriceSpawn = 3,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<111, firstLevelProblem(MapDataLevel111)>::value);

namespace {

// Level 112: collect - stairs board; chocolate factories; timed bombs.
constexpr CellWords cellState112 = boardFromText(R"(
    SSSSS....
    oooooS...
    oBooooS..
    oooooooS.
    ooooooooS
    ooooooooB
    .Fooooooo
    ..ooFoooo
    ...oooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel112 = {
    .cellState = &cellState112,
    .moveLimit = 20,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {22000, 35000, 50500},
    .explosionMax = 1,
    .explosionSpawn = 6,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .collect = {{4, 25}},
};
static_assert(LevelFollowsRules<112, firstLevelProblem(MapDataLevel112)>::value);

namespace {

// Level 113: jelly - wide board; timed bombs; jelly; locks.
constexpr CellWords cellState113 = boardFromText(R"(
    .SSSSSSS.
    .ooooooo.
    .LoLoooo.
    .LjjjjjL.
    .ojjjjjo.
    .ojjjjKo.
    .ojjjKjo.
    .oLLoooB.
    .BoooooL.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel113 = {
    .cellState = &cellState113,
    .moveLimit = 19,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {21000, 33500, 48500},
    .explosionMax = 1,
    .explosionTurns = 12,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<113, firstLevelProblem(MapDataLevel113)>::value);

namespace {

// Level 114: ingredients - hourglass board; gaps; cream; timed bombs; locks.
constexpr CellWords cellState114 = boardFromText(R"(
    SSSSSSSSS
    .voooBov.
    ..v222v..
    ...o22...
    ...Loo...
    ..^LLL^..
    .^ooLoo^.
    ^oLooLLo^
    EEEEEEEEE
)", {
    {0, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},  // a one-cell part that spawns and leads across a gap
    {8, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},  // a one-cell part that spawns and leads across a gap
});

}  // namespace

constexpr MapDataLevel MapDataLevel114 = {
    .cellState = &cellState114,
    .moveLimit = 39,
    .gameMode = ModeIngredients,
    .numberOfColours = 6,
    .starScoreNum = {44000, 70500, 101000},
    .explosionMax = 2,
    .explosionSpawn = 8,
    .ingredientSpawnDensity = 20,
    .numIngredientsOnScreen = 1,
    .numIngredient = {0, 3},
};
static_assert(LevelFollowsRules<114, firstLevelProblem(MapDataLevel114)>::value);

namespace {

// Level 115: jelly - narrow board; cream; double jelly.
constexpr CellWords cellState115 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..Jj222..
    ..jJj2j..
    ..jjJjj..
)", {
    {4, 6, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

constexpr MapDataLevel MapDataLevel115 = {
    .cellState = &cellState115,
    .moveLimit = 19,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {21000, 33500, 48500},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<115, firstLevelProblem(MapDataLevel115)>::value);

namespace {

// Level 116: collect - octagon board; chocolate.
constexpr CellWords cellState116 = boardFromText(R"(
    ..SSSSS..
    .SoooooS.
    SoooooooS
    ooooooooo
    ooooooooo
    ooooCCooo
    ooooCCCoo
    .ooooooo.
    ..ooooo..
)");

}  // namespace

constexpr MapDataLevel MapDataLevel116 = {
    .cellState = &cellState116,
    .moveLimit = 30,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {33500, 53500, 77000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .collect = {{5, 40}, {3, 20}, {10, 2}},
};
static_assert(LevelFollowsRules<116, firstLevelProblem(MapDataLevel116)>::value);

namespace {

// Level 117: ingredients - holes board; gaps; chocolate.
constexpr CellWords cellState117 = boardFromText(R"(
    SSSSSSSSS
    ovoovoovo
    C.CC.oo.o
    o^vC^ov^o
    oo.ooo.oo
    ov^ovo^vo
    o.oo.oo.o
    o^oo^oo^o
    EEEEEEEEE
)");

}  // namespace

constexpr MapDataLevel MapDataLevel117 = {
    .cellState = &cellState117,
    .moveLimit = 29,
    .gameMode = ModeIngredients,
    .numberOfColours = 6,
    .starScoreNum = {37500, 60000, 86000},
    .ingredientSpawnDensity = 10,
    .numIngredientsOnScreen = 1,
    .numIngredient = {2, 1},
};
static_assert(LevelFollowsRules<117, firstLevelProblem(MapDataLevel117)>::value);

namespace {

// Level 118: jelly - square board; chocolate factories; timed bombs; double jelly; locks.
constexpr CellWords cellState118 = boardFromText(R"(
    .........
    .SSSSSSS.
    .ooooooo.
    .oLLoLLo.
    .LjjJjKo.
    .FjBjJjL.
    .oJKjjJo.
    .LjJjjKL.
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel118 = {
    .cellState = &cellState118,
    .moveLimit = 24,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {27000, 43000, 62000},
    .explosionMax = 3,
    .explosionSpawn = 5,
    .explosionTurns = 15,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<118, firstLevelProblem(MapDataLevel118)>::value);

namespace {

// Level 119: time - U board; timed bombs.
constexpr CellWords cellState119 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    ooo...ooo
    ooo...ooo
    oooSSSooo
    ooooooooo
    ooooooooo
    ooooooooo
    .ooooooB.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel119 = {
    .cellState = &cellState119,
    .moveLimit = 45,
    .timeLimit = 120,
    .gameMode = ModeTime,
    .numberOfColours = 6,
    .starScoreNum = {82500, 132000, 189500},
    .explosionMax = 3,
    .explosionTurns = 9,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<119, firstLevelProblem(MapDataLevel119)>::value);

namespace {

// Level 120: jelly - portals; cream; jelly; locks.
constexpr CellWords cellState120 = boardFromText(R"(
    SSSSSSSSS
    j.jj.jj.j
    jjccjcjjj
    jjjjjjjjj
    .........
    jjjjjjjjj
    jjjjKjjjj
    jjKjjjjjj
    jjjjjKjjj
)", {
    {2, 2, cellMask(MapCellJelly1)},  // jelly under the blocker
});
constexpr MapPortal portalPlace120[] = {
    {0, 3, 8, 5},
    {1, 3, 7, 5},
    {2, 3, 6, 5},
    {3, 3, 5, 5},
    {4, 3, 4, 5},
    {5, 3, 3, 5},
    {6, 3, 2, 5},
    {7, 3, 1, 5},
    {8, 3, 0, 5},
    {1, 0, 4, 2},
    {4, 0, 7, 2},
    {7, 0, 1, 2},
};

}  // namespace

constexpr MapDataLevel MapDataLevel120 = {
    .cellState = &cellState120,
    .moveLimit = 21,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {24000, 38500, 55000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .portalNum = 12,
    .portalPlace = portalPlace120,
};
static_assert(LevelFollowsRules<120, firstLevelProblem(MapDataLevel120)>::value);

}  // namespace levels
