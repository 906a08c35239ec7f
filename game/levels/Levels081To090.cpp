// Levels 81 to 90. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 81: score - holes board; gaps; chocolate factories; licorice.
constexpr CellWords cellState81 = boardFromText(R"(
    SSSSSSSSS
    ovoRvoovR
    o.oo.oF.o
    o^vo^ov^o
    oo.ooo.oo
    ov^ovo^vo
    o.oo.oo.o
    o^oo^oo^o
    oRooooFoo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel81 = {
    .cellState = &cellState81,
    .moveLimit = 34,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {52500, 84000, 120500},
    .licoriceMax = 4,
    .licoriceSpawn = 3,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<81, firstLevelProblem(MapDataLevel81)>::value);

namespace {

// Level 82: collect - square board; chocolate factories; timed bombs.
constexpr CellWords cellState82 = boardFromText(R"(
    .........
    .SSSSSSS.
    .ooooooo.
    .ooooBoo.
    .oooFooo.
    .ooooFoo.
    .ooooooo.
    .ooooBoo.
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel82 = {
    .cellState = &cellState82,
    .moveLimit = 32,
    .gameMode = ModeCollect,
    .numberOfColours = 4,
    .starScoreNum = {27500, 44000, 63000},
    .explosionMax = 1,
    .explosionTurns = 10,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .collect = {{2, 30}, {4, 20}, {12, 1}},
};
static_assert(LevelFollowsRules<82, firstLevelProblem(MapDataLevel82)>::value);

namespace {

// Level 83: jelly - U board; timed bombs; double jelly.
constexpr CellWords cellState83 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    ooo...ooo
    ooo...ooo
    oooSSSoBo
    ooooooooo
    jjJjBjJjj
    jjjJjjjJj
    .jjjJjjj.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel83 = {
    .cellState = &cellState83,
    .moveLimit = 29,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {25500, 41000, 58500},
    .explosionMax = 2,
    .explosionSpawn = 8,
    .explosionTurns = 15,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<83, firstLevelProblem(MapDataLevel83)>::value);

namespace {

// Level 84: score - a portal list that is not in play (portal count 0).
constexpr CellWords cellState84 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
)");
constexpr MapPortal portalPlace84[] = {
    {0, 8, 8, 0},
    {8, 8, 0, 0},
};

}  // namespace

constexpr MapDataLevel MapDataLevel84 = {
    .cellState = &cellState84,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {39500, 63000, 91000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .portalPlace = portalPlace84,
};
static_assert(LevelFollowsRules<84, firstLevelProblem(MapDataLevel84)>::value);

namespace {

// Level 85: jelly - cross board; cream; chocolate; licorice; jelly.
constexpr CellWords cellState85 = boardFromText(R"(
    ...SSS...
    ...ooo...
    ...ooo...
    SSSoooSSS
    Roo4ooooo
    44ooooooo
    ...jjj...
    ...jCj...
    ...jCj...
)", {
    {3, 4, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

constexpr MapDataLevel MapDataLevel85 = {
    .cellState = &cellState85,
    .moveLimit = 25,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {22000, 35000, 50500},
    .licoriceMax = 4,
    .licoriceSpawn = 4,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<85, firstLevelProblem(MapDataLevel85)>::value);

namespace {

// Level 86: collect - vase board; chocolate.
constexpr CellWords cellState86 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..ooooC..
    ..ooooo..
    .SooCCCS.
    SooooCCoS
    ooooooooo
    ooooooooo
    .ooooooo.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel86 = {
    .cellState = &cellState86,
    .moveLimit = 22,
    .gameMode = ModeCollect,
    .numberOfColours = 4,
    .starScoreNum = {19500, 31000, 45000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .collect = {{4, 30}},
};
static_assert(LevelFollowsRules<86, firstLevelProblem(MapDataLevel86)>::value);

namespace {

// Level 87: ingredients - bands board; gaps; chocolate; licorice.
constexpr CellWords cellState87 = boardFromText(R"(
    SSSSSSSSS
    ooooRoooo
    ooCCCCooo
    vvvvvvvvv
    .........
    ^^^^^^^^^
    ooooooooo
    ooooooooo
    EEEEEEEEE
)");

}  // namespace

constexpr MapDataLevel MapDataLevel87 = {
    .cellState = &cellState87,
    .moveLimit = 42,
    .gameMode = ModeIngredients,
    .numberOfColours = 6,
    .starScoreNum = {40500, 65000, 93000},
    .licoriceMax = 2,
    .licoriceSpawn = 4,
    .ingredientSpawnDensity = 12,
    .numIngredientsOnScreen = 2,
    .numIngredient = {2, 1},
};
static_assert(LevelFollowsRules<87, firstLevelProblem(MapDataLevel87)>::value);

namespace {

// Level 88: jelly - portals; chocolate factories; double jelly.
constexpr CellWords cellState88 = boardFromText(R"(
    SSSSSSSSS
    oJojoJojo
    joJojoJoj
    ojoJojoJo
    .........
    oJojoJojo
    joJojoFoj
    ojoJojoJo
    JojoJojoJ
)");
constexpr MapPortal portalPlace88[] = {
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

constexpr MapDataLevel MapDataLevel88 = {
    .cellState = &cellState88,
    .moveLimit = 18,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {16500, 26500, 38000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .portalNum = 9,
    .portalPlace = portalPlace88,
};
static_assert(LevelFollowsRules<88, firstLevelProblem(MapDataLevel88)>::value);

namespace {

// Level 89: time - wide board; timed bombs; locks.
constexpr CellWords cellState89 = boardFromText(R"(
    .SSSSSSS.
    .ooooooo.
    .oooooLo.
    .LLooooo.
    .oooLoLo.
    .ooooooo.
    .ooBoooo.
    .ooLooBo.
    .ooooooo.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel89 = {
    .cellState = &cellState89,
    .moveLimit = 45,
    .timeLimit = 120,
    .gameMode = ModeTime,
    .numberOfColours = 5,
    .starScoreNum = {66000, 105500, 152000},
    .explosionMax = 1,
    .explosionSpawn = 5,
    .explosionTurns = 12,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<89, firstLevelProblem(MapDataLevel89)>::value);

namespace {

// Level 90: jelly - hourglass board; gaps; cream; jelly; locks.
constexpr CellWords cellState90 = boardFromText(R"(
    SSSSSSSSS
    .vooooov.
    ..v222v..
    ...jj2...
    ...Kjj...
    ..^jKj^..
    .^jjjjo^.
    ^oLLoooo^
    ooLLooooo
)", {
    {0, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},  // a one-cell part that spawns and leads across a gap
    {8, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},  // a one-cell part that spawns and leads across a gap
    {3, 2, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

constexpr MapDataLevel MapDataLevel90 = {
    .cellState = &cellState90,
    .moveLimit = 21,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {19500, 31000, 45000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<90, firstLevelProblem(MapDataLevel90)>::value);

}  // namespace levels
