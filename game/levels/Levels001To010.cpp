// Levels 1 to 10. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 1: collect - collect ten orange candies on an 8 x 6 board.
constexpr CellWords cellState1 = boardFromText(R"(
    .........
    SSSSSSSS.
    oooooooo.
    oooooooo.
    oooooooo.
    oooooooo.
    oooooooo.
    .........
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel1 = {
    .cellState = &cellState1,
    .moveLimit = 10,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {3000, 8000, 15000},
    .explosionTurns = 12,
    .numIngredientsOnScreen = 1,
    .collect = {{4, 10}},
};
static_assert(LevelFollowsRules<1, firstLevelProblem(MapDataLevel1, 1)>::value);

namespace {

// Level 2: score - the first score level: reach the target before the moves run out.
constexpr CellWords cellState2 = boardFromText(R"(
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

constexpr MapDataLevel MapDataLevel2 = {
    .cellState = &cellState2,
    .moveLimit = 37,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {21000, 45000, 75000},
    .explosionTurns = 12,
};
static_assert(LevelFollowsRules<2, firstLevelProblem(MapDataLevel2, 2)>::value);

namespace {

// Level 3: score - a heart of candies to warm up on.
constexpr CellWords cellState3 = boardFromText(R"(
    ..SS.SS..
    .SooSooS.
    SoooooooS
    ooooooooo
    ooooooooo
    .ooooooo.
    ..ooooo..
    ...ooo...
    ....o....
)");

}  // namespace

constexpr MapDataLevel MapDataLevel3 = {
    .cellState = &cellState3,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {16500, 36000, 60000},
    .explosionTurns = 12,
};
static_assert(LevelFollowsRules<3, firstLevelProblem(MapDataLevel3, 3)>::value);

namespace {

// Level 4: collect - two colours on a wide board.
constexpr CellWords cellState4 = boardFromText(R"(
    .........
    SSSSSSSSS
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel4 = {
    .cellState = &cellState4,
    .moveLimit = 8,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {3600, 16000, 23000},
    .explosionTurns = 12,
    .collect = {{2, 20}, {6, 20}},
};
static_assert(LevelFollowsRules<4, firstLevelProblem(MapDataLevel4, 4)>::value);

namespace {

// Level 5: collect - collect red, blue and yellow candies.
constexpr CellWords cellState5 = boardFromText(R"(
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

constexpr MapDataLevel MapDataLevel5 = {
    .cellState = &cellState5,
    .moveLimit = 20,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {5000, 10000, 20000},
    .numIngredientsOnScreen = 1,
    .collect = {{1, 15}, {2, 15}, {3, 15}},
};
static_assert(LevelFollowsRules<5, firstLevelProblem(MapDataLevel5, 5)>::value);

namespace {

// Level 6: jelly - the first jelly: a 3 x 4 block on a five-column board.
constexpr CellWords cellState6 = boardFromText(R"(
    ..SSSSS..
    ..ojjjo..
    ..ojjjo..
    ..ojjjo..
    ..ojjjo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
)");

}  // namespace

constexpr MapDataLevel MapDataLevel6 = {
    .cellState = &cellState6,
    .moveLimit = 16,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {9000, 11000, 13000},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<6, firstLevelProblem(MapDataLevel6, 6)>::value);

namespace {

// Level 7: jelly - a diamond with jelly at its heart.
constexpr CellWords cellState7 = boardFromText(R"(
    ...SSS...
    ..SoooS..
    .SoojooS.
    SoojjjooS
    oojjjjjoo
    ooojjjooo
    .ooojooo.
    ..ooooo..
    ...ooo...
)");

}  // namespace

constexpr MapDataLevel MapDataLevel7 = {
    .cellState = &cellState7,
    .moveLimit = 7,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {10000, 27000, 34500},
};
static_assert(LevelFollowsRules<7, firstLevelProblem(MapDataLevel7, 7)>::value);

namespace {

// Level 8: collect - orange and green on a cross.
constexpr CellWords cellState8 = boardFromText(R"(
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

constexpr MapDataLevel MapDataLevel8 = {
    .cellState = &cellState8,
    .moveLimit = 11,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {6800, 25000, 33500},
    .collect = {{4, 25}, {6, 25}},
};
static_assert(LevelFollowsRules<8, firstLevelProblem(MapDataLevel8, 8)>::value);

namespace {

// Level 9: score - a U-shaped board; the two arms fill from their own tops.
constexpr CellWords cellState9 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    ooo...ooo
    ooo...ooo
    ooo...ooo
    oooSSSooo
    ooooooooo
    ooooooooo
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel9 = {
    .cellState = &cellState9,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {10500, 23000, 38000},
};
static_assert(LevelFollowsRules<9, firstLevelProblem(MapDataLevel9, 9)>::value);

namespace {

// Level 10: jelly - the board starts almost empty and is filled by falling candies; the starting board is kept.
constexpr CellWords cellState10 = boardFromText(R"(
    sssssssss
    ---------
    --iiiii--
    --iiiii--
    --i---i--
    --iiiii--
    --iiiii--
    ---------
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel10 = {
    .cellState = &cellState10,
    .keepInitialBoard = 1,
    .moveLimit = 25,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {6000, 10000, 15000},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<10, firstLevelProblem(MapDataLevel10, 10)>::value);

}  // namespace levels
