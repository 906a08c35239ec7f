// The level rules on small hand-made boards: a sound record passes, and each kind of fault is found
// and placed on the right cell.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "levels/BoardText.h"
#include "levels/LevelRules.h"

namespace {

// A 5 x 5 board in the top-left corner with a spawn row on top.
constexpr const char* kSmallBoard = R"(
    SSSSS....
    ooooo....
    ooooo....
    ooooo....
    ooooo....
    .........
    .........
    .........
    .........
)";

// The same with an exit row at the bottom, for the ingredient mode.
constexpr const char* kIngredientBoard = R"(
    SSSSS....
    ooooo....
    ooooo....
    ooooo....
    EEEEE....
    .........
    .........
    .........
    .........
)";

// Ten spawn cells with a candy: column 0 has a second part that spawns again.
constexpr const char* kTenSpawnBoard = R"(
    SSSSSSSSS
    Eoooooooo
    .oooooooo
    Soooooooo
    EEEEEEEEE
    .........
    .........
    .........
    .........
)";

// Two parts of one column joined by a gap: rows 0..2 and 5..8 of columns 0..4.
constexpr const char* kGapBoard = R"(
    SSSSS....
    ooooo....
    vvvvv....
    .........
    .........
    ^^^^^....
    ooooo....
    ooooo....
    ooooo....
)";

// A record together with the storage it points to, so that a case can edit any part of it.
struct Fixture {
    // A new record has no cells or portals attached. The constructor fills in its numbers, and
    // problems() connects it to the two containers below.
    MapDataLevel record;
    CellWords cells{};
    // The record's portalNum does not follow the length of this list. A case that wants its
    // portals played sets both: two entries with portalNum = 1 leave the second one idle.
    std::vector<MapPortal> portals;

    // Fills in the numbers that a record of the given mode needs to pass the rules, so that the
    // edit of a case is what breaks it. The board must suit the mode as well: an ingredient level
    // needs exit cells and a jelly level needs a jelly cell, and neither is added here.
    explicit Fixture(const char* board, int32_t mode = ModeScore) {
        cells = parseBoardText(board).cells;
        record.moveLimit = 20;
        record.gameMode = mode;
        // With five colours, collect kind 5 (purple) is out of play, which the collect cases
        // depend on.
        record.numberOfColours = 5;
        // The scores must be positive and rising. Lowering the third to 1500 puts it under the
        // second, and a first score of 0 is refused too.
        record.starScoreNum[0] = 1000;
        record.starScoreNum[1] = 2000;
        record.starScoreNum[2] = 3000;
        // An ingredient level needs all three of these above zero: the density, the number on
        // screen and at least one required ingredient. One on screen also stays within the five
        // spawn cells of kIngredientBoard.
        if (mode == ModeIngredients) {
            record.ingredientSpawnDensity = 15;
            record.numIngredientsOnScreen = 1;
            record.numIngredient[1] = 1;
        }
        // The clock is set for this mode alone, because a time limit in a score level is itself a
        // fault. The rules accept 60, 90 or 120 here, so 45 and 0 both fail.
        if (mode == ModeTime) record.timeLimit = 60;
        // One slot with both a kind and a count is enough for a collect level; a kind with a count
        // of 0 would be reported as half used.
        if (mode == ModeCollect) record.collect[0] = {1, 10};
    }
    // Returns the word itself, so assigning to it replaces every bit the board letter gave the
    // cell. The words lie row by row, nine to a row: cell (3, 2) is word 2 * 9 + 3 = 21. Both x
    // and y must be within 0..8.
    uint32_t& at(int x, int y) { return cells[static_cast<std::size_t>(y * 9 + x)]; }
    // Attaches the cells and the portal list anew on each call, since assigning to the vector may
    // have moved its storage. Tests that hand the record to another function must call this first,
    // or set cellState themselves, or the record has no cells. After a later change to the portal
    // list it has to be called again.
    LevelProblemList problems() {
        record.cellState = &cells;
        record.portalPlace = portals;
        return findLevelProblems(record);
    }
};

// Joins the descriptions for a failure message; a sound record gives an empty string.
std::string listOf(const LevelProblemList& list) {
    std::string text;
    for (int i = 0; i < list.size(); ++i) text += describeLevelProblem(list[i]) + "; ";
    return text;
}

