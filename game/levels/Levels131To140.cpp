// Levels 131 to 140. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 131: ingredients - towers on a chocolate floor.
constexpr CellWords cellState131 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    ooo...ooo
    ooo...ooo
    oooSSSooo
    ooooooooo
    ooooooooo
    CCCCCCCCC
    EEEEEEEEE
)");

}  // namespace

// The record stores the address of the board, so cellState131 has to remain a constexpr object
// with static storage for this initializer to be a constant expression. Designated initializers
// must follow the member order of MapDataLevel, so a new field goes in its declared place, not at
// the end. Chocolate fills all of row 7, directly above the exits, so ingredients in every column
// have to get through it. The goal is 3 + 3 = 6 ingredients.
constexpr MapDataLevel MapDataLevel131 = {
    .cellState = &cellState131,
    .moveLimit = 21,
    .gameMode = ModeIngredients,
    .numberOfColours = 5,
    .starScoreNum = {48500, 109000, 111000},
    .ingredientSpawnDensity = 6,
    .numIngredientsOnScreen = 2,
    .numIngredient = {3, 3},
};
// The check runs while compiling, so a record that breaks a rule stops the build. The level number
// appears in the template argument, the record name and the call; change all three together when
// copying a level.
static_assert(LevelFollowsRules<131, firstLevelProblem(MapDataLevel131, 131)>::value);

namespace {

// Level 132: jelly - six colours; double jelly across the heart.
constexpr CellWords cellState132 = boardFromText(R"(
    ..SS.SS..
    .SjjSjjS.
    SJJJJJJJS
    JJJJJJJJJ
    JJJJJJJJJ
    .jjjjjjj.
    ..jjjjj..
    ...jjj...
    ....j....
)");

}  // namespace

// The drawing holds 25 double and 20 single jelly cells, so 25 * 2 + 20 = 70 layers have to go in
// 23 moves.
constexpr MapDataLevel MapDataLevel132 = {
    .cellState = &cellState132,
    .moveLimit = 23,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {39000, 111000, 125000},
};
static_assert(LevelFollowsRules<132, firstLevelProblem(MapDataLevel132, 132)>::value);

namespace {

// Level 133: score - factories and licorice.
constexpr CellWords cellState133 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooRoR
    oFoooooFo
    ooRoooooo
    oooooooRo
)");

}  // namespace

// licoriceMax and licoriceSpawn stay 0 here, so the record asks for no licorice beyond the four
// pieces drawn on the board.
constexpr MapDataLevel MapDataLevel133 = {
    .cellState = &cellState133,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {78000, 95000, 106000},
};
static_assert(LevelFollowsRules<133, firstLevelProblem(MapDataLevel133, 133)>::value);

namespace {

// Level 134: collect - every other candy locked.
constexpr CellWords cellState134 = boardFromText(R"(
    ..SSSSS..
    .SoLoLoS.
    SoLoLoLoS
    oLoLoLoLo
    LoLoLoLoL
    oLoLoLoLo
    LoLoLoLoL
    .LoLoLoL.
    ..LoLoL..
)");

}  // namespace

// Each collect pair is a kind followed by an amount, so this asks for eight of kind 8. The locks
// sit where column + row is even, which means no two of the 30 locked cells share an edge.
constexpr MapDataLevel MapDataLevel134 = {
    .cellState = &cellState134,
    .moveLimit = 13,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {12500, 28500, 41000},
    .collect = {{8, 8}},
};
static_assert(LevelFollowsRules<134, firstLevelProblem(MapDataLevel134, 134)>::value);

