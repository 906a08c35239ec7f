// Levels 101 to 110. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 101: time - two minutes with a bomb in the middle.
constexpr CellWords cellState101 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooooooooo
    ooooooooo
    ooooBoooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel101 = {
    .cellState = &cellState101,
    .moveLimit = 50,
    .timeLimit = 120,
    .gameMode = ModeTime,
    .numberOfColours = 5,
    .starScoreNum = {326000, 374000, 423000},
    .explosionMax = 1,
    .explosionTurns = 12,
};
static_assert(LevelFollowsRules<101, firstLevelProblem(MapDataLevel101, 101)>::value);

namespace {

// Level 102: jelly - a ring of double jelly across gaps.
constexpr CellWords cellState102 = boardFromText(R"(
    SSSSSSSSS
    jjjjjjjjj
    jjJvvvJjj
    jjJ...Jjj
    jjJ...Jjj
    jjJ...Jjj
    jjJ^^^Jjj
    jjjjjjjjj
    jjjjjjjjj
)");

}  // namespace

constexpr MapDataLevel MapDataLevel102 = {
    .cellState = &cellState102,
    .moveLimit = 18,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {43500, 99000, 114000},
};
static_assert(LevelFollowsRules<102, firstLevelProblem(MapDataLevel102, 102)>::value);

namespace {

// Level 103: score - a heart with a factory at its point.
constexpr CellWords cellState103 = boardFromText(R"(
    ..SS.SS..
    .SooSooS.
    SoooooooS
    ooooooooo
    ooooooooo
    .ooooooo.
    ..ooFoo..
    ...oCo...
    ....o....
)");

}  // namespace

constexpr MapDataLevel MapDataLevel103 = {
    .cellState = &cellState103,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {22500, 34500, 40000},
};
static_assert(LevelFollowsRules<103, firstLevelProblem(MapDataLevel103, 103)>::value);

namespace {

// Level 104: collect - colour bombs and striped candies in the corners of cream.
constexpr CellWords cellState104 = boardFromText(R"(
    ..SSSSS..
    .SoooooS.
    SoooooooS
    ooooooooo
    ooooooooo
    ooooooooo
    2ooooooo2
    .2ooooo2.
    ..2ooo2..
)");

}  // namespace

constexpr MapDataLevel MapDataLevel104 = {
    .cellState = &cellState104,
    .moveLimit = 12,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {9400, 39500, 52500},
    .collect = {{9, 1}, {8, 4}},
};
static_assert(LevelFollowsRules<104, firstLevelProblem(MapDataLevel104, 104)>::value);

namespace {

// Level 105: ingredients - locks in the neck of a bottle.
constexpr CellWords cellState105 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..LLLLL..
    .SoooooS.
    SoooooooS
    ooooooooo
    ooooooooo
    ooooooooo
    EEEEEEEEE
)");

}  // namespace

constexpr MapDataLevel MapDataLevel105 = {
    .cellState = &cellState105,
    .moveLimit = 21,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {42500, 116000, 140000},
    .ingredientSpawnDensity = 8,
    .numIngredientsOnScreen = 1,
    .numIngredient = {3, 2},
};
static_assert(LevelFollowsRules<105, firstLevelProblem(MapDataLevel105, 105)>::value);

namespace {

// Level 106: jelly - bombs in the stem of the T.
constexpr CellWords cellState106 = boardFromText(R"(
    SSSSSSSSS
    jjjjjjjjj
    jjjjjjjjj
    jjjjjjjjj
    ..jjjjj..
    ..BjjjB..
    ..jjjjj..
    ..jjjjj..
    ..jjjjj..
)", {
    // jelly under the pieces
    {2, 5, cellMask(MapCellJelly1)}, {6, 5, cellMask(MapCellJelly1)},
});

}  // namespace

constexpr MapDataLevel MapDataLevel106 = {
    .cellState = &cellState106,
    .moveLimit = 17,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {52500, 128000, 147000},
    .explosionMax = 2,
    .explosionTurns = 14,
};
static_assert(LevelFollowsRules<106, firstLevelProblem(MapDataLevel106, 106)>::value);

namespace {

// Level 107: score - a breather: four colours in a ring of licorice.
constexpr CellWords cellState107 = boardFromText(R"(
    .........
    .SSSSSSS.
    .RoooooR.
    .RoooooR.
    .RoooooR.
    .RoooooR.
    .RoooooR.
    .RRRRRRR.
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel107 = {
    .cellState = &cellState107,
    .moveLimit = 20,
    .gameMode = ModeScore,
    .numberOfColours = 4,
    .starScoreNum = {145000, 151000, 152000},
};
static_assert(LevelFollowsRules<107, firstLevelProblem(MapDataLevel107, 107)>::value);

namespace {

// Level 108: collect - chocolate in the feet of an H.
constexpr CellWords cellState108 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    ooo...ooo
    oooSSSooo
    ooooooooo
    ooooooooo
    ooo...ooo
    ooo...ooo
    CCC...CCC
)");

}  // namespace

constexpr MapDataLevel MapDataLevel108 = {
    .cellState = &cellState108,
    .moveLimit = 18,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {7700, 25000, 34500},
    .collect = {{3, 35}, {8, 6}},
};
static_assert(LevelFollowsRules<108, firstLevelProblem(MapDataLevel108, 108)>::value);

namespace {

// Level 109: jelly - a vase of jelly with thick cream in the middle.
constexpr CellWords cellState109 = boardFromText(R"(
    ..SSSSS..
    .SjjjjjS.
    SjjjjjjjS
    jjjjjjjjj
    jjjj3jjjj
    jjjjjjjjj
    .jjjjjjj.
    .jjjjjjj.
    ..jjjjj..
)", {
    // jelly under the pieces
    {4, 4, cellMask(MapCellJelly1)},
});

}  // namespace

constexpr MapDataLevel MapDataLevel109 = {
    .cellState = &cellState109,
    .moveLimit = 15,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {40500, 105000, 114000},
};
static_assert(LevelFollowsRules<109, firstLevelProblem(MapDataLevel109, 109)>::value);

namespace {

// Level 110: ingredients - portals, and chocolate on the far side.
constexpr CellWords cellState110 = boardFromText(R"(
    SSSS.oooo
    oooo.oooo
    oooo.oooo
    oooo.oooo
    oooo.oooo
    oooo.oooo
    oooo.oCCo
    oooo.oooo
    oooo.EEEE
)");
constexpr MapPortal portalPlace110[] = {
    {0, 8, 5, 0},
    {1, 8, 6, 0},
    {2, 8, 7, 0},
    {3, 8, 8, 0},
};

}  // namespace

constexpr MapDataLevel MapDataLevel110 = {
    .cellState = &cellState110,
    .moveLimit = 29,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {44500, 117000, 133000},
    .ingredientSpawnDensity = 8,
    .numIngredientsOnScreen = 2,
    .numIngredient = {2, 3},
    .portalNum = 4,
    .portalPlace = portalPlace110,
};
static_assert(LevelFollowsRules<110, firstLevelProblem(MapDataLevel110, 110)>::value);

}  // namespace levels