// One fault per entry: the board and mode give the starting fixture, the edit breaks it, and the
// expected rule must then be reported. The name appears in the failure message, so it should tell
// the entries apart.
struct RuleCase {
    const char* name;
    const char* board;
    int32_t mode;
    // Runs after the constructor and before problems(), so it may change the record, the cells or
    // the portals. It is empty where the board and mode are already at fault together, such as a
    // jelly level on a board without jelly.
    std::function<void(Fixture&)> edit;
    LevelRule expected;
    int x = -1;  // cell (or collect slot in x) the problem must name; -1 = not checked
    int y = -1;
};

// The cell words are sums of bits: 0x2 is a candy, 0x4 a jelly and 0x10 a spawn, so 0x6 is a candy
// on jelly and 0x12 a candy on a spawn cell. An edit must give the whole word, candy included. The
// place named is not always the place edited. Changing the exit at (3, 4) to a plain cell is
// reported at (3, 0), the spawn cell whose path no longer ends well, and spoiling the lower end of
// a gap at (1, 5) is reported at its upper end, (1, 2).
const RuleCase kRuleCases[] = {
    {"no moves", kSmallBoard, ModeScore, [](Fixture& f) { f.record.moveLimit = 0; }, LevelRule::MovesOutOfRange},
    {"seven colours", kSmallBoard, ModeScore, [](Fixture& f) { f.record.numberOfColours = 7; }, LevelRule::ColoursOutOfRange},
    {"two colours", kSmallBoard, ModeScore, [](Fixture& f) { f.record.numberOfColours = 2; }, LevelRule::ColoursOutOfRange},
    {"falling stars", kSmallBoard, ModeScore,
     [](Fixture& f) { f.record.starScoreNum[2] = 1500; }, LevelRule::StarScoresNotRising},
    {"no first star", kSmallBoard, ModeScore,
     [](Fixture& f) { f.record.starScoreNum[0] = 0; }, LevelRule::StarScoresNotRising},
    {"clock in a score level", kSmallBoard, ModeScore,
     [](Fixture& f) { f.record.timeLimit = 60; }, LevelRule::TimeLimitOutsideTimeMode},
    {"odd clock", kSmallBoard, ModeTime, [](Fixture& f) { f.record.timeLimit = 45; }, LevelRule::TimeLimitNotAllowed},
    {"time level without clock", kSmallBoard, ModeTime,
     [](Fixture& f) { f.record.timeLimit = 0; }, LevelRule::TimeLimitNotAllowed},
    {"mode five", kSmallBoard, ModeScore, [](Fixture& f) { f.record.gameMode = 5; }, LevelRule::UnknownMode},
    {"keep flag two", kSmallBoard, ModeScore,
     [](Fixture& f) { f.record.keepInitialBoard = 2; }, LevelRule::KeepInitialBoardNotFlag},
    {"negative licorice", kSmallBoard, ModeScore,
     [](Fixture& f) { f.record.licoriceMax = -1; }, LevelRule::NegativeObstacleWord},
    {"bomb of three turns", kSmallBoard, ModeScore,
     [](Fixture& f) { f.at(2, 2) = 0x20002; f.record.explosionTurns = 3; }, LevelRule::BombCountdownOutOfRange},
    {"jelly in a score level", kSmallBoard, ModeScore,
     [](Fixture& f) { f.at(3, 2) = 0x6; }, LevelRule::JellyOutsideJellyMode, 3, 2},
    {"jelly level without jelly", kSmallBoard, ModeJelly, [](Fixture&) {}, LevelRule::NoJellyInJellyMode},
    {"both jelly layers", kSmallBoard, ModeJelly,
     [](Fixture& f) { f.at(1, 3) = 0xe; }, LevelRule::BothJellyLayers, 1, 3},
    {"exit in a score level", kSmallBoard, ModeScore,
     [](Fixture& f) { f.at(4, 4) = 0x202; }, LevelRule::ExitOutsideIngredientMode, 4, 4},
    {"bit 13", kSmallBoard, ModeScore, [](Fixture& f) { f.at(0, 1) = 0x2002; }, LevelRule::UnusedCellBit, 0, 1},
    {"bit 22", kSmallBoard, ModeScore, [](Fixture& f) { f.at(1, 1) = 0x400002; }, LevelRule::UnusedCellBit, 1, 1},
    {"bit 31", kSmallBoard, ModeScore, [](Fixture& f) { f.at(2, 1) = 0x80000002u; }, LevelRule::UnusedCellBit, 2, 1},
    {"chocolate not blocked", kSmallBoard, ModeScore,
     [](Fixture& f) { f.at(2, 3) = 0x100; }, LevelRule::BlockerNotBlocked, 2, 3},
    {"blocked alone", kSmallBoard, ModeScore, [](Fixture& f) { f.at(2, 3) = 0x20; }, LevelRule::BlockedWithoutBlocker, 2, 3},
    {"candy in chocolate", kSmallBoard, ModeScore,
     [](Fixture& f) { f.at(2, 3) = 0x122; }, LevelRule::BlockerHoldsPiece, 2, 3},
    {"lock without candy", kSmallBoard, ModeScore, [](Fixture& f) { f.at(2, 3) = 0x80; }, LevelRule::LockWithoutCandy, 2, 3},
    {"two cream bits", kSmallBoard, ModeScore,
     [](Fixture& f) { f.at(2, 3) = 0x80060; }, LevelRule::CreamLayersMixed, 2, 3},
    {"chocolate on factory", kSmallBoard, ModeScore,
     [](Fixture& f) { f.at(2, 3) = 0x800120; }, LevelRule::ChocolateOnFactory, 2, 3},
    {"licorice on bomb", kSmallBoard, ModeScore,
     [](Fixture& f) { f.at(2, 3) = 0x30002; }, LevelRule::LicoriceOnBomb, 2, 3},
    {"gap without mark", kSmallBoard, ModeScore,
     [](Fixture& f) { f.at(0, 4) = 0x802; }, LevelRule::GapMarkMismatch, 0, 4},
    {"gap over a board cell", kSmallBoard, ModeScore,
     [](Fixture& f) { f.at(0, 2) = 0xc02; }, LevelRule::GapBelowOverBoardCell, 0, 2},
    {"gap below into a spawn cell", kGapBoard, ModeScore,
     [](Fixture& f) { f.at(1, 5) = 0x12; }, LevelRule::GapBelowUnpaired, 1, 2},
    {"gap above from a plain cell", kGapBoard, ModeScore,
     [](Fixture& f) { f.at(3, 2) = 0x2; }, LevelRule::GapAboveUnpaired, 3, 5},
    {"column without spawn", kSmallBoard, ModeScore,
     [](Fixture& f) { f.at(2, 0) = 0x2; }, LevelRule::ColumnTopNotFed, 2, 0},
    {"lower part without feed", kGapBoard, ModeScore,
     [](Fixture& f) { f.at(4, 2) = 0x2; f.at(4, 5) = 0x2; }, LevelRule::ColumnTopNotFed, 4, 5},
    {"chocolate on top", kSmallBoard, ModeScore,
     [](Fixture& f) { f.at(1, 0) = 0x120; }, LevelRule::ColumnTopBlocked, 1, 0},
    {"collect nothing", kSmallBoard, ModeCollect, [](Fixture& f) { f.record.collect[0] = {}; }, LevelRule::NoCollectTarget},
    {"collect purple with five colours", kSmallBoard, ModeCollect,
     [](Fixture& f) { f.record.collect[1] = {5, 10}; }, LevelRule::CollectColourNotInPlay, 1},
    {"collect kind 16", kSmallBoard, ModeCollect,
     [](Fixture& f) { f.record.collect[2] = {16, 1}; }, LevelRule::CollectKindUnknown, 2},
    {"collect kind without count", kSmallBoard, ModeCollect,
     [](Fixture& f) { f.record.collect[2] = {3, 0}; }, LevelRule::CollectSlotHalfUsed, 2},
    {"ingredients without exit", kSmallBoard, ModeIngredients, [](Fixture&) {}, LevelRule::NoIngredientExit},
    {"ingredient density 0", kIngredientBoard, ModeIngredients,
     [](Fixture& f) { f.record.ingredientSpawnDensity = 0; }, LevelRule::IngredientDensityNotPositive},
    {"no ingredient on screen", kIngredientBoard, ModeIngredients,
     [](Fixture& f) { f.record.numIngredientsOnScreen = 0; }, LevelRule::IngredientsOnScreenNotPositive},
    {"no ingredient required", kIngredientBoard, ModeIngredients,
     [](Fixture& f) { f.record.numIngredient[1] = 0; }, LevelRule::NoIngredientRequired},
    {"more on screen than spawn cells", kIngredientBoard, ModeIngredients,
     [](Fixture& f) { f.record.numIngredientsOnScreen = 6; }, LevelRule::TooFewIngredientSpawns},
    {"ten spawn candidates", kTenSpawnBoard, ModeIngredients, [](Fixture&) {}, LevelRule::TooManyIngredientSpawns},
    {"column without exit", kIngredientBoard, ModeIngredients,
     [](Fixture& f) { f.at(3, 4) = 0x2; }, LevelRule::IngredientPathMissesExit, 3, 0},
    {"factory in the way", kIngredientBoard, ModeIngredients,
     [](Fixture& f) { f.at(1, 2) = 0x800020; }, LevelRule::IngredientPathHitsFactory, 1, 0},
    {"portal count beyond list", kSmallBoard, ModeScore,
     [](Fixture& f) { f.record.portalNum = 1; }, LevelRule::PortalCountBeyondList},
    {"nineteen portals", kSmallBoard, ModeScore,
     [](Fixture& f) { f.record.portalNum = 19; }, LevelRule::PortalCountOutOfRange},
    {"portal list of nineteen", kSmallBoard, ModeScore,
     [](Fixture& f) { f.portals.assign(19, MapPortal{0, 4, 1, 0}); }, LevelRule::PortalListTooLong},
    {"portal off the board", kSmallBoard, ModeScore,
     [](Fixture& f) { f.portals = {{0, 4, 9, 0}}; }, LevelRule::PortalOffBoard},
    {"portal entrance outside the board shape", kSmallBoard, ModeScore,
     [](Fixture& f) { f.portals = {{7, 7, 2, 0}}; f.record.portalNum = 1; }, LevelRule::PortalNotOnBoardCell, 7, 7},
    {"portal entrance above a board cell", kSmallBoard, ModeScore,
     [](Fixture& f) { f.portals = {{0, 2, 1, 0}}; f.record.portalNum = 1; }, LevelRule::PortalEntranceHasCellBelow, 0, 2},
    {"portal exit below a board cell", kSmallBoard, ModeScore,
     [](Fixture& f) { f.portals = {{0, 4, 1, 3}}; f.record.portalNum = 1; }, LevelRule::PortalExitHasCellAbove, 1, 3},
    {"two portals into one exit", kSmallBoard, ModeScore,
     [](Fixture& f) { f.portals = {{0, 4, 3, 0}, {1, 4, 3, 0}}; f.record.portalNum = 2; }, LevelRule::PortalSharedExit, 3, 0},
    {"portals feeding each other", kGapBoard, ModeScore,
     [](Fixture& f) { f.portals = {{0, 8, 1, 0}, {1, 8, 0, 0}}; f.record.portalNum = 2; }, LevelRule::PortalLoop},
};

}  // namespace

