// Levels 31 to 40. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 31: score - narrow board; cream; chocolate.
constexpr CellWords cellState31 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..ooooo..
    ..ooccc..
    ..oCooo..
    ..ooooo..
    ..CCCoo..
    ..oCooo..
    ..ooooo..
)");

}  // namespace

// Small c is cream and capital C chocolate, so the case of a letter matters: this board has three
// of the first and five of the second. Six colours share a board only five columns wide.
constexpr MapDataLevel MapDataLevel31 = {
    .cellState = &cellState31,
    .moveLimit = 33,
    .gameMode = ModeScore,
    .numberOfColours = 6,
    .starScoreNum = {28500, 45500, 65500},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<31, firstLevelProblem(MapDataLevel31)>::value);

namespace {

// Level 32: collect - octagon board; chocolate.
constexpr CellWords cellState32 = boardFromText(R"(
    ..SSSSS..
    .SoooooS.
    SoooooooS
    ooooooooo
    ooCoooooo
    ooooooooo
    oCCCooooo
    .oCCoooo.
    ..ooooo..
)");

}  // namespace

// The third target uses item 9, again above the four colours in play, and asks for just 2.
// Together the targets are 20 + 15 + 2 = 37 items for 26 moves. The chocolate cells are not among
// what the drawing marks as a goal.
constexpr MapDataLevel MapDataLevel32 = {
    .cellState = &cellState32,
    .moveLimit = 26,
    .gameMode = ModeCollect,
    .numberOfColours = 4,
    .starScoreNum = {12500, 20000, 28500},
    .numIngredientsOnScreen = 1,
    .collect = {{4, 20}, {6, 15}, {9, 2}},
};
static_assert(LevelFollowsRules<32, firstLevelProblem(MapDataLevel32)>::value);

namespace {

// Level 33: jelly - columns board; cream; chocolate; double jelly; locks.
constexpr CellWords cellState33 = boardFromText(R"(
    SS.SSS.SS
    oo.ooo.oo
    Lo.ooo.cc
    LoSLLoScc
    ooooooooo
    oLLooLooL
    jCCjjjJjj
    jj.Jjj.Jj
    Jj.jJK.jJ
)", {
    {7, 2, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

// Most of the jelly lies in the bottom three rows: 14 j, 6 J and one K. One more cell is easy to
// overlook, the entry {7, 2} under cream in the third row, far above the rest, which brings the
// total to 22.
constexpr MapDataLevel MapDataLevel33 = {
    .cellState = &cellState33,
    .moveLimit = 27,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {13500, 21500, 31000},
    .numIngredientsOnScreen = 1,
};
// A wrong board or field shows up here at build time, before the level is ever played, so a change
// to the drawing should be compiled with its record.
static_assert(LevelFollowsRules<33, firstLevelProblem(MapDataLevel33)>::value);

namespace {

// Level 34: ingredients - square board; cream; chocolate.
constexpr CellWords cellState34 = boardFromText(R"(
    .........
    .SSSSSSS.
    .ooooooo.
    .cccccCo.
    .occcCCC.
    .ooooooC.
    .oooooCo.
    .EEEEEEE.
    .........
)");

}  // namespace

// Each of the seven columns has at least one cream or chocolate cell between its S and its E, so
// no ingredient starts with a clear straight drop. That goes with 41 moves for only two
// ingredients, one of each kind.
constexpr MapDataLevel MapDataLevel34 = {
    .cellState = &cellState34,
    .moveLimit = 41,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {24500, 39000, 56500},
    .ingredientSpawnDensity = 12,
    .numIngredientsOnScreen = 1,
    .numIngredient = {1, 1},
};
static_assert(LevelFollowsRules<34, firstLevelProblem(MapDataLevel34)>::value);

namespace {

// Level 35: jelly - U board; licorice; jelly; locks.
constexpr CellWords cellState35 = boardFromText(R"(
    SSS...SSS
    jjj...jjj
    Rjj...jjj
    jjj...jKj
    jjjSSSjjj
    jjjjjjjjj
    jjjjjjjjj
    jjKjjjjjj
    .jjjjjjj.
)");

}  // namespace

// There is no L on this board; its two locks are the K cells, which carry jelly too. With 55 j
// that makes 57 cells for 26 moves. One R is drawn, while licoriceMax is 3, so the limit is not
// the starting amount. The two licorice fields are declared ahead of numIngredientsOnScreen and
// have to be written there.
constexpr MapDataLevel MapDataLevel35 = {
    .cellState = &cellState35,
    .moveLimit = 26,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {13500, 21500, 31000},
    .licoriceMax = 3,
    .licoriceSpawn = 3,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<35, firstLevelProblem(MapDataLevel35)>::value);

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

// The seven cells drawn as 2 are the cream of this board, which has no c. Being a score level, it
// sets no target for them, nor for the five chocolate cells.
constexpr MapDataLevel MapDataLevel36 = {
    .cellState = &cellState36,
    .moveLimit = 30,
    .gameMode = ModeScore,
    .numberOfColours = 6,
    .starScoreNum = {10000, 20000, 30000},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<36, firstLevelProblem(MapDataLevel36)>::value);

namespace {

// Level 37: ingredients - cross board; cream.
constexpr CellWords cellState37 = boardFromText(R"(
    ...SSS...
    ...ooo...
    ...ooo...
    SSSoooSSS
    ooocooooo
    EEEoocEEE
    ...cco...
    ...cco...
    ...EEE...
)");

}  // namespace

// The exits are at two heights: the arms end in the sixth row and the middle columns in the last,
// since E belongs at the foot of each column. Putting E only in the bottom row would leave the six
// arm columns without an exit.
constexpr MapDataLevel MapDataLevel37 = {
    .cellState = &cellState37,
    .moveLimit = 34,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {23000, 37000, 53000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .numIngredient = {1, 1},
};
static_assert(LevelFollowsRules<37, firstLevelProblem(MapDataLevel37)>::value);

namespace {

// Level 38: jelly - vase board; chocolate; licorice; double jelly; locks.
constexpr CellWords cellState38 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..LooLo..
    ..jJjjo..
    .SjCJKoS.
    SJCCCJLoS
    oRCjjjLoo
    ooooooooL
    .ooooooo.
)", {
    {3, 4, cellMask(MapCellJelly1)},  // jelly under the blocker
});

}  // namespace