namespace {

// Level 135: time - two minutes; a bomb keeps coming.
constexpr CellWords cellState135 = boardFromText(R"(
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

// timeLimit is in seconds: 120 gives the two minutes. moveLimit is still filled in, with the same
// 50 as the other time levels.
constexpr MapDataLevel MapDataLevel135 = {
    .cellState = &cellState135,
    .moveLimit = 50,
    .timeLimit = 120,
    .gameMode = ModeTime,
    .numberOfColours = 5,
    .starScoreNum = {349000, 401000, 453000},
    .explosionMax = 1,
    .explosionSpawn = 10,
    .explosionTurns = 10,
};
static_assert(LevelFollowsRules<135, firstLevelProblem(MapDataLevel135, 135)>::value);

namespace {

// Level 136: jelly - double jelly below the portals.
constexpr CellWords cellState136 = boardFromText(R"(
    SSSSSSSSS
    jjjjjjjjj
    jjjjjjjjj
    jjjjjjjjj
    .........
    jjjjjjjjj
    JJJJJJJJJ
    JJJJJJJJJ
    JJJJJJJJJ
)");
// Each row is entry column, entry row, exit column, exit row, counted from 0 at the top left. Exit
// column is 8 minus entry column, so {0, 3, 8, 5} carries pieces from the left edge to the right
// edge and column 4 goes straight down. Row 4 is a gap and row 5 has no spawn cells, so the lower
// half depends on these portals for new pieces.
constexpr MapPortal portalPlace136[] = {
    {0, 3, 8, 5},
    {1, 3, 7, 5},
    {2, 3, 6, 5},
    {3, 3, 5, 5},
    {4, 3, 4, 5},
    {5, 3, 3, 5},
    {6, 3, 2, 5},
    {7, 3, 1, 5},
    {8, 3, 0, 5},
};

}  // namespace

// portalNum is typed by hand and must equal the number of rows in portalPlace136; change both
// together.
constexpr MapDataLevel MapDataLevel136 = {
    .cellState = &cellState136,
    .moveLimit = 22,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {61500, 142000, 153000},
    .portalNum = 9,
    .portalPlace = portalPlace136,
};
static_assert(LevelFollowsRules<136, firstLevelProblem(MapDataLevel136, 136)>::value);

namespace {

// Level 137: ingredients - six colours; a band of double cream under the U.
constexpr CellWords cellState137 = boardFromText(R"(
    SSS...SSS
    ooo...ooo
    ooo...ooo
    ooo...ooo
    ooo...ooo
    oooSSSooo
    222222222
    ooooooooo
    EEEEEEEEE
)");

}  // namespace

// The cream in row 6 spans all nine columns, so no ingredient reaches the exits in row 8 until it
// is opened.
constexpr MapDataLevel MapDataLevel137 = {
    .cellState = &cellState137,
    .moveLimit = 28,
    .gameMode = ModeIngredients,
    .numberOfColours = 6,
    .starScoreNum = {35000, 77500, 86000},
    .ingredientSpawnDensity = 6,
    .numIngredientsOnScreen = 1,
    .numIngredient = {3, 2},
};
static_assert(LevelFollowsRules<137, firstLevelProblem(MapDataLevel137, 137)>::value);

namespace {

// Level 138: score - a breather: four colours over chocolate.
constexpr CellWords cellState138 = boardFromText(R"(
    SSSSSSSS.
    oooooooo.
    oooooooo.
    oooooooo.
    oooooooo.
    oooooooo.
    oooooooo.
    CCCCCCCC.
    .........
)");

}  // namespace

// Fewer colours make matches and cascades more frequent, so star scores do not carry over between
// colour counts: the first star is 202000 in 20 moves here, against 78000 in 25 moves with five
// colours in level 133.
constexpr MapDataLevel MapDataLevel138 = {
    .cellState = &cellState138,
    .moveLimit = 20,
    .gameMode = ModeScore,
    .numberOfColours = 4,
    .starScoreNum = {202000, 213000, 274000},
};
static_assert(LevelFollowsRules<138, firstLevelProblem(MapDataLevel138, 138)>::value);

namespace {

// Level 139: collect - locks and a bomb around the ring; make colour bombs.
constexpr CellWords cellState139 = boardFromText(R"(
    SSSSSSSSS
    oBooooooo
    ooLvvvLoo
    ooL...Loo
    ooL...Loo
    ooL...Loo
    ooL^^^Loo
    ooooooooo
    ooooooooo
)");

}  // namespace

// Kind 9 is the colour bomb, and two are needed. explosionSpawn stays 0, unlike level 135, so the
// record sets no spawning beyond the bomb drawn on the board.
constexpr MapDataLevel MapDataLevel139 = {
    .cellState = &cellState139,
    .moveLimit = 14,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {26000, 62500, 72500},
    .explosionMax = 1,
    .explosionTurns = 15,
    .collect = {{9, 2}},
};
static_assert(LevelFollowsRules<139, firstLevelProblem(MapDataLevel139, 139)>::value);

namespace {

// Level 140: jelly - the last stage: double jelly in the middle, cream and a factory.
constexpr CellWords cellState140 = boardFromText(R"(
    SSSSSSSSS
    jjjjjjjjj
    jjcccccjj
    jjcJJJcjj
    jjcJFJcjj
    jjcJJJcjj
    jjcccccjj
    jjjjjjjjj
    jjjjjjjjj
)", {
    // double jelly under the pieces
    {2, 2, cellMask(MapCellJelly2)}, {3, 2, cellMask(MapCellJelly2)}, {4, 2, cellMask(MapCellJelly2)},
    {5, 2, cellMask(MapCellJelly2)}, {6, 2, cellMask(MapCellJelly2)}, {2, 3, cellMask(MapCellJelly2)},
    {6, 3, cellMask(MapCellJelly2)}, {2, 4, cellMask(MapCellJelly2)}, {6, 4, cellMask(MapCellJelly2)},
    {2, 5, cellMask(MapCellJelly2)}, {6, 5, cellMask(MapCellJelly2)}, {2, 6, cellMask(MapCellJelly2)},
    {3, 6, cellMask(MapCellJelly2)}, {4, 6, cellMask(MapCellJelly2)}, {5, 6, cellMask(MapCellJelly2)},
    {6, 6, cellMask(MapCellJelly2)}, {4, 4, cellMask(MapCellJelly2)},
});

}  // namespace

// Cream and factory letters carry no jelly, so the board's extra list adds it under 16 cream cells
// and the factory. With the 8 cells drawn as J that makes a full 5 by 5 square of double jelly. If
// a cream cell moves in the drawing, its entry in the list has to move too.
constexpr MapDataLevel MapDataLevel140 = {
    .cellState = &cellState140,
    .moveLimit = 37,
    .gameMode = ModeJelly,
    .numberOfColours = 6,
    .starScoreNum = {63500, 169000, 186000},
};
static_assert(LevelFollowsRules<140, firstLevelProblem(MapDataLevel140, 140)>::value);

}  // namespace levels