// The cases in kRuleCases mean something only if their starting fixtures are sound; otherwise a
// fault could be found without its edit. kTenSpawnBoard is absent because its ten spawn cells are
// a fault by themselves, and jelly mode is absent because none of these boards holds jelly.
TEST(LevelRules, SoundFixturesHaveNoProblems) {
    Fixture small(kSmallBoard);
    EXPECT_TRUE(small.problems().empty()) << listOf(small.problems());
    Fixture ingredients(kIngredientBoard, ModeIngredients);
    EXPECT_TRUE(ingredients.problems().empty()) << listOf(ingredients.problems());
    // Rows 5..8 of this board have no spawn cell. They pass because the gap from row 2 to row 5
    // feeds them.
    Fixture gaps(kGapBoard);
    EXPECT_TRUE(gaps.problems().empty()) << listOf(gaps.problems());
    Fixture timed(kSmallBoard, ModeTime);
    EXPECT_TRUE(timed.problems().empty()) << listOf(timed.problems());
    Fixture collect(kSmallBoard, ModeCollect);
    EXPECT_TRUE(collect.problems().empty()) << listOf(collect.problems());
}

// Looks for the expected problem anywhere in the list and tolerates others beside it, because one
// edit can break several rules at once. That a sound record reports nothing is checked by the test
// above.
TEST(LevelRules, EachFaultIsFoundWhereItIs) {
    for (const RuleCase& c : kRuleCases) {
        Fixture f(c.board, c.mode);
        c.edit(f);
        LevelProblemList list = f.problems();
        bool found = false;
        for (int i = 0; i < list.size(); ++i) {
            const LevelProblem& p = list[i];
            if (p.rule != c.expected) continue;
            // A coordinate of -1 in the case is not compared. The collect cases give only x, the
            // slot number, so "collect kind 16" needs x = 2 and accepts whatever y holds.
            if (c.x >= 0 && p.x != c.x) continue;
            if (c.y >= 0 && p.y != c.y) continue;
            found = true;
        }
        // The whole list is printed, so a failure shows whether the rule was missed or was
        // reported at another cell.
        EXPECT_TRUE(found) << c.name << ": got " << listOf(list);
    }
}

