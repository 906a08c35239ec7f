// Levels 141 to 150. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 141: bonus score - six colours, holes and chocolate.
constexpr CellWords cellState141 = boardFromText(R"(
    SSSSSSSSS
    oovooovoo
    oo.ooo.oR
    oo^ovo^oo
    oooo.oRoo
    oovo^ovoo
    oo.ooo.oo
    Ro^Roo^oo
    RoooooooC
)");

}  // namespace

constexpr MapDataLevel MapDataLevel141 = {
    .cellState = &cellState141,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 6,
    .starScoreNum = {16000, 18000, 20500},
    .licoriceMax = 4,
    .licoriceSpawn = 4,
};
static_assert(LevelFollowsRules<141, firstLevelProblem(MapDataLevel141, 141)>::value);

namespace {

// Level 142: bonus jelly - a diamond of double jelly with six colours.
constexpr CellWords cellState142 = boardFromText(R"(
    ...SSS...
    ..SJJJS..
    .SJJJJJS.
    SJJJJJJJS
    JJJJJJJJJ
    JJJJJJJJJ
    .JJJJJJJ.
    ..JJJJJ..
    ...JJJ...
)");

}  // namespace

constexpr MapDataLevel MapDataLevel142 = {
    .cellState = &cellState142,
    .moveLimit = 29,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {59000, 127000, 148000},
};
static_assert(LevelFollowsRules<142, firstLevelProblem(MapDataLevel142, 142)>::value);

