// Levels 171 to 180. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 171: bonus score - a factory in a chocolate heart.
constexpr CellWords cellState171 = boardFromText(R"(
    ..SSSSS..
    .SoooooS.
    SoooooooS
    oooCCCooo
    oooCFCooo
    oooCCCooo
    ooooooooo
    .ooooooo.
    ..ooooo..
)");

}  // namespace

constexpr MapDataLevel MapDataLevel171 = {
    .cellState = &cellState171,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 6,
    .starScoreNum = {23500, 28000, 35000},
};
static_assert(LevelFollowsRules<171, firstLevelProblem(MapDataLevel171, 171)>::value);

namespace {

// Level 172: bonus collect - striped plus striped under bombs.
constexpr CellWords cellState172 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooooooooo
    ooooooooo
    ooBoooBoo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel172 = {
    .cellState = &cellState172,
    .moveLimit = 22,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {29500, 73500, 91000},
    .explosionMax = 1,
    .explosionTurns = 16,
    .collect = {{10, 2}},
};
static_assert(LevelFollowsRules<172, firstLevelProblem(MapDataLevel172, 172)>::value);

namespace {

// Level 173: bonus ingredients - a band of thick cream.
constexpr CellWords cellState173 = boardFromText(R"(
    .SSSSSSS.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .3333333.
    .ooooooo.
    .ooooooo.
    .EEEEEEE.
)");

}  // namespace

constexpr MapDataLevel MapDataLevel173 = {
    .cellState = &cellState173,
    .moveLimit = 35,
    .gameMode = ModeIngredients,
    .numberOfColours = 6,
    .starScoreNum = {46500, 106000, 136000},
    .ingredientSpawnDensity = 6,
    .numIngredientsOnScreen = 2,
    .numIngredient = {3, 3},
};
static_assert(LevelFollowsRules<173, firstLevelProblem(MapDataLevel173, 173)>::value);

namespace {

// Level 174: bonus jelly - all double jelly and chocolate.
constexpr CellWords cellState174 = boardFromText(R"(
    SSSSSSSSS
    CJJJJJJJC
    JJJJJJJJJ
    JJJJJJJJJ
    JJJJJJJJJ
    JJJJJJJJJ
    JJJJJJJJJ
    CJJJJJJJC
    CCJJJJJCC
)", {
    // double jelly under the pieces
    {0, 1, cellMask(MapCellJelly2)}, {8, 1, cellMask(MapCellJelly2)}, {0, 7, cellMask(MapCellJelly2)},
    {8, 7, cellMask(MapCellJelly2)}, {0, 8, cellMask(MapCellJelly2)}, {1, 8, cellMask(MapCellJelly2)},
    {7, 8, cellMask(MapCellJelly2)}, {8, 8, cellMask(MapCellJelly2)},
});

}  // namespace

constexpr MapDataLevel MapDataLevel174 = {
    .cellState = &cellState174,
    .moveLimit = 35,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {97500, 209000, 217000},
};
static_assert(LevelFollowsRules<174, firstLevelProblem(MapDataLevel174, 174)>::value);

namespace {

// Level 175: bonus collect - a heart with every other candy locked.
constexpr CellWords cellState175 = boardFromText(R"(
    ..SS.SS..
    .SoLSLoS.
    SoLoLoLoS
    oLoLoLoLo
    LoLoLoLoL
    .LoLoLoL.
    ..LoLoL..
    ...LoL...
    ....L....
)");

}  // namespace

constexpr MapDataLevel MapDataLevel175 = {
    .cellState = &cellState175,
    .moveLimit = 32,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {7000, 19000, 25500},
    .collect = {{1, 40}, {2, 40}},
};
static_assert(LevelFollowsRules<175, firstLevelProblem(MapDataLevel175, 175)>::value);

namespace {

// Level 176: bonus score - a ring with licorice and a bomb.
constexpr CellWords cellState176 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooRvvvRoo
    ooR...Roo
    ooR...Roo
    ooR...Roo
    ooR^^^Roo
    ooooooooo
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel176 = {
    .cellState = &cellState176,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 6,
    .starScoreNum = {46000, 57000, 79000},
    .explosionMax = 1,
    .explosionTurns = 10,
};
static_assert(LevelFollowsRules<176, firstLevelProblem(MapDataLevel176, 176)>::value);

namespace {

// Level 177: bonus ingredients - towers with chocolate and licorice.
constexpr CellWords cellState177 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    ooo...ooo
    RRR...RRR
    oooSSSooo
    ooooooooo
    ooooooooo
    oooCoCooo
    EEEEEEEEE
)");

}  // namespace

constexpr MapDataLevel MapDataLevel177 = {
    .cellState = &cellState177,
    .moveLimit = 35,
    .gameMode = ModeIngredients,
    .numberOfColours = 6,
    .starScoreNum = {41500, 99500, 110000},
    .licoriceMax = 3,
    .licoriceSpawn = 5,
    .ingredientSpawnDensity = 6,
    .numIngredientsOnScreen = 1,
    .numIngredient = {3, 3},
};
static_assert(LevelFollowsRules<177, firstLevelProblem(MapDataLevel177, 177)>::value);

namespace {

// Level 178: bonus jelly - holes, cream and double jelly.
constexpr CellWords cellState178 = boardFromText(R"(
    SSSSSSSSS
    jJvJJJvJj
    jJ.222.Jj
    jJ^jvj^Jj
    jJ2j.j2Jj
    jJvj^jvJj
    jJ.222.Jj
    jJ^JJJ^Jj
    jjjjjjjjj
)", {
    // jelly under the pieces
    {3, 2, cellMask(MapCellJelly1)}, {4, 2, cellMask(MapCellJelly1)}, {5, 2, cellMask(MapCellJelly1)},
    {2, 4, cellMask(MapCellJelly1)}, {6, 4, cellMask(MapCellJelly1)}, {3, 6, cellMask(MapCellJelly1)},
    {4, 6, cellMask(MapCellJelly1)}, {5, 6, cellMask(MapCellJelly1)},
});

}  // namespace

constexpr MapDataLevel MapDataLevel178 = {
    .cellState = &cellState178,
    .moveLimit = 37,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {50000, 102000, 123000},
};
static_assert(LevelFollowsRules<178, firstLevelProblem(MapDataLevel178, 178)>::value);

namespace {

// Level 179: bonus time - two minutes with factories.
constexpr CellWords cellState179 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    FoooooooF
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel179 = {
    .cellState = &cellState179,
    .moveLimit = 50,
    .timeLimit = 120,
    .gameMode = ModeTime,
    .numberOfColours = 6,
    .starScoreNum = {120000, 138000, 156000},
};
static_assert(LevelFollowsRules<179, firstLevelProblem(MapDataLevel179, 179)>::value);

namespace {

// Level 180: bonus collect - colour bombs and striped candies around deep cream.
constexpr CellWords cellState180 = boardFromText(R"(
    SSSSSSSS.
    oooooooo.
    oooooooo.
    ooo444oo.
    ooo444oo.
    ooo444oo.
    oooooooo.
    oooooooo.
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel180 = {
    .cellState = &cellState180,
    .moveLimit = 33,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {13000, 48500, 55000},
    .collect = {{9, 2}, {8, 5}},
};
static_assert(LevelFollowsRules<180, firstLevelProblem(MapDataLevel180, 180)>::value);

}  // namespace levels