TEST(LevelRules, ColourCountZeroPlaysPurple) {
    Fixture f(kSmallBoard, ModeCollect);
    f.record.collect[1] = {5, 10};  // purple is the sixth colour
    // With five colours in play, kinds above 4 are not available as colours, so the second target
    // cannot be met.
    EXPECT_TRUE(f.problems().contains(LevelRule::CollectColourNotInPlay));
    f.record.numberOfColours = 0;  // 0 means six colours
    // An empty list proves two things: the target is now accepted, and 0 is not itself reported as
    // a colour count out of range, although 2 and 7 are.
    EXPECT_TRUE(f.problems().empty()) << listOf(f.problems());
}

// The upper limit from its permitted side: all nine cells of row 0 spawn, and kTenSpawnBoard, with
// one more at (0, 3), is refused.
TEST(LevelRules, NineSpawnCandidatesAreEnough) {
    Fixture f(R"(
        SSSSSSSSS
        ooooooooo
        EEEEEEEEE
        .........
        .........
        .........
        .........
        .........
        .........
    )", ModeIngredients);
    EXPECT_TRUE(f.problems().empty()) << listOf(f.problems());
}

TEST(LevelRules, InactivePortalListIsNotPlayed) {
    // A list whose entries would break the portal rules is fine while the portal count is 0.
    Fixture f(kSmallBoard);
    // Played, the first entry would fail because cells lie below (0, 2) and above (1, 3), and the
    // second because (7, 7) is not part of the board. All coordinates stay within 0..8 and the
    // list is short on purpose: the length of the list and the range of its coordinates are
    // checked even while the count is 0, as the cases "portal list of nineteen" and "portal off
    // the board" show.
    f.portals = {{0, 2, 1, 3}, {7, 7, 7, 7}};
    EXPECT_TRUE(f.problems().empty()) << listOf(f.problems());
}

