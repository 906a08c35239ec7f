// Levels 41 to 50. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 41: score - wide board; cream; chocolate.
constexpr CellWords cellState41 = boardFromText(R"(
    .SSSSSSS.
    .ooooooo.
    .oooccCC.
    .oocccCC.
    .oocoooo.
    .ooocooC.
    .ooooooo.
    .ooooooo.
    .ooooooo.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel41 = {
    .cellState = &cellState41,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {25000, 40000, 57500},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<41, firstLevelProblem(MapDataLevel41)>::value);

namespace {

// Level 42: collect - hourglass board; gaps; chocolate; licorice; locks.
constexpr CellWords cellState42 = boardFromText(R"(
    SSSSSSSSS
    .voRooov.
    ..vCCCv..
    ...oCC...
    ...ooo...
    ..^ooo^..
    .^oLooo^.
    ^RoooLoo^
    oLoRooooo
)", {
    {0, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},  // a one-cell part that spawns and leads across a gap
    {8, 0, cellMask(MapCellGapMark) | cellMask(MapCellGapBelow)},  // a one-cell part that spawns and leads across a gap
});

}  // namespace

constexpr MapDataLevel MapDataLevel42 = {
    .cellState = &cellState42,
    .moveLimit = 32,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {18000, 29000, 41500},
    .licoriceMax = 2,
    .licoriceSpawn = 6,
    .numIngredientsOnScreen = 1,
    .collect = {{3, 20}, {6, 25}, {8, 2}},
};
static_assert(LevelFollowsRules<42, firstLevelProblem(MapDataLevel42)>::value);

namespace {

// Level 43: jelly - narrow board; licorice; double jelly; locks.
constexpr CellWords cellState43 = boardFromText(R"(
    ..SSSSS..
    ..ooRoo..
    ..ooooL..
    ..Loooo..
    ..ooooo..
    ..LoLoL..
    ..JKjjJ..
    ..jJjjj..
    ..jjJKj..
)");

}  // namespace

constexpr MapDataLevel MapDataLevel43 = {
    .cellState = &cellState43,
    .moveLimit = 22,
    .gameMode = ModeJelly,
    .numberOfColours = 4,
    .starScoreNum = {12500, 20000, 28500},
    .licoriceMax = 2,
    .licoriceSpawn = 3,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<43, firstLevelProblem(MapDataLevel43)>::value);

namespace {

// Level 44: ingredients - octagon board; cream; chocolate; locks.
constexpr CellWords cellState44 = boardFromText(R"(
    ..SSSSS..
    .SoooooS.
    SoooooooS
    occcccCCo
    LoocooLCC
    ooooLoooo
    ELLLooooE
    .EoLoooE.
    ..EEEEE..
)");

}  // namespace

constexpr MapDataLevel MapDataLevel44 = {
    .cellState = &cellState44,
    .moveLimit = 29,
    .gameMode = ModeIngredients,
    .numberOfColours = 6,
    .starScoreNum = {28000, 45000, 64500},
    .ingredientSpawnDensity = 20,
    .numIngredientsOnScreen = 2,
    .numIngredient = {2, 1},
};
static_assert(LevelFollowsRules<44, firstLevelProblem(MapDataLevel44)>::value);

namespace {

// Level 45: jelly - holes board; gaps; jelly; locks.
constexpr CellWords cellState45 = boardFromText(R"(
    SSSSSSSSS
    ovoovoovo
    L.oo.Lo.o
    L^vj^jv^o
    oj.KjK.oo
    ov^jvj^vo
    L.jj.Ko.o
    o^LL^Lo^o
    ooooooLoo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel45 = {
    .cellState = &cellState45,
    .moveLimit = 30,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {17500, 28000, 40000},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<45, firstLevelProblem(MapDataLevel45)>::value);

namespace {

// Level 46: collect - square board; cream; chocolate.
constexpr CellWords cellState46 = boardFromText(R"(
    .........
    .SSSSSSS.
    .ooooooo.
    .ooooooC.
    .oooooCC.
    .occcooo.
    .oocoooC.
    .ooooooo.
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel46 = {
    .cellState = &cellState46,
    .moveLimit = 31,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {18500, 29500, 42500},
    .numIngredientsOnScreen = 1,
    .collect = {{6, 30}, {3, 15}, {9, 3}},
};
static_assert(LevelFollowsRules<46, firstLevelProblem(MapDataLevel46)>::value);

namespace {

// Level 47: ingredients - U board; licorice; locks.
constexpr CellWords cellState47 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    ooo...oRo
    LoL...ooo
    oooSSSooo
    oRooooooo
    oLooooLoo
    EoRoooooE
    .EEEEEEE.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel47 = {
    .cellState = &cellState47,
    .moveLimit = 26,
    .gameMode = ModeIngredients,
    .numberOfColours = 6,
    .starScoreNum = {45500, 73000, 104500},
    .licoriceMax = 2,
    .licoriceSpawn = 5,
    .ingredientSpawnDensity = 10,
    .numIngredientsOnScreen = 1,
    .numIngredient = {3, 3},
};
static_assert(LevelFollowsRules<47, firstLevelProblem(MapDataLevel47)>::value);

namespace {

// Level 48: jelly - ring board; gaps; chocolate factories; licorice; jelly; locks.
constexpr CellWords cellState48 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    Loovvvooo
    ojF...Loo
    RKj...Roo
    oRj...oLo
    oKj^^^ooo
    oFooooooo
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel48 = {
    .cellState = &cellState48,
    .moveLimit = 22,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {13500, 21500, 31000},
    .licoriceMax = 3,
    .licoriceSpawn = 3,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<48, firstLevelProblem(MapDataLevel48)>::value);

namespace {

// Level 49: time - cross board; chocolate factories; locks.
constexpr CellWords cellState49 = boardFromText(R"(
    ...SSS...
    ...ooo...
    ...FoL...
    SSSLooSSS
    ooooLoooo
    LLFooLoLo
    ...Loo...
    ...ooo...
    ...ooo...
)");

}  // namespace

constexpr MapDataLevel MapDataLevel49 = {
    .cellState = &cellState49,
    .moveLimit = 45,
    .timeLimit = 90,
    .gameMode = ModeTime,
    .numberOfColours = 4,
    .starScoreNum = {33500, 53500, 77000},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<49, firstLevelProblem(MapDataLevel49)>::value);

namespace {

// Level 50: jelly - vase board; cream; double jelly; locks.
constexpr CellWords cellState50 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..LooLo..
    ..oLLo2..
    .SLL222S.
    SoLoo2ooS
    jjJjjj2jj
    jKjJjjjJj
    .jjjJjjj.
)", {
    {6, 3, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

constexpr MapDataLevel MapDataLevel50 = {
    .cellState = &cellState50,
    .moveLimit = 21,
    .gameMode = ModeJelly,
    .numberOfColours = 4,
    .starScoreNum = {13000, 21000, 30000},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<50, firstLevelProblem(MapDataLevel50)>::value);

}  // namespace levels
