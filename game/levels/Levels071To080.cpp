// Levels 71 to 80. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 71: jelly - steps with a piece of chocolate on each side.
constexpr CellWords cellState71 = boardFromText(R"(
    ...SSSSSS
    ...jjjjjj
    ...jjjjjj
    SSSjjjjjC
    jjjjjjjjj
    Cjjjjjjjj
    jjjjjj...
    jjjjjj...
    jjjjjj...
)", {
    // jelly under the pieces
    {8, 3, cellMask(MapCellJelly1)}, {0, 5, cellMask(MapCellJelly1)},
});

}  // namespace

constexpr MapDataLevel MapDataLevel71 = {
    .cellState = &cellState71,
    .moveLimit = 18,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {42000, 98000, 116000},
};
static_assert(LevelFollowsRules<71, firstLevelProblem(MapDataLevel71, 71)>::value);

namespace {

// Level 72: collect - striped plus striped: swap two striped candies.
constexpr CellWords cellState72 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ccccccccc
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel72 = {
    .cellState = &cellState72,
    .moveLimit = 15,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {15500, 54500, 63500},
    .collect = {{10, 1}},
};
static_assert(LevelFollowsRules<72, firstLevelProblem(MapDataLevel72, 72)>::value);

namespace {

// Level 73: time - ninety seconds around a ring of licorice.
constexpr CellWords cellState73 = boardFromText(R"(
    SSSSSSSSS
    oRRRRRRRo
    oRovvvoRo
    oRo...oRo
    oRo...oRo
    oRo...oRo
    oRo^^^oRo
    oRRRRRRRo
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel73 = {
    .cellState = &cellState73,
    .moveLimit = 50,
    .timeLimit = 90,
    .gameMode = ModeTime,
    .numberOfColours = 5,
    .starScoreNum = {79000, 90500, 102000},
};
static_assert(LevelFollowsRules<73, firstLevelProblem(MapDataLevel73, 73)>::value);

namespace {

// Level 74: score - four colours and a block of cream.
constexpr CellWords cellState74 = boardFromText(R"(
    SSSSSSSS.
    oooooooo.
    oooooooo.
    ooo222oo.
    ooo222oo.
    ooo222oo.
    oooooooo.
    oooooooo.
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel74 = {
    .cellState = &cellState74,
    .moveLimit = 20,
    .gameMode = ModeScore,
    .numberOfColours = 4,
    .starScoreNum = {161000, 207000, 208000},
};
static_assert(LevelFollowsRules<74, firstLevelProblem(MapDataLevel74, 74)>::value);

namespace {

// Level 75: jelly - jelly in the lower half, fed through portals.
constexpr CellWords cellState75 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooooooooo
    ooooooooo
    .........
    jjjjjjjjj
    jjjjjjjjj
    jjjjjjjjj
    jjjjjjjjj
)");
constexpr MapPortal portalPlace75[] = {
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

constexpr MapDataLevel MapDataLevel75 = {
    .cellState = &cellState75,
    .moveLimit = 23,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {30500, 79500, 98500},
    .portalNum = 9,
    .portalPlace = portalPlace75,
};
static_assert(LevelFollowsRules<75, firstLevelProblem(MapDataLevel75, 75)>::value);

namespace {

// Level 76: ingredients - six colours on two towers: hard.
constexpr CellWords cellState76 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    ooo...ooo
    ooo...ooo
    oooSSSooo
    oRoooooRo
    ooooooooo
    ooooooooo
    EEEEEEEEE
)");

}  // namespace

constexpr MapDataLevel MapDataLevel76 = {
    .cellState = &cellState76,
    .moveLimit = 29,
    .gameMode = ModeIngredients,
    .numberOfColours = 6,
    .starScoreNum = {30500, 72000, 79500},
    .ingredientSpawnDensity = 8,
    .numIngredientsOnScreen = 1,
    .numIngredient = {2, 2},
};
static_assert(LevelFollowsRules<76, firstLevelProblem(MapDataLevel76, 76)>::value);

namespace {

// Level 77: collect - locked diagonals; bring wrapped candies.
constexpr CellWords cellState77 = boardFromText(R"(
    ..SSSSS..
    .SoooooS.
    SoLoooLoS
    oooLoLooo
    ooooLoooo
    oooLoLooo
    ooLoooLoo
    .LoooooL.
    ..ooooo..
)");

}  // namespace

constexpr MapDataLevel MapDataLevel77 = {
    .cellState = &cellState77,
    .moveLimit = 25,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {30500, 77000, 86500},
    .collect = {{7, 5}, {3, 30}},
};
static_assert(LevelFollowsRules<77, firstLevelProblem(MapDataLevel77, 77)>::value);

namespace {

// Level 78: jelly - a window: gaps across the bars.
constexpr CellWords cellState78 = boardFromText(R"(
    SSSSSSSSS
    jjvjjjvjj
    jj.jjj.jj
    jj.vvv.jj
    jj.....jj
    jj.^^^.jj
    jj.jjj.jj
    jj^jjj^jj
    jjjjjjjjj
)");

}  // namespace

constexpr MapDataLevel MapDataLevel78 = {
    .cellState = &cellState78,
    .moveLimit = 31,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {30500, 83500, 98500},
};
static_assert(LevelFollowsRules<78, firstLevelProblem(MapDataLevel78, 78)>::value);

namespace {

// Level 79: score - a wide board with a floor of chocolate.
constexpr CellWords cellState79 = boardFromText(R"(
    .........
    SSSSSSSSS
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    CCCCCCCCC
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel79 = {
    .cellState = &cellState79,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {47500, 55500, 84500},
};
static_assert(LevelFollowsRules<79, firstLevelProblem(MapDataLevel79, 79)>::value);

namespace {

// Level 80: collect - a breather: many colour bombs to make.
constexpr CellWords cellState80 = boardFromText(R"(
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

constexpr MapDataLevel MapDataLevel80 = {
    .cellState = &cellState80,
    .moveLimit = 6,
    .gameMode = ModeCollect,
    .numberOfColours = 4,
    .starScoreNum = {17500, 48500, 54000},
    .collect = {{9, 2}},
};
static_assert(LevelFollowsRules<80, firstLevelProblem(MapDataLevel80, 80)>::value);

}  // namespace levels