TEST(LevelRules, PortalExitFeedsItsColumnAndPortalsLeadIngredientsToExits) {
    // Columns 0..1 spawn and lead through portals to columns 3..4, which end in exits; column 2 is
    // not part of the board.
    Fixture f(R"(
        SS.^^....
        oo.oo....
        oo.oo....
        vv.EE....
        .........
        .........
        .........
        .........
        .........
    )", ModeIngredients);
    // Each entry gives the entrance and then the exit: (0, 3) leads to (3, 0), and (1, 3) to (4,
    // 0). An ingredient from (0, 0) falls to (0, 3), comes out at (3, 0) and ends on the exit cell
    // (3, 3).
    f.portals = {{0, 3, 3, 0}, {1, 3, 4, 0}};
    f.record.portalNum = 2;
    EXPECT_TRUE(f.problems().empty()) << listOf(f.problems());
    // The list keeps both entries; lowering the count alone must switch the second portal off.
    f.record.portalNum = 1;  // column 4 is no longer fed, and column 1 leads nowhere
    LevelProblemList list = f.problems();
    // One lost portal breaks two rules in two columns, so the test asks for each rule instead of
    // an exact list.
    EXPECT_TRUE(list.contains(LevelRule::ColumnTopNotFed)) << listOf(list);
    EXPECT_TRUE(list.contains(LevelRule::IngredientPathMissesExit)) << listOf(list);
}

TEST(LevelRules, ProblemsReadAsLinesWithLevelAndPlace) {
    Fixture f(kSmallBoard);
    f.at(3, 2) = 0x6;
    // The record goes straight to checkLevelRecord, so the cells are attached by hand here in
    // place of a call to problems().
    f.record.cellState = &f.cells;
    std::vector<std::string> lines = checkLevelRecord(42, f.record);
    // Stops the test if the count differs, since lines[0] is read next.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "level 42: cell (3, 2): jelly outside the jelly mode");

    Fixture g(kSmallBoard);
    g.record.moveLimit = 120;
    g.record.cellState = &g.cells;
    // A fault of the whole record has no cell in its line; the offending value follows in brackets
    // instead.
    EXPECT_EQ(checkLevelRecord(7, g.record), std::vector<std::string>{"level 7: move limit outside 1..99 (120)"});
}

