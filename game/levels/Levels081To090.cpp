// Levels 81 to 90. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 81: ingredients - thick cream in the middle of the narrow board.
constexpr CellWords cellState81 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..oc3co..
    ..ooooo..
    ..ooooo..
    ..EEEEE..
)");

}  // namespace

constexpr MapDataLevel MapDataLevel81 = {
    .cellState = &cellState81,
    .moveLimit = 17,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {21500, 65500, 74000},
    .ingredientSpawnDensity = 6,
    .numIngredientsOnScreen = 1,
    .numIngredient = {3, 0},
};
static_assert(LevelFollowsRules<81, firstLevelProblem(MapDataLevel81, 81)>::value);

namespace {

// Level 82: jelly - a checkerboard of double jelly.
constexpr CellWords cellState82 = boardFromText(R"(
    SSSSSSSS.
    jJjJjJjJ.
    JjJjJjJj.
    jJjJjJjJ.
    JjJjJjJj.
    jJjJjJjJ.
    JjJjJjJj.
    jJjJjJjJ.
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel82 = {
    .cellState = &cellState82,
    .moveLimit = 20,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {59500, 135000, 158000},
};
static_assert(LevelFollowsRules<82, firstLevelProblem(MapDataLevel82, 82)>::value);

namespace {

// Level 83: collect - a frame ringed with licorice.
constexpr CellWords cellState83 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooR...Roo
    ooR...Roo
    ooR...Roo
    ooR...Roo
    ooR...Roo
    oooSSSooo
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel83 = {
    .cellState = &cellState83,
    .moveLimit = 23,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {6700, 29500, 39000},
    .licoriceMax = 3,
    .licoriceSpawn = 6,
    .collect = {{1, 40}, {2, 40}},
};
static_assert(LevelFollowsRules<83, firstLevelProblem(MapDataLevel83, 83)>::value);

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
static_assert(LevelFollowsRules<84, firstLevelProblem(MapDataLevel84, 84)>::value);

namespace {

// Level 85: jelly - holes and locks around the centre.
constexpr CellWords cellState85 = boardFromText(R"(
    SSSSSSSSS
    jjvjjjvjj
    jj.jjj.jj
    jj^KvK^jj
    jjjK.Kjjj
    jjvK^Kvjj
    jj.jjj.jj
    jj^jjj^jj
    jjjjjjjjj
)");

}  // namespace

constexpr MapDataLevel MapDataLevel85 = {
    .cellState = &cellState85,
    .moveLimit = 27,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {34500, 109000, 123000},
};
static_assert(LevelFollowsRules<85, firstLevelProblem(MapDataLevel85, 85)>::value);

namespace {

// Level 86: ingredients - portals turn the fruits around on their way down.
constexpr CellWords cellState86 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooooooooo
    ooooooooo
    .........
    ooooooooo
    ooooooooo
    ooooooooo
    EEEEEEEEE
)");
constexpr MapPortal portalPlace86[] = {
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

constexpr MapDataLevel MapDataLevel86 = {
    .cellState = &cellState86,
    .moveLimit = 19,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {32500, 89000, 99500},
    .ingredientSpawnDensity = 8,
    .numIngredientsOnScreen = 2,
    .numIngredient = {2, 2},
    .portalNum = 9,
    .portalPlace = portalPlace86,
};
static_assert(LevelFollowsRules<86, firstLevelProblem(MapDataLevel86, 86)>::value);

namespace {

// Level 87: time - ninety seconds behind a double cream wall.
constexpr CellWords cellState87 = boardFromText(R"(
    SSSSSSSS.
    oooooooo.
    oooooooo.
    oooooooo.
    oooooooo.
    oooooooo.
    22222222.
    oooooooo.
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel87 = {
    .cellState = &cellState87,
    .moveLimit = 50,
    .timeLimit = 90,
    .gameMode = ModeTime,
    .numberOfColours = 5,
    .starScoreNum = {131000, 150000, 170000},
};
static_assert(LevelFollowsRules<87, firstLevelProblem(MapDataLevel87, 87)>::value);

namespace {

// Level 88: score - a cup with a cream floor.
constexpr CellWords cellState88 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooooooooo
    coooooooc
    .ooooooo.
    .coooooc.
    ..ooooo..
    ..coooc..
    ...ccc...
)");

}  // namespace

constexpr MapDataLevel MapDataLevel88 = {
    .cellState = &cellState88,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {61000, 73000, 78000},
};
static_assert(LevelFollowsRules<88, firstLevelProblem(MapDataLevel88, 88)>::value);

namespace {

// Level 89: collect - stairs and chocolate.
constexpr CellWords cellState89 = boardFromText(R"(
    SS.......
    ooSS.....
    ooooSS...
    ooooooSS.
    ooooooooS
    ooooooooo
    ooooooooo
    ooooooooo
    CCooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel89 = {
    .cellState = &cellState89,
    .moveLimit = 24,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {25000, 76500, 89000},
    .collect = {{8, 6}, {7, 4}},
};
static_assert(LevelFollowsRules<89, firstLevelProblem(MapDataLevel89, 89)>::value);

namespace {

// Level 90: jelly - six colours, double jelly in the corners, chocolate below.
constexpr CellWords cellState90 = boardFromText(R"(
    SSSSSSSSS
    JJjjjjjJJ
    JjjjjjjjJ
    jjjjjjjjj
    jjjjjjjjj
    jjjjjjjjj
    JjjjjjjjJ
    JJjjjjjJJ
    JJJjCjJJJ
)", {
    // jelly under the pieces
    {4, 8, cellMask(MapCellJelly1)},
});

}  // namespace

constexpr MapDataLevel MapDataLevel90 = {
    .cellState = &cellState90,
    .moveLimit = 33,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {68500, 144000, 154000},
};
static_assert(LevelFollowsRules<90, firstLevelProblem(MapDataLevel90, 90)>::value);

}  // namespace levels
