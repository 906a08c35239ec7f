// Levels 101 to 110. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 101: score - wide board; timed bombs; locks.
constexpr CellWords cellState101 = boardFromText(R"(
    .SSSSSSS.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .ooLoooo.
    .LoooooL.
    .ooooooo.
    .ooooooo.
    .ooooBoo.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel101 = {
    .cellState = &cellState101,
    .moveLimit = 27,
    .gameMode = ModeScore,
    .numberOfColours = 6,
    .starScoreNum = {49000, 78500, 112500},
    .explosionMax = 2,
    .explosionSpawn = 5,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<101, firstLevelProblem(MapDataLevel101)>::value);

namespace {

// Level 102: collect - hourglass board; gaps; cream; locks.
constexpr CellWords cellState102 = boardFromText(R"(
    SSSSSSSSS
    .vooooov.
    ..vooov..
    ...ooo...
    ...LoL...
    ..^2oo^..
    .^oo2Lo^.
    ^o2222oo^
    oL22ooooo
)", {
    {0, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},  // a one-cell part that spawns and leads across a gap
    {8, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},  // a one-cell part that spawns and leads across a gap
});

}  // namespace

constexpr MapDataLevel MapDataLevel102 = {
    .cellState = &cellState102,
    .moveLimit = 19,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {19500, 31000, 45000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .collect = {{2, 40}, {4, 15}, {9, 2}},
};
static_assert(LevelFollowsRules<102, firstLevelProblem(MapDataLevel102)>::value);

namespace {

// Level 103: jelly - narrow board; cream; chocolate; licorice; double jelly.
constexpr CellWords cellState103 = boardFromText(R"(
    ..SSSSS..
    ..jjjJj..
    ..JjjjJ..
    ..jJjjj..
    ..CjRjj..
    ..CjjJj..
    ..Jcccc..
    ..CJccj..
    ..jjJjj..
)", {
    {2, 4, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

constexpr MapDataLevel MapDataLevel103 = {
    .cellState = &cellState103,
    .moveLimit = 24,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {24500, 39000, 56500},
    .licoriceMax = 3,
    .licoriceSpawn = 5,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<103, firstLevelProblem(MapDataLevel103)>::value);

namespace {

// Level 104: score - portals; chocolate; chocolate factories; licorice.
constexpr CellWords cellState104 = boardFromText(R"(
    SSS...^^^
    ooo...ooo
    FoCS.Sooo
    ooCo.oooo
    oooo.oooo
    oRoo.oooo
    oooo.oooo
    oooo.oooo
    vvvo.oooo
)");
constexpr MapPortal portalPlace104[] = {
    {0, 8, 6, 0},
    {1, 8, 7, 0},
    {2, 8, 8, 0},
};

}  // namespace

constexpr MapDataLevel MapDataLevel104 = {
    .cellState = &cellState104,
    .moveLimit = 39,
    .gameMode = ModeScore,
    .numberOfColours = 6,
    .starScoreNum = {72500, 116000, 167000},
    .licoriceMax = 4,
    .licoriceSpawn = 6,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .portalNum = 3,
    .portalPlace = portalPlace104,
};
static_assert(LevelFollowsRules<104, firstLevelProblem(MapDataLevel104)>::value);

namespace {

// Level 105: jelly - holes board; gaps; chocolate factories; licorice; timed bombs; jelly.
constexpr CellWords cellState105 = boardFromText(R"(
    SSSSSSSSS
    jvjjvjjvj
    j.Fj.Rj.j
    j^vj^jv^j
    jj.jjj.jj
    jv^Fvj^vj
    j.jj.jj.j
    j^Bj^jj^j
    jBjjjjjjj
)");

}  // namespace

constexpr MapDataLevel MapDataLevel105 = {
    .cellState = &cellState105,
    .moveLimit = 27,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {28000, 45000, 64500},
    .licoriceMax = 3,
    .licoriceSpawn = 5,
    .explosionMax = 2,
    .explosionTurns = 9,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<105, firstLevelProblem(MapDataLevel105)>::value);

namespace {

// Level 106: collect - square board; chocolate factories; timed bombs; locks.
constexpr CellWords cellState106 = boardFromText(R"(
    .........
    .SSSSSSS.
    .oooooBo.
    .BooLooo.
    .ooooLoo.
    .oooBooo.
    .ooooooo.
    .ooLooFo.
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel106 = {
    .cellState = &cellState106,
    .moveLimit = 34,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {35500, 57000, 81500},
    .explosionMax = 2,
    .explosionSpawn = 8,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .collect = {{5, 15}, {2, 20}, {7, 6}},
};
static_assert(LevelFollowsRules<106, firstLevelProblem(MapDataLevel106)>::value);

namespace {

// Level 107: ingredients - U board; chocolate; licorice.
constexpr CellWords cellState107 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    CCC...ooR
    Coo...ooo
    oooSSSooo
    oRooooooo
    ooooooooo
    EooooooRE
    .EEEEEEE.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel107 = {
    .cellState = &cellState107,
    .moveLimit = 32,
    .gameMode = ModeIngredients,
    .numberOfColours = 6,
    .starScoreNum = {56000, 89500, 129000},
    .licoriceMax = 2,
    .licoriceSpawn = 5,
    .ingredientSpawnDensity = 10,
    .numIngredientsOnScreen = 1,
    .numIngredient = {3, 3},
};
static_assert(LevelFollowsRules<107, firstLevelProblem(MapDataLevel107)>::value);

namespace {

// Level 108: jelly - ring board; gaps; cream; jelly; locks.
constexpr CellWords cellState108 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    2oovvvooo
    222...ooL
    o22...ooo
    ojj...ooL
    oK2^^^oLo
    ooLoooooL
    LooooLooo
)", {
    {0, 2, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

constexpr MapDataLevel MapDataLevel108 = {
    .cellState = &cellState108,
    .moveLimit = 31,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {33000, 53000, 76000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<108, firstLevelProblem(MapDataLevel108)>::value);

namespace {

// Level 109: time - cross board; cream; chocolate; licorice.
constexpr CellWords cellState109 = boardFromText(R"(
    ...SSS...
    ...ooo...
    ...Coo...
    SSSoooSSS
    ooo2CCooo
    22222ooRo
    ...Roo...
    ...ooo...
    ...ooo...
)");

}  // namespace

constexpr MapDataLevel MapDataLevel109 = {
    .cellState = &cellState109,
    .moveLimit = 45,
    .timeLimit = 90,
    .gameMode = ModeTime,
    .numberOfColours = 5,
    .starScoreNum = {57500, 92000, 132000},
    .licoriceMax = 3,
    .licoriceSpawn = 6,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<109, firstLevelProblem(MapDataLevel109)>::value);

namespace {

// Level 110: jelly - vase board; chocolate; licorice; double jelly.
constexpr CellWords cellState110 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..ooooo..
    ..jJjjo..
    .SjjJjoS.
    SJjjjJooS
    oRJjjjooo
    ooooooCCC
    .Roooooo.
)", {
    {6, 7, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

constexpr MapDataLevel MapDataLevel110 = {
    .cellState = &cellState110,
    .moveLimit = 29,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {31000, 49500, 71500},
    .licoriceMax = 4,
    .licoriceSpawn = 5,
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<110, firstLevelProblem(MapDataLevel110)>::value);

}  // namespace levels
