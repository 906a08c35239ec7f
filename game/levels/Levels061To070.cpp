// Levels 61 to 70. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 61: collect - a breather with four colours.
constexpr CellWords cellState61 = boardFromText(R"(
    .........
    .SSSSSSS.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel61 = {
    .cellState = &cellState61,
    .moveLimit = 8,
    .gameMode = ModeCollect,
    .numberOfColours = 4,
    .starScoreNum = {14500, 41500, 46500},
    .collect = {{1, 40}, {4, 40}},
};
static_assert(LevelFollowsRules<61, firstLevelProblem(MapDataLevel61, 61)>::value);

namespace {

// Level 62: score - a T with a factory in its stem.
constexpr CellWords cellState62 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooooooooo
    ooooooooo
    ..ooooo..
    ..ooooR..
    ..ooooo..
    ..oRFoo..
    ..oooRo..
)");

}  // namespace

constexpr MapDataLevel MapDataLevel62 = {
    .cellState = &cellState62,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {18000, 35500, 46000},
    .licoriceMax = 3,
    .licoriceSpawn = 5,
};
static_assert(LevelFollowsRules<62, firstLevelProblem(MapDataLevel62, 62)>::value);

namespace {

// Level 63: time - two minutes against chocolate.
constexpr CellWords cellState63 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    CoooooooC
    CCoooooCC
    CCCoooCCC
)");

}  // namespace

constexpr MapDataLevel MapDataLevel63 = {
    .cellState = &cellState63,
    .moveLimit = 50,
    .timeLimit = 120,
    .gameMode = ModeTime,
    .numberOfColours = 5,
    .starScoreNum = {170000, 195000, 221000},
};
static_assert(LevelFollowsRules<63, firstLevelProblem(MapDataLevel63, 63)>::value);

namespace {

// Level 64: jelly - a heart of jelly with double cream in its top.
constexpr CellWords cellState64 = boardFromText(R"(
    ..SS.SS..
    .SjjSjjS.
    Sjj2j2jjS
    jjjjjjjjj
    jjjjjjjjj
    .jjjjjjj.
    ..jjjjj..
    ...jjj...
    ....j....
)", {
    // jelly under the pieces
    {3, 2, cellMask(MapCellJelly1)}, {5, 2, cellMask(MapCellJelly1)},
});

}  // namespace

constexpr MapDataLevel MapDataLevel64 = {
    .cellState = &cellState64,
    .moveLimit = 17,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {29000, 72500, 84000},
};
static_assert(LevelFollowsRules<64, firstLevelProblem(MapDataLevel64, 64)>::value);

namespace {

// Level 65: collect - six colours and locks around the holes.
constexpr CellWords cellState65 = boardFromText(R"(
    SSSSSSSSS
    oovooovoo
    oo.LLL.oo
    oo^ovo^oo
    ooLo.oLoo
    oovo^ovoo
    oo.LLL.oo
    oo^ooo^oo
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel65 = {
    .cellState = &cellState65,
    .moveLimit = 21,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {2400, 17500, 35000},
    .collect = {{2, 20}, {5, 20}},
};
static_assert(LevelFollowsRules<65, firstLevelProblem(MapDataLevel65, 65)>::value);

namespace {

// Level 66: ingredients - the first portals: the bottoms of columns 0..3 lead to the tops of columns 5..8.
constexpr CellWords cellState66 = boardFromText(R"(
    SSSS.^^^^
    oooo.oooo
    oooo.oooo
    oooo.oooo
    oooo.oooo
    oooo.oooo
    oooo.oooo
    oooo.oooo
    vvvv.EEEE
)");
// Each entry is source column, source row, target column, target row, counted from 0 at the top
// left. {0, 8, 5, 0} joins the v at the bottom of column 0 to the ^ at the top of column 5. Moving
// a v or ^ on the board means changing its entry too.
constexpr MapPortal portalPlace66[] = {
    {0, 8, 5, 0},
    {1, 8, 6, 0},
    {2, 8, 7, 0},
    {3, 8, 8, 0},
};

}  // namespace

constexpr MapDataLevel MapDataLevel66 = {
    .cellState = &cellState66,
    .moveLimit = 40,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {40000, 90000, 140000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 2,
    .numIngredient = {2, 2},
    .portalNum = 4,
    .portalPlace = portalPlace66,
};
static_assert(LevelFollowsRules<66, firstLevelProblem(MapDataLevel66, 66)>::value);

namespace {

// Level 67: jelly - portals carry the left columns over to the right.
constexpr CellWords cellState67 = boardFromText(R"(
    SSSS.jjjj
    jjjj.jjjj
    jjjj.jjjj
    jjjj.jjjj
    jjjj.jjjj
    jjjj.jjjj
    jjjj.jjjj
    jjjj.jjjj
    jjjj.jjjj
)");
constexpr MapPortal portalPlace67[] = {
    {0, 8, 5, 0},
    {1, 8, 6, 0},
    {2, 8, 7, 0},
    {3, 8, 8, 0},
};

}  // namespace

constexpr MapDataLevel MapDataLevel67 = {
    .cellState = &cellState67,
    .moveLimit = 23,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {46000, 116000, 128000},
    .portalNum = 4,
    .portalPlace = portalPlace67,
};
static_assert(LevelFollowsRules<67, firstLevelProblem(MapDataLevel67, 67)>::value);

namespace {

// Level 68: collect - two halves joined by portals that turn the board around.
constexpr CellWords cellState68 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooooooooo
    ooooooooo
    .........
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
)");
constexpr MapPortal portalPlace68[] = {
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

constexpr MapDataLevel MapDataLevel68 = {
    .cellState = &cellState68,
    .moveLimit = 16,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {6100, 33000, 43500},
    .collect = {{3, 35}, {6, 35}},
    .portalNum = 9,
    .portalPlace = portalPlace68,
};
static_assert(LevelFollowsRules<68, firstLevelProblem(MapDataLevel68, 68)>::value);

namespace {

// Level 69: score - a diamond with a ring of licorice.
constexpr CellWords cellState69 = boardFromText(R"(
    ...SSS...
    ..SoooS..
    .SRRRRRS.
    SoRoooRoS
    ooRoooRoo
    ooRoooRoo
    .oRRRRRo.
    ..ooooo..
    ...ooo...
)");

}  // namespace

constexpr MapDataLevel MapDataLevel69 = {
    .cellState = &cellState69,
    .moveLimit = 22,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {40000, 52000, 73500},
};
static_assert(LevelFollowsRules<69, firstLevelProblem(MapDataLevel69, 69)>::value);

namespace {

// Level 70: ingredients - fruits travel through the portals to the right.
constexpr CellWords cellState70 = boardFromText(R"(
    SSSS.oooo
    oooo.oooo
    oooo.oooo
    oooo.oooo
    oLoo.oLoo
    oooo.oooo
    oooo.oooo
    oooo.oooo
    oooo.EEEE
)");
constexpr MapPortal portalPlace70[] = {
    {0, 8, 5, 0},
    {1, 8, 6, 0},
    {2, 8, 7, 0},
    {3, 8, 8, 0},
};

}  // namespace

constexpr MapDataLevel MapDataLevel70 = {
    .cellState = &cellState70,
    .moveLimit = 23,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {29000, 76000, 103000},
    .ingredientSpawnDensity = 10,
    .numIngredientsOnScreen = 2,
    .numIngredient = {1, 2},
    .portalNum = 4,
    .portalPlace = portalPlace70,
};
static_assert(LevelFollowsRules<70, firstLevelProblem(MapDataLevel70, 70)>::value);

}  // namespace levels
