// Levels 121 to 130. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 121: ingredients - licorice keeps coming down the narrow board.
constexpr CellWords cellState121 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..ooooo..
    ..ooRoo..
    ..oooRo..
    ..ooRoo..
    ..ooooR..
    ..ooooo..
    ..EEEEE..
)");

}  // namespace

constexpr MapDataLevel MapDataLevel121 = {
    .cellState = &cellState121,
    .moveLimit = 22,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {40000, 88000, 102000},
    .licoriceMax = 4,
    .licoriceSpawn = 3,
    .ingredientSpawnDensity = 6,
    .numIngredientsOnScreen = 1,
    .numIngredient = {2, 3},
};
static_assert(LevelFollowsRules<121, firstLevelProblem(MapDataLevel121, 121)>::value);

namespace {

// Level 122: score - a diamond inside double cream.
constexpr CellWords cellState122 = boardFromText(R"(
    ...SSS...
    ..S222S..
    .SoooooS.
    S2ooooo2S
    o2ooooo2o
    o2ooooo2o
    .2ooooo2.
    ..22222..
    ...ooo...
)");

}  // namespace

constexpr MapDataLevel MapDataLevel122 = {
    .cellState = &cellState122,
    .moveLimit = 22,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {40500, 45500, 54000},
};
static_assert(LevelFollowsRules<122, firstLevelProblem(MapDataLevel122, 122)>::value);

namespace {

// Level 123: collect - holes and a bomb.
constexpr CellWords cellState123 = boardFromText(R"(
    SSSSSSSSS
    oovooovoo
    oo.oBo.oo
    oo^ovo^oo
    oooo.oooo
    oovo^ovoo
    oo.ooo.oo
    oo^ooo^oo
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel123 = {
    .cellState = &cellState123,
    .moveLimit = 23,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {24500, 84000, 97000},
    .explosionMax = 1,
    .explosionTurns = 15,
    .collect = {{7, 3}, {8, 3}},
};
static_assert(LevelFollowsRules<123, firstLevelProblem(MapDataLevel123, 123)>::value);

namespace {

// Level 124: jelly - deep cream over double jelly.
constexpr CellWords cellState124 = boardFromText(R"(
    SSSSSSSS.
    jjjjjjjj.
    jjJJJJJj.
    jjJ4JJJj.
    jjJJ4JJj.
    jjJJJJJj.
    jjJJJJJj.
    jjjjjjjj.
    .........
)", {
    // double jelly under the pieces
    {3, 3, cellMask(MapCellJelly2)}, {4, 4, cellMask(MapCellJelly2)},
});

}  // namespace

constexpr MapDataLevel MapDataLevel124 = {
    .cellState = &cellState124,
    .moveLimit = 15,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {54000, 112000, 118000},
};
static_assert(LevelFollowsRules<124, firstLevelProblem(MapDataLevel124, 124)>::value);

namespace {

// Level 125: time - ninety seconds on holes with chocolate.
constexpr CellWords cellState125 = boardFromText(R"(
    SSSSSSSSS
    oovooovoo
    oo.ooo.oo
    oo^ovo^oo
    oooo.oooo
    oovo^ovoo
    oo.ooo.oo
    oo^ooo^oo
    CoooooooC
)");

}  // namespace

constexpr MapDataLevel MapDataLevel125 = {
    .cellState = &cellState125,
    .moveLimit = 50,
    .timeLimit = 90,
    .gameMode = ModeTime,
    .numberOfColours = 5,
    .starScoreNum = {112000, 128000, 145000},
};
static_assert(LevelFollowsRules<125, firstLevelProblem(MapDataLevel125, 125)>::value);

namespace {

// Level 126: ingredients - two halves each with its own fruit.
constexpr CellWords cellState126 = boardFromText(R"(
    SSSS.SSSS
    oooo.oooo
    oooo.oooo
    oooo.oooo
    oooo.oooo
    oooo.oooo
    ocoo.ooco
    oooo.oooo
    EEEE.EEEE
)");

}  // namespace

constexpr MapDataLevel MapDataLevel126 = {
    .cellState = &cellState126,
    .moveLimit = 20,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {41500, 99500, 105000},
    .ingredientSpawnDensity = 6,
    .numIngredientsOnScreen = 2,
    .numIngredient = {3, 3},
};
static_assert(LevelFollowsRules<126, firstLevelProblem(MapDataLevel126, 126)>::value);

namespace {

// Level 127: collect - wrapped candies and blue ones between chocolate.
constexpr CellWords cellState127 = boardFromText(R"(
    SSSSSSSSS
    CoooooooC
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    CoooooooC
    CCooFooCC
)");

}  // namespace

constexpr MapDataLevel MapDataLevel127 = {
    .cellState = &cellState127,
    .moveLimit = 30,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {28000, 88500, 92000},
    .collect = {{7, 4}, {2, 30}},
};
static_assert(LevelFollowsRules<127, firstLevelProblem(MapDataLevel127, 127)>::value);

namespace {

// Level 128: score - a breather: four colours.
constexpr CellWords cellState128 = boardFromText(R"(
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

constexpr MapDataLevel MapDataLevel128 = {
    .cellState = &cellState128,
    .moveLimit = 18,
    .gameMode = ModeScore,
    .numberOfColours = 4,
    .starScoreNum = {121000, 132000, 133000},
};
static_assert(LevelFollowsRules<128, firstLevelProblem(MapDataLevel128, 128)>::value);

namespace {

// Level 129: jelly - a grid with gaps and licorice.
constexpr CellWords cellState129 = boardFromText(R"(
    SSSSSSSSS
    j.jj.Rj.j
    j^jj^jj^j
    jvjRvjjvj
    j.jj.jj.j
    j^jj^jj^j
    jvjjvjRvj
    j.jj.jj.j
    R^jj^jj^j
)", {
    // spawn cells that feed across the gap below
    {1, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},
    {4, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},
    {7, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},
    // jelly under the pieces
    {5, 1, cellMask(MapCellJelly1)}, {3, 3, cellMask(MapCellJelly1)}, {6, 6, cellMask(MapCellJelly1)},
    {0, 8, cellMask(MapCellJelly1)},
});

}  // namespace

constexpr MapDataLevel MapDataLevel129 = {
    .cellState = &cellState129,
    .moveLimit = 21,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {34000, 73500, 97500},
    .licoriceMax = 4,
    .licoriceSpawn = 6,
};
static_assert(LevelFollowsRules<129, firstLevelProblem(MapDataLevel129, 129)>::value);

namespace {

// Level 130: collect - bombs that come back.
constexpr CellWords cellState130 = boardFromText(R"(
    .........
    SSSSSSSSS
    ooooooooo
    ooooooooo
    ooBoooBoo
    ooooooooo
    ooooooooo
    ooooooooo
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel130 = {
    .cellState = &cellState130,
    .moveLimit = 14,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {22500, 71000, 79500},
    .explosionMax = 2,
    .explosionTurns = 12,
    .collect = {{2, 45}, {4, 45}},
};
static_assert(LevelFollowsRules<130, firstLevelProblem(MapDataLevel130, 130)>::value);

}  // namespace levels
