// Levels 151 to 160. Boards are drawn with the legend of BoardText.h; words a level does not
// need are left out and stay 0.
#include "levels/BoardText.h"
#include "levels/LevelRecords.h"
#include "levels/LevelRules.h"

namespace levels {

namespace {

// Level 151: bonus collect - a wall of four-layer cream.
constexpr CellWords cellState151 = boardFromText(R"(
    SSSSSSSS.
    oooooooo.
    oooooooo.
    oooooooo.
    oooooooo.
    oooooooo.
    44444444.
    oooooooo.
    .........
)");

}  // namespace

constexpr MapDataLevel MapDataLevel151 = {
    .cellState = &cellState151,
    .moveLimit = 32,
    .gameMode = ModeCollect,
    .numberOfColours = 5,
    .starScoreNum = {33000, 80500, 111000},
    .collect = {{8, 6}, {7, 6}},
};
static_assert(LevelFollowsRules<151, firstLevelProblem(MapDataLevel151, 151)>::value);

namespace {

// Level 152: bonus ingredients - a bottle with six colours and licorice.
constexpr CellWords cellState152 = boardFromText(R"(
    ..SSSSS..
    ..ooooo..
    ..ooooo..
    .SoooooS.
    SoooooooS
    RRRRRRRRR
    ooooooooo
    ooooooooo
    EEEEEEEEE
)");

}  // namespace

constexpr MapDataLevel MapDataLevel152 = {
    .cellState = &cellState152,
    .moveLimit = 30,
    .gameMode = ModeIngredients,
    .numberOfColours = 6,
    .starScoreNum = {44500, 101000, 116000},
    .licoriceMax = 3,
    .licoriceSpawn = 4,
    .ingredientSpawnDensity = 6,
    .numIngredientsOnScreen = 1,
    .numIngredient = {2, 3},
};
static_assert(LevelFollowsRules<152, firstLevelProblem(MapDataLevel152, 152)>::value);

namespace {

// Level 153: bonus time - ninety seconds, holes and a bomb.
constexpr CellWords cellState153 = boardFromText(R"(
    SSSSSSSSS
    oovooovoo
    oo.oBo.oo
    oo^ovo^oo
    oooo.oooo
    oovo^ovoo
    oo.ooo.oo
    oo^ooo^oo
    ooooooooo
)");

}  // namespace

constexpr MapDataLevel MapDataLevel153 = {
    .cellState = &cellState153,
    .moveLimit = 50,
    .timeLimit = 90,
    .gameMode = ModeTime,
    .numberOfColours = 5,
    .starScoreNum = {168000, 193000, 218000},
    .explosionMax = 1,
    .explosionSpawn = 8,
    .explosionTurns = 10,
};
static_assert(LevelFollowsRules<153, firstLevelProblem(MapDataLevel153, 153)>::value);

namespace {

// Level 154: bonus jelly - locked double jelly on the X.
constexpr CellWords cellState154 = boardFromText(R"(
    SSS...SSS
    JJJS.SJJJ
    JJJJSJJJJ
    .JJJJJJJ.
    ..JJJJJ..
    .SJJJJJS.
    SJJJJJJJS
    JJJJ.JJJJ
    JJJ...JJJ
)");

}  // namespace

constexpr MapDataLevel MapDataLevel154 = {
    .cellState = &cellState154,
    .moveLimit = 27,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {63500, 148000, 176000},
};
static_assert(LevelFollowsRules<154, firstLevelProblem(MapDataLevel154, 154)>::value);

namespace {

// Level 155: bonus score - the twelve portals with licorice.
constexpr CellWords cellState155 = boardFromText(R"(
    SSSSSSSSS
    o.Ro.oo.o
    ooooooooo
    ooooooooo
    .........
    ooooooooo
    ooooooooo
    ooooooooo
    ooooooooR
)");
constexpr MapPortal portalPlace155[] = {
    {0, 3, 8, 5},
    {1, 3, 7, 5},
    {2, 3, 6, 5},
    {3, 3, 5, 5},
    {4, 3, 4, 5},
    {5, 3, 3, 5},
    {6, 3, 2, 5},
    {7, 3, 1, 5},
    {8, 3, 0, 5},
    {1, 0, 4, 2},
    {4, 0, 7, 2},
    {7, 0, 1, 2},
};

}  // namespace

constexpr MapDataLevel MapDataLevel155 = {
    .cellState = &cellState155,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 5,
    .starScoreNum = {45000, 57000, 62000},
    .portalNum = 12,
    .portalPlace = portalPlace155,
};
static_assert(LevelFollowsRules<155, firstLevelProblem(MapDataLevel155, 155)>::value);

namespace {

// Level 156: bonus collect - colour bombs with six colours.
constexpr CellWords cellState156 = boardFromText(R"(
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

constexpr MapDataLevel MapDataLevel156 = {
    .cellState = &cellState156,
    .moveLimit = 17,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {12000, 42500, 52500},
    .collect = {{9, 3}},
};
static_assert(LevelFollowsRules<156, firstLevelProblem(MapDataLevel156, 156)>::value);

namespace {

// Level 157: bonus ingredients - the U with cream and chocolate.
constexpr CellWords cellState157 = boardFromText(R"(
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

constexpr MapDataLevel MapDataLevel157 = {
    .cellState = &cellState157,
    .moveLimit = 43,
    .gameMode = ModeIngredients,
    .numberOfColours = 6,
    .starScoreNum = {43000, 110000, 120000},
    .ingredientSpawnDensity = 6,
    .numIngredientsOnScreen = 2,
    .numIngredient = {3, 3},
};
static_assert(LevelFollowsRules<157, firstLevelProblem(MapDataLevel157, 157)>::value);

namespace {

// Level 158: bonus jelly - bombs keep coming over double jelly.
constexpr CellWords cellState158 = boardFromText(R"(
    SSSSSSSSS
    jJJJJJJJj
    jJJJJJJJj
    jJJJJJJJj
    jJJJJJJJj
    jJJJJJJJj
    jJJJJJJJj
    jJJJJJJJj
    jjjjjjjjj
)");

}  // namespace

constexpr MapDataLevel MapDataLevel158 = {
    .cellState = &cellState158,
    .moveLimit = 17,
    .gameMode = ModeJelly,
    .numberOfColours = 5,
    .starScoreNum = {107000, 236000, 253000},
    .explosionMax = 2,
    .explosionSpawn = 8,
    .explosionTurns = 12,
};
static_assert(LevelFollowsRules<158, firstLevelProblem(MapDataLevel158, 158)>::value);

namespace {

// Level 159: bonus collect - three colours with licorice spawning.
constexpr CellWords cellState159 = boardFromText(R"(
    SSSSSSSSS
    ooooooooo
    oooooRooo
    ooooooooo
    ooooooooR
    ooooooooo
    ooooooooo
    ooRoooooo
    oooooRRoR
)");

}  // namespace

constexpr MapDataLevel MapDataLevel159 = {
    .cellState = &cellState159,
    .moveLimit = 21,
    .gameMode = ModeCollect,
    .numberOfColours = 6,
    .starScoreNum = {11500, 27000, 41000},
    .licoriceMax = 5,
    .licoriceSpawn = 3,
    .collect = {{1, 45}, {2, 45}, {6, 45}},
};
static_assert(LevelFollowsRules<159, firstLevelProblem(MapDataLevel159, 159)>::value);

namespace {

// Level 160: bonus score - stairs and chocolate with six colours.
constexpr CellWords cellState160 = boardFromText(R"(
    .......SS
    .....SSoo
    ...SSoooo
    .SSoooooo
    Soooooooo
    ooooooooo
    ooooooooo
    ooooooooo
    CCCCCCCCC
)");

}  // namespace

constexpr MapDataLevel MapDataLevel160 = {
    .cellState = &cellState160,
    .moveLimit = 25,
    .gameMode = ModeScore,
    .numberOfColours = 6,
    .starScoreNum = {36500, 40500, 54500},
};
static_assert(LevelFollowsRules<160, firstLevelProblem(MapDataLevel160, 160)>::value);

}  // namespace levels