namespace {

// Level 143: bonus ingredients - six colours through cream and locks.
constexpr CellWords cellState143 = boardFromText(R"(
    .SSSSSSS.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .2222222.
    .ooooooo.
    .LLLLLLL.
    .ooooooo.
    .EEEEEEE.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel143 = {
    .cellState = &cellState143,
    .moveLimit = 38,
    .gameMode = ModeIngredients,
    .numberOfColours = 6,
    .starScoreNum = {46500, 106000, 119000},
    .ingredientSpawnDensity = 6,
    .numIngredientsOnScreen = 2,
    .numIngredient = {3, 3},
};
static_assert(LevelFollowsRules<143, firstLevelProblem(MapDataLevel143, 143)>::value);

namespace {

// Level 144: bonus collect - wrapped candies inside thick cream.
constexpr CellWords cellState144 = boardFromText(R"(
    SSSSSSSSS
    o3333333o
    o3ooooo3o
    o3ooooo3o
    o3ooooo3o
    o3ooooo3o
    o3ooooo3o
    o3333333o
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel144 = {
    .cellState = &cellState144,
    .moveLimit = 56,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {29500, 60000, 91500},
    .collect = {{7, 5}},
};
static_assert(LevelFollowsRules<144, firstLevelProblem(MapDataLevel144, 144)>::value);

namespace {

// Level 145: bonus time - a minute with six colours.
constexpr CellWords cellState145 = boardFromText(R"(
    ..SSSSS..
    .SoooooS.
    SoooooooS
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    .ooooooo.
    ..ooooo..
)");

}  // namespace

constexpr MapDataLevel MapDataLevel145 = {
    .cellState = &cellState145,
    .moveLimit = 50,
    .timeLimit = 60,
    .gameMode = ModeTime,
    .numberOfColours = 6,
    .starScoreNum = {78000, 89500, 101000},
};
static_assert(LevelFollowsRules<145, firstLevelProblem(MapDataLevel145, 145)>::value);

namespace {

// Level 146: bonus jelly - a frame of double jelly and licorice.
constexpr CellWords cellState146 = boardFromText(R"(
    SSSSSSSSS
    JRRRRRRRJ
    JRj...jRJ
    jRj...jRj
    jRj...jRj
    jRj...jRj
    JRj...jRJ
    JRRSSSRRJ
    JJJjjjJJJ
)", {
    // double jelly under the pieces
    {1, 1, cellMask(MapCellJelly2)}, {7, 1, cellMask(MapCellJelly2)}, {1, 7, cellMask(MapCellJelly2)},
    {7, 7, cellMask(MapCellJelly2)},
    // jelly under the pieces
    {2, 1, cellMask(MapCellJelly1)}, {3, 1, cellMask(MapCellJelly1)}, {4, 1, cellMask(MapCellJelly1)},
    {5, 1, cellMask(MapCellJelly1)}, {6, 1, cellMask(MapCellJelly1)}, {1, 2, cellMask(MapCellJelly1)},
    {7, 2, cellMask(MapCellJelly1)}, {1, 3, cellMask(MapCellJelly1)}, {7, 3, cellMask(MapCellJelly1)},
    {1, 4, cellMask(MapCellJelly1)}, {7, 4, cellMask(MapCellJelly1)}, {1, 5, cellMask(MapCellJelly1)},
    {7, 5, cellMask(MapCellJelly1)}, {1, 6, cellMask(MapCellJelly1)}, {7, 6, cellMask(MapCellJelly1)},
    {2, 7, cellMask(MapCellJelly1)}, {6, 7, cellMask(MapCellJelly1)},
});

}  // namespace

constexpr MapDataLevel MapDataLevel146 = {
    .cellState = &cellState146,
    .moveLimit = 30,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {45500, 116000, 126000},
    .licoriceMax = 3,
    .licoriceSpawn = 5,
};
static_assert(LevelFollowsRules<146, firstLevelProblem(MapDataLevel146, 146)>::value);

namespace {

// Level 147: bonus ingredients - portals with six colours.
constexpr CellWords cellState147 = boardFromText(R"(
    SSSS.oooo
    oooo.oooo
    oooo.oooo
    oooo.oooo
    oooo.oooo
    oooo.cooc
    oooo.oooo
    oooo.oooo
    oooo.EEEE
)");
constexpr MapPortal portalPlace147[] = {
    {0, 8, 5, 0},
    {1, 8, 6, 0},
    {2, 8, 7, 0},
    {3, 8, 8, 0},
};

}  // namespace

constexpr MapDataLevel MapDataLevel147 = {
    .cellState = &cellState147,
    .moveLimit = 37,
    .gameMode = ModeIngredients,
    .numberOfColours = 6,
    .starScoreNum = {31500, 91500, 107000},
    .ingredientSpawnDensity = 6,
    .numIngredientsOnScreen = 2,
    .numIngredient = {2, 2},
    .portalNum = 4,
    .portalPlace = portalPlace147,
};
static_assert(LevelFollowsRules<147, firstLevelProblem(MapDataLevel147, 147)>::value);

namespace {

// Level 148: bonus collect - an H with bombs.
constexpr CellWords cellState148 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    ooo...ooo
    oooSSSooo
    oBoooooBo
    ooooooooo
    ooo...ooo
    ooo...ooo
    ooo...ooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel148 = {
    .cellState = &cellState148,
    .moveLimit = 25,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {10500, 40000, 51000},
    .explosionMax = 1,
    .explosionTurns = 18,
    .collect = {{1, 30}, {2, 30}, {6, 30}},
};
static_assert(LevelFollowsRules<148, firstLevelProblem(MapDataLevel148, 148)>::value);

namespace {

// Level 149: bonus score - six colours and two factories.
constexpr CellWords cellState149 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    FoooooooF
)");

}  // namespace

constexpr MapDataLevel MapDataLevel149 = {
    .cellState = &cellState149,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 6,
    .starScoreNum = {35000, 40000, 45500},
};
static_assert(LevelFollowsRules<149, firstLevelProblem(MapDataLevel149, 149)>::value);

namespace {

// Level 150: bonus jelly - a ring across gaps with chocolate.
constexpr CellWords cellState150 = boardFromText(R"(
    SSSSSSSSS
    jjjjjjjjj
    jjJvvvJjj
    jjJ...Jjj
    jjJ...Jjj
    jjJ...Jjj
    jjJ^^^Jjj
    jjjjjjjjj
    CjjjjjjjC
)", {
    // jelly under the pieces
    {0, 8, cellMask(MapCellJelly1)}, {8, 8, cellMask(MapCellJelly1)},
});

}  // namespace

constexpr MapDataLevel MapDataLevel150 = {
    .cellState = &cellState150,
    .moveLimit = 30,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {44000, 92500, 124000},
};
static_assert(LevelFollowsRules<150, firstLevelProblem(MapDataLevel150, 150)>::value);

}  // namespace levels