// A shipped level may play a mode from the level that teaches it on, never before it.
TEST(LevelRules, ModeIsPlayedFromItsTeachingLevelOn) {
    struct Case {
        int level;
        int32_t mode;
        int teachingLevel;  // 0 = the level may play the mode
    };
    // Modes are tried on both sides of their limit where there are two sides: jelly is refused at
    // 5 and allowed at 6, ingredients at 10 and 11, time at 19 and 20. Collect is taught by level
    // 1, so nothing lies before it. Level 140 shows that a mode stays allowed long after its
    // teaching level.
    const Case cases[] = {
        {1, ModeCollect, 0}, {1, ModeScore, 2},        {2, ModeScore, 0},  {5, ModeJelly, 6},
        {6, ModeJelly, 0},   {10, ModeIngredients, 11}, {11, ModeIngredients, 0}, {19, ModeTime, 20},
        {20, ModeTime, 0},   {140, ModeJelly, 0},
    };
    for (const Case& c : cases) {
        // The fixture must be sound apart from the level number, so ingredients get the board with
        // exits, and jelly gets one jelly cell on the next line.
        Fixture f(c.mode == ModeIngredients ? kIngredientBoard : kSmallBoard, c.mode);
        if (c.mode == ModeJelly) f.at(3, 2) = 0x6;
        // Does two jobs: it attaches the cells to the record, which firstLevelProblem needs, and
        // it shows that the record breaks no other rule, so a problem found below can come only
        // from the level number.
        ASSERT_TRUE(f.problems().empty()) << listOf(f.problems());
        const LevelProblem p = firstLevelProblem(f.record, c.level);
        if (c.teachingLevel == 0) {
            EXPECT_EQ(p.rule, LevelRule::None) << "level " << c.level << " mode " << c.mode;
        } else {
            EXPECT_EQ(p.rule, LevelRule::ModeBeforeItsTeachingLevel) << "level " << c.level << " mode " << c.mode;
            // The problem carries the level at which the mode becomes allowed, which the
            // description prints in brackets.
            EXPECT_EQ(p.value, c.teachingLevel) << "level " << c.level;
        }
    }
    Fixture early(kSmallBoard, ModeTime);
    // Called for its side effect of attaching the cells; the list it returns is not used.
    early.problems();
    EXPECT_EQ(describeLevelProblem(firstLevelProblem(early.record, 19)),
              "the mode is played before the level that teaches it (20)");
}

TEST(LevelRules, RecordWithoutCellsIsOneProblem) {
    MapDataLevel empty{};
    // Without cells there is no board to judge, so the report is this one problem and nothing that
    // would follow from it.
    LevelProblemList list = findLevelProblems(empty);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].rule, LevelRule::NoCells);
}

// isRecordSafeToLoad is the weaker test: it asks whether the record can be read at all, not
// whether the level follows the rules. The fixtures below call problems() first to attach their
// cells and portals.
TEST(LevelRules, OnlyFaultsThatBreakLoadingMakeARecordUnsafe) {
    Fixture playable(kSmallBoard);
    playable.at(2, 0) = 0x2;  // a column without spawn breaks a rule but loads fine
    playable.problems();
    EXPECT_TRUE(isRecordSafeToLoad(playable.record));

    Fixture beyond(kSmallBoard);
    // The count promises two portals and the list holds one, so reading as many as the count says
    // would run past its end.
    beyond.record.portalNum = 2;
    beyond.portals = {{0, 4, 1, 0}};
    beyond.problems();
    EXPECT_FALSE(isRecordSafeToLoad(beyond.record));

    Fixture offBoard(kSmallBoard);
    // The second entry has its entrance in row 9, one past the last row, 8.
    offBoard.portals = {{0, 4, 1, 0}, {0, 9, 1, 0}};
    offBoard.record.portalNum = 1;  // the bad entry is not copied by the loader
    offBoard.problems();
    EXPECT_TRUE(isRecordSafeToLoad(offBoard.record));
    // Now the bad entry falls within the count. The list itself has not changed, so it need not be
    // attached again.
    offBoard.record.portalNum = 2;
    EXPECT_FALSE(isRecordSafeToLoad(offBoard.record));

    // A record without cells is unsafe whatever its other values are.
    EXPECT_FALSE(isRecordSafeToLoad(MapDataLevel{}));
}
