// Levels 111 to 120. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 111: collect - six colours and licorice; wrapped candies.
constexpr CellWords cellState111 = boardFromText(R"(
    SSSSSSSSS
    oRooooooo
    ooooooooo
    oooooooRo
    ooRoooooo
    oooooRooo
    ooooooooo
    oooRooooo
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel111 = {
    .cellState = &cellState111,
    .moveLimit = 35,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {25500, 84000, 105000},
    .licoriceMax = 3,
    .licoriceSpawn = 5,
    .collect = {{7, 4}},
};
static_assert(LevelFollowsRules<111, firstLevelProblem(MapDataLevel111, 111)>::value);

namespace {

// Level 112: jelly - double jelly on every cell of the X.
constexpr CellWords cellState112 = boardFromText(R"(
    SSS...SSS
    JJJS.SJJJ
    JJJJSJJJJ
    .JJJJJJJ.
    ..JJJJJ..
    .SJJJJJS.
    SJJJJJJJS
    JJJJ.JJJJ
    JJJ...JJJ
)");

}  // namespace

constexpr MapDataLevel MapDataLevel112 = {
    .cellState = &cellState112,
    .moveLimit = 31,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {69500, 159000, 187000},
};
static_assert(LevelFollowsRules<112, firstLevelProblem(MapDataLevel112, 112)>::value);

namespace {

// Level 113: time - a minute; cream in a ring.
constexpr CellWords cellState113 = boardFromText(R"(
    ..SSSSS..
    .SoooooS.
    SocccccoS
    oocooocoo
    oocooocoo
    oocooocoo
    oocccccoo
    .ooooooo.
    ..ooooo..
)");

}  // namespace

constexpr MapDataLevel MapDataLevel113 = {
    .cellState = &cellState113,
    .moveLimit = 50,
    .timeLimit = 60,
    .gameMode = ModeTime,
    .numberOfColours = 5,
    .starScoreNum = {141000, 162000, 183000},
};
static_assert(LevelFollowsRules<113, firstLevelProblem(MapDataLevel113, 113)>::value);

namespace {

// Level 114: score - portals and chocolate.
constexpr CellWords cellState114 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooooooooo
    ooooooooo
    .........
    ooooooooo
    ooooooooo
    ooooooooo
    CoooooooC
)");
constexpr MapPortal portalPlace114[] = {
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

constexpr MapDataLevel MapDataLevel114 = {
    .cellState = &cellState114,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {57500, 66000, 84500},
    .portalNum = 9,
    .portalPlace = portalPlace114,
};
static_assert(LevelFollowsRules<114, firstLevelProblem(MapDataLevel114, 114)>::value);

namespace {

// Level 115: ingredients - a bomb on the way down.
constexpr CellWords cellState115 = boardFromText(R"(
    .........
    ..SSSSS..
    ..ooooo..
    ..ooBoo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..EEEEE..
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel115 = {
    .cellState = &cellState115,
    .moveLimit = 21,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {41000, 89500, 97500},
    .explosionMax = 1,
    .explosionTurns = 15,
    .ingredientSpawnDensity = 8,
    .numIngredientsOnScreen = 1,
    .numIngredient = {2, 2},
};
static_assert(LevelFollowsRules<115, firstLevelProblem(MapDataLevel115, 115)>::value);

namespace {

// Level 116: collect - a breather with four colours.
constexpr CellWords cellState116 = boardFromText(R"(
    SSSSSSSS.
    occccccc.
    ocoooooc.
    ocoooooc.
    ocoooooc.
    ocoooooc.
    ocoooooc.
    occccccc.
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel116 = {
    .cellState = &cellState116,
    .moveLimit = 14,
    .gameMode = ModeCollect,
    .numberOfColours = 4,
    .starScoreNum = {29500, 116000, 151000},
    .collect = {{9, 2}, {8, 4}},
};
static_assert(LevelFollowsRules<116, firstLevelProblem(MapDataLevel116, 116)>::value);

namespace {

// Level 117: jelly - a factory at the side of the frame.
constexpr CellWords cellState117 = boardFromText(R"(
    SSSSSSSSS
    jjjjjjjjj
    jjj...jjj
    jjj...jjj
    FCj...jjC
    jjj...jjj
    jjj...jjj
    jjjSSSjjj
    jjjjjjjjj
)", {
    // jelly under the pieces
    {0, 4, cellMask(MapCellJelly1)}, {1, 4, cellMask(MapCellJelly1)}, {8, 4, cellMask(MapCellJelly1)},
});

}  // namespace

constexpr MapDataLevel MapDataLevel117 = {
    .cellState = &cellState117,
    .moveLimit = 60,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {49000, 169000, 178000},
};
static_assert(LevelFollowsRules<117, firstLevelProblem(MapDataLevel117, 117)>::value);

namespace {

// Level 118: score - bombs to defuse while scoring.
constexpr CellWords cellState118 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooBoooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooBoo
    ooooooooo
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel118 = {
    .cellState = &cellState118,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {190000, 207000, 233000},
    .explosionMax = 2,
    .explosionSpawn = 6,
    .explosionTurns = 10,
};
static_assert(LevelFollowsRules<118, firstLevelProblem(MapDataLevel118, 118)>::value);

namespace {

// Level 119: collect - double cream at the bottom of the U.
constexpr CellWords cellState119 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    ooo...ooo
    ooo...ooo
    ooo...ooo
    oooSSSooo
    222222222
    ooooooooo
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel119 = {
    .cellState = &cellState119,
    .moveLimit = 20,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {7700, 30500, 36000},
    .collect = {{1, 40}, {2, 40}, {6, 40}},
};
static_assert(LevelFollowsRules<119, firstLevelProblem(MapDataLevel119, 119)>::value);

namespace {

// Level 120: jelly - twelve portals: each half of the board pours into the next.
constexpr CellWords cellState120 = boardFromText(R"(
    SSSSSSSSS
    j.jj.jj.j
    jjjjjjjjj
    jjjjjjjjj
    .........
    jjjjjjjjj
    jjjjjjjjj
    jjjjjjjjj
    jjjjjjjjj
)");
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
    .moveLimit = 38,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {42500, 102000, 124000},
    .portalNum = 12,
    .portalPlace = portalPlace120,
};
static_assert(LevelFollowsRules<120, firstLevelProblem(MapDataLevel120, 120)>::value);

}  // namespace levels
