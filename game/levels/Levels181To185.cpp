// Levels 181 to 185. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 181: score - cross board; cream; chocolate; licorice.
constexpr CellWords cellState181 = boardFromText(R"(
    ...SSS...
    ...ooo...
    ...ooo...
    SSSoooSSS
    ooo3oCooo
    3333oooRo
    ...ooC...
    ...oCC...
    ...oCo...
)");

}  // namespace

constexpr MapDataLevel MapDataLevel181 = {
    .cellState = &cellState181,
    .moveLimit = 24,
    .gameMode = ModeScore,
    .numberOfColours = 6,
    .starScoreNum = {69500, 111000, 160000},
    .licoriceMax = 4,
    .licoriceSpawn = 4,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<181, firstLevelProblem(MapDataLevel181)>::value);

namespace {

// Level 182: collect - vase board; chocolate; licorice.
constexpr CellWords cellState182 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    .SoooooS.
    SoCoooooS
    oRCoooooo
    oooRooooo
    .ooooooo.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel182 = {
    .cellState = &cellState182,
    .moveLimit = 34,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {55000, 88000, 126500},
    .licoriceMax = 2,
    .licoriceSpawn = 6,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .collect = {{3, 25}, {6, 25}, {10, 3}},
};
static_assert(LevelFollowsRules<182, firstLevelProblem(MapDataLevel182)>::value);

namespace {

// Level 183: jelly - bands board; gaps; chocolate factories; licorice; timed bombs; jelly.
constexpr CellWords cellState183 = boardFromText(R"(
    SSSSSSSSS
    jjjjjjjjR
    jjjjjjjjj
    vvvvvvvvv
    .........
    ^^^^^^^^^
    jjjjRjBjj
    Fjjjjjjjj
    BjjjFBjjR
)");

}  // namespace

constexpr MapDataLevel MapDataLevel183 = {
    .cellState = &cellState183,
    .moveLimit = 26,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {42000, 67000, 96500},
    .licoriceMax = 4,
    .licoriceSpawn = 6,
    .explosionMax = 1,
    .explosionTurns = 12,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<183, firstLevelProblem(MapDataLevel183)>::value);

namespace {

// Level 184: ingredients - stairs board; cream; timed bombs; locks.
constexpr CellWords cellState184 = boardFromText(R"(
    SSSSS....
    oooooS...
    222oooS..
    22oooLoS.
    BooLooooS
    Eoooooooo
    .EoooLoLo
    ..Eoooooo
    ...EEEEEE
)");

}  // namespace

constexpr MapDataLevel MapDataLevel184 = {
    .cellState = &cellState184,
    .moveLimit = 41,
    .gameMode = ModeIngredients,
    .numberOfColours = 6,
    .starScoreNum = {64000, 102500, 147000},
    .explosionMax = 2,
    .explosionTurns = 12,
    .ingredientSpawnDensity = 12,
    .numIngredientsOnScreen = 1,
    .numIngredient = {2, 2},
};
static_assert(LevelFollowsRules<184, firstLevelProblem(MapDataLevel184)>::value);

namespace {

// Level 185: jelly - wide board; timed bombs; jelly; locks.
constexpr CellWords cellState185 = boardFromText(R"(
    .SSSSSSS.
    .ooooooo.
    .oLLooLo.
    .ojjjjjo.
    .ojjBjjo.
    .oKKjjjL.
    .ojjjjjo.
    .LoLoooo.
    .oooBooo.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel185 = {
    .cellState = &cellState185,
    .moveLimit = 28,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {46000, 73500, 106000},
    .explosionMax = 1,
    .explosionTurns = 9,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<185, firstLevelProblem(MapDataLevel185)>::value);

}  // namespace levels
