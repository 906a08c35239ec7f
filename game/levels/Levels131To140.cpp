// Levels 131 to 140. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 131: score - U board; timed bombs; locks.
constexpr CellWords cellState131 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    ooo...ooo
    ooo...oLo
    ooBSSSoBo
    oLoooooBo
    oooooLooo
    ooLooooLL
    .oooooLo.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel131 = {
    .cellState = &cellState131,
    .moveLimit = 39,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {86500, 138500, 199000},
    .explosionMax = 3,
    .explosionSpawn = 5,
    .explosionTurns = 12,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<131, firstLevelProblem(MapDataLevel131)>::value);

namespace {

// Level 132: collect - ring board; gaps; locks.
constexpr CellWords cellState132 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooovvvooo
    ooo...ooo
    ooo...oLo
    ooo...oLo
    Loo^^^ooo
    ooooooooo
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel132 = {
    .cellState = &cellState132,
    .moveLimit = 30,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {37000, 59000, 85000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .collect = {{3, 15}, {6, 25}, {7, 5}},
};
static_assert(LevelFollowsRules<132, firstLevelProblem(MapDataLevel132)>::value);

namespace {

// Level 133: jelly - cross board; cream; chocolate; licorice; jelly.
constexpr CellWords cellState133 = boardFromText(R"(
    ...SSS...
    ...jjj...
    ...j22...
    SSS222SSS
    jjjjjjjjj
    jjRC22CCC
    ...jCC...
    ...jjj...
    ...jjj...
)", {
    {4, 2, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

constexpr MapDataLevel MapDataLevel133 = {
    .cellState = &cellState133,
    .moveLimit = 31,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {38500, 61500, 88500},
    .licoriceMax = 3,
    .licoriceSpawn = 3,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<133, firstLevelProblem(MapDataLevel133)>::value);

namespace {

// Level 134: ingredients - vase board; cream; timed bombs; locks.
constexpr CellWords cellState134 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..oLooo..
    ..oLLLo..
    .SooLLoS.
    Sooooo3oS
    oBoo3333o
    ELoB33o3E
    .EEEEEEE.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel134 = {
    .cellState = &cellState134,
    .moveLimit = 41,
    .gameMode = ModeIngredients,
    .numberOfColours = 6,
    .starScoreNum = {37000, 59000, 85000},
    .explosionMax = 2,
    .explosionSpawn = 5,
    .explosionTurns = 10,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 2,
    .numIngredient = {0, 1},
};
static_assert(LevelFollowsRules<134, firstLevelProblem(MapDataLevel134)>::value);

namespace {

// Level 135: jelly - bands board; gaps; chocolate factories; licorice; jelly.
constexpr CellWords cellState135 = boardFromText(R"(
    SSSSSSSSS
    jjjjjjjjj
    jjjjjjjjj
    vvvvvvvvv
    .........
    ^^^^^^^^^
    jjjjjjjjR
    jjjjjFjRj
    jjjFjjjjR
)");

}  // namespace

constexpr MapDataLevel MapDataLevel135 = {
    .cellState = &cellState135,
    .moveLimit = 20,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {25000, 40000, 57500},
    .licoriceMax = 3,
    .licoriceSpawn = 5,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<135, firstLevelProblem(MapDataLevel135)>::value);

namespace {

// Level 136: ingredients - portals; cream; chocolate.
constexpr CellWords cellState136 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    oooooo444
    ooooooooo
    .........
    ooooooooo
    ooooooooo
    ooooooCCo
    EEEEEEEEE
)");
constexpr MapPortal portalPlace136[] = {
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

constexpr MapDataLevel MapDataLevel136 = {
    .cellState = &cellState136,
    .moveLimit = 34,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {50000, 80000, 115000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 2,
    .numIngredient = {3, 1},
    .portalNum = 9,
    .portalPlace = portalPlace136,
};
static_assert(LevelFollowsRules<136, firstLevelProblem(MapDataLevel136)>::value);

namespace {

// Level 137: ingredients - wide board; chocolate.
constexpr CellWords cellState137 = boardFromText(R"(
    .SSSSSSS.
    .ooooooo.
    .ooooooo.
    .oooCooo.
    .ooCCCoo.
    .ooooCoo.
    .ooooooo.
    .ooooooo.
    .EEEEEEE.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel137 = {
    .cellState = &cellState137,
    .moveLimit = 30,
    .gameMode = ModeIngredients,
    .numberOfColours = 6,
    .starScoreNum = {53000, 85000, 122000},
    .ingredientSpawnDensity = 20,
    .numIngredientsOnScreen = 2,
    .numIngredient = {2, 3},
};
static_assert(LevelFollowsRules<137, firstLevelProblem(MapDataLevel137)>::value);

namespace {

// Level 138: jelly - hourglass board; gaps; cream; jelly; locks.
constexpr CellWords cellState138 = boardFromText(R"(
    SSSSSSSSS
    .vooooov.
    ..vLLov..
    ...LoL...
    ...oLo...
    ..^Lo4^..
    .^jj44j^.
    ^jjj4j4j^
    jjKjjj44j
)", {
    {0, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},  // a one-cell part that spawns and leads across a gap
    {8, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},  // a one-cell part that spawns and leads across a gap
    {5, 5, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

constexpr MapDataLevel MapDataLevel138 = {
    .cellState = &cellState138,
    .moveLimit = 32,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {41000, 65500, 94500},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<138, firstLevelProblem(MapDataLevel138)>::value);

namespace {

// Level 139: time - narrow board; cream; chocolate.
constexpr CellWords cellState139 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..oo222..
    ..ooo22..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..oCCCo..
    ..ooCoo..
)");

}  // namespace

constexpr MapDataLevel MapDataLevel139 = {
    .cellState = &cellState139,
    .moveLimit = 45,
    .timeLimit = 90,
    .gameMode = ModeTime,
    .numberOfColours = 5,
    .starScoreNum = {70000, 112000, 161000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<139, firstLevelProblem(MapDataLevel139)>::value);

namespace {

// Level 140: jelly - octagon board; chocolate; double jelly.
constexpr CellWords cellState140 = boardFromText(R"(
    ..SSSSS..
    .SjjjJjS.
    SooCooooS
    jooCooooj
    JoooooooJ
    joooooooj
    joooooooj
    .ooooooo.
    ..jjJjj..
)", {
    {3, 2, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

constexpr MapDataLevel MapDataLevel140 = {
    .cellState = &cellState140,
    .moveLimit = 25,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {32500, 52000, 75000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<140, firstLevelProblem(MapDataLevel140)>::value);

}  // namespace levels
