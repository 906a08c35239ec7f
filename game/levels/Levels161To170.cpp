// Levels 161 to 170. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 161: bonus time - two minutes behind double cream.
constexpr CellWords cellState161 = boardFromText(R"(
    SSSSSSSSS
    o2222222o
    o2ooooo2o
    o2ooooo2o
    o2ooooo2o
    o2ooooo2o
    o2ooooo2o
    o2222222o
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel161 = {
    .cellState = &cellState161,
    .moveLimit = 50,
    .timeLimit = 120,
    .gameMode = ModeTime,
    .numberOfColours = 6,
    .starScoreNum = {126000, 144000, 163000},
};
static_assert(LevelFollowsRules<161, firstLevelProblem(MapDataLevel161, 161)>::value);

namespace {

// Level 162: bonus jelly - a heart with double jelly at its top and a factory at its point.
constexpr CellWords cellState162 = boardFromText(R"(
    ..SS.SS..
    .SjjSjjS.
    SJJJJJJJS
    JJJJJJJJJ
    jjjjjjjjj
    .jjjjjjj.
    ..jjjjj..
    ...jFj...
    ....j....
)", {
    // jelly under the pieces
    {4, 7, cellMask(MapCellJelly1)},
});

}  // namespace

constexpr MapDataLevel MapDataLevel162 = {
    .cellState = &cellState162,
    .moveLimit = 33,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {38500, 92000, 115000},
};
static_assert(LevelFollowsRules<162, firstLevelProblem(MapDataLevel162, 162)>::value);

namespace {

// Level 163: bonus ingredients - a bomb in the narrow board.
constexpr CellWords cellState163 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..ooBoo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..EEEEE..
)");

}  // namespace

constexpr MapDataLevel MapDataLevel163 = {
    .cellState = &cellState163,
    .moveLimit = 36,
    .gameMode = ModeIngredients,
    .numberOfColours = 6,
    .starScoreNum = {58500, 130000, 145000},
    .explosionMax = 1,
    .explosionTurns = 12,
    .ingredientSpawnDensity = 6,
    .numIngredientsOnScreen = 1,
    .numIngredient = {3, 3},
};
static_assert(LevelFollowsRules<163, firstLevelProblem(MapDataLevel163, 163)>::value);

namespace {

// Level 164: bonus collect - a window of locks.
constexpr CellWords cellState164 = boardFromText(R"(
    SSSSSSSSS
    oLvLoLvLo
    Lo.oLo.oL
    oL.vvv.Lo
    Lo.....oL
    oL.^^^.Lo
    Lo.oLo.oL
    oL^LoL^Lo
    LoLoLoLoL
)");

}  // namespace

constexpr MapDataLevel MapDataLevel164 = {
    .cellState = &cellState164,
    .moveLimit = 34,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {10000, 63500, 86500},
    .collect = {{10, 1}, {8, 5}},
};
static_assert(LevelFollowsRules<164, firstLevelProblem(MapDataLevel164, 164)>::value);

namespace {

// Level 165: bonus jelly - double jelly in the middle of the grid of gaps.
constexpr CellWords cellState165 = boardFromText(R"(
    SSSSSSSSS
    j.jj.jj.j
    j^JJ^JJ^j
    jvJJvJJvj
    j.JJ.JJ.j
    j^JJ^JJ^j
    jvJJvJJvj
    j.jj.jj.j
    j^jj^jj^j
)", {
    // spawn cells that feed across the gap below
    {1, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},
    {4, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},
    {7, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},
});

}  // namespace

constexpr MapDataLevel MapDataLevel165 = {
    .cellState = &cellState165,
    .moveLimit = 20,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {40000, 107000, 112000},
};
static_assert(LevelFollowsRules<165, firstLevelProblem(MapDataLevel165, 165)>::value);

namespace {

// Level 166: bonus score - a bomb inside thick cream.
constexpr CellWords cellState166 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    oo33333oo
    oo3ooo3oo
    oo3oBo3oo
    oo3ooo3oo
    oo33333oo
    ooooooooo
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel166 = {
    .cellState = &cellState166,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {106000, 118000, 130000},
    .explosionMax = 1,
    .explosionTurns = 12,
};
static_assert(LevelFollowsRules<166, firstLevelProblem(MapDataLevel166, 166)>::value);

namespace {

// Level 167: bonus ingredients - towers with licorice.
constexpr CellWords cellState167 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    ooo...ooo
    ooo...ooo
    oooSSSooo
    RRRRRRRRR
    ooooooooo
    ooooooooo
    EEEEEEEEE
)");

}  // namespace

constexpr MapDataLevel MapDataLevel167 = {
    .cellState = &cellState167,
    .moveLimit = 28,
    .gameMode = ModeIngredients,
    .numberOfColours = 6,
    .starScoreNum = {40000, 93500, 98000},
    .licoriceMax = 4,
    .licoriceSpawn = 5,
    .ingredientSpawnDensity = 6,
    .numIngredientsOnScreen = 2,
    .numIngredient = {3, 3},
};
static_assert(LevelFollowsRules<167, firstLevelProblem(MapDataLevel167, 167)>::value);

namespace {

// Level 168: bonus collect - a cross with a core of cream.
constexpr CellWords cellState168 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    SSoooooSS
    ooo222ooo
    ooo222ooo
    ooo222ooo
    ooooooooo
    ..ooooo..
    ..ooooo..
)");

}  // namespace

constexpr MapDataLevel MapDataLevel168 = {
    .cellState = &cellState168,
    .moveLimit = 31,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {14000, 33000, 55000},
    .collect = {{7, 3}, {8, 4}, {9, 1}},
};
static_assert(LevelFollowsRules<168, firstLevelProblem(MapDataLevel168, 168)>::value);

namespace {

// Level 169: bonus time - ninety seconds with licorice coming.
constexpr CellWords cellState169 = boardFromText(R"(
    SSSSSSSS.
    oooooooR.
    Rooooooo.
    oooooooo.
    oooRoooo.
    oooooooo.
    ooRoRooo.
    oooooooo.
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel169 = {
    .cellState = &cellState169,
    .moveLimit = 50,
    .timeLimit = 90,
    .gameMode = ModeTime,
    .numberOfColours = 6,
    .starScoreNum = {77500, 89000, 100000},
    .licoriceMax = 5,
    .licoriceSpawn = 3,
};
static_assert(LevelFollowsRules<169, firstLevelProblem(MapDataLevel169, 169)>::value);

namespace {

// Level 170: bonus jelly - double jelly on the floor, below the portals.
constexpr CellWords cellState170 = boardFromText(R"(
    SSSSSSSSS
    jjjjjjjjj
    jjjjjjjjj
    jjjjjjjjj
    .........
    jjjjjjjjj
    jjjjjjjjj
    JJJJJJJJJ
    JJJJJJJJJ
)");
constexpr MapPortal portalPlace170[] = {
    {0, 3, 8, 5},
    {1, 3, 7, 5},
    {2, 3, 6, 5},
    {3, 3, 5, 5},
    {4, 3, 4, 5},
    {5, 3, 3, 5},
    {6, 3, 2, 5},
    {7, 3, 1, 5},
    {8, 3, 0, 5},
};

}  // namespace

constexpr MapDataLevel MapDataLevel170 = {
    .cellState = &cellState170,
    .moveLimit = 47,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {52500, 174000, 183000},
    .portalNum = 9,
    .portalPlace = portalPlace170,
};
static_assert(LevelFollowsRules<170, firstLevelProblem(MapDataLevel170, 170)>::value);

}  // namespace levels
