// Levels 31 to 40. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 31: collect - the first double cream: a wall of two-layer cream.
constexpr CellWords cellState31 = boardFromText(R"(
    SSSSSSSS.
    oooooooo.
    oooooooo.
    oooooooo.
    oooooooo.
    oooooooo.
    22222222.
    oooooooo.
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel31 = {
    .cellState = &cellState31,
    .moveLimit = 14,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {4900, 22000, 31000},
    .collect = {{3, 25}, {4, 25}},
};
static_assert(LevelFollowsRules<31, firstLevelProblem(MapDataLevel31, 31)>::value);

namespace {

// Level 32: jelly - a thick frame with double jelly in its corners.
constexpr CellWords cellState32 = boardFromText(R"(
    SSSSSSSSS
    JjjjjjjjJ
    jjj...jjj
    jjj...jjj
    jjj...jjj
    jjj...jjj
    jjj...jjj
    JjjSSSjjJ
    JJjjjjjJJ
)");

}  // namespace

constexpr MapDataLevel MapDataLevel32 = {
    .cellState = &cellState32,
    .moveLimit = 39,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {46500, 120000, 152000},
};
static_assert(LevelFollowsRules<32, firstLevelProblem(MapDataLevel32, 32)>::value);

namespace {

// Level 33: score - six colours on an H with chocolate in both feet.
constexpr CellWords cellState33 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    ooo...ooo
    oooSSSooo
    LLLLLLLLL
    ooooooooo
    ooo...ooo
    ooo...ooo
    Coo...ooC
)");

}  // namespace

constexpr MapDataLevel MapDataLevel33 = {
    .cellState = &cellState33,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 6,
    .starScoreNum = {5100, 8700, 12500},
};
static_assert(LevelFollowsRules<33, firstLevelProblem(MapDataLevel33, 33)>::value);

namespace {

// Level 34: collect - a breather: four colours, lots of striped candies.
constexpr CellWords cellState34 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel34 = {
    .cellState = &cellState34,
    .moveLimit = 7,
    .gameMode = ModeCollect,
    .numberOfColours = 4,
    .starScoreNum = {18500, 72000, 287000},
    .collect = {{8, 6}, {2, 30}},
};
static_assert(LevelFollowsRules<34, firstLevelProblem(MapDataLevel34, 34)>::value);

namespace {

// Level 35: ingredients - two towers on a bridge of locked candies.
constexpr CellWords cellState35 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    ooo...ooo
    ooo...ooo
    oooSSSooo
    ooooooooo
    LLLLLLLLL
    ooooooooo
    EEEEEEEEE
)");

}  // namespace

constexpr MapDataLevel MapDataLevel35 = {
    .cellState = &cellState35,
    .moveLimit = 32,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {37000, 102000, 114000},
    .ingredientSpawnDensity = 10,
    .numIngredientsOnScreen = 1,
    .numIngredient = {1, 2},
};
static_assert(LevelFollowsRules<35, firstLevelProblem(MapDataLevel35, 35)>::value);

namespace {

// Level 36: score - full board; cream; chocolate; locks.
constexpr CellWords cellState36 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    CCCoooooo
    CCLoooooo
    oooLLLooo
    222oooooo
    222oooooo
    ooooooooo
    2LoooooLo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel36 = {
    .cellState = &cellState36,
    .moveLimit = 30,
    .gameMode = ModeScore,
    .numberOfColours = 6,
    .starScoreNum = {10000, 20000, 30000},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<36, firstLevelProblem(MapDataLevel36, 36)>::value);

namespace {

// Level 37: jelly - jelly under a ring of cream.
constexpr CellWords cellState37 = boardFromText(R"(
    ..SSSSS..
    .SjjjjjS.
    SjcccccjS
    jjcjjjcjj
    jjcjjjcjj
    jjcjjjcjj
    jjcccccjj
    .jjjjjjj.
    ..jjjjj..
)", {
    // jelly under the pieces
    {2, 2, cellMask(MapCellJelly1)}, {3, 2, cellMask(MapCellJelly1)}, {4, 2, cellMask(MapCellJelly1)},
    {5, 2, cellMask(MapCellJelly1)}, {6, 2, cellMask(MapCellJelly1)}, {2, 3, cellMask(MapCellJelly1)},
    {6, 3, cellMask(MapCellJelly1)}, {2, 4, cellMask(MapCellJelly1)}, {6, 4, cellMask(MapCellJelly1)},
    {2, 5, cellMask(MapCellJelly1)}, {6, 5, cellMask(MapCellJelly1)}, {2, 6, cellMask(MapCellJelly1)},
    {3, 6, cellMask(MapCellJelly1)}, {4, 6, cellMask(MapCellJelly1)}, {5, 6, cellMask(MapCellJelly1)},
    {6, 6, cellMask(MapCellJelly1)},
});

}  // namespace

constexpr MapDataLevel MapDataLevel37 = {
    .cellState = &cellState37,
    .moveLimit = 19,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {45000, 106000, 122000},
};
static_assert(LevelFollowsRules<37, firstLevelProblem(MapDataLevel37, 37)>::value);

namespace {

// Level 38: collect - a colour bomb: match five in a row.
constexpr CellWords cellState38 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel38 = {
    .cellState = &cellState38,
    .moveLimit = 11,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {12500, 34500, 45500},
    .collect = {{9, 1}},
};
static_assert(LevelFollowsRules<38, firstLevelProblem(MapDataLevel38, 38)>::value);

namespace {

// Level 39: score - the first licorice: it takes a hit to clear and stops striped candies.
constexpr CellWords cellState39 = boardFromText(R"(
    SSSSSSSS.
    ooooRooo.
    oooooooo.
    oooooooo.
    oooooooo.
    oooRoooo.
    oooooRRo.
    RooooooR.
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel39 = {
    .cellState = &cellState39,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {56000, 81500, 95500},
};
static_assert(LevelFollowsRules<39, firstLevelProblem(MapDataLevel39, 39)>::value);

namespace {

// Level 40: jelly - licorice around a square of jelly.
constexpr CellWords cellState40 = boardFromText(R"(
    SSSSSSSSS
    oRRRRRRRo
    oRjjjjjRo
    oRjjjjjRo
    oRjjjjjRo
    oRjjjjjRo
    oRjjjjjRo
    oRRRRRRRo
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel40 = {
    .cellState = &cellState40,
    .moveLimit = 12,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {20000, 48500, 62500},
};
static_assert(LevelFollowsRules<40, firstLevelProblem(MapDataLevel40, 40)>::value);

}  // namespace levels
