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

// The board text becomes cell words while compiling, and the record holds a pointer to the result,
// so cellState1 has to stay a namespace-scope constant for its address to be usable here. In the
// collect list the first number names the item and the second the amount: {4, 10} is ten of item
// 4, the orange candy, with ten moves to gather them. Designated initialisers must follow the
// order in which the struct declares its members, so a field added here goes at its declared place
// and not simply at the end.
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
// The check runs in the compiler, so a record that breaks a rule stops the build. The level number
// is typed by hand, apart from the record's name, and both must be changed when a level is copied.
static_assert(LevelFollowsRules<1, firstLevelProblem(MapDataLevel1)>::value);

namespace {

// Level 2: score - square board.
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

// A score level lists no targets; its goals are the three star scores, kept in rising order. The
// outer dots pad the seven by seven board to the nine by nine drawing.
constexpr MapDataLevel MapDataLevel2 = {
    .cellState = &cellState2,
    .moveLimit = 37,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {17500, 28000, 40000},
    .explosionTurns = 12,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<2, firstLevelProblem(MapDataLevel2)>::value);

namespace {

// Level 3: jelly - wide board; jelly.
constexpr CellWords cellState3 = boardFromText(R"(
    .SSSSSSS.
    .jjjjjjj.
    .jjjjjjj.
    .jjjjjjj.
    .jjjjjjj.
    .jjjjjjj.
    .jjjjjjj.
    .jjjjjjj.
    .jjjjjjj.
)");

}  // namespace

// The record has no jelly count, so the amount to clear shows only in the drawing: eight rows of
// seven j, or 56 cells, for 34 moves.
constexpr MapDataLevel MapDataLevel3 = {
    .cellState = &cellState3,
    .moveLimit = 34,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {9500, 15000, 22000},
    .explosionTurns = 12,
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<3, firstLevelProblem(MapDataLevel3)>::value);

namespace {

// Level 4: collect - narrow board.
constexpr CellWords cellState4 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
)");

}  // namespace

// Two targets make 20 + 15 = 35 items for 25 moves. List entries that are not written stay 0.
constexpr MapDataLevel MapDataLevel4 = {
    .cellState = &cellState4,
    .moveLimit = 25,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {7000, 11000, 16000},
    .explosionTurns = 12,
    .numIngredientsOnScreen = 1,
    .collect = {{4, 20}, {1, 15}},
};
static_assert(LevelFollowsRules<4, firstLevelProblem(MapDataLevel4)>::value);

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

// Three targets of 15 make 45 items for 20 moves, with six colours on the board. explosionTurns is
// left out and so is 0, unlike the 12 on levels 1 to 4.
constexpr MapDataLevel MapDataLevel5 = {
    .cellState = &cellState5,
    .moveLimit = 20,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {5000, 10000, 20000},
    .numIngredientsOnScreen = 1,
    .collect = {{1, 15}, {2, 15}, {3, 15}},
};
static_assert(LevelFollowsRules<5, firstLevelProblem(MapDataLevel5)>::value);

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

// The jelly covers 12 of the 45 open cells, which goes with the short limit of 16 moves.
constexpr MapDataLevel MapDataLevel6 = {
    .cellState = &cellState6,
    .moveLimit = 16,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {9000, 11000, 13000},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<6, firstLevelProblem(MapDataLevel6)>::value);

namespace {

// Level 7: score - square board.
constexpr CellWords cellState7 = boardFromText(R"(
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

// The drawing equals that of level 2 but is a separate copy, so a change to one board does not
// reach the other. The levels differ in the record: four colours and 30 moves here, five and 37
// there.
constexpr MapDataLevel MapDataLevel7 = {
    .cellState = &cellState7,
    .moveLimit = 30,
    .gameMode = ModeScore,
    .numberOfColours = 4,
    .starScoreNum = {16500, 26500, 38000},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<7, firstLevelProblem(MapDataLevel7)>::value);

namespace {

// Level 8: jelly - wide board; jelly.
constexpr CellWords cellState8 = boardFromText(R"(
    .SSSSSSS.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .ooooooo.
    .jjjjjjj.
    .jjjjjjj.
    .jjjjjjj.
)");

}  // namespace

// Jelly fills the bottom three rows, 3 x 7 = 21 cells, with the same 34 moves that level 3 gives
// for 56.
constexpr MapDataLevel MapDataLevel8 = {
    .cellState = &cellState8,
    .moveLimit = 34,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {10500, 17000, 24000},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<8, firstLevelProblem(MapDataLevel8)>::value);

namespace {

// Level 9: ingredients - narrow board.
constexpr CellWords cellState9 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..ooooo..
    ..EEEEE..
)");

}  // namespace

// numIngredient holds one amount per kind, so {2, 2} asks for four in total, brought down to the E
// row. numIngredientsOnScreen does not mark an ingredients level, since the other modes set it to
// 1 as well; gameMode does.
constexpr MapDataLevel MapDataLevel9 = {
    .cellState = &cellState9,
    .moveLimit = 32,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {30000, 48000, 69000},
    .ingredientSpawnDensity = 15,
    .numIngredientsOnScreen = 1,
    .numIngredient = {2, 2},
};
static_assert(LevelFollowsRules<9, firstLevelProblem(MapDataLevel9)>::value);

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

// keepInitialBoard goes with the dashes, which are open but empty cells, unlike the dots of other
// boards. The 22 i cells form a five by five block less the three dashes in the middle of its
// centre row.
constexpr MapDataLevel MapDataLevel10 = {
    .cellState = &cellState10,
    .keepInitialBoard = 1,
    .moveLimit = 25,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {6000, 10000, 15000},
    .numIngredientsOnScreen = 1,
};
static_assert(LevelFollowsRules<10, firstLevelProblem(MapDataLevel10)>::value);

}  // namespace levels
