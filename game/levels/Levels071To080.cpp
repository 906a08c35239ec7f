// Levels 71 to 80. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 71: score - U board; timed bombs; locks.
constexpr CellWords cellState71 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    ooo...ooo
    ooo...ooL
    oLoSSSooo
    ooooooooo
    oLooooBoB
    ooooooooL
    .ooooLoo.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel71 = {
    .cellState = &cellState71,
    .moveLimit = 20,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {28000, 45000, 64500},
    .explosionMax = 2,
    .explosionSpawn = 6,
    .explosionTurns = 12,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<71, firstLevelProblem(MapDataLevel71)>::value);

namespace {

// Level 72: ingredients - portals; chocolate; licorice.
constexpr CellWords cellState72 = boardFromText(R"(
    SSSS.^^^^
    oooo.oooo
    oooo.oooo
    oooo.oooo
    ooCo.oooo
    ooCo.ooRo
    oooo.oooo
    oooo.oooo
    vvvv.EEEE
)");
constexpr MapPortal portalPlace72[] = {
    {0, 8, 5, 0},
    {1, 8, 6, 0},
    {2, 8, 7, 0},
    {3, 8, 8, 0},
};

}  // namespace

constexpr MapDataLevel MapDataLevel72 = {
    .cellState = &cellState72,
    .moveLimit = 33,
    .gameMode = ModeIngredients,
    .numberOfColours = 4,
    .starScoreNum = {33500, 53500, 77000},
    .licoriceMax = 2,
    .licoriceSpawn = 5,
    .ingredientSpawnDensity = 20,
    .numIngredientsOnScreen = 1,
    .numIngredient = {2, 1},
    .portalNum = 4,
    .portalPlace = portalPlace72,
};
static_assert(LevelFollowsRules<72, firstLevelProblem(MapDataLevel72)>::value);

namespace {

// Level 73: jelly - cross board; cream; chocolate; double jelly.
constexpr CellWords cellState73 = boardFromText(R"(
    ...SSS...
    ...ooo...
    ...cco...
    SSSccoSSS
    ooooooooo
    oooCCoooo
    ...Cjj...
    ...Jjj...
    ...jJj...
)", {
    {3, 2, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

constexpr MapDataLevel MapDataLevel73 = {
    .cellState = &cellState73,
    .moveLimit = 30,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {24000, 38500, 55000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<73, firstLevelProblem(MapDataLevel73)>::value);

namespace {

// Level 74: ingredients - vase board; cream; timed bombs; locks.
constexpr CellWords cellState74 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..ooo3L..
    ..o3333..
    .SLooooS.
    SoLoooLoS
    ooooooooo
    ELooBoLoE
    .EEEEEEE.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel74 = {
    .cellState = &cellState74,
    .moveLimit = 28,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {31500, 50500, 72500},
    .explosionMax = 1,
    .explosionSpawn = 8,
    .explosionTurns = 9,
    .ingredientSpawnDensity = 12,
    .numIngredientsOnScreen = 1,
    .numIngredient = {2, 1},
};
static_assert(LevelFollowsRules<74, firstLevelProblem(MapDataLevel74)>::value);

namespace {

// Level 75: jelly - bands board; gaps; chocolate factories; licorice; jelly.
constexpr CellWords cellState75 = boardFromText(R"(
    SSSSSSSSS
    Rjjjjjjjj
    jjjjFjRjj
    vvvvvvvvv
    .........
    ^^^^^^^^^
    jjjjjjjjj
    jjjjjjjjj
    jjjFjjjjj
)");

}  // namespace

constexpr MapDataLevel MapDataLevel75 = {
    .cellState = &cellState75,
    .moveLimit = 32,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {26000, 41500, 60000},
    .licoriceMax = 3,
    .licoriceSpawn = 5,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<75, firstLevelProblem(MapDataLevel75)>::value);

namespace {

// Level 76: collect - stairs board; chocolate factories; timed bombs.
constexpr CellWords cellState76 = boardFromText(R"(
    SSSSS....
    ooooBS...
    ooooooS..
    oooooooS.
    ooooooooS
    ooooooooo
    .oooooooo
    ..oooFoFo
    ...oooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel76 = {
    .cellState = &cellState76,
    .moveLimit = 31,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {25500, 41000, 58500},
    .explosionMax = 2,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .collect = {{2, 25}, {1, 40}, {14, 1}},
};
static_assert(LevelFollowsRules<76, firstLevelProblem(MapDataLevel76)>::value);

namespace {

// Level 77: ingredients - wide board; chocolate; licorice.
constexpr CellWords cellState77 = boardFromText(R"(
    .SSSSSSS.
    .oooooRo.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .oooooCC.
    .ooooooo.
    .oRooooo.
    .EEEEEEE.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel77 = {
    .cellState = &cellState77,
    .moveLimit = 40,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {56000, 89500, 129000},
    .licoriceMax = 3,
    .licoriceSpawn = 6,
    .ingredientSpawnDensity = 10,
    .numIngredientsOnScreen = 1,
    .numIngredient = {3, 3},
};
static_assert(LevelFollowsRules<77, firstLevelProblem(MapDataLevel77)>::value);

namespace {

// Level 78: jelly - hourglass board; gaps; cream; jelly; locks.
constexpr CellWords cellState78 = boardFromText(R"(
    SSSSSSSSS
    .vojojov.
    ..vo2ov..
    ...K22...
    ...Lj2...
    ..^j2j^..
    .^jLjoj^.
    ^jojLjoj^
    jLjLjLjLj
)", {
    {0, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},  // a one-cell part that spawns and leads across a gap
    {8, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},  // a one-cell part that spawns and leads across a gap
    {4, 2, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

constexpr MapDataLevel MapDataLevel78 = {
    .cellState = &cellState78,
    .moveLimit = 34,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {28500, 45500, 65500},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<78, firstLevelProblem(MapDataLevel78)>::value);

namespace {

// Level 79: time - narrow board; cream; chocolate.
constexpr CellWords cellState79 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..ooCCC..
    ..oooCC..
    ..ooooo..
    ..ooooc..
    ..ooocc..
    ..ooooo..
    ..ooooo..
)");

}  // namespace

constexpr MapDataLevel MapDataLevel79 = {
    .cellState = &cellState79,
    .moveLimit = 45,
    .timeLimit = 90,
    .gameMode = ModeTime,
    .numberOfColours = 6,
    .starScoreNum = {45500, 73000, 104500},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<79, firstLevelProblem(MapDataLevel79)>::value);

namespace {

// Level 80: jelly - octagon board; chocolate; chocolate factories; licorice; jelly.
constexpr CellWords cellState80 = boardFromText(R"(
    ..SSSSS..
    .SjjjRjS.
    SoooooooS
    joooooooj
    jooooRooj
    joCCCoooj
    jooCooooj
    .ooooFoo.
    ..jjjjj..
)", {
    {2, 5, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

constexpr MapDataLevel MapDataLevel80 = {
    .cellState = &cellState80,
    .moveLimit = 27,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {23000, 37000, 53000},
    .licoriceMax = 3,
    .licoriceSpawn = 5,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<80, firstLevelProblem(MapDataLevel80)>::value);

}  // namespace levels