// The entry {3, 4} puts jelly under the single C of the fifth row; the other four chocolate cells
// have no entry. With 7 j, 4 J and one K this makes 13 jelly cells. licoriceMax is 2 and
// licoriceSpawn 6, where level 35 has 3 for both.
constexpr MapDataLevel MapDataLevel38 = {
    .cellState = &cellState38,
    .moveLimit = 25,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {13500, 21500, 31000},
    .licoriceMax = 2,
    .licoriceSpawn = 6,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<38, firstLevelProblem(MapDataLevel38)>::value);

namespace {

// Level 39: time - rect board; licorice; locks.
constexpr CellWords cellState39 = boardFromText(R"(
    .........
    SSSSSSSS.
    oooooooo.
    LoooLoRo.
    ooLLoooL.
    oooLoooo.
    oLooRooo.
    oRoLoooo.
    .........
)");

}  // namespace

// The time level also sets licorice: three R are drawn, the same number as licoriceMax. The limit
// is 60 seconds as on level 20, but with six colours and eight locks.
constexpr MapDataLevel MapDataLevel39 = {
    .cellState = &cellState39,
    .moveLimit = 45,
    .timeLimit = 60,
    .gameMode = ModeTime,
    .numberOfColours = 6,
    .starScoreNum = {19500, 31000, 45000},
    .licoriceMax = 3,
    .licoriceSpawn = 3,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<39, firstLevelProblem(MapDataLevel39)>::value);

namespace {

// Level 40: jelly - stairs board; double jelly; locks.
constexpr CellWords cellState40 = boardFromText(R"(
    SSSSS....
    oJojoS...
    jLJojoS..
    ojLJojoS.
    JojLJojoS
    LJojoJojo
    .oJojoJLj
    ..oJoKoJL
    ...oJojoJ
)");

}  // namespace

// Jelly runs along diagonals, two of J and two of j, with K filling one place on a j diagonal.
// That gives 13 double and 13 single cells, K included, for 20 moves. The six L cells fall on the
// plain squares between them, so shifting a row by one column would break the pattern.
constexpr MapDataLevel MapDataLevel40 = {
    .cellState = &cellState40,
    .moveLimit = 20,
    .gameMode = ModeJelly,
    .numberOfColours = 4,
    .starScoreNum = {11000, 17500, 25500},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<40, firstLevelProblem(MapDataLevel40)>::value);

}  // namespace levels
