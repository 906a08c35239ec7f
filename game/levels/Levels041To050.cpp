// Levels 41 to 50. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 41: time - a minute on a cross.
constexpr CellWords cellState41 = boardFromText(R"(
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

constexpr MapDataLevel MapDataLevel41 = {
    .cellState = &cellState41,
    .moveLimit = 50,
    .timeLimit = 60,
    .gameMode = ModeTime,
    .numberOfColours = 5,
    .starScoreNum = {103000, 118000, 133000},
};
static_assert(LevelFollowsRules<41, firstLevelProblem(MapDataLevel41, 41)>::value);

namespace {

// Level 42: ingredients - a row of licorice to break through.
constexpr CellWords cellState42 = boardFromText(R"(
    .SSSSSSS.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .RRRRRRR.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .EEEEEEE.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel42 = {
    .cellState = &cellState42,
    .moveLimit = 14,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {26000, 70500, 93000},
    .ingredientSpawnDensity = 10,
    .numIngredientsOnScreen = 1,
    .numIngredient = {2, 1},
};
static_assert(LevelFollowsRules<42, firstLevelProblem(MapDataLevel42, 42)>::value);

namespace {

// Level 43: jelly - the first gaps: candies fall across the hole in the middle.
constexpr CellWords cellState43 = boardFromText(R"(
    SSSSSSSSS
    jjjjjjjjj
    jjjvvvjjj
    jjj...jjj
    jjj...jjj
    jjj...jjj
    jjj^^^jjj
    jjjjjjjjj
    jjjjjjjjj
)");

}  // namespace

constexpr MapDataLevel MapDataLevel43 = {
    .cellState = &cellState43,
    .moveLimit = 25,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {45500, 107000, 126000},
};
static_assert(LevelFollowsRules<43, firstLevelProblem(MapDataLevel43, 43)>::value);

namespace {

// Level 44: collect - a board split by a gap row; the lower half is fed from above.
constexpr CellWords cellState44 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooooooooo
    vvvvvvvvv
    .........
    ^^^^^^^^^
    ooooooooo
    ooooooooo
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel44 = {
    .cellState = &cellState44,
    .moveLimit = 12,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {6500, 24500, 35000},
    .collect = {{1, 30}, {3, 30}},
};
static_assert(LevelFollowsRules<44, firstLevelProblem(MapDataLevel44, 44)>::value);

namespace {

// Level 45: score - six colours, holes, chocolate and licorice: a hard one.
constexpr CellWords cellState45 = boardFromText(R"(
    SSSSSSSSS
    oovooovoo
    oo.ooo.Ro
    oo^ovo^oo
    ooRo.ooRo
    oovo^ovoo
    oo.ooo.oo
    oo^ooo^oo
    CoooRoooC
)");

}  // namespace

constexpr MapDataLevel MapDataLevel45 = {
    .cellState = &cellState45,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 6,
    .starScoreNum = {13000, 20500, 32000},
};
static_assert(LevelFollowsRules<45, firstLevelProblem(MapDataLevel45, 45)>::value);

namespace {

// Level 46: ingredients - a breather: four colours, straight columns.
constexpr CellWords cellState46 = boardFromText(R"(
    .........
    ..SSSSS..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..EEEEE..
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel46 = {
    .cellState = &cellState46,
    .moveLimit = 15,
    .gameMode = ModeIngredients,
    .numberOfColours = 4,
    .starScoreNum = {29000, 81000, 85000},
    .ingredientSpawnDensity = 8,
    .numIngredientsOnScreen = 1,
    .numIngredient = {2, 2},
};
static_assert(LevelFollowsRules<46, firstLevelProblem(MapDataLevel46, 46)>::value);

namespace {

// Level 47: jelly - a grid of holes crossed by gaps; double jelly around the edge.
constexpr CellWords cellState47 = boardFromText(R"(
    SSSSSSSSS
    J.jj.jj.J
    J^jj^jj^J
    JvjjvjjvJ
    J.jj.jj.J
    J^jj^jj^J
    JvjjvjjvJ
    J.jj.jj.J
    J^JJ^JJ^J
)", {
    // spawn cells that feed across the gap below
    {1, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},
    {4, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},
    {7, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},
});

}  // namespace

constexpr MapDataLevel MapDataLevel47 = {
    .cellState = &cellState47,
    .moveLimit = 42,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {59500, 146000, 166000},
};
static_assert(LevelFollowsRules<47, firstLevelProblem(MapDataLevel47, 47)>::value);

namespace {

// Level 48: collect - the first chocolate factory: it never goes, and puts out chocolate when none is cleared.
constexpr CellWords cellState48 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooooooooo
    ooooooooo
    ooooFoooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel48 = {
    .cellState = &cellState48,
    .moveLimit = 10,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {6700, 22500, 34500},
    .collect = {{6, 30}, {2, 30}},
};
static_assert(LevelFollowsRules<48, firstLevelProblem(MapDataLevel48, 48)>::value);

namespace {

// Level 49: jelly - factories in the lower corners.
constexpr CellWords cellState49 = boardFromText(R"(
    SSSSSSSS.
    jjjjjjjj.
    jjjjjjjj.
    jjjjjjjj.
    jjjjjjjj.
    jjjjjjjj.
    jjjjjjjj.
    FjjjjjjF.
    .........
)", {
    // jelly under the pieces
    {0, 7, cellMask(MapCellJelly1)}, {7, 7, cellMask(MapCellJelly1)},
});

}  // namespace

constexpr MapDataLevel MapDataLevel49 = {
    .cellState = &cellState49,
    .moveLimit = 29,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {50500, 120000, 135000},
};
static_assert(LevelFollowsRules<49, firstLevelProblem(MapDataLevel49, 49)>::value);

namespace {

// Level 50: ingredients - a bar of double cream across the board.
constexpr CellWords cellState50 = boardFromText(R"(
    .SSSSSSS.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .2222222.
    .ooooooo.
    .ooooooo.
    .CoooooC.
    .EEEEEEE.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel50 = {
    .cellState = &cellState50,
    .moveLimit = 31,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {37000, 117000, 131000},
    .ingredientSpawnDensity = 10,
    .numIngredientsOnScreen = 1,
    .numIngredient = {2, 2},
};
static_assert(LevelFollowsRules<50, firstLevelProblem(MapDataLevel50, 50)>::value);

}  // namespace levels
